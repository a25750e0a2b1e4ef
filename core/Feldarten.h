#pragma once
// The kinds of input boxes and result texts that recur across the calculator windows: keystroke
// filter limits, the masks of the masked boxes and the result masks. A window names the kind; the
// numbers live here once.

#include "core/Eingabefelder.h"

#include <QString>

namespace pelagrix::feld {

// Keystroke filter limits (integer places with the sign, decimals, negative allowed) and the box
// length of seven characters that every numeric box has.
inline constexpr Filtergrenzen Hoehe{6, 2, false, 7};         // heights, distances, speeds, times
inline constexpr Filtergrenzen Besteck{4, 2, false, 7};       // dead reckoning, running fix
inline constexpr Filtergrenzen Strom{3, 1, false, 7};         // current, limiting courses
inline constexpr Filtergrenzen Hoehe_vz{3, 1, true, 7};       // position lines (with sign)
inline constexpr Filtergrenzen Zeitversatz{3, 1, true, 7};    // offset to UTC
inline constexpr Filtergrenzen Kurs{3, 0, true, 7};           // courses and bearings in whole degrees
inline constexpr Filtergrenzen Index{2, 1, false, 7};         // index readings
inline constexpr Filtergrenzen Missweisung{2, 0, true, 7};    // variation in the options
inline constexpr Filtergrenzen Springverspaetung{2, 0, false, 7};

// Masks in the program's notation ("#" digit, "\," literal comma).
inline const QString Breite = QStringLiteral("##°##\\,#'");     // latitudes, declinations, altitudes
inline const QString Laenge = QStringLiteral("###°##\\,#'");    // longitudes, directions
inline const QString Datum = QStringLiteral("##.##.####");
inline const QString Uhrzeit = QStringLiteral("##:##");
inline const QString Uhrzeit_s = QStringLiteral("##:##:##");

}  // namespace pelagrix::feld

namespace pelagrix::ergebnismaske {

inline const QString Seemeilen = QStringLiteral("##0.00 sm");

}  // namespace pelagrix::ergebnismaske
