#pragma once
// The moon-phase window frmMondphasen: the last new moon before a date, the quarters and full
// moon of that lunation and the next new moon, in UTC plus an offset, with its protocol record.
// Standard library only; texts are UTF-8.

#include "astro/modMondphasen.h"

#include <array>
#include <string>
#include <vector>

namespace pelagrix {

// A whole number with halves to the even neighbour, as the captions show the offset (5,5 → 6,
// 2,5 → 2). Shared by the moon-phase and tide windows.
double Runden_gerade(double x);

// " <name> (UTC+2) ", " <name> (UTC-3) " or " <name> (UTC) " for an offset in hours; the offset
// is rounded to a whole number for the caption only.
std::string Versatz_Titel(const std::string& name, double versatzStunden);

inline constexpr std::array<const char*, 5> MONDPHASEN_BESCHRIFTUNG = {
    "Letzter Neumond", "Erstes Viertel", "Vollmond", "Letztes Viertel", "Nächster Neumond"};

struct MondphasenfensterErgebnis {
    std::array<Zeitpunkt, 5> zeiten{};  // display time, as listed below
    std::array<std::string, 5> lblErgebnis;
    std::string titel;
};

// The date's noon in display time is the reference; the offset (hours, fractions allowed, also
// beyond a day) shifts every phase. The offset box is read by the window with Zahl_lesen.
MondphasenfensterErgebnis Mondphasenfenster_berechnen(int jahr, int monat, int tag, double versatzStunden);

inline constexpr const char* MONDPHASEN_PROTOKOLLTITEL = "Mondphasen";
// The lines after the heading, from the caption and the five values as they stand.
std::vector<std::string> Mondphasenfenster_Protokoll(const std::string& titel, const std::array<std::string, 5>& werte);

}  // namespace pelagrix
