// Course conversion: the deviation lookup, the chain MgK, Abl, mwK, Mw, rwK, BW, KdW, BS, KüG both
// ways as the window shows it, and its protocol record.

#include "terrestrial/modKursbeschickung.h"
#include "terrestrial/modRichtung.h"

#include "tests/support/Rechenpruefung.h"

#include <QtTest>

#include <array>
#include <cmath>
#include <limits>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// The settings' default steering table ("000°" ... "350°"), beside the deviation table ABLENKUNG.
const std::array<double, 36> STEUER{-2, 1, 3,  5,  6,  7,  9,  9,  10,  10,  10, 9,
                                    8,  7, 6,  5,  5,  3,  2,  2,  1,   -1,  -2, -3,
                                    -4, -6, -7, -9, -10, -10, -10, -9, -8, -7, -5, -3};
const double NAN_WERT = std::numeric_limits<double>::quiet_NaN();

std::array<double, 36> Tabelle(std::initializer_list<std::pair<int, double>> aenderungen)
{
    auto t = ABLENKUNG;
    for (auto [i, v] : aenderungen) t[static_cast<std::size_t>(i)] = v;
    return t;
}

}  // namespace

Q_DECLARE_METATYPE(GegebenerKurs)

class TstKursbeschickung : public QObject {
    Q_OBJECT

private slots:
    // Checks the rounding, reduction and angle rules that the course chain and its displayed
    // fields rest on.
    void richtungsregeln()
    {
        // Whole numbers as the course fields read them: halves to even.
        QCOMPARE(Ganze_Zahl(2.5), 2.0);
        // 3,5 goes up to 4 while 2,5 goes down to 2, so halves go to the even neighbour, not away
        // from zero.
        QCOMPARE(Ganze_Zahl(3.5), 4.0);
        QCOMPARE(Ganze_Zahl(-2.5), -2.0);
        QCOMPARE(Ganze_Zahl(-0.4), 0.0);
        // The result is +0, not −0, so a small negative value never shows as a signed zero.
        QVERIFY(!std::signbit(Ganze_Zahl(-0.4)));
        // Values too large for a whole number are rejected with out_of_range, and NaN with
        // domain_error, rather than being rounded.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Ganze_Zahl(40000));
        QVERIFY_THROWS_EXCEPTION(std::domain_error, Ganze_Zahl(NAN_WERT));
        // An empty text reads as 0, which is why empty course fields count 0 in the chain. A lone
        // sign has no digits and is rejected.
        QCOMPARE(Ganze_Zahl_lesen(""), 0.0);
        QCOMPARE(Ganze_Zahl_lesen("+5"), 5.0);
        QCOMPARE(Ganze_Zahl_lesen("-03"), -3.0);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Ganze_Zahl_lesen("-"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Ganze_Zahl_lesen("+"));
        // N(x): reduced, then rounded; 359,5 gives 360 by that rule.
        QCOMPARE(Kurs_runden(400), 40.0);
        // -10 is first reduced into 0..360, giving 350, and then rounded.
        QCOMPARE(Kurs_runden(-10), 350.0);
        // -0,5 reduces to 359,5, whose even neighbour is 360. The rounded value is not reduced
        // again, so 360 can come out.
        QCOMPARE(Kurs_runden(-0.5), 360.0);
        QCOMPARE(Kurs_runden(360), 0.0);
        // 0,5 goes to its even neighbour 0.
        QCOMPARE(Kurs_runden(0.5), 0.0);
        // Only a floating-point residue below 360 is north.
        QCOMPARE(Richtung_ohne_Rest(359.99999999999997), 0.0);
        // Only a value that differs from 360 by floating-point residue becomes 0. 359,6 is a real
        // direction and is kept.
        QCOMPARE(Richtung_ohne_Rest(359.6), 359.6);
        QCOMPARE(Richtung_ohne_Rest(0.0), 0.0);
        QCOMPARE(Richtung_ohne_Rest(123.0), 123.0);
        // Nautical to mathematical directions.
        QCOMPARE(Mathematischer_Winkel(0), 90.0);
        QCOMPARE(Mathematischer_Winkel(90), 0.0);
        QCOMPARE(Mathematischer_Winkel(180), 270.0);
        QCOMPARE(Mathematischer_Winkel(270), 180.0);
        QCOMPARE(Mathematischer_Winkel(45), 45.0);
    }

