#pragma once
// Computed altitude and azimuth: the navigational triangle (also used by the sight reduction of
// the position-line window), the results of the window frmHr_und_AZ and its protocol record.
// Standard library only; texts are UTF-8.

#include <string>
#include <vector>

namespace pelagrix {

// Limits of the three boxes for Winkel_lesen: latitude and declination 90°, hour angle 360°.
inline constexpr double GRENZE_BREITE = 90.0;
inline constexpr double GRENZE_DEKLINATION = 90.0;
inline constexpr double GRENZE_ORTSSTUNDENWINKEL = 360.0;

// hr = ArcSinG(cos t·cos δ·cos φ + sin δ·sin φ), degrees. Latitude φ and declination δ north
// positive, local hour angle t westward 0..360. cos² + sin² of one angle may come out a few units
// of the last place above 1 for a body in the zenith; that counts as 1, not as a failure.
double Berechnete_Hoehe(double phi, double delta, double t);

// Azimuth from north through east, rounded to 0.1° (halves away from zero): x = −sin t,
// y = tan δ·cos φ − sin φ·cos t, Az = ±ArcCosG(y/√(x²+y²)) by the sign of x, 180 when x is exactly
// 0 (t exactly 0°), plus 360 when negative.
double Azimut(double phi, double delta, double t);

struct HoeheAzimutErgebnis {
    // 0, or 8 "Berechnete Höhe negativ!" (both labels then "---").
    int meldung = 0;
    double hr = 0, Az = 0;
    std::string hrText = "---";  // lblHR: "00°" + "00.0'"
    std::string azText = "---";  // lblAZ: "0.0°"
};

// "&Berechnen" once the boxes are read. Throws std::domain_error for a non-finite result.
HoeheAzimutErgebnis HoeheAzimut_berechnen(double phi, double delta, double t);

// The texts as they stand in the window.
struct HoeheAzimutTexte {
    std::string breite, breiteVz;            // latitude box and its letter
    std::string deklination, deklinationVz;  // declination box and its letter
    std::string stundenwinkel;               // hour-angle box
    std::string hr, az;                      // result labels
};

inline constexpr const char* HOEHEAZIMUT_PROTOKOLLTITEL = "Berechnete Höhe und Azimut";
// The lines after the heading.
std::vector<std::string> HoeheAzimut_Protokoll(const HoeheAzimutTexte& t);

}  // namespace pelagrix
