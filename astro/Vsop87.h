#pragma once
// VSOP87 heliocentric position of a planet (0 Venus, 1 Mars, 2 Jupiter, 3 Saturn) at a TT instant
// 2400000.5 + mjd_tt: rectangular, au, referred to the equator and equinox J2000.0. Private to
// astro/ (the precise almanac).

namespace pelagrix {

void Vsop87_heliozentrisch(int planet, double mjd_tt, double p[3]);

// The same from a quarter-day grid of exact places (Stuetzraster.h), for the almanac's many
// instants within a few days: within 1e-10 au of the series, a ten-thousandth of an arc second
// even for Venus at its nearest.
void Vsop87_heliozentrisch_interpoliert(int planet, double mjd_tt, double p[3]);

}  // namespace pelagrix
