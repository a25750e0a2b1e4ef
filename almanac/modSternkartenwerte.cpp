/*
 * Builds the one-line caption of a star chart from its inputs: latitude, longitude, the date, the
 * time of day rounded to the second, and the zone as UTC with a signed offset.
 */
#include "almanac/modSternkartenwerte.h"

#include "core/modAllgemein.h"
#include "core/modFormat.h"

#include <cmath>
#include <cstdio>

namespace pelagrix {

std::string Sternkarte_Kennwerte(const SternkartenEingabe& e)
{
    // Rounding can turn 86399.6 s into 86400; the % 24 below then prints 00:00:00 while the date
    // stays the same.
    const long sekunden = std::lround(e.Sekunden);
    char zeit[40];
    std::snprintf(zeit, sizeof zeit, "%02d.%02d.%04d %02ld:%02ld:%02ld", e.Tag, e.Monat, e.Jahr, (sekunden / 3600) % 24,
                  (sekunden / 60) % 60, sekunden % 60);
    std::string zone = "UTC";
    if (e.Zone != 0) zone += (e.Zone > 0 ? "+" : "") + Zahl_Text(e.Zone);
    return Format_Breite(e.phi) + " " + Format_Laenge(e.lambda) + ", " + zeit + " (" + zone + ")";
}

}  // namespace pelagrix
