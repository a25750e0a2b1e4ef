// Distance, speed and time (sea and inland window): results, time spans that never
// show 60, the ETA following the rounded time, the messages and the protocol record.

#include "terrestrial/modDistanz.h"

#include "tests/support/Rechenpruefung.h"

#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

// Registers the mode enum so it can be a column of the data tables and read back with QFETCH.
Q_DECLARE_METATYPE(pelagrix::Distanzmodus)

namespace {

// Short names for the three modes keep each table row to one or two lines.
constexpr auto DISTANZ = Distanzmodus::Distanz;
constexpr auto FAHRT = Distanzmodus::Fahrt;
constexpr auto ZEIT = Distanzmodus::Zeitspanne;

}  // namespace

// Each foo_data slot fills a table, and foo then runs once per row.
class TstDistanz : public QObject {
    Q_OBJECT

private slots:
    void berechnen_data()
    {
        // binnen switches the units to km and km/h. eingabe0 is the first text box, and its
        // meaning depends on the mode, as the beschriftungen test shows. The *Danach columns give
        // the boxes after the computation, which fills in underscores or leaves them as typed.
        QTest::addColumn<bool>("binnen");
        QTest::addColumn<Distanzmodus>("modus");
        QTest::addColumn<QString>("eingabe0");     // txtEingabe(0)
        QTest::addColumn<QString>("zeitspanne");   // mskEingabe(0)
        QTest::addColumn<QString>("fahrt");        // txtEingabe(1)
        QTest::addColumn<QString>("datum");        // "" : ETA not checked
        QTest::addColumn<QString>("zeit");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QString>("ausgabe");      // "" : no result
        QTest::addColumn<QString>("eta");
        QTest::addColumn<QString>("zeitspanneDanach");
        QTest::addColumn<QString>("zeitDanach");

        // keine is the empty message list for rows that must pass without any message.
        const QStringList keine;
        // Edge cases of the Part.
        QTest::newRow("6 kn, 02:30 = 15,00 sm") << false << DISTANZ << "6" << "02:30" << "" << "" << "" << keine
                                                << "15,00 sm" << "" << "02:30" << "";
        QTest::newRow("15 sm in 02:30 = 6,00 kn") << false << FAHRT << "15" << "02:30" << "" << "" << "" << keine
                                                  << "6,00 kn" << "" << "02:30" << "";
        // A zero span is refused only where it would be divided by: speed from 00:00 is refused,
        // while distance at 00:00 (row 437) is 0,00 sm.
        QTest::newRow("Fahrt: 00:00 abgelehnt") << false << FAHRT << "15" << "00:00" << "" << "" << ""
                                                << QStringList{"1| 'Zeit'|mskEingabe(0)"} << "" << "" << "00:00" << "";
        // An empty span "__:__" is written back as "00:00" and then refused like a zero span.
        QTest::newRow("Fahrt: leere Zeit abgelehnt") << false << FAHRT << "15" << "__:__" << "" << "" << ""
                                                     << QStringList{"1| 'Zeit'|mskEingabe(0)"} << "" << "" << "00:00"
                                                     << "";
        QTest::newRow("Distanz mit 00:00 = 0,00 sm") << false << DISTANZ << "6" << "00:00" << "" << "" << "" << keine
                                                     << "0,00 sm" << "" << "00:00" << "";
        QTest::newRow("15 sm bei 6 kn = 02:30:00 h") << false << ZEIT << "15" << "__:__" << "6" << "" << "" << keine
                                                     << "02:30:00 h" << "" << "__:__" << "";
        // 10 / 3 h = 3,333 h = 3 h 20 min.
        QTest::newRow("10 sm bei 3 kn = 03:20:00 h") << false << ZEIT << "10" << "__:__" << "3" << "" << "" << keine
                                                     << "03:20:00 h" << "" << "__:__" << "";
        // 22:00:00 plus 2 h 30 min passes midnight, so the ETA falls on the next day at 00:30:00.
        // The ETA is written as "date - time".
        QTest::newRow("ETA 01.05.2024 22:00:00 + 02:30") << false << ZEIT << "15" << "__:__" << "6" << "01.05.2024"
                                                         << "22:00:00" << keine << "02:30:00 h"
                                                         << "02.05.2024 - 00:30:00" << "__:__" << "22:00:00";
        // Minute 60 is refused in distance and in speed mode alike, and the box keeps "02:60".
        QTest::newRow("02:60 abgelehnt") << false << DISTANZ << "6" << "02:60" << "" << "" << ""
                                         << QStringList{"1| 'Zeit'|mskEingabe(0)"} << "" << "" << "02:60" << "";
        QTest::newRow("Fahrt: 02:60 abgelehnt") << false << FAHRT << "6" << "02:60" << "" << "" << ""
                                                << QStringList{"1| 'Zeit'|mskEingabe(0)"} << "" << "" << "02:60" << "";
        // 6 kn × (2 + 59/60) h = 17,90 sm.
        QTest::newRow("02:59 angenommen") << false << DISTANZ << "6" << "02:59" << "" << "" << "" << keine
                                          << "17,90 sm" << "" << "02:59" << "";
        // The hour field is not capped at 24: 2 kn × 30 h = 60 sm.
        QTest::newRow("30:00 sind 30 Stunden") << false << DISTANZ << "2" << "30:00" << "" << "" << "" << keine
                                               << "60,00 sm" << "" << "30:00" << "";
        // Speed zero is refused whether it is typed as "0" or as "0,0".
        QTest::newRow("Fahrt 0: 'Fahrt'") << false << ZEIT << "15" << "__:__" << "0" << "" << ""
                                          << QStringList{"1| 'Fahrt'|txtEingabe(1)"} << "" << "" << "__:__" << "";
        QTest::newRow("Fahrt 0,0: 'Fahrt'") << false << ZEIT << "15" << "__:__" << "0,0" << "" << ""
                                            << QStringList{"1| 'Fahrt'|txtEingabe(1)"} << "" << "" << "__:__" << "";
        // A time span never shows 60; the ETA's day follows the rounded time.
        QTest::newRow("11 sm bei 3 kn = 03:40:00 h") << false << ZEIT << "11" << "__:__" << "3" << "" << "" << keine
                                                     << "03:40:00 h" << "" << "__:__" << "";
        // 99999 / 100000 h = 3599,964 s, which rounds to 3600 s. The span therefore carries over
        // to 01:00:00 rather than showing 00:59:60.
        QTest::newRow("0,99999 h = 01:00:00 h") << false << ZEIT << "99999" << "__:__" << "100000" << "" << ""
                                                << keine << "01:00:00 h" << "" << "__:__" << "";
        // 1 / 6000 h = 0,6 s, which rounds to 1 s. Added to the last second of a year, it moves
        // the ETA to the next year's first second.
        QTest::newRow("0,6 s vor Mitternacht: nächster Tag") << false << ZEIT << "1" << "__:__" << "6000"
                                                             << "31.12.2024" << "23:59:59" << keine << "00:00:01 h"
                                                             << "01.01.2025 - 00:00:00" << "__:__" << "23:59:59";
        // 1 / 9000 h = 0,4 s, which rounds to 0, so the ETA equals the start.
        QTest::newRow("0,4 s: abgerundet") << false << ZEIT << "1" << "__:__" << "9000" << "31.12.2024" << "23:59:59"
                                           << keine << "00:00:00 h" << "31.12.2024 - 23:59:59" << "__:__"
                                           << "23:59:59";
        // 999999 / 0,01 = 99 999 900 h. The hour field simply widens to hold it.
        QTest::newRow("über 99 Stunden") << false << ZEIT << "999999" << "__:__" << "0,01" << "" << "" << keine
                                         << "99999900:00:00 h" << "" << "__:__" << "";
        // 480 / 10 = 48 h, counted across a leap day.
        QTest::newRow("ETA über einen Schalttag") << false << ZEIT << "480" << "__:__" << "10" << "28.02.2024"
                                                  << "12:00:00" << keine << "48:00:00 h" << "01.03.2024 - 12:00:00"
                                                  << "__:__" << "12:00:00";
        // Inputs that are refused, in the order they are read.
        QTest::newRow("Distanz: Fahrt leer") << false << DISTANZ << "" << "0_:__" << "" << "" << ""
                                             << QStringList{"1| 'Fahrt'|txtEingabe(0)"} << "" << "" << "0_:__" << "";
        QTest::newRow("Fahrt: Distanz leer") << false << FAHRT << "," << "02:30" << "" << "" << ""
                                             << QStringList{"1| 'Distanz'|txtEingabe(0)"} << "" << "" << "02:30" << "";
        // Distance "x" and speed "0" are both invalid, but only the distance is reported, because
        // it is read first.
        QTest::newRow("Zeit: Distanz vor Fahrt") << false << ZEIT << "x" << "__:__" << "0" << "" << ""
                                                 << QStringList{"1| 'Distanz'|txtEingabe(0)"} << "" << "" << "__:__"
                                                 << "";
        // Underscores are read as zeros: "2_:3_" becomes 20:30, and 1 kn × 20,5 h = 20,50 sm.
        QTest::newRow("Zeit ergänzt: 2_:3_") << false << DISTANZ << "1" << "2_:3_" << "" << "" << "" << keine
                                             << "20,50 sm" << "" << "20:30" << "";
        // An empty date, a half date, 31.02 and 29.02 of a year that is not a leap year (rows
        // 487–493) are all refused on the start-date box, and the start time stays as typed.
        QTest::newRow("ETA: Datum leer") << false << ZEIT << "15" << "__:__" << "6" << "__.__.____" << "2_:__:__"
                                         << QStringList{"1| 'Startdatum'|mskEingabe(2)"} << "" << "" << "__:__"
                                         << "2_:__:__";
        QTest::newRow("ETA: Datum halb") << false << ZEIT << "15" << "__:__" << "6" << "01.05.20__" << "22:00:00"
                                         << QStringList{"1| 'Startdatum'|mskEingabe(2)"} << "" << "" << "__:__"
                                         << "22:00:00";
        QTest::newRow("ETA: 31.02.") << false << ZEIT << "15" << "__:__" << "6" << "31.02.2024" << "22:00:00"
                                     << QStringList{"1| 'Startdatum'|mskEingabe(2)"} << "" << "" << "__:__"
                                     << "22:00:00";
        QTest::newRow("ETA: 29.02.2023") << false << ZEIT << "15" << "__:__" << "6" << "29.02.2023" << "22:00:00"
                                         << QStringList{"1| 'Startdatum'|mskEingabe(2)"} << "" << "" << "__:__"
                                         << "22:00:00";
        // 24:00:00 is refused on the start-time box, and so is minute 60 in row 502.
        QTest::newRow("ETA: Zeit 24:00:00") << false << ZEIT << "15" << "__:__" << "6" << "01.05.2024" << "24:00:00"
                                            << QStringList{"1| 'Startzeit'|mskEingabe(1)"} << "" << "" << "__:__"
                                            << "24:00:00";
        // "2_:__:__" is completed to 20:00:00, and adding 2 h 30 min gives an ETA of 22:30:00.
        QTest::newRow("ETA: Zeit ergänzt") << false << ZEIT << "15" << "__:__" << "6" << "01.05.2024" << "2_:__:__"
                                           << keine << "02:30:00 h" << "01.05.2024 - 22:30:00" << "__:__"
                                           << "20:00:00";
        QTest::newRow("ETA: Minute 60") << false << ZEIT << "15" << "__:__" << "6" << "01.05.2024" << "22:60:00"
                                        << QStringList{"1| 'Startzeit'|mskEingabe(1)"} << "" << "" << "__:__"
                                        << "22:60:00";
        // An ETA past year 9999 ends in message 100 with no result at all, not even the time span.
        QTest::newRow("ETA nach 9999: Fehlerfalle") << false << ZEIT << "999999" << "__:__" << "0,01" << "01.05.2024"
                                                    << "22:00:00" << QStringList{"100| cmdBerechnen_Click|"} << ""
                                                    << "" << "__:__" << "22:00:00";
        // Inland window: kilometres.
        QTest::newRow("binnen: 12 km/h, 01:30 = 18,00 km") << true << DISTANZ << "12" << "01:30" << "" << "" << ""
                                                           << keine << "18,00 km" << "" << "01:30" << "";
        QTest::newRow("binnen: 18 km in 01:30 = 12,00 km/h") << true << FAHRT << "18" << "01:30" << "" << "" << ""
                                                             << keine << "12,00 km/h" << "" << "01:30" << "";
        QTest::newRow("binnen: 18 km bei 12 km/h") << true << ZEIT << "18" << "__:__" << "12" << "" << "" << keine
                                                   << "01:30:00 h" << "" << "__:__" << "";
    }
    // ETA is switched on only for rows that give a date, and only then are the start fields set.
    void berechnen()
    {
        QFETCH(bool, binnen);
        QFETCH(Distanzmodus, modus);
        QFETCH(QString, eingabe0);
        QFETCH(QString, zeitspanne);
        QFETCH(QString, fahrt);
        QFETCH(QString, datum);
        QFETCH(QString, zeit);
        QFETCH(QStringList, meldungen);
        QFETCH(QString, ausgabe);
        QFETCH(QString, eta);
        QFETCH(QString, zeitspanneDanach);
        QFETCH(QString, zeitDanach);
        DistanzEingaben e;
        e.binnen = binnen;
        e.modus = modus;
        e.eingabe0 = eingabe0.toStdString();
        e.zeitspanne = zeitspanne.toStdString();
        e.fahrt = fahrt.toStdString();
        e.eta = !datum.isEmpty();
        if (e.eta) {
            e.startdatum = datum.toStdString();
            e.startzeit = zeit.toStdString();
        }
        const DistanzAusgang r = Distanz_Berechnen(e);
        QCOMPARE(Meldungen(r.meldungen), meldungen);
        QCOMPARE(r.berechnet, !ausgabe.isEmpty());
        // The output and the ETA are compared on every row, so both must be empty when the input
        // is refused.
        QCOMPARE(Q(r.ausgabe), ausgabe);
        QCOMPARE(Q(r.eta), eta);
        QCOMPARE(Q(r.eingaben.zeitspanne), zeitspanneDanach);
        // The start time is checked only with ETA on, because otherwise the test never fills that
        // box.
        if (e.eta) QCOMPARE(Q(r.eingaben.startzeit), zeitDanach);
    }

