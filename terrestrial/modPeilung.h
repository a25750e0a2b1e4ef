#pragma once
// Bearing conversion in whole degrees along the chain
//   SP + MgK = MgP + Abl = mwP + Mw = rwP
// (relative bearing, ship's compass course, compass bearing, magnetic bearing, true bearing).
// The deviation always comes from the deviation table at the ship's compass course MgK.
// Qt-free; texts are UTF-8.

#include "terrestrial/modRechenmeldung.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace pelagrix {

// The seven fields of the bearing window, top to bottom (txtKurs(0) ... txtKurs(6)).
enum Peilungsfeld { FELD_SP = 0, FELD_PEIL_MGK, FELD_MGP, FELD_PEIL_ABL, FELD_MWP, FELD_PEIL_MW, FELD_RWP };

enum class GegebenePeilung { SP = FELD_SP, MgP = FELD_MGP, rwP = FELD_RWP };

struct Peilungswerte {
    double SP = 0, MgK = 0, MgP = 0, Abl = 0, mwP = 0, Mw = 0, rwP = 0;
};

struct Peilungsrechnung {
    Peilungswerte werte;
    bool ablenkungFehlt = false;  // message 9: the table lookup failed, the given Abl was used
};

// The chain from the given bearing; bearings and MgK whole degrees in 0 ... 359, Abl and Mw
// whole degrees with sign. With tabelleVerwenden the deviation is looked up at MgK.
Peilungsrechnung Peilungskette(const Peilungswerte& w, GegebenePeilung gegeben, bool tabelleVerwenden,
                               std::span<const double> ablenkungstabelle);

struct Peilung_Eingabe {
    std::array<std::string, 7> felder;
    GegebenePeilung gegeben = GegebenePeilung::SP;
    bool ablenkungAusTabelle = true;        // "+ &Abl" checked
    bool missweisungAusEinstellung = true;  // "&+ Mw" checked
    std::string mwWert = "1";               // the setting "Mw Wert"
    std::span<const double> ablenkungstabelle;
};

struct Peilung_Ausgang {
    Rechenmeldungen meldungen;  // in order: 9 (the computation goes on), 100 (error trap)
    bool berechnet = false;     // false: the fields keep their texts
    std::array<std::string, 7> felder;  // SP, MgK, MgP, mwP, rwP "000"; Abl, Mw "00"
    Peilungswerte werte;
};

// "&Berechnen" of the bearing window on its field texts; an unreadable field or "Mw Wert"
// is message 100 (" cmdBerechnen_Click").
Peilung_Ausgang Peilung_Berechnen(const Peilung_Eingabe& e);

// Protocol record: title and the lines after the heading line, from the field texts as they
// stand. Only an empty rwP field stops it (no lines, message 2): a typed rwP passes without a
// computation.
inline constexpr const char* PEILUNG_TITEL = "Peilungsbeschickung";
std::vector<std::string> Peilung_Protokollzeilen(const std::array<std::string, 7>& felder,
                                                 Rechenmeldungen& meldungen);

}  // namespace pelagrix