    // Table cells use a decimal comma and may carry a leading zero or a sign. Anything that is not
    // a number becomes NaN, an empty entry, not 0.
    void tabellenwert()
    {
        QCOMPARE(Tabellenwert_lesen("-02"), -2.0);
        QCOMPARE(Tabellenwert_lesen("01"), 1.0);
        QCOMPARE(Tabellenwert_lesen("2,5"), 2.5);
        QVERIFY(std::isnan(Tabellenwert_lesen("")));
        QVERIFY(std::isnan(Tabellenwert_lesen("-")));
        QVERIFY(std::isnan(Tabellenwert_lesen("x")));
    }

    // Each row names the table, the course, whether a value is expected and the expected
    // deviation. Every table has 36 entries, one per 10°.
    void interpolation_data()
    {
        QTest::addColumn<int>("tabelle");  // 0 deviation, 1 steering, 2 with changes below
        QTest::addColumn<double>("kurs");
        QTest::addColumn<bool>("gefunden");
        QTest::addColumn<double>("ablenkung");
        QTest::newRow("035 halbe Strecke 5..7") << 0 << 35.0 << true << 6.0;
        // 033 lies 0,3 of the way from 030 (5) to 040 (7): 5 + 0,3 × 2 = 5,6, rounded to 6.
        QTest::newRow("033 5,6 gerundet") << 0 << 33.0 << true << 6.0;
        QTest::newRow("031 5,2 gerundet") << 0 << 31.0 << true << 5.0;
        QTest::newRow("030 Eintrag") << 0 << 30.0 << true << 5.0;
        QTest::newRow("000 Eintrag -02") << 0 << 0.0 << true << -2.0;
        QTest::newRow("270 Eintrag -08") << 0 << 270.0 << true << -8.0;
        // Between 350 and 360 the upper neighbour is the entry for 000, so the table wraps around.
        QTest::newRow("355 zwischen 350 und 000") << 0 << 355.0 << true << -3.0;
        QTest::newRow("359 gegen 000") << 0 << 359.0 << true << -2.0;
        // Interpolated halves go away from zero, −0,5 to −1, unlike Ganze_Zahl's halves to even.
        QTest::newRow("005 -0,5 weg von null") << 0 << 5.0 << true << -1.0;
        QTest::newRow("215 -1,5 weg von null") << 0 << 215.0 << true << -2.0;
        // STEUER[4] = 6 and STEUER[5] = 7 give 6,5 at 045, rounded away from zero to 7. At 041, 6
        // + 0,1 = 6,1 gives 6.
        QTest::newRow("Steuertabelle 045") << 1 << 45.0 << true << 7.0;
        QTest::newRow("Steuertabelle 041") << 1 << 41.0 << true << 6.0;
        // STEUER[26] = −7 and STEUER[27] = −9, so halfway is exactly −8.
        QTest::newRow("Steuertabelle 265") << 1 << 265.0 << true << -8.0;
        // 10 + 5 × 0,1 is exactly a half: rounded away from zero, whatever the binary residue.
        QTest::newRow("131: 10,5 wird 11") << 2 << 131.0 << true << 11.0;
        // 10 + 0,7 × (15 − 10) = 13,5, rounded to 14.
        QTest::newRow("137: 13,5 wird 14") << 2 << 137.0 << true << 14.0;
        // An entry is taken as it stands, without rounding.
        QTest::newRow("Eintrag 2,5 ungerundet") << 2 << 0.0 << true << 2.5;
        // Entry 10 (100°) is NaN, so 105 has no value. At 095 the upper neighbour is that empty
        // entry, yet 090 falls exactly on entry 9 and still resolves.
        QTest::newRow("leerer Eintrag") << 2 << 105.0 << false << 0.0;
        QTest::newRow("leerer Nachbar") << 2 << 95.0 << false << 0.0;
        QTest::newRow("leerer Nachbar, auf dem Eintrag") << 2 << 90.0 << true << 10.0;
        // 360 is looked up as 000.
        QTest::newRow("360 ist 000") << 0 << 360.0 << true << -2.0;
    }
    // The modified table is built in every row, and rows with tabelle 0 or 1 ignore it. The value
    // is compared only when one is expected.
    void interpolation()
    {
        QFETCH(int, tabelle);
        QFETCH(double, kurs);
        QFETCH(bool, gefunden);
        QFETCH(double, ablenkung);
        const auto geaendert = Tabelle({{13, 10}, {14, 15}, {0, 2.5}, {10, NAN_WERT}});
        const std::array<double, 36>& t = tabelle == 0 ? ABLENKUNG : tabelle == 1 ? STEUER : geaendert;
        const auto a = Ablenkung_interpolieren(t, kurs);
        QCOMPARE(a.has_value(), gefunden);
        if (gefunden) QCOMPARE(*a, ablenkung);
    }