    // Every speed and distance of two decimals: the span is whole seconds, minutes and seconds
    // below 60, and it matches the rounded quotient.
    void keineSechzig()
    {
        // The hours need at least two digits, and minutes and seconds must each be 00–59.
        const QRegularExpression form(R"(^(\d{2,}):([0-5]\d):([0-5]\d) h$)");
        // The distances run from 0,01 to 29,97 sm in steps of 0,07, and the speeds from 0,1 to
        // 199,0 kn in steps of 1,3.
        for (int d = 1; d <= 3000; d += 7) {
            for (int v = 1; v <= 2000; v += 13) {
                DistanzEingaben e;
                e.modus = ZEIT;
                // The inputs are written with a decimal comma, as the rows above type them.
                e.eingabe0 = QString::number(d / 100.0, 'f', 2).replace('.', ',').toStdString();
                e.fahrt = QString::number(v / 10.0, 'f', 1).replace('.', ',').toStdString();
                const DistanzAusgang r = Distanz_Berechnen(e);
                const auto t = form.match(Q(r.ausgabe));
                QVERIFY2(t.hasMatch(), qPrintable(Q(r.ausgabe)));
                const qint64 s = t.captured(1).toLongLong() * 3600 + t.captured(2).toInt() * 60 + t.captured(3).toInt();
                const double soll = (d / 100.0) / (v / 10.0) * 3600.0;
                // The shown span must lie within half a second of the exact quotient, with 1e-9 of
                // float slack. For example, 0,01 sm at 0,1 kn is 0,1 h = 360 s, shown as 00:06:00
                // h.
                QVERIFY2(std::abs(s - soll) <= 0.5 + 1e-9, qPrintable(Q(r.ausgabe)));
            }
        }
    }

