// Moon phases by the classical lunation formula, and the age of the tide from them.

#include "astro/modMondphasen.h"

#include "astro/Winkelfunktionen_intern.h"

#include <cmath>

namespace pelagrix::astro_intern {
namespace {

using namespace std::chrono;

MondphasenZustand& Zustand()
{
    static MondphasenZustand z;
    return z;
}

constexpr double SYNODISCHER_MONAT = 29.53058868;

seconds Sekunden_aus_Tagen(double tage)
{
    return seconds{std::llround(tage * 86400.0)};
}

// Mean new moon (or mean phase, for fractional k) of lunation k with the secular terms taken at
// T centuries since 1900; shared by the mean and the true phase.
inline double Mittlere_Phase_T(double k, double T)
{
    const double T2 = T * T;
    const double T3 = T2 * T;
    return 2415020.75933 + SYNODISCHER_MONAT * k + 0.0001178 * T2 - 0.000000155 * T3
         + 0.00033 * SinG(166.56 + 132.87 * T - 0.009173 * T2);
}

// A lunation's own date, from which its mean phase takes its secular terms while the search
// steps through lunations.
inline double Eigenes_Datum(double k)
{
    return 2415020.75933 + SYNODISCHER_MONAT * k;
}

}  // namespace
}  // namespace pelagrix::astro_intern

