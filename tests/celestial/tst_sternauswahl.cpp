// Sight planning: the list against the computed altitude and azimuth of each body, the choice
// against a search of every set, and the rule on small made-up skies.

#include "astro/modEphemeriden.h"
#include "astro/modGenauerAlmanach.h"
#include "celestial/modHoeheAzimut.h"
#include "celestial/modStandlinie.h"
#include "celestial/modSternauswahl.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

using namespace pelagrix;

// Registering both types lets the data functions put them in columns and lets QFETCH read them
// back.
Q_DECLARE_METATYPE(Sternauswahlort)
Q_DECLARE_METATYPE(std::vector<Auswahlgestirn>)

namespace {

// GHA and declination of a list position straight from the engine, as the sight reduction
// fetches them, without Step_eins.
void Ort_des_Gestirns(int gestirn, double& gha, double& dekl)
{
    // erg is the engine's shared result block, and the input date must already be set in
    // Ephem_Eingabe before this is called, as liste does.
    auto& erg = Ephem_Ergebnis();
    // Positions from GESTIRN_ERSTER_STERN on are stars, numbered from 1 in the engine, so the
    // first star position becomes SternNr 1.
    if (gestirn >= GESTIRN_ERSTER_STERN) {
        Ephem_Eingabe().SternNr = static_cast<short>(gestirn - GESTIRN_ERSTER_STERN + 1);
        Ephem_Fixstern();
        // The star's GHA is the GHA of Aries plus its own angle, brought back into 0° to 360° by
        // fmod.
        gha = std::fmod(erg.Grt_Fruehlingspunkt + erg.Sternwinkel, 360.0);
        dekl = erg.Dekl_Stern;
        return;
    }
    // Aries is computed before the body, the same way the star branch has it ready.
    Ephem_Fruehlingspunkt();
    switch (gestirn) {
    case 2: Ephem_Mond(); break;
    case 4: Ephem_Venus(); break;
    case 5: Ephem_Mars(); break;
    case 6: Ephem_Jupiter(); break;
    // Position 7 from Listenpositionen reaches this default.
    default: Ephem_Saturn(); break;
    }
    gha = erg.Grt_Gestirn;
    dekl = erg.Dekl;
}

// The Moon and the four planets, then every star position up to GESTIRN_ANZAHL, are checked one by
// one.
std::vector<int> Listenpositionen()
{
    std::vector<int> g = {2, 4, 5, 6, 7};
    for (int i = GESTIRN_ERSTER_STERN; i < GESTIRN_ANZAHL; ++i) g.push_back(i);
    return g;
}

QString Ortstext(const Sternauswahlort& o)
{
    return QStringLiteral("φ %1 λ %2 %3.%4.%5 %6 h UT")
        .arg(o.phi)
        .arg(o.lambda)
        .arg(o.tag)
        .arg(o.monat)
        .arg(o.jahr)
        .arg(o.UT);
}

std::set<int> Nummern(const std::vector<Auswahlgestirn>& liste, const std::vector<int>& indizes)
{
    std::set<int> s;
    // A set, so the order in which Beste_Auswahl returns its indices does not matter when results
    // are compared.
    for (int i : indizes) s.insert(liste[static_cast<std::size_t>(i)].gestirn);
    return s;
}

// std::set iterates in ascending order, so equal sets give equal text, and an empty set gives the
// empty string the "zu wenige" row expects.
QString Text(const std::set<int>& s)
{
    QStringList l;
    for (int n : s) l << QString::number(n);
    return l.join(QLatin1Char(','));
}

// Every set of k, the best by Auswahl_besser.
std::set<int> Durchsuchen(const std::vector<Auswahlgestirn>& liste, int k)
{
    const int n = static_cast<int>(liste.size());
    std::vector<Auswahlgestirn> best;
    std::vector<bool> wahl(static_cast<std::size_t>(n), false);
    // The mask starts with k trues at the front, the largest arrangement, so prev_permutation
    // walks every choice of k exactly once before it returns false. This needs k no greater than
    // the list size.
    std::fill(wahl.begin(), wahl.begin() + k, true);
    do {
        std::vector<Auswahlgestirn> satz;
        for (int i = 0; i < n; ++i)
            if (wahl[static_cast<std::size_t>(i)]) satz.push_back(liste[static_cast<std::size_t>(i)]);
        // Only a strictly better set replaces the held one, so on a tie the set met first wins,
        // and that depends on the list order.
        if (best.empty() || Auswahl_besser(satz, best)) best = satz;
    } while (std::prev_permutation(wahl.begin(), wahl.end()));
    std::set<int> s;
    for (const auto& g : best) s.insert(g.gestirn);
    return s;
}

// Only number, name, Zn, Hc and magnitude are filled; the name is the number as text.
Auswahlgestirn Koerper(int gestirn, double Zn, double Hc, double mag)
{
    Auswahlgestirn g;
    g.gestirn = gestirn;
    g.name = std::to_string(gestirn);
    g.Zn = Zn;
    g.Hc = Hc;
    g.helligkeit = mag;
    return g;
}

// Made-up magnitudes, each star its own, so that a star given another's value shows; the real
// ones belong to the star chart's catalogue.
const Sternhelligkeiten& Helligkeiten()
{
    // Built once on first call: index 0 gets -1.5, index 1 gets -1.45, index 20 gets -0.5, so no
    // two stars share a value.
    static const Sternhelligkeiten h = [] {
        Sternhelligkeiten t{};
        for (std::size_t i = 0; i < t.size(); ++i) t[i] = -1.5 + 0.05 * double(i);
        return t;
    }();
    return h;
}

// Six places and times, including west and south longitudes, one beside the date line and both
// polar midwinters, so that the band and the wrap of Zn past 360° are both reached.
void Orte()
{
    QTest::addColumn<Sternauswahlort>("ort");
    QTest::newRow("Kiel, Abenddämmerung Mittsommer") << Sternauswahlort{54.33, 10.15, 2024, 6, 21, 20.75};
    QTest::newRow("54° N, westlich, Morgen") << Sternauswahlort{54.0, -40.5, 2023, 11, 5, 8.3};
    QTest::newRow("Äquator, Tagundnachtgleiche") << Sternauswahlort{0.0, -30.0, 2024, 3, 20, 22.5};
    QTest::newRow("60° S, Datumsgrenze") << Sternauswahlort{-60.0, 179.9, 2024, 9, 1, 8.0};
    QTest::newRow("82° N, Mittwinter") << Sternauswahlort{82.0, 62.0, 2024, 12, 21, 11.0};
    QTest::newRow("80° S, Mittwinter") << Sternauswahlort{-80.0, -120.0, 2025, 6, 21, 3.25};
}

}  // namespace

