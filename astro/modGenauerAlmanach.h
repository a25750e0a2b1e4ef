#pragma once
// The precise almanac: the same bodies and result fields as the program's own formulas, computed
// with ERFA, the IAU's library of fundamental astronomy. The windows never call it directly: the
// engine's entry points (Ephem_Sonne ... Ephem_Fixstern) hand over to it while "Genau" is chosen
// (Almanach_waehlen), so every window gets the precise places without knowing of it.
//
// Time: the input instant is UT1, as for the standard almanac. The bodies are placed at
// TT = UT1 + Delta T (Genau_DeltaT); hour angles come from the Earth rotation angle at UT1.
// Theory: precession-nutation IAU 2006/2000A, Earth eraEpv00, planets VSOP87 (Vsop87.h; ERFA's
// eraPlan94 misses Mars, Jupiter and Saturn by up to a minute of arc) with light time and
// aberration, Moon eraMoon98 with light time, stars from their Hipparcos catalogue places
// with proper motion and parallax through ICRS -> CIRS. Results are apparent places of date
// (GHA and declination); SHA and right ascension are counted from the true equinox.
//
// Standard library and ERFA only, no Qt.

#include "astro/modEphemeriden.h"

#include <array>

namespace pelagrix {

enum class Almanachart { Standard, Genau };

// The one switch behind the engine's entry points. Standard until chosen otherwise; the program
// sets it from its settings at start and whenever the option changes.
void Almanach_waehlen(Almanachart art);
Almanachart Almanach_gewaehlt();
inline bool Almanach_genau() { return Almanach_gewaehlt() == Almanachart::Genau; }

// Delta T = TT - UT1 in seconds for a decimal year: observed yearly values 1950..2026 linearly
// interpolated; before 1950 and after the last observed value the long-term polynomials of
// Espenak and Meeus, the later one joined without a step to the last observation.
double Genau_DeltaT(double Jahr);

// Precise counterparts of the engine's operations; they read Ephem_Eingabe() and write the same
// result fields as the standard ones (see modEphemeriden.h), in the one engine state.
void Genau_Sonne();
void Genau_Fruehlingspunkt();
void Genau_Mond();
// 0 Venus, 1 Mars, 2 Jupiter, 3 Saturn.
void Genau_Planet(int Planet);
void Genau_Fixstern();

// A star's catalogue place for the precise almanac.
struct HipparcosEintrag {
    short Nr;
    double Rekt;   // right ascension, degrees, ICRS, epoch J2000.0
    double Dekl;   // declination, degrees
    double EB_Rekt;  // proper motion in right ascension times cos(declination), mas/year
    double EB_Dekl;  // proper motion in declination, mas/year
    double Parallaxe;  // mas
};
const std::array<HipparcosEintrag, FIXSTERN_ANZAHL>& Hipparcoskatalog();

}  // namespace pelagrix
