#pragma once
// Calendar dates and instants to the whole second for the celestial calculations. The windows read
// date and time boxes themselves and pass the numbers.

#include "core/modFormat.h"
#include "core/modKalender.h"

#include <cstdint>

namespace pelagrix {

// An instant to the whole second: a date plus seconds since its midnight.
struct Zeitpunkt {
    Datum datum;
    int sekunden = 0;  // 0 .. 86399
};
// A date plus a fraction of a day (negative or beyond 1 too), rounded to the nearest second
// (halves up) before the calendar date is taken, so that a time that rounds to midnight belongs
// to the next day. Throws std::domain_error for a non-finite fraction.
Zeitpunkt Zeitpunkt_aus(const Datum& datum, double tagesbruchteil);

// Date and time fields for Format (modFormat).
DatumZeit Datumzeit_aus(const Zeitpunkt& z);
DatumZeit Datumzeit_aus(const Datum& d);

}  // namespace pelagrix
