// The almanac engine: time arguments, Sun, Aries, the periodic series of Moon and planets, and
// the navigational stars. Closed formulas; the only memory is the one engine state below.

#include "astro/modEphemeriden.h"

#include "astro/modGenauerAlmanach.h"
#include "astro/Reihentabellen.h"
#include "astro/Winkelfunktionen_intern.h"

#include <cmath>
#include <cstring>
#include <span>

// Everything is written inside astro_intern so that the trigonometry resolves to its counting
// forwarders; the public operations at the end of the file only hand over to it.
namespace pelagrix::astro_intern {

namespace {

// The single engine state. Constant-initialised (all zero), so it exists before any window.
EphemZustand g_zustand{};

// Floor division of integers, also for negative numerators.
inline long long Boden_div(long long a, long long b)
{
    const long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// 367*Jahr - Int(7*(Jahr + Int((Monat + 9)/12))/4) + Int(275*Monat/9): the calendar part of the
// day number. Every caller passes whole years and months; for them the floors are taken in
// integer arithmetic, which gives exactly the same whole number without the two divisions and
// three floors that otherwise sit in front of every trigonometric call of the clock.
inline double Kalendertage(double jahr, double monat)
{
    if (jahr == static_cast<double>(static_cast<long long>(jahr)) &&
        monat == static_cast<double>(static_cast<long long>(monat)) &&
        std::fabs(jahr) < 1.0e9 && std::fabs(monat) < 1.0e9) {
        const long long j = static_cast<long long>(jahr);
        const long long m = static_cast<long long>(monat);
        return static_cast<double>(367 * j - Boden_div(7 * (j + Boden_div(m + 9, 12)), 4)
                                   + Boden_div(275 * m, 9));
    }
    return 367.0 * jahr - Int(7.0 * (jahr + Int((monat + 9.0) / 12.0)) / 4.0)
         + Int(275.0 * monat / 9.0);
}

// Steps shared by Ephem_Sonne, Ephem_Fruehlingspunkt and Ephem_Fixstern: day numbers, the Sun's
// mean elements, ecliptic longitude and obliquity, and the GHA of Aries.
// Ephem_Sonne does not touch Jh_J2000, so the century count is written only on request. The
// Sun-Earth distance belongs to the preparation for Moon and planets alone; it is computed here,
// next to the sines of the same anomaly, so that the compiler can take sine and cosine together.
template <bool mitJahrhunderten, bool mitRadius>
void Zeit_Sonne_Fruehlingspunkt(EphemZustand& z)
{
    const EphemEingabe& e = z.Eingabe;

    // No century term: valid from March 1900 to February 2100, which covers the almanac's use.
    z.JD = Kalendertage(e.Jahr, e.Monat) + e.Tag + 1721013.5 + e.UT1 / 24.0;
    z.MJD = z.JD - 2400000.5;
    const double d = z.MJD - 51544.5;
    z.Tage_J2000 = d;
    if constexpr (mitJahrhunderten) z.Jh_J2000 = d / 36525.0;

    z.Sonne_L = Reduziert(280.46 + 0.9856474 * d);
    z.Sonne_g = Reduziert(357.528 + 0.9856003 * d);
    // Left unreduced: it may lie slightly below 0 or above 360.
    z.Sonne_Laenge = z.Sonne_L + 1.915 * SinG(z.Sonne_g) + 0.02 * SinG(2.0 * z.Sonne_g);
    z.Ekliptikschiefe = 23.439 - 0.0000004 * d;
    if constexpr (mitRadius)
        z.Sonne_Radius = 1.00014 - 0.01671 * CosG(z.Sonne_g) - 0.00014 * CosG(2.0 * z.Sonne_g);

    // MJD - UT1/24 is 0 h UT1 of the day; MJD 33282 is 1950 January 0.0 with GHA Aries 100.07554.
    z.Ergebnis.Grt_Fruehlingspunkt =
        Reduziert(100.07554 + 0.985647348 * (z.MJD - e.UT1 / 24.0 - 33282.0) + 15.04107 * e.UT1);
}

// Half-angle right ascension: 2*atan(cos(dec)sin(ra) / (cos(dec)cos(ra) + cos(dec))).
// The denominator vanishes only at exactly 180 degrees; answer that directly instead of letting
// a division by zero (or 0/0) through.
inline double Halbwinkel(double zaehler, double nenner)
{
    if (nenner == 0.0) return 180.0;
    return 2.0 * AtnG(zaehler / nenner);
}

// Declination, right ascension [0, 360) and GHA from ecliptic longitude and latitude; the same
// for the Moon and the planets.
void Aequatorial_und_Grt(EphemZustand& z, double lambda, double beta)
{
    EphemErgebnis& r = z.Ergebnis;
    const double sinB = SinG(beta), cosB = CosG(beta);
    const double sinE = SinG(z.Ekliptikschiefe), cosE = CosG(z.Ekliptikschiefe);
    const double sinL = SinG(lambda);
    r.Dekl = ArcSinG(sinB * cosE + cosB * sinE * sinL);
    double ra = Halbwinkel(sinL * cosB * cosE - sinB * sinE, CosG(lambda) * cosB + CosG(r.Dekl));
    if (ra < 0) ra += 360.0;
    r.Rekt = ra;
    double grt = r.Grt_Fruehlingspunkt - ra;
    if (grt < 0) grt += 360.0;
    r.Grt_Gestirn = grt;
}

struct Reihe {
    std::string_view Schluessel;
    std::span<const Reihenterm> Terme;
};

const Reihe REIHEN[] = {
    {"MondP", mond::P},       {"MondB", mond::B},
    {"MondR", mond::R},       {"VenusP", venus::P},
    {"VenusB", venus::B},     {"VenusR", venus::R},
    {"MarsP", mars::P},       {"MarsB", mars::B},
    {"MarsR", mars::R},       {"JupiterP", jupiter::P},
    {"JupiterB", jupiter::B}, {"JupiterR", jupiter::R},
    {"SaturnP", saturn::P},   {"SaturnB", saturn::B},
    {"SaturnR", saturn::R},
};

std::span<const Reihenterm> Reihe_suchen(std::string_view schluessel)
{
    for (const Reihe& r : REIHEN)
        if (r.Schluessel == schluessel) return r.Terme;
    return {};
}

// The series sum proper. Terms are read in place from the constant table; the workspace Term
// receives the last one, which is all that survives of it between terms anyway.
void Reihe_summieren(EphemZustand& z, std::span<const Reihenterm> terme)
{
    if (terme.empty() || z.N < 0) return;
    const int letzter = z.N < static_cast<int>(terme.size()) ? z.N : static_cast<int>(terme.size()) - 1;
    const int m = z.M < EPHEM_SLOTS ? z.M : EPHEM_SLOTS - 1;
    const double* arg = z.Argumente.data();
    const double jh = z.Jh_1900;
    double summe = z.Summe;
    for (int i = 0; i <= letzter; ++i) {
        const double* t = terme[i].w;
        const double faktor = t[1] == 0.0 ? 1.0 : jh;
        double a = 0.0;
        for (int j = 3; j <= m; ++j) a += arg[j] * t[j];
        const double wert = t[2] == 1.0 ? SinG(a) : CosG(a);
        summe += wert * (faktor * t[0]);
    }
    z.Summe = summe;
    std::memcpy(z.Term.data(), terme[letzter].w, sizeof terme[letzter].w);
}

void Reihe_rechnen(EphemZustand& z, std::span<const Reihenterm> terme)
{
    z.N = static_cast<int>(terme.size()) - 1;
    z.Summe = 0.0;
    Reihe_summieren(z, terme);
}

// Heliocentric l, b, r of a planet from its three series; the argument slots are already loaded.
void Planet_heliozentrisch(EphemZustand& z, double mittlereLaenge,
                           std::span<const Reihenterm> p,
                           std::span<const Reihenterm> b,
                           std::span<const Reihenterm> r)
{
    Reihe_rechnen(z, p);
    z.Planet.l = Reduziert(mittlereLaenge + z.Summe / 3600.0);
    Reihe_rechnen(z, b);
    z.Planet.b = z.Summe / 3600.0;
    Reihe_rechnen(z, r);
    z.Planet.r = z.Summe;
}

void Sonne_rechnen()
{
    EphemZustand& z = g_zustand;
    EphemErgebnis& r = z.Ergebnis;
    Zeit_Sonne_Fruehlingspunkt<false, false>(z);

    const double sinL = SinG(z.Sonne_Laenge);
    r.Dekl = ArcSinG(SinG(z.Ekliptikschiefe) * sinL);
    // Unreduced, in (-180, 180): a small negative right ascension stays negative.
    r.Rekt = Halbwinkel(CosG(z.Ekliptikschiefe) * sinL, CosG(z.Sonne_Laenge) + CosG(r.Dekl));

    double grt = r.Grt_Fruehlingspunkt - r.Rekt;
    if (grt < 0) grt += 360.0;
    if (grt >= 360.0) grt -= 360.0;
    r.Grt_Sonne = grt;
}

void Fruehlingspunkt_rechnen()
{
    EphemZustand& z = g_zustand;
    Zeit_Sonne_Fruehlingspunkt<true, true>(z);

    const double d = z.Tage_J2000;
    EphemGrundargumente& g = z.Grundargumente;
    g.Lm = 218.31624 + 13.17639646 * d;
    g.Gm = 134.96292 + 13.06499295 * d;
    g.Fm = 93.27276 + 13.22935027 * d;
    g.D = 297.85032 + 12.19074911 * d;
    g.Om = 125.04348 - 0.0529538076 * d;
    g.Ls = 280.46592 + 0.9856473516 * d;
    g.Gs = 357.52536 + 0.98560026 * d;
    g.L2 = 181.97928 + 1.602168721 * d;
    g.G2 = 50.40828 + 1.602130223 * d;
    g.F2 = 105.29928 + 1.602144061 * d;
    g.L4 = 355.44708 + 0.5240711808 * d;
    g.G4 = 19.38816 + 0.5240207772 * d;
    g.F4 = 305.88984 + 0.524050074 * d;
    g.L5 = 32.25888 + 0.0830912148 * d;
    g.G5 = 20.35116 + 0.0830912148 * d;
    g.L6 = 47.9862 + 0.0334597356 * d;
    g.G6 = 317.87532 + 0.033459735 * d;
    g.G7 = 144.21204 + 0.0117699768 * d;

    z.Jh_1900 = z.Jh_J2000 + 1.0;
}

void Mond_rechnen()
{
    EphemZustand& z = g_zustand;
    EphemErgebnis& e = z.Ergebnis;
    const EphemGrundargumente& g = z.Grundargumente;
    namespace t = mond;

    z.Argumente[3] = g.Gm;
    z.Argumente[4] = g.Fm;
    z.Argumente[5] = g.D;
    z.Argumente[6] = g.Om;
    z.Argumente[7] = g.Ls;
    z.Argumente[8] = g.Gs;
    z.Argumente[9] = g.L2;
    z.M = 9;

    Reihe_rechnen(z, t::P);
    const double lambda = Reduziert(g.Lm + z.Summe / 3600.0);
    Reihe_rechnen(z, t::B);
    const double beta = z.Summe / 3600.0;
    e.Ekl_Breite = beta;
    Reihe_rechnen(z, t::R);
    const double abstand = z.Summe;
    z.Mond_Laenge = lambda;
    z.Mond_Abstand = abstand;

    const double hp = Zehntel_runden(ArcSinG(1.0 / abstand) * 60.0);
    e.HP_Planet = hp;
    e.HP_Mond = hp;

    Aequatorial_und_Grt(z, lambda, beta);
}

void Planet_Geo_rechnen()
{
    EphemZustand& z = g_zustand;
    EphemPlanetWerte& p = z.Planet;
    EphemErgebnis& e = z.Ergebnis;

    const double cosB = CosG(p.b);
    p.x = p.r * cosB * CosG(p.l) + z.Sonne_Radius * CosG(z.Sonne_Laenge);
    p.y = p.r * cosB * SinG(p.l) + z.Sonne_Radius * SinG(z.Sonne_Laenge);
    p.z = p.r * SinG(p.b);
    p.Delta = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);

    const double beta = ArcSinG(p.z / p.Delta);
    e.Ekl_Breite = beta;
    p.x_Delta = p.x / p.Delta;
    p.y_Delta = p.y / p.Delta;
    const double cosBeta = CosG(beta);
    double lambda = Halbwinkel(p.y_Delta / cosBeta, p.x_Delta / cosBeta + 1.0);
    if (lambda < 0) lambda += 360.0;
    p.Laenge = lambda;

    Aequatorial_und_Grt(z, lambda, beta);
}

void Venus_rechnen()
{
    EphemZustand& z = g_zustand;
    const EphemGrundargumente& g = z.Grundargumente;
    namespace t = venus;

    z.Argumente[3] = g.Lm;
    z.Argumente[4] = g.Om;
    z.Argumente[5] = g.Ls;
    z.Argumente[6] = g.Gs;
    z.Argumente[7] = g.L2;
    z.Argumente[8] = g.G2;
    z.Argumente[9] = g.F2;
    z.M = 9;
    Planet_heliozentrisch(z, g.L2, t::P, t::B, t::R);
    Planet_Geo_rechnen();
    // 8.794" at 1 AU
    z.Ergebnis.HP_Planet = Zehntel_runden(0.14657 / z.Planet.Delta);
}

void Mars_rechnen()
{
    EphemZustand& z = g_zustand;
    const EphemGrundargumente& g = z.Grundargumente;
    namespace t = mars;

    z.Argumente[3] = g.Om;
    z.Argumente[4] = g.Ls;
    z.Argumente[5] = g.Gs;
    z.Argumente[6] = g.G2;
    z.Argumente[7] = g.L4;
    z.Argumente[8] = g.G4;
    z.Argumente[9] = g.F4;
    z.Argumente[10] = g.G5;
    z.M = 10;
    Planet_heliozentrisch(z, g.L4, t::P, t::B, t::R);
    Planet_Geo_rechnen();
    z.Ergebnis.HP_Planet = Zehntel_runden(0.14657 / z.Planet.Delta);
}

void Jupiter_rechnen()
{
    EphemZustand& z = g_zustand;
    const EphemGrundargumente& g = z.Grundargumente;
    namespace t = jupiter;

    z.Argumente[3] = g.Om;
    z.Argumente[4] = g.Ls;
    z.Argumente[5] = g.Gs;
    z.Argumente[6] = g.L5;
    z.Argumente[7] = g.G5;
    z.Argumente[8] = g.G6;
    z.Argumente[9] = g.G7;
    z.M = 9;
    Planet_heliozentrisch(z, g.L5, t::P, t::B, t::R);
    Planet_Geo_rechnen();
    // The windows take the parallax of the outer planets as 0 and never read HP_Planet after
    // them; it holds the geocentric x as it always has.
    z.Ergebnis.HP_Planet = z.Planet.x;
}

void Saturn_rechnen()
{
    EphemZustand& z = g_zustand;
    const EphemGrundargumente& g = z.Grundargumente;
    namespace t = saturn;

    z.Argumente[3] = g.Om;
    z.Argumente[4] = g.Ls;
    z.Argumente[5] = g.Gs;
    z.Argumente[6] = g.G5;
    z.Argumente[7] = g.L6;
    z.Argumente[8] = g.G6;
    z.Argumente[9] = g.G7;
    z.M = 9;
    Planet_heliozentrisch(z, g.L6, t::P, t::B, t::R);
    Planet_Geo_rechnen();
    z.Ergebnis.HP_Planet = z.Planet.x;
}

Sternort Sternort_rechnen(double sha0, double dec0, double T, double eps, double sonneLaenge, bool nutation)
{
    // First-order precession from J2000.0.
    const double m = 1.2812323 * T + 0.0003879 * T * T;
    const double n = 0.556753 * T - 0.0001185 * T * T;
    double sha = sha0 - m + n * SinG(sha0) * TanG(dec0);
    double dec = dec0 + n * CosG(sha0);

    const double sinE = SinG(eps), cosE = CosG(eps);
    if (nutation) {
        const double omega = 125.043345 - 1800.0 * T - 134.137852 * T;
        const double dEps = 0.0025556 * CosG(omega);
        const double dPsi = -0.0047778 * SinG(omega);
        const double cosS = CosG(sha), sinS = SinG(sha), tanD = TanG(dec);
        const double sha2 = sha + cosS * tanD * dEps - (cosE - sinE * sinS * tanD) * dPsi;
        const double dec2 = dec + sinE * cosS * dPsi - sinS * dEps;
        sha = sha2;
        dec = dec2;
    }

    // Annual aberration, k = 20.5". Both formulas use the place from before this step.
    const double k = 0.005694;
    const double sinL = SinG(sonneLaenge), cosL = CosG(sonneLaenge);
    const double sinS = SinG(sha), cosS = CosG(sha);
    const double sinD = SinG(dec), cosD = CosG(dec);
    // SHA is 360 - right ascension: the signs of the sine terms are reversed. Not reduced.
    Sternort o;
    o.Sternwinkel = sha + k * (cosL * cosE * cosS - sinL * sinS) / cosD;
    o.Dekl = dec - k * (cosL * cosE * sinD * sinS + sinL * sinD * cosS + cosL * sinE * cosD);
    return o;
}

void Fixstern_rechnen()
{
    EphemZustand& z = g_zustand;
    const int nr = z.Eingabe.SternNr;
    // The windows make sure a star is chosen; a number outside the catalogue must not read
    // beyond it, and leaves the state exactly as it was.
    if (nr < 1 || nr > FIXSTERN_ANZAHL) return;

    Zeit_Sonne_Fruehlingspunkt<true, false>(z);
    const double T = z.Jh_J2000;

    const FixsternEintrag& stern = Fixsternkatalog()[nr - 1];
    double sha0 = stern.SHA;
    double dec0 = stern.Dekl;
    if (nr == 9) {
        sha0 = stern.SHA - 0.096667 * T;
        dec0 = stern.Dekl - 0.00027778 * T;
    } else if (nr == 54) {
        sha0 = stern.SHA + 0.2056 * T;
    }
    EphemErgebnis& e = z.Ergebnis;
    e.Ekl_Breite = sha0;
    e.Dekl = dec0;

    // Nutation only for the pole star: tan(dec) near 90 degrees magnifies it into a visible
    // shift of the SHA there, and the navigator reads latitude from this star directly.
    const Sternort ort = Sternort_rechnen(sha0, dec0, T, z.Ekliptikschiefe, z.Sonne_Laenge, nr == 9);
    e.Sternwinkel = ort.Sternwinkel;
    e.Dekl_Stern = ort.Dekl;
}

}  // namespace
}  // namespace pelagrix::astro_intern

