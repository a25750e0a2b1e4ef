#pragma once
// Private to astro/: the degree trigonometry of modAllgemein as the engine calls it.
//
// Every evaluation goes through these forwarders so that a counting build of the engine
// (PELAGRIX_ASTRO_TRIGZAEHLUNG, used only by the benchmark tools) can tell how many
// evaluations an operation costs. In the library itself they are plain inline calls.

#include "core/modAllgemein.h"

namespace pelagrix::astro_intern {

#ifdef PELAGRIX_ASTRO_TRIGZAEHLUNG
inline long long& Trigzaehler()
{
    static long long n = 0;
    return n;
}
#define PELAGRIX_TRIG_ZAEHLEN() (++::pelagrix::astro_intern::Trigzaehler())
#else
#define PELAGRIX_TRIG_ZAEHLEN() ((void)0)
#endif

inline double SinG(double a) { PELAGRIX_TRIG_ZAEHLEN(); return ::pelagrix::SinG(a); }
inline double CosG(double a) { PELAGRIX_TRIG_ZAEHLEN(); return ::pelagrix::CosG(a); }
inline double TanG(double a) { PELAGRIX_TRIG_ZAEHLEN(); return ::pelagrix::TanG(a); }
inline double AtnG(double x) { PELAGRIX_TRIG_ZAEHLEN(); return ::pelagrix::AtnG(x); }
inline double ArcSinG(double x) { PELAGRIX_TRIG_ZAEHLEN(); return ::pelagrix::ArcSinG(x); }

// x - 360*Int(x/360): any value into [0, 360). Inline here because the engine reduces on every
// call; the result is the one Norm360 gives.
inline double Reduziert(double x) { return x - 360.0 * ::pelagrix::Int(x / 360.0); }

// Tenths of an arc minute, halves away from zero, as the parallaxes are stored.
inline double Zehntel_runden(double x)
{
    const double s = x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
    double b = x < 0 ? -x : x;
    return 0.1 * ::pelagrix::Int((b + 0.05) * 10.0) * s;
}

}  // namespace pelagrix::astro_intern
