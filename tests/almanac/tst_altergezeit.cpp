// Age of the tide: the spring, neap and middle periods for the published delays, an instant that
// no period covers, the time box's completion and the protocol record.

#include "almanac/modAlterGezeit.h"

#include <QtTest>

using namespace pelagrix;

namespace {
// Turns a std::string result into a QString so that QCOMPARE can show both values on failure.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Builds an input for June 2024 at minute 0 with a display offset of 2 hours; the date and time
// texts mirror the numbers with two-digit padding, e.g. tag 7 and stunde 12 give "07.06.2024" and
// "12:00".
AlterGezeitEingabe Eingabe(int tag, int stunde, double tage, double stunden)
{
    AlterGezeitEingabe e;
    e.jahr = 2024;
    e.monat = 6;
    e.tag = tag;
    e.stunde = stunde;
    e.minute = 0;
    e.datumText = QStringLiteral("%1.06.2024").arg(tag, 2, 10, QLatin1Char('0')).toStdString();
    e.zeitText = QStringLiteral("%1:00").arg(stunde, 2, 10, QLatin1Char('0')).toStdString();
    // This offset is why gezeit expects the title "(UTC+2)" in every row.
    e.versatzStunden = 2;
    e.verspaetungTage = tage;
    e.verspaetungStunden = stunden;
    return e;
}
}  // namespace

