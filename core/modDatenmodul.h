#pragma once
// The per-user settings store and the in-memory record of the program-wide settings.

#include <QList>
#include <QString>

#include <array>

namespace pelagrix {

// Application (and organisation) name of the settings store.
inline constexpr const char* APPLIKATION = "Pelagrix";

struct Programmeinstellungen {
    std::array<QString, 36> Ablenkungstabelle;  // key "000°" … "350°"
    std::array<QString, 36> Steuertabelle;
    QString AblenkungstabelleVerwenden;
    QString MissweisungVerwenden;
    QString MwWert;
    QString AHWert;
    QString IbWert;
    QString Zeitzone;
    QString Binnen;
    QString Protokolldatei;
    QString StandardVerwenden;
    QString DateiVerwenden;
    QString Protokollschriftgrad;
    QString Wegpunktdatei;
    QString Wegpunkt;
    QString Bezugsortdatei;
    QString Bezugsort;
};

// The one instance, filled by Einstellungen_laden.
Programmeinstellungen& Einstellungen();

// Reads every field with its default, then: an empty "Mw Wert" with "Missweisung verwenden" 1
// becomes "0", an empty "Zeitzone" becomes "0". A store file the program did not write whole
// (binary junk, a line cut off) is first replaced by what could be read of it, the damaged file
// kept as Einstellungsdatei_defekt(); the user is told once.
void Einstellungen_laden();

// The key of table entry i: 10·i degrees as "000°".
QString Tabellenschluessel(int i);
// Default texts of the two tables ("-02", "01", …).
QString Ablenkung_Vorgabe(int i);
QString Steuer_Vorgabe(int i);

// Store access by section and key (application "Pelagrix"); a missing key yields the default.
QString Einstellung_lesen(const QString& abschnitt, const QString& schluessel, const QString& vorgabe = {});
// True when the value is on disk; otherwise fehler names the reason (German) and the file keeps
// what it held before.
bool Einstellung_speichern(const QString& abschnitt, const QString& schluessel, const QString& wert,
                           QString* fehler = nullptr);

struct Einstellung {
    QString abschnitt;
    QString schluessel;
    QString wert;
};
// Writes all values with one file write: either all are on disk or none (true/false as above).
bool Einstellungen_speichern(const QList<Einstellung>& werte, QString* fehler = nullptr);

// Where the store keeps its values.
QString Einstellungsdatei();
// The copy of a damaged store file, kept beside it when the program starts afresh from what was
// readable.
QString Einstellungsdatei_defekt();

// Truth values are written "True"/"False"; reading accepts True/False, Wahr/Falsch, 1/0 and -1
// (any case); anything else gives the default.
bool Wahrheitswert(const QString& text, bool vorgabe = false);
QString Wahrheitstext(bool wert);

}  // namespace pelagrix
