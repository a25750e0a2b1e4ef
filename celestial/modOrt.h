#pragma once
// The fix of the window frmOrt_2H from two or three reduced position lines ("Ort aus 2 H",
// "Ort aus 3 H"), and the window's protocol record. Planar in nautical miles around the DR
// position of the last line used, then mid-latitude sailing to the fix. Standard library only;
// texts are UTF-8.

#include <array>
#include <string>
#include <vector>

namespace pelagrix {

// What the window keeps of each line after its "Rechne".
struct Standlinie {
    double phi = 0, lambda = 0;  // DR position, degrees
    double dh = 0;               // intercept, minutes (= sm), positive towards the body
    double Az = 0;               // azimuth, degrees, rounded to 0.1
    bool hatErgebnis = false;    // the line shows its hour angle and its intercept
};

struct Planpunkt {
    double x = 0, y = 0;  // sm, east and north

    bool operator==(const Planpunkt&) const = default;
};

inline const std::string BV_BESCHRIFTUNG = "Besteckversetzung";

struct OrtErgebnis {
    // 0, 14 (a line without results, nothing computed), 15 (parallel lines, no fix) or 100
    // (error trap " cmdPosition").
    int meldung = 0;
    std::string meldungstext;  // " cmdPosition" with message 100
    // Label19: "BV vom Ok der 2. Standlinie" or "… 3. …" once the lines were accepted.
    std::string beschriftung = BV_BESCHRIFTUNG;
    bool berechnet = false;  // a fix is shown and "&Grafik" is enabled

    int linien = 0;  // 2 or 3
    std::array<double, 3> theta{}, m{}, b{};
    std::array<Planpunkt, 3> fuss{};  // intercept points (xk, yk)
    Planpunkt p12, p13, p23;          // intersections
    Planpunkt F;                      // the fix
    double d = 0, B = 0;          // BV, both rounded to 0.1
    double phi = 0, lambda = 0;   // the fix

    // lblErgebnis(7), (8), (9)
    std::string breite = "---", laenge = "---", bv = "---";
};

// The parallel test of two azimuths already rounded to 0.1°: their difference is 0° or 180°.
bool Standlinien_parallel(double Az1, double Az2);

// The intersection of two position lines placed by their intercept points and azimuths.
Planpunkt Schnittpunkt_berechnen(const Standlinie& a, const Standlinie& b);

// "Ort aus &2 H" (linien 2) and "Ort aus &3 H" (linien 3) with the window's three lines; the
// origin is the DR position of the last line used.
OrtErgebnis Position_berechnen(int linien, const std::array<Standlinie, 3>& standlinien);

// ---- protocol record -------------------------------------------------------------------------------

// One line's texts as they stand in the window.
struct OrtProtokollLinie {
    std::string datum, breite, breiteVz, laenge, laengeVz, uhrzeit;
    std::string gestirn;  // the selected list text, empty without a selection
    std::string sextant, augeshoehe, index;
    std::array<std::string, 7> ergebnisse{"---", "---", "---", "---", "---", "---", "---"};
};

struct OrtProtokollTexte {
    int linien = 1;  // lines shown
    std::array<OrtProtokollLinie, 3> linie;
    std::string breite = "---", laenge = "---", bv = "---";  // lblErgebnis(7) … (9)
};

inline constexpr const char* ORT_PROTOKOLLTITEL = "Ort aus mehreren Höhen";

struct OrtProtokoll {
    int meldung = 0;  // 2 when line 1's declination reads "---": nothing is written
    std::vector<std::string> zeilen;  // the lines after the heading
};
OrtProtokoll Ort_Protokoll(const OrtProtokollTexte& t);

}  // namespace pelagrix
