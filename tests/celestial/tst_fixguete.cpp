// How far to trust a fix: the cocked hat, the angle of cut, the glancing-cut warning, and what the
// plotting sheet adds (shaded cocked hat, quality line, details).

#include "celestial/modFixguete.h"
#include "celestial/modOrt.h"
#include "core/modAllgemein.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace pelagrix;

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr double PHI = 54 + 20.0 / 60, LAMBDA = 10;

Standlinie Linie(double dh, double az, double phi = PHI, double lambda = LAMBDA)
{
    return {phi, lambda, dh, az, true};
}

// The three Sun lines of 21.06.2024 (09, 14 and 11 h) from DR 54°20,0'N 010°00,0'E.
std::array<Standlinie, 3> Beispiel() { return {Linie(2.1, 125.2), Linie(-3.3, 239.5), Linie(0.8, 170.3)}; }

bool AufQuadratrand(Planpunkt p, double R)
{
    return std::fabs(std::max(std::fabs(p.x), std::fabs(p.y)) - R) < 1e-9;
}

std::vector<BVElement> Texte(const BVZeichnung& z)
{
    std::vector<BVElement> t;
    std::copy_if(z.elemente.begin(), z.elemente.end(), std::back_inserter(t),
                 [](const BVElement& e) { return e.art == BVElement::Art::Text; });
    return t;
}
}  // namespace

class TstFixguete : public QObject {
    Q_OBJECT

private slots:
    void schnittwinkel_data()
    {
        QTest::addColumn<double>("az1");
        QTest::addColumn<double>("az2");
        QTest::addColumn<double>("winkel");
        QTest::newRow("rechtwinklig") << 45.0 << 135.0 << 90.0;
        QTest::newRow("stumpf wird spitz") << 125.2 << 239.5 << 65.7;
        QTest::newRow("über Nord") << 350.0 << 20.0 << 30.0;
        QTest::newRow("Gegenrichtung") << 10.0 << 200.0 << 10.0;
        QTest::newRow("parallel") << 45.0 << 225.0 << 0.0;
    }
    void schnittwinkel()
    {
        QFETCH(double, az1);
        QFETCH(double, az2);
        QFETCH(double, winkel);
        QVERIFY2(std::fabs(Schnittwinkel(az1, az2) - winkel) < 1e-9, qPrintable(QString::number(Schnittwinkel(az1, az2))));
        QVERIFY(std::fabs(Schnittwinkel(az2, az1) - winkel) < 1e-9);
    }

    // The quality line and the warning: the cocked hat's longest side with three lines, the angle
    // of cut with two; any pair below 30° is a glancing cut.
    void guete_data()
    {
        QTest::addColumn<int>("linien");
        QTest::addColumn<QList<double>>("azimute");
        QTest::addColumn<QString>("angabe");
        QTest::addColumn<bool>("schleifend");
        // Intersections (3.26, 0.97), (2.27, −0.42), (3.91, −0.14): the longest side 1.71 sm.
        QTest::newRow("drei Sonnenstandlinien") << 3 << QList<double>{125.2, 239.5, 170.3}
                                                << "Fehlerdreieck 1,7 sm" << false;
        QTest::newRow("zwei Sonnenstandlinien") << 2 << QList<double>{125.2, 239.5, 170.3} << "Schnittwinkel 66°"
                                                << false;
        // Two Sun sights ten minutes apart: the azimuth has moved by a few degrees only.
        QTest::newRow("Sonne nach zehn Minuten") << 2 << QList<double>{125.2, 127.6, 0.0} << "Schnittwinkel 2°"
                                                 << true;
        QTest::newRow("knapp unter 30°") << 2 << QList<double>{100.0, 129.9, 0.0} << "Schnittwinkel 30°" << true;
        QTest::newRow("genau 30°") << 2 << QList<double>{100.0, 130.0, 0.0} << "Schnittwinkel 30°" << false;
        QTest::newRow("drei Linien, ein Paar schleifend") << 3 << QList<double>{0.0, 20.0, 110.0}
                                                          << "Fehlerdreieck 0,0 sm" << true;
    }
    void guete()
    {
        QFETCH(int, linien);
        QFETCH(QList<double>, azimute);
        QFETCH(QString, angabe);
        QFETCH(bool, schleifend);
        auto l = Beispiel();
        for (int k = 0; k < 3; ++k) l[std::size_t(k)].Az = azimute[k];
        if (azimute[0] == 0.0) l = {Linie(0, 0), Linie(0, 20), Linie(0, 110)};
        const OrtErgebnis f = Position_berechnen(linien, l);
        QVERIFY(f.berechnet);
        const Fixguete g = Fix_Guete(f, l);
        QCOMPARE(Q(g.angabe), angabe);
        QCOMPARE(g.schleifend, schleifend);
        QCOMPARE(Q(g.warnung), schleifend ? QStringLiteral("Schleifender Schnitt – Ort unsicher") : QString());

        // On the plot: the quality line in the bottom left corner, the warning below it.
        BVZeichnung z = BV_Grafik(f, l);
        const std::size_t vorher = z.elemente.size();
        BV_Guete(z, f, g);
        const auto t = Texte(z);
        QCOMPARE(Q(t[t.size() - (schleifend ? 2 : 1)].text), angabe);
        if (schleifend) QCOMPARE(Q(t.back().text), QStringLiteral("Schleifender Schnitt – Ort unsicher"));
        QCOMPARE(t.back().anker, BVElement::Anker::UntenLinks);
        QVERIFY(t.back().von.x < 0 && t.back().von.y < 0);
        // Three lines: the cocked hat shaded beneath everything else.
        QCOMPARE(z.elemente.front().art == BVElement::Art::Flaeche, linien == 3);
        if (linien == 3) {
            QCOMPARE(z.elemente.front().punkte, (std::vector<Planpunkt>{f.p12, f.p13, f.p23}));
            QCOMPARE(z.elemente.size(), vorher + (schleifend ? 3 : 2));
        }
    }

