// The precise almanac: places against libnova over 1950-2050 within the goals, Delta T, and the
// switch itself (one place, leaves the standard almanac untouched).

#include "astro/modGenauerAlmanach.h"

#include <QtTest>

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

QTEST_GUILESS_MAIN(TestGenauerAlmanach)
#include "tst_genauer_almanach.moc"
