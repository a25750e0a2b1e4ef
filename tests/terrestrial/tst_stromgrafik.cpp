// The drawing of the current triangle and the arrow heads: the scale, the strokes and texts in
// the order they are painted, and the square drawing area.

#include "terrestrial/modStromGrafik.h"

#include "Beschriftungspruefung.h"

#include <QtTest>

#include <cmath>

using namespace pelagrix;
using pelagrix::test::Beschriftungsfehler;
using pelagrix::test::P;
using pelagrix::test::Zahl;

namespace {

// Gives the colour word that appears in each element line. An unlisted enum value yields an empty
// string.
QString Farbname(Zeichenfarbe f)
{
    switch (f) {
    case Zeichenfarbe::Schwarz: return "schwarz";
    case Zeichenfarbe::Blau: return "blau";
    case Zeichenfarbe::Rot: return "rot";
    case Zeichenfarbe::Gruen: return "grün";
    }
    return {};
}

// One line per element: "Linie blau 3 (x y) (x y)" or "Text blau (x y) KdW, FdW".
QStringList Elemente(const Zeichnung& z)
{
    QStringList l;
    for (const auto& e : z.elemente) {
        // Lines carry pen width and both end points. Text elements show only their anchor, which
        // is held in von.
        if (e.art == Zeichenelement::Art::Linie)
            l << "Linie " + Farbname(e.farbe) + " " + QString::number(e.stiftbreite) + " " + P(e.von) + " " + P(e.bis);
        else
            l << "Text " + Farbname(e.farbe) + " " + P(e.von) + " " + QString::fromStdString(e.text);
    }
    return l;
}

// The four world edges, left top right bottom, each formatted by Zahl with three decimals.
QString Massstab(const Zeichnung& z) { return Zahl(z.links) + " " + Zahl(z.oben) + " " + Zahl(z.rechts) + " " + Zahl(z.unten); }



}  // namespace

