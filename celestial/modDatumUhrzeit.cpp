/*
 * Turns a date and a fraction of a day into a date plus whole seconds by rounding to the second
 * and carrying whole days through the day number, and splits such an instant into the date and
 * time fields that Format reads.
 */
#include "celestial/modDatumUhrzeit.h"

#include <cmath>
#include <stdexcept>

namespace pelagrix {

Zeitpunkt Zeitpunkt_aus(const Datum& datum, double tagesbruchteil)
{
    // Rounding happens before days are split off, so a fraction of 0.9999999 gives 86399.99 + 0.5,
    // floored to 86400: one day on, at second 0.
    const double s = std::floor(tagesbruchteil * 86400.0 + 0.5);
    if (!std::isfinite(s)) throw std::domain_error("Zeitpunkt_aus: kein endlicher Zeitpunkt");
    const auto gesamt = static_cast<std::int64_t>(s);
    std::int64_t tage = gesamt / 86400;
    std::int64_t rest = gesamt % 86400;
    // Integer division truncates toward zero, so −1 s gives tage 0 and rest −1; this moves it to
    // second 86399 of the day before.
    if (rest < 0) {
        rest += 86400;
        --tage;
    }
    return {Datum_aus_Tagesnummer(Tagesnummer(datum) + tage), static_cast<int>(rest)};
}

DatumZeit Datumzeit_aus(const Zeitpunkt& z)
{
    DatumZeit dz = Datumzeit_aus(z.datum);
    dz.stunde = z.sekunden / 3600;
    dz.minute = z.sekunden / 60 % 60;
    dz.sekunde = z.sekunden % 60;
    return dz;
}

DatumZeit Datumzeit_aus(const Datum& d)
{
    DatumZeit dz;
    dz.jahr = d.jahr;
    dz.monat = d.monat;
    dz.tag = d.tag;
    return dz;
}

}  // namespace pelagrix