class TstSternauswahl : public QObject {
    Q_OBJECT

private slots:
    // Every computation below uses the almanac chosen here once, before the first test.
    void initTestCase() { Almanach_waehlen(Almanachart::Standard); }

    // Each listed Hc and Zn is the figure of "Berechnete Höhe und Azimut" with the hour angle
    // λ + GHA, and nothing between 15° and 70° is missing.
    void liste_data() { Orte(); }
    void liste()
    {
        QFETCH(Sternauswahlort, ort);
        const auto liste = Sternliste_berechnen(ort, Helligkeiten());
        // Each place in Orte must yield at least four bodies.
        QVERIFY2(liste.size() >= 4, qPrintable(Ortstext(ort)));

        // Ort_des_Gestirns reads the date from the engine input, so it is written here first.
        auto& ein = Ephem_Eingabe();
        ein.Jahr = ort.jahr;
        ein.Monat = ort.monat;
        ein.Tag = ort.tag;
        ein.UT1 = ort.UT;
        for (int g : Listenpositionen()) {
            double gha = 0, dekl = 0;
            Ort_des_Gestirns(g, gha, dekl);
            // Local hour angle is GHA plus east longitude. Adding 360 keeps the sum positive for
            // west longitudes: GHA 10°, λ −40.5° gives 329.5°.
            const double t = std::fmod(gha + ort.lambda + 360.0, 360.0);
            const HoeheAzimutErgebnis soll = HoeheAzimut_berechnen(ort.phi, dekl, t);
            const auto it = std::find_if(liste.begin(), liste.end(), [&](const auto& x) { return x.gestirn == g; });
            const bool imBand = soll.hr >= STERNAUSWAHL_HOEHE_MIN && soll.hr <= STERNAUSWAHL_HOEHE_MAX;
            const QString wo = Ortstext(ort) + QStringLiteral(" Gestirn %1 hr %2").arg(g).arg(soll.hr, 0, 'f', 6);
            // Checked both ways: each body inside the band must be listed, and each body outside
            // it must be absent.
            QVERIFY2(imBand == (it != liste.end()), qPrintable(wo));
            if (it == liste.end()) continue;
            // So tight a tolerance holds only if the list takes the same path through the engine
            // and HoeheAzimut_berechnen.
            QVERIFY2(std::fabs(it->Hc - soll.hr) < 1e-9, qPrintable(wo + QStringLiteral(" Hc %1").arg(it->Hc, 0, 'f', 9)));
            // A bearing of 0° in one and 360° in the other counts as equal.
            QVERIFY2(std::fabs(it->Zn - soll.Az) < 1e-9 || std::fabs(std::fabs(it->Zn - soll.Az) - 360.0) < 1e-9,
                     qPrintable(wo + QStringLiteral(" Zn %1 statt %2").arg(it->Zn).arg(soll.Az)));
            // Magnitude and name are checked only for stars, the magnitude at index g minus the
            // first star position.
            if (g >= GESTIRN_ERSTER_STERN) {
                QCOMPARE(it->helligkeit, Helligkeiten()[std::size_t(g - GESTIRN_ERSTER_STERN)]);
                QCOMPARE(QString::fromStdString(it->name), QString::fromStdString(Gestirntext(g)));
            }
        }
        // The list must run by ascending Zn, and by the smaller number where two bearings are
        // equal.
        for (std::size_t i = 1; i < liste.size(); ++i)
            QVERIFY2(liste[i - 1].Zn < liste[i].Zn ||
                         (liste[i - 1].Zn == liste[i].Zn && liste[i - 1].gestirn < liste[i].gestirn),
                     qPrintable(Ortstext(ort) + QStringLiteral(" Reihe %1").arg(i)));
    }

