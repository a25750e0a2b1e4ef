#pragma once
// The slow part of the precise almanac's instant, taken from a grid instead of the full series.
//
// Every new instant needs the Earth's place and velocity (eraEpv00), the precession-nutation
// (eraPnm06a with its 1365 nutation terms) and the CIO locator: some 50 us, more than all the
// rest of a place together. None of it changes much within hours: the quickest term that matters
// is the nutation's 13,7-day one, and the Earth swings about the Earth-Moon barycentre in 27 days.
// So these quantities are computed exactly at grid instants a quarter of a day apart (TT) and
// interpolated between them with a cubic through the four nearest grid instants; what that
// leaves out stays below a ten-thousandth of an arc second on every direction (the almanac's test
// holds it to 0,001" against ERFA's own eraApci13 over 1950-2050). At a grid instant the result
// is ERFA's, bit for bit.
//
// The grid instants computed last are kept (a few weeks' worth), so that the sight planning, the
// star chart and rise and set, which ask for many instants within a few days, pay for the series
// only once per quarter day. The result depends on the instant alone, never on what was asked
// before: a grid instant holds the same values whenever it is computed.
//
// Private to astro/ (the precise almanac and its checks). Standard library and ERFA only.

#include <erfa.h>
#include <erfam.h>

#include <array>
#include <climits>
#include <cmath>

namespace pelagrix::momentraster {

// Distance of the grid instants, days TT.
inline constexpr double SCHRITT = 0.25;
// Grid instants kept: 64 quarter days, 16 days.
inline constexpr int PLAETZE = 64;

// What one grid instant holds, in the order eraApci takes it.
enum Wert {
    EH_X, EH_Y, EH_Z,              // heliocentric Earth, au (BCRS axes)
    EB_X, EB_Y, EB_Z,              // barycentric Earth, au
    EV_X, EV_Y, EV_Z,              // barycentric Earth velocity, au/day
    CIP_X, CIP_Y, CIO_S,           // the pole's X, Y and the CIO locator s, radians
    EO,                            // equation of the origins, radians
    WERTE
};
using Werte = std::array<double, WERTE>;

struct Knoten {
    long long nr = LLONG_MIN;  // grid instant nr * SCHRITT (MJD, TT); LLONG_MIN: empty
    Werte w{};
};

// ERFA at one instant, the way eraApci13 computes it.
inline Werte Werte_direkt(double mjd_tt)
{
    double ehpv[2][3], ebpv[2][3], rnpb[3][3], x = 0, y = 0;
    eraEpv00(ERFA_DJM0, mjd_tt, ehpv, ebpv);
    eraPnm06a(ERFA_DJM0, mjd_tt, rnpb);
    eraBpn2xy(rnpb, &x, &y);
    const double s = eraS06(ERFA_DJM0, mjd_tt, x, y);
    return {ehpv[0][0], ehpv[0][1], ehpv[0][2], ebpv[0][0], ebpv[0][1], ebpv[0][2],
            ebpv[1][0], ebpv[1][1], ebpv[1][2], x, y, s, eraEors(rnpb, s)};
}

inline std::array<Knoten, PLAETZE>& Speicher()
{
    static std::array<Knoten, PLAETZE> speicher;
    return speicher;
}

inline const Werte& Knotenwerte(long long nr)
{
    // Slot by the grid number: consecutive grid instants never push each other out.
    Knoten& k = Speicher()[static_cast<size_t>(((nr % PLAETZE) + PLAETZE) % PLAETZE)];
    if (k.nr != nr) {
        k.w = Werte_direkt(static_cast<double>(nr) * SCHRITT);
        k.nr = nr;
    }
    return k.w;
}

// The grid's values at a TT instant (MJD): the cubic through the grid instants before and after
// it and one more on either side.
inline Werte Werte_interpoliert(double mjd_tt)
{
    const double lage = mjd_tt / SCHRITT;
    const long long nr = static_cast<long long>(std::floor(lage));
    const double u = lage - static_cast<double>(nr);
    // Lagrange's weights for the grid instants nr-1 .. nr+2 at u in [0, 1).
    const double g[4] = {-u * (u - 1.0) * (u - 2.0) / 6.0, (u + 1.0) * (u - 1.0) * (u - 2.0) / 2.0,
                         -(u + 1.0) * u * (u - 2.0) / 2.0, (u + 1.0) * u * (u - 1.0) / 6.0};
    // The values are read one grid instant at a time: a slot may be filled again by the next one.
    Werte w{};
    for (int j = 0; j < 4; ++j) {
        const Werte& k = Knotenwerte(nr - 1 + j);
        for (int i = 0; i < WERTE; ++i) w[i] += g[j] * k[i];
    }
    return w;
}

// eraApci13 at a TT instant (MJD) from the grid: the astrometry parameters for ICRS <-> CIRS
// and the equation of the origins.
inline void Astrometrie(double mjd_tt, eraASTROM& astrom, double& eo)
{
    const Werte w = Werte_interpoliert(mjd_tt);
    double ebpv[2][3] = {{w[EB_X], w[EB_Y], w[EB_Z]}, {w[EV_X], w[EV_Y], w[EV_Z]}};
    double ehp[3] = {w[EH_X], w[EH_Y], w[EH_Z]};
    eraApci(ERFA_DJM0, mjd_tt, ebpv, ehp, w[CIP_X], w[CIP_Y], w[CIO_S], &astrom);
    eo = w[EO];
}

}  // namespace pelagrix::momentraster
