// Great-circle and rhumb-line navigation: worked figures, the list of
// meridian crossings, the messages in their order and the protocol record, byte for byte.

#include "terrestrial/modGrosskreis.h"

#include "tests/support/Rechenpruefung.h"

#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// A position as typed: "53°32,5'N", "009°58,3'E" (hemisphere letter last).
Ortseingaben Orte(const QString& b1, const QString& l1, const QString& b2, const QString& l2)
{
    // Splits each typed position into the mask text and its hemisphere letter, e.g. "53°32,5'N" →
    // "53°32,5'" and "N". The boxes are filled in the order start latitude, start longitude,
    // destination latitude, destination longitude, which is the order the mskEingabe index in the
    // messages follows.
    Ortseingaben e;
    const QString t[4] = {b1, l1, b2, l2};
    for (int i = 0; i < 4; ++i) {
        e.masken[i] = t[i].chopped(1).toStdString();
        e.buchstaben[i] = t[i].right(1).toStdString();
    }
    return e;
}

// The longitude part of a crossing line: "009°E ", "074°W", "180°   ", "000°   ".
QString Meridiantext(int l)
{
    // Pads the degrees to three digits. 0 and ±180 get three blanks, west gets "W" and east gets
    // "E " with a trailing blank, so −74 → "074°W" and 9 → "009°E ".
    const QString grad = QStringLiteral("%1°").arg(std::abs(l), 3, 10, QLatin1Char('0'));
    if (l == 0 || std::abs(l) == 180) return grad + "   ";
    return grad + (l < 0 ? "W" : "E ");
}

// The meridians from `von` to `bis` (east positive) stepping by `schritt` across 180 if need be.
QStringList Meridianfolge(int von, int bis, int schritt)
{
    QStringList l;
    // Steps from von to bis, including both ends, folding past ±180 into the other sign; 180 and
    // −180 count as one meridian. Meridianfolge(9, −74, −1) runs from 009°E down to 000° and on to
    // 074°W, 84 entries; (170, −170, 1) gives 21 entries. The loop stops only on reaching bis.
    for (int x = von;; x += schritt) {
        if (x > 180) x -= 360;
        if (x < -180) x += 360;
        l << Meridiantext(x);
        if (x == bis || (std::abs(x) == 180 && std::abs(bis) == 180)) break;
    }
    return l;
}

// A six-line notice that replaces the crossing list when the course line lies on a meridian or on
// the equator. Its first line is a single blank, unlike the empty string that starts a crossing
// list.
const QStringList HINWEIS_MERIDIAN{" ", "       Kurslinie liegt", " ", "               auf", " ", "           Meridian!"};
const QStringList HINWEIS_AEQUATOR{" ", "       Kurslinie liegt", " ", "               auf", " ", "           Äquator!"};

}  // namespace