namespace pelagrix {

EphemZustand& Ephem_Zustand()
{
    return astro_intern::g_zustand;
}

double Ephem_HP_runden(double HP)
{
    return astro_intern::Zehntel_runden(HP);
}

int Ephem_Reihe_Termzahl(std::string_view Schluessel)
{
    return static_cast<int>(astro_intern::Reihe_suchen(Schluessel).size());
}

void Ephem_Reihe(std::string_view Schluessel)
{
    astro_intern::Reihe_summieren(astro_intern::g_zustand, astro_intern::Reihe_suchen(Schluessel));
}

// The one place where the almanac is chosen: with "Genau" every operation hands over to the
// precise almanac, whatever window calls it. Ephem_Planet_Geo is a step of the standard formulas
// only.
void Ephem_Sonne() { Almanach_genau() ? Genau_Sonne() : astro_intern::Sonne_rechnen(); }
void Ephem_Fruehlingspunkt()
{
    Almanach_genau() ? Genau_Fruehlingspunkt() : astro_intern::Fruehlingspunkt_rechnen();
}
void Ephem_Mond() { Almanach_genau() ? Genau_Mond() : astro_intern::Mond_rechnen(); }
void Ephem_Planet_Geo() { astro_intern::Planet_Geo_rechnen(); }
void Ephem_Venus() { Almanach_genau() ? Genau_Planet(0) : astro_intern::Venus_rechnen(); }
void Ephem_Mars() { Almanach_genau() ? Genau_Planet(1) : astro_intern::Mars_rechnen(); }
void Ephem_Jupiter() { Almanach_genau() ? Genau_Planet(2) : astro_intern::Jupiter_rechnen(); }
void Ephem_Saturn() { Almanach_genau() ? Genau_Planet(3) : astro_intern::Saturn_rechnen(); }
void Ephem_Fixstern() { Almanach_genau() ? Genau_Fixstern() : astro_intern::Fixstern_rechnen(); }

Sternort Ephem_Sternort(double sha0, double dec0, double T, double eps, double sonneLaenge, bool nutation)
{
    return astro_intern::Sternort_rechnen(sha0, dec0, T, eps, sonneLaenge, nutation);
}

}  // namespace pelagrix
