// How far the almanac engine is from a full theory: GHA and declination of every body against
// libnova (VSOP87, ELP 2000-82B, reduced to apparent places with light time, aberration,
// precession and nutation) over 1950–2050, for both almanacs, "Standard" and "Genau".
// The engine takes UT1 for every body; the reference puts the bodies at TT = UT1 + ΔT (the
// precise almanac's ΔT) and the hour angles on apparent sidereal time at UT1, so the standard
// almanac's own simplifications show, the missing ΔT of its Moon included. Errors are engine
// minus reference, in arc minutes.
//
//   genauigkeit_libnova [Sterntage-Schritt [von-Jahr bis-Jahr]] > Genauigkeit.txt
//   genauigkeit_libnova orte < Sichtungen.txt     (reference places of single sights, see Orte_ausgeben)
//
// Sun and Aries are taken every day at 03, 09, 15 and 21 h UT1; the Moon and the planets every
// day at one of these times in turn (libnova's full lunar theory takes about 10 ms a call); the
// stars every n-th day (default 5) at all four times. Runs about twenty minutes on one core.

#include "astro/modEphemeriden.h"
#include "astro/modGenauerAlmanach.h"
#include "Sternzeit_libnova.h"

#include <libnova/apparent_position.h>
#include <libnova/dynamical_time.h>
#include <libnova/earth.h>
#include <libnova/julian_day.h>
#include <libnova/jupiter.h>
#include <libnova/lunar.h>
#include <libnova/mars.h>
#include <libnova/aberration.h>
#include <libnova/nutation.h>
#include <libnova/precession.h>
#include <libnova/saturn.h>
#include <libnova/sidereal_time.h>
#include <libnova/solar.h>
#include <libnova/venus.h>

#include <algorithm>
#include <iterator>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace pelagrix;

constexpr double PI = 3.14159265358979323846;
constexpr double GRAD = PI / 180.0;
constexpr int POLARSTERN = 9;

// Proper motions (Hipparcos, milliarcseconds per year: μα·cos δ, μδ) of the catalogue's stars.
// The mean places are the catalogue's own J2000.0 values, so the comparison measures the
// reduction to the apparent place and the proper motion the engine leaves out, not the rounding
// of the catalogue.
struct Eigenbewegung {
    int nr;
    double mua, mud;
};
constexpr Eigenbewegung EIGENBEWEGUNG[] = {
    {1, 135.68, -162.95},  {2, 4.70, -8.24},      {3, 232.76, -353.64},  {4, 50.36, -32.17},
    {5, 232.79, 32.71},    {6, 25.65, -3.82},     {7, 175.59, -112.23},  {8, 88.02, -40.08},
    {9, 44.22, -11.74},    {10, 43.08, -50.85},   {11, 190.73, -145.77}, {12, -11.81, -78.76},
    {13, 2.39, -1.44},     {14, 24.11, -26.01},   {15, 19.35, -43.11},   {16, 62.78, -189.36},
    {17, 1.87, -0.56},     {18, 75.52, -427.13},  {19, -8.75, -13.28},   {20, 23.28, -174.22},
    {21, 1.49, -1.06},     {22, 3.99, 2.54},      {23, 1.55, -1.20},     {24, 27.33, 10.86},
    {25, -56.41, -0.88},   {26, -3.45, -0.47},    {27, 19.99, 23.67},    {28, -2.04, -66.92},
    {29, -546.01, -1223.08}, {30, 2.63, 2.29},    {31, -2.75, 3.33},     {32, -206.33, -148.18},
    {33, -716.57, -1034.58}, {34, -625.69, -45.95}, {35, -25.34, 22.72}, {36, -23.21, 14.28},
    {37, -157.66, 108.91}, {38, -14.49, 33.25},   {39, -249.40, 4.91},   {40, -18.87, 12.06},
    {41, -136.46, -35.25}, {42, -499.02, -113.78}, {43, -35.37, -14.73}, {44, 27.94, -264.33},
    {45, -48.24, -12.82},  {46, 111.74, -8.99},   {47, -275.05, 19.96},  {48, 121.23, -22.01},
    {49, -42.50, -31.73},  {50, -121.23, -15.56}, {51, -33.96, -25.06},  {52, -519.29, -517.87},
    {53, -1093.45, -1999.40}, {54, -3678.19, 481.84}, {55, -50.95, 21.07}, {56, -105.69, -68.40},
    {57, -32.29, 11.91},   {58, -96.39, -20.76},  {59, 120.38, -89.44},  {60, 134.66, 44.14},
    {61, -10.16, -23.21},  {62, 17.85, -32.92},   {63, -611.84, -255.87}, {64, -8.90, -29.95},
    {65, 108.07, -221.57}, {66, 6.06, -0.95},     {67, -8.52, -23.05},   {68, -39.61, -124.05},
    {69, 200.94, 286.23},  {70, 32.67, -120.81},  {71, 536.82, 385.54},  {72, 7.71, -86.15},
    {73, 2.01, 1.85},      {74, 149.91, 48.27},   {75, 30.02, 1.38},     {76, 127.60, -147.91},
    {77, 135.68, -4.51},   {78, 329.22, -164.22}, {79, 187.76, 137.61},  {80, 61.10, -42.56},
};

