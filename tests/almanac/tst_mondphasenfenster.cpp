// The moon-phase window: the lunation around a date in display time, the caption's rounded
// offset, the new-moon boundary at the date's noon and the protocol record.

#include "almanac/modMondphasenfenster.h"

#include <QtTest>

using namespace pelagrix;

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
// Liste copies the five result strings into a QStringList in the same order, so a whole lunation
// is compared in one QCOMPARE and a mismatch prints every entry.
QStringList Liste(const std::array<std::string, 5>& a)
{
    QStringList l;
    for (const auto& s : a) l << Q(s);
    return l;
}
}  // namespace

class TstMondphasenfenster : public QObject {
    Q_OBJECT

private slots:
    void phasen_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("monat");
        QTest::addColumn<double>("versatz");
        QTest::addColumn<QStringList>("werte");
        QTest::addColumn<QString>("titel");
        // With +2 every time is the UTC row's time plus two hours, and the date moves on past
        // midnight: 05.07.2024 22:59 becomes 06.07.2024 00:59.
        QTest::newRow("21.06.2024, +2")
            << 21 << 6 << 2.0
            << QStringList{"06.06.2024   14:40", "14.06.2024   07:19", "22.06.2024   03:10", "28.06.2024   23:55",
                           "06.07.2024   00:59"}
            << " Mondphasen (UTC+2) ";
        QTest::newRow("21.06.2024, 0")
            << 21 << 6 << 0.0
            << QStringList{"06.06.2024   12:40", "14.06.2024   05:19", "22.06.2024   01:10", "28.06.2024   21:55",
                           "05.07.2024   22:59"}
            << " Mondphasen (UTC) ";
        // The times shift by the full 5,5 hours (05.07. 22:59 + 5:30 = 06.07. 04:29), while the
        // caption shows the offset rounded half to even, so 5,5 gives 6.
        QTest::newRow("21.06.2024, 5,5: Titel 6, Zeiten um 5½ h")
            << 21 << 6 << 5.5
            << QStringList{"06.06.2024   18:10", "14.06.2024   10:49", "22.06.2024   06:40", "29.06.2024   03:25",
                           "06.07.2024   04:29"}
            << " Mondphasen (UTC+6) ";
        // Rows with an empty list only check the caption. 2,5 and -2,5 round to the even 2 and -2,
        // and -3,5 rounds to -4.
        QTest::newRow("2,5: Titel 2") << 21 << 6 << 2.5 << QStringList{} << " Mondphasen (UTC+2) ";
        QTest::newRow("-2,5: Titel -2") << 21 << 6 << -2.5 << QStringList{} << " Mondphasen (UTC-2) ";
        QTest::newRow("-3,5: Titel -4") << 21 << 6 << -3.5 << QStringList{} << " Mondphasen (UTC-4) ";
        // An offset of exactly 0 gives plain "UTC", but -0,4 still gets a digit after rounding to
        // 0, so the caption's form follows the offset before it is rounded.
        QTest::newRow("-0,4: negativ, gerundet 0") << 21 << 6 << -0.4 << QStringList{} << " Mondphasen (UTC0) ";
    }
    void phasen()
    {
        QFETCH(int, tag);
        QFETCH(int, monat);
        QFETCH(double, versatz);
        QFETCH(QStringList, werte);
        QFETCH(QString, titel);
        const auto r = Mondphasenfenster_berechnen(2024, monat, tag, versatz);
        // An empty expected list means the times are not checked for that row.
        if (!werte.isEmpty()) QCOMPARE(Liste(r.lblErgebnis), werte);
        QCOMPARE(Q(r.titel), titel);
    }

    // The date's noon in display time decides: a new moon at 12:00:00 is the next one, a second
    // earlier it is the last one.
    void neumond_um_Mittag_data()
    {
        QTest::addColumn<int>("sekundenVorher");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("wert");
        QTest::newRow("Neumond um 12:00:00") << 0 << 4 << "06.06.2024   12:00";
        QTest::newRow("Neumond um 11:59:59") << 1 << 0 << "06.06.2024   11:59";
    }
    void neumond_um_Mittag()
    {
        QFETCH(int, sekundenVorher);
        QFETCH(int, index);
        QFETCH(QString, wert);
        // zeiten[0] is the last new moon before 21 June at offset 0. Both calls have their date's
        // noon on the same side of it, so it is also the last new moon of 6 June.
        const Zeitpunkt neumond = Mondphasenfenster_berechnen(2024, 6, 21, 0).zeiten[0];
        const auto mittag = Zeitpunkt_aus(2024, 6, 6, 12);
        // The offset moves the display so that this new moon shows exactly at the date's noon, or
        // sekundenVorher seconds before it. Example: a new moon shown as 12:40 at offset 0 needs
        // an offset of about -0,67 hours.
        const double versatz = (mittag - neumond).count() / 3600.0 - sekundenVorher / 3600.0;
        const auto r = Mondphasenfenster_berechnen(2024, 6, 6, versatz);
        // zeiten hold display time, so the shifted new moon equals noon less the chosen seconds.
        // At exactly 12:00:00 it counts as the next new moon (index 4); one second earlier it is
        // the last one (index 0).
        QCOMPARE(r.zeiten[index], mittag - std::chrono::seconds{sekundenVorher});
        // The minutes are cut, not rounded: 11:59:59 is written 11:59.
        QCOMPARE(Q(r.lblErgebnis[index]), wert);
    }

    // Runden_gerade rounds halves to the even neighbour for both signs and other values to the
    // nearest whole number, so 5,49 gives 5 and -5,51 gives -6.
    void runden_gerade_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("r");
        QTest::newRow("0,5") << 0.5 << 0.0;
        QTest::newRow("1,5") << 1.5 << 2.0;
        QTest::newRow("-1,5") << -1.5 << -2.0;
        QTest::newRow("-0,5") << -0.5 << 0.0;
        QTest::newRow("5,49") << 5.49 << 5.0;
        QTest::newRow("-5,51") << -5.51 << -6.0;
    }
    void runden_gerade()
    {
        QFETCH(double, x);
        QFETCH(double, r);
        QCOMPARE(Runden_gerade(x), r);
    }

    // The record starts with an empty line, then the padded caption. Each time follows its label
    // in a column 32 characters wide, in the order of lblErgebnis.
    void protokoll()
    {
        const auto r = Mondphasenfenster_berechnen(2024, 6, 21, 2);
        QStringList ist;
        for (const auto& z : Mondphasenfenster_Protokoll(r.titel, r.lblErgebnis)) ist << Q(z);
        const QStringList soll{"",
                               " Mondphasen (UTC+2)         ",
                               "Letzter Neumond                 06.06.2024   14:40",
                               "Erstes Viertel                  14.06.2024   07:19",
                               "Vollmond                        22.06.2024   03:10",
                               "Letztes Viertel                 28.06.2024   23:55",
                               "Nächster Neumond                06.07.2024   00:59"};
        QCOMPARE(ist, soll);
        QCOMPARE(Q(MONDPHASEN_PROTOKOLLTITEL), QStringLiteral("Mondphasen"));
    }
};

// Only computed values and strings are checked, so no QApplication is created.
QTEST_APPLESS_MAIN(TstMondphasenfenster)
#include "tst_mondphasenfenster.moc"
