// Where the precise almanac's Moon error comes from: its apparent place against the libnova
// reference of genauigkeit_libnova, split into the lunar theory (eraMoon98 against ELP 2000-82B,
// both geometric, at the same TT, in the ecliptic and equinox J2000.0) and the reduction (ERFA's
// light time, precession-nutation, frame bias and Earth rotation applied to ELP's Moon, against
// libnova's reduction of the same Moon). The two shares add up to the whole error.
//
//   genauigkeit_mond [Tage-Schritt [von-Jahr bis-Jahr]] > Mondfehler.txt
//
// One instant a day (03, 09, 15, 21 h UT1 in turn), as genauigkeit_libnova takes the Moon.

#include "astro/modEphemeriden.h"
#include "astro/modGenauerAlmanach.h"
#include "Sternzeit_libnova.h"

#include <erfa.h>
#include <erfam.h>
#include <libnova/julian_day.h>
#include <libnova/lunar.h>
#include <libnova/nutation.h>
#include <libnova/precession.h>
#include <libnova/sidereal_time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace pelagrix;

constexpr double GRAD = ERFA_DD2R;
constexpr double AE_KM = ERFA_DAU / 1000.0;
constexpr double C_AE_TAG = ERFA_DAYSEC / ERFA_AULT;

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

std::string Zahl(double x, int stellen = 2)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.*f", stellen, x);
    std::string s = b;
    std::replace(s.begin(), s.end(), '.', ',');
    if (s.find_first_not_of("-0,") == std::string::npos && s[0] == '-') s.erase(0, 1);
    return s;
}

double Winkeldifferenz(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}

// Sky distance (arc minutes) between two places given as GHA and declination in degrees.
double Himmel(double gha1, double d1, double gha2, double d2)
{
    return std::hypot(60.0 * Winkeldifferenz(gha1, gha2) * std::cos(d2 * GRAD), 60.0 * (d1 - d2));
}

// The same nutation rotation as the reference of genauigkeit_libnova.
ln_equ_posn Nutation_anwenden(const ln_equ_posn& mittel, double jdTT)
{
    ln_nutation n{};
    ln_get_nutation(jdTT, &n);
    const double eps = n.ecliptic * GRAD, dpsi = n.longitude * GRAD, deps = n.obliquity * GRAD;
    double p[3];
    eraS2c(mittel.ra * GRAD, mittel.dec * GRAD, p);
    double r[3][3];
    eraIr(r);
    eraRx(eps, r);
    eraRz(-dpsi, r);
    eraRx(-(eps + deps), r);
    double q[3];
    eraRxp(r, p, q);
    double a = 0, d = 0;
    eraC2s(q, &a, &d);
    return {eraAnp(a) / GRAD, d / GRAD};
}

// ELP 2000-82B through libnova: geocentric, ecliptic and equinox J2000.0, au.
void Elp(double jdTT, double p[3])
{
    ln_rect_posn m{};
    ln_get_lunar_geo_posn(jdTT, &m, 0);
    p[0] = m.X / AE_KM;
    p[1] = m.Y / AE_KM;
    p[2] = m.Z / AE_KM;
}

// The reference's reduction (libnova): J2000.0 ecliptic vector -> GHA, declination.
void Bezug_Reduktion(const double g[3], double jdTT, double gast, double& gha, double& dekl)
{
    const double eps0 = 23.4392911 * GRAD;
    const double y = g[1] * std::cos(eps0) - g[2] * std::sin(eps0);
    const double z = g[1] * std::sin(eps0) + g[2] * std::cos(eps0);
    ln_equ_posn p{eraAnp(std::atan2(y, g[0])) / GRAD, std::atan2(z, std::hypot(g[0], y)) / GRAD};
    ln_equ_posn datum{};
    ln_get_equ_prec(&p, jdTT, &datum);
    datum = Nutation_anwenden(datum, jdTT);
    gha = eraAnp((gast - datum.ra) * GRAD) / GRAD;
    dekl = datum.dec;
}

struct Fall {
    double jahr = 0;
    int j = 0, mo = 0, t = 0, h = 0;
    double gesamt = 0, theorie = 0, reduktion = 0;
    double dl = 0, db = 0, dr = 0;  // Moon98 - ELP: "·cos β, ", km
    double hp = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    const int schritt = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    const int vonJahr = argc > 2 ? std::atoi(argv[2]) : 1950;
    const int bisJahr = argc > 3 ? std::atoi(argv[3]) : 2050;
    const double zeiten[] = {3.0, 9.0, 15.0, 21.0};

