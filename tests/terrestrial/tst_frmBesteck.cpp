// The dead-reckoning window: both tasks by both methods through the fields, the task and method
// switches, its messages in order, waypoints, and the protocol record as written.

#include "support/Testumgebung.h"

#include "core/Textdatei.h"
#include "core/modFehlerbehandlung.h"
#include "core/modProtokoll.h"
#include "terrestrial/frmBesteck.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// Writes two waypoints into the standard waypoint file, each name padded to 30 characters before
// its position, then opens the window. The tests rely on index 0 being Kiel and index 1 being
// Fehmarnbelt.
frmBesteck* Oeffnen(Fensterumgebung& u)
{
    u.ordner.datei("WP_Standard.txt", {QStringLiteral("Kiel").leftJustified(30) + "54°19,5'N 010°09,0'E",
                                       QStringLiteral("Fehmarnbelt").leftJustified(30) + "54°35,0'N 011°10,0'E"});
    return u.oeffnen<frmBesteck>("frmBesteck");
}

// Returns the title of the result group box, which names the active method. It returns an empty
// string if no such box exists.
QString Ergebnisrahmen(const frmBesteck* f)
{
    for (const QGroupBox* g : f->findChildren<QGroupBox*>())
        if (g->title().startsWith(" Ergebnisse")) return g->title();
    return {};
}

}  // namespace

class TstFrmBesteck : public QObject {
    Q_OBJECT

private slots:
    // Task 1 takes a start, course and distance and gives the destination. Task 2 takes two
    // positions and gives course and distance. Option 3 is mid latitude (MB) and option 4 is
    // enlarged latitude (VB).
    void rechnung_data()
    {
        QTest::addColumn<int>("aufgabe");
        QTest::addColumn<bool>("mercator");
        QTest::addColumn<QString>("start");       // "54°00,0'N 010°00,0'E"
        QTest::addColumn<QString>("ziel");        // task 2: the destination; task 1: "course distance"
        QTest::addColumn<QList<int>>("meldungen");
        QTest::addColumn<QString>("ergebnis");    // both results, "---" without
        QTest::addColumn<QString>("kurs");        // the course box afterwards (task 1)
        QTest::newRow("1 MB 45°") << 1 << false << "54°00,0'N 010°00,0'E" << "45 100" << QList<int>{}
                                  << "55°10,7'N 012°02,0'E" << "45";
        QTest::newRow("1 MB 225°") << 1 << false << "54°00,0'N 010°00,0'E" << "225 100" << QList<int>{}
                                   << "52°49,3'N 008°01,4'E" << "225";
        // The hint with help topic 5 appears above 60° N only. The southern row at the same
        // latitude gets no message.
        QTest::newRow("1 MB über 60° N: Hinweis") << 1 << false << "65°00,0'N 010°00,0'E" << "0 60" << QList<int>{5}
                                                  << "66°00,0'N 010°00,0'E" << "0";
        QTest::newRow("1 MB über 60° S: kein Hinweis") << 1 << false << "65°00,0'S 010°00,0'E" << "180 60"
                                                       << QList<int>{} << "66°00,0'S 010°00,0'E" << "180";
        // Across the pole, mid latitude gives hint 5 and then refusal 6, while enlarged latitude
        // gives only 6. Both leave "---".
        QTest::newRow("1 MB über den Pol") << 1 << false << "89°30,0'N 010°00,0'E" << "0 60" << QList<int>{5, 6}
                                           << "--- ---" << "0";
        QTest::newRow("1 VB über den Pol") << 1 << true << "89°30,0'N 010°00,0'E" << "0 60" << QList<int>{6}
                                           << "--- ---" << "0";
        // 601 sm is refused with message 4 by mid latitude but computed by enlarged latitude in
        // the next row.
        QTest::newRow("1 MB 601 sm") << 1 << false << "54°00,0'N 010°00,0'E" << "45 601" << QList<int>{4}
                                     << "--- ---" << "45";
        QTest::newRow("1 VB 601 sm") << 1 << true << "54°00,0'N 010°00,0'E" << "45 601" << QList<int>{}
                                     << "61°05,0'N 023°14,9'E" << "45";
        // A course of 370 is normalized to 10, both in the computation and in the course box.
        QTest::newRow("1 Kurs 370 wird 10") << 1 << false << "54°00,0'N 010°00,0'E" << "370 60" << QList<int>{}
                                            << "54°59,1'N 010°17,9'E" << "10";
        QTest::newRow("1 VB Kurs 90 hält die Breite") << 1 << true << "54°00,0'N 010°00,0'E" << "90 60"
                                                      << QList<int>{} << "54°00,0'N 011°42,1'E" << "90";
        QTest::newRow("2 MB") << 2 << false << "54°00,0'N 010°00,0'E" << "55°00,0'N 012°00,0'E" << QList<int>{}
                              << "49,3 ° 92,0 sm" << "";
        QTest::newRow("2 MB Ost") << 2 << false << "54°00,0'N 010°00,0'E" << "54°00,0'N 012°00,0'E"
                                  << QList<int>{} << "90,0 ° 70,5 sm" << "";
        // This pair is about 605 sm apart, as the enlarged-latitude row below shows, so mid
        // latitude refuses it with message 4.
        QTest::newRow("2 MB über 600 sm") << 2 << false << "54°00,0'N 010°00,0'E" << "44°00,0'N 012°00,0'E"
                                          << QList<int>{4} << "--- ---" << "";
        QTest::newRow("2 VB") << 2 << true << "54°00,0'N 010°00,0'E" << "44°00,0'N 012°00,0'E" << QList<int>{}
                              << "172,6 ° 605,1 sm" << "";
        // Identical start and destination give message 3 and no result.
        QTest::newRow("2 gleicher Ort") << 2 << true << "54°00,0'N 010°00,0'E" << "54°00,0'N 010°00,0'E"
                                        << QList<int>{3} << "--- ---" << "";
    }
    void rechnung()
    {
        QFETCH(int, aufgabe);
        QFETCH(bool, mercator);
        QFETCH(QString, start);
        QFETCH(QString, ziel);
        QFETCH(QList<int>, meldungen);
        QFETCH(QString, ergebnis);
        QFETCH(QString, kurs);
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        f->Option(aufgabe)->click();
        f->Option(mercator ? 4 : 3)->click();
        const QStringList s = start.split(' ');
        // "54°00,0'N" splits into the mask text "54°00,0'" (8 characters) and the hemisphere "N".
        // The longitude mask takes 9 characters, as in "010°00,0'".
        QVERIFY(f->mskEingabe(0)->setzen(s[0].left(8)));
        f->txtVz(0)->setzen(s[0].right(1));
        QVERIFY(f->mskEingabe(1)->setzen(s[1].left(9)));
        f->txtVz(1)->setzen(s[1].right(1));
        const QStringList z = ziel.split(' ');
        if (aufgabe == 1) {
            f->txtEingabe(0)->setText(z[0]);
            f->txtEingabe(1)->setText(z[1]);
        } else {
            QVERIFY(f->mskEingabe(2)->setzen(z[0].left(8)));
            f->txtVz(2)->setzen(z[0].right(1));
            QVERIFY(f->mskEingabe(3)->setzen(z[1].left(9)));
            f->txtVz(3)->setzen(z[1].right(1));
        }
        f->cmdBerechnen_Click();
        QList<int> nummern;
        // The help topic numbers are collected in the order they were shown, so the rows also
        // check the order of the messages.
        for (const Meldung& m : u.dialoge.meldungen) nummern << m.hilfeThema;
        QCOMPARE(nummern, meldungen);
        // The two result labels are joined with a space and carry their units, for example "49,3
        // °" and "92,0 sm".
        QCOMPARE(f->lblErgebnis(0)->text() + ' ' + f->lblErgebnis(1)->text(), ergebnis);
        if (aufgabe == 1) QCOMPARE(f->txtEingabe(0)->text(), kurs);
    }

