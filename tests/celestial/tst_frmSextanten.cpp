// The sextant-correction window: figures through its boxes, body and limb choice, its messages and
// its protocol records.

#include "support/Testumgebung.h"

#include "celestial/frmSextanten.h"
#include "core/Eingabefelder.h"
#include "core/Textdatei.h"
#include "core/modDatenmodul.h"
#include "core/modProtokoll.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

using K = Sextantkoerper;

class TstFrmSextanten : public QObject {
    Q_OBJECT

    static QStringList ergebnisse(frmSextanten* f)
    {
        QStringList s;
        for (QLabel* l : f->ergebnisse()) s << l->text();
        return s;
    }

    // Body, limb and boxes as a user sets them, then Enter in the reading box.
    static void rechnen(frmSextanten* f, K k, bool oberrand, const QString& ah, const QString& ib,
                        const QString& ablesung, const QString& hp, const QString& datum)
    {
        // The body is clicked first because a body change clears the results and the parallax box
        // (see koerperwahl), so the limb and the boxes are set after it.
        f->koerperKnopf(k)->click();
        if (oberrand) f->oberrand()->click();
        f->augeshoehe()->setText(ah);
        f->index()->setText(ib);
        // setzen returns false when the reading box refuses the text, which fails the test before
        // Enter. A partial text like "3_°1_,_'" is accepted and completed, and 60 minutes is
        // accepted here and refused only at calculation.
        QVERIFY(f->sextant()->setzen(ablesung));
        // An empty hp or datum leaves that box as the window set it. For the date, koerperwahl
        // shows this is today's date.
        if (!hp.isEmpty()) f->parallaxe()->setText(hp);
        if (!datum.isEmpty()) QVERIFY(f->datum()->setzen(datum));
        // Enter in the reading box starts the calculation the way a user would. The button handler
        // is not called here.
        QTest::keyClick(f->sextant(), Qt::Key_Return);
    }

private slots:
    void rechnen_data()
    {
        QTest::addColumn<int>("koerper");
        QTest::addColumn<bool>("oberrand");
        QTest::addColumn<QString>("ah");
        QTest::addColumn<QString>("ib");
        QTest::addColumn<QString>("ablesung");
        QTest::addColumn<QString>("hp");
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("meldung");  // field text of message 1, or the handler of message 100
        QTest::addColumn<QString>("ibBox");    // the index box afterwards
        QTest::addColumn<QStringList>("werte");  // Sextant, Ib, Ka, Gb, hb
        // keine is what the five result labels show when an input is refused: each one reads
        // "---".
        const QStringList keine(5, "---");
        // Ka = 35°12,3' + 02,1' = 35°14,4', then hb = Ka + Gb = 35°14,4' + 11,8' = 35°26,2'.
        QTest::newRow("Sonne Unterrand") << int(K::Sonne) << false << "2" << "2,1" << "35°12,3'" << "" << "15.06.2024"
                                         << "" << "2,1" << QStringList{"35°12,3'", "02,1'", "35°14,4'", "11,8'", "35°26,2'"};
        // The upper limb gives a negative Gb: 35°14,4' − 19,6' = 34°54,8'.
        QTest::newRow("Sonne Oberrand") << int(K::Sonne) << true << "2" << "2,1" << "35°12,3'" << "" << "15.06.1990"
                                        << "" << "2,1" << QStringList{"35°12,3'", "02,1'", "35°14,4'", "-19,6'", "34°54,8'"};
        // For the moon, Gb of 67,3' carries past a degree: 20°02,1' + 67,3' = 21°09,4'.
        QTest::newRow("Mond Unterrand") << int(K::Mond) << false << "2" << "2,1" << "20°00,0'" << "59,8" << ""
                                        << "" << "2,1" << QStringList{"20°00,0'", "02,1'", "20°02,1'", "67,3'", "21°09,4'"};
        // With eye height 0 and Ib 0, Ka equals the reading, and Gb alone makes the −01,0'.
        QTest::newRow("Fixstern ohne Kimmtiefe") << int(K::Fixsterne) << false << "0" << "0" << "45°00,0'" << "" << ""
                                                 << "" << "0,0" << QStringList{"45°00,0'", "00,0'", "45°00,0'", "-01,0'", "44°59,0'"};
        // An eye height of 23 m moves Gb from −01,0' at 0 m to −10,2' at the same reading.
        QTest::newRow("Fixstern 23 m") << int(K::Fixsterne) << false << "23" << "0" << "30°00,0'" << "" << ""
                                       << "" << "0,0" << QStringList{"30°00,0'", "00,0'", "30°00,0'", "-10,2'", "29°49,8'"};
        QTest::newRow("Ablesung ergänzt, Ib 2 wird 2,0") << int(K::Fixsterne) << false << "0" << "2" << "3_°1_,_'" << ""
                                                         << "" << "" << "2,0"
                                                         << QStringList{"30°10,0'", "02,0'", "30°12,0'", "-01,7'", "30°10,3'"};
        // A negative Ka keeps its sign in front of zero degrees: 00°00,0' − 02,0' = −00°02,0', and
        // hb = −00°02,0' − 34,1' = −00°36,1'.
        QTest::newRow("Ka unter null") << int(K::Fixsterne) << false << "0" << "-2" << "00°00,0'" << "" << "" << ""
                                       << "-2,0" << QStringList{"00°00,0'", "-02,0'", "-00°02,0'", "-34,1'", "-00°36,1'"};
        QTest::newRow("59,9 Minuten gelten") << int(K::Fixsterne) << false << "0" << "0" << "35°59,9'" << "" << ""
                                             << "" << "0,0" << QStringList{"35°59,9'", "00,0'", "35°59,9'", "-01,3'", "35°58,6'"};
        // The minutes are checked only at calculation, and the message names the window's own
        // field. The index box already reads "0,0" here, so Ib has been read and rewritten before
        // the reading is refused.
        QTest::newRow("60 Minuten") << int(K::Sonne) << false << "2" << "0" << "35°60,0'" << "" << "15.06.2024"
                                    << "Sextantenbeschickung" << "0,0" << keine;
        // Ib stays "0" when the eye height is refused, but becomes "0,0" in the rows refused
        // later. The eye height is therefore checked before Ib is read and rewritten.
        QTest::newRow("Augeshöhe leer") << int(K::Sonne) << false << "" << "0" << "35°00,0'" << "" << "15.06.2024"
                                        << "Augeshöhe" << "0" << keine;
        QTest::newRow("Index keine Zahl") << int(K::Sonne) << false << "2" << "-" << "35°00,0'" << "" << "15.06.2024"
                                          << "Indexberichtigung" << "-" << keine;
        // setzen accepts "32.06.2024", so the invalid day is caught only by the calculation, after
        // Ib has been rewritten.
        QTest::newRow("Datum ungültig") << int(K::Sonne) << false << "2" << "0" << "35°00,0'" << "" << "32.06.2024"
                                        << "Datum" << "0,0" << keine;
        // Mond and Planeten both need the parallax box. Leaving it empty names that field, while
        // the date box is not shown for these bodies.
        QTest::newRow("Mond ohne HP") << int(K::Mond) << false << "2" << "0" << "35°00,0'" << "" << ""
                                      << "Horizontalparallaxe" << "0,0" << keine;
        QTest::newRow("Planet ohne HP") << int(K::Planeten) << false << "2" << "0" << "35°00,0'" << "" << ""
                                        << "Horizontalparallaxe" << "0,0" << keine;
        // A height below the water (the options' "AH Wert" may hold one) is named, not a program error.
        QTest::newRow("negative Augeshöhe") << int(K::Fixsterne) << false << "-1" << "0" << "35°00,0'"
                                            << "" << "" << "Augeshöhe" << "0" << keine;
    }
    // Each row opens a new window in a new environment, so messages, settings and body choice
    // never carry over between rows.
    void rechnen()
    {
        QFETCH(int, koerper);
        QFETCH(bool, oberrand);
        QFETCH(QString, ah);
        QFETCH(QString, ib);
        QFETCH(QString, ablesung);
        QFETCH(QString, hp);
        QFETCH(QString, datum);
        QFETCH(QString, meldung);
        QFETCH(QString, ibBox);
        QFETCH(QStringList, werte);
        // The environment collects the window's messages in dialoge.meldungen, so the test can
        // count and read them instead of a user seeing them.
        Fensterumgebung u;
        // The window is opened by its name, and a null pointer means it could not be made.
        auto* f = u.oeffnen<frmSextanten>("frmSextanten");
        QVERIFY(f);
        rechnen(f, K(koerper), oberrand, ah, ib, ablesung, hp, datum);
        QCOMPARE(ergebnisse(f), werte);
        // This checks how the index box was rewritten, such as "2" to "2,0" or "-2" to "-2,0", or
        // left as typed when refused.
        QCOMPARE(f->index()->text(), ibBox);
        // An empty meldung means the calculation must not raise any message at all.
        if (meldung.isEmpty()) {
            QVERIFY(u.dialoge.meldungen.isEmpty());
        } else if (meldung.startsWith(' ')) {
            // A meldung starting with a space is taken as the tail of the program-error text after
            // "Fehlernummer: 100".
            QCOMPARE(u.dialoge.meldungen.size(), 1);
            QVERIFY(u.dialoge.meldungen[0].text.endsWith("Fehlernummer: 100" + meldung));
        } else {
            QCOMPARE(u.dialoge.meldungen.size(), 1);
            // Otherwise it is the input message, and the two spaces before the quote are part of
            // the expected text.
            QCOMPARE(u.dialoge.meldungen[0].text, "Bitte prüfen Sie Ihre Eingaben im Feld  '" + meldung + "'");
        }
    }