    // A table shorter than 36 entries gives no value, and so does a negative course: the lookup
    // does not reduce the course as Kurs_runden does. A vector of 36 works like the array.
    void tabellengroesse()
    {
        const std::vector<double> kurz(35, 1.0);
        QVERIFY(!Ablenkung_interpolieren(kurz, 35).has_value());
        QVERIFY(!Ablenkung_interpolieren(ABLENKUNG, -10).has_value());
        const std::vector<double> voll(ABLENKUNG.begin(), ABLENKUNG.end());
        QCOMPARE(*Ablenkung_interpolieren(voll, 35), 6.0);
    }

    // Fields run in the window's order. The expected fields are the texts after the computation.
    // mgFw is Abl + Mw and bws is BW + BS, both shown with a degree sign.
    void berechnen_data()
    {
        QTest::addColumn<GegebenerKurs>("gegeben");
        QTest::addColumn<QStringList>("felder");  // MgK Abl mwK Mw rwK BW KdW BS KüG
        QTest::addColumn<bool>("abl");            // "+ Abl" checked
        QTest::addColumn<bool>("mw");             // "+ Mw" checked
        QTest::addColumn<QString>("mwWert");
        QTest::addColumn<int>("tabellen");        // 0 default, 1 entry "000°" empty, 2 entry "000°" -0,5
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<QString>("mgFw");
        QTest::addColumn<QString>("bws");
        QTest::addColumn<QString>("meldungen");
        using G = GegebenerKurs;
        const QStringList leer{"", "", "", "", "", "", "", "", ""};

        // Forward: MgK 35 + Abl 6 (the table at 035) = mwK 41, and + Mw 1 from the setting = rwK
        // 42. BW and BS of 0 leave KdW and KüG at 42. MgFw is 6 + 1 = 7.
        QTest::newRow("MgK 035 mit Tabellen")
            << G::MgK << QStringList{"035", "", "", "", "", "0", "", "0", ""} << true << true << "1" << 0
            << QStringList{"035", "06", "041", "01", "042", "00", "042", "00", "042"} << "07°" << "00°" << "";
        // 0 − 2 = −2 reduces to 358. MgFw is −2 + 1 = −1, shown as "-01°".
        QTest::newRow("MgK 000: Eintrag 000°")
            << G::MgK << QStringList{"000", "", "", "", "", "", "", "", ""} << true << true << "1" << 0
            << QStringList{"000", "-02", "358", "01", "359", "00", "359", "00", "359"} << "-01°" << "00°" << "";
        QTest::newRow("MgK 355: 350° gegen 000°")
            << G::MgK << QStringList{"355", "", "", "", "", "", "", "", ""} << true << true << "1" << 0
            << QStringList{"355", "-03", "352", "01", "353", "00", "353", "00", "353"} << "-02°" << "00°" << "";
        // Backward from KüG: 10 − BS 5 = KdW 5, − BW (−3) = rwK 8, − Mw 2 = mwK 6, − Abl 0 = MgK
        // 6. A typed "+5" is shown as "05", and BWS is −3 + 5 = 2.
        QTest::newRow("KüG 010 rückwärts, alles getippt")
            << G::KueG << QStringList{"", "0", "", "2", "", "-3", "", "+5", "010"} << false << false << "1" << 0
            << QStringList{"006", "00", "006", "02", "008", "-03", "005", "05", "010"} << "02°" << "02°" << "";
        QTest::newRow("MgK 400 wird 040")
            << G::MgK << QStringList{"400", "0", "", "0", "", "", "", "", ""} << false << false << "1" << 0
            << QStringList{"040", "00", "040", "00", "040", "00", "040", "00", "040"} << "00°" << "00°" << "";
        QTest::newRow("MgK -10 wird 350")
            << G::MgK << QStringList{"-10", "", "", "", "", "", "", "", ""} << false << false << "1" << 0
            << QStringList{"350", "00", "350", "00", "350", "00", "350", "00", "350"} << "00°" << "00°" << "";
        // With mwK given, Abl comes from the steering table at mwK: 6,5 rounds to 7, so MgK = 45 −
        // 7 = 38.
        QTest::newRow("mwK 045: Steuertabelle 6,5 wird 7")
            << G::mwK << QStringList{"", "", "045", "", "", "", "", "", ""} << true << true << "1" << 0
            << QStringList{"038", "07", "045", "01", "046", "00", "046", "00", "046"} << "08°" << "00°" << "";
        // Going back from rwK 42 gives mwK 41. The steering table there gives 6,1, rounded to 6,
        // so the chain lands on the MgK 035 it started from.
        QTest::newRow("rwK 042 nach MgK 035: zurück auf 035")
            << G::rwK << QStringList{"035", "06", "041", "01", "042", "00", "042", "00", "042"} << true << true
            << "1" << 0 << QStringList{"035", "06", "041", "01", "042", "00", "042", "00", "042"} << "07°"
            << "00°" << "";
        // The Mw setting is −3, so mwK = 100 + 3 = 103. STEUER gives 10 − 0,3 = 9,7, rounded to
        // 10, so MgK = 93 and MgFw = 10 − 3 = 7.
        QTest::newRow("rwK 100, Mw-Wert -3")
            << G::rwK << QStringList{"", "", "", "", "100", "", "", "", ""} << true << true << "-3" << 0
            << QStringList{"093", "10", "103", "-03", "100", "00", "100", "00", "100"} << "07°" << "00°" << "";
        // From KdW the chain runs both ways. Backward: rwK = 200 − 4 = 196, then mwK 195, where
        // the steering table gives 2 − 0,5 = 1,5, rounded to 2, so MgK is 193. Forward: KüG = 200
        // − 12 = 188. BWS is 4 − 12 = −8.
        QTest::newRow("KdW 200 mit BW und BS, Steuertabelle 1,5 wird 2")
            << G::KdW << QStringList{"", "", "", "", "", "4", "200", "-12", ""} << true << true << "1" << 0
            << QStringList{"193", "02", "195", "01", "196", "04", "200", "-12", "188"} << "03°" << "-08°" << "";
        // KdW = 5 − 5 = 0, rwK = −3, that is 357, and Mw 2 gives mwK 355. STEUER[35] = −3 and
        // STEUER[0] = −2 give −2,5, rounded to −3, so MgK = 355 + 3 = 358.
        QTest::newRow("KüG 005 über 000 zurück, -2,5 wird -3")
            << G::KueG << QStringList{"", "", "", "", "", "3", "", "5", "005"} << true << true << "2" << 0
            << QStringList{"358", "-03", "355", "02", "357", "03", "000", "05", "005"} << "-01°" << "08°" << "";
        // With + Mw checked, the setting's 1 replaces the typed 5 in the Mw field.
        QTest::newRow("getippte Mw gilt nicht bei + Mw")
            << G::MgK << QStringList{"035", "", "", "5", "", "", "", "", ""} << true << true << "1" << 0
            << QStringList{"035", "06", "041", "01", "042", "00", "042", "00", "042"} << "07°" << "00°" << "";
        // Without + Abl the typed −12 is used: 35 − 12 = 23, and MgFw is −12 + 1 = −11.
        QTest::newRow("getippte Abl ohne + Abl")
            << G::MgK << QStringList{"035", "-12", "", "", "", "", "", "", ""} << false << true << "1" << 0
            << QStringList{"035", "-12", "023", "01", "024", "00", "024", "00", "024"} << "-11°" << "00°" << "";
        // BW and BS have no limit and only courses are reduced: 10 + 999 = 1009, that is 289, and
        // 289 − 999 = −710, that is 10. The fields keep 999 and −999.
        QTest::newRow("große Beschickungen ohne Grenze")
            << G::MgK << QStringList{"010", "0", "", "0", "", "999", "", "-999", ""} << false << false << "1" << 0
            << QStringList{"010", "00", "010", "00", "010", "999", "289", "-999", "010"} << "00°" << "00°" << "";
        QTest::newRow("leere Felder zählen 0")
            << G::MgK << leer << false << false << "1" << 0
            << QStringList{"000", "00", "000", "00", "000", "00", "000", "00", "000"} << "00°" << "00°" << "";
        // An empty table entry: message 9, then the chain goes on with the typed Abl.
        QTest::newRow("Eintrag leer: 9, Abl aus dem Feld")
            << G::MgK << QStringList{"000", "04", "", "", "", "", "", "", ""} << true << true << "1" << 1
            << QStringList{"000", "04", "004", "01", "005", "00", "005", "00", "005"} << "05°" << "00°" << "9";
        // MgK 005 lies between the empty 000 entry and 010, so the lookup fails here too. With the
        // Abl field empty, Abl counts 0.
        QTest::newRow("Eintrag leer, Feld leer: Abl 0")
            << G::MgK << QStringList{"005", "", "", "", "", "", "", "", ""} << true << true << "1" << 1
            << QStringList{"005", "00", "005", "01", "006", "00", "006", "00", "006"} << "01°" << "00°" << "9";
        // Without + Abl the table is not consulted, so its gap raises no message.
        QTest::newRow("Eintrag leer, ohne + Abl keine Meldung")
            << G::MgK << QStringList{"000", "04", "", "", "", "", "", "", ""} << false << true << "1" << 1
            << QStringList{"000", "04", "004", "01", "005", "00", "005", "00", "005"} << "05°" << "00°" << "";
        // The chain's own rule: 359,5 is rounded to 360 and shown so.
        QTest::newRow("Eintrag -0,5: mwK 360 nach der Regel")
            << G::MgK << QStringList{"000", "", "", "", "", "", "", "", ""} << true << false << "1" << 2
            << QStringList{"000", "-01", "360", "00", "000", "00", "000", "00", "000"} << "-01°" << "00°" << "";
        // Errors of the command: the fields keep their texts.
        QTest::newRow("nur ein Vorzeichen")
            << G::MgK << QStringList{"035", "", "", "", "", "-", "", "", ""} << true << true << "1" << 0
            << QStringList{"035", "", "", "", "", "-", "", "", ""} << "" << "" << "100 cmdBerechnen_Click";
        // A lone "+" in the given course field fails like a lone "-" in BW: message 100, berechnet
        // false, and no field rewritten.
        QTest::newRow("nur ein Plus im Kursfeld")
            << G::MgK << QStringList{"035", "", "", "", "", "", "", "", "+"} << true << true << "1" << 0
            << QStringList{"035", "", "", "", "", "", "", "", "+"} << "" << "" << "100 cmdBerechnen_Click";
        QTest::newRow("Mw Wert keine Zahl")
            << G::MgK << QStringList{"035", "", "", "", "", "", "", "", ""} << true << true << "x" << 0
            << QStringList{"035", "", "", "", "", "", "", "", ""} << "" << "" << "100 cmdBerechnen_Click";
        // An empty Mw setting is an error here because + Mw is checked.
        QTest::newRow("Mw Wert leer")
            << G::MgK << QStringList{"035", "", "", "", "", "", "", "", ""} << true << true << "" << 0
            << QStringList{"035", "", "", "", "", "", "", "", ""} << "" << "" << "100 cmdBerechnen_Click";
        // "x" is not read because + Mw is off. The typed Mw 3 gives rwK 41 + 3 = 44 and MgFw 6 + 3
        // = 9.
        QTest::newRow("Mw Wert unbenutzt ohne + Mw")
            << G::MgK << QStringList{"035", "", "", "3", "", "", "", "", ""} << true << false << "x" << 0
            << QStringList{"035", "06", "041", "03", "044", "00", "044", "00", "044"} << "09°" << "00°" << "";
    }
    // Builds one input per row and picks the deviation table from the tabellen column, with STEUER
    // always as the steering table. berechnet must be false exactly when the messages begin with
    // "100", and MgFw and BWS are compared only after a computation.
    void berechnen()
    {
        QFETCH(GegebenerKurs, gegeben);
        QFETCH(QStringList, felder);
        QFETCH(bool, abl);
        QFETCH(bool, mw);
        QFETCH(QString, mwWert);
        QFETCH(int, tabellen);
        QFETCH(QStringList, erwartet);
        QFETCH(QString, mgFw);
        QFETCH(QString, bws);
        QFETCH(QString, meldungen);
        // These arrays must outlive e, whose table fields are spans that point into them.
        const auto mitLuecke = Tabelle({{0, NAN_WERT}});
        const auto halb = Tabelle({{0, -0.5}});
        Kursbeschickung_Eingabe e;
        e.felder = Felder<9>(felder);
        e.gegeben = gegeben;
        e.ablenkungAusTabelle = abl;
        e.missweisungAusEinstellung = mw;
        e.mwWert = mwWert.toStdString();
        e.ablenkungstabelle = tabellen == 1 ? std::span<const double>(mitLuecke)
                              : tabellen == 2 ? std::span<const double>(halb)
                                              : std::span<const double>(ABLENKUNG);
        e.steuertabelle = STEUER;
        const Kursbeschickung_Ausgang a = Kursbeschickung_Berechnen(e);
        QCOMPARE(Meldungskette(a.meldungen), meldungen);
        QCOMPARE(a.berechnet, !meldungen.startsWith("100"));
        QCOMPARE(Liste(a.felder), erwartet);
        if (a.berechnet) {
            QCOMPARE(Q(a.mgFw), mgFw);
            QCOMPARE(Q(a.bws), bws);
        }
    }