    void ohneOrtKeineAngabe()
    {
        const Fixguete g = Fix_Guete(OrtErgebnis{}, Beispiel());
        QCOMPARE(g.linien, 0);
        QVERIFY(g.angabe.empty() && g.warnung.empty());
        BVZeichnung z;
        BV_Guete(z, OrtErgebnis{}, g);
        QVERIFY(z.elemente.empty());
    }

    void beschriftung_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<double>("dh");
        QTest::addColumn<QString>("text");
        QTest::newRow("positiv") << 2 << 3.4 << "2: +3,4 sm";
        QTest::newRow("negativ") << 1 << -12.25 << "1: -12,3 sm";
        QTest::newRow("null ohne Vorzeichen") << 3 << -0.02 << "3: 0,0 sm";
    }
    void beschriftung()
    {
        QFETCH(int, nummer);
        QFETCH(double, dh);
        QFETCH(QString, text);
        QCOMPARE(Q(Standlinie_Beschriftung(nummer, dh)), text);
    }

    // Each position line crosses the whole sheet through its intercept point, at right angles to
    // its azimuth, labelled with its number and intercept; the sheet centre in the top right corner.
    void details()
    {
        const auto l = Beispiel();
        const OrtErgebnis f = Position_berechnen(3, l);
        const BVZeichnung grund = BV_Grafik(f, l);
        const BVZeichnung d = BV_Details(grund, f, l);
        QCOMPARE(d.R, grund.R);
        std::vector<BVElement> standlinien;
        for (const auto& e : d.elemente)
            if (e.art == BVElement::Art::Linie && e.gestrichelt) standlinien.push_back(e);
        QCOMPARE(standlinien.size(), std::size_t(3));
        for (std::size_t k = 0; k < 3; ++k) {
            const BVElement& e = standlinien[k];
            QVERIFY2(AufQuadratrand(e.von, d.R) && AufQuadratrand(e.bis, d.R), qPrintable(QString::number(k)));
            // Through the intercept point, across the azimuth.
            const double ux = e.bis.x - e.von.x, uy = e.bis.y - e.von.y;
            const double quer = (f.fuss[k].x - e.von.x) * uy - (f.fuss[k].y - e.von.y) * ux;
            QVERIFY(std::fabs(quer) < 1e-9);
            QVERIFY(std::fabs(ux * CosG(f.theta[k]) + uy * SinG(f.theta[k])) < 1e-9);
        }
        QStringList texte;
        for (const auto& t : Texte(d)) texte << Q(t.text);
        QVERIFY2(texte.contains("1: +2,1 sm") && texte.contains("2: -3,3 sm") && texte.contains("3: +0,8 sm"),
                 qPrintable(texte.join('|')));
        QVERIFY2(texte.contains("Ok"), qPrintable(texte.join('|')));
        QVERIFY2(texte.contains("Mitte 54°20,0'N 010°00,0'E"), qPrintable(texte.join('|')));
        // All lines share one DR position: no running fix, no run drawn.
        QVERIFY(!texte.contains("Versegelung"));
    }

    // A running fix: line 1 was taken 12 sm back on 070°; the run is drawn from its DR position to
    // the fix's origin, the arrowhead at the origin.
    void detailsVersegelung()
    {
        auto l = Beispiel();
        const double zurueck = 250.0, weg = 12.0;
        l[0].phi = PHI + weg * CosG(zurueck) / 60.0;
        l[0].lambda = LAMBDA + weg * SinG(zurueck) / CosG((PHI + l[0].phi) / 2) / 60.0;
        const OrtErgebnis f = Position_berechnen(3, l);
        const BVZeichnung d = BV_Details(BV_Grafik(f, l), f, l);
        const auto lauf = std::find_if(d.elemente.begin(), d.elemente.end(), [](const BVElement& e) {
            return e.art == BVElement::Art::Linie && e.stiftbreite == 2 && e.bis == Planpunkt{0, 0};
        });
        QVERIFY(lauf != d.elemente.end());
        QVERIFY2(std::fabs(std::hypot(lauf->von.x, lauf->von.y) - weg) < 0.01,
                 qPrintable(QString("%1 %2").arg(lauf->von.x).arg(lauf->von.y)));
        QVERIFY(std::fabs(lauf->von.x - weg * SinG(zurueck)) < 0.01);
        // The arrowhead's barbs start at the origin.
        QCOMPARE((lauf + 1)->von, (Planpunkt{0, 0}));
        QCOMPARE((lauf + 2)->von, (Planpunkt{0, 0}));
        const auto t = Texte(d);
        QVERIFY(std::any_of(t.begin(), t.end(), [](const BVElement& e) { return e.text == "Versegelung"; }));
    }
};

QTEST_GUILESS_MAIN(TstFixguete)
#include "tst_fixguete.moc"
