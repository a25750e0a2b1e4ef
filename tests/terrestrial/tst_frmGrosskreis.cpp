// The great-circle window: figures and crossings through the fields, waypoint choice, its
// messages, and the protocol record as written.

#include "support/Protokollzeilen.h"
#include "support/Testumgebung.h"
#include "support/Wegpunktdatei.h"

#include "core/Textdatei.h"
#include "core/modFehlerbehandlung.h"
#include "core/modProtokoll.h"
#include "terrestrial/frmGrosskreis.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// The file has four lines. The third has a name but no position, so it appears in both lists but
// fills no boxes when it is chosen.
const QStringList WEGPUNKTE = {
    Wegpunktzeile("Hamburg", "53°32,5'", "N", "009°58,3'", "E"),
    Wegpunktzeile("New York", "40°42,0'", "N", "074°00,0'", "W"),
    "Nur ein Name ohne Ort",
    Wegpunktzeile("Kapstadt", "33°55,0'", "S", "018°25,0'", "E"),
};

// Opens the window over a waypoint file holding WEGPUNKTE.
frmGrosskreis* Oeffnen(Fensterumgebung& u)
{
    return Ueber_Wegpunkten_oeffnen<frmGrosskreis>(u, "frmGrosskreis", WEGPUNKTE);
}

// Takes eight values that alternate between a box and its letter, in the order start latitude,
// start longitude, target latitude, target longitude. A box that refuses its text fails with that
// text.
void Eingeben(frmGrosskreis* f, const QStringList& werte)
{
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(f->mskEingabe(i)->setzen(werte[2 * i]), qPrintable(werte[2 * i]));
        f->txtVz(i)->setzen(werte[2 * i + 1]);
    }
}

// Collects the list's item texts in display order.
QStringList Liste(const QListWidget* l)
{
    QStringList z;
    for (int i = 0; i < l->count(); ++i) z << l->item(i)->text();
    return z;
}

}  // namespace

class TstFrmGrosskreis : public QObject {
    Q_OBJECT

private slots:
    void rechnung_data()
    {
        QTest::addColumn<QStringList>("ort");         // the four boxes with their letters
        QTest::addColumn<QStringList>("ergebnis");    // dG, AK, EK, rhumb distance, rhumb course
        QTest::addColumn<QStringList>("schnitte");    // lines the crossing list must hold
        QTest::addColumn<int>("zeilen");
        // Hamburg to New York: 3307,5 sm on the great circle against 3490,5 sm on the rhumb line.
        // The crossings start at 009°E and end at 074°W at the target latitude.
        QTest::newRow("Hamburg - New York")
            << QStringList{"53°32,5'", "N", "009°58,3'", "E", "40°42,0'", "N", "074°00,0'", "W"}
            << QStringList{"3307,5 sm", "293,2 °", "226,1 °", "3490,5 sm", "257,2 °"}
            << QStringList{"", "009°E    53°47,0'N", "074°W   40°42,0'N"} << 85;
        // The start is at 10°30' E, so the crossings begin at 011°E because 010°E lies behind the
        // start. No figures are checked, and the list holds a blank line and three meridians.
        QTest::newRow("Meridian hinter dem Start fehlt")
            << QStringList{"10°00,0'", "N", "010°30,0'", "E", "12°00,0'", "N", "013°30,0'", "E"}
            << QStringList{} << QStringList{"", "011°E ", "012°E ", "013°E "} << 4;
        // Along the equator, 10° of longitude give 600,0 sm (10 × 60), and the list holds a
        // six-line notice instead of crossings.
        QTest::newRow("Äquator")
            << QStringList{"00°00,0'", "N", "000°00,0'", "E", "00°00,0'", "N", "010°00,0'", "E"}
            << QStringList{"600,0 sm", "90,0 °", "90,0 °", "600,0 sm", "90,0 °"}
            << QStringList{" ", "       Kurslinie liegt", " ", "               auf", " ", "           Äquator!"} << 6;
        // Along a meridian, 10° of latitude give 600,0 sm; the initial course shows 0,0 ° but the
        // end course 360,0 °.
        QTest::newRow("Meridian")
            << QStringList{"10°00,0'", "N", "005°00,0'", "E", "20°00,0'", "N", "005°00,0'", "E"}
            << QStringList{"600,0 sm", "0,0 °", "360,0 °", "600,0 sm", "0,0 °"}
            << QStringList{" ", "       Kurslinie liegt", " ", "               auf", " ", "           Meridian!"} << 6;
        // From 170° E to 170° W the crossings pass 180° on the way to the western meridians, with
        // 769,0 sm on the great circle against 771,3 sm on the rhumb line.
        QTest::newRow("über die Datumsgrenze")
            << QStringList{"50°00,0'", "N", "170°00,0'", "E", "50°00,0'", "N", "170°00,0'", "W"}
            << QStringList{"769,0 sm", "82,3 °", "97,7 °", "771,3 sm", "90,0 °"}
            << QStringList{"", "170°E ", "179°E ", "180°   ", "179°W", "170°W"} << 22;
        // Only the first two figures are checked: 7435,0 sm = (90° + 33°55') × 60, with initial
        // course 0,0 °.
        QTest::newRow("Südhalbkugel, 90° N erlaubt")
            << QStringList{"33°55,0'", "S", "018°25,0'", "E", "90°00,0'", "N", "180°00,0'", "W"}
            << QStringList{"7435,0 sm", "0,0 °"} << QStringList{} << 6;
    }
    void rechnung()
    {
        QFETCH(QStringList, ort);
        QFETCH(QStringList, ergebnis);
        QFETCH(QStringList, schnitte);
        QFETCH(int, zeilen);
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        Eingeben(f, ort);
        // Return in the last box starts the computation.
        QTest::keyClick(f->mskEingabe(3), Qt::Key_Return);
        QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(u.dialoge.meldungen.value(0).text));
        // The rows list dG, AK, EK, rhumb distance and rhumb course; anzeige maps them to label
        // indices, so label 2 holds the great-circle distance and label 0 the rhumb distance.
        const int anzeige[5] = {2, 3, 4, 0, 1};
        for (int i = 0; i < ergebnis.size(); ++i) QCOMPARE(f->lblErgebnis(anzeige[i])->text(), ergebnis[i]);
        const QStringList liste = Liste(f->List1());
        QCOMPARE(liste.size(), zeilen);
        // Each expected line must begin one line of the list, in this order.
        int ab = 0;
        // An empty expected line matches only an empty list line, and any other expected line must
        // begin a list line. Since ab only moves forward, the expected lines must appear in order,
        // though other lines may lie between them.
        for (const QString& s : schnitte) {
            while (ab < liste.size() && !(s.isEmpty() ? liste[ab].isEmpty() : liste[ab].startsWith(s))) ++ab;
            QVERIFY2(ab < liste.size(), qPrintable("fehlt: " + s + "\n" + liste.join('\n')));
            ++ab;
        }

