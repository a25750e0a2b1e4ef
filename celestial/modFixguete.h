#pragma once
// How far to trust a fix, and what the plot shows of it: the size of the cocked hat of three
// lines, the angle of cut of two, the warning for a glancing cut, and the plotting sheet's
// "Details" (each position line across the sheet with its intercept, the DR position, the run of
// a running fix, the sheet centre). Adds to the plot of modBVGrafik; the plot itself stays as it
// is. Standard library only; texts are UTF-8.

#include "celestial/modBVGrafik.h"
#include "celestial/modOrt.h"

#include <array>
#include <string>

namespace pelagrix {

// Two lines crossing at less than this many degrees give a fix that slides along them.
inline constexpr double SCHLEIFENDER_SCHNITT_GRAD = 30.0;
inline const std::string SCHLEIFENDER_SCHNITT = "Schleifender Schnitt – Ort unsicher";

// The acute angle (0..90°) at which two position lines of these azimuths cross.
double Schnittwinkel(double Az1, double Az2);

struct Fixguete {
    int linien = 0;             // 2 or 3; 0 without a fix
    double fehlerdreieck = 0;   // three lines: the longest side of the cocked hat, sm
    double schnittwinkel = 0;   // the smallest angle of cut of the lines used, degrees
    bool schleifend = false;    // some two lines cross at less than 30°
    std::string angabe;         // "Fehlerdreieck 1,3 sm" or "Schnittwinkel 34°"
    std::string warnung;        // SCHLEIFENDER_SCHNITT or empty
};

Fixguete Fix_Guete(const OrtErgebnis& f, const std::array<Standlinie, 3>& linien);

// What the plot adds to the drawing of BV_Grafik: the shaded cocked hat, the quality line in the
// bottom left corner and the warning under it.
void BV_Guete(BVZeichnung& z, const OrtErgebnis& f, const Fixguete& g);

// The plotting sheet's details, in the scale of z (drawn over it): each position line through
// its intercept point from edge to edge with "k: +3,4 sm", the DR position of the fix marked
// ("Ok"), for a running fix (the lines' DR positions differ) the run from the first line's DR to
// the last one's as an arrow, and the sheet centre's latitude and longitude in the top right
// corner.
BVZeichnung BV_Details(const BVZeichnung& z, const OrtErgebnis& f, const std::array<Standlinie, 3>& linien);

// The label of a line on the sheet: "2: +3,4 sm".
std::string Standlinie_Beschriftung(int nummer, double dh);

}  // namespace pelagrix