    void kurskette()
    {
        // The chain on numbers; with the tables off, the given Abl is used.
        Kurswerte w;
        w.KueG = 10;
        w.BS = 5;
        w.BW = -3;
        w.Mw = 2;
        // With the tables off and the spans empty, the chain runs on the given numbers: KüG 10,
        // KdW 5, rwK 8, mwK 6, MgK 6. MgK equals mwK, so Abl counts 0.
        const Kursrechnung r = Kurskette(w, GegebenerKurs::KueG, false, {}, {});
        QCOMPARE(r.werte.KdW, 5.0);
        QCOMPARE(r.werte.rwK, 8.0);
        QCOMPARE(r.werte.mwK, 6.0);
        QCOMPARE(r.werte.MgK, 6.0);
        QVERIFY(!r.ablenkungFehlt);
        // Tables on but missing: the lookup fails, Abl stays.
        w.Abl = 3;
        // The tables are on but both spans are empty, so the lookup fails and ablenkungFehlt is
        // set. The Abl of 3 is kept, giving MgK = 6 − 3 = 3.
        const Kursrechnung s = Kurskette(w, GegebenerKurs::KueG, true, {}, {});
        QVERIFY(s.ablenkungFehlt);
        QCOMPARE(s.werte.MgK, 3.0);
    }

