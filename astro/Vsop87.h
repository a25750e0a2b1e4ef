#pragma once
// VSOP87 heliocentric position of a planet (0 Venus, 1 Mars, 2 Jupiter, 3 Saturn) at a TT instant
// 2400000.5 + mjd_tt: rectangular, au, referred to the equator and equinox J2000.0. Private to
// astro/ (the precise almanac).

namespace pelagrix {

void Vsop87_heliozentrisch(int planet, double mjd_tt, double p[3]);

}  // namespace pelagrix