class TstGrosskreis : public QObject {
    Q_OBJECT

private slots:
    // ---- results as shown; "" leaves a figure the Part does not name unchecked -------------------
    void ergebnisse_data()
    {
        QTest::addColumn<QString>("b1");
        QTest::addColumn<QString>("l1");
        QTest::addColumn<QString>("b2");
        QTest::addColumn<QString>("l2");
        QTest::addColumn<QString>("dG");
        QTest::addColumn<QString>("ak");
        QTest::addColumn<QString>("ek");
        QTest::addColumn<QString>("loxD");
        QTest::addColumn<QString>("loxK");

        // An empty cell in a row skips that comparison.
        QTest::newRow("Hamburg - New York") << "53°32,5'N" << "009°58,3'E" << "40°42,0'N" << "074°00,0'W"
                                            << "3307,5 sm" << "293,2 °" << "226,1 °" << "3490,5 sm" << "257,2 °";
        // On the equator 10° of longitude give 10·60 = 600 sm on course 090.
        QTest::newRow("Äquator 10° nach Osten") << "00°00,0'N" << "000°00,0'E" << "00°00,0'N" << "010°00,0'E"
                                                << "" << "" << "" << "600,0 sm" << "90,0 °";
        // On a meridian the initial course shows "0,0 °" but the final course shows "360,0 °".
        QTest::newRow("Meridian nach Norden") << "10°00,0'N" << "005°00,0'E" << "20°00,0'N" << "005°00,0'E"
                                              << "600,0 sm" << "0,0 °" << "360,0 °" << "600,0 sm" << "";
        // Across 180° the route takes the short way of 20°. Along the parallel the rhumb line is
        // 20·60·cos 50° = 771.3 sm, longer than the great circle, whose courses 82.3° and 97.7°
        // lie symmetric about 90°.
        QTest::newRow("über 180°") << "50°00,0'N" << "170°00,0'E" << "50°00,0'N" << "170°00,0'W"
                                   << "769,0 sm" << "82,3 °" << "97,7 °" << "771,3 sm" << "90,0 °";
        // Latitude 90° is accepted as input; from the pole down meridian 000° the rhumb course is
        // 180.
        QTest::newRow("Breite 90° angenommen") << "90°00,0'N" << "000°00,0'E" << "80°00,0'N" << "000°00,0'E"
                                               << "600,0 sm" << "" << "" << "600,0 sm" << "180,0 °";
        // Longitude 180° is accepted; going to 170°E on the equator is 10° west, so 600 sm on 270.
        QTest::newRow("Länge 180° angenommen") << "00°00,0'N" << "180°00,0'E" << "00°00,0'N" << "170°00,0'E"
                                               << "600,0 sm" << "270,0 °" << "" << "600,0 sm" << "270,0 °";
    }
    void ergebnisse()
    {
        QFETCH(QString, b1);
        QFETCH(QString, l1);
        QFETCH(QString, b2);
        QFETCH(QString, l2);
        const GrosskreisAusgang r = Grosskreis_Berechnen(Orte(b1, l1, b2, l2));
        // Any message fails the row, and all messages are listed in the failure text.
        QVERIFY2(r.meldungen.empty(), qPrintable(Meldungen(r.meldungen).join("; ")));
        QFETCH(QString, dG);
        QFETCH(QString, ak);
        QFETCH(QString, ek);
        QFETCH(QString, loxD);
        QFETCH(QString, loxK);
        QVERIFY(r.berechnet);
        if (!dG.isEmpty()) QCOMPARE(Q(r.distanz), dG);
        if (!ak.isEmpty()) QCOMPARE(Q(r.anfangskurs), ak);
        if (!ek.isEmpty()) QCOMPARE(Q(r.endkurs), ek);
        if (!loxD.isEmpty()) QCOMPARE(Q(r.loxodromeDistanz), loxD);
        if (!loxK.isEmpty()) QCOMPARE(Q(r.loxodromerKurs), loxK);
    }

