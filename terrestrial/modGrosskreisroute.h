#pragma once
// The great-circle route as a chart plotter takes it: start, the meridian crossings of the list,
// destination. Without Qt; names are UTF-8.

#include "terrestrial/modGrosskreis.h"

#include <string>
#include <vector>

namespace pelagrix {

struct Routenpunkt {
    std::string name;
    double breite = 0;  // decimal degrees, north positive
    double laenge = 0;  // east positive
};

// The name of a crossing as the list writes its meridian: "010°E", "074°W", and "000°", "180°"
// for the two meridians without a side.
std::string Meridianname(double laenge);

// The route of a computed great circle (r.berechnet): the start named `start`, a point per
// crossing of the list with its unrounded latitude, the destination named `ziel`. A crossing on the
// start's or the destination's own meridian is that point itself and is not repeated. Empty when
// nothing was computed.
std::vector<Routenpunkt> Grosskreisroute(const GrosskreisAusgang& r, const std::string& start = "Start",
                                         const std::string& ziel = "Ziel");

}  // namespace pelagrix
