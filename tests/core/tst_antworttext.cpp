// The one reader of result texts and answers: every kind from the texts the windows show.

#include "core/modAntworttext.h"

#include <QtTest>

#include <cmath>

using namespace pelagrix;

// Registers Antwortart with Qt's meta-type system so that QTest::addColumn and QFETCH can carry it
// in the data table.
Q_DECLARE_METATYPE(pelagrix::Antwortart)

class TstAntworttext : public QObject {
    Q_OBJECT

private slots:
    void lesen_data()
    {
        QTest::addColumn<Antwortart>("art");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("wert");  // NaN: nothing read
        // NaN marks the rows where Antwort_lesen must return an empty result. lesen detects these
        // rows with std::isnan, because NaN never compares equal to anything.
        const double nichts = std::nan("");
        QTest::newRow("Kurs ganz") << Antwortart::Kurs << "045°" << 45.0;
        QTest::newRow("Kurs mit Zeichen davor") << Antwortart::Kurs << "KüG 359°" << 359.0;
        QTest::newRow("Kurs mit Zehnteln") << Antwortart::Kurs << "123,4°" << 123.4;
        QTest::newRow("Zahl Seemeilen") << Antwortart::Zahl << "12,21 sm" << 12.21;
        QTest::newRow("Zahl negativ") << Antwortart::Zahl << "-3,5 kn" << -3.5;
        QTest::newRow("Zahl erste von zweien") << Antwortart::Zahl << "4,5 sm / 7,0 sm" << 4.5;
        // The expected 12.0 shows that a trailing comma with no digits after it is accepted and
        // adds nothing to the number.
        QTest::newRow("Zahl ohne Ziffer vor dem Komma zählt ab der Ziffer") << Antwortart::Zahl << "12," << 12.0;
        QTest::newRow("Zahl leer") << Antwortart::Zahl << "" << nichts;
        QTest::newRow("Zahl ---") << Antwortart::Zahl << "---" << nichts;
        // Angles are expected in signed decimal degrees. For example, 54°30,5' gives 54 + 30.5/60
        // = 54.508333…, and S or W turns the result negative.
        QTest::newRow("Winkel Nord") << Antwortart::Winkel << "54°30,5' N" << 54 + 30.5 / 60;
        QTest::newRow("Winkel Süd") << Antwortart::Winkel << "54°30,5' S" << -(54 + 30.5 / 60);
        QTest::newRow("Winkel West") << Antwortart::Winkel << "012°03,0' W" << -(12 + 3.0 / 60);
        QTest::newRow("Winkel Ost") << Antwortart::Winkel << "012°03,0' E" << 12 + 3.0 / 60;
        QTest::newRow("Winkel Minus") << Antwortart::Winkel << "-12°03,0'" << -(12 + 3.0 / 60);
        QTest::newRow("Winkel Minus nach Leerraum") << Antwortart::Winkel << "   -05°00,0'" << -5.0;
        QTest::newRow("Winkel ganze Minuten") << Antwortart::Winkel << "00°07' " << 7.0 / 60;
        // Together with the next row: a word that merely starts with S leaves the sign alone, but
        // a lone S before the angle makes it negative.
        QTest::newRow("Winkel Wort mit S ist kein Süd") << Antwortart::Winkel << "Sonne 10°00,0'" << 10.0;
        QTest::newRow("Winkel Buchstabe davor") << Antwortart::Winkel << "S 10°00,0'" << -10.0;
        // Neither a minute value of 60 nor a missing minute part yields a value.
        QTest::newRow("Winkel 60 Minuten") << Antwortart::Winkel << "10°60,0'" << nichts;
        QTest::newRow("Winkel ohne Minuten") << Antwortart::Winkel << "10°" << nichts;
        QTest::newRow("Zeit hh:mm") << Antwortart::Zeit << "07:45" << 7.75;
        QTest::newRow("Zeit hh:mm:ss") << Antwortart::Zeit << "23:59:36" << 23 + 59 / 60.0 + 36 / 3600.0;
        // Only the time after the date is read. 00:01:00 gives 1/60 h, and the "(+1 Tag)" suffix
        // does not add 24 hours.
        QTest::newRow("Zeit nach Datum und mit Tag") << Antwortart::Zeit << "12.03.2026 - 00:01:00 (+1 Tag)" << 1 / 60.0;
        QTest::newRow("Zeit 24 Uhr ist keine") << Antwortart::Zeit << "24:00" << nichts;
        QTest::newRow("Zeit ohne Minuten") << Antwortart::Zeit << "7 h" << nichts;
    }
    void lesen()
    {
        QFETCH(Antwortart, art);
        QFETCH(QString, text);
        QFETCH(double, wert);
        const auto v = Antwort_lesen(art, text.toStdString());
        if (std::isnan(wert)) {
            // value_or(0) only supplies a number for the failure message when a value was read but
            // none was expected.
            QVERIFY2(!v, qPrintable(text + " gab " + QString::number(v.value_or(0))));
            return;
        }
        QVERIFY2(v, qPrintable(text));
        // The tolerance of 1e-9 absorbs binary rounding of decimal fractions such as 123.4 and
        // 30.5/60.
        QVERIFY2(std::fabs(*v - wert) < 1e-9, qPrintable(text + " gab " + QString::number(*v, 'g', 12)));
    }
};

QTEST_MAIN(TstAntworttext)
#include "tst_antworttext.moc"
