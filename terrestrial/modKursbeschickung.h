#pragma once
// Course conversion in whole degrees along the chain
//   MgK + Abl = mwK + Mw = rwK + BW = KdW + BS = KüG
// with the deviation looked up in the deviation table (by compass course) or the steering
// table (by magnetic course). Qt-free; texts are UTF-8.
//
// The tables are the 36 values of the settings sections "Ablenkungstabelle" and
// "Steuertabelle", entry k belonging to the course 10·k degrees ("000°" ... "350°"). The window
// reads the texts with Tabellenwert_lesen; an entry that is empty or not a number is NaN.

#include "terrestrial/modRechenmeldung.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pelagrix {

inline constexpr int TABELLENEINTRAEGE = 36;

// A table entry as stored in the settings ("-02", "01"): its number, NaN when the text is empty
// or not numeric.
double Tabellenwert_lesen(const std::string& text);

// The deviation at a course of 0 ... 359 whole degrees. Between two entries the value is
// interpolated linearly and rounded to a whole degree (halves away from zero); on an entry it
// is the entry itself, unrounded; 350° interpolates towards 000°. No value (message 9) when an
// entry needed is NaN, the table does not have 36 entries or the course lies outside the table.
std::optional<double> Ablenkung_interpolieren(std::span<const double> tabelle, double kurs);

// The nine fields of the course window, top to bottom (txtKurs(0) ... txtKurs(8)).
enum Kursfeld { FELD_MGK = 0, FELD_ABL, FELD_MWK, FELD_MW, FELD_RWK, FELD_BW, FELD_KDW, FELD_BS, FELD_KUEG };

// The given course: one of the five course fields.
enum class GegebenerKurs { MgK = FELD_MGK, mwK = FELD_MWK, rwK = FELD_RWK, KdW = FELD_KDW, KueG = FELD_KUEG };

struct Kurswerte {
    double MgK = 0, Abl = 0, mwK = 0, Mw = 0, rwK = 0, BW = 0, KdW = 0, BS = 0, KueG = 0;
};

struct Kursrechnung {
    Kurswerte werte;
    bool ablenkungFehlt = false;  // the table lookup failed: message 9, the given Abl was used
};

// The chain from the given course. The courses of `w` are whole degrees in 0 ... 359, the
// corrections whole degrees with sign. With tabellenVerwenden the deviation comes from the
// deviation table at MgK (MgK given) or from the steering table at mwK (any other course
// given); otherwise, and when the lookup fails, w.Abl stays in force.
Kursrechnung Kurskette(const Kurswerte& w, GegebenerKurs gegeben, bool tabellenVerwenden,
                       std::span<const double> ablenkungstabelle, std::span<const double> steuertabelle);

struct Kursbeschickung_Eingabe {
    std::array<std::string, 9> felder;  // the field texts as typed
    GegebenerKurs gegeben = GegebenerKurs::MgK;
    bool ablenkungAusTabelle = true;         // "+ &Abl" checked
    bool missweisungAusEinstellung = true;   // "&+ Mw" checked
    std::string mwWert = "1";                // the setting "Mw Wert"
    std::span<const double> ablenkungstabelle;
    std::span<const double> steuertabelle;
};

struct Kursbeschickung_Ausgang {
    Rechenmeldungen meldungen;  // in order: 9 (the computation goes on), 100 (error trap)
    bool berechnet = false;     // false: the fields and labels keep their texts
    std::array<std::string, 9> felder;  // courses "000", corrections "00"
    std::string mgFw;                   // lblMgFw: Abl + Mw, "00°"
    std::string bws;                    // lblBWS: BW + BS, "00°"
    Kurswerte werte;
};

// "&Berechnen" of the course window on its field texts. A field that cannot be read (a lone
// sign) or an unreadable "Mw Wert" while "&+ Mw" is checked is message 100 (" cmdBerechnen_Click").
Kursbeschickung_Ausgang Kursbeschickung_Berechnen(const Kursbeschickung_Eingabe& e);

// Protocol record of the course window: its title, and the lines after the heading line
// (from the field texts and the two labels as they stand). Before a computation (lblBWS reads
// "--- °") no lines and message 2.
inline constexpr const char* KURSBESCHICKUNG_TITEL = "Kursbeschickung";
inline constexpr const char* KURSBESCHICKUNG_LEER = "--- °";  // lblMgFw and lblBWS before a result
std::vector<std::string> Kursbeschickung_Protokollzeilen(const std::array<std::string, 9>& felder,
                                                         const std::string& mgFw, const std::string& bws,
                                                         Rechenmeldungen& meldungen);

}  // namespace pelagrix
