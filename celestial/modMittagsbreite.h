#pragma once
// Noon latitude: the Sun's meridian passage (also the "T Sonne" row of the ephemerides window),
// the results of the window frmMittagsbreite and its protocol record. Uses the almanac engine
// (Ephem_Sonne); standard library only; texts are UTF-8.

#include "celestial/modDatumUhrzeit.h"

#include <string>
#include <vector>

namespace pelagrix {

// Limits of the angle boxes for Winkel_lesen.
inline constexpr double GRENZE_LAENGE = 180.0;
inline constexpr double GRENZE_KULMINATIONSHOEHE = 90.0;

// Local mean time of the Sun's meridian passage on a date as a fraction of the day, from the Sun's
// GHA G at 12 h UT1 (Ephem_Sonne; the engine's input and results are overwritten):
// G > 350: 0.5 + (24 − G/15)/24; G < 10: 0.5 − G/15/24. G lies within a few degrees of 0; should
// it not (a date far outside the almanac's years), G is taken in (−180, 180] by the same rule.
double Meridiandurchgang_Sonne(const Datum& datum);

struct MittagsbreiteErgebnis {
    double z = 0;        // zenith distance, degrees
    double T = 0;        // passage, fraction of the day (local mean time)
    Zeitpunkt kulmination;  // culmination in UTC, rounded to the second
    int tagesversatz = 0;   // its calendar date minus the given date: −1, 0 or +1
    double delta = 0;    // the Sun's declination at the culmination
    double phi = 0;      // latitude
    // lblErgebnis(0..4)
    std::string zenitdistanz;  // "30°50,0' N"
    std::string moz;           // T der Sonne, "hh:mm"
    std::string utc;           // Kulminationszeit, "hh:mm:ss", "-1d " or "+1d " before it
    std::string deklination, breite;
};

// "&Berechnen" once the boxes are read: the local date of the sight, the longitude (east
// positive), the observed culmination altitude h0, and whether the Sun stood in the north part of
// the meridian. Overwrites the engine's input and results (two Ephem_Sonne calls). Throws
// std::domain_error for a non-finite result.
MittagsbreiteErgebnis Mittagsbreite_berechnen(const Datum& datum, double lambda, double h0, bool nordmeridian);

// The texts as they stand in the window.
struct MittagsbreiteTexte {
    std::string datum, laenge, laengeVz, hoehe;  // boxes and the longitude's letter
    std::string zenitdistanz, moz, utc, deklination, breite;  // result labels
};

inline constexpr const char* MITTAGSBREITE_PROTOKOLLTITEL = "Mittagsbreite";
// The lines after the heading.
std::vector<std::string> Mittagsbreite_Protokoll(const MittagsbreiteTexte& t);

}  // namespace pelagrix
