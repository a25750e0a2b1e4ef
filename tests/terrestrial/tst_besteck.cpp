// Dead reckoning: both tasks by mid latitude and by Mercator sailing, the messages
// in the order they are due, the course box after the reduction and the protocol record.

#include "core/modAllgemein.h"
#include "terrestrial/modBesteck.h"

#include "tests/support/Rechenpruefung.h"

#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

// Registers the method enum with Qt's meta-type system so it can serve as a column of the data
// tables below and be read back with QFETCH.
Q_DECLARE_METATYPE(pelagrix::Besteckverfahren)

namespace {

// "54°00,0'N" → box text and letter.
void Setzen(Ortseingaben& o, int i, const QString& t)
{
    // Everything but the last character goes into the text box and the last character into the
    // letter box, so each call passes a coordinate that ends in its hemisphere letter.
    o.masken[i] = t.chopped(1).toStdString();
    o.buchstaben[i] = t.right(1).toStdString();
}

// Short names for the two methods keep each table row to one or two lines.
constexpr auto MB = Besteckverfahren::Mittelbreite;
constexpr auto VB = Besteckverfahren::VergroesserteBreite;

// The expected messages are bare codes with empty fields after the bars. The rows show when each
// appears. M4 comes with mid-latitude runs above 600 sm. M5 comes with mid-latitude runs that
// touch a north latitude above 60°, and never with the southern rows. M6 comes with runs across a
// pole.
const QString M4 = QStringLiteral("4||");
const QString M5 = QStringLiteral("5||");
const QString M6 = QStringLiteral("6||");

}  // namespace