// Tests the current-triangle drawings through their element lists and scale, together with the
// arrow-head, mapping and square-area helpers.
class TstStromGrafik : public QObject {
    Q_OBJECT

private slots:
    // At the smallest and the largest drawing the window allows, every label stays whole and
    // none runs into another.
    void beschriftungen_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QList<double>>("werte");  // FdW KdW StR StG KüG FüG
        QTest::addColumn<double>("seite");
        // Each case pairs a task (1 or 2) with the six values in the column's order.
        const struct {
            const char* name;
            int art;
            QList<double> werte;
        } faelle[] = {
            {"2. Aufgabe KüG 045 FdW 5 StR 090 StG 5", 2, {5, 0, 90, 5, 45, 7.071}},
            {"1. Aufgabe KdW 000 FdW 5 StR 090 StG 5", 1, {5, 0, 90, 5, 45, 7.071}},
            {"1. Aufgabe KdW 270 FdW 6 StR 180 StG 2", 1, {6, 270, 180, 2, 251.6, 6.3}},
            {"1. Aufgabe schwacher Strom längs", 1, {10, 0, 0, 0.5, 0, 10.5}},
            {"2. Aufgabe Strom quer zum Kurs", 2, {2, 300, 90, 5, 45, 4.5}},
        };
        // Every case is run at both side lengths, 115 and 620 px, giving rows such as "<name>, 115
        // px".
        for (const auto& f : faelle)
            for (double seite : {115.0, 620.0})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 px").arg(QString::fromUtf8(f.name)).arg(seite)))
                    << f.art << f.werte << seite;
    }
    void beschriftungen()
    {
        QFETCH(int, art);
        QFETCH(QList<double>, werte);
        QFETCH(double, seite);
        const Zeichnung z = art == 1 ? Strom1(werte[0], werte[1], werte[2], werte[3], werte[4], werte[5])
                                     : Strom2(werte[0], werte[1], werte[2], werte[3], werte[4], werte[5]);
        // An empty string means every label fits inside the area and overlaps no other; otherwise
        // the text describes the clash and is printed by QVERIFY2.
        const QString fehler = Beschriftungsfehler(z, seite);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    // Elements come in paint order: the two black axes at width 1, then each vector as a shaft,
    // two head strokes and a label at the shaft's midpoint. A vector's tip of 5 gives the scale 5
    // + 1 = 6.
    void zeichnungen_data()
    {
        QTest::addColumn<int>("art");  // 1 Strom1, 2 Strom2
        QTest::addColumn<QList<double>>("werte");  // FdW KdW StR StG KüG FüG
        QTest::addColumn<QString>("massstab");     // left top right bottom
        QTest::addColumn<QStringList>("elemente");

        // Task 1: blue straight up to (0, 5), red on to (5, 5), green from the origin to (5, 5).
        QTest::newRow("1. Aufgabe KdW 000 FdW 5 StR 090 StG 5")
            << 1 << QList<double>{5, 0, 90, 5, 45, 7.1} << "-6.000 6.000 6.000 -6.000"
            << QStringList{
                   "Linie schwarz 1 (0.000 6.000) (0.000 -6.000)",
                   "Linie schwarz 1 (-6.000 0.000) (6.000 0.000)",
                   "Linie blau 3 (0.000 0.000) (0.000 5.000)",
                   "Linie blau 3 (0.000 5.000) (0.172 4.754)",
                   "Linie blau 3 (0.000 5.000) (-0.172 4.754)",
                   "Text blau (0.000 2.500) KdW, FdW",
                   "Linie rot 3 (0.000 5.000) (5.000 5.000)",
                   "Linie rot 3 (5.000 5.000) (4.754 4.828)",
                   "Linie rot 3 (5.000 5.000) (4.754 5.172)",
                   "Text rot (2.500 5.000) StR, StG",
                   "Linie grün 2 (5.000 5.000) (0.000 0.000)",
                   "Linie grün 2 (5.000 5.000) (4.873 4.728)",
                   "Linie grün 2 (5.000 5.000) (4.728 4.873)",
                   "Text grün (2.500 2.500) KüG, FüG",
               };
        // Task 2: red current to the right, green ground track to 045°, blue water vector from
        // the current's tip to the ground vector's tip.
        QTest::newRow("2. Aufgabe KüG 045 FdW 5 StR 090 StG 5")
            << 2 << QList<double>{5, 0, 90, 5, 45, std::sqrt(50.0)} << "-6.000 6.000 6.000 -6.000"
            << QStringList{
                   "Linie schwarz 1 (0.000 6.000) (0.000 -6.000)",
                   "Linie schwarz 1 (-6.000 0.000) (6.000 0.000)",
                   "Linie rot 3 (0.000 0.000) (5.000 0.000)",
                   "Linie rot 3 (5.000 0.000) (4.754 -0.172)",
                   "Linie rot 3 (5.000 0.000) (4.754 0.172)",
                   "Text rot (2.500 0.000) StR, StG",
                   "Linie grün 3 (0.000 0.000) (5.000 5.000)",
                   "Linie grün 3 (5.000 5.000) (4.948 4.705)",
                   "Linie grün 3 (5.000 5.000) (4.705 4.948)",
                   "Text grün (2.500 2.500) KüG, FüG",
                   "Linie blau 2 (5.000 0.000) (5.000 5.000)",
                   "Linie blau 2 (5.000 5.000) (5.103 4.718)",
                   "Linie blau 2 (5.000 5.000) (4.897 4.718)",
                   "Text blau (5.000 2.500) KdW, FdW",
               };
        // The scale follows the largest coordinate of all end points, here the water vector's.
        QTest::newRow("2. Aufgabe, Wasser am längsten")
            << 2 << QList<double>{8, 180, 0, 3, 180, 5} << "-9.000 9.000 9.000 -9.000"
            << QStringList{
                   "Linie schwarz 1 (0.000 9.000) (0.000 -9.000)",
                   "Linie schwarz 1 (-9.000 0.000) (9.000 0.000)",
                   "Linie rot 3 (0.000 0.000) (0.000 3.000)",
                   "Linie rot 3 (0.000 3.000) (0.172 2.754)",
                   "Linie rot 3 (0.000 3.000) (-0.172 2.754)",
                   "Text rot (0.000 1.500) StR, StG",
                   "Linie grün 3 (0.000 0.000) (0.000 -5.000)",
                   "Linie grün 3 (0.000 -5.000) (-0.172 -4.754)",
                   "Linie grün 3 (0.000 -5.000) (0.172 -4.754)",
                   "Text grün (0.000 -2.500) KüG, FüG",
                   "Linie blau 2 (0.000 3.000) (0.000 -5.000)",
                   "Linie blau 2 (0.000 -5.000) (-0.103 -4.718)",
                   "Linie blau 2 (0.000 -5.000) (0.103 -4.718)",
                   "Text blau (0.000 -1.000) KdW, FdW",
               };
        // Nothing to draw: the scale is 1 each way.
        QTest::newRow("alles null")
            << 1 << QList<double>{0, 0, 0, 0, 0, 0} << "-1.000 1.000 1.000 -1.000"
            << QStringList{
                   "Linie schwarz 1 (0.000 1.000) (0.000 -1.000)",
                   "Linie schwarz 1 (-1.000 0.000) (1.000 0.000)",
                   "Linie blau 3 (0.000 0.000) (0.000 0.000)",
                   "Linie blau 3 (0.000 0.000) (0.172 -0.246)",
                   "Linie blau 3 (0.000 0.000) (-0.172 -0.246)",
                   "Text blau (0.000 0.000) KdW, FdW",
                   "Linie rot 3 (0.000 0.000) (0.000 0.000)",
                   "Linie rot 3 (0.000 0.000) (0.172 -0.246)",
                   "Linie rot 3 (0.000 0.000) (-0.172 -0.246)",
                   "Text rot (0.000 0.000) StR, StG",
                   "Linie grün 2 (0.000 0.000) (0.000 0.000)",
                   "Linie grün 2 (0.000 0.000) (0.103 -0.282)",
                   "Linie grün 2 (0.000 0.000) (-0.103 -0.282)",
                   "Text grün (0.000 0.000) KüG, FüG",
               };
    }
    // art picks Strom1 or Strom2. Both take the same six values, in the order FdW KdW StR StG KüG
    // FüG.
    void zeichnungen()
    {
        QFETCH(int, art);
        QFETCH(QList<double>, werte);
        QFETCH(QString, massstab);
        QFETCH(QStringList, elemente);
        const Zeichnung z = art == 1 ? Strom1(werte[0], werte[1], werte[2], werte[3], werte[4], werte[5])
                                     : Strom2(werte[0], werte[1], werte[2], werte[3], werte[4], werte[5]);
        QCOMPARE(Massstab(z), massstab);
        QCOMPARE(Elemente(z), elemente);
    }

    void fueGUnbenutztInStrom1()
    {
        // Only the elements are compared, so Strom1 draws the same whether FüG is 7.1 or 99.
        QCOMPARE(Elemente(Strom1(5, 0, 90, 5, 45, 7.1)), Elemente(Strom1(5, 0, 90, 5, 45, 99)));
    }

    void massstabErsterPunkt()
    {
        // m starts from |x| of the first point.
        QCOMPARE(Massstab(Strom_Massstab({{-7, 1}, {2, 3}})), QStringLiteral("-8.000 8.000 8.000 -8.000"));
        // The second point's |−3.5| + 1 = 4.5 outgrows the first point's 1 + 1.
        QCOMPARE(Massstab(Strom_Massstab({{1, 1}, {2, -3.5}})), QStringLiteral("-4.500 4.500 4.500 -4.500"));
        // With no points the scale falls back to 1 each way.
        QCOMPARE(Massstab(Strom_Massstab({})), QStringLiteral("-1.000 1.000 1.000 -1.000"));
    }

    // Head strokes of a width-3 arrow open 35° from the shaft: 0.3·cos 35° = 0.246 and 0.3·sin 35°
    // = 0.172. The heads of width-2 vectors in the rows above open only 20°, for example (0.103,
    // 0.282).
    void pfeil()
    {
        Zeichnung z;
        // A shaft pointing right (alf 0): the strokes go back up-left first, then down-left.
        const Zeichenpunkt stand = Pfeil(z, 1, 2, 0, 35, Zeichenfarbe::Rot, 3);
        QCOMPARE(Elemente(z), (QStringList{"Linie rot 3 (1.000 2.000) (0.754 1.828)",
                                           "Linie rot 3 (1.000 2.000) (0.754 2.172)"}));
        // The returned point is the end of the second stroke: (1 − 0.246, 2 + 0.172).
        QCOMPARE(P(stand), QStringLiteral("(0.754 2.172)"));
        // Each stroke is 0.3 long.
        for (const auto& e : z.elemente) QVERIFY(std::fabs(std::hypot(e.bis.x - e.von.x, e.bis.y - e.von.y) - 0.3) < 1e-12);
    }

    // In a 300 × 300 area the scale of −6 … 6 gives 25 px per unit, with y pointing down. (5, 5)
    // maps to ((5 + 6)·25, (6 − 5)·25) = (275, 25).
    void abbilden_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("pixel");
        QTest::newRow("Mitte") << 0.0 << 0.0 << "(150.000 150.000)";
        QTest::newRow("oben links") << -6.0 << 6.0 << "(0.000 0.000)";
        QTest::newRow("unten rechts") << 6.0 << -6.0 << "(300.000 300.000)";
        QTest::newRow("(5, 5)") << 5.0 << 5.0 << "(275.000 25.000)";
    }
    void abbilden()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, pixel);
        const Zeichnung z = Strom1(5, 0, 90, 5, 45, 7.1);
        QCOMPARE(P(z.abbilden({x, y}, 300, 300)), pixel);
    }

    // The side is the smaller dimension and the square is centred. For 600 × 300 the left edge is
    // (600 − 300)/2 = 150. A difference of 1 halves to 0 by integer division, and a zero width
    // gives side 0 with top 60.
    void quadrat_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("oben");
        QTest::addColumn<int>("seite");
        QTest::newRow("breit und niedrig: Höhe ist die Seite") << 600 << 300 << 150 << 0 << 300;
        QTest::newRow("schmal und hoch") << 300 << 500 << 0 << 100 << 300;
        QTest::newRow("quadratisch") << 377 << 377 << 0 << 0 << 377;
        QTest::newRow("ungerade Differenz") << 301 << 300 << 0 << 0 << 300;
        QTest::newRow("leer") << 0 << 120 << 0 << 60 << 0;
    }
    void quadrat()
    {
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(int, links);
        QFETCH(int, oben);
        QFETCH(int, seite);
        const Zeichenquadrat q = Quadrat_zentriert(breite, hoehe);
        QCOMPARE(q.links, links);
        QCOMPARE(q.oben, oben);
        QCOMPARE(q.seite, seite);
    }

    // Pins the window-size constants. Maximum and minimum differ by 500 in both width and height.
    void fenstergroesse()
    {
        QCOMPARE(STROMGRAFIK_BREITE_TWIPS, 5650);
        QCOMPARE(STROMGRAFIK_HOEHE_TWIPS, 5940);
        QCOMPARE(STROMGRAFIK_MIN_BREITE, 131);
        QCOMPARE(STROMGRAFIK_MIN_HOEHE, 150);
        QCOMPARE(STROMGRAFIK_MAX_BREITE, 631);
        QCOMPARE(STROMGRAFIK_MAX_HOEHE, 650);
    }
};

// No QApplication is created: drawings are checked as data, and mapping needs only explicit pixel
// sizes.
QTEST_APPLESS_MAIN(TstStromGrafik)
#include "tst_stromgrafik.moc"
