// The precise almanac: places against libnova over 1950-2050 within the goals, Delta T, the
// switch itself (one place, leaves the standard almanac untouched), and the grids that make a new
// instant cheap (against the direct series, and blind to what was asked before).

#include "astro/Momentraster.h"
#include "astro/Vsop87.h"
#include "astro/modGenauerAlmanach.h"

#include <QtTest>

#include <erfa.h>

#include <cmath>
#include <cstring>

using namespace pelagrix;

namespace {

// Goals in arc minutes: Sun, Aries and stars; Moon and planets; the Moon's HP.
constexpr double ZIEL_SONNE_STERNE = 0.1;
constexpr double ZIEL_MOND_PLANETEN = 0.2;
constexpr double ZIEL_HP = 0.1;

void setze_Zeit(int jahr, int monat, int tag, double ut1)
{
    EphemEingabe& e = Ephem_Eingabe();
    e.Jahr = jahr;
    e.Monat = monat;
    e.Tag = tag;
    e.UT1 = ut1;
}

double Bogenminuten(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return 60.0 * d;
}

// Distance on the sky between two places (GHA, declination), arc minutes.
double Abstand(double gha, double dekl, double ghaSoll, double deklSoll)
{
    return std::hypot(Bogenminuten(gha, ghaSoll) * std::cos(deklSoll * M_PI / 180.0), 60.0 * (dekl - deklSoll));
}

}  // namespace

#define PRUEFE_ORT(name, gha, dekl, ghaSoll, deklSoll, ziel)                                         \
    do {                                                                                           \
        const double fehler_ = Abstand((gha), (dekl), (ghaSoll), (deklSoll));                      \
        QVERIFY2(fehler_ <= (ziel), qPrintable(QStringLiteral("%1: GHA %2 Dekl %3, libnova %4 / %5, " \
                                                              "Abstand %6'")                       \
                                                   .arg(QLatin1String(name))                       \
                                                   .arg((gha), 0, 'f', 5)                          \
                                                   .arg((dekl), 0, 'f', 5)                         \
                                                   .arg((ghaSoll), 0, 'f', 5)                      \
                                                   .arg((deklSoll), 0, 'f', 5)                     \
                                                   .arg(fehler_, 0, 'f', 3)));                     \
    } while (0)

class TestGenauerAlmanach : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Ephem_Zustand() = EphemZustand{};
        Almanach_waehlen(Almanachart::Genau);
    }
    void cleanup() { Almanach_waehlen(Almanachart::Standard); }

    void gegen_libnova_data();
    void gegen_libnova();
    void standard_bleibt_unberuehrt();
    void sternnummer_ausserhalb_aendert_nichts();
    void deltaT();
    void raster_gegen_erfa_data();
    void raster_gegen_erfa();
    void planetenraster_data() { raster_gegen_erfa_data(); }
    void planetenraster();
    void raster_haengt_nur_vom_zeitpunkt_ab();
    void raster_ohne_endliche_zeit();
};

