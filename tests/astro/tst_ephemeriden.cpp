// The almanac engine: published figures per body, the write/keep contract the windows rely on,
// and the places where a tidy-minded change would silently shift results (unreduced arguments,
// HP rounding, secular series terms, the star catalogue's texts).

#include "astro/modEphemeriden.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using namespace pelagrix;

namespace {

// Quiet NaN works as a "skip" marker because VERGLEICHE_STELLEN tests the expected value with
// isnan and then checks nothing, and planeten() tests hp the same way before its QCOMPARE.
constexpr double NV = std::numeric_limits<double>::quiet_NaN();  // figure not given for this row

// The operations take no arguments and read the date from the shared input that Ephem_Eingabe
// returns. This helper sets only the four time fields, so SternNr and anything else in the input
// keep their values, and tests that need a star number set it afterwards.
void setze_Zeit(double jahr, double monat, double tag, double ut1)
{
    EphemEingabe& e = Ephem_Eingabe();
    e.Jahr = jahr;
    e.Monat = monat;
    e.Tag = tag;
    e.UT1 = ut1;
}

// The floor form keeps negatives in [0, 360): -10 gives -10 - 360 * floor(-0.028) = -10 + 360 =
// 350, and 370 gives 10. It is used to form a star's GHA, because the engine hands the SHA on
// unreduced.
double reduziert(double x)
{
    return x - 360.0 * std::floor(x / 360.0);
}

}  // namespace

