// Instants to the second with the calendar date following the rounded time; the range message.

#include "astro/modEphemeriden.h"
#include "celestial/modDatumUhrzeit.h"

#include <QtTest>

using namespace pelagrix;

class TstDatumUhrzeit : public QObject {
    Q_OBJECT

private slots:
    void zeitpunkt_data()
    {
        QTest::addColumn<double>("bruchteil");
        QTest::addColumn<QString>("text");  // "dd.mm.yyyy hh:mm:ss" after rounding
        QTest::newRow("Mittag") << 0.5 << "21.06.2024 12:00:00";
        // 43200,5 s is half a second past noon; the expected 12:00:01 shows that a half second
        // rounds up.
        QTest::newRow("halbe Sekunde auf") << (43200.5 / 86400) << "21.06.2024 12:00:01";
        // 86399,6 s rounds to 86400 s, a whole day, so the date has to move on to 22.06 instead of
        // showing 24:00:00.
        QTest::newRow("knapp vor Mitternacht wird Folgetag") << (86399.6 / 86400) << "22.06.2024 00:00:00";
        // A negative fraction counts back from midnight of 21.06: −0,25 day is 6 h earlier, 18:00
        // on the day before.
        QTest::newRow("negativ: Vortag") << (-0.25) << "20.06.2024 18:00:00";
        QTest::newRow("über einen Tag") << 1.75 << "22.06.2024 18:00:00";
        QTest::newRow("Monatswechsel") << 10.0 << "01.07.2024 00:00:00";
    }
    void zeitpunkt()
    {
        QFETCH(double, bruchteil);
        QFETCH(QString, text);
        const auto z = Zeitpunkt_aus(Datum{2024, 6, 21}, bruchteil);
        QCOMPARE(QString::fromStdString(Format(Datumzeit_aus(z), "dd.mm.yyyy hh:nn:ss")), text);
    }

    void tagesnummer()
    {
        QCOMPARE(Tagesnummer(Datum{1970, 1, 1}), std::int64_t(0));
        // Day number 0 is 01.01.1970; 2000 is a leap year, so 28.02 to 01.03 spans two days.
        QCOMPARE(Tagesnummer(Datum{2000, 3, 1}) - Tagesnummer(Datum{2000, 2, 28}), std::int64_t(2));
        // Weekly steps from late 1899 to early 2101 pass through 1900, 2000 and 2100, checking
        // that Datum_aus_Tagesnummer inverts Tagesnummer.
        for (std::int64_t n = Tagesnummer(Datum{1899, 12, 25}); n < Tagesnummer(Datum{2101, 1, 5}); n += 7) {
            const Datum d = Datum_aus_Tagesnummer(n);
            QCOMPARE(Tagesnummer(d), n);
        }
    }

    void bereichsmeldung()
    {
        QVERIFY(Almanach_Jahresmeldung_faellig(1949));
        QVERIFY(!Almanach_Jahresmeldung_faellig(1950));
        QVERIFY(!Almanach_Jahresmeldung_faellig(2050));
        QVERIFY(Almanach_Jahresmeldung_faellig(2051));
    }
};

QTEST_APPLESS_MAIN(TstDatumUhrzeit)
#include "tst_datumuhrzeit.moc"
