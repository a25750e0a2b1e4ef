// The index-correction window: figures through its boxes, the rewritten readings, its messages and
// its protocol record.

#include "support/Testumgebung.h"

#include "celestial/frmIndex.h"
#include "core/Eingabefelder.h"
#include "core/Textdatei.h"
#include "core/modProtokoll.h"

#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

class TstFrmIndex : public QObject {
    Q_OBJECT

private slots:
    void rechnen_data()
    {
        QTest::addColumn<QString>("vor");
        QTest::addColumn<QString>("haupt");
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("meldung");  // field text of message 1, or empty
        // The reading boxes are rewritten by the calculation, for example "28" becomes "28,0" and
        // "5" becomes "05,0".
        QTest::addColumn<QStringList>("boxen");  // the reading boxes afterwards
        QTest::addColumn<QStringList>("ergebnisse");
        // The index correction is (33,5 − 30,1) / 2 = 1,7'. The measured radius is (33,5 + 30,1) /
        // 4 = 15,9'. The Sun's radius of 15,7' comes from the date.
        QTest::newRow("33,5 / 30,1 am 15.06.") << "33,5" << "30,1" << "15.06.2024" << ""
                                               << QStringList{"33,5", "30,1"}
                                               << QStringList{"01,7'", "15,7'", "15,9'"};
        // A larger main arc gives a negative correction, (28 − 31) / 2 = −1,5'. The measured
        // radius is (28 + 31) / 4 = 14,75, shown as 14,8'.
        QTest::newRow("Hauptbogen größer: negativ") << "28" << "31" << "15.06.2024" << ""
                                                    << QStringList{"28,0", "31,0"}
                                                    << QStringList{"-01,5'", "15,7'", "14,8'"};
        // The Sun's radius follows the day and month: 1990 and 2030 give the same 15,7' as 2024.
        QTest::newRow("Jahr ohne Einfluss 1990") << "33,5" << "30,1" << "15.06.1990" << ""
                                                 << QStringList{"33,5", "30,1"}
                                                 << QStringList{"01,7'", "15,7'", "15,9'"};
        QTest::newRow("Jahr ohne Einfluss 2030") << "33,5" << "30,1" << "15.06.2030" << ""
                                                 << QStringList{"33,5", "30,1"}
                                                 << QStringList{"01,7'", "15,7'", "15,9'"};
        // Readings are rewritten even though the date is rejected. On any message all three
        // results are "---".
        QTest::newRow("5 wird 05,0, auch wenn das Datum falsch ist")
            << "5" << "3" << "31.02.2024" << "Datum" << QStringList{"05,0", "03,0"}
            << QStringList{"---", "---", "---"};
        QTest::newRow("leerer Vorbogen nach der Datumsprüfung") << "" << "30,1" << "15.06.2024" << "Vorbogen"
                                                                 << QStringList{"", "30,1"}
                                                                 << QStringList{"---", "---", "---"};
        QTest::newRow("leerer Hauptbogen") << "33,5" << "" << "15.06.2024" << "Hauptbogen"
                                           << QStringList{"33,5", ""} << QStringList{"---", "---", "---"};
        QTest::newRow("unvollständiges Datum") << "33,5" << "30,1" << "15.06.20__" << "Datum"
                                               << QStringList{"33,5", "30,1"} << QStringList{"---", "---", "---"};
    }
    void rechnen()
    {
        QFETCH(QString, vor);
        QFETCH(QString, haupt);
        QFETCH(QString, datum);
        QFETCH(QString, meldung);
        QFETCH(QStringList, boxen);
        QFETCH(QStringList, ergebnisse);
        Fensterumgebung u;
        auto* f = u.oeffnen<frmIndex>("frmIndex");
        QVERIFY(f);
        // keyClicks types as a user would, so the box's input rules apply. "-" is refused (see
        // startwerte).
        QTest::keyClicks(f->vorbogen(), vor);
        QTest::keyClicks(f->hauptbogen(), haupt);
        QVERIFY(f->datum()->setzen(datum));
        // Return in the date box starts the calculation.
        QTest::keyClick(f->datum(), Qt::Key_Return);
        QCOMPARE((QStringList{f->vorbogen()->text(), f->hauptbogen()->text()}), boxen);
        QStringList ist;
        // The result labels are read in the order ergebnisse returns them: correction, Sun's
        // radius, measured radius.
        for (QLabel* l : f->ergebnisse()) ist << l->text();
        QCOMPARE(ist, ergebnisse);
        if (meldung.isEmpty()) {
            QVERIFY(u.dialoge.meldungen.isEmpty());
        } else {
            QCOMPARE(u.dialoge.meldungen.size(), 1);
            QCOMPARE(u.dialoge.meldungen[0].text, "Bitte prüfen Sie Ihre Eingaben im Feld  '" + meldung + "'");
        }
    }

    void startwerte()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmIndex>("frmIndex");
        // The date box starts on today's UTC date.
        const QString heute = QDateTime::currentDateTimeUtc().date().toString("dd.MM.yyyy");
        QCOMPARE(f->datum()->anzeige(), heute);
        QVERIFY(f->vorbogen()->text().isEmpty());
        // The readings take no minus sign.
        QTest::keyClicks(f->vorbogen(), "-3");
        QCOMPARE(f->vorbogen()->text(), QStringLiteral("3"));
    }

    void protokoll()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmIndex>("frmIndex");
        // Before any calculation the protocol button only asks for a result, and no file is
        // created in the data folder.
        f->cmdProtokoll_Click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].text, QStringLiteral("Bitte berechnen Sie zuerst das Ergebnis!"));
        QVERIFY(QDir(u.ordner.daten()).entryList(QDir::Files).isEmpty());

        // setText fills the readings without typing, and the calculation is then called directly
        // instead of through Return.
        f->vorbogen()->setText("33,5");
        f->hauptbogen()->setText("30,1");
        f->datum()->setzen("15.06.2024");
        f->cmdBerechnen_Click();
        f->cmdProtokoll_Click();
        QCOMPARE(u.haupt.geladen, QStringList{Protokollpfad()});
        const QByteArray bytes = u.ordner.lesen(Protokollpfad());
        QVERIFY(bytes.contains("\r\n\r\n\r\nIndexberichtigung - Berechnung vom "));
        // The record ends with the measured-radius line and a CRLF.
        QVERIFY(bytes.endsWith("               gemessener Radius der Sonne   15,9'\r\n"));
        const QStringList z = Zeilen_trennen(Cp1252_dekodieren(bytes));
        QVERIFY(QRegularExpression(R"(^Indexberichtigung - Berechnung vom \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d$)")
                    .match(z.value(3)).hasMatch());
        // Input lines show the reading with a space before the minute sign ("33,5 '"), unlike the
        // result lines.
        const QStringList erwartet{
            "Eingaben:      Vorbogen                      33,5 '",
            "               Hauptbogen                    30,1 '",
            "Ergebnis:      Indexberichtigung             01,7'",
            "               Radius der Sonne              15,7'",
            "               gemessener Radius der Sonne   15,9'",
        };
        QCOMPARE(z.mid(4), erwartet);
    }
};

QTEST_MAIN(TstFrmIndex)
#include "tst_frmIndex.moc"