// Equal to `soll` when rounded to n decimals (soll NaN: not checked).
#define VERGLEICHE_STELLEN(ist, soll, n)                                                          \
    do {                                                                                          \
        const double ist_ = (ist), soll_ = (soll);                                                \
        if (!std::isnan(soll_))                                                                   \
            QVERIFY2(std::fabs(ist_ - soll_) <= 0.5 * std::pow(10.0, -(n)) + 1e-12,               \
                     qPrintable(QStringLiteral("%1 = %2, erwartet %3")                            \
                                    .arg(QLatin1String(#ist))                                     \
                                    .arg(ist_, 0, 'f', (n) + 3)                                   \
                                    .arg(soll_, 0, 'f', (n))));                                   \
    } while (0)

// Each private slot is a QtTest function, and each *_data slot feeds rows to the slot of the same
// name. All of them act on the one engine state reached through Ephem_Zustand, Ephem_Eingabe and
// Ephem_Ergebnis.
class TestEphemeriden : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init before every test function and every data row. Value-initialising the whole
    // state, input included, keeps figures one test leaves behind (Sonne_Radius, Grundargumente,
    // the clock) out of the next one.
    void init() { Ephem_Zustand() = EphemZustand{}; }

    void sonne_data();
    void sonne();
    void zeitargumente_an_den_Epochen();
    void tageszahl_folgt_der_Formel();
    void grundargumente_und_Sonnenlaenge_unreduziert();

    void mond_data();
    void mond();

    void planeten_data();
    void planeten();
    void planet_bei_genau_180_Grad();

    void fixsterne_data();
    void fixsterne();
    void sternwinkel_nicht_reduziert();
    void sternnummer_ausserhalb_aendert_nichts();
    void katalog();
    void katalog_listentexte_data();
    void katalog_listentexte();

    void schreiben_und_stehenlassen_data();
    void schreiben_und_stehenlassen();

    void reihe_termzahlen_data();
    void reihe_termzahlen();
    void reihe_konstante_und_saekulare_terme();
    void hp_rundung_data();
    void hp_rundung();

    void instant_ausserhalb_des_bereichs();
};

// ------------------------------------------------------------------------------------- Sun ---

void TestEphemeriden::sonne_data()
{
    // These are the four time inputs, then the expected JD, Sun longitude, declination, right
    // ascension, GHA Aries, GHA Sun and radius. NV cells are not checked.
    QTest::addColumn<double>("jahr");
    QTest::addColumn<double>("monat");
    QTest::addColumn<double>("tag");
    QTest::addColumn<double>("ut1");
    QTest::addColumn<double>("jd");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<double>("dekl");
    QTest::addColumn<double>("rekt");
    QTest::addColumn<double>("aries");
    QTest::addColumn<double>("grt");
    QTest::addColumn<double>("radius");

    // At J2000.0 exactly, Tage_J2000 is 0. The expected right ascension is -78.71416 rather than
    // 281.28584, so the Sun's right ascension is not reduced into [0, 360), unlike the Moon's.
    QTest::newRow("2000-01-01 12h") << 2000.0 << 1.0 << 1.0 << 12.0 << 2451545.0 << 280.37568
                                    << -23.03343 << -78.71416 << 280.46025 << 359.17441 << 0.98331;
    // This row is the 1950 epoch at MJD 33282, where GHA Aries equals the sidereal formula's
    // constant 100.07554.
    QTest::newRow("1950-01-01 0h") << 1950.0 << 1.0 << 1.0 << 0.0 << 2433282.5 << NV << -23.06886
                                   << NV << 100.07554 << 179.18945 << NV;
    // At the June solstice the declination sits near its maximum of +23.43.
    QTest::newRow("2024-06-21 12h") << 2024.0 << 6.0 << 21.0 << 12.0 << 2460483.0 << NV << 23.43404
                                    << NV << 90.17625 << 359.51782 << 1.01628;
    // A small negative right ascension stays negative.
    QTest::newRow("2024-03-20 0h") << 2024.0 << 3.0 << 20.0 << 0.0 << NV << NV << -0.04952
                                   << -0.11424 << NV << 178.13244 << NV;
    // Only declination and GHA Sun are pinned at the far end of the years the other rows use.
    QTest::newRow("2050-12-31 12h") << 2050.0 << 12.0 << 31.0 << 12.0 << NV << NV << -23.05573 << NV
                                    << NV << 359.24810 << NV;
}

// Ephem_Sonne runs on its own first, with no preparation, to show it fills time, longitude and Sun
// place by itself. Ephem_Fruehlingspunkt runs afterwards because only that step writes the radius.
void TestEphemeriden::sonne()
{
    QFETCH(double, jahr);
    QFETCH(double, monat);
    QFETCH(double, tag);
    QFETCH(double, ut1);
    QFETCH(double, jd);
    QFETCH(double, laenge);
    QFETCH(double, dekl);
    QFETCH(double, rekt);
    QFETCH(double, aries);
    QFETCH(double, grt);
    QFETCH(double, radius);

    setze_Zeit(jahr, monat, tag, ut1);
    Ephem_Sonne();
    const EphemZustand& z = Ephem_Zustand();
    VERGLEICHE_STELLEN(z.JD, jd, 5);
    VERGLEICHE_STELLEN(z.Sonne_Laenge, laenge, 5);
    VERGLEICHE_STELLEN(z.Ergebnis.Dekl, dekl, 5);
    VERGLEICHE_STELLEN(z.Ergebnis.Rekt, rekt, 5);
    VERGLEICHE_STELLEN(z.Ergebnis.Grt_Fruehlingspunkt, aries, 5);
    VERGLEICHE_STELLEN(z.Ergebnis.Grt_Sonne, grt, 5);

    // The distance comes from the preparation for Moon and planets, not from Ephem_Sonne.
    Ephem_Fruehlingspunkt();
    VERGLEICHE_STELLEN(z.Sonne_Radius, radius, 5);
    // Both operations must agree on GHA Aries, since the later planet and Moon figures build on
    // the value Ephem_Fruehlingspunkt leaves.
    VERGLEICHE_STELLEN(z.Ergebnis.Grt_Fruehlingspunkt, aries, 5);
}

// No rows here: the two epochs pin the derived clock values.
void TestEphemeriden::zeitargumente_an_den_Epochen()
{
    const EphemZustand& z = Ephem_Zustand();

    setze_Zeit(2000, 1, 1, 12.0);
    Ephem_Fruehlingspunkt();
    // MJD is JD - 2400000.5, so 2451545.0 gives 51544.5 and 2433282.5 gives 33282.0.
    QCOMPARE(z.JD, 2451545.0);
    QCOMPARE(z.MJD, 51544.5);
    QCOMPARE(z.Tage_J2000, 0.0);
    QCOMPARE(z.Jh_J2000, 0.0);
    // Jh_1900 is always one more than Jh_J2000 in these checks: 1 at J2000 and 0.5 at 1950, where
    // Tage_J2000 = -18262.5 and -18262.5 / 36525 = -0.5.
    QCOMPARE(z.Jh_1900, 1.0);

    // MJD 33282 is the epoch of the sidereal formula: GHA Aries is its constant, exactly.
    setze_Zeit(1950, 1, 1, 0.0);
    Ephem_Fruehlingspunkt();
    QCOMPARE(z.JD, 2433282.5);
    QCOMPARE(z.MJD, 33282.0);
    QCOMPARE(z.Ergebnis.Grt_Fruehlingspunkt, 100.07554);
    QCOMPARE(z.Jh_J2000, -0.5);
    QCOMPARE(z.Jh_1900, 0.5);
}

// A worked case is 2000-01-01 12h: 367 * 2000 - floor(7 * 2000 / 4) + floor(275 / 9) + 1 +
// 1721013.5 + 0.5 = 734000 - 3500 + 30 + 1 + 1721013.5 + 0.5 = 2451545.0.
void TestEphemeriden::tageszahl_folgt_der_Formel()
{
    // The day number exactly as written, for any year and month a window might pass on,
    // including months outside 1..12 and fractional values.
    auto formel = [](double j, double m, double t, double u) {
        return 367.0 * j - std::floor(7.0 * (j + std::floor((m + 9.0) / 12.0)) / 4.0)
             + std::floor(275.0 * m / 9.0) + t + 1721013.5 + u / 24.0;
    };
    const EphemZustand& z = Ephem_Zustand();
    for (double jahr = 1600; jahr <= 2400; jahr += 1) {
        // Months -2 and 14 exercise the month term off the calendar: floor((m + 9) / 12) is 0 for
        // -2 and 1 for 14. No clamping is expected.
        for (double monat = -2; monat <= 14; monat += 1) {
            setze_Zeit(jahr, monat, 17, 7.25);
            Ephem_Sonne();
            // The comparison is exact rather than QCOMPARE, so any rearranged arithmetic in the
            // engine that moves the last bit fails here.
            if (z.JD != formel(jahr, monat, 17, 7.25))
                QFAIL(qPrintable(QStringLiteral("%1-%2").arg(jahr).arg(monat)));
        }
    }
    // A fractional year or month, a negative year and a huge year must go through the same floors
    // unchanged. The inputs are not rounded or range-checked first.
    for (const auto& [jahr, monat] : {std::pair{2024.5, 6.0}, {2024.0, 6.5}, {-1.0, 3.0}, {1e12, 1.0}}) {
        setze_Zeit(jahr, monat, 1, 0.0);
        Ephem_Sonne();
        QCOMPARE(z.JD, formel(jahr, monat, 1, 0.0));
    }
}

// On 2024-06-21 12h, Tage_J2000 is 2460483 - 2451545 = 8938, and every argument below is its
// linear formula in that day count, left unreduced.
void TestEphemeriden::grundargumente_und_Sonnenlaenge_unreduziert()
{
    const EphemZustand& z = Ephem_Zustand();
    setze_Zeit(2024, 6, 21, 12.0);
    Ephem_Fruehlingspunkt();
    QCOMPARE(z.Tage_J2000, 8938.0);
    // 218.31624 + 13.17639646 * 8938; the series take its sine as it stands.
    VERGLEICHE_STELLEN(z.Grundargumente.Lm, 117988.95, 2);
    VERGLEICHE_STELLEN(z.Grundargumente.Gm, 134.96292 + 13.06499295 * 8938, 6);
    // 125.04348 - 0.0529538076 * 8938 is about 125.04 - 473.30 = -348.26, so Om must stay negative
    // rather than being wrapped to 11.74.
    VERGLEICHE_STELLEN(z.Grundargumente.Om, 125.04348 - 0.0529538076 * 8938, 6);
    QVERIFY(z.Grundargumente.Om < 0);
    // Same rate for L5 and G5; G6 has its own, slightly different rate from L6.
    QCOMPARE(z.Grundargumente.L5 - z.Grundargumente.G5, 32.25888 - 20.35116);
    VERGLEICHE_STELLEN(z.Grundargumente.G6, 317.87532 + 0.033459735 * 8938, 6);

    // Just past the March equinox the Sun's longitude runs over 360 and is kept there.
    setze_Zeit(2024, 3, 20, 12.0);
    Ephem_Sonne();
    QVERIFY2(z.Sonne_Laenge > 360.0, qPrintable(QString::number(z.Sonne_Laenge, 'f', 6)));
    QVERIFY(z.Ergebnis.Dekl > 0.0 && z.Ergebnis.Dekl < 0.5);
    QVERIFY(z.Ergebnis.Rekt > 0.0 && z.Ergebnis.Rekt < 1.0);
}

// ------------------------------------------------------------------------------------ Moon ---

void TestEphemeriden::mond_data()
{
    // The Moon columns are ecliptic longitude and latitude, distance, horizontal parallax,
    // declination, right ascension, GHA Aries and GHA Moon.
    QTest::addColumn<double>("jahr");
    QTest::addColumn<double>("monat");
    QTest::addColumn<double>("tag");
    QTest::addColumn<double>("ut1");
    QTest::addColumn<double>("lambda");
    QTest::addColumn<double>("beta");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("hp");
    QTest::addColumn<double>("dekl");
    QTest::addColumn<double>("rekt");
    QTest::addColumn<double>("aries");
    QTest::addColumn<double>("grt");

    // HP is written with one decimal because the engine rounds it with Ephem_HP_runden, so mond()
    // compares it with QCOMPARE and not to five places.
    QTest::newRow("2000-01-01 12h") << 2000.0 << 1.0 << 1.0 << 12.0 << 223.31895 << 5.17232
                                    << 63.06328 << 54.5 << -10.89862 << 222.44780 << 280.46025
                                    << 58.01245;
    QTest::newRow("2024-06-21 12h") << 2024.0 << 6.0 << 21.0 << 12.0 << 263.73362 << -4.75861
                                    << 59.90223 << 57.4 << -28.04020 << NV << NV << 187.25544;
    QTest::newRow("2024-01-25 17.9h full moon")
        << 2024.0 << 1.0 << 25.0 << 17.9 << 125.23293 << NV << NV << 54.7 << 23.61036 << NV << NV
        << 264.18443;
}

// Ephem_Mond is only called after Ephem_Fruehlingspunkt, because it reads the clock, fundamental
// arguments and GHA Aries that step leaves (see schreiben_und_stehenlassen).
void TestEphemeriden::mond()
{
    QFETCH(double, jahr);
    QFETCH(double, monat);
    QFETCH(double, tag);
    QFETCH(double, ut1);
    QFETCH(double, lambda);
    QFETCH(double, beta);
    QFETCH(double, r);
    QFETCH(double, hp);
    QFETCH(double, dekl);
    QFETCH(double, rekt);
    QFETCH(double, aries);
    QFETCH(double, grt);

    setze_Zeit(jahr, monat, tag, ut1);
    Ephem_Fruehlingspunkt();
    Ephem_Mond();
    const EphemZustand& z = Ephem_Zustand();
    VERGLEICHE_STELLEN(z.Mond_Laenge, lambda, 5);
    VERGLEICHE_STELLEN(z.Ergebnis.Ekl_Breite, beta, 5);
    VERGLEICHE_STELLEN(z.Mond_Abstand, r, 5);
    QCOMPARE(z.Ergebnis.HP_Mond, hp);
    // The Moon operation writes the same rounded parallax into HP_Planet as well as HP_Mond.
    QCOMPARE(z.Ergebnis.HP_Planet, z.Ergebnis.HP_Mond);
    VERGLEICHE_STELLEN(z.Ergebnis.Dekl, dekl, 5);
    VERGLEICHE_STELLEN(z.Ergebnis.Rekt, rekt, 5);
    VERGLEICHE_STELLEN(z.Ergebnis.Grt_Fruehlingspunkt, aries, 5);
    VERGLEICHE_STELLEN(z.Ergebnis.Grt_Gestirn, grt, 5);
    // The Moon's right ascension, unlike the Sun's, must come out reduced to [0, 360).
    QVERIFY(z.Ergebnis.Rekt >= 0 && z.Ergebnis.Rekt < 360);
}

// --------------------------------------------------------------------------------- Planets ---

void TestEphemeriden::planeten_data()
{
    // The planet column takes 2, 4, 5 or 6 and picks the operation in planeten(). In the hp column
    // NV skips the check, which the Jupiter and Saturn rows use.
    QTest::addColumn<double>("jahr");
    QTest::addColumn<double>("monat");
    QTest::addColumn<double>("tag");
    QTest::addColumn<double>("ut1");
    QTest::addColumn<int>("planet");
    QTest::addColumn<double>("l");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("delta");
    QTest::addColumn<double>("dekl");
    QTest::addColumn<double>("grt");
    QTest::addColumn<double>("hp");

    // The 0.1 here matches the hp_rundung row that divides 0.14657 by this Delta of 1.72729,
    // giving 0.0849, which rounds to 0.1.
    QTest::newRow("2024-06-21 Venus") << 2024.0 << 6.0 << 21.0 << 12.0 << 2 << 101.73358 << 1.42737
                                      << 0.71907 << 1.72729 << 23.92648 << 354.47300 << 0.1;
    QTest::newRow("2024-06-21 Mars") << 2024.0 << 6.0 << 21.0 << 12.0 << 4 << 4.30140 << -1.32167
                                     << 1.39522 << 1.77829 << 13.53706 << 53.14644 << 0.1;
    QTest::newRow("2024-06-21 Jupiter") << 2024.0 << 6.0 << 21.0 << 12.0 << 5 << 61.32498
                                        << -0.83045 << 5.02628 << 5.93351 << 20.63455 << 25.79384
                                        << NV;
    QTest::newRow("2024-06-21 Saturn") << 2024.0 << 6.0 << 21.0 << 12.0 << 6 << 343.45800
                                       << -1.89481 << 9.68862 << 9.43926 << -5.99751 << 99.18388
                                       << NV;
    // Near a close approach Delta is 0.28857, and the parallax figure rises to 0.5.
    QTest::newRow("2020-06-03 Venus") << 2020.0 << 6.0 << 3.0 << 18.0 << 2 << 253.62244 << 0.19184
                                      << 0.72590 << 0.28857 << 22.90507 << 90.52730 << 0.5;
    QTest::newRow("2003-08-27 Mars") << 2003.0 << 8.0 << 27.0 << 10.0 << 4 << 334.18057 << -1.79028
                                     << 1.38161 << 0.37314 << -15.70369 << 145.50101 << 0.4;
    // T = 0: the secular terms carry Jh_1900 = 1, not 0.
    QTest::newRow("2000-01-01 Saturn") << 2000.0 << 1.0 << 1.0 << 12.0 << 6 << 45.72957 << -2.30415
                                       << 9.18150 << 8.65028 << 12.61769 << 241.68560 << NV;
}

// The planet operations, like Ephem_Mond, need Ephem_Fruehlingspunkt first for the clock, Sun
// radius and arguments. Only Jupiter and Saturn rows leave hp unchecked.
void TestEphemeriden::planeten()
{
    QFETCH(double, jahr);
    QFETCH(double, monat);
    QFETCH(double, tag);
    QFETCH(double, ut1);
    QFETCH(int, planet);
    QFETCH(double, l);
    QFETCH(double, b);
    QFETCH(double, r);
    QFETCH(double, delta);
    QFETCH(double, dekl);
    QFETCH(double, grt);
    QFETCH(double, hp);

    setze_Zeit(jahr, monat, tag, ut1);
    Ephem_Fruehlingspunkt();
    switch (planet) {
    case 2: Ephem_Venus(); break;
    case 4: Ephem_Mars(); break;
    case 5: Ephem_Jupiter(); break;
    case 6: Ephem_Saturn(); break;
    }
    const EphemZustand& z = Ephem_Zustand();
    VERGLEICHE_STELLEN(z.Planet.l, l, 5);
    VERGLEICHE_STELLEN(z.Planet.b, b, 5);
    VERGLEICHE_STELLEN(z.Planet.r, r, 5);
    VERGLEICHE_STELLEN(z.Planet.Delta, delta, 5);
    VERGLEICHE_STELLEN(z.Ergebnis.Dekl, dekl, 5);
    VERGLEICHE_STELLEN(z.Ergebnis.Grt_Gestirn, grt, 5);
    if (!std::isnan(hp)) QCOMPARE(z.Ergebnis.HP_Planet, hp);
}

// The state is set by hand and no date is involved. With Sun radius and longitude at zero, the
// expected geocentric longitude equals l, and GHA = GHA Aries - right ascension = 200 - 180 = 20.
void TestEphemeriden::planet_bei_genau_180_Grad()
{
    // Both half-angle forms divide by zero at exactly 180 degrees; the answer there is 180.
    EphemZustand& z = Ephem_Zustand();
    z.Sonne_Radius = 0.0;
    z.Sonne_Laenge = 0.0;
    z.Ekliptikschiefe = 23.439;
    z.Ergebnis.Grt_Fruehlingspunkt = 200.0;
    z.Planet.l = 180.0;
    z.Planet.b = 0.0;
    z.Planet.r = 1.0;
    Ephem_Planet_Geo();
    QCOMPARE(z.Planet.Laenge, 180.0);
    QCOMPARE(z.Ergebnis.Rekt, 180.0);
    QCOMPARE(z.Ergebnis.Grt_Gestirn, 20.0);
}

// ----------------------------------------------------------------------------------- Stars ---

void TestEphemeriden::fixsterne_data()
{
    // nr is the one-based catalogue number. sternwinkel is the SHA after correction, and grt is
    // the star's GHA, which fixsterne() forms from aries plus SHA.
    QTest::addColumn<double>("jahr");
    QTest::addColumn<double>("monat");
    QTest::addColumn<double>("tag");
    QTest::addColumn<double>("ut1");
    QTest::addColumn<int>("nr");
    QTest::addColumn<double>("sternwinkel");
    QTest::addColumn<double>("dekl");
    QTest::addColumn<double>("aries");
    QTest::addColumn<double>("grt");

    // T = 0: only aberration (and for number 9 nutation) moves the place.
    QTest::newRow("2000 Nr 1") << 2000.0 << 1.0 << 1.0 << 12.0 << 1 << 357.90417 << 29.09238
                               << 280.46025 << 278.36442;
    QTest::newRow("2000 Nr 54") << 2000.0 << 1.0 << 1.0 << 12.0 << 54 << 140.10259 << -60.82922
                                << 280.46025 << 60.56284;
    // Star 9 is one of the two entries with proper motion, handled by its own formulas in
    // fixsterne().
    QTest::newRow("2024 Nr 9 pole star") << 2024.0 << 6.0 << 21.0 << 12.0 << 9 << 315.72469
                                         << 89.36888 << 90.17625 << 45.90094;
    QTest::newRow("2024 Nr 29") << 2024.0 << 6.0 << 21.0 << 12.0 << 29 << 258.44571 << -16.74365
                                << 90.17625 << 348.62195;
    QTest::newRow("2024 Nr 80") << 2024.0 << 6.0 << 21.0 << 12.0 << 80 << 13.50427 << 15.33614
                                << 90.17625 << 103.68051;
    // This is the same star as the first row, half a century earlier, at the sidereal epoch where
    // GHA Aries is 100.07554.
    QTest::newRow("1950 Nr 1") << 1950.0 << 1.0 << 1.0 << 0.0 << 1 << 358.55039 << 28.81415
                               << 100.07554 << 98.62593;
}

void TestEphemeriden::fixsterne()
{
    QFETCH(double, jahr);
    QFETCH(double, monat);
    QFETCH(double, tag);
    QFETCH(double, ut1);
    QFETCH(int, nr);
    QFETCH(double, sternwinkel);
    QFETCH(double, dekl);
    QFETCH(double, aries);
    QFETCH(double, grt);

    // The star number is set after setze_Zeit because that helper leaves SternNr alone.
    setze_Zeit(jahr, monat, tag, ut1);
    Ephem_Eingabe().SternNr = static_cast<short>(nr);
    Ephem_Fixstern();  // needs no preparation
    const EphemErgebnis& e = Ephem_Ergebnis();
    VERGLEICHE_STELLEN(e.Sternwinkel, sternwinkel, 5);
    VERGLEICHE_STELLEN(e.Dekl_Stern, dekl, 5);
    VERGLEICHE_STELLEN(e.Grt_Fruehlingspunkt, aries, 5);
    // For the 2000 Nr 1 row, 280.46025 + 357.90417 = 638.36442, which reduces to 278.36442.
    VERGLEICHE_STELLEN(reduziert(e.Grt_Fruehlingspunkt + e.Sternwinkel), grt, 5);

    // Catalogue place left behind: declination in Dekl, SHA in Ekl_Breite, with the proper
    // motion of numbers 9 and 54.
    const double T = Ephem_Zustand().Jh_J2000;
    // The index is nr - 1, since katalog() checks that entry i carries Nr i + 1.
    const FixsternEintrag& k = Fixsternkatalog()[nr - 1];
    double sha0 = k.SHA, dec0 = k.Dekl;
    // At T = 0 these formulas give exactly the catalogue values in katalog_listentexte (322.04 and
    // 89.26416667 for 9, 140.0967 for 54). Only star 9 also moves in declination.
    if (nr == 9) {
        sha0 = 322.04 - 0.096667 * T;
        dec0 = 89.26416667 - 0.00027778 * T;
    } else if (nr == 54) {
        sha0 = 140.0967 + 0.2056 * T;
    }
    QCOMPARE(e.Ekl_Breite, sha0);
    QCOMPARE(e.Dekl, dec0);
}

// T is about -2 for 1800. A reduction inside the engine would make this check fail.
void TestEphemeriden::sternwinkel_nicht_reduziert()
{
    // Precession carries Alpheratz (SHA 357.9 at J2000) past 360 two centuries back; the SHA is
    // handed on as it stands and the caller reduces the star's GHA.
    setze_Zeit(1800, 1, 1, 0.0);
    Ephem_Eingabe().SternNr = 1;
    Ephem_Fixstern();
    const EphemErgebnis& e = Ephem_Ergebnis();
    QVERIFY2(e.Sternwinkel > 360.0, qPrintable(QString::number(e.Sternwinkel, 'f', 5)));

    // In 2024 the catalogue's most westerly star sits at 13.5 degrees: no wrap either way.
    setze_Zeit(2024, 6, 21, 12.0);
    Ephem_Eingabe().SternNr = 80;
    Ephem_Fixstern();
    QVERIFY(e.Sternwinkel > 13.0 && e.Sternwinkel < 14.0);
    QVERIFY(e.Grt_Fruehlingspunkt + e.Sternwinkel < 360.0);
}

// First a valid star leaves a full set of results. Then each rejected number must leave the entire
// state as it was, JD included, even though the time was changed.
void TestEphemeriden::sternnummer_ausserhalb_aendert_nichts()
{
    setze_Zeit(2024, 6, 21, 12.0);
    Ephem_Eingabe().SternNr = 29;
    Ephem_Fixstern();
    // The whole state is copied by value, so later writes cannot change the reference figures.
    const EphemZustand vorher = Ephem_Zustand();

    for (short nr : {short(0), short(81), short(-1)}) {
        // Moving the date to 2000 makes any write visible. An unchanged JD shows the operation
        // returns before it even computes the day number.
        setze_Zeit(2000, 1, 1, 0.0);
        Ephem_Eingabe().SternNr = nr;
        Ephem_Fixstern();
        const EphemZustand& z = Ephem_Zustand();
        QCOMPARE(z.JD, vorher.JD);
        QCOMPARE(z.Ergebnis.Grt_Fruehlingspunkt, vorher.Ergebnis.Grt_Fruehlingspunkt);
        QCOMPARE(z.Ergebnis.Sternwinkel, vorher.Ergebnis.Sternwinkel);
        QCOMPARE(z.Ergebnis.Dekl_Stern, vorher.Ergebnis.Dekl_Stern);
        QCOMPARE(z.Ergebnis.Dekl, vorher.Ergebnis.Dekl);
        QCOMPARE(z.Ergebnis.Ekl_Breite, vorher.Ergebnis.Ekl_Breite);
    }
}

// The entries must run 1, 2, 3 and so on in order, so Fixsternkatalog()[nr - 1] is always entry
// nr.
void TestEphemeriden::katalog()
{
    const auto& k = Fixsternkatalog();
    for (int i = 0; i < FIXSTERN_ANZAHL; ++i) {
        QCOMPARE(k[i].Nr, short(i + 1));
        // The list's leading two digits are the star number, so a window can map a choice back.
        const QString text = QString::fromUtf8(k[i].Listentext);
        // For i = 2 the expected prefix is "03 - ": zero-padded to two digits, then space, hyphen,
        // space.
        QCOMPARE(text.left(5), QStringLiteral("%1 - ").arg(i + 1, 2, 10, QLatin1Char('0')));
        // SHA and declination are open-interval checks, so no entry may sit exactly on 0, 360 or a
        // pole.
        QVERIFY(k[i].SHA > 0 && k[i].SHA < 360);
        QVERIFY(k[i].Dekl > -90 && k[i].Dekl < 90);
    }
}

// The texts are compared character for character, spacing included, together with the catalogue's
// SHA and declination.
void TestEphemeriden::katalog_listentexte_data()
{
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("sha");
    QTest::addColumn<double>("dekl");

    // The list the users know, odd spellings included.
    QTest::newRow("3") << 3 << "03 - [alpha Phoenicis]" << 353.43 << -42.3067;
    QTest::newRow("9") << 9 << "09 - Nordstern [alpha Ursae minoris]" << 322.04 << 89.26416667;
    QTest::newRow("14") << 14 << "14 - Algenib [alpha Persei]" << 308.92 << 49.8617;
    QTest::newRow("15") << 15 << "15 - Alycone [eta Tauri]" << 303.13 << 24.105;
    QTest::newRow("18") << 18 << "18 - Capella  [alpha Aurigae]" << 280.8283 << 45.9983;
    QTest::newRow("24") << 24 << "24 - Beteigeuze [alpha Orionis]" << 271.2067 << 7.4067;
    QTest::newRow("27") << 27 << "27 - Canopus [alpha Carina]" << 264.0117 << -52.695;
    QTest::newRow("54") << 54 << "54 - [alpha Centauri]" << 140.0967 << -60.8333;
    QTest::newRow("56") << 56 << "56 - Zubenelgenubi [alpha2 Librae]" << 137.2817 << -16.0417;
    QTest::newRow("57") << 57 << "57 - Kochab [beta Ursae minoris]" << 137.325 << 74.155;
    QTest::newRow("78") << 78 << "78 - Formalhaut [alpha Piscis australis]" << 15.5883 << -29.6217;
    QTest::newRow("80") << 80 << "80 - Markab [alpha Pegasi]" << 13.810417 << 15.205278;
}

void TestEphemeriden::katalog_listentexte()
{
    QFETCH(int, nr);
    QFETCH(QString, text);
    QFETCH(double, sha);
    QFETCH(double, dekl);
    const FixsternEintrag& k = Fixsternkatalog()[nr - 1];
    QCOMPARE(QString::fromUtf8(k.Listentext), text);
    QCOMPARE(k.SHA, sha);
    QCOMPARE(k.Dekl, dekl);
}

// -------------------------------------------------------------- what each operation writes ---

namespace {

// Name and Zugriff pair a readable label with an accessor that returns a reference to one double.
// The same accessor can therefore write a marker into the live state and read both the live state
// and a copy.
struct Feld {
    const char* Name;
    std::function<double&(EphemZustand&)> Zugriff;
};

// The list is built once, in a function-local static initialised by a lambda. Fields not listed
// here are never marked or checked by the write/keep test.
const std::vector<Feld>& alle_Felder()
{
    static const std::vector<Feld> felder = [] {
        std::vector<Feld> f;
// The macro body refers to the lambda parameter z, so every expression must start from z.
#define FELD(name, ausdruck) f.push_back({name, [](EphemZustand& z) -> double& { return ausdruck; }})
        FELD("Grt_Fruehlingspunkt", z.Ergebnis.Grt_Fruehlingspunkt);
        FELD("Grt_Sonne", z.Ergebnis.Grt_Sonne);
        FELD("Grt_Gestirn", z.Ergebnis.Grt_Gestirn);
        FELD("Dekl", z.Ergebnis.Dekl);
        FELD("Rekt", z.Ergebnis.Rekt);
        FELD("Ekl_Breite", z.Ergebnis.Ekl_Breite);
        FELD("Sternwinkel", z.Ergebnis.Sternwinkel);
        FELD("Dekl_Stern", z.Ergebnis.Dekl_Stern);
        FELD("HP_Mond", z.Ergebnis.HP_Mond);
        FELD("HP_Planet", z.Ergebnis.HP_Planet);
        FELD("JD", z.JD);
        FELD("MJD", z.MJD);
        FELD("Tage_J2000", z.Tage_J2000);
        FELD("Jh_J2000", z.Jh_J2000);
        FELD("Jh_1900", z.Jh_1900);
        FELD("Sonne_L", z.Sonne_L);
        FELD("Sonne_g", z.Sonne_g);
        FELD("Sonne_Laenge", z.Sonne_Laenge);
        FELD("Ekliptikschiefe", z.Ekliptikschiefe);
        FELD("Sonne_Radius", z.Sonne_Radius);
        FELD("Lm", z.Grundargumente.Lm);
        FELD("Gm", z.Grundargumente.Gm);
        FELD("Fm", z.Grundargumente.Fm);
        FELD("D", z.Grundargumente.D);
        FELD("Om", z.Grundargumente.Om);
        FELD("Ls", z.Grundargumente.Ls);
        FELD("Gs", z.Grundargumente.Gs);
        FELD("L2", z.Grundargumente.L2);
        FELD("G2", z.Grundargumente.G2);
        FELD("F2", z.Grundargumente.F2);
        FELD("L4", z.Grundargumente.L4);
        FELD("G4", z.Grundargumente.G4);
        FELD("F4", z.Grundargumente.F4);
        FELD("L5", z.Grundargumente.L5);
        FELD("G5", z.Grundargumente.G5);
        FELD("L6", z.Grundargumente.L6);
        FELD("G6", z.Grundargumente.G6);
        FELD("G7", z.Grundargumente.G7);
        FELD("Mond_Laenge", z.Mond_Laenge);
        FELD("Mond_Abstand", z.Mond_Abstand);
        FELD("Planet.l", z.Planet.l);
        FELD("Planet.Delta", z.Planet.Delta);
        FELD("Planet.x", z.Planet.x);
        FELD("Planet.Laenge", z.Planet.Laenge);
#undef FELD
        return f;
    }();
    return felder;
}

// ZEIT_SONNE is the time and Sun part shared by the Sonne, Fruehlingspunkt and Fixstern rows.
// GRUNDARGUMENTE is the eighteen fundamental arguments. PLANET is what each planet operation
// writes.
const QStringList ZEIT_SONNE = {"JD", "MJD", "Tage_J2000", "Sonne_L", "Sonne_g", "Sonne_Laenge",
                                "Ekliptikschiefe", "Grt_Fruehlingspunkt"};
const QStringList GRUNDARGUMENTE = {"Lm", "Gm", "Fm", "D",  "Om", "Ls", "Gs", "L2", "G2",
                                    "F2", "L4", "G4", "F4", "L5", "G5", "L6", "G6", "G7"};
const QStringList PLANET = {"Ekl_Breite", "Dekl", "Rekt", "Grt_Gestirn", "HP_Planet",
                            "Planet.l", "Planet.Delta", "Planet.x", "Planet.Laenge"};

// A value no operation computes: whatever still holds it afterwards was left alone.
constexpr double MARKE = -4321.125;

}  // namespace

// Each row names an operation and the fields it must write. Every other field in alle_Felder must
// keep its value, so a new write or a dropped one fails here.
void TestEphemeriden::schreiben_und_stehenlassen_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("geschrieben");

    // Ephem_Sonne writes neither Jh_J2000, Jh_1900, Sonne_Radius nor any fundamental argument.
    QTest::newRow("Ephem_Sonne") << "Sonne"
                                 << (ZEIT_SONNE + QStringList{"Dekl", "Rekt", "Grt_Sonne"});
    QTest::newRow("Ephem_Fruehlingspunkt")
        << "Fruehlingspunkt"
        << (ZEIT_SONNE + GRUNDARGUMENTE + QStringList{"Jh_J2000", "Jh_1900", "Sonne_Radius"});
    // Ephem_Fixstern writes Jh_J2000 but not Jh_1900, and it parks the catalogue place in Dekl and
    // Ekl_Breite.
    QTest::newRow("Ephem_Fixstern")
        << "Fixstern"
        << (ZEIT_SONNE + QStringList{"Jh_J2000", "Sternwinkel", "Dekl_Stern", "Dekl", "Ekl_Breite"});
    // Ephem_Mond writes no clock field and no GHA Aries. It reads those as Ephem_Fruehlingspunkt
    // left them.
    QTest::newRow("Ephem_Mond") << "Mond"
                                << QStringList{"Grt_Gestirn", "Dekl", "Rekt", "Ekl_Breite", "HP_Mond",
                                               "HP_Planet", "Mond_Laenge", "Mond_Abstand"};
    QTest::newRow("Ephem_Venus") << "Venus" << PLANET;
    QTest::newRow("Ephem_Mars") << "Mars" << PLANET;
    QTest::newRow("Ephem_Jupiter") << "Jupiter" << PLANET;
    QTest::newRow("Ephem_Saturn") << "Saturn" << PLANET;
}