    // The search finds the set a look at every set finds, whatever the order of the list.
    void auswahl_data() { Orte(); }
    void auswahl()
    {
        QFETCH(Sternauswahlort, ort);
        const auto liste = Sternliste_berechnen(ort, Helligkeiten());
        for (int k : {3, 4}) {
            const std::set<int> soll = Durchsuchen(liste, k);
            const std::set<int> ist = Nummern(liste, Beste_Auswahl(liste, k));
            QVERIFY2(ist == soll, qPrintable(Ortstext(ort) + QStringLiteral(" k %1: %2 statt %3")
                                                                  .arg(k)
                                                                  .arg(Text(ist), Text(soll))));
            // Fixed seeds make any failure repeatable.
            for (unsigned saat : {1u, 7u, 42u}) {
                auto gemischt = liste;
                std::mt19937 zufall(saat);
                std::shuffle(gemischt.begin(), gemischt.end(), zufall);
                const std::set<int> g = Nummern(gemischt, Beste_Auswahl(gemischt, k));
                QVERIFY2(g == soll, qPrintable(Ortstext(ort) + QStringLiteral(" k %1 gemischt %2: %3 statt %4")
                                                                   .arg(k)
                                                                   .arg(saat)
                                                                   .arg(Text(g), Text(soll))));
                // The search itself must not depend on order, otherwise its tie rule would make
                // soll meaningless.
                QVERIFY2(Durchsuchen(gemischt, k) == soll, qPrintable(Ortstext(ort)));
            }
        }
    }

