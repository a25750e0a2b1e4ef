#pragma once
// The ephemerides window frmEphemeriden without Qt: the rows a body shows, the values of
// "&Berechnen" from the almanac engine, and the protocol record. Standard library only; texts are
// UTF-8.

#include "celestial/modDatumUhrzeit.h"

#include <array>
#include <string>
#include <vector>

namespace pelagrix {

// The body buttons optAuswahl(0..6), top to bottom.
enum class Ephemeridenkoerper { Sonne, Mond, Fixsterne, Venus, Mars, Jupiter, Saturn };

// The body text: "Sonne", "Mond", "Fixsterne", "Venus", "Mars", "Jupiter", "Saturn".
const char* Ephemeriden_Koerpertext(Ephemeridenkoerper k);
// Caption of the result frame: " Ergebnisse " + body text + " ".
std::string Ephemeriden_Rahmentitel(Ephemeridenkoerper k);

// Name (lblBez) and symbol (lblSym) of a result row as the body button sets them up; rows a body
// does not use are empty. Row 4 is always "Ortsstundenwinkel"/"t" (shown with "t berechnen").
struct EphemeridenZeile {
    std::string name;
    std::string symbol;
};
std::array<EphemeridenZeile, 5> Ephemeriden_Zeilen(Ephemeridenkoerper k);

// The 80 entries of the star list in number order (list index = star number − 1).
std::vector<std::string> Ephemeriden_Sternliste();

struct EphemeridenErgebnis {
    // 0, or 1 with feldtext " 'Fixstern'" when no star is chosen: nothing is shown then.
    int meldung = 0;
    std::string feldtext;
    // Message 7 is shown before the results (year below 1950 or above 2050); the rows are
    // computed all the same.
    bool meldung7 = false;
    // The values of rows 0–4 (lblErgebnis); empty where the body shows nothing. Row 3's name for
    // the Sun is "T Sonne  " + the date (zeile3Name; empty for the other bodies).
    std::array<std::string, 5> werte;
    std::string zeile3Name;
};

// "&Berechnen" once the boxes are read: the date, the time UT1 in seconds since midnight, the body,
// the star's list index (−1 when none is selected), and the longitude east positive when t is
// wanted (read with Winkel_lesen and the limit GRENZE_LAENGE of modMittagsbreite.h, 180°).
// Overwrites the engine's input and results; the body's GHA is left in Grt_Sonne. Throws
// std::domain_error when the engine gives a non-finite value.
EphemeridenErgebnis Ephemeriden_berechnen(const Datum& datum, int sekunden, Ephemeridenkoerper k, int stern,
                                          bool tBerechnen, double laenge);

// The texts as they stand in the window.
struct EphemeridenTexte {
    std::string datum, uhrzeit;  // date and time boxes
    Ephemeridenkoerper koerper = Ephemeridenkoerper::Sonne;
    std::string stern;           // the selected entry of the star list (stars only)
    bool tBerechnen = false;
    std::string laenge, laengeVz;  // longitude box and its letter
    std::array<std::string, 5> werte;  // the rows' values
};

inline constexpr const char* EPHEMERIDEN_PROTOKOLLTITEL = "Ephemeriden";
// The lines after the heading.
std::vector<std::string> Ephemeriden_Protokoll(const EphemeridenTexte& t);

}  // namespace pelagrix
