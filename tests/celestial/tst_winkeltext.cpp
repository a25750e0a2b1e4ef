// The degree-minute text the celestial windows build themselves: carry of 60 minutes, sign.

#include "celestial/modWinkeltext.h"

#include <QtTest>

using namespace pelagrix;

// `Gradminuten_Text` rounds to a tenth of a minute and carries 60,0' into the next degree. It pads
// degrees to at least two digits and writes a minus sign only when the rounded value is not zero.
class TstWinkeltext : public QObject {
    Q_OBJECT

private slots:
    void text_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("text");
        QTest::newRow("35,44°") << 35.44 << "35°26,4'";
        // The sign stands in front of the zero-padded degrees: −0,2° is 12,0' and is written
        // "-00°12,0'".
        QTest::newRow("-0,2°") << -0.2 << "-00°12,0'";
        QTest::newRow("5,1°") << 5.1 << "05°06,0'";
        QTest::newRow("0") << 0.0 << "00°00,0'";
        QTest::newRow("35°59,96' trägt über") << 35 + 59.96 / 60 << "36°00,0'";
        // 0,9993·60 = 59,958', which rounds to 60,0' and so carries into 36°.
        QTest::newRow("35,9993° trägt über") << 35.9993 << "36°00,0'";
        QTest::newRow("35°59,94' bleibt") << 35 + 59.94 / 60 << "35°59,9'";
        QTest::newRow("10,9999°") << 10.9999 << "11°00,0'";
        QTest::newRow("89,99999°") << 89.99999 << "90°00,0'";
        QTest::newRow("-0,99999° trägt über") << -0.99999 << "-01°00,0'";
        QTest::newRow("-35°59,96'") << -(35 + 59.96 / 60) << "-36°00,0'";
        // −0,0001° is −0,006', which rounds to 0,0', so no minus is written. −0,001° is −0,06',
        // which rounds to 0,1' and keeps its sign.
        QTest::newRow("-0,0001° zeigt null ohne Zeichen") << -0.0001 << "00°00,0'";
        QTest::newRow("-0,001° ist -00°00,1'") << -0.001 << "-00°00,1'";
        // Degrees wider than two digits are not cut.
        QTest::newRow("über 99°") << 123.5 << "123°30,0'";
    }
    void text()
    {
        QFETCH(double, wert);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(Gradminuten_Text(wert)), text);
    }
};

QTEST_APPLESS_MAIN(TstWinkeltext)
#include "tst_winkeltext.moc"
