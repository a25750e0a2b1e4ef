// Limiting courses: the two courses for every combination of lights, the window's texts and
// messages, the arrows of the drawing and the protocol record.

#include "terrestrial/modGrenzkurs.h"

#include "Beschriftungspruefung.h"

#include "tests/support/Rechenpruefung.h"

#include <QtTest>

#include <cmath>

using namespace pelagrix;
using namespace pelagrix::test;
using pelagrix::test::Beschriftungsfehler;

namespace {

// Turns a drawing into one string per element so that whole drawings compare as string lists. A
// line gives its pen width and both end points, as in "Linie 2 (0.000 0.000) (4.000 0.000)"; any
// other element gives its start point and its text.
QStringList Elemente(const Zeichnung& z)
{
    QStringList l;
    for (const auto& e : z.elemente) {
        if (e.art == Zeichenelement::Art::Linie)
            l << "Linie " + QString::number(e.stiftbreite) + " " + P(e.von) + " " + P(e.bis);
        else
            l << "Text " + P(e.von) + " " + Q(e.text);
    }
    return l;
}


}  // namespace

// Registers Sektorenlicht with Qt's meta-type system so it can be a QTest data column and be read
// back by QFETCH.
Q_DECLARE_METATYPE(Sektorenlicht)

class TstGrenzkurs : public QObject {
    Q_OBJECT

private slots:
    // In the window's drawing of 240 pixels the two labels stay whole and apart, also when the
    // two courses nearly coincide.
    void beschriftungen_data()
    {
        QTest::addColumn<double>("erster");
        QTest::addColumn<double>("zweiter");
        // The first three pairs are the results for bearing 045 with red and green, red/stern
        // light and green/stern light in berechnen_data, so the labels are checked on real output.
        // The last three rows test nearly coinciding arrows, the two axis directions and the lower
        // edge.
        QTest::newRow("rot und grün: 222 und 228") << 222.0 << 228.0;
        QTest::newRow("rot und Hecklicht: 332,5 und 342,5") << 332.5 << 342.5;
        QTest::newRow("grün und Hecklicht: 117,5 und 107,5") << 117.5 << 107.5;
        QTest::newRow("fast gleich: 90 und 91") << 90.0 << 91.0;
        QTest::newRow("nach rechts und oben: 90 und 0") << 90.0 << 0.0;
        QTest::newRow("am Rand unten: 180 und 175") << 180.0 << 175.0;
    }
    void beschriftungen()
    {
        QFETCH(double, erster);
        QFETCH(double, zweiter);
        // The check measures the labels in a drawing scaled to 240 pixels. It returns an empty
        // string when nothing is wrong and otherwise the text shown on failure.
        const QString fehler = Beschriftungsfehler(Grenzkurs_Zeichnung({erster, zweiter}), 240);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    // The rows follow fixed offsets from the bearing. Red gives bearing + 183 and + 287.5 (045 →
    // 228 and 332.5), green + 177 and + 72.5, stern light + 297.5 and + 62.5. The mixed lights
    // take one course from each of their two lights; for example, red and green at 045 gives 222
    // (green's first) and 228 (red's first).
    void berechnen_data()
    {
        QTest::addColumn<QString>("peilung");
        QTest::addColumn<Sektorenlicht>("licht");
        QTest::addColumn<QString>("erster");
        QTest::addColumn<QString>("zweiter");
        QTest::addColumn<QString>("meldungen");
        using L = Sektorenlicht;
        QTest::newRow("045 rot") << "045" << L::Rot << "228,0 °" << "332,5 °" << "";
        QTest::newRow("045 grün") << "045" << L::Gruen << "222,0 °" << "117,5 °" << "";
        QTest::newRow("045 rot und grün") << "045" << L::RotUndGruen << "222,0 °" << "228,0 °" << "";
        QTest::newRow("045 Hecklicht") << "045" << L::Hecklicht << "342,5 °" << "107,5 °" << "";
        QTest::newRow("045 rot/Hecklicht") << "045" << L::RotHecklicht << "332,5 °" << "342,5 °" << "";
        QTest::newRow("045 grün/Hecklicht") << "045" << L::GruenHecklicht << "117,5 °" << "107,5 °" << "";
        QTest::newRow("000 rot") << "000" << L::Rot << "183,0 °" << "287,5 °" << "";
        // Bearing 400 is expected to give the same courses as 40, i.e. 40 + 183 = 223.
        QTest::newRow("400 wie 040") << "400" << L::Rot << "223,0 °" << "327,5 °" << "";
        QTest::newRow("40 rot") << "40" << L::Rot << "223,0 °" << "327,5 °" << "";
        QTest::newRow("Zehntel 12,3 grün") << "12,3" << L::Gruen << "189,3 °" << "84,8 °" << "";
        // A sum of 360 is shown as "0,0 °": 72.5 + 287.5 = 360 here, and 177 + 183 = 360 in the
        // next row.
        QTest::newRow("genau auf 000: 72,5 rot") << "72,5" << L::Rot << "255,5 °" << "0,0 °" << "";
        QTest::newRow("177 rot und grün: 354 und 000") << "177" << L::RotUndGruen << "354,0 °" << "0,0 °" << "";
        // 359,99 is expected to give exactly the courses of bearing 000 with the stern light:
        // 297.5 and 62.5.
        QTest::newRow("359,99 rundet in der Maske") << "359,99" << L::Hecklicht << "297,5 °" << "62,5 °" << "";
        // Input that is empty, only a comma or not a number gives "---" for both courses and a
        // message naming the bearing box.
        QTest::newRow("leer") << "" << L::Rot << "---" << "---" << "1 'rwP zum Gegner'@txtEingabe(0)";
        QTest::newRow("nur Komma") << "," << L::Rot << "---" << "---" << "1 'rwP zum Gegner'@txtEingabe(0)";
        QTest::newRow("Buchstaben") << "4a" << L::Rot << "---" << "---" << "1 'rwP zum Gegner'@txtEingabe(0)";
    }
    void berechnen()
    {
        QFETCH(QString, peilung);
        QFETCH(Sektorenlicht, licht);
        QFETCH(QString, erster);
        QFETCH(QString, zweiter);
        QFETCH(QString, meldungen);
        // With a result the drawing holds 2 + 2·4 = 10 elements: the two axes, then for each
        // course a shaft, two head strokes and a label, in the order shown in zeichnung().
        const Grenzkurs_Ausgang a = Grenzkurs_Berechnen(peilung.toStdString(), licht);
        QCOMPARE(Q(a.erster), erster);
        QCOMPARE(Q(a.zweiter), zweiter);
        QCOMPARE(Meldungskette(a.meldungen), meldungen);
        // Without a result the drawing shows the axes only.
        QCOMPARE(a.zeichnung.elemente.size(), erster == "---" ? std::size_t{2} : std::size_t{2 + 2 * 4});
    }

    // Grenzkurse_berechnen works on numbers and wraps the result into 0 to 360. For example, −3645
    // + 297.5 = −3347.5, and adding 10·360 gives 252.5; likewise −3645 + 62.5 + 3600 = 17.5.
    void zahlen()
    {
        const Grenzkurse k = Grenzkurse_berechnen(45, Sektorenlicht::Rot);
        QCOMPARE(k.erster, 228.0);
        QCOMPARE(k.zweiter, 332.5);
        const Grenzkurse n = Grenzkurse_berechnen(-3645, Sektorenlicht::Hecklicht);
        QCOMPARE(n.erster, 252.5);
        QCOMPARE(n.zweiter, 17.5);
    }

    void texte()
    {
        using L = Sektorenlicht;
        // The loop casts 1 to 6 to Sektorenlicht, so both lists must follow the lights' values in
        // that order. The "&" marks the key letter of the window's label; the protocol texts have
        // no "&" and spell the mixed lights out.
        const QStringList beschriftung{"Seitenlicht &rot", "Seitenlicht &grün", "ro&t und grün",
                                       "&Hecklicht weiß", "rot/Hecklicht",     "grün/Hecklicht"};
        const QStringList protokoll{"Seitenlicht rot", "Seitenlicht grün", "rot und grün", "Hecklicht weiß",
                                    "Seitenlicht rot/Hecklicht weiß", "Seitenlicht grün/Hecklicht weiß"};
        for (int i = 1; i <= 6; ++i) {
            // fromUtf8 keeps the "ü" of "grün" intact in the comparison.
            QCOMPARE(QString::fromUtf8(Sektor_Beschriftung(static_cast<L>(i))), beschriftung[i - 1]);
            QCOMPARE(QString::fromUtf8(Sektor_Protokolltext(static_cast<L>(i))), protokoll[i - 1]);
        }
    }

    void zeichnung()
    {
        // The arrow of a limiting course of 090 points to the right, one of 000 straight up; each
        // label stands at the end of its head's second stroke.
        const QStringList erwartet{
            "Linie 1 (0.000 5.000) (0.000 -5.000)",
            "Linie 1 (-5.000 0.000) (5.000 0.000)",
            "Linie 2 (0.000 0.000) (4.000 0.000)",
            "Linie 2 (4.000 0.000) (3.754 -0.172)",
            "Linie 2 (4.000 0.000) (3.754 0.172)",
            "Text (3.754 0.172) 1. GK",
            "Linie 2 (0.000 0.000) (0.000 4.000)",
            "Linie 2 (0.000 4.000) (0.172 3.754)",
            "Linie 2 (0.000 4.000) (-0.172 3.754)",
            "Text (-0.172 3.754) 2. GK",
        };
        // Shaft ends lie at 4·(sin K, cos K) with y pointing up, so 090 gives (4, 0) and 000 gives
        // (0, 4). The head strokes fit a length of 0.3 at 35° back from the tip: 4 − 0.3·cos 35° =
        // 3.754 and 0.3·sin 35° = 0.172.
        const Zeichnung z = Grenzkurs_Zeichnung({90, 0});
        QCOMPARE(Elemente(z), erwartet);
        // The frame is fixed at ±5, one unit beyond the arrow length of 4.
        QCOMPARE(z.links, -5.0);
        QCOMPARE(z.rechts, 5.0);
        QCOMPARE(z.oben, 5.0);
        QCOMPARE(z.unten, -5.0);
        for (const auto& e : z.elemente) QCOMPARE(e.farbe, Zeichenfarbe::Schwarz);

        // Bearing 045, red sidelight: the arrows towards 228° and 332,5°.
        const Zeichnung r = Grenzkurs_Berechnen("045", Sektorenlicht::Rot).zeichnung;
        // Entries 2 and 6 are the two shafts: 4·sin 228° = −2.973 and 4·cos 228° = −2.677; 4·sin
        // 332.5° = −1.847 and 4·cos 332.5° = 3.548.
        QCOMPARE(Elemente(r)[2], QStringLiteral("Linie 2 (0.000 0.000) (-2.973 -2.677)"));
        QCOMPARE(Elemente(r)[6], QStringLiteral("Linie 2 (0.000 0.000) (-1.847 3.548)"));

        // The empty drawing consists of exactly the two axes, the first two expected entries.
        const Zeichnung leer = Grenzkurs_Leere_Zeichnung();
        QCOMPARE(Elemente(leer), erwartet.mid(0, 2));
    }

    void protokoll_data()
    {
        QTest::addColumn<Sektorenlicht>("licht");
        QTest::addColumn<QString>("peilung");
        QTest::addColumn<QStringList>("zeilen");
        // Each record holds the light's protocol text, the bearing as typed and the two courses.
        // For green/stern light, 12,5 gives 12.5 + 72.5 = 85 and 12.5 + 62.5 = 75. For the stern
        // light, 400 is echoed as typed but computed as 40, giving 337.5 and 102.5.
        QTest::newRow("rot") << Sektorenlicht::Rot << "045"
                             << QStringList{"Seitenlicht rot",
                                            "Eingaben:      rwP zum Gegner          045 °",
                                            "Ergebnis:      1. Grenzkurs =          228,0 °",
                                            "               2. Grenzkurs =          332,5 °"};
        QTest::newRow("grün/Hecklicht") << Sektorenlicht::GruenHecklicht << "12,5"
                                        << QStringList{"Seitenlicht grün/Hecklicht weiß",
                                                       "Eingaben:      rwP zum Gegner          12,5 °",
                                                       "Ergebnis:      1. Grenzkurs =          85,0 °",
                                                       "               2. Grenzkurs =          75,0 °"};
        QTest::newRow("Hecklicht, 400") << Sektorenlicht::Hecklicht << "400"
                                        << QStringList{"Hecklicht weiß",
                                                       "Eingaben:      rwP zum Gegner          400 °",
                                                       "Ergebnis:      1. Grenzkurs =          337,5 °",
                                                       "               2. Grenzkurs =          102,5 °"};
    }
    void protokoll()
    {
        QFETCH(Sektorenlicht, licht);
        QFETCH(QString, peilung);
        QFETCH(QStringList, zeilen);
        const Grenzkurs_Ausgang a = Grenzkurs_Berechnen(peilung.toStdString(), licht);
        Rechenmeldungen m;
        QStringList ist;
        // The protocol takes the displayed result texts, not numbers, and reports problems into m
        // instead of returning lines.
        for (const auto& s : Grenzkurs_Protokollzeilen(licht, peilung.toStdString(), a.erster, a.zweiter, m))
            ist << Q(s);
        QVERIFY(m.empty());
        QCOMPARE(ist, zeilen);
        QCOMPARE(QString::fromUtf8(GRENZKURS_TITEL), QStringLiteral("Grenzkursberechnung"));
    }

    void protokollOhneErgebnis()
    {
        Rechenmeldungen m;
        // With "---" as results no lines are produced and the message chain is "2".
        QVERIFY(Grenzkurs_Protokollzeilen(Sektorenlicht::Rot, "045", "---", "---", m).empty());
        QCOMPARE(Meldungskette(m), QStringLiteral("2"));
    }
};

QTEST_APPLESS_MAIN(TstGrenzkurs)
#include "tst_grenzkurs.moc"