    void umschalten()
    {
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        // The window opens with task 1 (option 1) by mid latitude (option 3), showing course and
        // distance fields but no destination fields or destination list.
        QVERIFY(f->Option(1)->isChecked());
        QVERIFY(f->Option(3)->isChecked());
        QCOMPARE(Ergebnisrahmen(f), QStringLiteral(" Ergebnisse nach Mittelbreite: "));
        QVERIFY(f->txtEingabe(0)->isVisibleTo(f));
        QVERIFY(!f->mskEingabe(2)->isVisibleTo(f));
        QVERIFY(!f->cboWegpunkt(1)->isVisibleTo(f));

        f->mskEingabe(0)->setzen("54°00,0'");
        f->mskEingabe(1)->setzen("010°00,0'");
        f->txtEingabe(0)->setText("45");
        f->txtEingabe(1)->setText("100");
        f->cmdBerechnen_Click();
        QCOMPARE(f->lblErgebnis(0)->text(), QStringLiteral("55°10,7'N"));
        // Switching the method clears the result until the next computation. Both methods give
        // 55°10,7'N for 45° and 100 sm.
        f->Option(4)->click();
        QCOMPARE(f->lblErgebnis(0)->text(), QStringLiteral("---"));
        QCOMPARE(Ergebnisrahmen(f), QStringLiteral(" Ergebnisse nach vergrößerter Breite: "));
        f->cmdBerechnen_Click();
        QCOMPARE(f->lblErgebnis(0)->text(), QStringLiteral("55°10,7'N"));

        // Switching to task 2 hides the course field and shows the destination masks and
        // destination list.
        f->Option(2)->click();
        QCOMPARE(f->lblErgebnis(0)->text(), QStringLiteral("---"));
        QVERIFY(!f->txtEingabe(0)->isVisibleTo(f));
        QVERIFY(f->mskEingabe(3)->isVisibleTo(f));
        QVERIFY(f->cboWegpunkt(1)->isVisibleTo(f));
        // The destination list fills the destination boxes.
        f->cboWegpunkt(1)->setCurrentIndex(1);
        QCOMPARE(f->mskEingabe(2)->anzeige(), QStringLiteral("54°35,0'"));
        QCOMPARE(f->mskEingabe(3)->anzeige(), QStringLiteral("011°10,0'"));
        f->cmdBerechnen_Click();
        QCOMPARE(f->lblErgebnis(0)->text() + " " + f->lblErgebnis(1)->text(), QStringLiteral("49,4 ° 53,8 sm"));
        QVERIFY(u.dialoge.meldungen.isEmpty());

        // Reopened, the window starts with task 1 by mid latitude again.
        f->rahmen()->close();
        auto* g = u.oeffnen<frmBesteck>("frmBesteck");
        QVERIFY(g->Option(1)->isChecked() && g->Option(3)->isChecked());
    }