    void koerperwahl()
    {
        Fensterumgebung u;
        // The setting is saved and loaded before the window opens, because the window fills the
        // index box from "Ib Wert" only when it is created.
        Einstellung_speichern("Allgemein", "Ib Wert", "-1,5");
        Einstellungen_laden();
        auto* f = u.oeffnen<frmSextanten>("frmSextanten");
        QCOMPARE(f->index()->text(), QStringLiteral("-1,5"));
        // The date box starts at today's date in dd.MM.yyyy form.
        QCOMPARE(f->datum()->anzeige(), QDate::currentDate().toString("dd.MM.yyyy"));
        QCOMPARE(f->koerper(), K::Sonne);
        QVERIFY(f->datum()->isVisibleTo(f));
        QVERIFY(!f->parallaxe()->isVisibleTo(f));
        QVERIFY(f->unterrand()->isChecked() && f->oberrand()->isVisibleTo(f));
        // The frame title carries a leading and a trailing space around "Ergebnisse <body>:".
        QCOMPARE(f->ergebnisrahmen()->title(), QStringLiteral(" Ergebnisse Sonne: "));

        f->koerperKnopf(K::Mond)->click();
        QVERIFY(f->parallaxe()->isVisibleTo(f) && !f->datum()->isVisibleTo(f));
        QCOMPARE(f->ergebnisrahmen()->title(), QStringLiteral(" Ergebnisse Mond: "));
        f->parallaxe()->setText("59,8");
        f->sextant()->setzen("20°00,0'");
        // The button handler is called directly here, without Enter.
        f->cmdBerechnen_Click();
        QCOMPARE(f->ergebnisse().at(4)->text().isEmpty(), false);
        QVERIFY(f->ergebnisse().at(4)->text() != "---");
        // The other limb: the shown altitude is no longer the reading's.
        f->oberrand()->click();
        QCOMPARE(ergebnisse(f), QStringList(5, "---"));
        // The results are filled again so that the body change below can be seen to clear them.
        f->cmdBerechnen_Click();

        // Another body clears the results and the parallax, and keeps the date.
        f->datum()->setzen("15.06.2024");
        f->koerperKnopf(K::Planeten)->click();
        QCOMPARE(ergebnisse(f), QStringList(5, "---"));
        QVERIFY(f->parallaxe()->text().isEmpty());
        // Planeten shows no limb choice, and only Sonne and Mond are shown with it.
        QVERIFY(!f->oberrand()->isVisibleTo(f));
        QCOMPARE(f->ergebnisrahmen()->title(), QStringLiteral(" Ergebnisse Planeten: "));
        f->koerperKnopf(K::Fixsterne)->click();
        QVERIFY(!f->parallaxe()->isVisibleTo(f) && !f->datum()->isVisibleTo(f));
        QCOMPARE(f->ergebnisrahmen()->title(), QStringLiteral(" Ergebnisse Fixsterne: "));
        f->koerperKnopf(K::Sonne)->click();
        QCOMPARE(f->datum()->anzeige(), QStringLiteral("15.06.2024"));
        QVERIFY(f->oberrand()->isVisibleTo(f));
    }

