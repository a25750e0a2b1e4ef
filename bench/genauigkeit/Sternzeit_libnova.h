#pragma once
// Apparent sidereal time for the libnova reference. libnova's own ln_get_apparent_sidereal_time
// multiplies the nutation in longitude by the cosine of the nutation in obliquity (about 1) where
// the equation of the equinoxes takes the cosine of the obliquity itself (0,917): every hour angle
// built on it is off by up to 0,024' (8 % of 17"). This is the same sum done right, on libnova's
// mean sidereal time (IAU 1982) and its nutation.

#include <libnova/nutation.h>
#include <libnova/sidereal_time.h>

#include <cmath>

// Degrees, for the instant jdUT (UT1) with the nutation at jdTT.
inline double Sternzeit_scheinbar(double jdUT, double jdTT)
{
    ln_nutation n{};
    ln_get_nutation(jdTT, &n);
    const double wahreSchiefe = (n.ecliptic + n.obliquity) * 3.14159265358979323846 / 180.0;
    const double s = ln_get_mean_sidereal_time(jdUT) * 15.0 + n.longitude * std::cos(wahreSchiefe);
    return std::fmod(std::fmod(s, 360.0) + 360.0, 360.0);
}
