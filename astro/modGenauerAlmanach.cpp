// The precise almanac on ERFA. Everything astronomical (precession-nutation, Earth, planets, Moon,
// the star reduction, the Earth rotation angle) is ERFA's; this file only chooses the time scale,
// feeds the instant in and turns vectors into the engine's hour angles and declinations. The
// Earth, the precession-nutation and the planets' series are taken at quarter-day grid instants
// and interpolated between them (Momentraster.h, Vsop87.h): an instant within the days asked
// lately costs a few microseconds instead of some fifty (the first of a session pays for its four
// grid instants), and no place moves by a thousandth of an arc second.

#include "astro/modGenauerAlmanach.h"

#include "astro/Momentraster.h"
#include "astro/Vsop87.h"
#include "astro/Winkelfunktionen_intern.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <iterator>

namespace pelagrix {

namespace {

Almanachart g_almanach = Almanachart::Standard;

constexpr double GRAD = ERFA_DR2D;                  // radians -> degrees
constexpr double C_AE_TAG = ERFA_DAYSEC / ERFA_AULT;  // speed of light, au/day
// The Earth's equatorial radius (m), the unit of the Moon's horizontal parallax.
constexpr double ERDRADIUS = 6378137.0;
// Horizontal parallax of a body at 1 au, arc minutes (8,794").
constexpr double HP_1AE = 8.794 / 60.0;

// Delta T (s) at 1 January of 1950, 1951, ... 2026: the observed values (IERS / USNO).
constexpr double DELTA_T_ERSTES_JAHR = 1950.0;
constexpr double DELTA_T_BEOBACHTET[] = {
    29.15, 29.57, 29.97, 30.36, 30.72, 31.07, 31.35, 31.68, 32.18, 32.68,  // 1950
    33.15, 33.59, 34.00, 34.47, 35.03, 35.73, 36.54, 37.43, 38.29, 39.20,  // 1960
    40.18, 41.17, 42.23, 43.37, 44.49, 45.48, 46.46, 47.52, 48.53, 49.59,  // 1970
    50.54, 51.38, 52.17, 52.96, 53.79, 54.34, 54.87, 55.32, 55.82, 56.30,  // 1980
    56.86, 57.57, 58.31, 59.12, 59.98, 60.78, 61.63, 62.29, 62.97, 63.47,  // 1990
    63.83, 64.09, 64.30, 64.47, 64.57, 64.69, 64.85, 65.15, 65.46, 65.78,  // 2000
    66.07, 66.32, 66.60, 66.91, 67.28, 67.64, 68.10, 68.59, 68.97, 69.22,  // 2010
    69.36, 69.36, 69.29, 69.20, 69.18, 69.14, 69.11,                      // 2020
};
constexpr int DELTA_T_JAHRE = static_cast<int>(std::size(DELTA_T_BEOBACHTET));

// Espenak and Meeus: 1941..1961 and 2005..2050.
double DeltaT_vor_1950(double y)
{
    const double t = y - 1950.0;
    return 29.07 + 0.407 * t - t * t / 233.0 + t * t * t / 2547.0;
}
double DeltaT_Polynom_2005(double y)
{
    const double t = y - 2000.0;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
}

// What one instant costs once: ERFA's astrometry parameters (Earth, precession-nutation, the CIO
// locator; from the grid of Momentraster.h), the equation of the origins and the Earth rotation
// angle. The star chart, the position lines and rise/set ask for many bodies at the same
// instant; they share this.
struct Moment {
    bool gueltig = false;
    double mjd_ut1 = 0;   // key: MJD of the instant, UT1
    double tt2 = 0;       // TT as 2400000.5 + tt2
    double era = 0;       // Earth rotation angle, radians
    double eo = 0;        // equation of the origins, radians
    eraASTROM astrom{};
};
Moment g_moment;

// The instant of the engine's input as MJD (UT1), counted as the standard almanac counts it, so
// that out-of-range days and hours roll over the same way.
double Mjd_UT1(const EphemEingabe& e)
{
    const double j = e.Jahr, m = e.Monat;
    const double kalender = 367.0 * j - std::floor(7.0 * (j + std::floor((m + 9.0) / 12.0)) / 4.0)
                          + std::floor(275.0 * m / 9.0);
    return (kalender + e.Tag + 1721013.5 - 2400000.5) + e.UT1 / 24.0;
}

Moment& Moment_fuer_Eingabe()
{
    EphemZustand& z = Ephem_Zustand();
    const double mjd = Mjd_UT1(z.Eingabe);
    z.MJD = mjd;
    z.JD = mjd + 2400000.5;
    z.Tage_J2000 = mjd - 51544.5;
    z.Jh_J2000 = z.Tage_J2000 / 36525.0;
    if (g_moment.gueltig && g_moment.mjd_ut1 == mjd) return g_moment;

    Moment m;
    m.mjd_ut1 = mjd;
    const double jahr = 2000.0 + (mjd - 51544.5) / 365.25;
    m.tt2 = mjd + Genau_DeltaT(jahr) / ERFA_DAYSEC;
    momentraster::Astrometrie(m.tt2, m.astrom, m.eo);
    m.era = eraEra00(ERFA_DJM0, mjd);
    m.gueltig = true;
    g_moment = m;
    return g_moment;
}

double Grad_0_360(double radiant) { return eraAnp(radiant) * GRAD; }

// Hour angle, declination and right ascension from the true equinox, from a CIRS place.
struct Ort {
    double Grt, Dekl, Rekt;
};
Ort Ort_aus_CIRS(const Moment& m, double ri, double di)
{
    return {Grad_0_360(m.era - ri), di * GRAD, Grad_0_360(ri - m.eo)};
}

// A geocentric astrometric direction (BCRS axes) to CIRS with light deflection by the Sun and
// the annual aberration.
Ort Ort_aus_astrometrisch(Moment& m, double p[3])
{
    double ra = 0, dec = 0, ri = 0, di = 0;
    eraC2s(p, &ra, &dec);
    eraAtciqz(ra, dec, &m.astrom, &ri, &di);
    return Ort_aus_CIRS(m, ri, di);
}

// Ecliptic latitude and longitude of date (degrees) of a GCRS vector.
void Ekliptikal(const Moment& m, double p[3], double& laenge, double& breite)
{
    double rm[3][3], q[3];
    eraEcm06(ERFA_DJM0, m.tt2, rm);
    eraRxp(rm, p, q);
    double l = 0, b = 0;
    eraC2s(q, &l, &b);
    laenge = Grad_0_360(l);
    breite = b * GRAD;
}

void Aries_schreiben(const Moment& m)
{
    Ephem_Ergebnis().Grt_Fruehlingspunkt = Grad_0_360(m.era - m.eo);
}

}  // namespace

void Almanach_waehlen(Almanachart art) { g_almanach = art; }
Almanachart Almanach_gewaehlt() { return g_almanach; }

double Genau_DeltaT(double jahr)
{
    const double letztes = DELTA_T_ERSTES_JAHR + (DELTA_T_JAHRE - 1);
    if (jahr < DELTA_T_ERSTES_JAHR) return DeltaT_vor_1950(jahr);
    if (jahr >= letztes)
        return DELTA_T_BEOBACHTET[DELTA_T_JAHRE - 1] + DeltaT_Polynom_2005(jahr) - DeltaT_Polynom_2005(letztes);
    const double x = jahr - DELTA_T_ERSTES_JAHR;
    const int i = static_cast<int>(x);
    const double f = x - i;
    return DELTA_T_BEOBACHTET[i] + f * (DELTA_T_BEOBACHTET[i + 1] - DELTA_T_BEOBACHTET[i]);
}

void Genau_Fruehlingspunkt()
{
    Aries_schreiben(Moment_fuer_Eingabe());
}

void Genau_Sonne()
{
    Moment& m = Moment_fuer_Eingabe();
    Aries_schreiben(m);
    // Geocentric Sun = minus the heliocentric Earth. Its light time hardly matters: the Sun moves
    // a few kilometres about the barycentre in 8 minutes.
    double p[3] = {-m.astrom.eh[0] * m.astrom.em, -m.astrom.eh[1] * m.astrom.em,
                         -m.astrom.eh[2] * m.astrom.em};
    const Ort o = Ort_aus_astrometrisch(m, p);
    EphemErgebnis& e = Ephem_Ergebnis();
    e.Grt_Sonne = o.Grt;
    e.Dekl = o.Dekl;
    e.Rekt = o.Rekt > 180.0 ? o.Rekt - 360.0 : o.Rekt;
}

void Genau_Mond()
{
    Moment& m = Moment_fuer_Eingabe();
    Aries_schreiben(m);
    double pv[2][3];
    eraMoon98(ERFA_DJM0, m.tt2, pv);
    // Earth and Moon share their motion about the Sun, so its aberration cancels against the light
    // time of that common motion: what is left is the light time of the Moon's own orbit.
    const double tau = eraPm(pv[0]) / C_AE_TAG;
    double p[3];
    for (int i = 0; i < 3; ++i) p[i] = pv[0][i] - tau * pv[1][i];
    double q[3], ri = 0, di = 0;
    eraRxp(m.astrom.bpn, p, q);
    eraC2s(q, &ri, &di);
    const Ort o = Ort_aus_CIRS(m, ri, di);

    EphemZustand& z = Ephem_Zustand();
    EphemErgebnis& e = z.Ergebnis;
    double laenge = 0, breite = 0;
    Ekliptikal(m, p, laenge, breite);
    e.Ekl_Breite = breite;
    z.Mond_Laenge = laenge;
    z.Mond_Abstand = eraPm(pv[0]) * ERFA_DAU / ERDRADIUS;
    const double hp = astro_intern::Zehntel_runden(std::asin(1.0 / z.Mond_Abstand) * GRAD * 60.0);
    e.HP_Mond = hp;
    e.HP_Planet = hp;
    e.Grt_Gestirn = o.Grt;
    e.Dekl = o.Dekl;
    e.Rekt = o.Rekt;
}

void Genau_Planet(int planet)
{
    if (planet < 0 || planet > 3) return;
    Moment& m = Moment_fuer_Eingabe();
    Aries_schreiben(m);
    // Heliocentric Earth from the astrometry parameters (eraEpv00, through the grid).
    double erde[3];
    for (int i = 0; i < 3; ++i) erde[i] = m.astrom.eh[i] * m.astrom.em;
    // Light time: the planet where it was when the light left it. One more pass would move
    // Saturn by metres.
    double helio[3], p[3];
    Vsop87_heliozentrisch_interpoliert(planet, m.tt2, helio);
    for (int i = 0; i < 3; ++i) p[i] = helio[i] - erde[i];
    Vsop87_heliozentrisch_interpoliert(planet, m.tt2 - eraPm(p) / C_AE_TAG, helio);
    for (int i = 0; i < 3; ++i) p[i] = helio[i] - erde[i];
    const Ort o = Ort_aus_astrometrisch(m, p);

    EphemZustand& z = Ephem_Zustand();
    EphemErgebnis& e = z.Ergebnis;
    double laenge = 0, breite = 0;
    Ekliptikal(m, p, laenge, breite);
    e.Ekl_Breite = breite;
    z.Planet.Laenge = laenge;
    z.Planet.Delta = eraPm(p);
    e.HP_Planet = astro_intern::Zehntel_runden(HP_1AE / z.Planet.Delta);
    e.Grt_Gestirn = o.Grt;
    e.Dekl = o.Dekl;
    e.Rekt = o.Rekt;
}

void Genau_Fixstern()
{
    EphemZustand& z = Ephem_Zustand();
    const int nr = z.Eingabe.SternNr;
    if (nr < 1 || nr > FIXSTERN_ANZAHL) return;
    Moment& m = Moment_fuer_Eingabe();
    Aries_schreiben(m);

    const HipparcosEintrag& s = Hipparcoskatalog()[nr - 1];
    const double rc = s.Rekt / GRAD, dc = s.Dekl / GRAD;
    const double pr = s.EB_Rekt * ERFA_DMAS2R / std::cos(dc);
    const double pd = s.EB_Dekl * ERFA_DMAS2R;
    double ri = 0, di = 0;
    eraAtciq(rc, dc, pr, pd, s.Parallaxe / 1000.0, 0.0, &m.astrom, &ri, &di);

    EphemErgebnis& e = z.Ergebnis;
    e.Ekl_Breite = 360.0 - s.Rekt;
    e.Dekl = s.Dekl;
    e.Sternwinkel = Grad_0_360(m.eo - ri);
    e.Dekl_Stern = di * GRAD;
}

}  // namespace pelagrix