    // ---- the list of meridian crossings ---------------------------------------------------------
    void schnittpunkte_data()
    {
        QTest::addColumn<QString>("b1");
        QTest::addColumn<QString>("l1");
        QTest::addColumn<QString>("b2");
        QTest::addColumn<QString>("l2");
        QTest::addColumn<QStringList>("meridiane");  // λ parts of the lines after the empty first line
        QTest::addColumn<QString>("erste");          // the whole first crossing line, "" unchecked
        QTest::addColumn<QString>("letzte");

        // The start lies east of 009°E, so 009°E is the first meridian crossed. That crossing is
        // at 53°47,0'N because the initial course of 293° first leads north of the start latitude.
        // The destination lies on 074°W, so the last line carries the destination latitude.
        QTest::newRow("Hamburg - New York: 009°E … 074°W, 84 Zeilen")
            << "53°32,5'N" << "009°58,3'E" << "40°42,0'N" << "074°00,0'W" << Meridianfolge(9, -74, -1)
            << "009°E    53°47,0'N" << "074°W   40°42,0'N";
        // Meridians behind the start are not listed: from 010°30'E the list begins at 011°E.
        QTest::newRow("010°E liegt hinter dem Start") << "10°00,0'N" << "010°30,0'E" << "12°00,0'N" << "013°30,0'E"
                                                      << Meridianfolge(11, 13, 1) << "" << "";
        // The 180th meridian appears once, as "180°   ". A start and a destination lying on whole
        // meridians each get a line.
        QTest::newRow("170°E … 180 … 170°W") << "50°00,0'N" << "170°00,0'E" << "50°00,0'N" << "170°00,0'W"
                                             << Meridianfolge(170, -170, 1) << "170°E    50°00,0'N"
                                             << "170°W   50°00,0'N";
        // |a − b| = 179 across the 180th meridian: 181 steps, 090°W is the last meridian crossed.
        QTest::newRow("090°30'E - 089°36'W: 091°E … 090°W") << "40°00,0'N" << "090°30,0'E" << "40°00,0'N"
                                                           << "089°36,0'W" << Meridianfolge(91, -90, 1) << "" << "";
        // Westward, the same meridians come in reverse order of travel, from 090°W over 180 to
        // 091°E.
        QTest::newRow("dieselbe Route westwärts") << "40°00,0'N" << "089°36,0'W" << "40°00,0'N" << "090°30,0'E"
                                                  << Meridianfolge(-90, 91, -1) << "" << "";
        QTest::newRow("179°30'E - 179°30'W: nur 180") << "10°00,0'N" << "179°30,0'E" << "11°00,0'N" << "179°30,0'W"
                                                      << QStringList{Meridiantext(180)} << "" << "";
        QTest::newRow("über 0°: 001°W … 001°E") << "10°00,0'N" << "001°30,0'W" << "11°00,0'N" << "001°30,0'E"
                                                << Meridianfolge(-1, 1, 1) << "" << "";
        // With no whole meridian in between, the list holds only its empty first line.
        QTest::newRow("zwischen zwei Meridianen: keiner") << "10°00,0'N" << "010°10,0'E" << "11°00,0'N"
                                                          << "010°50,0'E" << QStringList{} << "" << "";
        // Westward from 010°30'E to 008°30'E the list holds 010°E and 009°E; 008°E lies beyond the
        // destination.
        QTest::newRow("zum Meridian hin: Ziel davor") << "10°00,0'N" << "010°30,0'E" << "11°00,0'N" << "008°30,0'E"
                                                      << Meridianfolge(10, 9, -1) << "" << "";
        QTest::newRow("Start auf dem Äquator") << "00°00,0'N" << "010°00,0'E" << "10°00,0'N" << "012°00,0'E"
                                               << Meridianfolge(10, 12, 1) << "010°E    00°00,0'N"
                                               << "012°E    10°00,0'N";
        // A destination of 180°00,0'W reached from the west ends the list on "180°" padded to
        // seven characters, followed by three blanks and the latitude.
        QTest::newRow("Ziel 180°00,0'W von Westen") << "10°00,0'S" << "170°00,0'W" << "12°00,0'S" << "180°00,0'W"
                                                    << Meridianfolge(-170, -180, -1) << "170°W   10°00,0'S"
                                                    << "180°      12°00,0'S";
    }
    void schnittpunkte()
    {
        QFETCH(QString, b1);
        QFETCH(QString, l1);
        QFETCH(QString, b2);
        QFETCH(QString, l2);
        QFETCH(QStringList, meridiane);
        QFETCH(QString, erste);
        QFETCH(QString, letzte);
        const GrosskreisAusgang r = Grosskreis_Berechnen(Orte(b1, l1, b2, l2));
        QVERIFY(r.berechnet);
        // The first entry is an empty string and each further entry is one crossing, so the size
        // check counts the crossings exactly.
        const QStringList liste = Liste(r.schnittpunkte);
        QVERIFY(!liste.isEmpty());
        QCOMPARE(liste.first(), QString());
        QCOMPARE(liste.size(), meridiane.size() + 1);
        for (int i = 0; i < meridiane.size(); ++i) {
            const QString& z = liste[i + 1];
            QVERIFY2(z.startsWith(meridiane[i]), qPrintable(z + " statt " + meridiane[i]));
            // λ part, then "   00°00,0'N" (12 characters).
            QCOMPARE(z.size(), meridiane[i].size() + 12);
            // After the longitude part come three blanks and a latitude with two-digit degrees,
            // two-digit minutes, one tenth and N or S.
            QVERIFY(QRegularExpression(R"(^ {3}\d\d°\d\d,\d'[NS]$)").match(z.mid(meridiane[i].size())).hasMatch());
        }
        if (!erste.isEmpty()) QCOMPARE(liste[1], erste);
        if (!letzte.isEmpty()) QCOMPARE(liste.last(), letzte);
    }

