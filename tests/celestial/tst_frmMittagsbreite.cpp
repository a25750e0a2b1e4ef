// The noon-latitude window: figures through its boxes, its messages and its protocol record.

#include "support/Testumgebung.h"

#include "celestial/frmMittagsbreite.h"
#include "core/Eingabefelder.h"
#include "core/Textdatei.h"
#include "core/modProtokoll.h"

#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

// Drives the noon-latitude window inside a Fensterumgebung, which records messages, loaded files
// and written files instead of showing them. Each test opens a fresh window and fills the date,
// the longitude with its E/W letter and the culmination height. It then starts the calculation by
// Enter in the height box or by calling the button handler, and reads the five result labels back
// as one list of texts. Invalid input must leave every result at "---", raise exactly one message
// naming the field, and hand that field the focus. Changing the longitude letter or the meridian
// after a calculation clears the results. The protocol is checked once as raw bytes, then decoded
// and split into lines.
class TstFrmMittagsbreite : public QObject {
    Q_OBJECT

    static QStringList ergebnisse(frmMittagsbreite* f)
    {
        QStringList s;
        // Keeps the order that f->ergebnisse() yields, so each five-entry list in the data rows
        // follows it: zenith distance, solar time, UTC of culmination, declination, latitude.
        for (QLabel* l : f->ergebnisse()) s << l->text();
        return s;
    }

private slots:
    // Rows 1 and 2 differ only by 10° E against 30° W. That is 40° of longitude at 4 min per
    // degree, so the UTC culmination moves by 2 h 40 min, from 11:21:56 to 14:01:56. In row 1 the
    // zenith distance is 90° − 59°10' = 30°50' N, and adding the same-named declination 23°26'
    // gives a latitude of 54°16' N.
    void rechnen_data()
    {
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("laenge");
        QTest::addColumn<QString>("vz");
        QTest::addColumn<QString>("hoehe");
        QTest::addColumn<bool>("nord");
        QTest::addColumn<QString>("meldung");  // field text of message 1, or empty
        QTest::addColumn<QStringList>("werte");
        // Expected for every rejected row: nothing is shown.
        const QStringList keine{"---", "---", "---", "---", "---"};
        QTest::newRow("21.06.2024, 10° E, Süd") << "21.06.2024" << "010°00,0'" << "E" << "59°10,0'" << false << ""
                                                << QStringList{"30°50,0' N", "12:02", "11:21:56", "23°26,0'N", "54°16,0'N"};
        QTest::newRow("dasselbe bei 30° W") << "21.06.2024" << "030°00,0'" << "W" << "59°10,0'" << false << ""
                                            << QStringList{"30°50,0' N", "12:02", "14:01:56", "23°26,0'N", "54°16,0'N"};
        // Contrary names subtract: 60°00,0' N − 23°26,1' S = 36°33,9' N.
        QTest::newRow("ungleichnamig subtrahiert") << "21.12.2024" << "020°00,0'" << "E" << "30°00,0'" << false << ""
                                                   << QStringList{"60°00,0' N", "11:58", "10:38:19", "23°26,1'S", "36°33,9'N"};
        // With the north meridian a height of 80° gives a zenith distance of 10° S, and 10° +
        // 23°26,1' S = 33°26,1' S.
        QTest::newRow("Nordmeridian, gleichnamig addiert")
            << "21.12.2024" << "150°00,0'" << "W" << "80°00,0'" << true << ""
            << QStringList{"10°00,0' S", "11:58", "21:58:19", "23°26,1'S", "33°26,1'S"};
        // At 179° E the local time lies 11 h 56 min ahead of UTC, so a culmination near 11:44
        // local falls on the previous UTC day.
        QTest::newRow("179° E: Vortag in UTC") << "01.11.2024" << "179°00,0'" << "E" << "50°00,0'" << false << ""
                                               << QStringList{"40°00,0' N", "11:44", "-1d 23:47:34", "14°30,6'S", "25°29,4'N"};
        QTest::newRow("Höhe 90°: φ = δ") << "21.06.2024" << "010°00,0'" << "E" << "90°00,0'" << false << ""
                                         << QStringList{"00°00,0' N", "12:02", "11:21:56", "23°26,0'N", "23°26,0'N"};
        // The three rows that follow each break one field: the day 30 February, a longitude beyond
        // 180°, 60 minutes of arc, and a height above 90°.
        QTest::newRow("Datum ungültig") << "30.02.2024" << "010°00,0'" << "E" << "59°10,0'" << false << "Datum" << keine;
        QTest::newRow("Länge 180°00,1'") << "21.06.2024" << "180°00,1'" << "E" << "59°10,0'" << false << "Länge"
                                         << keine;
        QTest::newRow("Länge 60 Minuten") << "21.06.2024" << "010°60,0'" << "E" << "59°10,0'" << false << "Länge"
                                          << keine;
        QTest::newRow("Höhe 90°00,1'") << "21.06.2024" << "010°00,0'" << "E" << "90°00,1'" << false
                                       << "Kulminationshöhe" << keine;
    }
    void rechnen()
    {
        QFETCH(QString, datum);
        QFETCH(QString, laenge);
        QFETCH(QString, vz);
        QFETCH(QString, hoehe);
        QFETCH(bool, nord);
        QFETCH(QString, meldung);
        QFETCH(QStringList, werte);
        // A fresh environment per row, so the recorded message list starts empty.
        Fensterumgebung u;
        auto* f = u.oeffnen<frmMittagsbreite>("frmMittagsbreite");
        QVERIFY(f);
        QVERIFY(f->datum()->setzen(datum));
        QVERIFY(f->laenge()->setzen(laenge));
        // One toggle is taken to reach the wanted letter.
        if (f->laengeVz()->buchstabe() != vz) f->laengeVz()->umschalten();
        QVERIFY(f->hoehe()->setzen(hoehe));
        if (nord) f->nordmeridian()->click();
        // Enter in the height box is the keyboard path that starts the calculation.
        QTest::keyClick(f->hoehe(), Qt::Key_Return);
        QCOMPARE(ergebnisse(f), werte);
        if (meldung.isEmpty()) {
            QVERIFY(u.dialoge.meldungen.isEmpty());
        } else {
            QCOMPARE(u.dialoge.meldungen.size(), 1);
            // Exact text, including the two spaces before the quote.
            QCOMPARE(u.dialoge.meldungen[0].text, "Bitte prüfen Sie Ihre Eingaben im Feld  '" + meldung + "'");
            // The field named in the message is the one that must hold the focus.
            QWidget* feld = meldung == "Datum" ? static_cast<QWidget*>(f->datum())
                            : meldung == "Länge" ? static_cast<QWidget*>(f->laenge())
                                                  : static_cast<QWidget*>(f->hoehe());
            // Focus is only required when the window is active, because an inactive window gives
            // no widget the focus.
            QVERIFY(feld->hasFocus() || !f->isActiveWindow());
        }
    }

