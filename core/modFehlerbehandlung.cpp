/*
 * Looks up numbered German messages with their icon in a fixed table, shows them through the
 * dialog service, and turns failing commands into a message. Meldungstext builds a text, and
 * Fehlermeldung shows that text in a dialog. Fehlerfalle runs a command and reports any exception
 * other than Abbruch as message 100, naming the handler. Endlich throws on a non-finite number, so
 * inside Fehlerfalle such a value ends as message 100.
 */
#include "core/modFehlerbehandlung.h"

#include "core/Abbruch.h"
#include "core/Dialogdienst.h"

#include <QApplication>

#include <cmath>
#include <stdexcept>

namespace pelagrix {

namespace {

struct Eintrag {
    int nummer;
    Symbol symbol;
    const char* text;
};

const Eintrag KATALOG[] = {
    {1, Symbol::Warnung, "Bitte prüfen Sie Ihre Eingaben im Feld "},
    {2, Symbol::Warnung, "Bitte berechnen Sie zuerst das Ergebnis!"},
    {3, Symbol::Warnung, "Bitte geben Sie unterschiedliche Werte für Start- und Zielort ein."},
    {4, Symbol::Warnung, "Distanz ist größer als 600 sm.\r\nBitte benutzen Sie das Verfahren 'vergößerte Breite'"},
    {5, Symbol::Information,
     "Bitte beachten Sie, dass dieses Verfahren in Breiten über 60°\r\n"
     "ungenau wird. Rechnen Sie daher nur kleiner Distanzen aus oder\r\n"
     "benutzen Sie das Verfahren der 'vergrößerten Breite'."},
    {6, Symbol::Warnung, "Das Koppeln über die Pole ist nicht vorgesehen."},
    {7, Symbol::Information, "Bei der angegebenen Genauigkeit ist dieses Programm\r\nvon 1950 bis 2050 einsetzbar!"},
    {8, Symbol::Warnung, "Berechnete Höhe negativ!"},
    {9, Symbol::Warnung, "Ablenkung kann nicht berechnet werden!"},
    {10, Symbol::Information, "FüG ist 0 - der Kurs ist deshalb unbestimmt!"},
    {11, Symbol::Warnung, "Dieser Fall ist nicht lösbar!"},
    {12, Symbol::Warnung, "Wegpunktdatei ist nicht vorhanden oder enthält keine Daten!"},
    {13, Symbol::Warnung, "Bitte geben Sie einen gültigen Protokollnamen im Fenster 'Optionen/Dateien' ein!"},
    {14, Symbol::Information, "Bitte berechnen Sie zuerst alle Standlinen."},
    {15, Symbol::Warnung, "Die Standlinien sind parallel! Kein Schnittpunkt vorhanden!"},
    {16, Symbol::Warnung, "Gespeicherte Standlinie kann nicht eingelesen werden."},
    {17, Symbol::Warnung, "Bezugsortdatei ist nicht vorhanden oder enthält keine Daten!"},
    {100, Symbol::Fehler,
     "Bitte kontaktieren Sie den Programmautor und beschreiben\r\n"
     "Sie den Fehler unter Angabe der folgenden Zeile:\r\n\r\n"
     "Fehlernummer: 100"},
};

// Searches the table in order and returns null for a number it lacks, such as 18.
const Eintrag* Suchen(int nummer)
{
    for (const auto& e : KATALOG)
        if (e.nummer == nummer) return &e;
    return nullptr;
}

}  // namespace

QString Meldungstext(int nummer, const QString& text)
{
    const Eintrag* e = Suchen(nummer);
    if (!e) return {};
    QString s = QString::fromUtf8(e->text);
    // Only entries 1 and 100 get the caller's text appended: Meldungstext(1, "Kurs") gives "Bitte
    // prüfen Sie Ihre Eingaben im Feld Kurs".
    if (nummer == 1 || nummer == 100) s += text;
    return s;
}

void Fehlermeldung(int nummer, const QString& text, QWidget* eltern)
{
    const Eintrag* e = Suchen(nummer);
    // A number not in the table shows nothing.
    if (!e) return;
    Meldung m;
    m.titel = nummer == 100 ? QStringLiteral("Programmfehler") : QStringLiteral("Pelagrix");
    m.text = Meldungstext(nummer, text);
    m.symbol = e->symbol;
    m.knoepfe = Ok;
    // The message number doubles as the help topic.
    m.hilfeThema = nummer;
    if (!eltern) eltern = QApplication::activeWindow();
    Dialogdienst::instanz().meldung(eltern, m);
}

bool Fehlerfalle(const QString& handler, const std::function<void()>& befehl, QWidget* eltern)
{
    try {
        befehl();
        return true;
    } catch (const Abbruch&) {
        // The command returns false here without a second message.
        return false;  // an input problem, already reported
    } catch (...) {
        // Every other exception, including the domain_error from Endlich, shows message 100 with
        // the handler name appended.
        Fehlermeldung(100, handler, eltern);
        return false;
    }
}

double Endlich(double wert)
{
    // NaN and both infinities throw; every finite value passes unchanged.
    if (!std::isfinite(wert)) throw std::domain_error("nicht endlicher Wert");
    return wert;
}

}  // namespace pelagrix