// Each foo_data slot fills a table, and its foo slot then runs once per row.
class TstBesteck : public QObject {
    Q_OBJECT

private slots:
    // ---- task 1: destination --------------------------------------------------------------------
    void aufgabe1_data()
    {
        // One row holds a task-1 input set and its outcome. meldungen lists the expected messages
        // in the order they are raised. kursDanach is what the course box holds after the
        // computation, because the computation writes the reduced course back into it.
        QTest::addColumn<Besteckverfahren>("verfahren");
        QTest::addColumn<QString>("breite");
        QTest::addColumn<QString>("laenge");
        QTest::addColumn<QString>("kurs");
        QTest::addColumn<QString>("distanz");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QString>("ziel0");     // "" : no result
        QTest::addColumn<QString>("ziel1");
        QTest::addColumn<QString>("kursDanach");  // the course box afterwards

        // 100 sm on 45° changes the latitude by 100 × cos 45° ≈ 70,7', so 54°00,0'N becomes
        // 55°10,7'N.
        QTest::newRow("MB 54N 10E, 45°, 100 sm") << MB << "54°00,0'N" << "010°00,0'E" << "45" << "100" << QStringList{}
                                                << "55°10,7'N" << "012°02,0'E" << "45";
        QTest::newRow("MB 54N 10E, 225°, 100 sm") << MB << "54°00,0'N" << "010°00,0'E" << "225" << "100" << QStringList{}
                                                 << "52°49,3'N" << "008°01,4'E" << "225";
        // 60 sm due north is one degree, so 65°N becomes 66°00,0'N; the result is still given
        // alongside M5.
        QTest::newRow("MB 65N, 0°, 60 sm: erst 5") << MB << "65°00,0'N" << "000°00,0'E" << "0" << "60" << QStringList{M5}
                                                  << "66°00,0'N" << "000°00,0'E" << "0";
        // The same run mirrored to the south raises no M5.
        QTest::newRow("MB 65S, 180°, 60 sm: keine 5") << MB << "65°00,0'S" << "000°00,0'E" << "180" << "60"
                                                     << QStringList{} << "66°00,0'S" << "000°00,0'E" << "180";
        // From 89°30'N, 60 sm north passes the pole by 30'. Mid latitude raises M5 and then M6,
        // Mercator raises only M6, and neither gives a position.
        QTest::newRow("MB 89°30N über den Pol: 5, dann 6") << MB << "89°30,0'N" << "000°00,0'E" << "0" << "60"
                                                          << QStringList{M5, M6} << "" << "" << "0";
        QTest::newRow("VB 89°30N über den Pol: 6") << VB << "89°30,0'N" << "000°00,0'E" << "0" << "60"
                                                  << QStringList{M6} << "" << "" << "0";
        QTest::newRow("MB 89°30S über den Südpol: 6") << MB << "89°30,0'S" << "000°00,0'E" << "180" << "60"
                                                     << QStringList{M6} << "" << "" << "180";
        // 601 sm is one mile past the mid-latitude limit, so only M4 is raised and no position
        // follows. Row 141 shows that Mercator still computes it.
        QTest::newRow("MB 601 sm: 4") << MB << "54°00,0'N" << "010°00,0'E" << "45" << "601" << QStringList{M4} << ""
                                      << "" << "45";
        QTest::newRow("MB 601 sm über 60°: nur 4") << MB << "65°00,0'N" << "010°00,0'E" << "45" << "601"
                                                   << QStringList{M4} << "" << "" << "45";
        QTest::newRow("VB 601 sm: Ergebnis") << VB << "54°00,0'N" << "010°00,0'E" << "45" << "601" << QStringList{}
                                             << "61°05,0'N" << "023°14,9'E" << "45";
        // 600 sm due north from the equator is exactly 600' = 10°, so the limit itself is still
        // computed.
        QTest::newRow("MB 600 sm: Grenze noch gerechnet") << MB << "00°00,0'N" << "000°00,0'E" << "0" << "600"
                                                          << QStringList{} << "10°00,0'N" << "000°00,0'E" << "0";
        // The course loses whole turns. 370 becomes 10, 9999,99 − 27 × 360 = 279,99, and 720,01 −
        // 2 × 360 = 0,01. Distance 0 leaves the position unchanged, so only the course box is
        // checked.
        QTest::newRow("Kurs 370 wird 10") << MB << "54°00,0'N" << "010°00,0'E" << "370" << "0" << QStringList{}
                                          << "54°00,0'N" << "010°00,0'E" << "10";
        QTest::newRow("Kurs 360,1 wird 0,1") << MB << "54°00,0'N" << "010°00,0'E" << "360,1" << "0" << QStringList{}
                                             << "54°00,0'N" << "010°00,0'E" << "0,1";
        QTest::newRow("Kurs 9999,99") << MB << "54°00,0'N" << "010°00,0'E" << "9999,99" << "0" << QStringList{}
                                      << "54°00,0'N" << "010°00,0'E" << "279,99";
        QTest::newRow("Kurs 720,01") << MB << "54°00,0'N" << "010°00,0'E" << "720,01" << "0" << QStringList{}
                                     << "54°00,0'N" << "010°00,0'E" << "0,01";
        // On course 90 Mercator keeps the latitude and adds 100' / cos 54° ≈ 170,1' = 2°50,1' of
        // longitude. Row 155 shows that 450 is first reduced to 90 and gives the same answer.
        QTest::newRow("VB Kurs 90 hält die Breite") << VB << "54°00,0'N" << "010°00,0'E" << "90" << "100"
                                                   << QStringList{} << "54°00,0'N" << "012°50,1'E" << "90";
        QTest::newRow("VB Kurs 450 = 90 hält die Breite") << VB << "54°00,0'N" << "010°00,0'E" << "450" << "100"
                                                         << QStringList{} << "54°00,0'N" << "012°50,1'E" << "90";
        // A dead-reckoned longitude lies in (−180°, 180°]: 572,99° east is 147°00,8'W.
        QTest::newRow("MB 600 sm Ost von 89N 000°") << MB << "89°00,0'N" << "000°00,0'E" << "90" << "600"
                                                   << QStringList{M5} << "89°00,0'N" << "147°00,8'W" << "90";
        // With Mercator the same run raises no message, so M5 belongs to mid latitude alone.
        QTest::newRow("VB 600 sm Ost von 89N 000°") << VB << "89°00,0'N" << "000°00,0'E" << "90" << "600"
                                                   << QStringList{} << "89°00,0'N" << "147°00,8'W" << "90";
        // 120 sm east on the equator is 2°: 179°E + 2° = 181°, which is reported as 179°00,0'W.
        QTest::newRow("über 180° nach Osten") << MB << "00°00,0'N" << "179°00,0'E" << "90" << "120" << QStringList{}
                                              << "00°00,0'N" << "179°00,0'W" << "90";
        QTest::newRow("über 180° nach Westen") << VB << "00°00,0'N" << "179°00,0'W" << "270" << "120"
                                               << QStringList{} << "00°00,0'N" << "179°00,0'E" << "270";
        // 60 sm west from 179°W lands on −180°. That value lies outside (−180°, 180°], so it is
        // shown as 180°00,0'E.
        QTest::newRow("bis genau 180°W: 180°00,0'E") << VB << "00°00,0'N" << "179°00,0'W" << "270" << "60"
                                                     << QStringList{} << "00°00,0'N" << "180°00,0'E" << "270";
        // An empty course is refused with a message naming the field and its box. The course box
        // stays empty.
        QTest::newRow("Kurs leer") << MB << "54°00,0'N" << "010°00,0'E" << "" << "100"
                                   << QStringList{"1| 'Kurs'|txtEingabe(0)"} << "" << "" << "";
        // The course box already reads 10 although the empty distance is refused, so the course is
        // reduced before the distance is read. Row 173 shows that a refused latitude stops
        // everything before the course is rewritten.
        QTest::newRow("Distanz leer, Kurs schon umgeschrieben") << MB << "54°00,0'N" << "010°00,0'E" << "370" << ""
                                                                << QStringList{"1| 'Distanz'|txtEingabe(1)"} << ""
                                                                << "" << "10";
        QTest::newRow("Breite 90°00,1'") << MB << "90°00,1'N" << "010°00,0'E" << "370" << "1"
                                         << QStringList{"1| 'Breite'|mskEingabe(0)"} << "" << "" << "370";
        // Longitude 180°00,1' is refused, while 180°00,0' is accepted, as rows 166 and 244 show.
        QTest::newRow("Länge 180°00,1'") << MB << "10°00,0'N" << "180°00,1'E" << "0" << "1"
                                         << QStringList{"1| 'Länge'|mskEingabe(1)"} << "" << "" << "0";
        // Starting from the south pole, Mercator ends with message 100 naming cmdBerechnen_Click
        // and no position, on course 0 as on course 10.
        QTest::newRow("VB vom Südpol: Fehlerfalle") << VB << "90°00,0'S" << "000°00,0'E" << "0" << "60"
                                                   << QStringList{"100| cmdBerechnen_Click|"} << "" << "" << "0";
        QTest::newRow("VB vom Südpol, Kurs 10: Fehlerfalle") << VB << "90°00,0'S" << "000°00,0'E" << "10" << "60"
                                                            << QStringList{"100| cmdBerechnen_Click|"} << "" << ""
                                                            << "10";
    }
    // Only the input fields for task 1 are filled. Whether a result is expected comes from ziel0
    // being non-empty, and the positions are compared only when one was computed.
    void aufgabe1()
    {
        QFETCH(Besteckverfahren, verfahren);
        QFETCH(QString, breite);
        QFETCH(QString, laenge);
        QFETCH(QString, kurs);
        QFETCH(QString, distanz);
        QFETCH(QStringList, meldungen);
        QFETCH(QString, ziel0);
        QFETCH(QString, ziel1);
        QFETCH(QString, kursDanach);
        BesteckEingaben e;
        e.aufgabe = Besteckaufgabe::Zielort;
        e.verfahren = verfahren;
        Setzen(e.orte, 0, breite);
        Setzen(e.orte, 1, laenge);
        e.kurs = kurs.toStdString();
        e.distanz = distanz.toStdString();
        const BesteckAusgang r = Besteck_Berechnen(e);
        QCOMPARE(Meldungen(r.meldungen), meldungen);
        QCOMPARE(r.berechnet, !ziel0.isEmpty());
        if (r.berechnet) {
            QCOMPARE(Q(r.ergebnis0), ziel0);
            QCOMPARE(Q(r.ergebnis1), ziel1);
        }
        QCOMPARE(Q(r.eingaben.kurs), kursDanach);
        // This check runs on every row, the refused ones included, so lambda2 must lie in (−180°,
        // 180°] even without a result.
        QVERIFY(r.lambda2 > -180.0 && r.lambda2 <= 180.0);
    }

