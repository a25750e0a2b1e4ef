// The fix from two or three position lines, its plot and the protocol record of the window.

#include "celestial/modBVGrafik.h"
#include "celestial/modOrt.h"
#include "celestial/modStandlinie.h"

#include <QtTest>

#include <cmath>

using namespace pelagrix;

namespace {
// Converts the library's std::string results to QString so QCOMPARE can print both sides when a
// comparison fails.
QString Q(const std::string& s) { return QString::fromStdString(s); }
// Builds a run of n blanks, used to spell out the exact column padding of protocol rows.
QString B(int n) { return QString(n, ' '); }

// The three sights of 21.06.2024 from DR 54°20,0'N 010°00,0'E, reduced as the window does.
std::array<Standlinie, 3> Beispiellinien()
{
    const char* zeiten[3][2] = {{"09:00:00", "49°11,0'"}, {"14:00:00", "47°07,0'"}, {"11:00:00", "58°38,0'"}};
    std::array<Standlinie, 3> l;
    // w is carried from one iteration to the next: each Standlinie_berechnen call gets the
    // previous line's values and its result replaces them.
    Standlinienwerte w;
    for (int k = 0; k < 3; ++k) {
        StandlinienEingaben e;
        e.gestirn = 0;
        e.datum = "21.06.2024";
        e.uhrzeit = zeiten[k][0];
        e.breite = "54°20,0'";
        e.laenge = "010°00,0'";
        e.sextant = zeiten[k][1];
        e.augeshoehe = "2";
        e.index = "0";
        const auto r = Standlinie_berechnen(e, w);
        w = r.werte;
        // Only the latitude, longitude, intercept in minutes, azimuth and the computed flag are
        // kept for the fix.
        l[k] = {w.phi, w.lambda, r.deltaH_Minuten(), w.Az, r.berechnet};
    }
    return l;
}

Standlinie Linie(double dh, double az, double phi = 54 + 20.0 / 60, double lambda = 10)
{
    return {phi, lambda, dh, az, true};
}

// Each axis is checked on its own against eps, so the tolerance is a square around (x, y), not a
// circle.
bool Nahe(Planpunkt p, double x, double y, double eps) { return std::fabs(p.x - x) < eps && std::fabs(p.y - y) < eps; }
}  // namespace

class TstOrt : public QObject {
    Q_OBJECT

private slots:
    void ausZweiHoehen()
    {
        const auto l = Beispiellinien();
        const auto r = Position_berechnen(2, l);
        QCOMPARE(r.meldung, 0);
        QVERIFY(r.berechnet);
        // BV is distance in sm and direction in degrees, one decimal each with a decimal comma.
        QCOMPARE(Q(r.bv), QStringLiteral("3,4 sm, 73,4°"));
        QCOMPARE(Q(r.breite), QStringLiteral("54°21,0'N"));
        QCOMPARE(Q(r.laenge), QStringLiteral("010°05,6'E"));
        QCOMPARE(Q(r.beschriftung), QStringLiteral("BV vom Ok der 2. Standlinie"));
    }

    void ausDreiHoehen()
    {
        const auto l = Beispiellinien();
        const auto r = Position_berechnen(3, l);
        QCOMPARE(r.meldung, 0);
        // Plot coordinates are in sm from the origin, x east and y north.
        QVERIFY(Nahe(r.p12, 3.26, 0.97, 0.01));
        QVERIFY(Nahe(r.p13, 2.27, -0.42, 0.01));
        QVERIFY(Nahe(r.p23, 3.91, -0.14, 0.01));
        // The rounded vertices average to (3.15, 0.14); hypot gives 3.15 sm and atan2(3.15, 0.14)
        // gives 87.5° from north, matching this BV.
        QCOMPARE(Q(r.bv), QStringLiteral("3,2 sm, 87,5°"));
        QCOMPARE(Q(r.breite), QStringLiteral("54°20,1'N"));
        QCOMPARE(Q(r.laenge), QStringLiteral("010°05,5'E"));
        QCOMPARE(Q(r.beschriftung), QStringLiteral("BV vom Ok der 3. Standlinie"));
    }