    // The rule on small skies: spread first, then altitude, then brightness, then the number.
    void regel_data()
    {
        QTest::addColumn<std::vector<Auswahlgestirn>>("liste");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("soll");
        // 10, 12 and 13 lie exactly 120° apart; 11 is only 10° from 10.
        QTest::newRow("drei um 120°, ein Nachbar zu dicht")
            << std::vector{Koerper(10, 0, 40, 2), Koerper(11, 10, 40, 2), Koerper(12, 120, 40, 2),
                           Koerper(13, 240, 40, 2)}
            << 3 << "10,12,13";
        // 350°, 110.5° and 230° leave gaps of 120.5°, 119.5° and 120°, the first measured across
        // 0°.
        QTest::newRow("über 0° hinweg")
            << std::vector{Koerper(10, 350, 40, 2), Koerper(11, 110.5, 40, 2), Koerper(12, 230, 40, 2),
                           Koerper(13, 300, 40, 2)}
            << 3 << "10,11,12";
        // Choosing 10, 13 and 14 would leave only 105° from 255° back round to 0°, against 120°
        // with 12.
        QTest::newRow("die Lücke über 0° zählt mit")
            << std::vector{Koerper(10, 0, 40, 2), Koerper(11, 130, 40, 2), Koerper(12, 240, 40, 2),
                           Koerper(13, 135, 40, 2), Koerper(14, 255, 40, 2)}
            << 3 << "10,11,12";
        // 10°, 100°, 190° and 280° are exactly 90° apart, so 22 at 145° is left out.
        QTest::newRow("vier um 90°") << std::vector{Koerper(20, 10, 40, 2), Koerper(21, 100, 40, 2),
                                                     Koerper(22, 145, 40, 2), Koerper(23, 190, 40, 2),
                                                     Koerper(24, 280, 40, 2)}
                                      << 4 << "20,21,23,24";
        // 31 and 32 share a bearing; the 45° body is chosen over the 65° one.
        QTest::newRow("Höhe: 65° gegen 45°")
            << std::vector{Koerper(30, 0, 40, 2), Koerper(31, 120, 65, 2), Koerper(32, 120, 45, 2),
                           Koerper(33, 240, 40, 2)}
            << 3 << "30,32,33";
        // The same layout with 25° chosen over 17°.
        QTest::newRow("Höhe: 17° gegen 25°")
            << std::vector{Koerper(30, 0, 40, 2), Koerper(31, 120, 17, 2), Koerper(32, 120, 25, 2),
                           Koerper(33, 240, 40, 2)}
            << 3 << "30,32,33";
        // A smaller magnitude is brighter, so 0.5 wins over 2.5.
        QTest::newRow("gleiche Lage, der hellere")
            << std::vector{Koerper(40, 0, 40, 2), Koerper(41, 120, 40, 2.5), Koerper(42, 120, 40, 0.5),
                           Koerper(43, 240, 40, 2)}
            << 3 << "40,42,43";
        // 52 sits exactly at 120° and wins although 51 at 150° is much brighter.
        QTest::newRow("Lage vor Helligkeit")
            << std::vector{Koerper(50, 0, 40, 2), Koerper(51, 150, 40, -1.5), Koerper(52, 120, 40, 3),
                           Koerper(53, 240, 40, 2)}
            << 3 << "50,52,53";
        // The Moon sits 5° off the even spread that 62 gives.
        QTest::newRow("Mond: 5° schlechter verteilt als Sirius")
            << std::vector{Koerper(2, 125, 40, HELLIGKEIT_MOND), Koerper(60, 0, 40, 2), Koerper(61, 240, 40, 2),
                           Koerper(62, 120, 40, -1.5)}
            << 3 << "60,61,62";
        // 71 and 72 are identical in everything but their number; the list is deliberately out of
        // order.
        QTest::newRow("Gleichstand: die kleinere Nummer")
            << std::vector{Koerper(73, 240, 40, 1), Koerper(71, 120, 40, 1), Koerper(70, 0, 40, 1),
                           Koerper(72, 120, 40, 1)}
            << 3 << "70,71,73";
        // Two perfect triangles, 80–82 at 60°, 180° and 300°, and 90–92 at 0°, 120° and 240°.
        QTest::newRow("Gleichstand zweier Dreiecke: die kleineren Nummern")
            << std::vector{Koerper(90, 0, 40, 1), Koerper(80, 60, 40, 1), Koerper(91, 120, 40, 1),
                           Koerper(81, 180, 40, 1), Koerper(92, 240, 40, 1), Koerper(82, 300, 40, 1)}
            << 3 << "80,81,82";
        // With three bodies and k of 4, no set is chosen.
        QTest::newRow("zu wenige") << std::vector{Koerper(80, 0, 40, 1), Koerper(81, 120, 40, 1),
                                                   Koerper(82, 240, 40, 1)}
                                   << 4 << "";
    }
    void regel()
    {
        QFETCH(std::vector<Auswahlgestirn>, liste);
        QFETCH(int, k);
        QFETCH(QString, soll);
        // The reversed list must give the same set, so the result cannot come from list order.
        auto umgekehrt = liste;
        std::reverse(umgekehrt.begin(), umgekehrt.end());
        QCOMPARE(Text(Nummern(liste, Beste_Auswahl(liste, k))), soll);
        QCOMPARE(Text(Nummern(umgekehrt, Beste_Auswahl(umgekehrt, k))), soll);
    }
};

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TstSternauswahl)
#include "tst_sternauswahl.moc"
