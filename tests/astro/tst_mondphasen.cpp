// Moon phases and the age of the tide: the published phase table and tide periods, the
// new-moon boundary, and the calendar conversions underneath.

#include "astro/modMondphasen.h"

#include <QtTest>

using namespace pelagrix;

namespace {

// Reads the Zeitpunkt's count as whole seconds since the Unix epoch and shows it in UTC, so what
// the checks print never shifts with the machine's time zone.
QDateTime alsDatum(Zeitpunkt t)
{
    return QDateTime::fromSecsSinceEpoch(t.time_since_epoch().count(), Qt::UTC);
}

// As the windows show an instant: to the minute, seconds dropped.
QString minuten(Zeitpunkt t)
{
    return alsDatum(t).toString(QStringLiteral("dd.MM.yyyy hh:mm"));
}

// The text must match "dd.MM.yyyy hh:mm:ss" exactly; its date and time go to Zeitpunkt_aus field
// by field.
Zeitpunkt aus_Text(const QString& text)
{
    const QDateTime d = QDateTime::fromString(text, QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    return Zeitpunkt_aus(d.date().year(), d.date().month(), d.date().day(), d.time().hour(),
                         d.time().minute(), d.time().second());
}

// Offsets are given as fractions of a day, so two hours is 2/24; the phase table checks below use
// it for UTC+2.
const double ZWEI_STUNDEN = 2.0 / 24.0;

// The calendar formulas written out step by step, as the reference for the conversions.
double jd_nach_Formel(int Y, int M, int D, int sekunden)
{
    if (M <= 2) {
        Y -= 1;
        M += 12;
    }
    const double A = std::floor(Y / 100.0);
    const double B = 2.0 - A + std::floor(A / 4.0);
    return std::floor(365.25 * (Y + 4716.0)) + std::floor(30.6001 * (M + 1.0)) + D + B - 1524.5
         + sekunden / 86400.0;
}

// J moves the start of the day from noon to midnight, so F is the fraction of the civil day. The
// Gregorian correction applies only from Z = 2299161 on.
Zeitpunkt datum_nach_Formel(double jd)
{
    const double J = jd + 0.5, Z = std::floor(J), F = J - Z;
    double A = Z;
    if (Z >= 2299161) {
        const double alpha = std::floor((Z - 1867216.25) / 36524.25);
        A = Z + 1 + alpha - std::floor(alpha / 4);
    }
    const double B = A + 1524, C = std::floor((B - 122.1) / 365.25), D = std::floor(365.25 * C);
    const double E = std::floor((B - D) / 30.6001);
    const int tag = int(std::floor(B - D - std::floor(30.6001 * E) + F));
    const int monat = int(E < 14 ? E - 1 : E - 13);
    const int jahr = int(monat < 3 ? C - 4715 : C - 4716);
    // The second is rounded to the nearest and added after the date is built. A fraction within
    // half a second of 1 gives 86400 s and rolls into the next day instead of an invalid 24:00:00.
    const int s = int(std::floor((J - std::floor(J)) * 86400 + 0.5));
    return Zeitpunkt_aus(jahr, monat, tag) + std::chrono::seconds{s};
}

}  // namespace

class TestMondphasen : public QObject {
    Q_OBJECT

private slots:
    void julianisches_Datum_data();
    void julianisches_Datum();
    void datum_aus_JD_data();
    void datum_aus_JD();
    void umrechnungen_folgen_den_Kalenderformeln();

    void phasentabelle_data();
    void phasentabelle();
    void instant_genau_bei_Neumond();
    void tabelle_umschliesst_jeden_Zeitpunkt();

