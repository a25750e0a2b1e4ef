/*
 * Evaluates closed formulas, each standing alone, for the range of a light over the horizon and
 * for the distance to an object from its vertical angle.
 */
#include "terrestrial/modFeuer.h"

#include "core/modAllgemein.h"

#include <cmath>

namespace pelagrix {

FeuerErgebnis Feuer_in_der_Kimm(double h, double H)
{
    return {2.075 * (std::sqrt(H) + std::sqrt(h)), 2.075 * std::sqrt(h)};
}

double Abstand_Fusspunkt_sichtbar(double alpha, double H)
{
    return (13.0 / 7.0) * H / alpha;
}

double Abstand_Fusspunkt_unsichtbar(double alpha, double H, double h)
{
    const double k = alpha - 1.8 * std::sqrt(h);
    return std::sqrt(3.71 * (H - h) + k * k) - k;
}

double Winkel_in_Minuten(double v)
{
    // For 12.5: 12·60 + 0.5·100 = 770 minutes.
    return Int(v) * 60.0 + (v - Fix(v)) * 100.0;
}

}  // namespace pelagrix