    void hinweise_data()
    {
        QTest::addColumn<QString>("b1");
        QTest::addColumn<QString>("l1");
        QTest::addColumn<QString>("b2");
        QTest::addColumn<QString>("l2");
        QTest::addColumn<QStringList>("liste");
        QTest::newRow("Äquator") << "00°00,0'N" << "000°00,0'E" << "00°00,0'N" << "010°00,0'E" << HINWEIS_AEQUATOR;
        // Zero latitude counts as the equator whatever the hemisphere letter, here "S" at the
        // start and "N" at the destination.
        QTest::newRow("Äquator westwärts") << "00°00,0'S" << "010°00,0'W" << "00°00,0'N" << "020°00,0'W"
                                           << HINWEIS_AEQUATOR;
        QTest::newRow("Meridian nordwärts") << "10°00,0'N" << "005°00,0'E" << "20°00,0'N" << "005°00,0'E"
                                            << HINWEIS_MERIDIAN;
        QTest::newRow("Meridian südwärts") << "20°00,0'N" << "005°00,0'W" << "10°00,0'S" << "005°00,0'W"
                                           << HINWEIS_MERIDIAN;
        // 180°E and 180°W are the same meridian, so changing only the latitude there gives the
        // meridian notice.
        QTest::newRow("180°E nach 180°W, andere Breite") << "10°00,0'N" << "180°00,0'E" << "20°00,0'N"
                                                         << "180°00,0'W" << HINWEIS_MERIDIAN;
    }
    void hinweise()
    {
        QFETCH(QString, b1);
        QFETCH(QString, l1);
        QFETCH(QString, b2);
        QFETCH(QString, l2);
        QFETCH(QStringList, liste);
        const GrosskreisAusgang r = Grosskreis_Berechnen(Orte(b1, l1, b2, l2));
        QVERIFY(r.berechnet);
        QCOMPARE(Liste(r.schnittpunkte), liste);
    }

    // A crossing line whose minutes round to 60 carries into the degrees.
    void zeilenformat()
    {
        // The start lies on a whole meridian: its line shows the start latitude 10°59,97'.
        const double phi1 = 10.9995;
        // Grosskreis_berechnen takes degrees with north and east positive. 10.9995° is 10°59,97',
        // which rounds to 60,0' and must carry over to 11°00,0'N. The list has four entries: the
        // empty line and 010°E, 011°E and 012°E.
        const Grosskreis g = Grosskreis_berechnen(phi1, 10, 12, 12);
        const auto z = Meridianschnittpunkte(phi1, 10, 12, 12, g.anfangskurs);
        QCOMPARE(z.size(), std::size_t(4));
        QCOMPARE(Q(z.at(0)), QString());
        QCOMPARE(Q(z.at(1)), QStringLiteral("010°E    11°00,0'N"));
        QCOMPARE(Q(z.at(3)), QStringLiteral("012°E    12°00,0'N"));
        // Southern crossings carry "S", western meridians "W" without the blank.
        const Grosskreis s = Grosskreis_berechnen(-30, -10, -31, -12);
        // South and west are passed as negative degrees.
        const auto w = Meridianschnittpunkte(-30, -10, -31, -12, s.anfangskurs);
        QCOMPARE(Q(w.at(1)), QStringLiteral("010°W   30°00,0'S"));
        QCOMPARE(Q(w.at(3)), QStringLiteral("012°W   31°00,0'S"));
    }

