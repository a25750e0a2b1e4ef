#pragma once
// The tide-age window frmAlterGezeit: whether an instant at a reference place falls in the spring
// period ("Springzeit"), the neap period ("Nippzeit") or between them ("Mittzeit"), with the
// period's beginning, peak and end, and its protocol record. Standard library only; texts UTF-8.

#include "astro/modMondphasen.h"

#include <optional>
#include <string>
#include <vector>

namespace pelagrix {

// The time box "##:##": every "_" becomes "0" (the caller writes the text back into the box), then
// it must be hh:mm with hours 0..23 and minutes 0..59; false means message 1 " 'Uhrzeit'".
bool Gezeit_Uhrzeit_lesen(std::string& text, int& stunde, int& minute);

// The sentence's ending when a long spring delay leaves the instant outside every period.
inline constexpr const char* GEZEIT_OHNE_PERIODE = "keine Gezeitenperiode bestimmbar";

struct AlterGezeitEingabe {
    int jahr = 0, monat = 1, tag = 1, stunde = 0, minute = 0;  // display time
    std::string datumText, zeitText;  // the boxes' texts, as the sentence repeats them
    double versatzStunden = 0;        // UTC offset of the display time
    double verspaetungTage = 0, verspaetungStunden = 0;  // the spring delay's two boxes
};

struct AlterGezeitErgebnis {
    std::string art;  // "Springzeit", "Nippzeit", "Mittzeit"; empty outside every period
    std::optional<Zeitpunkt> beginn, mitte, ende;
    std::string titel;
    std::string lblErgebnis5, lblErgebnis6, lblErgebnis7, lblErgebnis8;
};

// Outside every period the sentence says so and the three instants stay "---".
AlterGezeitErgebnis Alter_der_Gezeit_berechnen(const AlterGezeitEingabe& e);

// The texts as they stand in the window.
struct AlterGezeitTexte {
    std::string bezugsort;             // the place list's text (empty when none is selected)
    std::string tageText, stundenText;  // the delay boxes
    std::string titel;                 // the frame caption
    std::string satz, beginn, mitte, ende;  // lblErgebnis(5..8)
};

inline constexpr const char* ALTERGEZEIT_PROTOKOLLTITEL = "Alter der Gezeit";
// The lines after the heading.
std::vector<std::string> Alter_der_Gezeit_Protokoll(const AlterGezeitTexte& t);

}  // namespace pelagrix
