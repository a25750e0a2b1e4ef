#pragma once
// Great-circle and rhumb-line navigation (window frmGrosskreis), without Qt.
// Also the position reading and the rhumb line that dead reckoning (modBesteck) shares.
// Angles in decimal degrees, north and east positive; texts are UTF-8.

#include "terrestrial/modRechenmeldung.h"

#include <array>
#include <string>
#include <vector>

namespace pelagrix {

// ---- the numbers --------------------------------------------------------------------------

// Δλ = λ2 − λ1 folded once into [−180, 180] (plus 360 below −180, minus 360 above 180).
double Laengendifferenz(double lambda1, double lambda2);

// A longitude brought into (−180, 180]: 212,98 becomes −147,02, 572,98 too, −180 becomes 180.
double Laenge_normieren(double lambda);

// Start and destination name one position: the same latitude and the same meridian, where
// 180° E and 180° W are one meridian.
bool Gleicher_Ort(double phi1, double lambda1, double phi2, double lambda2);

// Minutes of meridional parts between two latitudes: (10800 / π) × ln(tan(45 + φ2/2) / tan(45 + φ1/2)).
double Meridionalteile(double phi1, double phi2);

// Rhumb line by Mercator sailing (five steps); course in [0, 360), distance in sm.
struct Loxodrome {
    double kurs = 0;
    double distanz = 0;
};
Loxodrome Loxodrome_berechnen(double phi1, double lambda1, double phi2, double lambda2);

// Great circle: distance in sm, initial and final course (final course due north reads 360).
struct Grosskreis {
    double distanz = 0;
    double anfangskurs = 0;
    double endkurs = 0;
};
Grosskreis Grosskreis_berechnen(double phi1, double lambda1, double phi2, double lambda2);

// A whole-degree meridian the great circle crosses: its longitude in [−180, 180] and the
// latitude of the crossing, unrounded.
struct Meridianschnitt {
    double laenge = 0;
    double breite = 0;
};
// The crossings the list shows, in its order; none when it shows the meridian or equator notice.
std::vector<Meridianschnitt> Meridianschnitte(double phi1, double lambda1, double phi2, double lambda2,
                                              double anfangskurs);

// The lines of the list "Meridianschnittpunkte" for the unrounded initial course: the meridian or
// equator notice (six lines), or an empty line followed by one line per whole-degree meridian
// the route crosses ("010°E    45°12,3'N").
std::vector<std::string> Meridianschnittpunkte(double phi1, double lambda1, double phi2, double lambda2,
                                               double anfangskurs);

// ---- the inputs of the window ----------------------------------------------------------------

// The four masked position boxes as the window holds them: index 0 start latitude, 1 start
// longitude, 2 destination latitude, 3 destination longitude (mskEingabe(i)), and the hemisphere
// letters beside them (txtVzPhi(0), txtVzLambda(1), txtVzPhi(2), txtVzLambda(3)).
struct Ortseingaben {
    std::array<std::string, 4> masken{"__°__,_'", "___°__,_'", "__°__,_'", "___°__,_'"};
    std::array<std::string, 4> buchstaben{"N", "E", "N", "E"};
};

// Reads mskEingabe(i) as Parts 5.5 and 5.6 do: every "_" becomes "0" in masken[i] (the window
// writes it back), then the degree-minute rule with the limit 90 (even i, latitude) or 180
// (odd i, longitude). An invalid value appends message 1 (" 'Breite'" or " 'Länge'", focus on
// the box) and returns false. A text that reads as no number at all throws (error trap).
bool Ortsfeld_lesen(Ortseingaben& e, int i, double& wert, Rechenmeldungen& meldungen);

// ---- the command "&Berechnen" ------------------------------------------------------------------

struct GrosskreisAusgang {
    Ortseingaben eingaben;       // the inputs afterwards: the boxes read so far are completed
    Rechenmeldungen meldungen;   // in order; 1 and 3 end the command, 100 is the error trap
    bool berechnet = false;      // false: every result stays as it is

    // Shown texts (locale of the program): lblErgebnis(2), (3), (4), (0), (1).
    std::string distanz, anfangskurs, endkurs, loxodromeDistanz, loxodromerKurs;
    std::vector<std::string> schnittpunkte;  // List1, rebuilt

    double phi1 = 0, lambda1 = 0, phi2 = 0, lambda2 = 0;
    Loxodrome loxodrome;
    Grosskreis grosskreis;       // anfangskurs unrounded (the crossings use it)
};

GrosskreisAusgang Grosskreis_Berechnen(const Ortseingaben& eingaben);

// ---- the protocol record -------------------------------------------------------------------------

inline const std::string GROSSKREIS_TITEL = "Großkreisnavigation";

// What the window shows when "&Protokoll" is pressed: the box texts and letters, the texts of
// the two waypoint lists (empty when none is chosen) and the five result labels.
struct GrosskreisAnzeige {
    Ortseingaben eingaben;
    std::string wegpunktStart, wegpunktZiel;
    std::string distanz = KEIN_WERT, anfangskurs = KEIN_WERT, endkurs = KEIN_WERT,
                loxodromeDistanz = KEIN_WERT, loxodromerKurs = KEIN_WERT;
};

// The lines after the heading (record lines 4–12). Empty with message 2 in `meldungen` when the
// rhumb-line distance reads "---".
std::vector<std::string> Grosskreis_Protokollzeilen(const GrosskreisAnzeige& a, Rechenmeldungen& meldungen);

}  // namespace pelagrix