    // ---- messages, in order, with the focus ------------------------------------------------------
    void meldungen_data()
    {
        QTest::addColumn<QString>("b1");
        QTest::addColumn<QString>("l1");
        QTest::addColumn<QString>("b2");
        QTest::addColumn<QString>("l2");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<bool>("berechnet");

        // Each row's messages are compared in full and in order. The mskEingabe index names the
        // box that gets the focus.
        QTest::newRow("Breite 90°00,1' abgelehnt") << "90°00,1'N" << "000°00,0'E" << "10°00,0'N" << "000°00,0'E"
                                                   << QStringList{"1| 'Breite'|mskEingabe(0)"} << false;
        QTest::newRow("Zielbreite 90°00,1' abgelehnt") << "10°00,0'N" << "000°00,0'E" << "90°00,1'S" << "000°00,0'E"
                                                       << QStringList{"1| 'Breite'|mskEingabe(2)"} << false;
        QTest::newRow("Minuten 60 abgelehnt") << "10°60,0'N" << "000°00,0'E" << "10°00,0'N" << "000°00,0'E"
                                              << QStringList{"1| 'Breite'|mskEingabe(0)"} << false;
        QTest::newRow("Länge 180°00,1' abgelehnt") << "10°00,0'N" << "180°00,1'E" << "11°00,0'N" << "000°00,0'E"
                                                   << QStringList{"1| 'Länge'|mskEingabe(1)"} << false;
        // Both latitudes are read before either longitude. The start longitude of 999° is invalid
        // too, but the destination latitude of 95° is the one reported.
        QTest::newRow("Zielbreite vor Startlänge gelesen") << "10°00,0'N" << "999°00,0'E" << "95°00,0'N"
                                                           << "000°00,0'E"
                                                           << QStringList{"1| 'Breite'|mskEingabe(2)"} << false;
        QTest::newRow("Ziellänge 181°") << "10°00,0'N" << "000°00,0'E" << "11°00,0'N" << "181°00,0'W"
                                        << QStringList{"1| 'Länge'|mskEingabe(3)"} << false;
        // Identical positions, including 180°E against 180°W, give one message with the focus on
        // the first box and no result.
        QTest::newRow("gleicher Ort") << "10°00,0'N" << "005°00,0'E" << "10°00,0'N" << "005°00,0'E"
                                      << QStringList{"3||mskEingabe(0)"} << false;
        QTest::newRow("180°00,0'E = 180°00,0'W") << "50°00,0'N" << "180°00,0'E" << "50°00,0'N" << "180°00,0'W"
                                                 << QStringList{"3||mskEingabe(0)"} << false;
        QTest::newRow("180°00,0'W = 180°00,0'E, Süd") << "20°00,0'S" << "180°00,0'W" << "20°00,0'S"
                                                      << "180°00,0'E" << QStringList{"3||mskEingabe(0)"} << false;
        // A latitude of 90° S at either end stops the calculation with a message naming
        // cmdBerechnen_Click, while 90° N is computed.
        QTest::newRow("Ziel 90°S: Fehlerfalle") << "10°00,0'N" << "000°00,0'E" << "90°00,0'S" << "010°00,0'E"
                                                << QStringList{"100| cmdBerechnen_Click|"} << false;
        QTest::newRow("Start 90°S: Fehlerfalle") << "90°00,0'S" << "000°00,0'E" << "10°00,0'N" << "010°00,0'E"
                                                 << QStringList{"100| cmdBerechnen_Click|"} << false;
        QTest::newRow("Ziel 90°N gerechnet") << "10°00,0'N" << "000°00,0'E" << "90°00,0'N" << "010°00,0'E"
                                             << QStringList{} << true;
        // Boxes containing only "_" read as zeros, so both positions become 00°00,0'N 000°00,0'E
        // and count as the same place.
        QTest::newRow("leere Felder: gleicher Ort") << "__°__,_'N" << "___°__,_'E" << "__°__,_'N" << "___°__,_'E"
                                                    << QStringList{"3||mskEingabe(0)"} << false;
    }
    void meldungen()
    {
        QFETCH(QString, b1);
        QFETCH(QString, l1);
        QFETCH(QString, b2);
        QFETCH(QString, l2);
        QFETCH(QStringList, meldungen);
        QFETCH(bool, berechnet);
        const GrosskreisAusgang r = Grosskreis_Berechnen(Orte(b1, l1, b2, l2));
        QCOMPARE(Meldungen(r.meldungen), meldungen);
        QCOMPARE(r.berechnet, berechnet);
        if (berechnet) {
            // No figure of a computed result may contain nan or inf or be an empty text.
            for (const auto& t : {r.distanz, r.anfangskurs, r.endkurs, r.loxodromeDistanz, r.loxodromerKurs}) {
                QVERIFY(!Q(t).contains("nan") && !Q(t).contains("inf") && !t.empty());
            }
        }
    }

    // Every "_" becomes "0" in the boxes read; the boxes not yet read stay as they were.
    void vervollstaendigen()
    {
        // The destination latitude of 91° fails. Boxes 0 and 2, read up to that point, are
        // completed ("5_°3_,_'" → "50°30,0'"), while the longitude boxes are left as typed.
        const GrosskreisAusgang r = Grosskreis_Berechnen(Orte("5_°3_,_'N", "_10°__,_'E", "91°__,_'N", "0__°__,_'W"));
        QCOMPARE(Meldungen(r.meldungen), QStringList{"1| 'Breite'|mskEingabe(2)"});
        QCOMPARE(Q(r.eingaben.masken[0]), QStringLiteral("50°30,0'"));
        QCOMPARE(Q(r.eingaben.masken[2]), QStringLiteral("91°00,0'"));
        QCOMPARE(Q(r.eingaben.masken[1]), QStringLiteral("_10°__,_'"));  // read after the destination latitude
        QCOMPARE(Q(r.eingaben.masken[3]), QStringLiteral("0__°__,_'"));

        // When all boxes pass, every mask is completed and the numbers follow the hemisphere
        // letters: "4_°__,_'S" gives −40.0 and "0__°__,_'W" gives 0.0.
        const GrosskreisAusgang g = Grosskreis_Berechnen(Orte("5_°3_,_'N", "_10°__,_'E", "4_°__,_'S", "0__°__,_'W"));
        QVERIFY(g.berechnet);
        QCOMPARE(Q(g.eingaben.masken[1]), QStringLiteral("010°00,0'"));
        QCOMPARE(Q(g.eingaben.masken[2]), QStringLiteral("40°00,0'"));
        QCOMPARE(Q(g.eingaben.masken[3]), QStringLiteral("000°00,0'"));
        QCOMPARE(g.phi2, -40.0);
        QCOMPARE(g.lambda2, 0.0);
    }