    void gezeitenalter_data();
    void gezeitenalter();
    void gezeitenalter_ohne_Treffer_setzt_zurueck();
};

void TestMondphasen::julianisches_Datum_data()
{
    QTest::addColumn<QString>("zeit");
    QTest::addColumn<double>("jd");
    QTest::newRow("J2000") << "01.01.2000 12:00:00" << 2451545.0;
    QTest::newRow("1985-02-17 6h") << "17.02.1985 06:00:00" << 2446113.75;
    QTest::newRow("1900-01-01") << "01.01.1900 00:00:00" << 2415020.5;
}

void TestMondphasen::julianisches_Datum()
{
    QFETCH(QString, zeit);
    QFETCH(double, jd);
    const Zeitpunkt t = aus_Text(zeit);
    // Both directions must hold exactly, so the conversion from JD loses nothing at whole seconds.
    QCOMPARE(Julianisches_Datum(t), jd);
    QCOMPARE(Datum_aus_JD(jd), t);
}

void TestMondphasen::datum_aus_JD_data()
{
    QTest::addColumn<double>("jd");
    QTest::addColumn<QString>("sekunden");
    QTest::addColumn<QString>("angezeigt");

    // 45 s before the full hour: the minutes never wrap without the hour.
    QTest::newRow("hh:59:45") << 2451545.0 + (59 * 60 + 45) / 86400.0 << "01.01.2000 12:59:45"
                              << "01.01.2000 12:59";
    // Datum_aus_JD rounds 10.6 s up to 11 s, while the minute display drops the seconds instead of
    // rounding: 12:59:45 still shows 12:59.
    QTest::newRow("rounded second") << 2451545.0 + 10.6 / 86400.0 << "01.01.2000 12:00:11"
                                    << "01.01.2000 12:00";
    // Within half a second of midnight the time rounds up into the next day, not to 24:00:00.
    QTest::newRow("midnight carry") << 2451545.4999999 << "02.01.2000 00:00:00"
                                    << "02.01.2000 00:00";
    // JD 2451545 is 1 January 12:00; 59 days on is 29 February 12:00, and 0.25 more is 18:00.
    QTest::newRow("end of February leap year") << 2451604.25 << "29.02.2000 18:00:00"
                                               << "29.02.2000 18:00";
}

void TestMondphasen::datum_aus_JD()
{
    QFETCH(double, jd);
    QFETCH(QString, sekunden);
    QFETCH(QString, angezeigt);
    const Zeitpunkt t = Datum_aus_JD(jd);
    QCOMPARE(alsDatum(t).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")), sekunden);
    QCOMPARE(minuten(t), angezeigt);
}

void TestMondphasen::umrechnungen_folgen_den_Kalenderformeln()
{
    // Every day from 1583 to 2200, at the start, the middle and the last second of the day, and
    // back from Julian dates with awkward fractions.
    using namespace std::chrono;
    const sys_days erster{year{1583} / January / 1};
    const sys_days letzter{year{2200} / December / 31};
    for (sys_days tag = erster; tag <= letzter; tag += days{1}) {
        const year_month_day ymd{tag};
        const int Y = int(ymd.year()), M = int(unsigned(ymd.month())), D = int(unsigned(ymd.day()));
        // The start of the day, the last second before noon and the last second of the day.
        for (int sekunden : {0, 43199, 86399}) {
            const double jd = Julianisches_Datum(tag + seconds{sekunden});
            // Compared with !=, not within a tolerance: any change in the order of the
            // floating-point steps would fail here.
            if (jd != jd_nach_Formel(Y, M, D, sekunden))
                QFAIL(qPrintable(QStringLiteral("JD %1-%2-%3 +%4 s").arg(Y).arg(M).arg(D).arg(sekunden)));
        }
        // sys_days counts days from 1970-01-01, so adding 2440587.5 gives the JD of that day's
        // midnight, and the fractions below are fractions of the civil day.
        const double jd0 = double(tag.time_since_epoch().count()) + 2440587.5;
        // 0.4999999 lies under a hundredth of a second before noon and must round to noon.
        // 0.99999999 lies just before midnight and must carry into the next day.
        for (double bruchteil : {0.0, 0.2500001, 0.4999999, 0.73, 0.99999999}) {
            if (Datum_aus_JD(jd0 + bruchteil) != datum_nach_Formel(jd0 + bruchteil))
                QFAIL(qPrintable(QStringLiteral("Datum %1-%2-%3 +%4").arg(Y).arg(M).arg(D).arg(bruchteil)));
        }
    }
}

void TestMondphasen::phasentabelle_data()
{
    // Row 0 is the lunation before, row 1 the lunation holding t, and row 2 holds only the next
    // new moon. Each full row runs new moon, first quarter, full moon, last quarter.
    QTest::addColumn<int>("zeile");
    QTest::addColumn<QStringList>("phasen");

    // 21.06.2024 12:00, display time UTC+2.
    QTest::newRow("lunation before") << 0 << QStringList{"08.05.2024 05:24", "15.05.2024 13:49",
                                                         "23.05.2024 15:55", "30.05.2024 19:13"};
    QTest::newRow("lunation of t") << 1 << QStringList{"06.06.2024 14:40", "14.06.2024 07:19",
                                                       "22.06.2024 03:10", "28.06.2024 23:55"};
    QTest::newRow("next new moon") << 2 << QStringList{"06.07.2024 00:59"};
}

void TestMondphasen::phasentabelle()
{
    QFETCH(int, zeile);
    QFETCH(QStringList, phasen);
    // Mondphasen_suchen fills the table that Phasentabelle() reads, so it must come first.
    Mondphasen_suchen(Zeitpunkt_aus(2024, 6, 21, 12), ZWEI_STUNDEN);
    for (int p = 0; p < phasen.size(); ++p)
        QCOMPARE(minuten(Phasentabelle()[zeile][p]), phasen[p]);
}

void TestMondphasen::instant_genau_bei_Neumond()
{
    Mondphasen_suchen(Zeitpunkt_aus(2024, 6, 21, 12), ZWEI_STUNDEN);
    const Zeitpunkt neumond = Phasentabelle()[1][0];

    // Exactly at the new moon the instant still belongs to the lunation before.
    Mondphasen_suchen(neumond, ZWEI_STUNDEN);
    QCOMPARE(Phasentabelle()[2][0], neumond);
    QCOMPARE(minuten(Phasentabelle()[1][0]), QStringLiteral("08.05.2024 05:24"));

    // One second later it opens the new lunation.
    Mondphasen_suchen(neumond + std::chrono::seconds{1}, ZWEI_STUNDEN);
    QCOMPARE(Phasentabelle()[1][0], neumond);
}

void TestMondphasen::tabelle_umschliesst_jeden_Zeitpunkt()
{
    // Across the almanac's range and through two years day by day: row 1 holds t, the phases
    // are in order, and the three rows are consecutive lunations.
    std::vector<Zeitpunkt> zeiten;
    for (int jahr = 1950; jahr <= 2050; jahr += 3) zeiten.push_back(Zeitpunkt_aus(jahr, 3, 7, 5, 13));
    for (int tag = 0; tag < 730; ++tag) zeiten.push_back(Zeitpunkt_aus(2023, 1, 1 + tag, 17, 41, 9));

    for (const Zeitpunkt t : zeiten) {
        // No offset, 5.5 hours behind and 12 hours ahead, so the lunation boundary moves against
        // t.
        for (double o : {0.0, -5.5 / 24.0, 12.0 / 24.0}) {
            Mondphasen_suchen(t, o);
            const Phasentabelle_t& p = Phasentabelle();
            const QString wo = minuten(t);
            QVERIFY2(p[1][0] < t && t <= p[2][0], qPrintable(wo));
            for (int z = 0; z < 3; ++z)
                for (int s = 0; s < 3; ++s) QVERIFY2(p[z][s] < p[z][s + 1], qPrintable(wo));
            for (int z = 0; z < 2; ++z) {
                QVERIFY2(p[z][3] < p[z + 1][0], qPrintable(wo));
                // The Zeitpunkt difference counts seconds, so dividing by 86400 gives days; each
                // lunation must lie between 29.2 and 29.9 days.
                const double tage = (p[z + 1][0] - p[z][0]).count() / 86400.0;
                QVERIFY2(tage > 29.2 && tage < 29.9, qPrintable(wo));
            }
        }
    }
}

void TestMondphasen::gezeitenalter_data()
{
    QTest::addColumn<QString>("zeit");
    QTest::addColumn<double>("verspaetung");
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("beginn");
    QTest::addColumn<QString>("mitte");
    QTest::addColumn<QString>("ende");

    const QString t = QStringLiteral("21.06.2024 12:00:00");
    // Spring is the full moon of 22.06 03:10 plus or minus two days, shifted by the delay in days.
    // Here the delay is 0, so the middle is the full moon itself.
    QTest::newRow("D 0 spring") << t << 0.0 << "Springzeit" << "20.06.2024 03:10"
                                << "22.06.2024 03:10" << "24.06.2024 03:10";
    // The between period runs from two days after the first quarter to two days before the full
    // moon, both shifted by the delay. Example: 14.06 07:19 + 2 d + 1.5 d = 17.06 19:19, and 22.06
    // 03:10 − 2 d + 1.5 d = 21.06 15:10. The dashes stand for a middle that has no instant.
    QTest::newRow("D 1.5 between") << t << 1.5 << "Mittzeit" << "17.06.2024 19:19" << "-------------"
                                   << "21.06.2024 15:10";
    QTest::newRow("D 3 between") << t << 3.0 << "Mittzeit" << "19.06.2024 07:19" << "-------------"
                                 << "23.06.2024 03:10";
    QTest::newRow("first quarter neap") << "14.06.2024 12:00:00" << 0.0 << "Nippzeit"
                                        << "12.06.2024 07:19" << "14.06.2024 07:19"
                                        << "16.06.2024 07:19";
    // The spring window is closed: its last second (full moon 22.06.2024 03:10:32 plus two days)
    // is still spring, the next one is between.
    QTest::newRow("window end inclusive") << "24.06.2024 03:10:32" << 0.0 << "Springzeit"
                                          << "20.06.2024 03:10" << "22.06.2024 03:10"
                                          << "24.06.2024 03:10";
    // The next period ends two days before the last quarter of 28.06 23:55, at 26.06 23:55.
    QTest::newRow("gap opens after") << "24.06.2024 03:10:33" << 0.0 << "Mittzeit"
                                     << "24.06.2024 03:10" << "-------------" << "26.06.2024 23:55";
}

void TestMondphasen::gezeitenalter()
{
    QFETCH(QString, zeit);
    QFETCH(double, verspaetung);
    QFETCH(QString, art);
    QFETCH(QString, beginn);
    QFETCH(QString, mitte);
    QFETCH(QString, ende);

    const Zeitpunkt t = aus_Text(zeit);
    Mondphasen_suchen(t, ZWEI_STUNDEN);
    // Gezeitenalter_bestimmen reads the table filled by Mondphasen_suchen just above, so the
    // search must run first for the same t.
    Gezeitenalter_bestimmen(t, verspaetung);

    const MondphasenZustand& z = Mondphasen_Zustand();
    QCOMPARE(QString::fromStdString(z.Gezeit_Art), art);
    QVERIFY(z.Gezeit_Beginn && z.Gezeit_Ende);
    QCOMPARE(minuten(*z.Gezeit_Beginn), beginn);
    QCOMPARE(minuten(*z.Gezeit_Ende), ende);
    // Gezeit_Mitte holds either an instant or the text shown in its place.
    if (const auto* m = std::get_if<Zeitpunkt>(&z.Gezeit_Mitte))
        QCOMPARE(minuten(*m), mitte);
    else
        QCOMPARE(QString::fromStdString(std::get<std::string>(z.Gezeit_Mitte)), mitte);
}

void TestMondphasen::gezeitenalter_ohne_Treffer_setzt_zurueck()
{
    // 15:00 comes shortly after the new moon listed for 06.06 14:40, so with no delay t lies in
    // the spring window.
    const Zeitpunkt t = Zeitpunkt_aus(2024, 6, 6, 15, 0);
    Mondphasen_suchen(t, ZWEI_STUNDEN);
    Gezeitenalter_bestimmen(t, 0.0);
    QCOMPARE(QString::fromStdString(Mondphasen_Zustand().Gezeit_Art), QStringLiteral("Springzeit"));

    // A delay far beyond 8 days puts every period after t: nothing applies, nothing is left over.
    Gezeitenalter_bestimmen(t, 20.0);
    const MondphasenZustand& z = Mondphasen_Zustand();
    QVERIFY(z.Gezeit_Art.empty());
    QVERIFY(!z.Gezeit_Beginn);
    QVERIFY(std::holds_alternative<std::monostate>(z.Gezeit_Mitte));
    QVERIFY(!z.Gezeit_Ende);
}

QTEST_GUILESS_MAIN(TestMondphasen)
#include "tst_mondphasen.moc"