    void zeitspannenText_data()
    {
        QTest::addColumn<qint64>("sekunden");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "00:00:00 h";
        QTest::newRow("59") << qint64(59) << "00:00:59 h";
        QTest::newRow("3599") << qint64(3599) << "00:59:59 h";
        QTest::newRow("3600") << qint64(3600) << "01:00:00 h";
        // 13200 s = 3 × 3600 + 40 × 60 gives 03:40:00.
        QTest::newRow("13200") << qint64(13200) << "03:40:00 h";
        // 360000 s = 100 h, so the hour field grows to three digits.
        QTest::newRow("100 h") << qint64(360000) << "100:00:00 h";
        // A negative span gets one leading minus before the whole text: 9000 s is 2 h 30 min.
        QTest::newRow("negativ") << qint64(-9000) << "-02:30:00 h";
    }
    void zeitspannenText()
    {
        QFETCH(qint64, sekunden);
        QFETCH(QString, text);
        QCOMPARE(Q(Zeitspanne_Text(sekunden)), text);
    }

    // Each mode has its own set of labels. In time mode the speed unit is checked instead of a
    // result format. Inland, the distance unit is "km" followed by two spaces.
    void beschriftungen()
    {
        const DistanzBeschriftung s1 = Distanz_Beschriftung(false, DISTANZ);
        QCOMPARE(QStringList({Q(s1.lblLabel1), Q(s1.label1), Q(s1.lblLabel2), Q(s1.lblText1), Q(s1.format)}),
                 QStringList({"Fahrt", "kn", "Zeitspanne", "Distanz", "##0.00 sm"}));
        const DistanzBeschriftung s2 = Distanz_Beschriftung(false, FAHRT);
        QCOMPARE(QStringList({Q(s2.lblLabel1), Q(s2.label1), Q(s2.lblLabel2), Q(s2.lblText1), Q(s2.format)}),
                 QStringList({"Distanz", "sm", "Zeitspanne", "Fahrt", "##0.00 kn"}));
        const DistanzBeschriftung s3 = Distanz_Beschriftung(false, ZEIT);
        QCOMPARE(QStringList({Q(s3.lblLabel1), Q(s3.label1), Q(s3.lblLabel2), Q(s3.lblText1), Q(s3.einheitFahrt)}),
                 QStringList({"Distanz", "sm", "Fahrt", "Zeitspanne", "kn"}));
        const DistanzBeschriftung b1 = Distanz_Beschriftung(true, DISTANZ);
        QCOMPARE(QStringList({Q(b1.label1), Q(b1.format)}), QStringList({"km/h", "##0.00 km"}));
        const DistanzBeschriftung b2 = Distanz_Beschriftung(true, FAHRT);
        QCOMPARE(QStringList({Q(b2.label1), Q(b2.format)}), QStringList({"km  ", "##0.00 km/h"}));
        const DistanzBeschriftung b3 = Distanz_Beschriftung(true, ZEIT);
        QCOMPARE(QStringList({Q(b3.label1), Q(b3.einheitFahrt)}), QStringList({"km  ", "km/h"}));
    }