    // J2000.0 ecliptic <- GCRS (IAU 2006 obliquity, frame bias).
    double ekl2000[3][3];
    eraEcm06(ERFA_DJ00, 0.0, ekl2000);

    Statistik gesamt, theorie, reduktion, dl, db, dr, richtung, hp, zeitskala;
    std::vector<Fall> faelle;
    long tage = 0;
    for (int jahr = vonJahr; jahr <= bisJahr; ++jahr) {
        for (int monat = 1; monat <= 12; ++monat) {
            const int tageImMonat = monat == 2 ? ((jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 400 == 0)) ? 29 : 28)
                                    : (monat == 4 || monat == 6 || monat == 9 || monat == 11) ? 30 : 31;
            for (int tag = 1; tag <= tageImMonat; ++tag, ++tage) {
                if (tage % schritt) continue;
                const double ut1 = zeiten[tage % 4];
                ln_date d{jahr, monat, tag, int(ut1), 0, 0.0};
                const double jdUT = ln_get_julian_day(&d);
                const double dT = Genau_DeltaT(2000.0 + (jdUT - 2451545.0) / 365.25);
                const double jdTT = jdUT + dT / 86400.0;
                const double gast = Sternzeit_scheinbar(jdUT, jdTT);

                // The program, through the engine.
                Almanach_waehlen(Almanachart::Genau);
                EphemEingabe& e = Ephem_Eingabe();
                e.Jahr = jahr;
                e.Monat = monat;
                e.Tag = tag;
                e.UT1 = ut1;
                Ephem_Fruehlingspunkt();
                Ephem_Mond();
                const EphemErgebnis& er = Ephem_Ergebnis();
                const double ghaP = er.Grt_Gestirn, deklP = er.Dekl, hpP = er.HP_Mond;
                // Its instant is the reference's: TT from the same UT1 and Delta T.
                const double mjdP = Ephem_Zustand().MJD;
                zeitskala.add((mjdP + 2400000.5 - jdUT) * 86400.0);

                // The reference: ELP at the time the light left, libnova's reduction.
                double elp[3], elpLicht[3];
                Elp(jdTT, elp);
                const double tau = eraPm(elp) / C_AE_TAG;
                Elp(jdTT - tau, elpLicht);
                double ghaB = 0, deklB = 0;
                Bezug_Reduktion(elpLicht, jdTT, gast, ghaB, deklB);

                // ELP's Moon through the program's reduction (ERFA), as Genau_Mond reduces eraMoon98.
                const double mjdUT = jdUT - ERFA_DJM0, tt2 = jdTT - ERFA_DJM0;
                eraASTROM astrom{};
                double eo = 0;
                eraApci13(ERFA_DJM0, tt2, &astrom, &eo);
                const double era = eraEra00(ERFA_DJM0, mjdUT);
                double gcrs[3], q[3], ri = 0, di = 0;
                eraTrxp(ekl2000, elpLicht, gcrs);
                eraRxp(astrom.bpn, gcrs, q);
                eraC2s(q, &ri, &di);
                const double ghaE = eraAnp(era - ri) / GRAD, deklE = di / GRAD;

                // The two theories, geometric, same TT, J2000.0 ecliptic.
                double pv[2][3], moon[3];
                eraMoon98(ERFA_DJM0, tt2, pv);
                eraRxp(ekl2000, pv[0], moon);
                double lm = 0, bm = 0, le = 0, be = 0;
                eraC2s(moon, &lm, &bm);
                eraC2s(elp, &le, &be);

                Fall f;
                f.j = jahr;
                f.mo = monat;
                f.t = tag;
                f.h = int(ut1);
                f.gesamt = Himmel(ghaP, deklP, ghaB, deklB);
                f.theorie = Himmel(ghaP, deklP, ghaE, deklE);
                f.reduktion = Himmel(ghaE, deklE, ghaB, deklB);
                f.dl = eraAnpm(lm - le) / ERFA_DAS2R * std::cos(be);
                f.db = (bm - be) / ERFA_DAS2R;
                f.dr = (eraPm(moon) - eraPm(elp)) * AE_KM;
                f.hp = hpP - std::asin(6378.137 / (eraPm(elp) * AE_KM)) / GRAD * 60.0;
                gesamt.add(f.gesamt);
                theorie.add(f.theorie);
                reduktion.add(f.reduktion);
                dl.add(f.dl);
                db.add(f.db);
                dr.add(f.dr);
                richtung.add(eraSepp(moon, elp) / ERFA_DAS2R);
                hp.add(f.hp);
                faelle.push_back(f);
            }
        }
    }
    Almanach_waehlen(Almanachart::Standard);

    std::printf("Mond des genauen Almanachs gegen den libnova-Bezug, %d-%d, %ld Zeitpunkte\n", vonJahr, bisJahr,
                gesamt.n);
    std::printf("Anteile (Bogenminuten, Abstand am Himmel): Maximum / RMS\n");
    std::printf("  gesamt (scheinbarer Ort)                 %6s / %6s\n", Zahl(gesamt.max).c_str(),
                Zahl(gesamt.rms()).c_str());
    std::printf("  Theorie (eraMoon98 statt ELP, ERFA-Red.) %6s / %6s\n", Zahl(theorie.max).c_str(),
                Zahl(theorie.rms()).c_str());
    std::printf("  Reduktion (ERFA gegen libnova, ELP-Mond) %6s / %6s\n", Zahl(reduktion.max).c_str(),
                Zahl(reduktion.rms()).c_str());
    std::printf("eraMoon98 - ELP 2000-82B geometrisch, gleiche TT, Ekliptik J2000.0:\n");
    std::printf("  Länge·cos β  max %6s\"  RMS %5s\"  Mittel %5s\"\n", Zahl(dl.max, 1).c_str(),
                Zahl(dl.rms(), 1).c_str(), Zahl(dl.mittel(), 1).c_str());
    std::printf("  Breite       max %6s\"  RMS %5s\"  Mittel %5s\"\n", Zahl(db.max, 1).c_str(),
                Zahl(db.rms(), 1).c_str(), Zahl(db.mittel(), 1).c_str());
    std::printf("  Richtung     max %6s\"  RMS %5s\"\n", Zahl(richtung.max, 1).c_str(),
                Zahl(richtung.rms(), 1).c_str());
    std::printf("  Abstand      max %6s km RMS %5s km Mittel %5s km\n", Zahl(dr.max, 1).c_str(),
                Zahl(dr.rms(), 1).c_str(), Zahl(dr.mittel(), 1).c_str());
    std::printf("HP (Programm, auf 0,1' gerundet, gegen ELP): max %s', RMS %s'\n", Zahl(hp.max, 3).c_str(),
                Zahl(hp.rms(), 3).c_str());
    std::printf("Zeitpunkt des Programms gegen den des Bezugs (UT1): max %s s\n", Zahl(zeitskala.max, 6).c_str());

    std::sort(faelle.begin(), faelle.end(), [](const Fall& a, const Fall& b) { return a.gesamt > b.gesamt; });
    std::printf("\nDie 15 größten Fehler (Bogenminuten; Theorie in Bogensekunden und km):\n");
    std::printf("%-16s %7s %7s %7s   %8s %8s %8s %7s\n", "Zeitpunkt UT1", "gesamt", "Theorie", "Reduk.", "dL·cosB",
                "dB", "dr km", "dHP'");
    for (size_t i = 0; i < std::min<size_t>(15, faelle.size()); ++i) {
        const Fall& f = faelle[i];
        std::printf("%04d-%02d-%02d %02d h  %7s %7s %7s   %8s %8s %8s %7s\n", f.j, f.mo, f.t, f.h,
                    Zahl(f.gesamt, 3).c_str(), Zahl(f.theorie, 3).c_str(), Zahl(f.reduktion, 3).c_str(),
                    Zahl(f.dl, 1).c_str(), Zahl(f.db, 1).c_str(), Zahl(f.dr, 1).c_str(), Zahl(f.hp, 3).c_str());
    }
    // How often the goal of 0,2' is missed, and by how much.
    long ueber = 0;
    for (const Fall& f : faelle)
        if (f.gesamt > 0.2) ++ueber;
    std::printf("\nÜber 0,2': %ld von %zu Zeitpunkten (%s %%)\n", ueber, faelle.size(),
                Zahl(100.0 * double(ueber) / double(std::max<size_t>(1, faelle.size())), 3).c_str());
    return 0;
}