// Reference: libnova as the accuracy program takes it (VSOP87 and ELP 2000-82B reduced to
// apparent places with light time, aberration, precession and nutation; its apparent star places
// from the same Hipparcos places), at TT = UT1 + Genau_DeltaT. Rows from 1950 to 2050; the pole
// star in 1950 and 2050 among them, where a missing nutation or proper motion shows most.
void TestGenauerAlmanach::gegen_libnova_data()
{
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("monat");
    QTest::addColumn<int>("tag");
    QTest::addColumn<double>("ut1");
    QTest::addColumn<double>("aries");
    QTest::addColumn<double>("sonneGha");
    QTest::addColumn<double>("sonneDekl");
    QTest::addColumn<double>("mondGha");
    QTest::addColumn<double>("mondDekl");
    QTest::addColumn<double>("mondHP");
    QTest::addColumn<double>("venusGha");
    QTest::addColumn<double>("venusDekl");
    QTest::addColumn<double>("marsGha");
    QTest::addColumn<double>("marsDekl");
    QTest::addColumn<double>("jupiterGha");
    QTest::addColumn<double>("jupiterDekl");
    QTest::addColumn<double>("saturnGha");
    QTest::addColumn<double>("saturnDekl");
    QTest::addColumn<double>("siriusGha");
    QTest::addColumn<double>("siriusDekl");
    QTest::addColumn<double>("polarisGha");
    QTest::addColumn<double>("polarisDekl");
    QTest::addColumn<double>("alphaCenGha");
    QTest::addColumn<double>("alphaCenDekl");

    QTest::addRow("1950-01-15 03.00 h") << 1950 << 1 << 15 << 3.00
        << 158.99735 << 222.68930 << -21.24690 << 268.20878 << -26.74927 << 59.13
        << 199.45879 << -11.68442 << 331.65006 << -0.15213
        << 206.63167 << -18.38790 << 348.10001 << 6.17516
        << 58.25545 << -16.64487 << 131.89661 << 89.03543 << 299.95406 << -60.62308;
    QTest::addRow("1962-06-30 21.50 h") << 1962 << 6 << 30 << 21.50
        << 240.96426 << 141.61658 << 23.16399 << 156.14846 << 19.73041 << 57.37
        << 101.88018 << 17.76411 << 189.06523 << 18.25059
        << 256.47988 << -7.86351 << 288.15061 << -18.32010
        << 140.09887 << -16.66453 << 211.66497 << 89.08265 << 21.69838 << -60.67989;
    QTest::addRow("1975-03-21 12.00 h") << 1975 << 3 << 21 << 12.00
        << 358.38473 << 358.15479 << 0.09955 << 259.21369 << 20.20606 << 58.45
        << 328.64425 << 12.20891 << 41.77976 << -17.75354
        << 357.33561 << -0.71412 << 255.37298 << 22.66546
        << 257.36588 << -16.68593 << 326.66041 << 89.15470 << 138.89035 << -60.73007;
    QTest::addRow("1988-09-09 06.25 h") << 1988 << 9 << 9 << 6.25
        << 82.26658 << 274.42604 << 5.21881 << 293.63118 << 14.49174 << 54.03
        << 318.51461 << 18.14621 << 70.85994 << -0.81622
        << 18.23893 << 20.28507 << 176.58534 << -22.43665
        << 341.10523 << -16.69413 << 47.16024 << 89.21160 << 222.56581 << -60.79180;
    QTest::addRow("2000-01-01 12.00 h") << 2000 << 1 << 1 << 12.00
        << 280.45707 << 359.17869 << -23.03243 << 58.00487 << -10.90066 << 54.49
        << 40.56430 << -18.44892 << 309.94027 << -13.18247
        << 256.58918 << 8.59431 << 241.69166 << 12.61477
        << 179.16689 << -16.71774 << 242.26827 << 89.26698 << 60.56409 << -60.82762;
    QTest::addRow("2013-12-24 18.00 h") << 2013 << 12 << 24 << 18.00
        << 3.42505 << 90.05798 << -23.39927 << 190.62330 << -0.62621 << 55.45
        << 62.64918 << -19.62320 << 174.94884 << -1.38040
        << 254.90538 << 22.45074 << 135.59463 << -15.57453
        << 261.97559 << -16.73851 << 320.69221 << 89.32741 << 143.28366 << -60.88716;
    QTest::addRow("2026-07-04 09.75 h") << 2026 << 7 << 4 << 9.75
        << 68.67255 << 325.14267 << 22.85517 << 95.01202 << -10.79267 << 55.61
        << 281.74688 << 15.07816 << 6.64214 << 20.68723
        << 305.45927 << 20.38937 << 54.55720 << 3.43608
        << 327.09758 << -16.75201 << 22.35260 << 89.37104 << 208.30990 << -60.94943;
    QTest::addRow("2038-02-28 00.50 h") << 2038 << 2 << 28 << 0.50
        << 165.43741 << 184.36736 << -8.00389 << 254.34321 << -21.88415 << 57.21
        << 230.27231 << -17.41057 << 97.28602 << 23.94904
        << 53.59394 << 22.37307 << 0.18571 << 8.56008
        << 63.73030 << -16.77499 << 114.18703 << 89.41942 << 304.88024 << -60.98630;
    QTest::addRow("2050-12-31 23.00 h") << 2050 << 12 << 31 << 23.00
        << 85.56893 << 164.19778 << -23.01898 << 300.61446 << 8.78273 << 54.95
        << 213.44996 << -15.56470 << 80.53211 << 2.06813
        << 287.68541 << 10.40576 << 135.20318 << -18.93795
        << 343.71148 << -16.79306 << 27.28548 << 89.46003 << 224.78877 << -61.03920;
}