    // ---- protocol record ------------------------------------------------------------------------
    void protokoll_data()
    {
        // Unlike the berechnen table, eta here is a plain switch, because the start date and time
        // are fixed below.
        QTest::addColumn<bool>("binnen");
        QTest::addColumn<Distanzmodus>("modus");
        QTest::addColumn<QString>("eingabe0");
        QTest::addColumn<QString>("zeitspanne");
        QTest::addColumn<QString>("fahrt");
        QTest::addColumn<bool>("eta");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QStringList>("zeilen");

        // The title is just the name of the mode.
        QTest::newRow("Distanz") << false << DISTANZ << "6" << "02:30" << "" << false << "Distanz"
                                 << QStringList{"Eingaben:      Fahrt [kn]              6 kn",
                                                "               Zeitspanne [hh:mm]      02:30 h",
                                                "Ergebnis:      Distanz =               15,00 sm"};
        QTest::newRow("Fahrt") << false << FAHRT << "15" << "02:30" << "" << false << "Fahrt"
                               << QStringList{"Eingaben:      Distanz [sm]            15 sm",
                                              "               Zeitspanne [hh:mm]      02:30 h",
                                              "Ergebnis:      Fahrt =                 6,00 kn"};
        QTest::newRow("Zeit") << false << ZEIT << "15" << "__:__" << "6" << false << "Zeit"
                              << QStringList{"Eingaben:      Distanz [sm]            15 sm",
                                             "               Fahrt [kn]              6 kn",
                                             "Ergebnis:      Zeitspanne =            02:30:00 h"};
        // ETA rows add two lines: the start exactly as given and the ETA. Here 22:00:00 plus 2 h
        // 30 min gives 00:30:00 on the next day.
        QTest::newRow("Zeit mit ETA") << false << ZEIT << "15" << "__:__" << "6" << true << "Zeit"
                                      << QStringList{"Eingaben:      Distanz [sm]            15 sm",
                                                     "               Fahrt [kn]              6 kn",
                                                     "Ergebnis:      Zeitspanne =            02:30:00 h",
                                                     "Startzeit:     01.05.2024 - 22:00:00",
                                                     "ETA:           02.05.2024 - 00:30:00"};
        QTest::newRow("binnen Distanz") << true << DISTANZ << "12" << "01:30" << "" << false << "Distanz"
                                        << QStringList{"Eingaben:      Fahrt [km/h]            12 km/h",
                                                       "               Zeitspanne [hh:mm]      01:30 h",
                                                       "Ergebnis:      Distanz =               18,00 km"};
        QTest::newRow("binnen Fahrt") << true << FAHRT << "18" << "01:30" << "" << false << "Fahrt"
                                      << QStringList{"Eingaben:      Distanz [km]            18 km",
                                                     "               Zeitspanne [hh:mm]      01:30 h",
                                                     "Ergebnis:      Fahrt =                 12,00 km/h"};
        QTest::newRow("binnen Zeit mit ETA") << true << ZEIT << "18" << "__:__" << "12" << true << "Zeit"
                                             << QStringList{"Eingaben:      Distanz [km]            18 km",
                                                            "               Fahrt [km/h]            12 km/h",
                                                            "Ergebnis:      Zeitspanne =            01:30:00 h",
                                                            "Startzeit:     01.05.2024 - 22:00:00",
                                                            "ETA:           01.05.2024 - 23:30:00"};
    }
    void protokoll()
    {
        QFETCH(bool, binnen);
        QFETCH(Distanzmodus, modus);
        QFETCH(QString, eingabe0);
        QFETCH(QString, zeitspanne);
        QFETCH(QString, fahrt);
        QFETCH(bool, eta);
        QFETCH(QString, titel);
        QFETCH(QStringList, zeilen);
        DistanzEingaben e;
        e.binnen = binnen;
        e.modus = modus;
        e.eingabe0 = eingabe0.toStdString();
        e.zeitspanne = zeitspanne.toStdString();
        e.fahrt = fahrt.toStdString();
        e.eta = eta;
        // The start date and time are always set, but only rows with eta true use them.
        e.startdatum = "01.05.2024";
        e.startzeit = "22:00:00";
        const DistanzAusgang r = Distanz_Berechnen(e);
        QVERIFY(r.berechnet);
        DistanzAnzeige a;
        a.eingaben = r.eingaben;
        a.ausgabe = r.ausgabe;
        // The ETA is copied only in ETA rows, so the other protocols end after the result line.
        if (eta) a.eta = r.eta;
        Rechenmeldungen m;
        const QStringList z = Liste(Distanz_Protokollzeilen(a, m));
        QVERIFY(m.empty());
        QCOMPARE(z, zeilen);
        QCOMPARE(Q(Distanz_Protokolltitel(modus)), titel);
        // Only the first three lines are checked, because the "Startzeit:" and "ETA:" lines put
        // their date at column 15.
        for (int i = 0; i < 3; ++i) QCOMPARE(z[i].indexOf(QRegularExpression("\\d")), 39);  // 39-wide labels
    }

    // A default display with no result gives no lines and exactly the message "2||".
    void protokollOhneErgebnis()
    {
        DistanzAnzeige a;
        Rechenmeldungen m;
        QVERIFY(Distanz_Protokollzeilen(a, m).empty());
        QCOMPARE(Meldungen(m), QStringList{"2||"});
    }
};

QTEST_APPLESS_MAIN(TstDistanz)
#include "tst_distanz.moc"
