#include "celestial/modDatumUhrzeit.h"

#include <cmath>
#include <stdexcept>

namespace pelagrix {

// Howard Hinnant's days_from_civil / civil_from_days.
std::int64_t Tagesnummer(const Datum& d)
{
    const std::int64_t y = d.jahr - (d.monat <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (d.monat + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + d.tag - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Datum Datum_aus_Tagesnummer(std::int64_t z)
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

Zeitpunkt Zeitpunkt_aus(const Datum& datum, double tagesbruchteil)
{
    const double s = std::floor(tagesbruchteil * 86400.0 + 0.5);
    if (!std::isfinite(s)) throw std::domain_error("Zeitpunkt_aus: kein endlicher Zeitpunkt");
    const auto gesamt = static_cast<std::int64_t>(s);
    std::int64_t tage = gesamt / 86400;
    std::int64_t rest = gesamt % 86400;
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