    // ---- protocol record ------------------------------------------------------------------------
    void protokoll_data()
    {
        QTest::addColumn<QString>("wegpunktStart");
        QTest::addColumn<QString>("wegpunktZiel");
        QTest::addColumn<QStringList>("zeilen");
        const QStringList ergebnis{
            "Ergebnis:      Distanz =               3307,5 sm",
            "               Anfangskurs =           293,2 °",
            "               Endkurs =               226,1 °",
            "               Loxodrome Distanz =     3490,5 sm",
            "               Loxodromer Kurs =       257,2 °",
        };
        // Each latitude line carries two blanks and the waypoint name; the longitude lines carry
        // no name.
        QTest::newRow("mit Wegpunkten") << "Hamburg" << "New York"
                                        << QStringList{"Eingaben:      Breite Startort          53°32,5'N  Hamburg",
                                                       "               Länge Startort          009°58,3'E",
                                                       "               Breite Zielort           40°42,0'N  New York",
                                                       "               Länge Zielort           074°00,0'W"}
                + ergebnis;
        // Typing in a box clears the waypoint choice: the text after the two blanks is empty.
        QTest::newRow("ohne Wegpunkte") << "" << ""
                                        << QStringList{"Eingaben:      Breite Startort          53°32,5'N  ",
                                                       "               Länge Startort          009°58,3'E",
                                                       "               Breite Zielort           40°42,0'N  ",
                                                       "               Länge Zielort           074°00,0'W"}
                + ergebnis;
    }
    void protokoll()
    {
        QFETCH(QString, wegpunktStart);
        QFETCH(QString, wegpunktZiel);
        QFETCH(QStringList, zeilen);
        const GrosskreisAusgang r = Grosskreis_Berechnen(Orte("53°32,5'N", "009°58,3'E", "40°42,0'N", "074°00,0'W"));
        QVERIFY(r.berechnet);
        // The protocol reads only the display state: the inputs, the two waypoint names and the
        // five result texts, all copied here from the calculation.
        GrosskreisAnzeige a;
        a.eingaben = r.eingaben;
        a.wegpunktStart = wegpunktStart.toStdString();
        a.wegpunktZiel = wegpunktZiel.toStdString();
        a.distanz = r.distanz;
        a.anfangskurs = r.anfangskurs;
        a.endkurs = r.endkurs;
        a.loxodromeDistanz = r.loxodromeDistanz;
        a.loxodromerKurs = r.loxodromerKurs;
        Rechenmeldungen m;
        const QStringList z = Liste(Grosskreis_Protokollzeilen(a, m));
        QVERIFY(m.empty());
        QCOMPARE(z, zeilen);
        // The 8-character latitude and the 9-character longitude end in the same column.
        QCOMPARE(z[0].indexOf("'N"), z[1].indexOf("'E"));
        QCOMPARE(Q(GROSSKREIS_TITEL), QStringLiteral("Großkreisnavigation"));
        // Lines 1–3 are the frame's: two empty lines and the heading.
        QCOMPARE(Q(GROSSKREIS_TITEL + " - Berechnung vom 01.05.2024 12:00:00"),
                 QStringLiteral("Großkreisnavigation - Berechnung vom 01.05.2024 12:00:00"));
    }

    void protokollOhneErgebnis()
    {
        GrosskreisAnzeige a;  // every result "---"
        Rechenmeldungen m;
        // A display without results yields no lines and the single message "2||" in m.
        QVERIFY(Grosskreis_Protokollzeilen(a, m).empty());
        QCOMPARE(Meldungen(m), QStringList{"2||"});
    }