    // Each row gives intercept and azimuth of two lines at the same DR, the expected fix F in sm
    // (x east, y north) and the BV text.
    void geometrie_data()
    {
        QTest::addColumn<double>("dh1");
        QTest::addColumn<double>("az1");
        QTest::addColumn<double>("dh2");
        QTest::addColumn<double>("az2");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("bv");
        // North-south lines (azimuth 90° or 270°) have no finite slope.
        QTest::newRow("Az 90° und 0°") << 2.0 << 90.0 << 3.0 << 0.0 << 2.0 << 3.0 << "3,6 sm, 33,7°";
        // Traced: azimuth 0 with dh 3 is the line y = 3, azimuth 90 with dh 2 is x = 2; F = (2,
        // 3), hypot √13 = 3.61 sm, atan2(2, 3) = 33.7°. Swapping the lines gives the same fix.
        QTest::newRow("Az 0° und 90°") << 3.0 << 0.0 << 2.0 << 90.0 << 2.0 << 3.0 << "3,6 sm, 33,7°";
        // Azimuth 270 with dh 2 gives x = −2, azimuth 180 with dh 1 gives y = −1; F = (−2, −1),
        // 2.24 sm, 180° + 63.4° = 243.4°.
        QTest::newRow("Az 270° und 180°") << 2.0 << 270.0 << 1.0 << 180.0 << -2.0 << -1.0 << "2,2 sm, 243,4°";
        // Azimuth 45 with dh 0 passes through the origin as x + y = 0; with x = 4 that gives y =
        // −4, 5.66 sm at 135°.
        QTest::newRow("Az 90° und 45°") << 4.0 << 90.0 << 0.0 << 45.0 << 4.0 << -4.0 << "5,7 sm, 135,0°";
        // On an axis the direction is the axis'.
        QTest::newRow("genau östlich") << 2.0 << 90.0 << 0.0 << 0.0 << 2.0 << 0.0 << "2,0 sm, 90,0°";
        // A negative intercept moves the line against its azimuth: azimuth 0 with dh −2 is y = −2.
        QTest::newRow("genau südlich") << 0.0 << 90.0 << -2.0 << 0.0 << 0.0 << -2.0 << "2,0 sm, 180,0°";
        QTest::newRow("genau westlich") << -2.0 << 90.0 << 0.0 << 180.0 << -2.0 << 0.0 << "2,0 sm, 270,0°";
        QTest::newRow("genau nördlich") << 0.0 << 90.0 << 2.0 << 0.0 << 0.0 << 2.0 << "2,0 sm, 0,0°";
        // Both intercepts 0 put F on the origin; the direction of a zero distance is given as
        // 0,0°.
        QTest::newRow("im Koppelort") << 0.0 << 30.0 << 0.0 << 100.0 << 0.0 << 0.0 << "0,0 sm, 0,0°";
        // 359,94° rounds to the full turn, which is north.
        QTest::newRow("knapp westlich von Nord") << 0.1 << 270.0 << 120.0 << 0.0 << -0.1 << 120.0 << "120,0 sm, 0,0°";
        // Azimuth 45 gives x + y = 5√2 and azimuth 135 gives x − y = 5√2, so F = (7.0711, 0), due
        // east.
        QTest::newRow("schräg") << 5.0 << 45.0 << 5.0 << 135.0 << 7.0711 << 0.0 << "7,1 sm, 90,0°";
    }
    void geometrie()
    {
        QFETCH(double, dh1);
        QFETCH(double, az1);
        QFETCH(double, dh2);
        QFETCH(double, az2);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, bv);
        // The third slot is a default Standlinie, which a two-line fix must not touch.
        const auto r = Position_berechnen(2, {Linie(dh1, az1), Linie(dh2, az2), Standlinie{}});
        QCOMPARE(r.meldung, 0);
        // On failure the actual F is printed.
        QVERIFY2(Nahe(r.F, x, y, 1e-3), qPrintable(QStringLiteral("%1 %2").arg(r.F.x).arg(r.F.y)));
        QCOMPARE(Q(r.bv), bv);
    }

    // Cases without a fix: message 15 for parallel or opposite azimuths, 14 when a line in use has
    // no results.
    void keinOrt_data()
    {
        QTest::addColumn<int>("linien");
        QTest::addColumn<double>("az1");
        QTest::addColumn<double>("az2");
        QTest::addColumn<double>("az3");
        QTest::addColumn<int>("ohneErgebnis");  // 0-based line without results, −1 for none
        QTest::addColumn<int>("meldung");
        // Azimuths 180° apart give parallel position lines just as equal ones do.
        QTest::newRow("45° und 225°") << 2 << 45.0 << 225.0 << 0.0 << -1 << 15;
        QTest::newRow("gleiches Azimut") << 2 << 125.2 << 125.2 << 0.0 << -1 << 15;
        // 305,2 − 125,2 is 179,99999999999997 in binary.
        QTest::newRow("125,2° und 305,2°") << 2 << 125.2 << 305.2 << 0.0 << -1 << 15;
        QTest::newRow("0° und 180°") << 2 << 0.0 << 180.0 << 0.0 << -1 << 15;
        QTest::newRow("90° und 270°") << 2 << 90.0 << 270.0 << 0.0 << -1 << 15;
        QTest::newRow("drei: 1 und 3 parallel") << 3 << 10.0 << 100.0 << 190.0 << -1 << 15;
        QTest::newRow("drei: 2 und 3 parallel") << 3 << 10.0 << 100.0 << 100.0 << -1 << 15;
        QTest::newRow("Linie 1 ohne Ergebnis") << 2 << 10.0 << 100.0 << 0.0 << 0 << 14;
        QTest::newRow("Linie 3 ohne Ergebnis") << 3 << 10.0 << 100.0 << 200.0 << 2 << 14;
        QTest::newRow("Linie 3 zählt bei zwei nicht") << 2 << 10.0 << 100.0 << 0.0 << 2 << 0;
    }
    void keinOrt()
    {
        QFETCH(int, linien);
        QFETCH(double, az1);
        QFETCH(double, az2);
        QFETCH(double, az3);
        QFETCH(int, ohneErgebnis);
        QFETCH(int, meldung);
        // Intercepts stay fixed at 2, −3 and 1 sm; only azimuths and the result flag vary.
        std::array<Standlinie, 3> l{Linie(2, az1), Linie(-3, az2), Linie(1, az3)};
        if (ohneErgebnis >= 0) l[ohneErgebnis].hatErgebnis = false;
        const auto r = Position_berechnen(linien, l);
        QCOMPARE(r.meldung, meldung);
        // berechnet is set exactly when the message is 0.
        QCOMPARE(r.berechnet, meldung == 0);
        if (meldung != 0) {
            QCOMPARE(Q(r.bv), QStringLiteral("---"));
            QCOMPARE(Q(r.breite), QStringLiteral("---"));
        }
        // Message 14 switches the label to "Besteckversetzung"; message 15 keeps naming the DR of
        // the last line in use.
        QCOMPARE(Q(r.beschriftung), meldung == 14 ? QStringLiteral("Besteckversetzung")
                                                  : QStringLiteral("BV vom Ok der %1. Standlinie").arg(linien));
    }

    // The origin is the DR position of the last line used; the fix may lie across the date line.
    void ursprung()
    {
        // 179°58,0'E, 2' west of the date line.
        const double lam = 179 + 58.0 / 60;
        std::array<Standlinie, 3> l{Linie(5, 90, 0, 0), Linie(0, 0, -10, lam), Linie(0, 45, 20, 20)};
        auto r = Position_berechnen(2, l);
        QCOMPARE(Q(r.bv), QStringLiteral("5,0 sm, 90,0°"));
        QCOMPARE(Q(r.breite), QStringLiteral("10°00,0'S"));
        // 5 sm east at 10°S is 5 / cos 10° = 5,08' of longitude; 179°58,0' + 5,08' = 180°03,1'E,
        // which wraps to 179°56,9'W.
        QCOMPARE(Q(r.laenge), QStringLiteral("179°56,9'W"));
        l[2] = Linie(0, 135, 20, 20);
        r = Position_berechnen(3, l);
        QCOMPARE(r.meldung, 0);
        QVERIFY(std::fabs(r.phi - 20) < 0.1 && std::fabs(r.lambda - 20) < 0.1);
    }

    void grafikZweiLinien()
    {
        const auto l = Beispiellinien();
        const auto f = Position_berechnen(2, l);
        const auto z = BV_Grafik(f, l);
        // R matches 6 + the larger of the BV distance 3.4 and the intercepts 2.1 and 3.3.
        QVERIFY2(std::fabs(z.R - 9.4) < 1e-12, qPrintable(QString::number(z.R, 'g', 17)));
        // The first two elements are the axes from −R to R, drawn with pen width 2.
        QCOMPARE(z.elemente[0].von, (Planpunkt{0, -9.4}));
        QCOMPARE(z.elemente[0].bis, (Planpunkt{0, 9.4}));
        QCOMPARE(z.elemente[0].stiftbreite, 2);
        QCOMPARE(z.elemente[1].von, (Planpunkt{-9.4, 0}));
        // The scale bar 1 sm in from the top and left edges, "5 sm" below it.
        const auto& e = z.elemente;
        const std::size_t n = e.size();
        // The bar runs from (−R + 1, R − 1) = (−8.4, 8.4) for 5 sm to x = −3.4; its text sits at
        // the midpoint x = −6.4.
        QVERIFY(Nahe(e[n - 5].von, -8.4, 8.4, 1e-12) && Nahe(e[n - 5].bis, -3.4, 8.4, 1e-12));
        QCOMPARE(e[n - 1].art, BVElement::Art::Text);
        QCOMPARE(Q(e[n - 1].text), QStringLiteral("5 sm"));
        QVERIFY(Nahe(e[n - 1].von, -6.4, 8.4, 1e-12));
        // The fix circle.
        QCOMPARE(e[n - 7].art, BVElement::Art::Kreis);
        // With two lines the circle is centred on F itself.
        QCOMPARE(e[n - 7].von, f.F);
        QCOMPARE(e[n - 7].radius, 0.5);

        // Every arrow lies at |Δh| + 5 along the azimuth, on the body's side, whatever the sign.
        QStringList beschriftungen;
        // Every text except the scale label is an azimuth label, and each is preceded by the two
        // barbs of its arrow.
        for (std::size_t i = 0; i < n; ++i) {
            if (e[i].art != BVElement::Art::Text || e[i].text == "5 sm") continue;
            beschriftungen << Q(e[i].text);
            const int k = beschriftungen.size() - 1;
            const Planpunkt spitze = e[i - 2].von;  // both barbs start at the tip
            const double weite = std::fabs(l[k].dh) + 5;
            const double t = f.theta[k] * 3.14159265358979 / 180;
            QVERIFY2(Nahe(spitze, weite * std::cos(t), weite * std::sin(t), 1e-9), qPrintable(beschriftungen.last()));
            QCOMPARE(e[i].von, e[i - 1].bis);  // the label at the end of the second barb
        }
        // Labels come in line order with the azimuth to one decimal.
        QCOMPARE(beschriftungen, (QStringList{"125,2°", "239,5°"}));
        // Line 2's intercept is negative: its intercept point lies away from the body.
        const double t2 = f.theta[1] * 3.14159265358979 / 180;
        // A negative dot product of the intercept point with the direction vector puts that point
        // on the side opposite the azimuth.
        QVERIFY(f.fuss[1].x * std::cos(t2) + f.fuss[1].y * std::sin(t2) < 0);
    }

    void grafikDreiLinien()
    {
        const auto l = Beispiellinien();
        const auto f = Position_berechnen(3, l);
        const auto z = BV_Grafik(f, l);
        // 6 + 3.3 = 9.3 sm.
        QVERIFY(std::fabs(z.R - (6 + 3.3)) < 1e-9);  // |Δh2| is larger than d = 3.2
        // Three intersection marks: for each, 3 sm of both lines on either side.
        int marken = 0;
        for (const auto& e : z.elemente) {
            // Intersection marks are the pen-2 segments exactly 3 sm long; axes and position lines
            // have other lengths.
            if (e.art != BVElement::Art::Linie || e.stiftbreite != 2) continue;
            const double laenge = std::hypot(e.bis.x - e.von.x, e.bis.y - e.von.y);
            if (std::fabs(laenge - 3) > 1e-9) continue;
            QVERIFY(e.von == f.p12 || e.von == f.p13 || e.von == f.p23);
            ++marken;
        }
        // 3 intersections × 2 lines × 2 sides = 12 marks.
        QCOMPARE(marken, 12);
        const auto kreis = std::find_if(z.elemente.begin(), z.elemente.end(),
                                        [](const BVElement& e) { return e.art == BVElement::Art::Kreis; });
        // With three lines the circle sits on the mean of the three intersections.
        QVERIFY(Nahe(kreis->von, (f.p12.x + f.p13.x + f.p23.x) / 3, (f.p12.y + f.p13.y + f.p23.y) / 3, 1e-12));
    }

    void grafikOhneVersatz()
    {
        // An intercept of 0 still shows its azimuth: from −5 to 5 sm with the arrow at 5 sm.
        BVZeichnung z;
        Azimut(z, 0, 0, 90, 0, 0);
        const auto texte = std::count_if(z.elemente.begin(), z.elemente.end(),
                                         [](const BVElement& e) { return e.art == BVElement::Art::Text; });
        // Only one text, the direction label, is produced.
        QCOMPARE(int(texte), 1);
        // The 5 sm reach shows on both sides of the origin although the intercept is 0.
        QVERIFY(Nahe(z.elemente[1].bis, 0, 5, 1e-9));
        QVERIFY(Nahe(z.elemente.back().bis, 0, -5, 1e-9));
        // A whole-degree value is printed without a decimal part.
        QCOMPARE(Q(Azimut_Text(45)), QStringLiteral("45°"));
    }

    void quadrat()
    {
        // The square takes the smaller side and is centred: 800 × 400 gives side 400 and left (800
        // − 400) / 2 = 200.
        const auto q = BV_Quadrat(800, 400);
        QCOMPARE(q.seite, 400);
        QCOMPARE(q.links, 200);
        QCOMPARE(q.oben, 0);
        const auto h = BV_Quadrat(300, 500);
        QCOMPARE(h.seite, 300);
        // 300 × 500 gives side 300 and top (500 − 300) / 2 = 100.
        QCOMPARE(h.oben, 100);
    }

    void protokoll()
    {
        OrtProtokollTexte t;
        t.linien = 2;
        const char* zeit[2] = {"09:00:00", "14:00:00"};
        const char* sext[2] = {"49°11,0'", "47°07,0'"};
        // Seven results per line, in the order of the result rows: declination, GHA, LHA, observed
        // altitude, computed altitude, Δh and azimuth.
        const std::array<std::string, 7> erg[2] = {
            {"23°26,1'N", "314°31,5'", "324°31,5'", "49°23,4'", "49°21,3'", "2,1'", "125,2°"},
            {"23°26,0'N", "029°30,8'", "039°30,8'", "47°19,3'", "47°22,6'", "-3,3'", "239,5°"}};
        for (int k = 0; k < 2; ++k) {
            auto& l = t.linie[k];
            l.datum = "21.06.2024";
            l.breite = "54°20,0'";
            l.breiteVz = "N";
            l.laenge = "010°00,0'";
            l.laengeVz = "E";
            l.uhrzeit = zeit[k];
            l.gestirn = k == 0 ? "Sonne - Unterrand" : "09 - Nordstern [alpha Ursae minoris]";
            l.sextant = sext[k];
            l.augeshoehe = "2";
            l.index = "0,0";
            l.ergebnisse = erg[k];
        }
        t.breite = "54°21,0'N";
        t.laenge = "010°05,6'E";
        t.bv = "3,4 sm, 73,4°";
        // Labels fill 24 characters and each line's column 22; the star name is cut to 19
        // characters.
        const QStringList zwei{
            "Eingaben:",
            "Datum" + B(19) + "21.06.2024" + B(12) + "21.06.2024",
            "Koppelort     Breite" + B(4) + "54°20,0'N" + B(13) + "54°20,0'N",
            B(14) + "Länge" + B(5) + "010°00,0'E" + B(12) + "010°00,0'E",
            "Uhrzeit [UT1]" + B(11) + "09:00:00" + B(14) + "14:00:00",
            "Gestirn" + B(17) + "Sonne - Unterrand  " + B(3) + "09 - Nordstern [alp",
            "Sextantenablesung" + B(7) + "49°11,0'" + B(14) + "47°07,0'",
            "Augeshöhe" + B(18) + "2 m" + B(18) + "2 m",
            "Indexberichtigung" + B(10) + "0,0'" + B(17) + "0,0'",
            "",
            "Ergebnisse:",
            "Deklination" + B(13) + "23°26,1'N" + B(13) + "23°26,0'N",
            "Grw. Stundenwinkel" + B(6) + "314°31,5'" + B(13) + "029°30,8'",
            "Ortsstundenwinkel" + B(7) + "324°31,5'" + B(13) + "039°30,8'",
            "beobachtete Höhe" + B(8) + "49°23,4'" + B(14) + "47°19,3'",
            "berechnete Höhe" + B(9) + "49°21,3'" + B(14) + "47°22,6'",
            "Delta Höhe" + B(17) + "2,1'" + B(18) + "-3,3'",
            "Azimut" + B(21) + "125,2°" + B(16) + "239,5°",
            "",
            "Position:",
            "Breite" + B(26) + "54°21,0'N",
            "Länge" + B(27) + "010°05,6'E",
            "BV" + B(30) + "3,4 sm, 73,4°",
        };
        auto zeilen = [](const OrtProtokoll& p) {
            QStringList l;
            for (const auto& z : p.zeilen) l << Q(z);
            return l;
        };
        auto p = Ort_Protokoll(t);
        QCOMPARE(p.meldung, 0);
        QCOMPARE(zeilen(p), zwei);

        // One line: one column, no position rows.
        t.linien = 1;
        p = Ort_Protokoll(t);
        // One line gives 18 rows: heading, 8 input rows, blank, "Ergebnisse:" and 7 results; the 5
        // position rows are left out.
        QCOMPARE(p.zeilen.size(), std::size_t(18));
        QCOMPARE(Q(p.zeilen[1]), "Datum" + B(19) + "21.06.2024");
        QCOMPARE(Q(p.zeilen.back()), "Azimut" + B(21) + "125,2°");

        // Three lines: the third column's fillers, an empty body and results written as they stand.
        t.linien = 3;
        t.linie[2].ergebnisse.fill("---");
        t.linie[2].augeshoehe = "";
        p = Ort_Protokoll(t);
        // Three lines bring the position block back: 18 + 5 = 23 rows.
        QCOMPARE(p.zeilen.size(), std::size_t(23));
        QCOMPARE(Q(p.zeilen[5]), "Gestirn" + B(17) + "Sonne - Unterrand  " + B(3) + "09 - Nordstern [alp" + B(3) + B(19));
        // An empty height of eye still gets its unit.
        QCOMPARE(Q(p.zeilen[7]), "Augeshöhe" + B(18) + "2 m" + B(18) + "2 m" + B(18) + " m");
        QCOMPARE(Q(p.zeilen[16]), "Delta Höhe" + B(17) + "2,1'" + B(18) + "-3,3'" + B(17) + "---");
        QCOMPARE(Q(p.zeilen[17]), "Azimut" + B(21) + "125,2°" + B(16) + "239,5°" + B(15) + "---");

        // Without line 1's results: message 2, nothing written.
        t.linie[0].ergebnisse[0] = "---";
        p = Ort_Protokoll(t);
        QCOMPARE(p.meldung, 2);
        QVERIFY(p.zeilen.empty());
    }
};

QTEST_APPLESS_MAIN(TstOrt)
#include "tst_ort.moc"
