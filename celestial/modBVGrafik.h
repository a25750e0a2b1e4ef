#pragma once
// The plot of the fix (window frmBVGrafik): the DR meridian and parallel, each body's azimuth line
// with its arrow and azimuth, short pieces of the position lines at their intersections, a small
// circle at the fix and a 5-mile scale bar, as a list of elements in nautical miles (x east,
// y north, origin at the DR position of the fix). The window paints them in order. Standard library
// only; texts are UTF-8.

#include "celestial/modOrt.h"

#include <array>
#include <string>
#include <vector>

namespace pelagrix {

// The window: 5650 x 5940 twips at first; its size is kept between 131 x 150 and 631 x 650 pixels.
inline constexpr int BVGRAFIK_BREITE_TWIPS = 5650;
inline constexpr int BVGRAFIK_HOEHE_TWIPS = 5940;
inline constexpr int BVGRAFIK_MIN_BREITE = 131, BVGRAFIK_MIN_HOEHE = 150;
inline constexpr int BVGRAFIK_MAX_BREITE = 631, BVGRAFIK_MAX_HOEHE = 650;

struct BVElement {
    // Flaeche: a shaded polygon through `punkte`.
    enum class Art { Linie, Kreis, Punkt, Text, Flaeche } art = Art::Linie;
    // Which corner of a text's box lies at `von`.
    enum class Anker { ObenLinks, UntenLinks, ObenRechts, UntenRechts } anker = Anker::ObenLinks;
    Planpunkt von;            // a line's start, a circle's centre, a point, a text's anchor corner
    Planpunkt bis;            // a line's end
    double radius = 0;    // a circle's radius
    int stiftbreite = 1;  // pen width in pixels
    std::string text;
    std::vector<Planpunkt> punkte;  // a polygon's corners
    bool gestrichelt = false;       // a line drawn dashed (the sheet's details)

    bool operator==(const BVElement&) const = default;
};

// The scale: x from −R (left edge) to R, y from R (top edge) to −R.
struct BVZeichnung {
    double R = 0;
    std::vector<BVElement> elemente;
    // Where the last line or text left the drawing position.
    Planpunkt position;
    int stiftbreite = 1;
    // The fix and BV in words, for the caption of a picture of the plot (UTF-8).
    std::string kennwerte;

    void linie(Planpunkt von, Planpunkt bis);
};

// The drawing primitives of the plot window, each appending to z.
// Azimuth line of one position line: its intercept point, θ, azimuth and intercept (sm). A line
// with an intercept of exactly 0 is drawn as one of a tiny positive intercept: from −5·u to 5·u
// with the arrow and the azimuth at 5·u.
void Azimut(BVZeichnung& z, double KoX, double KoY, double alf, double AZ, double Delta_h);
// The intersection of two lines of directions alf1, alf2: 3 sm of each line on either side.
void Schnittpunkt(BVZeichnung& z, double KoX, double KoY, double alf1, double alf2);
// Arrowhead with its tip at (x, y) pointing in the direction alf; the position ends at the second
// barb.
void Pfeil(BVZeichnung& z, double x, double y, double alf);
// The 5-mile bar 1 sm in from the left and top edges, with "5 sm" below it.
void Massstab(BVZeichnung& z, double Scalierung);

// The azimuth's label: the shortest decimal form with a comma, then "°" (125,2°, 45°).
std::string Azimut_Text(double AZ);

// "&Grafik": the whole plot of the fix f made from the window's lines (all three intercepts set
// the scale, also when only two lines were used).
BVZeichnung BV_Grafik(const OrtErgebnis& f, const std::array<Standlinie, 3>& linien);

// The square the picture takes in a window of breite x hoehe: side the smaller of the two,
// centred.
struct BVQuadrat {
    int links = 0, oben = 0, seite = 0;
};
BVQuadrat BV_Quadrat(int breite, int hoehe);

}  // namespace pelagrix