    // ---- the numbers behind the figures ----------------------------------------------------------
    void laenge_data()
    {
        // Laenge_normieren folds any longitude into the range above −180 up to 180. For example:
        // −180 → 180, 190 → −170, 572.75 − 720 = −147.25, −900 + 1080 = 180 and −541 + 720 = 179.
        QTest::addColumn<double>("ein");
        QTest::addColumn<double>("aus");
        QTest::newRow("im Bereich") << -179.5 << -179.5;
        QTest::newRow("180 bleibt") << 180.0 << 180.0;
        QTest::newRow("-180 wird 180") << -180.0 << 180.0;
        QTest::newRow("190") << 190.0 << -170.0;
        QTest::newRow("572,98 (zwei Umläufe)") << 572.75 << -147.25;
        QTest::newRow("-900") << -900.0 << 180.0;
        QTest::newRow("-541") << -541.0 << 179.0;
    }
    void laenge()
    {
        QFETCH(double, ein);
        QFETCH(double, aus);
        QCOMPARE(Laenge_normieren(ein), aus);
    }

    // Near-identical and antipodal positions never make the great circle fail.
    void grenzfaelle()
    {
        for (int i = 0; i < 2000; ++i) {
            // phi runs from −89.9 in steps of 0.09. Each phi is paired with three partners: 0.1'
            // east (d is the boxes' resolution in degrees), 0.1' north, and the antipode at (−phi,
            // 10 − 180 = −170). Partners beyond ±90 are skipped.
            const double phi = -89.9 + i * 0.09;
            const double d = 0.1 / 60.0;
            for (const auto& [p2, l2] : {std::pair{phi, 10.0 + d}, std::pair{phi + d, 10.0}, std::pair{-phi, -170.0}}) {
                if (p2 < -90 || p2 > 90) continue;
                const Grosskreis g = Grosskreis_berechnen(phi, 10.0, p2, l2);
                QVERIFY2(std::isfinite(g.distanz) && std::isfinite(g.anfangskurs) && std::isfinite(g.endkurs),
                         qPrintable(QString("%1 -> %2 %3").arg(phi).arg(p2).arg(l2)));
            }
        }
    }