namespace pelagrix {

using namespace std::chrono;
using astro_intern::Zustand;

const MondphasenZustand& Mondphasen_Zustand()
{
    return Zustand();
}

Zeitpunkt Zeitpunkt_aus(int Jahr, int Monat, int Tag, int Stunde, int Minute, int Sekunde)
{
    // Via the first of the month, so that a day beyond the month's end runs on into the next.
    const sys_days erster{year{Jahr} / month{static_cast<unsigned>(Monat)} / day{1}};
    return erster + days{Tag - 1} + hours{Stunde} + minutes{Minute} + seconds{Sekunde};
}

Zeitpunkt_Teile Zeitpunkt_zerlegen(Zeitpunkt t)
{
    const sys_days tag = floor<days>(t);
    const year_month_day ymd{tag};
    const seconds rest = t - tag;
    Zeitpunkt_Teile z;
    z.Jahr = static_cast<int>(ymd.year());
    z.Monat = static_cast<int>(static_cast<unsigned>(ymd.month()));
    z.Tag = static_cast<int>(static_cast<unsigned>(ymd.day()));
    z.Stunde = static_cast<int>(rest.count() / 3600);
    z.Minute = static_cast<int>(rest.count() / 60 % 60);
    z.Sekunde = static_cast<int>(rest.count() % 60);
    return z;
}

Zeitpunkt Tage_addieren(Zeitpunkt t, double Tage)
{
    return t + astro_intern::Sekunden_aus_Tagen(Tage);
}

double Julianisches_Datum(Zeitpunkt t)
{
    // The day part of the Gregorian day-number formula,
    //   Int(365.25(Y + 4716)) + Int(30.6001(M + 1)) + D + B - 1524.5  (Y, M shifted for Jan/Feb),
    // is exact in doubles and equals the days since 1970 January 1 plus 2440587.5: take that
    // directly instead of splitting the instant into a calendar date.
    const sys_days tag = floor<days>(t);
    const seconds rest = t - tag;
    return (static_cast<double>(tag.time_since_epoch().count()) + 2440587.5)
         + static_cast<double>(rest.count()) / 86400.0;
}

Zeitpunkt Datum_aus_JD(double JD)
{
    const double J = JD + 0.5;
    const double Z = Int(J);
    const double F = J - Z;
    // A fraction within half a second of midnight rounds to 86400 s and so carries into the next
    // day rather than showing 24:00:00.
    const seconds s{static_cast<long long>(Int(F * 86400.0 + 0.5))};

    // From 1582 October 15 on, the calendar arithmetic below yields the Gregorian date of day
    // number Z, which is simply Z counted from 1970 January 1 (day 2440588). The phase search
    // converts some twenty dates per call, so the shortcut is taken wherever it gives the same.
    if (Z >= 2299161.0 && Z < 1.0e9)
        return sys_days{days{static_cast<long long>(Z) - 2440588}} + s;

    double A = Z;
    if (Z >= 2299161.0) {
        const double alpha = Int((Z - 1867216.25) / 36524.25);
        A = Z + 1.0 + alpha - Int(alpha / 4.0);
    }
    const double B = A + 1524.0;
    const double C = Int((B - 122.1) / 365.25);
    const double D = Int(365.25 * C);
    const double E = Int((B - D) / 30.6001);
    const double tag = Int(B - D - Int(30.6001 * E) + F);
    const double monat = E < 14.0 ? E - 1.0 : E - 13.0;
    const double jahr = monat < 3.0 ? C - 4715.0 : C - 4716.0;
    return Zeitpunkt_aus(static_cast<int>(jahr), static_cast<int>(monat), static_cast<int>(tag)) + s;
}

double Mittlere_Phase(double s, double k)
{
    return astro_intern::Mittlere_Phase_T(k, (s - 2415020.0) / 36525.0);
}

double Wahre_Phase(double k, double Phase)
{
    using astro_intern::CosG;
    using astro_intern::SinG;

    k += Phase;
    const double T = k / 1236.85;
    const double T2 = T * T;
    const double T3 = T2 * T;
    double P = astro_intern::Mittlere_Phase_T(k, T);

    const double m = 359.2242 + 29.10535608 * k - 0.0000333 * T2 - 0.00000347 * T3;
    const double ms = 306.0253 + 385.81691806 * k + 0.0107306 * T2 + 0.00001236 * T3;
    const double f2 = 2.0 * (21.2964 + 390.67050646 * k - 0.0016528 * T2 - 0.00000239 * T3);

    if (Phase < 0.01 || std::fabs(Phase - 0.5) < 0.01) {
        P += (0.1734 - 0.000393 * T) * SinG(m) + 0.0021 * SinG(2.0 * m) - 0.4068 * SinG(ms)
           + 0.0161 * SinG(2.0 * ms) - 0.0004 * SinG(3.0 * ms) + 0.0104 * SinG(f2)
           - 0.0051 * SinG(m + ms) - 0.0074 * SinG(m - ms) + 0.0004 * SinG(f2 + m)
           - 0.0004 * SinG(f2 - m) - 0.0006 * SinG(f2 + ms) + 0.0010 * SinG(f2 - ms)
           + 0.0005 * SinG(m + 2.0 * ms);
    } else if (std::fabs(Phase - 0.25) < 0.01 || std::fabs(Phase - 0.75) < 0.01) {
        P += (0.1721 - 0.0004 * T) * SinG(m) + 0.0021 * SinG(2.0 * m) - 0.6280 * SinG(ms)
           + 0.0089 * SinG(2.0 * ms) - 0.0004 * SinG(3.0 * ms) + 0.0079 * SinG(f2)
           - 0.0119 * SinG(m + ms) - 0.0047 * SinG(m - ms) + 0.0003 * SinG(f2 + m)
           - 0.0004 * SinG(f2 - m) - 0.0006 * SinG(f2 + ms) + 0.0021 * SinG(f2 - ms)
           + 0.0003 * SinG(m + 2.0 * ms) + 0.0004 * SinG(m - 2.0 * ms) - 0.0003 * SinG(2.0 * m + ms);
        if (Phase < 0.5)
            P += 0.0028 - 0.0004 * CosG(m) + 0.0003 * CosG(ms);
        else
            P += -0.0028 + 0.0004 * CosG(m) - 0.0003 * CosG(ms);
    }
    return P;
}

std::array<double, 5> Lunation_suchen(double s)
{
    const Zeitpunkt_Teile d = Zeitpunkt_zerlegen(Datum_aus_JD(s - 45.0));
    double k = Int(12.3685 * (d.Jahr + (d.Monat - 1.0) / 12.0 - 1900.0));

    // Starting 45 days early, k lies at or before the wanted lunation; step up until its mean
    // new moon is at or before s and the next one after s. Should a start ever land one too
    // late, step back rather than return the wrong lunation.
    double anfang = Mittlere_Phase(astro_intern::Eigenes_Datum(k), k);
    while (anfang > s) {
        k -= 1.0;
        anfang = Mittlere_Phase(astro_intern::Eigenes_Datum(k), k);
    }
    double naechste = Mittlere_Phase(astro_intern::Eigenes_Datum(k + 1.0), k + 1.0);
    while (naechste <= s) {
        k += 1.0;
        naechste = Mittlere_Phase(astro_intern::Eigenes_Datum(k + 1.0), k + 1.0);
    }

    return {Wahre_Phase(k, 0.0), Wahre_Phase(k, 0.25), Wahre_Phase(k, 0.5), Wahre_Phase(k, 0.75),
            Wahre_Phase(k + 1.0, 0.0)};
}

void Mondphasen_suchen(Zeitpunkt t, double o)
{
    MondphasenZustand& z = Zustand();
    const seconds versatz = astro_intern::Sekunden_aus_Tagen(o);
    const days fuenfTage{5};

    // Starting 50 days early, the second pass at the latest has t in row 1: a lunation is never
    // shorter than 29 days. The bound only keeps a wrong instant from spinning forever.
    // A further pass starts at r1 and so finds again the lunations of rows 1 and 2; those are
    // carried over instead of searched a second time.
    auto L0 = Lunation_suchen(Julianisches_Datum(t - days{50}));
    const Zeitpunkt r1 = Datum_aus_JD(L0[4]) + fuenfTage;
    auto L1 = Lunation_suchen(Julianisches_Datum(r1));
    for (int durchgang = 0; durchgang < 4; ++durchgang) {
        const Zeitpunkt r2 = Datum_aus_JD(L1[4]) + fuenfTage;
        const auto L2 = Lunation_suchen(Julianisches_Datum(r2));
        const Zeitpunkt neumond1 = Datum_aus_JD(L1[0]) + versatz;
        const Zeitpunkt neumond2 = Datum_aus_JD(L2[0]) + versatz;
        if ((neumond1 < t && t <= neumond2) || durchgang == 3) {
            for (int p = 0; p < 4; ++p) {
                z.Phasentabelle[0][p] = Datum_aus_JD(L0[p]) + versatz;
                z.Phasentabelle[1][p] = p == 0 ? neumond1 : Datum_aus_JD(L1[p]) + versatz;
                z.Phasentabelle[2][p] = p == 0 ? neumond2 : Datum_aus_JD(L2[p]) + versatz;
            }
            return;
        }
        L0 = L1;
        L1 = L2;
    }
}

void Gezeitenalter_bestimmen(Zeitpunkt t, double D)
{
    MondphasenZustand& z = Zustand();
    z.Gezeit_Art.clear();
    z.Gezeit_Beginn.reset();
    z.Gezeit_Mitte = std::monostate{};
    z.Gezeit_Ende.reset();

    const Phasentabelle_t& p = z.Phasentabelle;
    // In time order: neap, spring, neap, spring, neap, spring.
    const Zeitpunkt bezug[6] = {p[0][3], p[1][0], p[1][1], p[1][2], p[1][3], p[2][0]};
    const bool spring[6] = {false, true, false, true, false, true};
    const seconds verspaetung = astro_intern::Sekunden_aus_Tagen(D);
    const days zweiTage{2};

    // A later match overwrites an earlier one, as the periods are tested in time order.
    for (int i = 0; i < 6; ++i) {
        const Zeitpunkt mitte = bezug[i] + verspaetung;
        if (mitte - zweiTage <= t && t <= mitte + zweiTage) {
            z.Gezeit_Art = spring[i] ? "Springzeit" : "Nippzeit";
            z.Gezeit_Beginn = mitte - zweiTage;
            z.Gezeit_Mitte = mitte;
            z.Gezeit_Ende = mitte + zweiTage;
        }
        if (i < 5) {
            const Zeitpunkt beginn = mitte + zweiTage;
            const Zeitpunkt ende = bezug[i + 1] + verspaetung - zweiTage;
            if (beginn < t && t < ende) {
                z.Gezeit_Art = "Mittzeit";
                z.Gezeit_Beginn = beginn;
                z.Gezeit_Mitte = std::string(GEZEIT_MITTE_STRICHE);
                z.Gezeit_Ende = ende;
            }
        }
    }
}

}  // namespace pelagrix
