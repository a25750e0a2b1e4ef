// The current triangle: the three current problems as the window shows them (fields written
// back, results, messages 1, 10, 11 and 100), the values handed to the drawing, the captions of
// each task and the protocol records.

#include "terrestrial/modStrom.h"

#include "tests/support/Rechenpruefung.h"

#include <QtTest>

#include <cmath>

using namespace pelagrix;
using namespace pelagrix::test;

// Registers Stromaufgabe with Qt's meta-type system so that the task can serve as a typed QTest
// data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Stromaufgabe)

class TstStrom : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the task, the four typed strings in field order, the field texts expected
    // afterwards, the three result texts, the message chain and whether the drawing may be shown.
    // Rows that stop before a result expect "---" in every result, and the drawing stays off.
    void berechnen_data()
    {
        QTest::addColumn<Stromaufgabe>("aufgabe");
        QTest::addColumn<QStringList>("eingaben");
        QTest::addColumn<QStringList>("felder");      // the fields afterwards
        QTest::addColumn<QStringList>("ergebnisse");  // result 1, 2, BS
        // The message chain as Meldungskette renders it: empty when nothing was reported,
        // otherwise the number, followed by the field's short sign and box where one is named.
        QTest::addColumn<QString>("meldungen");
        QTest::addColumn<bool>("grafik");
        using A = Stromaufgabe;

        // Water vector (0, 5) plus current (5, 0) gives ground (5, 5): track 045°, speed √50 =
        // 7.07, shown as "7,1 kn", and BS 45 − 0 = 45.
        QTest::newRow("1: KdW 000 FdW 5 StR 090 StG 5")
            << A::Erste << QStringList{"000", "5", "090", "5"} << QStringList{"000", "5", "090", "5"}
            << QStringList{"045°", "7,1 kn", "45,0°"} << "" << true;
        // Water (−6, 0) plus current (0, −2) gives ground (−6, −2): track 251.57°, shown as 252°,
        // and speed √40 = 6.32. BS is −18,0° = 252 − 270, so it is taken from the rounded track,
        // not from 251.57.
        QTest::newRow("1: KdW 270 FdW 6 StR 180 StG 2")
            << A::Erste << QStringList{"270", "6", "180", "2"} << QStringList{"270", "6", "180", "2"}
            << QStringList{"252°", "6,3 kn", "-18,0°"} << "" << true;
        // The reverse of the first row: to make good 045° against a current of 5 kn setting 090,
        // the heading is 000°. The speed and BS come out as in task 1.
        QTest::newRow("2: KüG 045 FdW 5 StR 090 StG 5")
            << A::Zweite << QStringList{"045", "5", "090", "5"} << QStringList{"045", "5", "090", "5"}
            << QStringList{"000°", "7,1 kn", "45,0°"} << "" << true;
        // Ground (5.02, 5.02) minus water (0, 5) leaves the current (5.02, 0.02): 089.77°, shown
        // as 090°, and 5.02 kn.
        QTest::newRow("3: KdW 000 FdW 5 KüG 045 FüG 7,1")
            << A::Dritte << QStringList{"000", "5", "045", "7,1"} << QStringList{"000", "5", "045", "7,1"}
            << QStringList{"090°", "5,0 kn", "45,0°"} << "" << true;
        // North component exactly 0, FüG rounds to 0: message 10, KüG falls back to KdW. BS shows
        // with the mask's two places ("00,0°").
        QTest::newRow("1: Strom hebt Fahrt auf")
            << A::Erste << QStringList{"000", "5", "180", "5"} << QStringList{"000", "5", "180", "5"}
            << QStringList{"000°", "0,0 kn", "00,0°"} << "10" << true;
        // East 5 and west 5 cancel, so FüG is 0 and message 10 follows. KüG then shows KdW 090 and
        // BS is zero.
        QTest::newRow("1: quer gegenan, 10")
            << A::Erste << QStringList{"090", "5", "270", "5"} << QStringList{"090", "5", "270", "5"}
            << QStringList{"090°", "0,0 kn", "00,0°"} << "10" << true;
        // FdW 2 cannot offset a current of 5 kn square to the track, so message 11 is shown,
        // nothing is written to the results and the drawing stays off.
        QTest::newRow("2: Strom zu stark")
            << A::Zweite << QStringList{"000", "2", "090", "5"} << QStringList{"000", "2", "090", "5"}
            << QStringList{"---", "---", "---"} << "11" << false;
        // With no speed through the water, no cross current can be balanced, so this row also
        // gives message 11.
        QTest::newRow("2: FdW 0")
            << A::Zweite << QStringList{"045", "0", "090", "5"} << QStringList{"045", "0", "090", "5"}
            << QStringList{"---", "---", "---"} << "11" << false;
        // Without current the heading equals the track, FüG equals FdW and BS is zero.
        QTest::newRow("2: ohne Strom")
            << A::Zweite << QStringList{"045", "5", "090", "0"} << QStringList{"045", "5", "090", "0"}
            << QStringList{"045°", "5,0 kn", "00,0°"} << "" << true;
        // A current of 5 kn dead against 5 kn through the water leaves FüG 0, so message 10
        // appears. The heading 000 still equals the track.
        QTest::newRow("2: Strom genau entgegen, 10")
            << A::Zweite << QStringList{"000", "5", "180", "5"} << QStringList{"000", "5", "180", "5"}
            << QStringList{"000°", "0,0 kn", "00,0°"} << "10" << true;
        // With FüG 0 the heading falls back to KüG while BS keeps the value computed before.
        QTest::newRow("2: FüG 0, BS bleibt")
            << A::Zweite << QStringList{"090", "5", "000", "5"} << QStringList{"090", "5", "000", "5"}
            << QStringList{"090°", "0,0 kn", "-90,0°"} << "10" << true;
        // The ground speed of 7 exceeds the 5 through the water on the same course, so a current
        // of 2 kn runs along 000.
        QTest::newRow("3: mitlaufender Strom")
            << A::Dritte << QStringList{"000", "5", "000", "7"} << QStringList{"000", "5", "000", "7"}
            << QStringList{"000°", "2,0 kn", "00,0°"} << "" << true;
        // Here the ground speed of 5 is less than the 7 through the water, so the 2 kn current
        // sets the other way, 180°.
        QTest::newRow("3: Gegenstrom")
            << A::Dritte << QStringList{"000", "7", "000", "5"} << QStringList{"000", "7", "000", "5"}
            << QStringList{"180°", "2,0 kn", "00,0°"} << "" << true;
        // Ground (0, −2) minus water (0, 5) gives current (0, −7): 180° at 7 kn. BS 180 − 0 stays
        // 180 because BS_begrenzen keeps +180.
        QTest::newRow("3: BS 180, StR = KüG")
            << A::Dritte << QStringList{"000", "5", "180", "2"} << QStringList{"000", "5", "180", "2"}
            << QStringList{"180°", "7,0 kn", "180,0°"} << "" << true;
        // Ground minus water is (−0.87 − 0.87, 0) = (−1.74, 0): 270° at 1,7 kn. BS 350 − 10 = 340
        // wraps to −20.
        QTest::newRow("3: über 000 hinweg")
            << A::Dritte << QStringList{"010", "5", "350", "5"} << QStringList{"010", "5", "350", "5"}
            << QStringList{"270°", "1,7 kn", "-20,0°"} << "" << true;
        // StG and BS come before the current's direction fails; they stay.
        QTest::newRow("3: FüG 0 bei KüG ungleich KdW")
            << A::Dritte << QStringList{"000", "5", "045", "0"} << QStringList{"000", "5", "045", "0"}
            << QStringList{"---", "5,0 kn", "45,0°"} << "100 cmdBerechnen_Click" << false;
        // The two directions are reduced and written back as whole degrees before the computation.
        QTest::newRow("1: 400 wird 040, 12,6 wird 013")
            << A::Erste << QStringList{"400", "5", "12,6", "2"} << QStringList{"040", "5", "013", "2"}
            << QStringList{"032°", "6,8 kn", "-08,0°"} << "" << true;
        // 359,6 is written back as 360 by the mask; the sine of 360° then leaves a residue just
        // below north, which is north.
        QTest::newRow("1: StR 359,6 wird 360, KüG 000")
            << A::Erste << QStringList{"000", "5", "359,6", "2"} << QStringList{"000", "5", "360", "2"}
            << QStringList{"000°", "7,0 kn", "00,0°"} << "" << true;
        // A true ground track of 359,54° rounds up by the task's own rule.
        QTest::newRow("1: KüG 359,54 wird 360 nach der Regel")
            << A::Erste << QStringList{"000", "10", "270", "0,08"} << QStringList{"000", "10", "270", "0,08"}
            << QStringList{"360°", "10,0 kn", "00,0°"} << "" << true;
        // 359,6 is written back as 360. The 1 kn east cross current needs asin(1/5) = 11.54° west,
        // so KdW is 348.46, shown as 348°, and FüG is 5·cos 11.54° = 4.9. BS 360 − 348.46 = 11.5
        // uses the unrounded heading.
        QTest::newRow("2: KüG 359,6 wird 360")
            << A::Zweite << QStringList{"359,6", "5", "090", "1"} << QStringList{"360", "5", "090", "1"}
            << QStringList{"348°", "4,9 kn", "11,5°"} << "" << true;
        // Message 1 names the field by its short sign of the task; nothing is written back.
        QTest::newRow("1: KdW leer")
            << A::Erste << QStringList{"", "5", "45", "5"} << QStringList{"", "5", "45", "5"}
            << QStringList{"---", "---", "---"} << "1 'KdW'@txtEingabe(0)" << false;
        // Each empty box is reported alone, with its short sign and its box index from 0 to 3.
        QTest::newRow("1: FdW leer")
            << A::Erste << QStringList{"0", "", "45", "5"} << QStringList{"0", "", "45", "5"}
            << QStringList{"---", "---", "---"} << "1 'FdW'@txtEingabe(1)" << false;
        QTest::newRow("1: StR leer")
            << A::Erste << QStringList{"0", "5", "", "5"} << QStringList{"0", "5", "", "5"}
            << QStringList{"---", "---", "---"} << "1 'StR'@txtEingabe(2)" << false;
        QTest::newRow("1: StG leer")
            << A::Erste << QStringList{"0", "5", "45", ""} << QStringList{"0", "5", "45", ""}
            << QStringList{"---", "---", "---"} << "1 'StG'@txtEingabe(3)" << false;
        // "1,2,3" is not one number, so the check fails on the first box, which in task 2 holds
        // KüG.
        QTest::newRow("2: KüG nicht numerisch")
            << A::Zweite << QStringList{"1,2,3", "5", "45", "5"} << QStringList{"1,2,3", "5", "45", "5"}
            << QStringList{"---", "---", "---"} << "1 'KüG'@txtEingabe(0)" << false;
        // In task 3 box 2 holds KüG, not StR, so the message names it by that task's caption.
        QTest::newRow("3: KüG leer")
            << A::Dritte << QStringList{"0", "5", "", "5"} << QStringList{"0", "5", "", "5"}
            << QStringList{"---", "---", "---"} << "1 'KüG'@txtEingabe(2)" << false;
        // A lone comma does not parse as a number.
        QTest::newRow("3: FüG nur Komma")
            << A::Dritte << QStringList{"0", "5", "10", ","} << QStringList{"0", "5", "10", ","}
            << QStringList{"---", "---", "---"} << "1 'FüG'@txtEingabe(3)" << false;
        // The boxes are checked in order and only the first failure is reported. FdW in box 1 is
        // named, while the empty StR and StG add no further messages.
        QTest::newRow("Prüfung in Feldreihenfolge")
            << A::Erste << QStringList{"0", "", "", ""} << QStringList{"0", "", "", ""}
            << QStringList{"---", "---", "---"} << "1 'FdW'@txtEingabe(1)" << false;
    }
    // Runs the whole window computation from the typed strings. Messages, written-back fields and
    // results are compared in their string forms, through Meldungskette and Liste.
    void berechnen()
    {
        QFETCH(Stromaufgabe, aufgabe);
        QFETCH(QStringList, eingaben);
        QFETCH(QStringList, felder);
        QFETCH(QStringList, ergebnisse);
        QFETCH(QString, meldungen);
        QFETCH(bool, grafik);
        const Strom_Ausgang a = Strom_Berechnen(aufgabe, Felder<4>(eingaben));
        QCOMPARE(Meldungskette(a.meldungen), meldungen);
        QCOMPARE(Liste(a.felder), felder);
        QCOMPARE(Liste(a.ergebnisse), ergebnisse);
        QCOMPARE(a.grafik, grafik);
    }

    // Checks the numbers handed to the drawing, which differ per task in what is rounded.
    void werteFuerDieGrafik()
    {
        // Task 1: the given values and the computed ground track, FüG rounded to 0,1 kn.
        Strom_Ausgang a = Strom_Berechnen(Stromaufgabe::Erste, {"000", "5", "090", "5"});
        QCOMPARE(a.werte.KdW, 0.0);
        QCOMPARE(a.werte.FdW, 5.0);
        QCOMPARE(a.werte.StR, 90.0);
        QCOMPARE(a.werte.StG, 5.0);
        QCOMPARE(a.werte.KueG, 45.0);
        // √50 = 7.071 arrives as exactly 7.1, so task 1 hands over the rounded ground speed.
        QCOMPARE(a.werte.FueG, 7.1);
        QCOMPARE(a.werte.BS, 45.0);
        // Task 2: the heading through the water, FüG not rounded.
        a = Strom_Berechnen(Stromaufgabe::Zweite, {"045", "5", "090", "5"});
        // KdW is only close to 0, because it comes out of trigonometry, so a tolerance is used
        // instead of QCOMPARE.
        QVERIFY(std::fabs(a.werte.KdW) < 1e-9);
        QVERIFY(std::fabs(a.werte.FueG - std::sqrt(50.0)) < 1e-9);
        QCOMPARE(a.werte.KueG, 45.0);
        // Task 3: the current.
        a = Strom_Berechnen(Stromaufgabe::Dritte, {"000", "5", "045", "7,1"});
        // Ground (5.0205, 5.0205) minus water (0, 5) gives (5.0205, 0.0205). atan2 of these gives
        // 89.7665° and hypot gives 5.0205, unrounded, while FüG stays the typed 7.1.
        QVERIFY(std::fabs(a.werte.StR - 89.7665) < 1e-4);
        QVERIFY(std::fabs(a.werte.StG - 5.0205) < 1e-4);
        QCOMPARE(a.werte.FueG, 7.1);
    }

    // Calls the numeric task functions directly and checks the Strommeldung they return instead of
    // the window's message numbers.
    void aufgabenZahlen()
    {
        // The three tasks on numbers.
        Stromrechnung r = Stromaufgabe_1(0, 5, 90, 5);
        QCOMPARE(r.werte.KueG, 45.0);
        QCOMPARE(r.meldung, Strommeldung::Keine);
        r = Stromaufgabe_2(0, 2, 90, 5);
        // A cross current of 5 against FdW 2 is a ratio of 2.5, outside the range an arcsine can
        // take, so the task cannot be solved.
        QCOMPARE(r.meldung, Strommeldung::NichtLoesbar);
        // |x| exactly 1 still has a solution: the heading at right angles to the track.
        r = Stromaufgabe_2(0, 5, 90, 5);
        // The ratio 5/5 = 1 puts the heading at 270°, square to the track, so the speed along the
        // track is 0 and FueGNull is reported.
        QCOMPARE(r.meldung, Strommeldung::FueGNull);
        r = Stromaufgabe_2(0, 5, 90, 4);
        QCOMPARE(r.meldung, Strommeldung::Keine);
        // asin(4/5) = 53.13° west of 000 gives KdW 306.87. The speed along the track is 5·cos
        // 53.13° = 3.
        QVERIFY(std::fabs(r.werte.KdW - (360 - 53.1301)) < 1e-4);
        QVERIFY(std::fabs(r.werte.FueG - 3.0) < 1e-9);
        // With FüG 0 and KüG unequal to KdW, task 3 throws std::domain_error. Strom_Berechnen
        // turns this into message 100 after StG and BS are already set.
        QVERIFY_THROWS_EXCEPTION(std::domain_error, Stromaufgabe_3(0, 5, 45, 0));
        QVERIFY_THROWS_EXCEPTION(std::domain_error, Stromaufgabe_3(0, 0, 45, 0));
        // BS_begrenzen brings an angle into −180 … +180 and leaves both ends as they are: 190
        // becomes −170, −190 becomes 170, and −360 becomes 0.
        QCOMPARE(BS_begrenzen(190), -170.0);
        QCOMPARE(BS_begrenzen(-190), 170.0);
        QCOMPARE(BS_begrenzen(180), 180.0);
        QCOMPARE(BS_begrenzen(-180), -180.0);
        QCOMPARE(BS_begrenzen(-360), 0.0);
    }

    // Each caption is its long text and its short sign joined by "/". Task 2 puts KüG in box 0 and
    // task 3 puts KüG and FüG in boxes 2 and 3.
    void beschriftungen_data()
    {
        QTest::addColumn<Stromaufgabe>("aufgabe");
        QTest::addColumn<QStringList>("felder");
        QTest::addColumn<QStringList>("ergebnisse");
        QTest::newRow("1") << Stromaufgabe::Erste
                           << QStringList{"Kurs d. Wasser/KdW", "Fahrt d. Wasser/FdW", "Stromrichtung/StR",
                                          "Stromgeschwindigkeit/StG"}
                           << QStringList{"Kurs über Grund/KüG", "Fahrt über Grund/FüG", "Beschickung Strom/BS"};
        QTest::newRow("2") << Stromaufgabe::Zweite
                           << QStringList{"Kurs ü. Grund/KüG", "Fahrt d. Wasser/FdW", "Stromrichtung/StR",
                                          "Stromgeschwindigkeit/StG"}
                           << QStringList{"Kurs durchs Wasser/KdW", "Fahrt über Grund/FüG", "Beschickung Strom/BS"};
        QTest::newRow("3") << Stromaufgabe::Dritte
                           << QStringList{"Kurs d. Wasser/KdW", "Fahrt d. Wasser/FdW", "Kurs ü. Grund/KüG",
                                          "Fahrt ü. Grund/FüG"}
                           << QStringList{"Stromrichtung/StR", "Stromgeschwindigkeit/StG", "Beschickung Strom/BS"};
    }
    void beschriftungen()
    {
        QFETCH(Stromaufgabe, aufgabe);
        QFETCH(QStringList, felder);
        QFETCH(QStringList, ergebnisse);
        // Captions come as UTF-8 character strings and are decoded before they are joined, so that
        // "ü" compares correctly.
        const Stromfenstertexte& t = Strom_Beschriftungen(aufgabe);
        QStringList f, e;
        for (const auto& b : t.felder) f << QString::fromUtf8(b.lang) + "/" + QString::fromUtf8(b.kurz);
        for (const auto& b : t.ergebnisse) e << QString::fromUtf8(b.lang) + "/" + QString::fromUtf8(b.kurz);
        QCOMPARE(f, felder);
        QCOMPARE(e, ergebnisse);
    }

    // Besides the title, each row lists the seven protocol lines. Input lines write "000 °" with a
    // space before the unit and the signs "Str"/"Stg", while result lines write "045°".
    void protokoll_data()
    {
        QTest::addColumn<Stromaufgabe>("aufgabe");
        QTest::addColumn<QStringList>("eingaben");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QStringList>("zeilen");
        QTest::newRow("1. Aufgabe")
            << Stromaufgabe::Erste << QStringList{"000", "5", "090", "5"} << "1. Stromaufgabe"
            << QStringList{"Eingaben:      Kurs durchs Wasser   [KdW]     000 °",
                           "               Fahrt durchs Wasser  [FdW]     5 kn",
                           "               Stromrichtung        [Str]     090 °",
                           "               Stromgeschwindigkeit [Stg]     5 kn",
                           "Ergebnis:      Kurs über Grund [KüG] =        045°",
                           "               Fahrt über Grund [FüG] =       7,1 kn",
                           "               Beschickung Strom [BS] =       45,0°"};
        QTest::newRow("2. Aufgabe")
            << Stromaufgabe::Zweite << QStringList{"045", "5", "090", "5"} << "2. Stromaufgabe"
            << QStringList{"Eingaben:      Kurs über Grund      [KüG]     045 °",
                           "               Fahrt durchs Wasser  [FdW]     5 kn",
                           "               Stromrichtung        [Str]     090 °",
                           "               Stromgeschwindigkeit [Stg]     5 kn",
                           "Ergebnis:      Kurs durchs Wasser [KdW] =     000°",
                           "               Fahrt über Grund [FüG] =       7,1 kn",
                           "               Beschickung Strom [BS] =       45,0°"};
        QTest::newRow("3. Aufgabe")
            << Stromaufgabe::Dritte << QStringList{"000", "5", "045", "7,1"} << "3. Stromaufgabe"
            << QStringList{"Eingaben:      Kurs durchs Wasser   [KdW]     000 °",
                           "               Fahrt durchs Wasser  [FdW]     5 kn",
                           "               Kurs über Grund      [KüG]     045 °",
                           "               Fahrt über Grund     [FüG]     7,1 kn",
                           "Ergebnis:      Stromrichtung [Str] =          090°",
                           "               Stromgeschwindigkeit [Stg] =   5,0 kn",
                           "               Beschickung Strom [BS] =       45,0°"};
        // A zero BS keeps two integer digits, "00,0°", as in the window's result.
        QTest::newRow("1. Aufgabe, BS null")
            << Stromaufgabe::Erste << QStringList{"000", "5", "180", "5"} << "1. Stromaufgabe"
            << QStringList{"Eingaben:      Kurs durchs Wasser   [KdW]     000 °",
                           "               Fahrt durchs Wasser  [FdW]     5 kn",
                           "               Stromrichtung        [Str]     180 °",
                           "               Stromgeschwindigkeit [Stg]     5 kn",
                           "Ergebnis:      Kurs über Grund [KüG] =        000°",
                           "               Fahrt über Grund [FüG] =       0,0 kn",
                           "               Beschickung Strom [BS] =       00,0°"};
    }
    // The protocol is built from the texts the window shows, not from the raw inputs, so it
    // repeats the written-back and rounded forms. For valid results m must stay empty.
    void protokoll()
    {
        QFETCH(Stromaufgabe, aufgabe);
        QFETCH(QStringList, eingaben);
        QFETCH(QString, titel);
        QFETCH(QStringList, zeilen);
        const Strom_Ausgang a = Strom_Berechnen(aufgabe, Felder<4>(eingaben));
        Rechenmeldungen m;
        const auto z = Strom_Protokollzeilen(aufgabe, a.felder, a.ergebnisse, m);
        QVERIFY(m.empty());
        QCOMPARE(Q(Strom_Protokolltitel(aufgabe)), titel);
        QCOMPARE(Liste(z), zeilen);
        for (const QString& s : zeilen) {  // labels 46 wide: the values begin in column 47
            // Index 45 must be a space and index 46 not a space, so every value starts exactly at
            // index 46 whatever the label's length.
            QVERIFY(s.left(46).endsWith(' '));
            QVERIFY(s.at(46) != ' ');
        }
    }

    // With "---" results no line is produced and message 2 is reported instead.
    void protokollOhneErgebnis()
    {
        Rechenmeldungen m;
        const auto z = Strom_Protokollzeilen(Stromaufgabe::Erste, {"000", "5", "090", "5"}, {"---", "---", "---"}, m);
        QVERIFY(z.empty());
        QCOMPARE(Meldungskette(m), QStringLiteral("2"));
    }
};

// No QApplication is created; these tests need no widgets.
QTEST_APPLESS_MAIN(TstStrom)
#include "tst_strom.moc"