    // Seeded random positions on the 0,1' grid of the boxes, poles, equator, 0° and 180° often:
    // either message 100 for a latitude of 90° S, or finite results and a crossing list that names
    // exactly the whole meridians on the route, each at the great circle's latitude there.
    void zufaelligeRouten()
    {
        // The fixed seed makes the 6000 cases the same on every run.
        QRandomGenerator zufall(5505);
        // Returns an angle in tenths of a minute; with grenze 90, 54000 tenths = 90°. Three of
        // eight draws give 0, +grenze or −grenze, so the poles, the equator, 0° and 180° come up
        // often. The other draws are uniform over the whole closed range.
        auto winkel = [&](int grenze) {
            const int art = zufall.bounded(8);
            if (art == 0) return 0;
            if (art == 1) return grenze * 600;
            if (art == 2) return -grenze * 600;
            return zufall.bounded(-grenze * 600, grenze * 600 + 1);  // tenths of a minute
        };
        // Writes the tenths in the form the boxes expect. For example, 32125 gives 53° (32125 /
        // 600), 32 minutes (325 / 10) and 5 tenths, i.e. "53°32,5'N". A negative value gives S or
        // W; zero gives N or E.
        auto text = [](int zehntel, bool breite) {
            const int b = std::abs(zehntel);
            const QString t = QStringLiteral("%1°%2,%3'")
                                  .arg(b / 600, breite ? 2 : 3, 10, QLatin1Char('0'))
                                  .arg(b % 600 / 10, 2, 10, QLatin1Char('0'))
                                  .arg(b % 10);
            return t + (breite ? (zehntel < 0 ? "S" : "N") : (zehntel < 0 ? "W" : "E"));
        };
        // Captures the meridian's degrees and its suffix, then the latitude's degrees, minutes,
        // tenth and hemisphere.
        const QRegularExpression zeile(R"(^(\d{3})°(E |W|   ) {3}(\d\d)°(\d\d),(\d)'([NS])$)");
        const QRegularExpression ergebnis(R"(^\d+,\d (sm|°)$)");
        int listen = 0;
        for (int fall = 0; fall < 6000; ++fall) {
            const int b1 = winkel(90), l1 = winkel(180), b2 = winkel(90), l2 = winkel(180);
            const GrosskreisAusgang r = Grosskreis_Berechnen(Orte(text(b1, true), text(l1, false), text(b2, true),
                                                                  text(l2, false)));
            const QString fallText = text(b1, true) + " " + text(l1, false) + " -> " + text(b2, true) + " "
                + text(l2, false);
            // 108000 tenths are 180°, so longitudes of ±180 at the same latitude are the same
            // place.
            if (b1 == b2 && (l1 == l2 || (std::abs(l1) == 108000 && std::abs(l2) == 108000))) {
                QCOMPARE(Meldungen(r.meldungen), QStringList{"3||mskEingabe(0)"});
                continue;
            }
            // −54000 tenths are 90° S.
            if (b1 == -54000 || b2 == -54000) {
                QVERIFY2(Meldungen(r.meldungen) == QStringList{"100| cmdBerechnen_Click|"}, qPrintable(fallText));
                continue;
            }
            QVERIFY2(r.berechnet && r.meldungen.empty(), qPrintable(fallText));
            for (const auto& t : {r.distanz, r.anfangskurs, r.endkurs, r.loxodromeDistanz, r.loxodromerKurs})
                QVERIFY2(ergebnis.match(Q(t)).hasMatch(), qPrintable(fallText + ": " + Q(t)));
            const QStringList liste = Liste(r.schnittpunkte);
            if (liste.size() == 6 && liste[0] == " ") continue;  // meridian or equator notice
            QCOMPARE(liste.value(0), QString());

            // Unwrapped route from λ1 over Δλ: every whole meridian in the closed interval.
            const double p1 = b1 / 600.0, p2 = b2 / 600.0, la1 = l1 / 600.0, la2 = l2 / 600.0;
            // Δλ is wrapped into ±180° in exact tenths, and the route runs from l1 to l1 + dz
            // without folding. For example, 170°E to 170°W gives dz = −204000 + 216000 = 12000, so
            // meridians 170 to 190 are expected, with 181 to 190 printed as 179°W to 170°W.
            const double dl = Laengendifferenz(la1, la2);
            int dz = l2 - l1;  // in tenths of a minute, exact
            if (dz < -108000) dz += 216000;
            if (dz > 108000) dz -= 216000;
            // von and bis are the whole degrees at or inside the two ends, so a start or
            // destination lying on a whole meridian is included.
            const long long von = static_cast<long long>(std::ceil(std::min(l1, l1 + dz) / 600.0));
            const long long bis = static_cast<long long>(std::floor(std::max(l1, l1 + dz) / 600.0));
            QStringList erwartet;
            for (long long x = von; x <= bis; ++x) {
                long long m = dl >= 0 ? x : von + bis - x;  // in the direction of travel
                if (m > 180) m -= 360;
                if (m < -180) m += 360;
                erwartet << Meridiantext(static_cast<int>(m));
            }
            // Only lists that pass the size check count towards listen.
            QVERIFY2(liste.size() - 1 == erwartet.size(), qPrintable(fallText + "\n" + liste.join("\n") + "\nsoll\n" + erwartet.join("\n")));
            ++listen;
            for (int i = 1; i < liste.size(); ++i) {
                QVERIFY2(liste[i].startsWith(erwartet[i - 1]), qPrintable(fallText + ": " + liste[i]));
                const auto t = zeile.match(liste[i]);
                QVERIFY2(t.hasMatch(), qPrintable(liste[i]));
                // The latitude check is skipped for Δλ under 1° or over 179° and for latitudes
                // beyond 89°, where sin d or the tangents make the formula ill-conditioned.
                if (std::abs(dl) < 1 || std::abs(dl) > 179 || std::abs(p1) > 89 || std::abs(p2) > 89) continue;
                // Latitude of the great circle at that meridian (textbook form).
                const double lk = (t.captured(2) == "W" ? -1 : 1) * t.captured(1).toDouble();
                const double r1 = p1 * M_PI / 180, r2 = p2 * M_PI / 180;
                const double d = dl * M_PI / 180, a = Laengendifferenz(la1, lk) * M_PI / 180;
                const double soll = std::atan((std::tan(r1) * std::sin(d - a) + std::tan(r2) * std::sin(a)) / std::sin(d))
                    * 180 / M_PI;
                // Converts the displayed latitude back to degrees, e.g. 53°32,5' → 53 + 32.5/60.
                const double ist = (t.captured(6) == "S" ? -1 : 1)
                    * (t.captured(3).toDouble() + (t.captured(4).toDouble() + t.captured(5).toDouble() / 10) / 60);
                // The 0.11' tolerance allows for the 0.1' rounding of the display.
                QVERIFY2(std::abs(soll - ist) * 60 < 0.11, qPrintable(fallText + ": " + liste[i] + " soll "
                                                                       + QString::number(soll, 'f', 5)));
            }
        }
        // More than half of the 6000 cases must reach the list checks, so the checks cannot pass
        // without being exercised.
        QVERIFY(listen > 3000);
    }
};

QTEST_APPLESS_MAIN(TstGrosskreis)
#include "tst_grosskreis.moc"
