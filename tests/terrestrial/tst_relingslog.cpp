// The Dutchman's log: terties and speed as the window shows them, its messages and its protocol
// record.

#include "terrestrial/modRelingslog.h"

#include "tests/support/Rechenpruefung.h"

#include <QtTest>

#include <cmath>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

}  // namespace

class TstRelingslog : public QObject {
    Q_OBJECT

private slots:
    // Terties show one decimal and four trailing blanks, speed two decimals and " kn". On failure
    // both show "---" and the message names the offending field.
    void berechnen_data()
    {
        QTest::addColumn<QString>("laenge");
        QTest::addColumn<QString>("dauer");
        QTest::addColumn<QString>("tertien");
        QTest::addColumn<QString>("fahrt");
        QTest::addColumn<QString>("meldungen");
        // The terties carry four blanks so that their comma lines up with the speed's.
        QTest::newRow("10 m in 4 s") << "10" << "4" << "19,4    " << "4,86 kn" << "";
        QTest::newRow("1852 m in 3600 s") << "1852" << "3600" << "3600,0    " << "1,00 kn" << "";
        QTest::newRow("Länge 0") << "0" << "5" << "0,0    " << "0,00 kn" << "";
        // Decimal commas are read: 12,5 × 3600 / 1852 = 24,298…, and divided by 2,5 it gives
        // 9,719….
        QTest::newRow("Zehntel 12,5 m in 2,5 s") << "12,5" << "2,5" << "24,3    " << "9,72 kn" << "";
        // 19,438… / 999999,99 is below 0,005, so the speed shows 0,00, while the terties do not
        // depend on the time.
        QTest::newRow("lange Dauer") << "10" << "999999,99" << "19,4    " << "0,00 kn" << "";
        // A time of 0 is the user's slip, not a program error: the field is named.
        QTest::newRow("Dauer 0") << "10" << "0" << "---" << "---" << "1 'Dauer in sec'@txtEingabe(1)";
        QTest::newRow("Dauer 0,00") << "10" << "0,00" << "---" << "---" << "1 'Dauer in sec'@txtEingabe(1)";
        // Even 0 / 0 is reported against the duration field, not as a computation error.
        QTest::newRow("0 durch 0") << "0" << "0" << "---" << "---" << "1 'Dauer in sec'@txtEingabe(1)";
        QTest::newRow("Länge leer") << "" << "4" << "---" << "---" << "1 'Länge in m'@txtEingabe(0)";
        // The length is checked first, so with both fields empty only the length field is named.
        QTest::newRow("beide leer: zuerst die Länge") << "" << "" << "---" << "---" << "1 'Länge in m'@txtEingabe(0)";
        QTest::newRow("Dauer leer") << "10" << "" << "---" << "---" << "1 'Dauer in sec'@txtEingabe(1)";
        // A lone sign is not a number and is named like an empty field.
        QTest::newRow("Dauer nur Minus") << "10" << "-" << "---" << "---" << "1 'Dauer in sec'@txtEingabe(1)";
    }
    // For each row, compares both display texts and the message chain.
    void berechnen()
    {
        QFETCH(QString, laenge);
        QFETCH(QString, dauer);
        QFETCH(QString, tertien);
        QFETCH(QString, fahrt);
        QFETCH(QString, meldungen);
        const Relingslog_Ausgang a = Relingslog_Berechnen(laenge.toStdString(), dauer.toStdString());
        QCOMPARE(Q(a.tertien), tertien);
        QCOMPARE(Q(a.fahrt), fahrt);
        QCOMPARE(Meldungskette(a.meldungen), meldungen);
    }

    // The bare function returns unrounded numbers: terties = length × 3600 / 1852 and speed =
    // terties / seconds. With 0 seconds it throws domain_error, where Relingslog_Berechnen gives
    // message 1 instead.
    void zahlen()
    {
        const Relingslog_Ergebnis r = Relingslog(10, 4);
        QVERIFY(std::fabs(r.tertien - 10 * 3600.0 / 1852.0) < 1e-12);
        QVERIFY(std::fabs(r.fahrt - 10 * 3600.0 / 1852.0 / 4) < 1e-12);
        QCOMPARE(Relingslog(1852, 3600).fahrt, 1.0);
        QVERIFY_THROWS_EXCEPTION(std::domain_error, Relingslog(10, 0));
    }

    void protokoll_data()
    {
        QTest::addColumn<QString>("laenge");
        QTest::addColumn<QString>("dauer");
        QTest::addColumn<QStringList>("zeilen");
        QTest::newRow("10 m in 4 s") << "10" << "4"
                                     << QStringList{"Eingaben:      Länge in m              10 m",
                                                    "               Dauer in sec            4 s",
                                                    "Ergebnis:      Meridiantertien =       19,4    ",
                                                    "               Fahrt in kn =           4,86 kn"};
        QTest::newRow("1852 m in 3600 s") << "1852" << "3600"
                                          << QStringList{"Eingaben:      Länge in m              1852 m",
                                                         "               Dauer in sec            3600 s",
                                                         "Ergebnis:      Meridiantertien =       3600,0    ",
                                                         "               Fahrt in kn =           1,00 kn"};
    }
    // Feeds the display texts from Relingslog_Berechnen into the record, so it repeats what the
    // window shows, with " m" and " s" added to the inputs.
    void protokoll()
    {
        QFETCH(QString, laenge);
        QFETCH(QString, dauer);
        QFETCH(QStringList, zeilen);
        const Relingslog_Ausgang a = Relingslog_Berechnen(laenge.toStdString(), dauer.toStdString());
        Rechenmeldungen m;
        QStringList ist;
        for (const auto& s : Relingslog_Protokollzeilen(laenge.toStdString(), dauer.toStdString(), a.tertien, a.fahrt, m))
            ist << Q(s);
        QVERIFY(m.empty());
        QCOMPARE(ist, zeilen);
        QCOMPARE(QString::fromUtf8(RELINGSLOG_TITEL), QStringLiteral("Relingslog"));
    }

    // "---" in both result texts means nothing has been computed: no lines, and message 2.
    void protokollOhneErgebnis()
    {
        Rechenmeldungen m;
        QVERIFY(Relingslog_Protokollzeilen("10", "4", "---", "---", m).empty());
        QCOMPARE(Meldungskette(m), QStringLiteral("2"));
    }
};

QTEST_APPLESS_MAIN(TstRelingslog)
#include "tst_relingslog.moc"