// The steps are: set the date and star, prepare the clock if the operation needs it, mark every
// other watched field, snapshot, run the operation, then check written fields for a finite
// non-marker value and all others against the snapshot.
void TestEphemeriden::schreiben_und_stehenlassen()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, geschrieben);

    EphemZustand& z = Ephem_Zustand();
    setze_Zeit(2024, 6, 21, 12.0);
    // The star number 29 is valid, so the Fixstern row computes rather than returning early.
    z.Eingabe.SternNr = 29;

    // Moon and planets read the clock Ephem_Fruehlingspunkt leaves; everything else starts
    // from the marker so that any write shows.
    const bool braucht_Uhr = operation != "Sonne" && operation != "Fruehlingspunkt"
                             && operation != "Fixstern";
    if (braucht_Uhr) Ephem_Fruehlingspunkt();
    const QStringList uhr = ZEIT_SONNE + GRUNDARGUMENTE
                            + QStringList{"Jh_J2000", "Jh_1900", "Sonne_Radius"};
    // The clock fields keep their prepared values only for Moon and planets. Otherwise the
    // operation would read markers instead of a real clock.
    for (const Feld& f : alle_Felder())
        if (!(braucht_Uhr && uhr.contains(QLatin1String(f.Name)))) f.Zugriff(z) = MARKE;

    const EphemZustand vorher = z;
    if (operation == "Sonne") Ephem_Sonne();
    else if (operation == "Fruehlingspunkt") Ephem_Fruehlingspunkt();
    else if (operation == "Fixstern") Ephem_Fixstern();
    else if (operation == "Mond") Ephem_Mond();
    else if (operation == "Venus") Ephem_Venus();
    else if (operation == "Mars") Ephem_Mars();
    else if (operation == "Jupiter") Ephem_Jupiter();
    else if (operation == "Saturn") Ephem_Saturn();

    // The copy is non-const because Zugriff takes a non-const state.
    EphemZustand kopie = vorher;
    for (const Feld& f : alle_Felder()) {
        const double alt = f.Zugriff(kopie);
        const double neu = f.Zugriff(z);
        const QString name = QLatin1String(f.Name);
        if (geschrieben.contains(name)) {
            QVERIFY2(neu != MARKE && std::isfinite(neu), qPrintable(name + " nicht geschrieben"));
        } else {
            // NaN never equals itself, so a field that holds NaN before and after also counts as
            // untouched.
            QVERIFY2(neu == alt || (std::isnan(neu) && std::isnan(alt)),
                     qPrintable(name + " verändert"));
        }
    }
    // The input must survive every operation: none of them may write back the date or the star
    // number.
    QCOMPARE(z.Eingabe.Jahr, 2024.0);
    QCOMPARE(z.Eingabe.UT1, 12.0);
    QCOMPARE(z.Eingabe.SternNr, short(29));
}

