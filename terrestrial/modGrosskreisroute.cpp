/*
 * Names whole-degree meridians and builds the ordered list of start, crossings and destination
 * from a finished great-circle calculation. The crossings come from Meridianschnitte with the same
 * unrounded initial course the window's list uses.
 */
#include "terrestrial/modGrosskreisroute.h"

#include "core/modFormat.h"

#include <cmath>

namespace pelagrix {

std::string Meridianname(double laenge)
{
    const std::string grad = Format(std::fabs(laenge), "000°");
    if (laenge == 0.0 || std::fabs(laenge) == 180.0) return grad;
    return grad + (laenge < 0 ? "W" : "E");
}

std::vector<Routenpunkt> Grosskreisroute(const GrosskreisAusgang& r, const std::string& start, const std::string& ziel)
{
    if (!r.berechnet) return {};
    std::vector<Routenpunkt> route{{start, r.phi1, r.lambda1}};
    for (const Meridianschnitt& m : Meridianschnitte(r.phi1, r.lambda1, r.phi2, r.lambda2, r.grosskreis.anfangskurs)) {
        // Comparing at latitude 0 tests the meridian only, with 180 and −180 as one; such a
        // crossing would repeat the start or the destination.
        if (Gleicher_Ort(0.0, m.laenge, 0.0, r.lambda1) || Gleicher_Ort(0.0, m.laenge, 0.0, r.lambda2)) continue;
        route.push_back({Meridianname(m.laenge), m.breite, m.laenge});
    }
    route.push_back({ziel, r.phi2, r.lambda2});
    return route;
}

}  // namespace pelagrix