    // erwartet holds the record's lines from the header on. Sonne and Mond list all eight body
    // lines, and the other rows list only the header.
    void protokoll_data()
    {
        QTest::addColumn<int>("koerper");
        QTest::addColumn<bool>("oberrand");
        QTest::addColumn<QString>("ablesung");
        QTest::addColumn<QString>("hp");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("Sonne") << int(K::Sonne) << false << "35°12,3'" << ""
                               << QStringList{
                                      "Gestirn:   Sonne Unterrand/Ah = 2m  15.06.2024",
                                      "Sextantenablesung                      35°12,3'",
                                      "Indexberichtigung                      02,1'",
                                      "-----------------------------------------------",
                                      "Kimmabstand                            35°14,4'",
                                      "Gesamtbeschickung                      11,8'",
                                      "-----------------------------------------------",
                                      "beobachtete Höhe                       35°26,2'",
                                  };
        QTest::newRow("Mond") << int(K::Mond) << false << "20°00,0'" << "59,8"
                              << QStringList{
                                     "Gestirn:   Mond Unterrand/Ah = 2m HP = 59,8'",
                                     "Sextantenablesung                      20°00,0'",
                                     "Indexberichtigung                      02,1'",
                                     "-----------------------------------------------",
                                     "Kimmabstand                            20°02,1'",
                                     "Gesamtbeschickung                      67,3'",
                                     "-----------------------------------------------",
                                     "beobachtete Höhe                       21°09,4'",
                                 };
        QTest::newRow("Sonne Oberrand: Kopfzeile") << int(K::Sonne) << true << "35°12,3'" << ""
                                                   << QStringList{"Gestirn:   Sonne Oberrand/Ah = 2m  15.06.2024"};
        // The header names the body in the singular ("Planet", "Fixstern"), unlike the frame
        // title. Fixstern carries neither an HP nor a date.
        QTest::newRow("Planet: Kopfzeile") << int(K::Planeten) << false << "35°12,3'" << "0,3"
                                           << QStringList{"Gestirn:   Planet/Ah = 2m HP = 0,3'"};
        QTest::newRow("Fixstern: Kopfzeile") << int(K::Fixsterne) << false << "35°12,3'" << ""
                                             << QStringList{"Gestirn:   Fixstern/Ah = 2m"};
    }
    void protokoll()
    {
        QFETCH(int, koerper);
        QFETCH(bool, oberrand);
        QFETCH(QString, ablesung);
        QFETCH(QString, hp);
        QFETCH(QStringList, erwartet);
        Fensterumgebung u;
        auto* f = u.oeffnen<frmSextanten>("frmSextanten");
        // Before any calculation, asking for the record only gives a message. leeren empties the
        // message list so the check after the calculation counts only new messages.
        f->cmdProtokoll_Click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].text, QStringLiteral("Bitte berechnen Sie zuerst das Ergebnis!"));
        u.dialoge.leeren();

        // Eye height 2 and Ib 2,1 are fixed for every row, which is why each header reads "Ah =
        // 2m" and Indexberichtigung reads 02,1'. Only Sonne is given a date.
        rechnen(f, K(koerper), oberrand, "2", "2,1", ablesung, hp, koerper == int(K::Sonne) ? "15.06.2024" : "");
        f->cmdProtokoll_Click();
        QVERIFY(u.dialoge.meldungen.isEmpty());
        // The main window is asked to load the protocol file exactly once.
        QCOMPARE(u.haupt.geladen, QStringList{Protokollpfad()});
        const QByteArray bytes = u.ordner.lesen(Protokollpfad());
        // Each record begins with three CRLF pairs, giving three empty lines, before its title
        // line.
        QVERIFY(bytes.contains("\r\n\r\n\r\nSextantenbeschickung - Berechnung vom "));
        const QStringList z = Zeilen_trennen(Cp1252_dekodieren(bytes));
        // There are twelve lines in every row: three empty lines, the title at index 3, and eight
        // body lines from index 4.
        QCOMPARE(z.size(), 12);
        // The title ends with the calculation time as dd.MM.yyyy hh:mm:ss.
        QVERIFY(QRegularExpression(R"(^Sextantenbeschickung - Berechnung vom \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d$)")
                    .match(z.value(3)).hasMatch());
        QCOMPARE(z.mid(4, erwartet.size()), erwartet);
        // For full records the file must end with the last line and CRLF. The ö is its single
        // Cp1252 byte, and toLatin1 gives the same single byte for the degree sign in the
        // 8-character value, so the comparison is byte for byte.
        if (erwartet.size() == 8)
            QVERIFY(bytes.endsWith(QByteArray("beobachtete H\xF6he                       ") + erwartet.last().right(8).toLatin1() + "\r\n"));
    }
};

// QTEST_MAIN creates an application object because this test opens widgets. The other celestial
// tests need none.
QTEST_MAIN(TstFrmSextanten)
#include "tst_frmSextanten.moc"