// ΔT in seconds: the precise almanac's own (observed yearly values to 2026, then the long-term
// polynomial joined to them). libnova's extrapolation after 2005 runs away (128 s for 2020, where
// 69 s were observed); and the future ΔT is not known to anybody, so the reference takes the
// engine's assumption and the comparison measures the theories, not the guess.
double DeltaT(double jdUT)
{
    return Genau_DeltaT(2000.0 + (jdUT - 2451545.0) / 365.25);
}

// Mean place of date -> true place of date: the nutation (libnova's Delta psi, Delta epsilon) as
// the rotation R1(-eps-Deps) R3(-Dpsi) R1(eps), exact also next to the pole.
ln_equ_posn Nutation_anwenden(const ln_equ_posn& mittel, double jdTT)
{
    ln_nutation n{};
    ln_get_nutation(jdTT, &n);
    const double eps = n.ecliptic * GRAD, dpsi = n.longitude * GRAD, deps = n.obliquity * GRAD;
    const double a = mittel.ra * GRAD, d = mittel.dec * GRAD;
    double x = std::cos(d) * std::cos(a), y = std::cos(d) * std::sin(a), z = std::sin(d);
    const auto r1 = [](double w, double& y, double& z) {  // rotation about x by angle w
        const double c = std::cos(w), s = std::sin(w), y2 = c * y + s * z, z2 = -s * y + c * z;
        y = y2;
        z = z2;
    };
    const auto r3 = [](double w, double& x, double& y) {
        const double c = std::cos(w), s = std::sin(w), x2 = c * x + s * y, y2 = -s * x + c * y;
        x = x2;
        y = y2;
    };
    r1(eps, y, z);            // to the mean ecliptic
    r3(-dpsi, x, y);          // nutation in longitude
    r1(-(eps + deps), y, z);  // back to the true equator
    ln_equ_posn w{std::atan2(y, x) / GRAD, std::asin(z) / GRAD};
    if (w.ra < 0) w.ra += 360.0;
    return w;
}

double Winkeldifferenz(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}

struct Statistik {
    long n = 0;
    double max = 0, qsumme = 0, summe = 0;
    void add(double x)
    {
        ++n;
        max = std::max(max, std::fabs(x));
        qsumme += x * x;
        summe += x;
    }
    double rms() const { return n ? std::sqrt(qsumme / double(n)) : 0; }
    double mittel() const { return n ? summe / double(n) : 0; }
};

struct Koerperstatistik {
    Statistik gha, dekl, himmel;  // himmel: GHA·cos δ
};

std::string Zahl(double x, int stellen = 2)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.*f", stellen, x);
    std::string s = b;
    std::replace(s.begin(), s.end(), '.', ',');
    if (s == "-0,00" || s == "-0,0" || s == "-0,000") s.erase(0, 1);
    return s;
}

