#pragma once
// The slow part of the precise almanac's instant, taken from a grid instead of the full series.
//
// Every new instant needs the Earth's place and velocity (eraEpv00), the precession-nutation
// (eraPnm06a with its 1365 nutation terms) and the CIO locator: some 50 us, more than all the
// rest of a place together. None of it changes much within hours: the quickest term that matters
// is the nutation's 13,7-day one, and the Earth swings about the Earth-Moon barycentre in 27 days.
// So they come from a quarter-day grid (Stuetzraster.h); what the cubic leaves out stays below a
// ten-thousandth of an arc second on every direction (the almanac's test holds it to 0,001"
// against ERFA's own eraApci13 over 1950-2050).
//
// Private to astro/ (the precise almanac and its checks). Standard library and ERFA only.

#include "astro/Stuetzraster.h"

#include <erfa.h>
#include <erfam.h>

namespace pelagrix::momentraster {

// What one grid instant holds, in the order eraApci takes it.
enum Wert {
    EH_X, EH_Y, EH_Z,              // heliocentric Earth, au (BCRS axes)
    EB_X, EB_Y, EB_Z,              // barycentric Earth, au
    EV_X, EV_Y, EV_Z,              // barycentric Earth velocity, au/day
    CIP_X, CIP_Y, CIO_S,           // the pole's X, Y and the CIO locator s, radians
    EO,                            // equation of the origins, radians
    WERTE
};
using Raster = Stuetzraster<WERTE>;

// ERFA at one instant, the way eraApci13 computes it.
inline Raster::Werte Werte_direkt(double mjd_tt)
{
    double ehpv[2][3], ebpv[2][3], rnpb[3][3], x = 0, y = 0;
    eraEpv00(ERFA_DJM0, mjd_tt, ehpv, ebpv);
    eraPnm06a(ERFA_DJM0, mjd_tt, rnpb);
    eraBpn2xy(rnpb, &x, &y);
    const double s = eraS06(ERFA_DJM0, mjd_tt, x, y);
    return {ehpv[0][0], ehpv[0][1], ehpv[0][2], ebpv[0][0], ebpv[0][1], ebpv[0][2],
            ebpv[1][0], ebpv[1][1], ebpv[1][2], x, y, s, eraEors(rnpb, s)};
}

inline Raster& Erdraster()
{
    static Raster raster(Werte_direkt);
    return raster;
}

// eraApci13 at a TT instant (MJD) from the grid: the astrometry parameters for ICRS <-> CIRS
// and the equation of the origins.
inline void Astrometrie(double mjd_tt, eraASTROM& astrom, double& eo)
{
    const Raster::Werte w = Erdraster().Wert(mjd_tt);
    double ebpv[2][3] = {{w[EB_X], w[EB_Y], w[EB_Z]}, {w[EV_X], w[EV_Y], w[EV_Z]}};
    double ehp[3] = {w[EH_X], w[EH_Y], w[EH_Z]};
    eraApci(ERFA_DJM0, mjd_tt, ebpv, ehp, w[CIP_X], w[CIP_Y], w[CIO_S], &astrom);
    eo = w[EO];
}

}  // namespace pelagrix::momentraster