void TestGenauerAlmanach::gegen_libnova()
{
    QFETCH(int, jahr);
    QFETCH(int, monat);
    QFETCH(int, tag);
    QFETCH(double, ut1);
    QFETCH(double, aries);
    QFETCH(double, sonneGha);
    QFETCH(double, sonneDekl);
    QFETCH(double, mondGha);
    QFETCH(double, mondDekl);
    QFETCH(double, mondHP);
    QFETCH(double, venusGha);
    QFETCH(double, venusDekl);
    QFETCH(double, marsGha);
    QFETCH(double, marsDekl);
    QFETCH(double, jupiterGha);
    QFETCH(double, jupiterDekl);
    QFETCH(double, saturnGha);
    QFETCH(double, saturnDekl);
    QFETCH(double, siriusGha);
    QFETCH(double, siriusDekl);
    QFETCH(double, polarisGha);
    QFETCH(double, polarisDekl);
    QFETCH(double, alphaCenGha);
    QFETCH(double, alphaCenDekl);
    setze_Zeit(jahr, monat, tag, ut1);
    const EphemErgebnis& e = Ephem_Ergebnis();

    // Through the engine's own entry points, as every window calls them.
    Ephem_Sonne();
    PRUEFE_ORT("Frühlingspunkt", e.Grt_Fruehlingspunkt, 0.0, aries, 0.0, ZIEL_SONNE_STERNE);
    PRUEFE_ORT("Sonne", e.Grt_Sonne, e.Dekl, sonneGha, sonneDekl, ZIEL_SONNE_STERNE);

    Ephem_Fruehlingspunkt();
    Ephem_Mond();
    PRUEFE_ORT("Mond", e.Grt_Gestirn, e.Dekl, mondGha, mondDekl, ZIEL_MOND_PLANETEN);
    QVERIFY2(std::fabs(e.HP_Mond - mondHP) <= ZIEL_HP,
             qPrintable(QStringLiteral("HP %1, libnova %2").arg(e.HP_Mond).arg(mondHP)));
    Ephem_Fruehlingspunkt();
    Ephem_Venus();
    PRUEFE_ORT("Venus", e.Grt_Gestirn, e.Dekl, venusGha, venusDekl, ZIEL_MOND_PLANETEN);
    Ephem_Fruehlingspunkt();
    Ephem_Mars();
    PRUEFE_ORT("Mars", e.Grt_Gestirn, e.Dekl, marsGha, marsDekl, ZIEL_MOND_PLANETEN);
    Ephem_Fruehlingspunkt();
    Ephem_Jupiter();
    PRUEFE_ORT("Jupiter", e.Grt_Gestirn, e.Dekl, jupiterGha, jupiterDekl, ZIEL_MOND_PLANETEN);
    Ephem_Fruehlingspunkt();
    Ephem_Saturn();
    PRUEFE_ORT("Saturn", e.Grt_Gestirn, e.Dekl, saturnGha, saturnDekl, ZIEL_MOND_PLANETEN);

    const struct {
        const char* name;
        short nr;
        double gha, dekl;
    } sterne[] = {{"Sirius", 29, siriusGha, siriusDekl},
                  {"Nordstern", 9, polarisGha, polarisDekl},
                  {"alpha Centauri", 54, alphaCenGha, alphaCenDekl}};
    for (const auto& s : sterne) {
        Ephem_Eingabe().SternNr = s.nr;
        Ephem_Fixstern();
        const double gha = e.Grt_Fruehlingspunkt + e.Sternwinkel;
        PRUEFE_ORT(s.name, gha, e.Dekl_Stern, s.gha, s.dekl, ZIEL_SONNE_STERNE);
    }
}

