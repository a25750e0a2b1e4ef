/*
 * Makes the option dialog's decisions without Qt and without state of its own: a save check, the
 * ordered list of settings to write, and index helpers for list selection and arrow keys in the
 * 36-entry tables.
 */
#include "utilities/modOptionenpruefung.h"

#include "core/modAllgemein.h"
#include "core/modFormat.h"


namespace pelagrix {

Optionspruefung Optionen_pruefen(const Optionseintraege& e)
{
    Optionspruefung p;
    // The only failing case: a named protocol file chosen with an empty name; field and message
    // are set together, so gueltig() sees it.
    if (e.dateiVerwenden && e.protokolldatei.empty()) {
        p.feld = Optionsfeld::Protokolldatei;
        p.meldung = MELDUNG_PROTOKOLLNAME;
    }
    return p;
}

std::string Tabellenkurs(int i)
{
    // Example: i = 3 gives 30 formatted as "030°".
    return Format(10.0 * i, "000°");
}

std::vector<Einstellungswert> Optionen_Schreibfolge(const Optionseintraege& e)
{
    const auto haken = [](bool b) { return std::string(b ? "1" : "0"); };
    const auto wahr = [](bool b) { return std::string(b ? "True" : "False"); };

    std::vector<Einstellungswert> w;
    // Exactly what is pushed: 36 + 36 table entries plus 15 single settings.
    w.reserve(2 * TABELLENKURSE + 15);
    for (int i = 0; i < TABELLENKURSE; ++i) w.push_back({"Ablenkungstabelle", Tabellenkurs(i), e.ablenkung[i]});
    for (int i = 0; i < TABELLENKURSE; ++i) w.push_back({"Steuertabelle", Tabellenkurs(i), e.steuer[i]});
    w.push_back({"Allgemein", "Ablenkungstabelle verwenden", haken(e.ablenkungstabelleVerwenden)});
    w.push_back({"Allgemein", "Missweisung verwenden", haken(e.missweisungVerwenden)});
    w.push_back({"Allgemein", "Mw Wert", e.mwWert});
    w.push_back({"Allgemein", "AH Wert", e.ahWert});
    w.push_back({"Allgemein", "Ib Wert", e.ibWert});
    w.push_back({"Allgemein", "Zeitzone", e.zeitzone});
    w.push_back({"Allgemein", "Binnen", haken(e.binnen)});
    w.push_back({"Dateien", "Protokolldatei", e.protokolldatei});
    w.push_back({"Dateien", "Standard verwenden", wahr(e.standardVerwenden)});
    w.push_back({"Dateien", "Datei verwenden", wahr(e.dateiVerwenden)});
    w.push_back({"Dateien", "Protokollschriftgrad", e.protokollschriftgrad});
    w.push_back({"Dateien", "Wegpunktdatei", e.wegpunktdatei});
    // Every negative index is written as "-1".
    w.push_back({"Dateien", "Wegpunkt", std::to_string(e.wegpunkt < 0 ? -1 : e.wegpunkt)});
    w.push_back({"Dateien", "Bezugsortdatei", e.bezugsortdatei});
    w.push_back({"Dateien", "Bezugsort", std::to_string(e.bezugsort < 0 ? -1 : e.bezugsort)});
    return w;
}

int Listenauswahl(const std::string& text, int anzahl)
{
    double v = 0.0;
    if (!Zahl_lesen(text, v)) return -1;
    // Rejects fractions and out-of-range values, e.g. "2.5" or "36" with anzahl 36 both give -1.
    if (v != Fix(v) || v < 0.0 || v >= static_cast<double>(anzahl)) return -1;
    return static_cast<int>(v);
}

int Tabellennachbar(int index, Pfeiltaste taste)
{
    if (index < 0 || index >= TABELLENKURSE) return -1;
    int ziel = index;
    switch (taste) {
    case Pfeiltaste::Hoch: ziel = index - 1; break;
    case Pfeiltaste::Runter: ziel = index + 1; break;
    // Columns hold nine entries; up and down do not stop at a column's end, so 8 down gives 9.
    case Pfeiltaste::Links: ziel = index - 9; break;
    case Pfeiltaste::Rechts: ziel = index + 9; break;
    }
    // Example: index 5 left gives -4, which becomes -1.
    return ziel >= 0 && ziel < TABELLENKURSE ? ziel : -1;
}

}  // namespace pelagrix
