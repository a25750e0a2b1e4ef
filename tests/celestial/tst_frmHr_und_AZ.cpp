// The computed-altitude window: figures through its boxes, its messages and its protocol record.

#include "support/Testumgebung.h"

#include "celestial/frmHr_und_AZ.h"
#include "core/Eingabefelder.h"
#include "core/Textdatei.h"
#include "core/modProtokoll.h"

#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

class TstFrmHrUndAz : public QObject {
    Q_OBJECT

    static void eingeben(frmHr_und_AZ* f, const QString& breite, const QString& bVz, const QString& dekl,
                         const QString& dVz, const QString& t)
    {
        // The three angle boxes report whether setzen accepted the text. The hemisphere letters
        // are set without a check.
        QVERIFY(f->breite()->setzen(breite));
        f->breiteVz()->setzen(bVz);
        QVERIFY(f->deklination()->setzen(dekl));
        f->deklinationVz()->setzen(dVz);
        QVERIFY(f->stundenwinkel()->setzen(t));
    }

private slots:
    void rechnen_data()
    {
        QTest::addColumn<QString>("breite");
        QTest::addColumn<QString>("bVz");
        QTest::addColumn<QString>("dekl");
        QTest::addColumn<QString>("dVz");
        QTest::addColumn<QString>("t");
        // "8" selects the negative-altitude message. Any other non-empty text is the field name
        // quoted in message 1.
        QTest::addColumn<QString>("meldung");  // the field text of message 1, "8", or empty
        QTest::addColumn<QString>("hr");
        QTest::addColumn<QString>("az");
        QTest::newRow("54°20 N, 20°10 N, t 30°") << "54°20,0'" << "N" << "20°10,0'" << "N" << "030°00,0'" << ""
                                                 << "48°56,7'" << "225,6°";
        // t 330° mirrors t 30° around the meridian: the altitude is equal and the azimuths add up
        // to 360° (134,4° + 225,6°).
        QTest::newRow("t 330°") << "54°20,0'" << "N" << "20°10,0'" << "N" << "330°00,0'" << "" << "48°56,7'"
                                << "134,4°";
        QTest::newRow("33°30 S, 20° S, t 45°") << "33°30,0'" << "S" << "20°00,0'" << "S" << "045°00,0'" << ""
                                               << "47°58,5'" << "277,0°";
        // At t 0 the altitude is 90° − |10° − 30°| = 70°00,0'.
        QTest::newRow("t 0, Deklination nördlich der Breite") << "10°00,0'" << "N" << "30°00,0'" << "N"
                                                              << "000°00,0'" << "" << "70°00,0'" << "180,0°";
        QTest::newRow("hr genau 0") << "00°00,0'" << "N" << "00°00,0'" << "N" << "090°00,0'" << ""
                                    << "00°00,0'" << "270,0°";
        // Underscores are unfilled positions. They are completed to 54°20,0', 20°10,0' and
        // 030°00,0', giving the first row's results.
        QTest::newRow("unvollständig ergänzt") << "54°2_,_'" << "N" << "2_°1_,_'" << "N" << "03_°__,_'" << ""
                                               << "48°56,7'" << "225,6°";
        // At t 180° the altitude is 54°20' + 20°10' − 90° = −15°30'. It is below the horizon, so
        // message 8 appears and both results stay "---".
        QTest::newRow("t 180°: negativ, Meldung 8") << "54°20,0'" << "N" << "20°10,0'" << "N" << "180°00,0'"
                                                   << "8" << "---" << "---";
        // At latitude 90° the altitude equals the declination, 20°10,0'.
        QTest::newRow("Breite 90°00,0' gilt") << "90°00,0'" << "N" << "20°10,0'" << "N" << "030°00,0'" << ""
                                              << "20°10,0'" << "210,0°";
        QTest::newRow("Breite 90°00,1'") << "90°00,1'" << "N" << "20°10,0'" << "N" << "030°00,0'" << "Breite"
                                         << "---" << "---";
        QTest::newRow("Deklination 60 Minuten") << "54°20,0'" << "N" << "20°60,0'" << "N" << "030°00,0'"
                                                << "Deklination" << "---" << "---";
        // 360° is accepted and acts as t 0: 90° − (54°20' − 20°10') = 55°50'.
        QTest::newRow("t 360°00,0' gilt") << "54°20,0'" << "N" << "20°10,0'" << "N" << "360°00,0'" << ""
                                          << "55°50,0'" << "180,0°";
        // The error names the box "Ortsstundenwinkel", not "t".
        QTest::newRow("t 360°00,1'") << "54°20,0'" << "N" << "20°10,0'" << "N" << "360°00,1'"
                                     << "Ortsstundenwinkel" << "---" << "---";
    }
    void rechnen()
    {
        QFETCH(QString, breite);
        QFETCH(QString, bVz);
        QFETCH(QString, dekl);
        QFETCH(QString, dVz);
        QFETCH(QString, t);
        QFETCH(QString, meldung);
        QFETCH(QString, hr);
        QFETCH(QString, az);
        Fensterumgebung u;
        auto* f = u.oeffnen<frmHr_und_AZ>("frmHr_und_AZ");
        QVERIFY(f);
        eingeben(f, breite, bVz, dekl, dVz, t);
        // Return in the hour-angle box starts the calculation.
        QTest::keyClick(f->stundenwinkel(), Qt::Key_Return);
        QCOMPARE(f->hr()->text(), hr);
        QCOMPARE(f->az()->text(), az);
        if (meldung.isEmpty()) {
            QVERIFY(u.dialoge.meldungen.isEmpty());
        } else if (meldung == "8") {
            QCOMPARE(u.dialoge.meldungen.size(), 1);
            QCOMPARE(u.dialoge.meldungen[0].text, QStringLiteral("Berechnete Höhe negativ!"));
        } else {
            QCOMPARE(u.dialoge.meldungen.size(), 1);
            QCOMPARE(u.dialoge.meldungen[0].text, "Bitte prüfen Sie Ihre Eingaben im Feld  '" + meldung + "'");
        }
    }