// The switch is the only difference: Standard after Genau gives the standard figures bit for bit,
// whatever the precise almanac left in the state.
void TestGenauerAlmanach::standard_bleibt_unberuehrt()
{
    const auto rechnen = [] {
        Ephem_Zustand() = EphemZustand{};
        setze_Zeit(2014, 5, 17, 7.5);
        Ephem_Eingabe().SternNr = 53;
        Ephem_Fixstern();
        Ephem_Fruehlingspunkt();
        Ephem_Mond();
        Ephem_Fruehlingspunkt();
        Ephem_Saturn();
        Ephem_Sonne();
        return Ephem_Zustand();
    };
    Almanach_waehlen(Almanachart::Standard);
    const EphemZustand vorher = rechnen();
    Almanach_waehlen(Almanachart::Genau);
    const EphemZustand genau = rechnen();
    Almanach_waehlen(Almanachart::Standard);
    const EphemZustand nachher = rechnen();
    QVERIFY(std::memcmp(&vorher.Ergebnis, &nachher.Ergebnis, sizeof vorher.Ergebnis) == 0);
    QVERIFY(vorher.Mond_Laenge == nachher.Mond_Laenge && vorher.Planet.x == nachher.Planet.x);
    // ... and Genau is really another almanac (the Moon alone differs by tenths of a minute).
    QVERIFY(genau.Ergebnis.Grt_Gestirn != vorher.Ergebnis.Grt_Gestirn);
}

void TestGenauerAlmanach::sternnummer_ausserhalb_aendert_nichts()
{
    setze_Zeit(2020, 3, 1, 4.0);
    Ephem_Sonne();
    const EphemZustand vorher = Ephem_Zustand();
    for (short nr : {short(0), short(81), short(-3)}) {
        Ephem_Eingabe().SternNr = nr;
        Ephem_Fixstern();
        QVERIFY2(std::memcmp(&vorher.Ergebnis, &Ephem_Ergebnis(), sizeof vorher.Ergebnis) == 0,
                 qPrintable(QString::number(nr)));
    }
}

// Observed values at the table's years, interpolated between them, and no step where the
// long-term polynomial takes over.
void TestGenauerAlmanach::deltaT()
{
    QCOMPARE(Genau_DeltaT(1950.0), 29.15);
    QCOMPARE(Genau_DeltaT(2000.0), 63.83);
    QVERIFY(std::fabs(Genau_DeltaT(2000.5) - (63.83 + 64.09) / 2) < 1e-9);
    QVERIFY(std::fabs(Genau_DeltaT(2026.0 - 1e-9) - Genau_DeltaT(2026.0)) < 1e-6);
    QVERIFY(Genau_DeltaT(2050.0) > Genau_DeltaT(2026.0));
    QVERIFY(std::fabs(Genau_DeltaT(1949.999) - Genau_DeltaT(1950.0)) < 0.1);
}

// The Earth and the precession-nutation come from a quarter-day grid. Against ERFA's own
// eraApci13, over a day and a half in steps that fall at every place between the grid instants,
// at dates over 1950-2050: the apparent places of stars (with parallax) and of the Sun, the
// equation of the origins, and the Earth's heliocentric place as a planet at 0,25 au would show
// it all stay within 0,001". At a grid instant the grid gives ERFA's values bit for bit.
void TestGenauerAlmanach::raster_gegen_erfa_data()
{
    QTest::addColumn<double>("mjdTT");
    const struct {
        const char* name;
        int jahr, monat, tag;
    } tage[] = {{"1950-01-01", 1950, 1, 1},  {"1957-10-04", 1957, 10, 4}, {"1966-04-17", 1966, 4, 17},
                {"1973-07-30", 1973, 7, 30}, {"1984-02-29", 1984, 2, 29}, {"1991-12-26", 1991, 12, 26},
                {"2000-01-01", 2000, 1, 1},  {"2009-07-22", 2009, 7, 22}, {"2017-08-21", 2017, 8, 21},
                {"2026-03-20", 2026, 3, 20}, {"2035-09-02", 2035, 9, 2},  {"2042-04-20", 2042, 4, 20},
                {"2050-12-31", 2050, 12, 31}};
    for (const auto& t : tage) {
        double mjd0 = 0, mjd = 0;
        QVERIFY(eraCal2jd(t.jahr, t.monat, t.tag, &mjd0, &mjd) == 0);
        QTest::newRow(t.name) << mjd;
    }
}