void Zeile(const char* name, const Koerperstatistik& k, bool himmel)
{
    std::printf("%-22s %8s %8s %8s   %8s %8s %8s", name, Zahl(k.gha.max).c_str(), Zahl(k.gha.rms()).c_str(),
                Zahl(k.gha.mittel()).c_str(), Zahl(k.dekl.max).c_str(), Zahl(k.dekl.rms()).c_str(),
                Zahl(k.dekl.mittel()).c_str());
    if (himmel)
        std::printf("   %8s %8s", Zahl(k.himmel.max).c_str(), Zahl(k.himmel.rms()).c_str());
    std::printf("\n");
}

// The engine at one instant, the reference at the same instant: GHA and declination in degrees.
struct Ort {
    double gha = 0, dekl = 0;
    double abstand = 0;  // reference only: geocentric distance, au
};

enum class Koerper { Sonne, Fruehlingspunkt, Mond, Venus, Mars, Jupiter, Saturn };

Ort Maschine(Koerper k)
{
    EphemErgebnis& e = Ephem_Ergebnis();
    switch (k) {
    case Koerper::Sonne: Ephem_Sonne(); return {e.Grt_Sonne, e.Dekl};
    case Koerper::Fruehlingspunkt: Ephem_Sonne(); return {e.Grt_Fruehlingspunkt, 0};
    default: break;
    }
    Ephem_Fruehlingspunkt();
    switch (k) {
    case Koerper::Mond: Ephem_Mond(); break;
    case Koerper::Venus: Ephem_Venus(); break;
    case Koerper::Mars: Ephem_Mars(); break;
    case Koerper::Jupiter: Ephem_Jupiter(); break;
    default: Ephem_Saturn(); break;
    }
    return {e.Grt_Gestirn, e.Dekl};
}

