// Rise, set, twilight and culmination: the published times for Kiel and the polar and tropical
// places, the day written before a time after midnight, the evening "n. s"/"n. s." rule, the
// display offset and its captions, the planets' marks and the protocol record.

#include "almanac/modAufUntergang.h"
#include "astro/modEphemeriden.h"
#include "core/modAllgemein.h"

#include <QtTest>

using namespace pelagrix;

namespace {

// Converts a UTF-8 std::string result into a QString for comparison.
QString Q(const std::string& s) { return QString::fromStdString(s); }
// Converts a box text into the std::string the readers take.
std::string S(const QString& s) { return s.toStdString(); }

// The position boxes read as the window reads them.
AufUntergangOrt Ort(int tag, int monat, int jahr, const QString& breite, const QString& laenge, double u)
{
    // The last character of each box is the hemisphere letter; chopped(1) drops it, e.g.
    // "54°19,2'N" gives "54°19,2'" and "N".
    const QString vzB = breite.right(1), vzL = laenge.right(1);
    AufUntergangOrt o;
    o.jahr = jahr;
    o.monat = monat;
    o.tag = tag;
    // An out-of-range angle comes back as UNGUELTIGER_WINKEL, as the grenzen test shows; every row
    // here stays within the limits.
    o.phi = Winkel_lesen(S(breite.chopped(1)), S(vzB), AUFUNTERGANG_GRENZE_BREITE);
    o.lambda = Winkel_lesen(S(laenge.chopped(1)), S(vzL), AUFUNTERGANG_GRENZE_LAENGE);
    o.u = u;
    return o;
}

// Kiel's position, shared by the Sun, Moon, planet and protocol tests.
const QString KIEL_B = QStringLiteral("54°19,2'N");
const QString KIEL_L = QStringLiteral("010°07,8'E");

// The Sun's labels top to bottom as the frame shows them: astronomical, nautical, civil, visible,
// true (morning, evening each), then the culmination.
QStringList Sonnenlabels(const SonnenErgebnis& r)
{
    QStringList l;
    // k runs from 4 down to 0, each step adding the morning and then the evening label; with the
    // culmination this makes 11 entries, the length of every expected list in sonne_data.
    for (int k = 4; k >= 0; --k) l << Q(r.lblSA[k]) << Q(r.lblSU[k]);
    return l << Q(r.lblKulm);
}

// "*" in an expected list: a figure the row does not pin down.
void vergleiche(const QStringList& ist, const QStringList& soll)
{
    // The sizes are compared first, so a missing or extra label fails before any field is checked.
    QCOMPARE(ist.size(), soll.size());
    // Entries given as "*" are skipped; a failing field names its index and prints every label
    // joined by "|".
    for (int i = 0; i < soll.size(); ++i)
        if (soll[i] != QLatin1String("*"))
            QVERIFY2(ist[i] == soll[i], qPrintable(QStringLiteral("Feld %1: ist \"%2\", soll \"%3\"; alle: %4")
                                                       .arg(i)
                                                       .arg(ist[i], soll[i], ist.join(QLatin1Char('|')))));
}

}  // namespace

class TstAufUntergang : public QObject {
    Q_OBJECT

private slots:
    void sonne_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("monat");
        QTest::addColumn<QString>("breite");
        QTest::addColumn<QString>("laenge");
        QTest::addColumn<bool>("zonenzeit");
        QTest::addColumn<double>("utc");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("titel");