    void kursUndDistanzPruefen_data()
    {
        QTest::addColumn<QString>("kurs");
        QTest::addColumn<QString>("distanz");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fokus");
        QTest::newRow("Kurs leer") << "" << "10" << " 'Kurs'" << 0;
        QTest::newRow("Distanz leer") << "10" << "" << " 'Distanz'" << 1;
        // A lone comma counts as an empty course.
        QTest::newRow("nur Komma") << "," << "10" << " 'Kurs'" << 0;
    }
    void kursUndDistanzPruefen()
    {
        QFETCH(QString, kurs);
        QFETCH(QString, distanz);
        QFETCH(QString, text);
        QFETCH(int, fokus);
        Fensterumgebung u;
        // The MDI area is shown here, unlike in the other tests, so the focus set by the input
        // check can be compared.
        u.bereich.show();
        auto* f = Oeffnen(u);
        f->txtEingabe(0)->setText(kurs);
        f->txtEingabe(1)->setText(distanz);
        f->cmdBerechnen_Click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        // Meldungstext builds message 1 with the field caption, the same form as the eye height
        // message in the light window.
        QCOMPARE(u.dialoge.meldungen[0].text, Meldungstext(1, text));
        QCOMPARE(f->focusWidget(), f->txtEingabe(fokus));
        QCOMPARE(f->mskEingabe(0)->anzeige(), QStringLiteral("00°00,0'"));  // read before the course
    }

    void protokoll()
    {
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        f->cboWegpunkt(0)->setCurrentIndex(0);
        // The course 370 is recorded as "10 °", the normalized value.
        f->txtEingabe(0)->setText("370");
        f->txtEingabe(1)->setText("12,5");
        f->cmdBerechnen_Click();
        f->cmdProtokoll_Click();
        f->Option(2)->click();
        f->Option(4)->click();
        f->cboWegpunkt(1)->setCurrentIndex(1);
        f->cmdBerechnen_Click();
        f->cmdProtokoll_Click();
        QVERIFY(u.dialoge.meldungen.isEmpty());

        const QByteArray bytes = u.ordner.lesen(Protokollpfad());
        // The literal is split after "\xDF" because 'e' is a hex digit and would otherwise extend
        // the escape. The bytes show the Cp1252 "ö" and "ß".
        QVERIFY(bytes.contains("\r\nBesteckrechnung nach vergr\xF6\xDF" "erter Breite - Berechnung vom "));
        const QStringList z = Zeilen_trennen(Cp1252_dekodieren(bytes));
        // The file holds the header plus two records of 9 lines each: two empty lines, the title
        // and six data lines.
        QCOMPARE(z.size(), 1 + 9 + 9);
        QVERIFY2(QRegularExpression(R"(^Besteckrechnung nach Mittelbreite - Berechnung vom \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d$)")
                     .match(z[3]).hasMatch(), qPrintable(z[3]));
        // Latitude and longitude values start one column apart, so their degree signs line up. A
        // waypoint name follows the position after two spaces.
        QCOMPARE(z.mid(4, 6), (QStringList{
            "Eingaben:      Breite Startort          54°19,5'N  Kiel",
            "               Länge Startort          010°09,0'E",
            "               Kurs                    10 °",
            "               Distanz                 12,5 sm",
            "Ergebnis:      Breite Zielort =        54°31,8'N",
            "               Länge Zielort =         010°12,7'E",
        }));
        QVERIFY(z[12].startsWith("Besteckrechnung nach vergrößerter Breite - Berechnung vom "));
        QCOMPARE(z.mid(13), (QStringList{
            "Eingaben:      Breite Startort          54°19,5'N  Kiel",
            "               Länge Startort          010°09,0'E",
            "               Breite Zielort           54°35,0'N  Fehmarnbelt",
            "               Länge Zielort           011°10,0'E",
            "Ergebnis:      Kurs über Grund =       66,4 °",
            "               Distanz =               38,7 sm",
        }));
    }
};

QTEST_MAIN(TstFrmBesteck)
#include "tst_frmBesteck.moc"