// The reference places are built here from libnova's theories alone (VSOP87 heliocentric
// places, ELP 2000-82B geocentric Moon, both referred to the ecliptic and equinox J2000.0) with
// the textbook reduction: light time, annual aberration from the Earth's VSOP87 velocity, the
// J2000.0 obliquity, libnova's precession to the mean equinox of date and its nutation. The
// ready-made "apparent" functions of libnova are not used: measured against one another, they
// leave out the nutation and, for the planets, the aberration.
struct Vektor {
    double x = 0, y = 0, z = 0;
};
Vektor Rechtwinklig(const ln_helio_posn& h)
{
    const double l = h.L * GRAD, b = h.B * GRAD;
    return {h.R * std::cos(b) * std::cos(l), h.R * std::cos(b) * std::sin(l), h.R * std::sin(b)};
}
Vektor Erde(double jd)
{
    ln_helio_posn h{};
    ln_get_earth_helio_coords(jd, &h);
    return Rechtwinklig(h);
}
Vektor Planet_helio(Koerper k, double jd)
{
    ln_helio_posn h{};
    switch (k) {
    case Koerper::Venus: ln_get_venus_helio_coords(jd, &h); break;
    case Koerper::Mars: ln_get_mars_helio_coords(jd, &h); break;
    case Koerper::Jupiter: ln_get_jupiter_helio_coords(jd, &h); break;
    default: ln_get_saturn_helio_coords(jd, &h); break;
    }
    return Rechtwinklig(h);
}
double Betrag(const Vektor& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

constexpr double C_AE_TAG = 173.1446326846693;  // speed of light, au/day
constexpr double AE_KM = 149597870.7;

Ort Bezug(Koerper k, double jdUT, double jdTT, double gast)
{
    (void)jdUT;
    if (k == Koerper::Fruehlingspunkt) return {gast, 0};
    const Vektor e = Erde(jdTT);
    Vektor g;
    bool aberration = true;
    if (k == Koerper::Sonne) {
        g = {-e.x, -e.y, -e.z};
    } else if (k == Koerper::Mond) {
        // Earth and Moon share the motion about the Sun: what is left is the light time of the
        // Moon's own orbit, and no annual aberration.
        ln_rect_posn m{};
        ln_get_lunar_geo_posn(jdTT, &m, 0);
        const double tau = std::sqrt(m.X * m.X + m.Y * m.Y + m.Z * m.Z) / AE_KM / C_AE_TAG;
        ln_get_lunar_geo_posn(jdTT - tau, &m, 0);
        g = {m.X / AE_KM, m.Y / AE_KM, m.Z / AE_KM};
        aberration = false;
    } else {
        double tau = 0;
        for (int i = 0; i < 3; ++i) {
            const Vektor p = Planet_helio(k, jdTT - tau);
            g = {p.x - e.x, p.y - e.y, p.z - e.z};
            tau = Betrag(g) / C_AE_TAG;
        }
    }
    if (aberration) {
        const double h = 0.01;
        const Vektor e1 = Erde(jdTT - h), e2 = Erde(jdTT + h);
        const double f = Betrag(g) / C_AE_TAG / (2 * h);
        g = {g.x + f * (e2.x - e1.x), g.y + f * (e2.y - e1.y), g.z + f * (e2.z - e1.z)};
    }
    // Ecliptic J2000.0 -> equator J2000.0.
    const double eps0 = 23.4392911 * GRAD;
    const double y = g.y * std::cos(eps0) - g.z * std::sin(eps0);
    const double z = g.y * std::sin(eps0) + g.z * std::cos(eps0);
    ln_equ_posn p{std::atan2(y, g.x) / GRAD, std::atan2(z, std::hypot(g.x, y)) / GRAD};
    if (p.ra < 0) p.ra += 360.0;
    ln_equ_posn datum{};
    ln_get_equ_prec(&p, jdTT, &datum);
    datum = Nutation_anwenden(datum, jdTT);
    return {gast - datum.ra, datum.dec, Betrag(g)};
}

// A star's apparent place from the precise almanac's Hipparcos place, as the comparison takes it:
// libnova's apparent place (proper motion, aberration, precession) with the nutation added.
Ort Bezug_Stern(int nr, double jdTT, double gast)
{
    const HipparcosEintrag& h = Hipparcoskatalog()[nr - 1];
    ln_equ_posn mittel{h.Rekt, h.Dekl}, p{};
    ln_equ_posn pm{h.EB_Rekt / std::cos(h.Dekl * GRAD) / 3.6e6, h.EB_Dekl / 3.6e6};
    ln_get_apparent_posn(&mittel, &pm, jdTT, &p);
    p = Nutation_anwenden(p, jdTT);
    return {gast - p.ra, p.dec};
}

// Reference places for given sights, one a line on standard input: year month day UT1-seconds
// body, the body as the position-line window lists it (0/1 Sun, 2/3 Moon, 4..7 Venus..Saturn,
// 8.. stars 1..80; -1 Aries). Prints GHA and declination in degrees and the horizontal parallax
// in arc minutes (Moon, Venus, Mars; 0 for the rest, as the window takes them). The end-to-end
// sight test and the precise almanac's test take their reference places from this.
int Orte_ausgeben()
{
    int jahr = 0, monat = 0, tag = 0, sekunden = 0, gestirn = 0;
    while (std::scanf("%d %d %d %d %d", &jahr, &monat, &tag, &sekunden, &gestirn) == 5) {
        ln_date d{jahr, monat, tag, sekunden / 3600, sekunden / 60 % 60, double(sekunden % 60)};
        const double jdUT = ln_get_julian_day(&d);
        const double jdTT = jdUT + DeltaT(jdUT) / 86400.0;
        const double gast = Sternzeit_scheinbar(jdUT, jdTT);
        Ort o;
        double hp = 0;
        if (gestirn == -1) {
            o = {gast, 0};
        } else if (gestirn <= 1) {
            o = Bezug(Koerper::Sonne, jdUT, jdTT, gast);
        } else if (gestirn <= 3) {
            o = Bezug(Koerper::Mond, jdUT, jdTT, gast);
            hp = std::asin(6378.137 / ln_get_lunar_earth_dist(jdTT)) / GRAD * 60.0;
        } else if (gestirn >= 4 && gestirn <= 7) {
            o = Bezug(Koerper(int(Koerper::Venus) + gestirn - 4), jdUT, jdTT, gast);
            if (gestirn <= 5) hp = 8.794 / 60.0 / o.abstand;
        } else if (gestirn >= 8 && gestirn <= 87) {
            o = Bezug_Stern(gestirn - 7, jdTT, gast);
        } else {
            std::fprintf(stderr, "Gestirn %d: nicht in der Liste\n", gestirn);
            return 1;
        }
        std::printf("%.6f %.6f %.4f\n", std::fmod(std::fmod(o.gha, 360.0) + 360.0, 360.0), o.dekl, hp);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "orte") return Orte_ausgeben();
    const int sternschritt = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int vonJahr = argc > 2 ? std::atoi(argv[2]) : 1950;
    const int bisJahr = argc > 3 ? std::atoi(argv[3]) : 2050;
    const double zeiten[] = {3.0, 9.0, 15.0, 21.0};
    const auto start = std::chrono::steady_clock::now();

    const char* namen[] = {"Sonne", "Frühlingspunkt", "Mond", "Venus", "Mars", "Jupiter", "Saturn"};
    std::array<Koerperstatistik, 7> koerper{};
    std::map<int, Statistik> mondJahrzehnt, polarJahrzehnt, sterneJahrzehnt;
    std::array<Statistik, FIXSTERN_ANZAHL + 1> sternHimmel{};
    Koerperstatistik sterne, polaris;
    // The same for the precise almanac ("Genau"), with the Moon's horizontal parallax.
    std::array<Koerperstatistik, 7> g_koerper{};
    std::map<int, Statistik> g_mondJahrzehnt, g_polarJahrzehnt, g_sterneJahrzehnt;
    std::array<Statistik, FIXSTERN_ANZAHL + 1> g_sternHimmel{};
    Koerperstatistik g_sterne, g_polaris;
    Statistik g_hpMond;
    // Largest distance on the sky per body (Sun .. Saturn, the 79 stars, the pole star).
    std::array<Statistik, 9> g_himmel{};

    std::map<int, ln_equ_posn> eigen;
    for (const Eigenbewegung& b : EIGENBEWEGUNG) {
        const double dekl = Fixsternkatalog()[b.nr - 1].Dekl;
        eigen[b.nr] = {b.mua / std::cos(dekl * GRAD) / 3.6e6, b.mud / 3.6e6};
    }

    long tage = 0, sterntage = 0;
    for (int jahr = vonJahr; jahr <= bisJahr; ++jahr) {
        const int jahrzehnt = std::min(jahr, 2049) / 10 * 10;
        for (int monat = 1; monat <= 12; ++monat) {
            const int tageImMonat = monat == 2 ? ((jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 400 == 0)) ? 29 : 28)
                                    : (monat == 4 || monat == 6 || monat == 9 || monat == 11) ? 30 : 31;
            for (int tag = 1; tag <= tageImMonat; ++tag, ++tage) {
                const bool mitSternen = tage % sternschritt == 0;
                if (mitSternen) ++sterntage;
                for (int zi = 0; zi < 4; ++zi) {
                    const double ut1 = zeiten[zi];
                    const bool mitMondPlaneten = zi == tage % 4;
                    ln_date d{jahr, monat, tag, int(ut1), 0, 0.0};
                    const double jdUT = ln_get_julian_day(&d);
                    const double jdTT = jdUT + DeltaT(jdUT) / 86400.0;
                    const double gast = Sternzeit_scheinbar(jdUT, jdTT);
                    EphemEingabe& e = Ephem_Eingabe();
                    e.Jahr = jahr;
                    e.Monat = monat;
                    e.Tag = tag;
                    e.UT1 = ut1;

                    for (int k = 0; k < 7; ++k) {
                        if (k >= int(Koerper::Mond) && !mitMondPlaneten) continue;
                        const Ort r = Bezug(Koerper(k), jdUT, jdTT, gast);
                        {
                            Almanach_waehlen(Almanachart::Genau);
                            const Ort m = Maschine(Koerper(k));
                            Almanach_waehlen(Almanachart::Standard);
                            const double dg = 60.0 * Winkeldifferenz(m.gha, r.gha);
                            const double dd = 60.0 * (m.dekl - r.dekl);
                            g_koerper[k].gha.add(dg);
                            if (Koerper(k) != Koerper::Fruehlingspunkt) g_koerper[k].dekl.add(dd);
                            g_koerper[k].himmel.add(dg * std::cos(r.dekl * GRAD));
                            g_himmel[k].add(std::hypot(dg * std::cos(r.dekl * GRAD), dd));
                            if (Koerper(k) == Koerper::Mond) {
                                g_mondJahrzehnt[jahrzehnt].add(std::hypot(dg * std::cos(r.dekl * GRAD), dd));
                                const double km = ln_get_lunar_earth_dist(jdTT);
                                const double hp = std::asin(6378.137 / km) / GRAD * 60.0;
                                g_hpMond.add(Ephem_Ergebnis().HP_Mond - hp);
                            }
                        }
                        const Ort m = Maschine(Koerper(k));
                        const double dg = 60.0 * Winkeldifferenz(m.gha, r.gha);
                        const double dd = 60.0 * (m.dekl - r.dekl);
                        koerper[k].gha.add(dg);
                        if (Koerper(k) != Koerper::Fruehlingspunkt) koerper[k].dekl.add(dd);
                        koerper[k].himmel.add(dg * std::cos(r.dekl * GRAD));
                        if (Koerper(k) == Koerper::Mond)
                            mondJahrzehnt[jahrzehnt].add(std::hypot(dg * std::cos(r.dekl * GRAD), dd));
                    }
                    if (!mitSternen) continue;
                    for (int nr = 1; nr <= FIXSTERN_ANZAHL; ++nr) {
                        e.SternNr = short(nr);
                        {
                            // The precise almanac against its own catalogue place carried by libnova.
                            Almanach_waehlen(Almanachart::Genau);
                            Ephem_Fixstern();
                            Almanach_waehlen(Almanachart::Standard);
                            const EphemErgebnis& er = Ephem_Ergebnis();
                            const double ghaM = er.Grt_Fruehlingspunkt + er.Sternwinkel;
                            const HipparcosEintrag& h = Hipparcoskatalog()[nr - 1];
                            ln_equ_posn mittel{h.Rekt, h.Dekl}, p{};
                            ln_equ_posn pm{h.EB_Rekt / std::cos(h.Dekl * GRAD) / 3.6e6, h.EB_Dekl / 3.6e6};
                            ln_get_apparent_posn(&mittel, &pm, jdTT, &p);
                            p = Nutation_anwenden(p, jdTT);
                            const double dg = 60.0 * Winkeldifferenz(ghaM, gast - p.ra);
                            const double dd = 60.0 * (er.Dekl_Stern - p.dec);
                            const double dh = dg * std::cos(p.dec * GRAD);
                            Koerperstatistik& z = nr == POLARSTERN ? g_polaris : g_sterne;
                            z.gha.add(dg);
                            z.dekl.add(dd);
                            z.himmel.add(dh);
                            const double abstand = std::hypot(dh, dd);
                            g_himmel[nr == POLARSTERN ? 8 : 7].add(abstand);
                            if (nr == POLARSTERN)
                                g_polarJahrzehnt[jahrzehnt].add(abstand);
                            else {
                                g_sternHimmel[nr].add(abstand);
                                g_sterneJahrzehnt[jahrzehnt].add(abstand);
                            }
                        }
                        Ephem_Fixstern();
                        const EphemErgebnis& er = Ephem_Ergebnis();
                        const double ghaM = er.Grt_Fruehlingspunkt + er.Sternwinkel;
                        const FixsternEintrag& s = Fixsternkatalog()[nr - 1];
                        ln_equ_posn mittel{360.0 - s.SHA, s.Dekl}, pm = eigen[nr], p{};
                        ln_get_apparent_posn(&mittel, &pm, jdTT, &p);
                        p = Nutation_anwenden(p, jdTT);
                        const double dg = 60.0 * Winkeldifferenz(ghaM, gast - p.ra);
                        const double dd = 60.0 * (er.Dekl_Stern - p.dec);
                        const double dh = dg * std::cos(p.dec * GRAD);
                        Koerperstatistik& z = nr == POLARSTERN ? polaris : sterne;
                        z.gha.add(dg);
                        z.dekl.add(dd);
                        z.himmel.add(dh);
                        const double abstand = std::hypot(dh, dd);
                        if (nr == POLARSTERN)
                            polarJahrzehnt[jahrzehnt].add(abstand);
                        else {
                            sternHimmel[nr].add(abstand);
                            sterneJahrzehnt[jahrzehnt].add(abstand);
                        }
                    }
                }
            }
        }
    }
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("Genauigkeit der Ephemeriden gegen libnova, %d-%d: Almanach \"Standard\" und \"Genau\"\n", vonJahr, bisJahr);
    std::printf("=====================================================\n\n");
    std::printf("Bezug: libnova (VSOP87 vollständig, ELP 2000-82B, Präzession und Nutation), die scheinbaren\n"
                "Örter hier mit Lichtzeit und Aberration gebildet (libnovas eigene scheinbare Örter lassen\n"
                "die Nutation und bei den Planeten die Aberration aus); Sterne: libnovas scheinbarer Ort\n"
                "mit der Nutation ergänzt; Körper zur Zeit TT = UT1 + Delta T, Stundenwinkel über die scheinbare\n"
                "Sternzeit zu UT1. Delta T wie im genauen Almanach: beobachtete Jahreswerte bis 2026\n"
                "(69,1 s), danach das Langzeitpolynom ohne Sprung angeschlossen (2050: 87 s).\n"
                "Fixsterne: mittlere Örter zu J2000.0 mit der Eigenbewegung nach Hipparcos; für\n"
                "\"Standard\" aus dem Katalog des Programms, für \"Genau\" aus dessen Hipparcos-Katalog\n"
                "(die Rundung des Katalogs selbst ist nicht Teil des Vergleichs).\n");
    std::printf("Stichproben: %ld Tage. Sonne und Frühlingspunkt je 03, 09, 15 und 21 Uhr UT1 (%ld Zeitpunkte);\n"
                "Mond und Planeten jeden Tag zu einer dieser Zeiten im Wechsel (%ld Zeitpunkte);\n",
                tage, tage * 4, tage);
    std::printf("Fixsterne jeden %d. Tag (%ld Tage, %ld Zeitpunkte je Stern).\n", sternschritt, sterntage,
                sterntage * 4);
    std::printf("Fehler = Programm minus Bezug, in Bogenminuten. 'Himmel' = Grt-Fehler mal cos(Dekl).\n\n");

    std::printf("%-22s %8s %8s %8s   %8s %8s %8s   %8s %8s\n", "Körper", "Grt max", "Grt RMS", "Grt Mit",
                "Dek max", "Dek RMS", "Dek Mit", "Him max", "Him RMS");
    for (int k = 0; k < 7; ++k)
        Zeile(namen[k], koerper[k], Koerper(k) == Koerper::Mond);
    Zeile("79 Fixsterne", sterne, true);
    Zeile("Nordstern", polaris, true);

    std::printf("\nAbstand am Himmel (Bogenminuten) nach Jahrzehnten: Maximum / RMS\n");
    std::printf("%-11s %16s %16s %16s\n", "Jahrzehnt", "Mond", "Nordstern", "79 Fixsterne");
    for (const auto& [jz, s] : mondJahrzehnt) {
        const Statistik& p = polarJahrzehnt[jz];
        const Statistik& f = sterneJahrzehnt[jz];
        std::printf("%d-%-6d %7s / %6s %7s / %6s %7s / %6s\n", jz, jz == 2040 ? 2050 : jz + 9, Zahl(s.max).c_str(),
                    Zahl(s.rms()).c_str(), Zahl(p.max).c_str(), Zahl(p.rms()).c_str(), Zahl(f.max).c_str(),
                    Zahl(f.rms()).c_str());
    }

    std::printf("\nDie zehn Fixsterne mit dem größten Abstand am Himmel (Maximum / RMS, Bogenminuten):\n");
    const auto zehnSterne = [](const std::array<Statistik, FIXSTERN_ANZAHL + 1>& himmel) {
        std::vector<int> nummern;
        for (int nr = 1; nr <= FIXSTERN_ANZAHL; ++nr)
            if (nr != POLARSTERN) nummern.push_back(nr);
        std::sort(nummern.begin(), nummern.end(), [&](int a, int b) { return himmel[a].max > himmel[b].max; });
        for (int i = 0; i < 10; ++i) {
            const int nr = nummern[size_t(i)];
            std::printf("  %-44s %6s / %6s\n", Fixsternkatalog()[nr - 1].Listentext, Zahl(himmel[nr].max).c_str(),
                        Zahl(himmel[nr].rms()).c_str());
        }
    };
    zehnSterne(sternHimmel);

    std::printf("\n\nAlmanach \"Genau\" (ERFA: IAU 2006/2000A, eraEpv00, eraMoon98; VSOP87; Hipparcos-Örter)\n");
    std::printf("=========================================================================================\n\n");
    std::printf("%-22s %8s %8s %8s   %8s %8s %8s   %8s %8s\n", "Körper", "Grt max", "Grt RMS", "Grt Mit",
                "Dek max", "Dek RMS", "Dek Mit", "Him max", "Him RMS");
    for (int k = 0; k < 7; ++k)
        Zeile(namen[k], g_koerper[k], Koerper(k) == Koerper::Mond);
    Zeile("79 Fixsterne", g_sterne, true);
    Zeile("Nordstern", g_polaris, true);
    std::printf("HP Mond: max %s, RMS %s, Mittel %s (Programm auf 0,1' gerundet)\n", Zahl(g_hpMond.max).c_str(),
                Zahl(g_hpMond.rms()).c_str(), Zahl(g_hpMond.mittel()).c_str());

    std::printf("\nAbstand am Himmel (Bogenminuten) nach Jahrzehnten: Maximum / RMS\n");
    std::printf("%-11s %16s %16s %16s\n", "Jahrzehnt", "Mond", "Nordstern", "79 Fixsterne");
    for (const auto& [jz, s] : g_mondJahrzehnt) {
        const Statistik& p = g_polarJahrzehnt[jz];
        const Statistik& f = g_sterneJahrzehnt[jz];
        std::printf("%d-%-6d %7s / %6s %7s / %6s %7s / %6s\n", jz, jz == 2040 ? 2050 : jz + 9, Zahl(s.max).c_str(),
                    Zahl(s.rms()).c_str(), Zahl(p.max).c_str(), Zahl(p.rms()).c_str(), Zahl(f.max).c_str(),
                    Zahl(f.rms()).c_str());
    }
    std::printf("\nDie zehn Fixsterne mit dem größten Abstand am Himmel (Maximum / RMS, Bogenminuten):\n");
    zehnSterne(g_sternHimmel);

    std::printf("\n\nGegenüberstellung: größter Abstand am Himmel (Bogenminuten; Frühlingspunkt: Grt)\n");
    std::printf("%-22s %10s %10s\n", "Körper", "Standard", "Genau");
    const char* alle[] = {"Sonne", "Frühlingspunkt", "Mond", "Venus", "Mars", "Jupiter", "Saturn", "79 Fixsterne", "Nordstern"};
    for (int k = 0; k < 9; ++k) {
        double standard = 0;
        if (k == 1) standard = koerper[1].gha.max;
        else if (k < 7) {
            // Standard: the sky distance from the separate maxima is not kept; the larger of the two.
            standard = std::max(koerper[k].himmel.max, koerper[k].dekl.max);
        } else {
            const Koerperstatistik& s = k == 7 ? sterne : polaris;
            standard = std::max(s.himmel.max, s.dekl.max);
        }
        const double genau = k == 1 ? g_koerper[1].gha.max : g_himmel[k].max;
        std::printf("%-22s %10s %10s\n", alle[k], Zahl(standard).c_str(), Zahl(genau).c_str());
    }
    std::fprintf(stderr, "Rechenzeit %.0f s\n", sekunden);
    return 0;
}