class TstAlterGezeit : public QObject {
    Q_OBJECT

private slots:
    void gezeit_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("stunde");
        QTest::addColumn<double>("tage");
        QTest::addColumn<double>("stunden");
        // The first entry is the sentence, then the Beginn, Mitte and Ende labels, in that order.
        QTest::addColumn<QStringList>("labels");  // sentence, Beginn, Mitte, Ende
        QTest::newRow("0 d 0 h: Springzeit")
            << 21 << 12 << 0.0 << 0.0
            << QStringList{"Am 21.06.2024 um 12:00 ist Springzeit", "20.06.2024 03:10", "22.06.2024 03:10",
                           "24.06.2024 03:10"};
        // The same instant as the first row, moved by a delay of 1 d 12 h, becomes a middle period
        // whose Mitte label reads as a row of dashes.
        QTest::newRow("1 d 12 h: Mittzeit")
            << 21 << 12 << 1.0 << 12.0
            << QStringList{"Am 21.06.2024 um 12:00 ist Mittzeit", "17.06.2024 19:19", "-------------",
                           "21.06.2024 15:10"};
        QTest::newRow("3 d 0 h: Mittzeit")
            << 21 << 12 << 3.0 << 0.0
            << QStringList{"Am 21.06.2024 um 12:00 ist Mittzeit", "19.06.2024 07:19", "-------------",
                           "23.06.2024 03:10"};
        // A week earlier, with no delay, the instant falls into a neap period with all three times
        // present.
        QTest::newRow("0 d 0 h am 14.06.: Nippzeit")
            << 14 << 12 << 0.0 << 0.0
            << QStringList{"Am 14.06.2024 um 12:00 ist Nippzeit", "12.06.2024 07:19", "14.06.2024 07:19",
                           "16.06.2024 07:19"};
        // Ten days late, the morning after a new moon precedes the first period.
        QTest::newRow("10 d 0 h: keine Periode")
            << 7 << 12 << 10.0 << 0.0
            << QStringList{"Am 07.06.2024 um 12:00 ist keine Gezeitenperiode bestimmbar", "---", "---", "---"};
    }
    void gezeit()
    {
        QFETCH(int, tag);
        QFETCH(int, stunde);
        QFETCH(double, tage);
        QFETCH(double, stunden);
        QFETCH(QStringList, labels);
        // The labels are compared as one list so that a failing row shows all four at once.
        const auto r = Alter_der_Gezeit_berechnen(Eingabe(tag, stunde, tage, stunden));
        QCOMPARE((QStringList{Q(r.lblErgebnis5), Q(r.lblErgebnis6), Q(r.lblErgebnis7), Q(r.lblErgebnis8)}), labels);
        // beginn must hold a value exactly when its label is not "---".
        QCOMPARE(r.beginn.has_value(), labels[1] != QLatin1String("---"));
        // mitte must hold a value exactly when its label holds a time; both "---" and the dash row
        // of a middle period carry no colon.
        QCOMPARE(r.mitte.has_value(), labels[2].contains(QLatin1Char(':')));
        // The title depends only on the offset, so it is the same for every row.
        QCOMPARE(Q(r.titel), QStringLiteral(" Alter der Gezeit (UTC+2) "));
    }

    void titel_data()
    {
        QTest::addColumn<double>("versatz");
        QTest::addColumn<QString>("titel");
        QTest::newRow("0") << 0.0 << " Alter der Gezeit (UTC) ";
        QTest::newRow("-1") << -1.0 << " Alter der Gezeit (UTC-1) ";
        // The row expects a fractional offset of 5,5 to appear as "UTC+6" in this title.
        QTest::newRow("5,5") << 5.5 << " Alter der Gezeit (UTC+6) ";
    }
    void titel()
    {
        QFETCH(double, versatz);
        QFETCH(QString, titel);
        AlterGezeitEingabe e = Eingabe(21, 12, 0, 0);
        e.versatzStunden = versatz;
        QCOMPARE(Q(Alter_der_Gezeit_berechnen(e).titel), titel);
    }

    void uhrzeit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("zurueck");  // written back into the box
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<int>("stunde");
        QTest::addColumn<int>("minute");
        // Underscores of the masked box become zeros and the completed text is written back, e.g.
        // "1_:__" turns into "10:00" with hour 10.
        QTest::newRow("1_:__") << "1_:__" << "10:00" << true << 10 << 0;
        QTest::newRow("__:__") << "__:__" << "00:00" << true << 0 << 0;
        QTest::newRow("23:59") << "23:59" << "23:59" << true << 23 << 59;
        // A rejected text is left as it was and the hour and minute stay at their start value −1.
        QTest::newRow("24:00") << "24:00" << "24:00" << false << -1 << -1;
        QTest::newRow("12:60") << "12:60" << "12:60" << false << -1 << -1;
        QTest::newRow("ohne Doppelpunkt") << "12 30" << "12 30" << false << -1 << -1;
    }
    void uhrzeit()
    {
        QFETCH(QString, text);
        QFETCH(QString, zurueck);
        QFETCH(bool, gueltig);
        QFETCH(int, stunde);
        QFETCH(int, minute);
        std::string t = text.toStdString();
        // Both start at −1 so the invalid rows can show that a rejected text writes neither.
        int h = -1, m = -1;
        QCOMPARE(Gezeit_Uhrzeit_lesen(t, h, m), gueltig);
        QCOMPARE(Q(t), zurueck);
        QCOMPARE(h, stunde);
        QCOMPARE(m, minute);
    }

    void protokoll()
    {
        const auto r = Alter_der_Gezeit_berechnen(Eingabe(21, 12, 1, 12));
        // The texts as the window holds them: the reference place, the delay's days and hours, the
        // title and the four result labels.
        const AlterGezeitTexte t{"Helgoland", "1", "12", r.titel, r.lblErgebnis5, r.lblErgebnis6, r.lblErgebnis7,
                                 r.lblErgebnis8};
        QStringList ist;
        for (const auto& z : Alter_der_Gezeit_Protokoll(t)) ist << Q(z);
        // The expected record: an empty line, the place with the delay, the title with its
        // trailing blank widened to nine spaces, the sentence, then each label at column 32 behind
        // its name.
        const QStringList soll{"",
                               "Bezugsort: Helgoland  Springverspätung 1 d 12 h",
                               " Alter der Gezeit (UTC+2)         ",
                               "Am 21.06.2024 um 12:00 ist Mittzeit",
                               "Beginn                          17.06.2024 19:19",
                               "Mitte                           -------------",
                               "Ende                            21.06.2024 15:10"};
        QCOMPARE(ist, soll);
        // The protocol's title is a constant separate from the window title with its offset.
        QCOMPARE(Q(ALTERGEZEIT_PROTOKOLLTITEL), QStringLiteral("Alter der Gezeit"));
    }
};

// No QApplication is created; the tests need no event loop.
QTEST_APPLESS_MAIN(TstAlterGezeit)
#include "tst_altergezeit.moc"