        const QString ds = QStringLiteral("d. s.");
        // Ten "d. s." for all morning and evening labels; the culmination is left open.
        const QStringList polartag{ds, ds, ds, ds, ds, ds, ds, ds, ds, ds, "*"};
        // With zonenzeit set, the offset comes from Zonenzeit_Versatz of the longitude, which
        // gives 1 h for Kiel; utc is then ignored.
        QTest::newRow("Kiel 21.06.2024, Zonenzeit")
            << 21 << 6 << KIEL_B << KIEL_L << true << 0.0
            << QStringList{ds, ds, "00:50", "23:53", "02:49", "21:54", "03:45", "20:58", "03:53", "20:50", "12:21"}
            << " Auf- und Untergangszeiten Sonne (UTC+1) ";
        // Every time is an hour later than in the row above; the nautical dusk moves from 23:53
        // past midnight and is shown with its day as "22. 00:53".
        QTest::newRow("Kiel UTC+2: Ende der nautischen Dämmerung am Folgetag")
            << 21 << 6 << KIEL_B << KIEL_L << false << 2.0
            << QStringList{ds, ds, "01:50", "22. 00:53", "03:49", "22:54", "04:45", "21:58", "04:53", "21:50", "13:21"}
            << " Auf- und Untergangszeiten Sonne (UTC+2) ";
        QTest::newRow("70° N 21.06.2024: Polartag") << 21 << 6 << "70°00,0'N" << "020°00,0'E" << true << 0.0
                                                    << polartag << " Auf- und Untergangszeiten Sonne (UTC+1) ";
        // Even at the pole the labels are finite and equal those at 70° N; only the title is left
        // open.
        QTest::newRow("90° N 21.06.2024: Pol, endlich") << 21 << 6 << "90°00,0'N" << "020°00,0'E" << true << 0.0
                                                        << polartag << "*";
        // In polar night the visible and true rise and set have no time; only the civil twilight
        // has one.
        QTest::newRow("70° N 21.12.2024: Polarnacht")
            << 21 << 12 << "70°00,0'N" << "020°00,0'E" << true << 0.0
            << QStringList{"*", "*", "*", "*", "09:35", "13:42", "n. s.", "n. s.", "n. s.", "n. s.", "*"} << "*";
        // The evening "n. s." loses its point when the last time computed (here the astronomical
        // dawn, on the previous day at UTC−12) is not on the date.
        QTest::newRow("70° N 21.12.2024 UTC-12: Vortag, Abend \"n. s\"")
            << 21 << 12 << "70°00,0'N" << "020°00,0'E" << false << -12.0
            << QStringList{"*", "*", "*", "*", "20. 20:35", "00:42", "n. s.", "n. s", "n. s.", "n. s", "*"}
            << " Auf- und Untergangszeiten Sonne (UTC-12) ";
        // No event of the day gets a time at all: nothing lies on the date.
        QTest::newRow("85° N 21.12.2024: keine Zeit am Tag")
            << 21 << 12 << "85°00,0'N" << "020°00,0'E" << true << 0.0
            << QStringList{"n. s.", "n. s", "n. s.", "n. s", "n. s.", "n. s", "n. s.", "n. s", "n. s.", "n. s", "*"}
            << "*";
        // With offset 0 the Sun's title ends in "(UTC)" without a trailing blank, while the
        // Planets' title keeps one, as titel_data also shows.
        QTest::newRow("Äquator 20.03.2024, UTC")
            << 20 << 3 << "00°00,0'N" << "000°00,0'E" << false << 0.0
            << QStringList{"*", "*", "*", "*", "*", "*", "06:04", "18:11", "*", "*", "12:07"}
            << " Auf- und Untergangszeiten Sonne (UTC)";
        // At UTC−5,5 morning events before local midnight belong to the previous day and carry
        // "19." in front of their time.
        QTest::newRow("Äquator UTC-5,5: Morgendämmerung am Vortag")
            << 20 << 3 << "00°00,0'N" << "000°00,0'E" << false << -5.5
            << QStringList{"19. 23:25", "13:49", "19. 23:49", "13:25", "00:13", "13:01", "00:34", "12:41", "*", "*",
                           "06:37"}
            << " Auf- und Untergangszeiten Sonne (UTC-5,5) ";
    }
    void sonne()
    {
        QFETCH(int, tag);
        QFETCH(int, monat);
        QFETCH(QString, breite);
        QFETCH(QString, laenge);
        QFETCH(bool, zonenzeit);
        QFETCH(double, utc);
        QFETCH(QStringList, labels);
        QFETCH(QString, titel);
        AufUntergangOrt o = Ort(tag, monat, 2024, breite, laenge, 0);
        // The row's flag chooses between the zone offset derived from the longitude and the given
        // offset.
        o.u = zonenzeit ? Zonenzeit_Versatz(o.lambda) : utc;
        const SonnenErgebnis r = Sonne_berechnen(o);
        vergleiche(Sonnenlabels(r), labels);
        // A "*" title is not checked, for rows where only the labels matter.
        if (titel != QLatin1String("*")) QCOMPARE(Q(r.titel), titel);
    }

    // An event shown to the minute belongs to the day of its rounded time: 23:59:45 is the next
    // day's 00:00, 23:59:29 stays 23:59; never "24:00" or a minute of 60.
    void sonne_Tagesgrenze_data()
    {
        QTest::addColumn<int>("sekundenVorMitternacht");
        QTest::addColumn<QString>("label");
        QTest::newRow("15 s vor Mitternacht") << 15 << "22. 00:00";
        QTest::newRow("30 s vor Mitternacht") << 30 << "22. 00:00";
        QTest::newRow("31 s vor Mitternacht") << 31 << "23:59";
        QTest::newRow("91 s vor Mitternacht") << 91 << "23:58";
    }
    void sonne_Tagesgrenze()
    {
        QFETCH(int, sekundenVorMitternacht);
        QFETCH(QString, label);
        AufUntergangOrt o = Ort(21, 6, 2024, KIEL_B, KIEL_L, 0);
        // The offset only shifts the Sun's times: place the nautical dusk just before midnight.
        const double Z0 = Sonne_berechnen(o).abends[3].Z;
        // Z0 is the nautical dusk at offset 0; adding u = 24 h − s/3600 − Z0 places it s seconds
        // before midnight. For s = 31 the event falls at 23:59:29 and stays 23:59; for s = 30 it
        // falls at 23:59:30 and rounds to the next day's 00:00.
        o.u = 24.0 - sekundenVorMitternacht / 3600.0 - Z0;
        const SonnenErgebnis r = Sonne_berechnen(o);
        QCOMPARE(Q(r.lblSU[3]), label);
    }

    void sonne_Kulmination_nach_Mitternacht()
    {
        AufUntergangOrt o = Ort(21, 6, 2024, KIEL_B, KIEL_L, 0);
        const SonnenErgebnis r0 = Sonne_berechnen(o);
        // The offset is chosen so that the culmination lands 10 s before midnight; it rounds to
        // "00:00" and, unlike the dusk above, the label carries no day.
        o.u = 24.0 - 10.0 / 3600.0 - (r0.T - o.lambda / 15.0);
        QCOMPARE(Q(Sonne_berechnen(o).lblKulm), QStringLiteral("00:00"));
    }

    void mond_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("monat");
        QTest::addColumn<QString>("breite");
        QTest::addColumn<QString>("laenge");
        QTest::addColumn<double>("u");
        QTest::addColumn<QString>("aufgang");
        QTest::addColumn<QString>("untergang");
        QTest::addColumn<QString>("titel");
        // The Moon rows give the offset directly instead of deriving it from the longitude.
        QTest::newRow("Kiel 21.06.2024") << 21 << 6 << KIEL_B << KIEL_L << 1.0 << "21:26" << "02:19"
                                         << " Auf- und Untergangszeiten Mond (UTC+1) ";
        QTest::newRow("70° N 15.12.2024: immer sichtbar")
            << 15 << 12 << "70°00,0'N" << "020°00,0'E" << 1.0 << "immer sichtbar" << "immer sichtbar" << "*";
        QTest::newRow("70° N 02.12.2024: nicht sichtbar")
            << 2 << 12 << "70°00,0'N" << "020°00,0'E" << 1.0 << "nicht sichtbar" << "nicht sichtbar" << "*";
        // The set's bracketing hour holds the Moon's passage of the Greenwich meridian.
        QTest::newRow("13°42' N 100°30' E 22.01.2024, UTC+7")
            << 22 << 1 << "13°42,0'N" << "100°30,0'E" << 7.0 << "15:12" << "03:43"
            << " Auf- und Untergangszeiten Mond (UTC+7) ";
        // Only the title is pinned at the equator, and again it has no blank after "(UTC)".
        QTest::newRow("Äquator UTC") << 20 << 3 << "00°00,0'N" << "000°00,0'E" << 0.0 << "*" << "*"
                                     << " Auf- und Untergangszeiten Mond (UTC)";
    }
    void mond()
    {
        QFETCH(int, tag);
        QFETCH(int, monat);
        QFETCH(QString, breite);
        QFETCH(QString, laenge);
        QFETCH(double, u);
        QFETCH(QString, aufgang);
        QFETCH(QString, untergang);
        QFETCH(QString, titel);
        const MondErgebnis r = Mond_berechnen(Ort(tag, monat, 2024, breite, laenge, u));
        // The title is compared through vergleiche as a third field so that "*" can leave it open.
        vergleiche({Q(r.lblMA), Q(r.lblMU), Q(r.titel)}, {aufgang, untergang, titel});
        // A rise or set holds a value exactly when its label contains a colon; "immer sichtbar",
        // "nicht sichtbar" and "---" carry none.
        QCOMPARE(r.aufgang.has_value(), r.lblMA.find(':') != std::string::npos);
        QCOMPARE(r.untergang.has_value(), r.lblMU.find(':') != std::string::npos);
    }

    // With an offset of half an hour the scan's ends lie on half hours, yet the altitudes there are
    // taken at the whole hour: the last end, 0 h − 5,5 h − 1 h + 26 h = 19:30 UT, is evaluated
    // at 19 h. (Kiel 23.06.2024 has no event in that last hour.)
    void mond_Abtastung_zur_vollen_Stunde()
    {
        const MondErgebnis r = Mond_berechnen(Ort(23, 6, 2024, KIEL_B, KIEL_L, 5.5));
        // At least one of rise or set must have a time, so the scan did run through to its end.
        QVERIFY2(r.lblMA != "---" || r.lblMU != "---", "Ereignis erwartet");
        // The ephemeris input left behind by the last evaluation must sit at the whole hour 19 of
        // the 23rd, not at the half hour 19:30.
        QCOMPARE(Ephem_Eingabe().UT1, 19.0);
        QCOMPARE(Ephem_Eingabe().Tag, 23.0);
    }

    void planeten_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("monat");
        QTest::addColumn<QString>("breite");
        QTest::addColumn<QString>("laenge");
        QTest::addColumn<double>("u");
        // Twelve labels: Venus, Mars, Jupiter and Saturn in that order, each with rise,
        // culmination and set.
        QTest::addColumn<QStringList>("labels");  // rise, culmination, set per planet
        QTest::addColumn<QString>("titel");
        const QString ds = QStringLiteral("d. s."), ns = QStringLiteral("n. s.");
        QTest::newRow("Kiel 21.06.2024")
            << 21 << 6 << KIEL_B << KIEL_L << 1.0
            << QStringList{"04:03", "12:42", "21:20", "01:25", "08:47", "16:10",
                           "02:26", "10:37", "18:47", "00:14", "05:44", "11:13"}
            << " Auf- und Untergangszeiten Planeten (UTC+1) ";
        // Fields 0 to 2 are Venus and 6 to 8 Jupiter; all six read "d. s.", Mars and Saturn are
        // left open.
        QTest::newRow("70° N 15.06.2024: Venus und Jupiter immer über dem Horizont")
            << 15 << 6 << "70°00,0'N" << "020°00,0'E" << 1.0
            << QStringList{ds, ds, ds, "*", "*", "*", ds, ds, ds, "*", "*", "*"}
            << " Auf- und Untergangszeiten Planeten (UTC+1) ";
        // The first six fields, Venus and Mars, read "n. s." throughout.
        QTest::newRow("70° N 15.01.2024: Venus und Mars nie")
            << 15 << 1 << "70°00,0'N" << "020°00,0'E" << 1.0
            << QStringList{ns, ns, ns, ns, ns, ns, "*", "*", "*", "*", "*", "*"}
            << "*";
        QTest::newRow("Äquator UTC") << 20 << 3 << "00°00,0'N" << "000°00,0'E" << 0.0
                                     << QStringList{"*", "*", "*", "*", "*", "*", "*", "*", "*", "*", "*", "*"}
                                     << " Auf- und Untergangszeiten Planeten (UTC) ";
        // Jupiter rises and sets by the day's ends, but the set iteration meets it circumpolar.
        QTest::newRow("67°18' N 01.12.2024: Jupiters Untergang unterwegs zirkumpolar")
            << 1 << 12 << "67°18,0'N" << "020°00,0'E" << 1.0
            << QStringList{"*", "*", "*", "*", "*", "*", "12:06", "23:59", ds, "*", "*", "*"}
            << "*";
    }
    void planeten()
    {
        QFETCH(int, tag);
        QFETCH(int, monat);
        QFETCH(QString, breite);
        QFETCH(QString, laenge);
        QFETCH(double, u);
        QFETCH(QStringList, labels);
        QFETCH(QString, titel);
        const PlanetenErgebnis r = Planeten_berechnen(Ort(tag, monat, 2024, breite, laenge, u));
        QStringList ist;
        for (const auto& z : r.zeilen) ist << Q(z.lblPA) << Q(z.lblPK) << Q(z.lblPU);
        vergleiche(ist, labels);
        // A title is expected whenever at least one planet has an event, as in all these rows.
        QVERIFY(r.titel.has_value());
        if (titel != QLatin1String("*")) QCOMPARE(Q(*r.titel), titel);
    }

    // All four planets marked: the caption is not touched.
    void planeten_alle_markiert()
    {
        // At 90° N on the 21st of June no planet gets an event: each carries a mark and no times,
        // and the title stays empty.
        const PlanetenErgebnis r = Planeten_berechnen(Ort(21, 6, 2024, "90°00,0'N", "000°00,0'E", 1));
        for (const auto& z : r.zeilen) {
            QVERIFY(z.art != Horizontmarke::Ereignis);
            QVERIFY(!z.aufgang && !z.kulmination && !z.untergang);
        }
        QVERIFY(!r.titel.has_value());
    }

    // Across latitudes, seasons and odd offsets every label is a time of 00:00..23:59 (with or
    // without its day), a mark or "---": no "nan", no minute 60, no failure.
    void alle_Texte_wohlgeformt()
    {
        // A label is a time of 00:00 to 23:59, optionally preceded by a two-digit day and a point,
        // or "d. s.", "n. s." with or without its final point, "---", "nicht sichtbar" or "immer
        // sichtbar".
        static const QRegularExpression form(QStringLiteral(
            R"(^((\d\d\. )?([01]\d|2[0-3]):[0-5]\d|d\. s\.|n\. s\.?|---|nicht sichtbar|immer sichtbar)$)"));
        // 9 latitudes × 12 months × 3 offsets give 324 places, each on the 7th of the month in
        // 2024.
        for (const double phi : {-89.9, -66.0, -30.0, 0.0, 30.0, 54.3, 67.3, 75.0, 89.9})
            for (int monat = 1; monat <= 12; ++monat)
                for (const double u : {-11.5, 0.5, 5.75}) {
                    // Fields in order year, month, day, latitude, longitude, offset; southern
                    // latitudes use a western longitude, the others an eastern one.
                    const AufUntergangOrt o{2024, monat, 7, phi, phi < 0 ? -71.3 : 143.9, u};
                    QStringList texte = Sonnenlabels(Sonne_berechnen(o));
                    const MondErgebnis m = Mond_berechnen(o);
                    texte << Q(m.lblMA) << Q(m.lblMU);
                    for (const auto& z : Planeten_berechnen(o).zeilen) texte << Q(z.lblPA) << Q(z.lblPK) << Q(z.lblPU);
                    for (const QString& t : texte)
                        QVERIFY2(form.match(t).hasMatch(),
                                 qPrintable(QStringLiteral("φ %1, Monat %2, u %3: \"%4\"")
                                                .arg(phi)
                                                .arg(monat)
                                                .arg(u)
                                                .arg(t)));
                }
    }

    void versatz_data()
    {
        QTest::addColumn<double>("lambda");
        QTest::addColumn<double>("u");
        // The offset is the longitude divided into 15° zones centred on the meridians: 7,5° E
        // already counts as 1 h, 7,4° E as 0 h, 7,5° W as −1 h and 180° W as −12 h.
        QTest::newRow("10,13° E") << 10.13 << 1.0;
        QTest::newRow("7,5° E") << 7.5 << 1.0;
        QTest::newRow("7,4° E") << 7.4 << 0.0;
        QTest::newRow("112,5° E") << 112.5 << 8.0;
        QTest::newRow("7,5° W") << -7.5 << -1.0;
        QTest::newRow("180° W") << -180.0 << -12.0;
        QTest::newRow("0°") << 0.0 << 0.0;
    }
    void versatz()
    {
        QFETCH(double, lambda);
        QFETCH(double, u);
        QCOMPARE(Zonenzeit_Versatz(lambda), u);
    }

    void eingaben_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<double>("u");
        // Offsets from −12 to +12 are accepted, with a sign or not and a decimal comma.
        QTest::newRow("+2") << "+2" << true << 2.0;
        QTest::newRow("5,5") << "5,5" << true << 5.5;
        QTest::newRow("-12") << "-12" << true << -12.0;
        QTest::newRow("12") << "12" << true << 12.0;
        // Values beyond ±12 and texts that are not numbers in this form, the decimal point
        // included, are rejected.
        QTest::newRow("13") << "13" << false << 0.0;
        QTest::newRow("-12,1") << "-12,1" << false << 0.0;
        QTest::newRow("abc") << "abc" << false << 0.0;
        QTest::newRow("leer") << "" << false << 0.0;
        QTest::newRow("Punkt") << "1.5" << false << 0.0;
    }
    void eingaben()
    {
        QFETCH(QString, text);
        QFETCH(bool, gueltig);
        QFETCH(double, u);
        // ist starts at 0, which is also what each rejected row expects afterwards.
        double ist = 0;
        QCOMPARE(Anzeigeversatz_lesen(S(text), ist), gueltig);
        QCOMPARE(ist, u);
    }

    void grenzen()
    {
        // The limits are inclusive: 90°00,0' N is read, 90°00,1' is not; a western longitude comes
        // back negative.
        QCOMPARE(Winkel_lesen("90°00,0'", "N", AUFUNTERGANG_GRENZE_BREITE), 90.0);
        QCOMPARE(Winkel_lesen("90°00,1'", "N", AUFUNTERGANG_GRENZE_BREITE), UNGUELTIGER_WINKEL);
        QCOMPARE(Winkel_lesen("180°00,0'", "W", AUFUNTERGANG_GRENZE_LAENGE), -180.0);
        QCOMPARE(Winkel_lesen("180°00,1'", "E", AUFUNTERGANG_GRENZE_LAENGE), UNGUELTIGER_WINKEL);
        // The year message is due for years outside 1950 to 2050; both ends count as inside.
        QVERIFY(Almanach_Jahresmeldung_faellig(1949));
        QVERIFY(!Almanach_Jahresmeldung_faellig(1950));
        QVERIFY(!Almanach_Jahresmeldung_faellig(2050));
        QVERIFY(Almanach_Jahresmeldung_faellig(2051));
    }

    void titel_data()
    {
        // 0, 1 and 2 stand for the Sun, the Moon and the planets, cast directly to
        // AufUntergangKoerper.
        QTest::addColumn<int>("koerper");
        QTest::addColumn<double>("u");
        QTest::addColumn<QString>("titel");
        QTest::newRow("Sonne -5") << 0 << -5.0 << " Auf- und Untergangszeiten Sonne (UTC-5) ";
        // A fractional offset appears with a decimal comma, "UTC+5,5"; a negative one with its
        // minus sign.
        QTest::newRow("Sonne 5,5") << 0 << 5.5 << " Auf- und Untergangszeiten Sonne (UTC+5,5) ";
        QTest::newRow("Mond -0,5") << 1 << -0.5 << " Auf- und Untergangszeiten Mond (UTC-0,5) ";
        QTest::newRow("Mond 0") << 1 << 0.0 << " Auf- und Untergangszeiten Mond (UTC)";
        QTest::newRow("Planeten 0") << 2 << 0.0 << " Auf- und Untergangszeiten Planeten (UTC) ";
        QTest::newRow("Planeten 12") << 2 << 12.0 << " Auf- und Untergangszeiten Planeten (UTC+12) ";
    }
    void titel()
    {
        QFETCH(int, koerper);
        QFETCH(double, u);
        QFETCH(QString, titel);
        QCOMPARE(Q(AufUntergang_Titel(static_cast<AufUntergangKoerper>(koerper), u)), titel);
    }

    void protokoll_data()
    {
        QTest::addColumn<int>("koerper");
        QTest::addColumn<QStringList>("zeilen");
        // Four head lines: the date, latitude and longitude as given, then an empty line.
        const QStringList kopf{"Eingaben:      Datum                   21.06.2024",
                               "               Breite                  54°19,2'",
                               "               Länge                   010°07,8'", ""};
        QTest::newRow("Sonne") << 0
                               << kopf + QStringList{
                                      " Auf- und Untergangszeiten Sonne (UTC+1)         ",
                                      "                               Beginn                  Ende",
                                      "astronomische Dämmerung         d. s.                  d. s.",
                                      "nautische Dämmerung             00:50                  23:53",
                                      "bürgerliche Dämmerung           02:49                  21:54",
                                      "                               Aufgang                Untergang",
                                      "sichtbarer Auf-/Untergang       03:45                  20:58",
                                      "wahrer Auf-/Untergang           03:53                  20:50",
                                      "Kulmination                                 12:21"};
        QTest::newRow("Mond") << 1
                              << kopf + QStringList{
                                     " Auf- und Untergangszeiten Mond (UTC+1)         ",
                                     "                               Aufgang                Untergang",
                                     "Mondauf-/untergang              21:26                  02:19"};
        QTest::newRow("Planeten") << 2
                                  << kopf + QStringList{
                                         " Auf- und Untergangszeiten Planeten (UTC+1)         ",
                                         "                      Aufgang       Kulmination       Untergang",
                                         "Venus                  04:03           12:42           21:20",
                                         "Mars                   01:25           08:47           16:10",
                                         "Jupiter                02:26           10:37           18:47",
                                         "Saturn                 00:14           05:44           11:13"};
    }
    void protokoll()
    {
        QFETCH(int, koerper);
        QFETCH(QStringList, zeilen);
        // Kiel on the 21st of June 2024 at offset 1, the same case as the first rows of
        // sonne_data, mond_data and planeten_data.
        const AufUntergangOrt o = Ort(21, 6, 2024, KIEL_B, KIEL_L, 1);
        AufUntergangTexte t;
        t.datum = "21.06.2024";
        t.breite = "54°19,2'";
        t.laenge = "010°07,8'";
        t.koerper = static_cast<AufUntergangKoerper>(koerper);
        // Each branch copies only the labels of its body, as the window's texts would hold them.
        if (t.koerper == AufUntergangKoerper::Sonne) {
            const auto r = Sonne_berechnen(o);
            t.titel = r.titel;
            t.lblSA = r.lblSA;
            t.lblSU = r.lblSU;
            t.lblKulm = r.lblKulm;
        } else if (t.koerper == AufUntergangKoerper::Mond) {
            const auto r = Mond_berechnen(o);
            t.titel = r.titel;
            t.lblMA = r.lblMA;
            t.lblMU = r.lblMU;
        } else {
            const auto r = Planeten_berechnen(o);
            // The planets' title is dereferenced; at Kiel each planet has events, so it is set.
            t.titel = *r.titel;
            for (std::size_t n = 0; n < 4; ++n) {
                t.lblPA[n] = r.zeilen[n].lblPA;
                t.lblPK[n] = r.zeilen[n].lblPK;
                t.lblPU[n] = r.zeilen[n].lblPU;
            }
        }
        QStringList ist;
        for (const auto& z : AufUntergang_Protokoll(t)) ist << Q(z);
        QCOMPARE(ist, zeilen);
    }

    // Labels are written as they read, "---" included, and the Moon's long texts push the
    // second column out.
    void protokoll_wie_angezeigt()
    {
        AufUntergangTexte t;
        t.datum = "01.01.2024";
        t.breite = "00°00,0'";
        t.laenge = "000°00,0'";
        t.koerper = AufUntergangKoerper::Mond;
        t.titel = " Auf- und Untergangszeiten Mond ";
        t.lblMA = "immer sichtbar";
        t.lblMU = "immer sichtbar";
        const auto z = AufUntergang_Protokoll(t);
        // The title's trailing blank is widened to nine spaces in the record.
        QCOMPARE(Q(z.at(4)), QStringLiteral(" Auf- und Untergangszeiten Mond         "));
        // The second label follows the first after a fixed gap of spaces, so a long first label
        // moves it to the right.
        QCOMPARE(Q(z.back()),
                 QStringLiteral("Mondauf-/untergang              immer sichtbar                  immer sichtbar"));
        t.koerper = AufUntergangKoerper::Planeten;
        // "---" labels are written as they read, each separated by the same gap as times are.
        t.lblPA.fill("---");
        t.lblPK.fill("---");
        t.lblPU.fill("---");
        QCOMPARE(Q(AufUntergang_Protokoll(t).back()),
                 QStringLiteral("Saturn                 ---           ---           ---"));
    }

    // The protocol's title is a constant and carries no body or offset.
    void protokolltitel() { QCOMPARE(Q(AUFUNTERGANG_PROTOKOLLTITEL), QStringLiteral("Auf- und Untergänge")); }
};

// No QApplication is created; the tests need no event loop.
QTEST_APPLESS_MAIN(TstAufUntergang)
#include "tst_aufuntergang.moc"
