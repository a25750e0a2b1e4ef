#pragma once
// Index correction of a sextant from two measurements of the Sun's diameter: the results of the
// window frmIndex and its protocol record. Standard library only; texts are UTF-8.

#include <string>
#include <vector>

namespace pelagrix {

// The text a reading box is rewritten with before the checks: two integer digits at least and one
// decimal ("5" is "05,0").
std::string Ablesung_Boxtext(double minuten);

struct IndexErgebnis {
    double Ib = 0;        // (V − H)/2, minutes
    double radius = 0;    // the Sun's semi-diameter of the day, minutes
    double gemessen = 0;  // (V + H)/4, minutes
    // lblErgebnis(0..2) in "00.0'"
    std::string index, radiusText, gemessenText;
};

// From the readings on the arc beyond zero (Vorbogen V) and on the main arc (Hauptbogen H) in
// minutes and the date's day and month (the year does not count).
IndexErgebnis Index_berechnen(double vorbogen, double hauptbogen, int tag, int monat);

// The texts as they stand in the window: the two reading boxes and the three result labels.
struct IndexTexte {
    std::string vorbogen, hauptbogen;
    std::string index, radius, gemessen;
};

inline constexpr const char* INDEX_PROTOKOLLTITEL = "Indexberichtigung";
// The lines after the heading.
std::vector<std::string> Index_Protokoll(const IndexTexte& t);

}  // namespace pelagrix