    // The record has the chain lines with a divider after each sum, a blank line, then MgFw and
    // BWS. Labels are padded so every value starts in the same column, and a degree sign is
    // appended to each stored text.
    void protokoll()
    {
        const std::array<std::string, 9> f{"035", "06", "041", "01", "042", "00", "042", "00", "042"};
        Rechenmeldungen m;
        const auto z = Kursbeschickung_Protokollzeilen(f, "07°", "00°", m);
        QVERIFY(m.empty());
        const QStringList erwartet{
            "Magnetkompasskurs [MgK]                035°",
            "+ Ablenkung [Abl]                      06°",
            "----------------------------------------------",
            "missweisender Kurs [mwK]               041°",
            "+ Missweisung [Mw]                     01°",
            "----------------------------------------------",
            "rechtweisender Kurs [rwK]              042°",
            "+ Beschickung Wind [BW]                00°",
            "----------------------------------------------",
            "Kurs durchs Wasser [KdW]               042°",
            "+ Beschickung Strom [BS]               00°",
            "----------------------------------------------",
            "Kurs über Grund [KüG]                  042°",
            "",
            "Magnetkompassfehlweisung [MgFw]        07°",
            "Beschickung Wind/Strom [BWS]           00°",
        };
        QStringList ist;
        for (const auto& s : z) ist << Q(s);
        QCOMPARE(ist, erwartet);
        QCOMPARE(QString::fromUtf8(KURSBESCHICKUNG_TITEL), QStringLiteral("Kursbeschickung"));

        // Texts edited after the computation are written as they stand.
        auto g = f;
        // y[7] is the BW line and y[12] the KüG line. An empty text yields just "°".
        g[FELD_BW] = "-7";
        g[FELD_KUEG] = "";
        const auto y = Kursbeschickung_Protokollzeilen(g, "07°", "00°", m);
        QCOMPARE(Q(y[7]), QStringLiteral("+ Beschickung Wind [BW]                -7°"));
        QCOMPARE(Q(y[12]), QStringLiteral("Kurs über Grund [KüG]                  °"));

        // Nothing computed since opening or "Löschen": message 2, nothing written.
        const auto leer = Kursbeschickung_Protokollzeilen(f, "--- °", "--- °", m);
        QVERIFY(leer.empty());
        QCOMPARE(Meldungskette(m), QStringLiteral("2"));
    }
};

QTEST_APPLESS_MAIN(TstKursbeschickung)
#include "tst_kursbeschickung.moc"