// ---------------------------------------------------------------------------------- Series ---

void TestEphemeriden::reihe_termzahlen_data()
{
    // Each key is paired with its term count. The last three rows show that lookup is exact and
    // case-sensitive: a lower-case key, a prefix and the empty key all give 0.
    QTest::addColumn<QString>("schluessel");
    QTest::addColumn<int>("terme");
    const std::pair<const char*, int> reihen[] = {
        {"MondP", 29},     {"MondB", 14},     {"MondR", 7},     {"VenusP", 6},    {"VenusB", 3},
        {"VenusR", 2},     {"MarsP", 13},     {"MarsB", 4},     {"MarsR", 4},     {"JupiterP", 27},
        {"JupiterB", 10},  {"JupiterR", 6},   {"SaturnP", 39},  {"SaturnB", 15},  {"SaturnR", 15},
        {"mondp", 0},      {"Mond", 0},       {"", 0},
    };
    // The empty key gets the visible row name "(leer)".
    for (const auto& [s, n] : reihen) QTest::newRow(*s ? s : "(leer)") << QString::fromLatin1(s) << n;
}

void TestEphemeriden::reihe_termzahlen()
{
    QFETCH(QString, schluessel);
    QFETCH(int, terme);
    const QByteArray s = schluessel.toLatin1();
    // The view is built with an explicit size, so the empty key becomes a zero-length view.
    QCOMPARE(Ephem_Reihe_Termzahl(std::string_view(s.constData(), s.size())), terme);
}