    // ---- task 2: course and distance ------------------------------------------------------------
    void aufgabe2_data()
    {
        // The start is b1/l1 and the destination b2/l2. kurs and distanz are the expected result
        // texts with their units.
        QTest::addColumn<Besteckverfahren>("verfahren");
        QTest::addColumn<QString>("b1");
        QTest::addColumn<QString>("l1");
        QTest::addColumn<QString>("b2");
        QTest::addColumn<QString>("l2");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QString>("kurs");     // "" : no result
        QTest::addColumn<QString>("distanz");

        QTest::newRow("MB 54N10E - 55N12E") << MB << "54°00,0'N" << "010°00,0'E" << "55°00,0'N" << "012°00,0'E"
                                            << QStringList{} << "49,3 °" << "92,0 sm";
        // Along a parallel, mid latitude gives the distance as Δλ × cos φ: 120' × cos 54° ≈ 70,5
        // sm on course 90,0°.
        QTest::newRow("MB 54N10E - 54N12E") << MB << "54°00,0'N" << "010°00,0'E" << "54°00,0'N" << "012°00,0'E"
                                            << QStringList{} << "90,0 °" << "70,5 sm";
        // Ten degrees of latitude alone is 600', so mid latitude goes past its limit and raises M4
        // with no result, while Mercator gives 605,1 sm.
        QTest::newRow("MB 54N10E - 44N12E: 4") << MB << "54°00,0'N" << "010°00,0'E" << "44°00,0'N" << "012°00,0'E"
                                               << QStringList{M4} << "" << "";
        QTest::newRow("VB 54N10E - 44N12E: keine 4") << VB << "54°00,0'N" << "010°00,0'E" << "44°00,0'N"
                                                     << "012°00,0'E" << QStringList{} << "172,6 °" << "605,1 sm";
        // Two degrees north is 120 sm on course 0,0°. M5 is raised when either end lies above 60°N
        // (see also row 234), yet the result is still given.
        QTest::newRow("MB Ziel über 60°: 5") << MB << "59°00,0'N" << "010°00,0'E" << "61°00,0'N" << "010°00,0'E"
                                             << QStringList{M5} << "0,0 °" << "120,0 sm";
        QTest::newRow("MB Start über 60°: 5") << MB << "61°00,0'N" << "010°00,0'E" << "59°00,0'N" << "010°00,0'E"
                                              << QStringList{M5} << "180,0 °" << "120,0 sm";
        QTest::newRow("MB 61S: keine 5") << MB << "61°00,0'S" << "010°00,0'E" << "62°00,0'S" << "010°00,0'E"
                                         << QStringList{} << "180,0 °" << "60,0 sm";
        QTest::newRow("MB westwärts") << MB << "54°00,0'N" << "012°00,0'E" << "54°00,0'N" << "010°00,0'E"
                                      << QStringList{} << "270,0 °" << "70,5 sm";
        // The 2° of longitude across 180° is taken the short way, so the course is 63,4° to the
        // northeast and not westward.
        QTest::newRow("MB über 180°") << MB << "00°00,0'N" << "179°00,0'E" << "01°00,0'N" << "179°00,0'W"
                                      << QStringList{} << "63,4 °" << "134,2 sm";
        // The same place twice is refused with message 3 on the first box. Rows 244 and 246 show
        // that 180°E and 180°W count as the same meridian.
        QTest::newRow("gleicher Ort MB") << MB << "54°00,0'N" << "010°00,0'E" << "54°00,0'N" << "010°00,0'E"
                                         << QStringList{"3||mskEingabe(0)"} << "" << "";
        QTest::newRow("180°E = 180°W MB") << MB << "54°00,0'N" << "180°00,0'E" << "54°00,0'N" << "180°00,0'W"
                                          << QStringList{"3||mskEingabe(0)"} << "" << "";
        QTest::newRow("180°W = 180°E VB") << VB << "54°00,0'S" << "180°00,0'W" << "54°00,0'S" << "180°00,0'E"
                                          << QStringList{"3||mskEingabe(0)"} << "" << "";
        // A destination at 90°S ends in message 100 with Mercator and gives no result.
        QTest::newRow("VB nach 90°S: Fehlerfalle") << VB << "54°00,0'N" << "010°00,0'E" << "90°00,0'S"
                                                   << "010°00,0'E" << QStringList{"100| cmdBerechnen_Click|"} << ""
                                                   << "";
        // 60 minutes of arc is refused on the destination latitude box, and row 253 refuses 200°
        // on the destination longitude box.
        QTest::newRow("Zielbreite falsch") << VB << "54°00,0'N" << "010°00,0'E" << "54°60,0'N" << "010°00,0'E"
                                           << QStringList{"1| 'Breite'|mskEingabe(2)"} << "" << "";
        QTest::newRow("Ziellänge falsch") << VB << "54°00,0'N" << "010°00,0'E" << "54°00,0'N" << "200°00,0'E"
                                          << QStringList{"1| 'Länge'|mskEingabe(3)"} << "" << "";
    }
    void aufgabe2()
    {
        QFETCH(Besteckverfahren, verfahren);
        QFETCH(QString, b1);
        QFETCH(QString, l1);
        QFETCH(QString, b2);
        QFETCH(QString, l2);
        QFETCH(QStringList, meldungen);
        QFETCH(QString, kurs);
        QFETCH(QString, distanz);
        BesteckEingaben e;
        e.aufgabe = Besteckaufgabe::KursUndDistanz;
        e.verfahren = verfahren;
        Setzen(e.orte, 0, b1);
        Setzen(e.orte, 1, l1);
        Setzen(e.orte, 2, b2);
        Setzen(e.orte, 3, l2);
        e.kurs = "abc";  // the task-1 boxes are not read in task 2
        const BesteckAusgang r = Besteck_Berechnen(e);
        QCOMPARE(Meldungen(r.meldungen), meldungen);
        QCOMPARE(r.berechnet, !kurs.isEmpty());
        if (r.berechnet) {
            QCOMPARE(Q(r.ergebnis0), kurs);
            QCOMPARE(Q(r.ergebnis1), distanz);
        }
        // The course box still reads "abc" afterwards, so task 2 neither rewrites it nor refuses
        // it.
        QCOMPARE(Q(r.eingaben.kurs), QStringLiteral("abc"));
    }

