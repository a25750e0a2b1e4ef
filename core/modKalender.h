#pragma once
// Calendar dates (proleptic Gregorian) and the date and time boxes: reading a completed
// "dd.mm.yyyy" or "hh:mm:ss", and days since 1970-01-01 and back. Every window that takes a date
// or a time of day reads it here. Standard library only, and only this header, so that every
// calculation library can use it.

#include <cstdint>
#include <string>

namespace pelagrix {

struct Datum {
    int jahr = 0, monat = 1, tag = 1;
};

inline bool Schaltjahr(int jahr) { return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0; }

// Days since 1970-01-01 of a date, and back (Howard Hinnant's days_from_civil / civil_from_days).
inline std::int64_t Tagesnummer(const Datum& d)
{
    const std::int64_t y = d.jahr - (d.monat <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (d.monat + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + d.tag - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

inline Datum Datum_aus_Tagesnummer(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    Datum d;
    d.tag = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    d.monat = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    d.jahr = static_cast<int>(yoe + era * 400 + (d.monat <= 2 ? 1 : 0));
    return d;
}

namespace kalender_intern {

// The number of `anzahl` digits from position `von`; -1 when one of them is no digit.
inline int Ziffern(const std::string& t, std::size_t von, std::size_t anzahl)
{
    int wert = 0;
    for (std::size_t i = von; i < von + anzahl; ++i) {
        if (t[i] < '0' || t[i] > '9') return -1;
        wert = wert * 10 + (t[i] - '0');
    }
    return wert;
}

}  // namespace kalender_intern

// A completed date box "dd.mm.yyyy": a day of its month, the year from erstesJahr on (the date
// boxes take years 100 to 9999). A box with "_" left in it is no date.
inline bool Datum_lesen(const std::string& t, Datum& datum, int erstesJahr = 100)
{
    if (t.size() != 10 || t[2] != '.' || t[5] != '.') return false;
    const int d = kalender_intern::Ziffern(t, 0, 2), m = kalender_intern::Ziffern(t, 3, 2),
              j = kalender_intern::Ziffern(t, 6, 4);
    if (d < 0 || m < 0 || j < 0) return false;
    static constexpr int TAGE[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (j < erstesJahr || m < 1 || m > 12 || d < 1) return false;
    if (d > TAGE[m - 1] + (m == 2 && Schaltjahr(j) ? 1 : 0)) return false;
    datum = {j, m, d};
    return true;
}

// A completed time box "hh:mm:ss": hours 0–23, minutes and seconds 0–59; the seconds since
// midnight.
inline bool Uhrzeit_lesen(const std::string& t, int& sekunden)
{
    if (t.size() != 8 || t[2] != ':' || t[5] != ':') return false;
    const int h = kalender_intern::Ziffern(t, 0, 2), m = kalender_intern::Ziffern(t, 3, 2),
              s = kalender_intern::Ziffern(t, 6, 2);
    if (h < 0 || m < 0 || s < 0 || h > 23 || m > 59 || s > 59) return false;
    sekunden = h * 3600 + m * 60 + s;
    return true;
}

}  // namespace pelagrix