// Zero arguments make every sine vanish and every cosine 1, so the sum reduces to plain
// coefficient arithmetic.
void TestEphemeriden::reihe_konstante_und_saekulare_terme()
{
    // With every argument 0 the sines vanish and each cosine is 1: the sum is the sum of the
    // cosine coefficients, each secular one times Jh_1900.
    EphemZustand& z = Ephem_Zustand();
    z.Argumente.fill(0.0);
    z.M = 9;

    z.Jh_1900 = 1.0;
    z.N = 6;
    // Summe is cleared before each call because Ephem_Reihe adds onto it.
    z.Summe = 0.0;
    Ephem_Reihe("MondR");  // the constant first term is one of the seven
    // The expected value works out to 60.36298 - 3.27746 - 0.57994 - 0.46357 - 0.08904 + 0.03865 +
    // 0.03237 = 56.02399.
    QCOMPARE(z.Summe, 60.36298 - 3.27746 - 0.57994 - 0.46357 - 0.08904 + 0.03865 + 0.03237);

    z.N = 0;
    z.Summe = 0.0;
    Ephem_Reihe("MondR");  // terms 0..N only
    QCOMPARE(z.Summe, 60.36298);

    // JupiterP: secular cosines 5023, -74, -19; the others add up to 3786.
    z.Jh_1900 = 2.0;
    z.N = 26;
    z.Summe = 0.0;
    Ephem_Reihe("JupiterP");
    // 5023 - 74 - 19 = 4930, doubled by Jh_1900 = 2 gives 9860, plus 3786 makes 13646.
    QCOMPARE(z.Summe, 3786.0 + 2.0 * (5023.0 - 74.0 - 19.0));

    // Onto the sum as it stands; an unknown key adds nothing.
    const double vorher = z.Summe;
    Ephem_Reihe("Jupiter");
    QCOMPARE(z.Summe, vorher);
}