    // Task 1 and task 2 undo each other (Mercator sailing is exact on the rhumb line).
    void hinUndZurueck()
    {
        // A fixed seed draws the same 3000 cases on every run. Start latitudes lie within ±80°,
        // longitudes in [−180°, 180°), courses in [0°, 360°) and distances between 1 and 2001 sm.
        QRandomGenerator zufall(5606);
        for (int i = 0; i < 3000; ++i) {
            const double phi1 = zufall.bounded(160.0) - 80.0, lambda1 = zufall.bounded(360.0) - 180.0;
            const double kurs = zufall.bounded(360.0), dist = 1.0 + zufall.bounded(2000.0);
            const Koppelort z = Koppeln(VB, phi1, lambda1, kurs, dist);
            // Runs that Koppeln stops are skipped, so the round trip is checked only on positions
            // that were computed.
            if (z.abbruch) continue;
            QVERIFY(z.lambda > -180.0 && z.lambda <= 180.0);
            const Loxodrome l = Loxodrome_berechnen(phi1, lambda1, z.phi, z.lambda);
            // Task 2 folds Δλ into ±180°: a rhumb line longer in longitude is not its answer.
            const double dl = kurs == 90 || kurs == 270 ? 0 : TanG(kurs) * Meridionalteile(phi1, z.phi) / 60;
            if (std::abs(dl) >= 180) continue;
            // The distance must come back to a relative 1e-6, which for 1000 sm is 0,001 sm.
            QVERIFY2(std::abs(l.distanz - dist) < 1e-6 * dist,
                     qPrintable(QString("%1 %2 %3 %4 -> %5").arg(phi1).arg(lambda1).arg(kurs).arg(dist).arg(l.distanz)));
            // Courses are compared around the circle. For 359,9999999 against 0,0000001, dk is
            // 359,9999998, and the fold makes it 0,0000002.
            double dk = std::abs(l.kurs - kurs);
            dk = std::min(dk, 360 - dk);
            QVERIFY2(dk < 1e-6, qPrintable(QString("%1 %2").arg(l.kurs).arg(kurs)));
            // Mid latitude near the equator agrees within a tenth of a mile over 100 sm.
            if (std::abs(phi1) < 30) {
                // Here a 100 sm run goes out and back by mid latitude alone.
                const Koppelort m = Koppeln(MB, phi1, lambda1, kurs, 100);
                const Loxodrome b = Mittelbreite_Kurs_und_Distanz(phi1, lambda1, m.phi, m.lambda);
                QVERIFY(std::abs(b.distanz - 100) < 0.1);
            }
        }
    }

