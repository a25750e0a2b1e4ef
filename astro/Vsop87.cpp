// VSOP87: the sums of the series and the turn from the VSOP ecliptic to the equator.

#include "astro/Vsop87.h"

#include "astro/Stuetzraster.h"
#include "astro/Vsop87tabellen.h"

#include <cmath>
#include <span>

namespace pelagrix {

namespace {

using vsop87::VsopTerm;
using namespace vsop87;

using Reihe = std::span<const VsopTerm>;

constexpr Reihe Venus_L[] = {{Venus_L0}, {Venus_L1}, {Venus_L2}, {Venus_L3}, {Venus_L4}, {Venus_L5}};
constexpr Reihe Venus_B[] = {{Venus_B0}, {Venus_B1}, {Venus_B2}, {Venus_B3}, {Venus_B4}, {Venus_B5}};
constexpr Reihe Venus_R[] = {{Venus_R0}, {Venus_R1}, {Venus_R2}, {Venus_R3}, {Venus_R4}, {Venus_R5}};
constexpr Reihe Mars_L[] = {{Mars_L0}, {Mars_L1}, {Mars_L2}, {Mars_L3}, {Mars_L4}, {Mars_L5}};
constexpr Reihe Mars_B[] = {{Mars_B0}, {Mars_B1}, {Mars_B2}, {Mars_B3}, {Mars_B4}, {Mars_B5}};
constexpr Reihe Mars_R[] = {{Mars_R0}, {Mars_R1}, {Mars_R2}, {Mars_R3}, {Mars_R4}, {Mars_R5}};
constexpr Reihe Jupiter_L[] = {{Jupiter_L0}, {Jupiter_L1}, {Jupiter_L2}, {Jupiter_L3}, {Jupiter_L4}, {Jupiter_L5}};
constexpr Reihe Jupiter_B[] = {{Jupiter_B0}, {Jupiter_B1}, {Jupiter_B2}, {Jupiter_B3}, {Jupiter_B4}, {Jupiter_B5}};
constexpr Reihe Jupiter_R[] = {{Jupiter_R0}, {Jupiter_R1}, {Jupiter_R2}, {Jupiter_R3}, {Jupiter_R4}, {Jupiter_R5}};
constexpr Reihe Saturn_L[] = {{Saturn_L0}, {Saturn_L1}, {Saturn_L2}, {Saturn_L3}, {Saturn_L4}, {Saturn_L5}};
constexpr Reihe Saturn_B[] = {{Saturn_B0}, {Saturn_B1}, {Saturn_B2}, {Saturn_B3}, {Saturn_B4}, {Saturn_B5}};
constexpr Reihe Saturn_R[] = {{Saturn_R0}, {Saturn_R1}, {Saturn_R2}, {Saturn_R3}, {Saturn_R4}, {Saturn_R5}};

// Three views onto the arrays above: one array of six series for each spherical coordinate.
struct Planet {
    std::span<const Reihe> L, B, R;
};
// The position in this array is the planet number (0 Venus to 3 Saturn). Ort_direkt<0..3> relies
// on the same order.
constexpr Planet PLANETEN[] = {
    {Venus_L, Venus_B, Venus_R},
    {Mars_L, Mars_B, Mars_R},
    {Jupiter_L, Jupiter_B, Jupiter_R},
    {Saturn_L, Saturn_B, Saturn_R},
};

// Sum over the powers of t of the series of one coordinate.
double Summe(std::span<const Reihe> reihen, double t)
{
    // potenz runs 1, t, t squared and so on, so series k is scaled by t to the k. For example, at
    // t = 0.1 the L2 sum is multiplied by 0.01.
    double summe = 0.0, potenz = 1.0;
    for (const Reihe& r : reihen) {
        double s = 0.0;
        for (const VsopTerm& term : r) s += term.A * std::cos(term.B + term.C * t);
        summe += s * potenz;
        potenz *= t;
    }
    return summe;
}

}  // namespace

// planet indexes PLANETEN directly and must be 0..3.
void Vsop87_heliozentrisch(int planet, double mjd_tt, double p[3])
{
    const Planet& pl = PLANETEN[planet];
    // Julian millennia from J2000.0 (MJD 51544.5). For example, MJD 88069.5 gives 36525 / 365250 =
    // 0.1.
    const double t = (mjd_tt - 51544.5) / 365250.0;
    const double l = Summe(pl.L, t), b = Summe(pl.B, t), r = Summe(pl.R, t);
    // l and b are in radians and r is in au; this gives rectangular coordinates on the VSOP
    // ecliptic.
    const double x = r * std::cos(b) * std::cos(l), y = r * std::cos(b) * std::sin(l), z = r * std::sin(b);
    // VSOP87 ecliptic J2000.0 -> equator J2000.0 (FK5), the matrix of the theory's authors.
    p[0] = x + 0.000000440360 * y - 0.000000190919 * z;
    p[1] = -0.000000479966 * x + 0.917482137087 * y - 0.397776982902 * z;
    p[2] = 0.397776982902 * y + 0.917482137087 * z;
}

namespace {

using Planetenraster = Stuetzraster<3>;

// The planet is fixed as a template argument so that each grid receives a plain function pointer
// of the Rechnung type.
template <int PLANET>
Planetenraster::Werte Ort_direkt(double mjd_tt)
{
    Planetenraster::Werte w;
    Vsop87_heliozentrisch(PLANET, mjd_tt, w.data());
    return w;
}

}  // namespace

// There is one grid per planet, each with its own store of 64 grid instants. They are built on the
// first call and kept for all later calls.
void Vsop87_heliozentrisch_interpoliert(int planet, double mjd_tt, double p[3])
{
    static Planetenraster raster[] = {Planetenraster(Ort_direkt<0>), Planetenraster(Ort_direkt<1>),
                                      Planetenraster(Ort_direkt<2>), Planetenraster(Ort_direkt<3>)};
    const Planetenraster::Werte w = raster[planet].Wert(mjd_tt);
    for (int i = 0; i < 3; ++i) p[i] = w[i];
}

}  // namespace pelagrix