    void startwerteUndZuruecksetzen()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmMittagsbreite>("frmMittagsbreite");
        QCOMPARE(f->datum()->anzeige(), QDateTime::currentDateTimeUtc().date().toString("dd.MM.yyyy"));
        QCOMPARE(f->laenge()->anzeige(), QStringLiteral("___°__,_'"));
        QCOMPARE(f->laengeVz()->buchstabe(), QStringLiteral("E"));
        QVERIFY(f->suedmeridian()->isChecked());

        f->datum()->setzen("21.06.2024");
        f->laenge()->setzen("010°00,0'");
        f->hoehe()->setzen("59°10,0'");
        // Calls the button handler directly instead of a key press.
        f->cmdBerechnen_Click();
        QCOMPARE(f->ergebnisse().at(4)->text(), QStringLiteral("54°16,0'N"));
        f->laengeVz()->umschalten();
        // Toggling the longitude letter voids all five results.
        QCOMPARE(ergebnisse(f), QStringList(5, "---"));
        f->cmdBerechnen_Click();
        // At 10° W the culmination is 20° × 4 min = 80 min later than at 10° E: 11:21:56 + 1:20:00
        // = 12:41:56.
        QCOMPARE(f->ergebnisse().at(2)->text(), QStringLiteral("12:41:56"));
        // The other meridian names the zenith distance the other way: the shown latitude is void.
        f->nordmeridian()->click();
        QCOMPARE(ergebnisse(f), QStringList(5, "---"));
    }

    void protokoll()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmMittagsbreite>("frmMittagsbreite");
        f->cmdProtokoll_Click();
        // Asking for the protocol before any result gives exactly one message and writes nothing.
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].text, QStringLiteral("Bitte berechnen Sie zuerst das Ergebnis!"));

        f->datum()->setzen("01.11.2024");
        f->laenge()->setzen("179°00,0'");
        f->hoehe()->setzen("50°00,0'");
        f->cmdBerechnen_Click();
        f->cmdProtokoll_Click();
        // The protocol is written to Protokollpfad() and handed to the main window to load.
        QCOMPARE(u.haupt.geladen, QStringList{Protokollpfad()});
        const QByteArray bytes = u.ordner.lesen(Protokollpfad());
        // Checked in the raw bytes, before decoding, so the CRLF line ends and the blank lines
        // ahead of the title are pinned.
        QVERIFY(bytes.contains("\r\n\r\n\r\nMittagsbreite - Berechnung vom "));
        // The longitude line is also compared as raw bytes, so its byte encoding is fixed and not
        // only its decoded text.
        QVERIFY(bytes.contains("\r\n               L\xE4nge                    179\xB0" "00,0'E\r\n"));
        const QStringList z = Zeilen_trennen(Cp1252_dekodieren(bytes));
        QVERIFY(QRegularExpression(R"(^Mittagsbreite - Berechnung vom \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d$)")
                    .match(z.value(3)).hasMatch());
        const QStringList erwartet{
            "Eingaben:      Datum                    01.11.2024",
            "               Länge                    179°00,0'E",
            "               Kulminationshöhe         50°00,0'",
            "Ergebnis:      Zenitdistanz     =       40°00,0' N",
            "               T der Sonne (MOZ) =      11:44",
            "               Kulminationszeit (UTC) = -1d 23:47:34",
            "               Deklination =            14°30,6'S",
            "               Breite =                 25°29,4'N",
        };
        QCOMPARE(z.mid(4), erwartet);
    }
};

QTEST_MAIN(TstFrmMittagsbreite)
#include "tst_frmMittagsbreite.moc"