    // ---- protocol record ------------------------------------------------------------------------
    void protokoll_data()
    {
        // aufgabe is 1 or 2, and the test maps it onto the task enum.
        QTest::addColumn<int>("aufgabe");
        QTest::addColumn<Besteckverfahren>("verfahren");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QStringList>("zeilen");

        // The lines are compared whole, padding included. The waypoint name follows the start
        // latitude, and the destination latitude line ends in two spaces because no name is set
        // for it.
        QTest::newRow("Aufgabe 1, Mittelbreite")
            << 1 << MB << "Besteckrechnung nach Mittelbreite"
            << QStringList{"Eingaben:      Breite Startort          54°00,0'N  Kiel",
                           "               Länge Startort          010°00,0'E",
                           "               Kurs                    45 °",
                           "               Distanz                 100 sm",
                           "Ergebnis:      Breite Zielort =        55°10,7'N",
                           "               Länge Zielort =         012°02,0'E"};
        QTest::newRow("Aufgabe 2, Mittelbreite")
            << 2 << MB << "Besteckrechnung nach Mittelbreite"
            << QStringList{"Eingaben:      Breite Startort          54°00,0'N  Kiel",
                           "               Länge Startort          010°00,0'E",
                           "               Breite Zielort           55°00,0'N  ",
                           "               Länge Zielort           012°00,0'E",
                           "Ergebnis:      Kurs über Grund =       49,3 °",
                           "               Distanz =               92,0 sm"};
        // Over this short run Mercator gives the same numbers as mid latitude, so only the title
        // differs.
        QTest::newRow("Aufgabe 2, vergrößerte Breite")
            << 2 << VB << "Besteckrechnung nach vergrößerter Breite"
            << QStringList{"Eingaben:      Breite Startort          54°00,0'N  Kiel",
                           "               Länge Startort          010°00,0'E",
                           "               Breite Zielort           55°00,0'N  ",
                           "               Länge Zielort           012°00,0'E",
                           "Ergebnis:      Kurs über Grund =       49,3 °",
                           "               Distanz =               92,0 sm"};
    }
    void protokoll()
    {
        QFETCH(int, aufgabe);
        QFETCH(Besteckverfahren, verfahren);
        QFETCH(QString, titel);
        QFETCH(QStringList, zeilen);
        BesteckEingaben e;
        e.aufgabe = aufgabe == 1 ? Besteckaufgabe::Zielort : Besteckaufgabe::KursUndDistanz;
        e.verfahren = verfahren;
        // All four position boxes and the course and distance are filled, so one input serves both
        // tasks. Each task reads only its own boxes.
        Setzen(e.orte, 0, "54°00,0'N");
        Setzen(e.orte, 1, "010°00,0'E");
        Setzen(e.orte, 2, "55°00,0'N");
        Setzen(e.orte, 3, "012°00,0'E");
        e.kurs = "45";
        e.distanz = "100";
        const BesteckAusgang r = Besteck_Berechnen(e);
        QVERIFY(r.berechnet);
        BesteckAnzeige a;
        a.eingaben = r.eingaben;
        // This name is what appears after the start latitude in the first expected line.
        a.wegpunktStart = "Kiel";
        a.ergebnis0 = r.ergebnis0;
        a.ergebnis1 = r.ergebnis1;
        Rechenmeldungen m;
        QCOMPARE(Liste(Besteck_Protokollzeilen(a, m)), zeilen);
        // A complete display must raise no message while its lines are built.
        QVERIFY(m.empty());
        QCOMPARE(Q(Besteck_Protokolltitel(verfahren)), titel);
    }

    // A default display with no result gives no lines and exactly the message "2||".
    void protokollOhneErgebnis()
    {
        BesteckAnzeige a;
        Rechenmeldungen m;
        QVERIFY(Besteck_Protokollzeilen(a, m).empty());
        QCOMPARE(Meldungen(m), QStringList{"2||"});
    }
};

QTEST_APPLESS_MAIN(TstBesteck)
#include "tst_besteck.moc"
