// Index correction: results, the rewritten reading boxes, the protocol record.

#include "celestial/modIndex.h"

#include <QtTest>

using namespace pelagrix;

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

class TstIndex : public QObject {
    Q_OBJECT

private slots:
    void rechnung_data()
    {
        QTest::addColumn<double>("vorbogen");
        QTest::addColumn<double>("hauptbogen");
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("monat");
        // Indexberichtigung | Radius der Sonne | Gemessener Radius der Sonne
        QTest::addColumn<QStringList>("labels");
        // Ib = (33,5 − 30,1) / 2 = 1,7' and the measured radius = (33,5 + 30,1) / 4 = 15,9'. The
        // sun's radius comes from the date alone: 15,7' on 15.06 and 16,3' on 01.01.
        QTest::newRow("33,5 / 30,1 am 15.06.") << 33.5 << 30.1 << 15 << 6 << QStringList{"01,7'", "15,7'", "15,9'"};
        QTest::newRow("Hauptbogen größer: Ib negativ") << 28.0 << 31.0 << 15 << 6
                                                       << QStringList{"-01,5'", "15,7'", "14,8'"};
        QTest::newRow("01.01.: Radius 16,3'") << 33.5 << 30.1 << 1 << 1 << QStringList{"01,7'", "16,3'", "15,9'"};
        QTest::newRow("Ablesungen 0") << 0.0 << 0.0 << 15 << 6 << QStringList{"00,0'", "15,7'", "00,0'"};
        // Ib = (5 − 31) / 2 = −13,0', and the measured radius = 36 / 4 = 9,0'.
        QTest::newRow("5 / 31") << 5.0 << 31.0 << 15 << 6 << QStringList{"-13,0'", "15,7'", "09,0'"};
    }
    void rechnung()
    {
        QFETCH(double, vorbogen);
        QFETCH(double, hauptbogen);
        QFETCH(int, tag);
        QFETCH(int, monat);
        QFETCH(QStringList, labels);
        const auto r = Index_berechnen(vorbogen, hauptbogen, tag, monat);
        QCOMPARE((QStringList{Q(r.index), Q(r.radiusText), Q(r.gemessenText)}), labels);
        // The raw values are compared exactly with the plain formulas, so no rounding is applied
        // before the texts are made.
        QCOMPARE(r.Ib, (vorbogen - hauptbogen) / 2);
        QCOMPARE(r.gemessen, (vorbogen + hauptbogen) / 4);
    }

    void boxtext_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("text");
        // The box text has two integer digits and one decimal, with no minute sign. 30,15 rounds
        // up to 30,2.
        QTest::newRow("5") << 5.0 << "05,0";
        QTest::newRow("33,5") << 33.5 << "33,5";
        QTest::newRow("0") << 0.0 << "00,0";
        QTest::newRow("30,15 gerundet") << 30.15 << "30,2";
    }
    void boxtext()
    {
        QFETCH(double, wert);
        QFETCH(QString, text);
        QCOMPARE(Q(Ablesung_Boxtext(wert)), text);
    }

    void protokoll()
    {
        const auto r = Index_berechnen(33.5, 30.1, 15, 6);
        const IndexTexte t{Ablesung_Boxtext(33.5), Ablesung_Boxtext(30.1), r.index, r.radiusText, r.gemessenText};
        QStringList ist;
        for (const auto& s : Index_Protokoll(t)) ist << Q(s);
        // The readings end with a space before the apostrophe, while the results come with the
        // apostrophe attached.
        const QStringList erwartet{
            "Eingaben:      Vorbogen                      33,5 '",
            "               Hauptbogen                    30,1 '",
            "Ergebnis:      Indexberichtigung             01,7'",
            "               Radius der Sonne              15,7'",
            "               gemessener Radius der Sonne   15,9'",
        };
        QCOMPARE(ist, erwartet);
        QCOMPARE(QString::fromLatin1(INDEX_PROTOKOLLTITEL), QStringLiteral("Indexberichtigung"));
    }
};

QTEST_APPLESS_MAIN(TstIndex)
#include "tst_index.moc"