        // An input change empties results and crossings.
        f->txtVz(0)->umschalten();
        QCOMPARE(f->lblErgebnis(0)->text(), QStringLiteral("---"));
        QCOMPARE(f->lblErgebnis(2)->text(), QStringLiteral("---"));
        QCOMPARE(f->List1()->count(), 0);
    }

    void meldungen_data()
    {
        QTest::addColumn<QStringList>("ort");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fokus");  // mskEingabe(i) that gets the focus; -1 none
        QTest::addColumn<QStringList>("danach");  // the boxes afterwards
        // Each row starts from a valid Hamburg–New York entry and changes some of its values.
        const QStringList gut{"53°32,5'", "N", "009°58,3'", "E", "40°42,0'", "N", "074°00,0'", "W"};
        QStringList r = gut;
        // A target latitude of 90°00,1' is over 90: message 1 names 'Breite' and the focus goes to
        // box 2, the target latitude.
        r[4] = "90°00,1'";
        QTest::newRow("Zielbreite über 90°") << r << 1 << " 'Breite'" << 2 << QStringList{};
        r = gut;
        // A start longitude just over 180° names 'Länge' and puts the focus on box 1.
        r[2] = "180°00,1'";
        QTest::newRow("Länge über 180°") << r << 1 << " 'Länge'" << 1 << QStringList{};
        r = gut;
        r[6] = "010°60,0'";
        // Minutes of 60 in the target longitude are refused, and the focus goes to box 3.
        QTest::newRow("60 Minuten") << r << 1 << " 'Länge'" << 3 << QStringList{};
        r = gut;
        // The blanks are completed with zeros, so both places become 40°40,0' and 000°00,0'. Start
        // and target then coincide, which gives message 3 with the focus on box 0, and the
        // completed values stay in the boxes.
        r[0] = "4_°4_,_'";
        r[4] = "4_°4_,_'";
        r[2] = "0_0°0_,_'";
        r[6] = "0_0°0_,_'";
        QTest::newRow("gleicher Ort, ergänzt") << r << 3 << "" << 0
                                                << QStringList{"40°40,0'", "000°00,0'", "40°40,0'", "000°00,0'"};
        r = gut;
        r[2] = "180°00,0'";
        r[3] = "E";
        r[4] = "53°32,5'";
        r[6] = "180°00,0'";
        // 180° E and 180° W at the same latitude are the same place, which again gives message 3.
        QTest::newRow("180° E ist 180° W") << r << 3 << "" << 0 << QStringList{};
        r = gut;
        r[4] = "90°00,0'";
        r[5] = "S";
        // A target at 90° S raises no input message; it gives error number 100 from
        // cmdBerechnen_Click, and the focus is not checked.
        QTest::newRow("90° S") << r << 100 << "" << -1 << QStringList{};
    }
    void meldungen()
    {
        QFETCH(QStringList, ort);
        QFETCH(int, nummer);
        QFETCH(QString, text);
        QFETCH(int, fokus);
        QFETCH(QStringList, danach);
        Fensterumgebung u;
        u.bereich.show();
        auto* f = Oeffnen(u);
        Eingeben(f, ort);
        f->cmdBerechnen_Click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        const Meldung& m = u.dialoge.meldungen[0];
        if (nummer == 100) {
            QVERIFY(m.text.endsWith("Fehlernummer: 100 cmdBerechnen_Click"));
        } else {
            QCOMPARE(m.hilfeThema, nummer);
            QCOMPARE(m.text, Meldungstext(nummer, text));
        }
        if (fokus >= 0) QCOMPARE(f->focusWidget(), f->mskEingabe(fokus));
        for (int i = 0; i < danach.size(); ++i) QCOMPARE(f->mskEingabe(i)->anzeige(), danach[i]);
        // After any message all five figures show "---" and the crossing list is empty.
        for (int i = 0; i < 5; ++i) QCOMPARE(f->lblErgebnis(i)->text(), QStringLiteral("---"));
        QCOMPARE(f->List1()->count(), 0);
    }

    void wegpunktwahl()
    {
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        QVERIFY(u.dialoge.meldungen.isEmpty());
        for (int s = 0; s < 2; ++s) {
            // Each list holds all four file lines, including the one without a position, and New
            // York is item 1.
            QCOMPARE(f->cboWegpunkt(s)->count(), 4);
            // The default waypoint of the settings ("Wegpunkt", 2 unless changed) is chosen.
            QCOMPARE(f->cboWegpunkt(s)->currentIndex(), 2);
            QCOMPARE(f->cboWegpunkt(s)->itemText(1), QStringLiteral("New York"));
        }

        // Choosing Kapstadt for the start fills its boxes and its S letter, and choosing Hamburg
        // for the target fills the target boxes.
        f->cboWegpunkt(0)->setCurrentIndex(3);
        f->cboWegpunkt(1)->setCurrentIndex(0);
        QCOMPARE(f->mskEingabe(0)->anzeige(), QStringLiteral("33°55,0'"));
        QCOMPARE(f->txtVz(0)->buchstabe(), QStringLiteral("S"));
        QCOMPARE(f->mskEingabe(1)->anzeige(), QStringLiteral("018°25,0'"));
        QCOMPARE(f->mskEingabe(2)->anzeige(), QStringLiteral("53°32,5'"));
        QCOMPARE(f->mskEingabe(3)->anzeige(), QStringLiteral("009°58,3'"));
        f->cmdBerechnen_Click();
        QVERIFY(f->lblErgebnis(2)->text() != QStringLiteral("---"));

        // A waypoint without a position leaves the boxes as they are, but the figures go.
        f->cboWegpunkt(1)->setCurrentIndex(2);
        QCOMPARE(f->mskEingabe(2)->anzeige(), QStringLiteral("53°32,5'"));
        QCOMPARE(f->txtVz(3)->buchstabe(), QStringLiteral("E"));
        QCOMPARE(f->lblErgebnis(2)->text(), QStringLiteral("---"));

        // Typing in a box or toggling a letter clears the choice of its own side only.
        f->cboWegpunkt(1)->setCurrentIndex(1);
        // A digit typed into the start longitude clears the start list only; the target list keeps
        // New York.
        QTest::keyClick(f->mskEingabe(1), Qt::Key_5);
        QCOMPARE(f->cboWegpunkt(0)->currentIndex(), -1);
        QCOMPARE(f->cboWegpunkt(1)->currentIndex(), 1);
        QTest::keyClick(f->mskEingabe(2), Qt::Key_Down);  // moving on is no edit
        QCOMPARE(f->cboWegpunkt(1)->currentIndex(), 1);
        // Toggling the target longitude letter clears the target list, and New York's W becomes E.
        f->txtVz(3)->umschalten();
        QCOMPARE(f->cboWegpunkt(1)->currentIndex(), -1);
        QCOMPARE(f->txtVz(3)->buchstabe(), QStringLiteral("E"));
        QVERIFY(u.dialoge.meldungen.isEmpty());
    }

    // Without a waypoint file, each of the two lists reports that the file is missing and both
    // stay empty. Typed positions still compute, for example 3307,5 sm for Hamburg–New York.
    void ohneWegpunktdatei()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmGrosskreis>("frmGrosskreis");
        QVERIFY(f);
        QCOMPARE(u.dialoge.meldungen.size(), 2);  // once for each list
        for (const Meldung& m : u.dialoge.meldungen)
            QCOMPARE(m.text, QStringLiteral("Wegpunktdatei ist nicht vorhanden oder enthält keine Daten!"));
        QCOMPARE(f->cboWegpunkt(0)->count(), 0);
        Eingeben(f, {"53°32,5'", "N", "009°58,3'", "E", "40°42,0'", "N", "074°00,0'", "W"});
        f->cmdBerechnen_Click();
        QCOMPARE(f->lblErgebnis(2)->text(), QStringLiteral("3307,5 sm"));
    }

    void protokoll()
    {
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        f->cmdProtokoll_Click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].text, QStringLiteral("Bitte berechnen Sie zuerst das Ergebnis!"));
        // A refused protocol writes no file.
        QVERIFY(!QFile::exists(Protokoll_Pfadname()));
        u.dialoge.leeren();

        // Choosing Hamburg and New York makes the record name them after their latitude lines.
        f->cboWegpunkt(0)->setCurrentIndex(0);
        f->cboWegpunkt(1)->setCurrentIndex(1);
        f->cmdBerechnen_Click();
        f->cmdProtokoll_Click();
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QCOMPARE(u.haupt.geladen, QStringList{Protokollpfad()});

        const QByteArray bytes = u.ordner.lesen(Protokollpfad());
        // The raw bytes start with the program line and two blank lines, each ending in CRLF, and
        // then the title with ß stored as DF.
        QVERIFY(bytes.startsWith("Pelagrix - Protokoll\r\n\r\n\r\nGro\xDF" "kreisnavigation - Berechnung vom "));
        const QStringList z = Zeilen_trennen(Cp1252_dekodieren(bytes));
        // There are 13 lines: three header lines, the title, four inputs and five figures.
        QCOMPARE(z.size(), 13);
        QVERIFY2(QRegularExpression(R"(^Großkreisnavigation - Berechnung vom \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d$)")
                     .match(z[3]).hasMatch(), qPrintable(z[3]));
        const QStringList erwartet{
            "Eingaben:      Breite Startort          53°32,5'N  Hamburg",
            "               Länge Startort          009°58,3'E",
            "               Breite Zielort           40°42,0'N  New York",
            "               Länge Zielort           074°00,0'W",
            "Ergebnis:      Distanz =               3307,5 sm",
            "               Anfangskurs =           293,2 °",
            "               Endkurs =               226,1 °",
            "               Loxodrome Distanz =     3490,5 sm",
            "               Loxodromer Kurs =       257,2 °",
        };
        QCOMPARE(z.mid(4), erwartet);

        // Typed over, the position no longer names the waypoint.
        QTest::keyClick(f->mskEingabe(0), Qt::Key_Home);
        // Typing 5 over the first digit at Home leaves 53°32,5' unchanged but clears the start
        // choice. The record therefore drops Hamburg while keeping New York.
        QTest::keyClick(f->mskEingabe(0), Qt::Key_5);
        f->cmdBerechnen_Click();
        f->cmdProtokoll_Click();
        const QStringList z2 = Protokollzeilen(u.ordner);
        // The second computation appends a 12-line record to the same file, and its first input
        // line lies three lines after the end of the first record.
        QCOMPARE(z2.size(), 13 + 12);
        QCOMPARE(z2[13 + 3], QStringLiteral("Eingaben:      Breite Startort          53°32,5'N  "));
        QCOMPARE(z2[13 + 5], erwartet[2]);
    }
};

QTEST_MAIN(TstFrmGrosskreis)
#include "tst_frmGrosskreis.moc"