void TestGenauerAlmanach::raster_gegen_erfa()
{
    QFETCH(double, mjdTT);
    constexpr double GRENZE = 0.001;  // arc seconds
    // Stars at the pole, on the equator and on the ecliptic, near and far (parallax in arc seconds).
    const struct {
        double ra, dec, parallaxe;
    } sterne[] = {{37.95, 89.26, 0.0075}, {101.29, -16.72, 0.379}, {219.90, -60.83, 0.742},
                  {152.09, 11.97, 0.041}, {279.23, 38.78, 0.130}};
    double schlimmster = 0;
    QString wo;
    const auto pruefe = [&](double fehler, const QString& was) {
        if (fehler > schlimmster) {
            schlimmster = fehler;
            wo = was;
        }
    };
    // Hourly: six places between two grid instants, none of them a grid instant itself.
    for (int stunde = 0; stunde <= 36; ++stunde) {
        const double tt = mjdTT + stunde / 24.0 + 1.0 / 7.0;
        eraASTROM erfa{}, raster{};
        double eoErfa = 0, eoRaster = 0;
        eraApci13(ERFA_DJM0, tt, &erfa, &eoErfa);
        momentraster::Astrometrie(tt, raster, eoRaster);
        const QString zeit = QStringLiteral("MJD %1").arg(tt, 0, 'f', 4);

        pruefe(std::fabs(eoErfa - eoRaster) * ERFA_DR2AS, zeit + " Nullpunktsdifferenz");
        for (const auto& s : sterne) {
            double r1 = 0, d1 = 0, r2 = 0, d2 = 0;
            const double ra = s.ra * ERFA_DD2R, dec = s.dec * ERFA_DD2R;
            eraAtciq(ra, dec, 0, 0, s.parallaxe, 0, &erfa, &r1, &d1);
            eraAtciq(ra, dec, 0, 0, s.parallaxe, 0, &raster, &r2, &d2);
            pruefe(eraSeps(r1, d1, r2, d2) * ERFA_DR2AS, zeit + QStringLiteral(" Stern %1").arg(s.ra));
        }
        double sonne[3], erdeErfa[3], erdeRaster[3], d[3];
        for (int i = 0; i < 3; ++i) {
            erdeErfa[i] = erfa.eh[i] * erfa.em;
            erdeRaster[i] = raster.eh[i] * raster.em;
            d[i] = erdeErfa[i] - erdeRaster[i];
            sonne[i] = -erdeErfa[i];
        }
        double ra = 0, dec = 0, r1 = 0, d1 = 0, r2 = 0, d2 = 0;
        eraC2s(sonne, &ra, &dec);
        eraAtciqz(ra, dec, &erfa, &r1, &d1);
        eraAtciqz(ra, dec, &raster, &r2, &d2);
        pruefe(eraSeps(r1, d1, r2, d2) * ERFA_DR2AS, zeit + " Sonne");
        pruefe(eraPm(d) / 0.25 * ERFA_DR2AS, zeit + " Erde aus 0,25 AE");
    }
    QVERIFY2(schlimmster < GRENZE, qPrintable(QStringLiteral("%1: %2\"").arg(wo).arg(schlimmster, 0, 'g', 3)));

    // A grid instant itself: ERFA's values unchanged.
    const double knoten = std::floor(mjdTT / momentraster::Raster::SCHRITT) * momentraster::Raster::SCHRITT;
    eraASTROM erfa{}, raster{};
    double eoErfa = 0, eoRaster = 0;
    eraApci13(ERFA_DJM0, knoten, &erfa, &eoErfa);
    momentraster::Astrometrie(knoten, raster, eoRaster);
    QVERIFY2(std::memcmp(&erfa, &raster, sizeof erfa) == 0 && eoErfa == eoRaster,
             qPrintable(QStringLiteral("MJD %1").arg(knoten, 0, 'f', 2)));
}

