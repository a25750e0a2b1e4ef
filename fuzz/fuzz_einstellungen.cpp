// Any bytes as the settings file: loading never fails and tells of a damaged file at most once (a
// second load finds the repaired file and the same values), every truth value is one of the
// accepted forms or its default, a window placement is refused or has a positive size, and a
// value saved over the file reads back as saved.
#include "Eingang.h"

#include "core/Dialogdienst.h"
#include "core/modDaten.h"
#include "core/modDatenmodul.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

using namespace pelagrix;

namespace {

// Answers every message with its first button and counts them; nothing else is asked here.
class Stille : public Dialogdienst {
public:
    int meldung(QWidget*, const Meldung&) override
    {
        ++meldungen;
        return Ok;
    }
    QString dateiOeffnen(QWidget*, const Dateiauswahl&) override { return {}; }
    QString dateiSpeichern(QWidget*, const Dateiauswahl&) override { return {}; }
    bool drucker(QWidget*, QPrinter&) override { return false; }
    int modal(QDialog*) override { return 0; }
    void piep() override {}
    int meldungen = 0;
};

bool Gleich(const Programmeinstellungen& a, const Programmeinstellungen& b)
{
    return a.Ablenkungstabelle == b.Ablenkungstabelle && a.Steuertabelle == b.Steuertabelle
           && a.AblenkungstabelleVerwenden == b.AblenkungstabelleVerwenden && a.MissweisungVerwenden == b.MissweisungVerwenden
           && a.MwWert == b.MwWert && a.AHWert == b.AHWert && a.IbWert == b.IbWert && a.Zeitzone == b.Zeitzone
           && a.Binnen == b.Binnen && a.Protokolldatei == b.Protokolldatei && a.StandardVerwenden == b.StandardVerwenden
           && a.DateiVerwenden == b.DateiVerwenden && a.Protokollschriftgrad == b.Protokollschriftgrad
           && a.Wegpunktdatei == b.Wegpunktdatei && a.Wegpunkt == b.Wegpunkt && a.Bezugsortdatei == b.Bezugsortdatei
           && a.Bezugsort == b.Bezugsort;
}

// The store's file under the settings folder that setPath names.
const QString DATEI = QStringLiteral("/Pelagrix/Pelagrix.ini");

void Wahrheit_pruefen(const QString& text)
{
    static const QStringList WAHR{QStringLiteral("true"), QStringLiteral("wahr"), QStringLiteral("1"), QStringLiteral("-1")};
    static const QStringList FALSCH{QStringLiteral("false"), QStringLiteral("falsch"), QStringLiteral("0")};
    const QString t = text.trimmed().toLower();
    const bool mitFalsch = Wahrheitswert(text, false), mitWahr = Wahrheitswert(text, true);
    if (WAHR.contains(t) ? !(mitFalsch && mitWahr) : FALSCH.contains(t) ? (mitFalsch || mitWahr) : (mitFalsch || !mitWahr))
        fuzz::Verletzt("Wahrheitswert weder eine der Formen noch die Vorgabe");
}

void Platzierung_pruefen(const QString& abschnitt)
{
    Platzierung p;
    p.normal = QRect(7, 8, 9, 10);
    p.zustand = 11;
    if (Platzierung_lesen(abschnitt, p)) {
        if (p.normal.width() <= 0 || p.normal.height() <= 0) fuzz::Verletzt("Platzierung ohne positive Größe");
    } else if (p.normal != QRect(7, 8, 9, 10) || p.zustand != 11) {
        fuzz::Verletzt("abgelehnte Platzierung verändert");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    static int argc = 1;
    static char name[] = "fuzz_einstellungen";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir basis;
    static Stille dialoge;
    Dialogdienst::setzen(&dialoge);
    // A folder of its own for every run: the settings cache of Qt then never hands out the file
    // of the run before.
    static int lauf = 0;
    const QString ordner = basis.filePath(QString::number(++lauf));
    QDir().mkpath(ordner + QStringLiteral("/Pelagrix"));
    {
        QFile f(ordner + DATEI);
        if (!f.open(QIODevice::WriteOnly)) fuzz::Verletzt("Einstellungsdatei nicht schreibbar");
        f.write(reinterpret_cast<const char*>(daten), qint64(laenge));
    }
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ordner);

    dialoge.meldungen = 0;
    Einstellungen_laden();
    if (dialoge.meldungen > 1) fuzz::Verletzt("mehr als eine Meldung beim Laden");
    const Programmeinstellungen e = Einstellungen();
    Einstellungen_laden();
    if (dialoge.meldungen > 1) fuzz::Verletzt("reparierte Datei erneut als beschädigt gemeldet");
    if (!Gleich(Einstellungen(), e)) fuzz::Verletzt("reparierte Datei liest andere Werte");
    if (e.Zeitzone.isEmpty()) fuzz::Verletzt("leere Zeitzone nach dem Laden");
    if (e.MissweisungVerwenden.trimmed() == QLatin1String("1") && e.MwWert.isEmpty())
        fuzz::Verletzt("leerer Missweisungswert bei verwendeter Missweisung");
    for (const QString& t : e.Ablenkungstabelle) Wahrheit_pruefen(t);
    for (const QString& t : e.Steuertabelle) Wahrheit_pruefen(t);
    for (const QString* t : {&e.AblenkungstabelleVerwenden, &e.MissweisungVerwenden, &e.MwWert, &e.AHWert, &e.IbWert,
                             &e.Zeitzone, &e.Binnen, &e.Protokolldatei, &e.StandardVerwenden, &e.DateiVerwenden,
                             &e.Protokollschriftgrad, &e.Wegpunktdatei, &e.Wegpunkt, &e.Bezugsortdatei, &e.Bezugsort})
        Wahrheit_pruefen(*t);
    Wahrheit_pruefen(Einstellung_lesen(QStringLiteral("Einstellungen"), QStringLiteral("SymbolleisteMain")));

    for (const char* abschnitt : {"frmMain", "frmEditor", "frmSkarvelRechner", "frmOptionen"})
        Platzierung_pruefen(QString::fromLatin1(abschnitt));

    // The options dialog writes back what it loaded.
    const QString zeitzone = e.Zeitzone;
    if (!Einstellung_speichern(QStringLiteral("Allgemein"), QStringLiteral("Zeitzone"), zeitzone))
        fuzz::Verletzt("Speichern in einen freien Ordner gescheitert");
    if (Einstellung_lesen(QStringLiteral("Allgemein"), QStringLiteral("Zeitzone")) != zeitzone)
        fuzz::Verletzt("gespeicherter Wert liest anders");

    QDir(ordner).removeRecursively();
    return 0;
}