// The rows pin one-decimal rounding with halves going away from zero, on both sides: 57.45 to
// 57.5, -57.45 to -57.5, 0.05 to 0.1, while 0.0499 falls to 0.0.
void TestEphemeriden::hp_rundung_data()
{
    QTest::addColumn<double>("roh");
    QTest::addColumn<double>("gerundet");
    QTest::newRow("57.45 up") << 57.45 << 57.5;
    QTest::newRow("57.44 down") << 57.44 << 57.4;
    QTest::newRow("Venus 0.0849") << 0.14657 / 1.72729 << 0.1;
    QTest::newRow("0.05 half") << 0.05 << 0.1;
    QTest::newRow("0.0499") << 0.0499 << 0.0;
    QTest::newRow("-57.45 away from zero") << -57.45 << -57.5;
}

void TestEphemeriden::hp_rundung()
{
    QFETCH(double, roh);
    QFETCH(double, gerundet);
    QCOMPARE(Ephem_HP_runden(roh), gerundet);
}

// -------------------------------------------------------------------------- out of range ---

void TestEphemeriden::instant_ausserhalb_des_bereichs()
{
    // No complaint and no failure: the range message is the windows' business.
    // Sun GHA and declination, Moon GHA and declination, Saturn GHA, pole star SHA and
    // declination, GHA Aries.
    using Werte = std::array<double, 8>;
    // Every operation writes the same shared result, so each value is copied into the array before
    // the next call overwrites Dekl or Grt_Gestirn. Moon and Saturn both rely on the single
    // Ephem_Fruehlingspunkt call before them.
    auto alles = [](double j, double m, double t, double u) {
        const EphemErgebnis& e = Ephem_Ergebnis();
        setze_Zeit(j, m, t, u);
        Ephem_Sonne();
        // The six remaining slots start at zero and are filled below.
        Werte w{e.Grt_Sonne, e.Dekl};
        Ephem_Fruehlingspunkt();
        Ephem_Mond();
        w[2] = e.Grt_Gestirn;
        w[3] = e.Dekl;
        Ephem_Saturn();
        w[4] = e.Grt_Gestirn;
        Ephem_Eingabe().SternNr = 9;
        Ephem_Fixstern();
        w[5] = e.Sternwinkel;
        w[6] = e.Dekl_Stern;
        w[7] = e.Grt_Fruehlingspunkt;
        return w;
    };
    auto endlich = [](const Werte& w) {
        return std::all_of(w.begin(), w.end(), [](double v) { return std::isfinite(v); });
    };

    // These instants lie just outside the 1950 and 2050 rows, and at 1900. The only requirement is
    // finite output.
    QVERIFY(endlich(alles(1949, 12, 31, 12.0)));
    QVERIFY(endlich(alles(2051, 1, 1, 0.0)));
    QVERIFY(endlich(alles(1900, 3, 1, 0.0)));

    // A 31st of June is the 1st of July.
    QVERIFY(alles(2024, 6, 31, 12.0) == alles(2024, 7, 1, 12.0));

    // Hours outside the day run into the neighbouring days. The sidereal formula splits day and
    // hour with slightly different rates, so GHAs differ by some 0.00003 degrees.
    const Werte minus3 = alles(2024, 6, 21, -3.0);
    const Werte vortag = alles(2024, 6, 20, 21.0);
    const Werte plus27 = alles(2024, 6, 21, 27.0);
    const Werte folgetag = alles(2024, 6, 22, 3.0);
    QVERIFY(endlich(minus3) && endlich(plus27));
    for (std::size_t i = 0; i < minus3.size(); ++i) {
        // The 1e-4 tolerance covers the split in the sidereal formula between day and hour.
        QVERIFY2(std::fabs(minus3[i] - vortag[i]) < 1e-4, qPrintable(QString::number(i)));
        QVERIFY2(std::fabs(plus27[i] - folgetag[i]) < 1e-4, qPrintable(QString::number(i)));
    }
}

// QTEST_GUILESS_MAIN runs the tests on a QCoreApplication. The moc include that follows is needed
// because this Q_OBJECT class is declared in the .cpp file.
QTEST_GUILESS_MAIN(TestEphemeriden)
#include "tst_ephemeriden.moc"