    void zuruecksetzen()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmHr_und_AZ>("frmHr_und_AZ");
        eingeben(f, "54°20,0'", "N", "20°10,0'", "N", "030°00,0'");
        f->cmdBerechnen_Click();
        QCOMPARE(f->hr()->text(), QStringLiteral("48°56,7'"));
        // Any input change resets both results to "---", not to empty strings.
        f->deklinationVz()->umschalten();
        QCOMPARE(f->hr()->text(), QStringLiteral("---"));
        QCOMPARE(f->az()->text(), QStringLiteral("---"));
        f->cmdBerechnen_Click();
        // One keystroke in the hour-angle box is enough to reset the azimuth.
        QTest::keyClicks(f->stundenwinkel(), "4");
        QCOMPARE(f->az()->text(), QStringLiteral("---"));
        // Below the horizon: "&Protokoll" then asks to compute.
        eingeben(f, "54°20,0'", "N", "20°10,0'", "N", "180°00,0'");
        f->cmdBerechnen_Click();
        // Message 8 from this calculation is cleared, so only the protocol message is counted.
        u.dialoge.leeren();
        f->cmdProtokoll_Click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].text, QStringLiteral("Bitte berechnen Sie zuerst das Ergebnis!"));
        // A negative altitude leaves no result, so no protocol is written or loaded.
        QVERIFY(u.haupt.geladen.isEmpty());
    }

    void protokoll()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmHr_und_AZ>("frmHr_und_AZ");
        // With a southern declination the altitude falls to 11°10,9' and the azimuth is 208,6°.
        eingeben(f, "54°20,0'", "N", "20°10,0'", "S", "030°00,0'");
        f->cmdBerechnen_Click();
        f->cmdProtokoll_Click();
        QCOMPARE(u.haupt.geladen, QStringList{Protokollpfad()});
        const QByteArray bytes = u.ordner.lesen(Protokollpfad());
        QVERIFY(bytes.contains("\r\n\r\n\r\nBerechnete H\xF6he und Azimut - Berechnung vom "));
        // The azimuth line is the record's last line and ends in CRLF, checked on the raw bytes.
        QVERIFY(bytes.endsWith("               Azimut =                208,6\xB0\r\n"));
        const QStringList z = Zeilen_trennen(Cp1252_dekodieren(bytes));
        // The timestamp varies, so the header at index 3 is matched by pattern.
        QVERIFY(QRegularExpression(R"(^Berechnete Höhe und Azimut - Berechnung vom \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d$)")
                    .match(z.value(3)).hasMatch());
        const QStringList erwartet{
            "Eingaben:      Breite des Koppelortes   54°20,0'N",
            "               Deklination Gestirn      20°10,0'S",
            "               Ortsstundenwinkel       030°00,0'",
            "Ergebnis:      berechnete Höhe =       11°10,9'",
            "               Azimut =                208,6°",
        };
        QCOMPARE(z.mid(4), erwartet);
    }
};

QTEST_MAIN(TstFrmHrUndAz)
#include "tst_frmHr_und_AZ.moc"