// The planets' grid against their series at the same dates, hourly over a day and a half: the
// difference, seen from the Earth at the planet's nearest, stays within 0,001".
void TestGenauerAlmanach::planetenraster()
{
    QFETCH(double, mjdTT);
    const struct {
        const char* name;
        double naechster;  // au
    } planeten[] = {{"Venus", 0.26}, {"Mars", 0.37}, {"Jupiter", 3.95}, {"Saturn", 8.0}};
    for (int planet = 0; planet < 4; ++planet) {
        double schlimmster = 0, wann = 0;
        for (int stunde = 0; stunde <= 36; ++stunde) {
            const double tt = mjdTT + stunde / 24.0 + 1.0 / 7.0;
            double reihe[3], raster[3], d[3];
            Vsop87_heliozentrisch(planet, tt, reihe);
            Vsop87_heliozentrisch_interpoliert(planet, tt, raster);
            for (int i = 0; i < 3; ++i) d[i] = reihe[i] - raster[i];
            const double fehler = eraPm(d) / planeten[planet].naechster * ERFA_DR2AS;
            if (fehler > schlimmster) {
                schlimmster = fehler;
                wann = tt;
            }
        }
        QVERIFY2(schlimmster < 0.001, qPrintable(QStringLiteral("%1, MJD %2: %3\"")
                                                     .arg(QLatin1String(planeten[planet].name))
                                                     .arg(wann, 0, 'f', 4)
                                                     .arg(schlimmster, 0, 'g', 3)));
    }
}

// The grid keeps the instants asked last; what it gives must not depend on what was asked
// before. The same sight, computed first with none of its grid instants kept, again after instants that take the
// same places in the grid's store (16 days on) and after its own neighbours, gives the same
// figures bit for bit.
void TestGenauerAlmanach::raster_haengt_nur_vom_zeitpunkt_ab()
{
    const auto rechnen = [](int tag, double ut1) {
        Ephem_Zustand() = EphemZustand{};
        setze_Zeit(2031, 10, tag, ut1);
        Ephem_Eingabe().SternNr = 17;
        Ephem_Fixstern();
        Ephem_Fruehlingspunkt();
        Ephem_Venus();
        const EphemErgebnis venus = Ephem_Ergebnis();
        Ephem_Sonne();
        return std::pair{venus, Ephem_Ergebnis()};
    };
    const auto erster = rechnen(3, 17.3);
    const struct {
        int tag;
        double ut1;
    } dazwischen[] = {{19, 17.3}, {18, 23.9}, {-13, 5.0}, {4, 0.0}, {3, 11.0}, {2, 22.0}};
    for (const auto& z : dazwischen) {
        rechnen(z.tag, z.ut1);
        const auto wieder = rechnen(3, 17.3);
        QVERIFY2(std::memcmp(&wieder.first, &erster.first, sizeof erster.first) == 0
                     && std::memcmp(&wieder.second, &erster.second, sizeof erster.second) == 0,
                 qPrintable(QStringLiteral("nach dem %1. Oktober %2 h").arg(z.tag).arg(z.ut1)));
    }
}

// An instant that is not finite or lies beyond any calendar has no grid instants: the values
// are not finite, as ERFA's would be, and nothing is taken from the store instead.
void TestGenauerAlmanach::raster_ohne_endliche_zeit()
{
    for (const double tt : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), 1e300, -1e300}) {
        eraASTROM a{};
        double eo = 0, p[3] = {0, 0, 0};
        momentraster::Astrometrie(tt, a, eo);
        Vsop87_heliozentrisch_interpoliert(1, tt, p);
        QVERIFY2(!std::isfinite(eo) && !std::isfinite(a.bpn[0][0]) && !std::isfinite(a.v[0]) && !std::isfinite(p[0]),
                 qPrintable(QString::number(tt)));
    }
}

QTEST_GUILESS_MAIN(TestGenauerAlmanach)
#include "tst_genauer_almanach.moc"
