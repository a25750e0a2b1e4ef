// The ephemerides window without widgets: the rows of each body, the values shown, message 7
// and the protocol record.

#include "astro/modEphemeriden.h"
#include "celestial/modDatumUhrzeit.h"
#include "celestial/modEphemeridenfenster.h"
#include "celestial/modMittagsbreite.h"
#include "core/modAllgemein.h"

#include <QtTest>

#include <cmath>

using namespace pelagrix;

namespace {
// Engine texts come back as UTF-8 std::string; converting them to QString keeps the degree sign
// intact and lets QCOMPARE print readable values on a mismatch.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
// Turns the five result texts into one QStringList, so a single QCOMPARE checks all rows and a
// failure prints the whole set.
QStringList Werte(const std::array<std::string, 5>& w)
{
    QStringList l;
    for (const auto& s : w) l << Q(s);
    return l;
}
using K = Ephemeridenkoerper;
}  // namespace

// Runs under QTEST_APPLESS_MAIN, so the window's calculation, row layout and protocol are
// exercised as plain functions with no widgets or QApplication.
class TstEphemeridenfenster : public QObject {
    Q_OBJECT

private slots:
    // Dates and times as the window has read them; the longitude box read with Winkel_lesen.
    void rechnung_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("monat");
        QTest::addColumn<int>("jahr");
        QTest::addColumn<QString>("zeit");
        QTest::addColumn<int>("koerper");
        QTest::addColumn<int>("stern");
        QTest::addColumn<bool>("t");
        QTest::addColumn<QString>("laenge");
        QTest::addColumn<QString>("vz");
        // 0 means no message; a refused longitude (−1) ends the row before the engine is called,
        // so the later columns are not checked.
        QTest::addColumn<int>("meldung");  // 1: " 'Fixstern'"; −1: the longitude box is refused
        QTest::addColumn<bool>("meldung7");
        QTest::addColumn<QString>("zeile3Name");
        QTest::addColumn<QStringList>("werte");  // rows 0–4
        // Expected values whenever nothing is computed: a refused longitude or a fixed-star
        // request without a chosen star.
        const QStringList leer{"", "", "", "", ""};

        // The values run GHA, declination, radius, meridian passage and local hour angle, the last
        // empty unless t is requested.
        QTest::newRow("Sonne 21.06.2024 12 h")
            << 21 << 6 << 2024 << "12:00:00" << int(K::Sonne) << -1 << false << "" << "E" << 0 << false
            << "T Sonne  21.06.2024" << QStringList{"359°31,1'", "23°26,0'N", "15,7'", "12:02", ""};
        // The passage is shown to the minute: 11:43:33 rounds to 11:44, and in the next row
        // 11:59:56 rounds to 12:00.
        QTest::newRow("Sonne 03.11.2024: G 4,11°, Durchgang 11:43:33")
            << 3 << 11 << 2024 << "12:00:00" << int(K::Sonne) << -1 << false << "" << "E" << 0 << false
            << "T Sonne  03.11.2024" << QStringList{"004°06,6'", "15°17,9'S", "16,2'", "11:44", ""};
        QTest::newRow("Sonne 15.04.2024: G 0,02°, Durchgang 11:59:56")
            << 15 << 4 << 2024 << "12:00:00" << int(K::Sonne) << -1 << false << "" << "E" << 0 << false
            << "T Sonne  15.04.2024" << QStringList{"000°01,1'", "10°02,7'N", "15,9'", "12:00", ""};
        QTest::newRow("Sonne 01.01.: Radius 16,3'")
            << 1 << 1 << 2024 << "12:00:00" << int(K::Sonne) << -1 << false << "" << "E" << 0 << false
            << "T Sonne  01.01.2024" << QStringList{"359°10,0'", "23°01,0'S", "16,3'", "12:03", ""};
        // With t at 10° W the local hour angle is the GHA minus the longitude: 359°31,1' − 10° =
        // 349°31,1'.
        QTest::newRow("Sonne mit t bei 10° W")
            << 21 << 6 << 2024 << "12:00:00" << int(K::Sonne) << -1 << true << "010°00,0'" << "W" << 0 << false
            << "T Sonne  21.06.2024" << QStringList{"359°31,1'", "23°26,0'N", "15,7'", "12:02", "349°31,1'"};
        // Half an hour later the GHA grows by 7°29,9', passing 360° and shown reduced as
        // 007°01,0'; declination, radius and passage stay as at 12 h.
        QTest::newRow("Sonne 12:30:00") << 21 << 6 << 2024 << "12:30:00" << int(K::Sonne) << -1 << false << "" << "E"
                                        << 0 << false << "T Sonne  21.06.2024"
                                        << QStringList{"007°01,0'", "23°26,0'N", "15,7'", "12:02", ""};
        // Star index 28 is catalogue entry 29; the rows are sidereal hour angle, Aries GHA, star
        // GHA and declination, with 258°26,7' + 090°10,6' = 348°37,3'.
        QTest::newRow("Stern 29") << 21 << 6 << 2024 << "12:00:00" << int(K::Fixsterne) << 28 << false << "" << "E"
                                  << 0 << false << ""
                                  << QStringList{"258°26,7'", "090°10,6'", "348°37,3'", "16°44,6'S", ""};
        // 348°37,3' − 10° = 338°37,3' for the star at 10° W.
        QTest::newRow("Stern 29 mit t") << 21 << 6 << 2024 << "12:00:00" << int(K::Fixsterne) << 28 << true
                                        << "010°00,0'" << "W" << 0 << false << ""
                                        << QStringList{"258°26,7'", "090°10,6'", "348°37,3'", "16°44,6'S", "338°37,3'"};
        // Row 2 holds horizontal parallax here; rows 3 and zeile3Name stay empty, since only the
        // Sun gets a meridian passage.
        QTest::newRow("Mond") << 21 << 6 << 2024 << "12:00:00" << int(K::Mond) << -1 << false << "" << "E" << 0
                              << false << "" << QStringList{"187°15,3'", "28°02,4'S", "57,4'", "", ""};
        // An east longitude adds: 187°15,3' + 10° = 197°15,3'.
        QTest::newRow("Mond mit t bei 10° E") << 21 << 6 << 2024 << "12:00:00" << int(K::Mond) << -1 << true
                                              << "010°00,0'" << "E" << 0 << false << ""
                                              << QStringList{"187°15,3'", "28°02,4'S", "57,4'", "", "197°15,3'"};
        QTest::newRow("Venus") << 21 << 6 << 2024 << "12:00:00" << int(K::Venus) << -1 << false << "" << "E" << 0
                               << false << "" << QStringList{"354°28,4'", "23°55,6'N", "0,1'", "", ""};
        QTest::newRow("Mars") << 21 << 6 << 2024 << "12:00:00" << int(K::Mars) << -1 << false << "" << "E" << 0
                              << false << "" << QStringList{"053°08,8'", "13°32,2'N", "0,1'", "", ""};
        // Jupiter and Saturn get no row 2 value, unlike Venus and Mars.
        QTest::newRow("Jupiter: Zeile 2 leer") << 21 << 6 << 2024 << "12:00:00" << int(K::Jupiter) << -1 << false
                                               << "" << "E" << 0 << false << ""
                                               << QStringList{"025°47,6'", "20°38,1'N", "", "", ""};
        // 099°11,0' − 10° = 089°11,0' for Saturn at 10° W.
        QTest::newRow("Saturn mit t") << 21 << 6 << 2024 << "12:00:00" << int(K::Saturn) << -1 << true << "010°00,0'"
                                      << "W" << 0 << false << ""
                                      << QStringList{"099°11,0'", "05°59,9'S", "", "", "089°11,0'"};
        // 180°00,0' is still accepted; 359°31,1' + 180° = 539°31,1', reduced by 360° to 179°31,1'.
        QTest::newRow("Länge 180°00,0' angenommen")
            << 21 << 6 << 2024 << "12:00:00" << int(K::Sonne) << -1 << true << "180°00,0'" << "E" << 0 << false
            << "T Sonne  21.06.2024" << QStringList{"359°31,1'", "23°26,0'N", "15,7'", "12:02", "179°31,1'"};
        // Sixty minutes is refused, as is 181° in the next row, so Winkel_lesen returns
        // UNGUELTIGER_WINKEL.
        QTest::newRow("Länge 123°60,0' abgewiesen") << 21 << 6 << 2024 << "12:00:00" << int(K::Sonne) << -1 << true
                                                    << "123°60,0'" << "E" << -1 << false << "" << leer;
        QTest::newRow("Länge 181°00,0' abgewiesen") << 21 << 6 << 2024 << "12:00:00" << int(K::Sonne) << -1 << true
                                                    << "181°00,0'" << "W" << -1 << false << "" << leer;
        // A year outside the almanac range raises message 7 but does not stop the results; they
        // are still computed and expected in full.
        QTest::newRow("Jahr 1949: Meldung 7, dann Ergebnisse")
            << 21 << 6 << 1949 << "12:00:00" << int(K::Sonne) << -1 << false << "" << "E" << 0 << true
            << "T Sonne  21.06.1949" << QStringList{"359°36,6'", "23°26,8'N", "15,7'", "12:02", ""};
        QTest::newRow("Jahr 2050: keine Meldung")
            << 31 << 12 << 2050 << "12:00:00" << int(K::Sonne) << -1 << false << "" << "E" << 0 << false
            << "T Sonne  31.12.2050" << QStringList{"359°14,9'", "23°03,3'S", "16,3'", "12:03", ""};
        // 2051 is the first year past the upper boundary, checked here with a planet instead of
        // the Sun.
        QTest::newRow("Jahr 2051: Meldung 7")
            << 1 << 1 << 2051 << "12:00:00" << int(K::Jupiter) << -1 << false << "" << "E" << 0 << true << ""
            << QStringList{"123°14,7'", "10°25,1'N", "", "", ""};
        // The SHA of Sirrah passes 360 before about 1840: shown reduced like every direction.
        QTest::newRow("Sirrah 1800: Sternwinkel reduziert")
            << 1 << 1 << 1800 << "00:00:00" << int(K::Fixsterne) << 0 << false << "" << "E" << 0 << true << ""
            << QStringList{"000°29,3'", "098°25,7'", "098°55,0'", "27°58,7'N", ""};
        // Choosing Fixsterne without a star (index −1) yields message 1 and no values.
        QTest::newRow("Fixsterne ohne Stern") << 21 << 6 << 2024 << "12:00:00" << int(K::Fixsterne) << -1 << false
                                              << "" << "E" << 1 << false << "" << leer;
        // Both messages are raised together: the year warning does not hide the missing-star
        // message.
        QTest::newRow("Fixsterne ohne Stern 1949: Meldung 7, dann 1")
            << 21 << 6 << 1949 << "12:00:00" << int(K::Fixsterne) << -1 << false << "" << "E" << 1 << true << ""
            << leer;
    }
    void rechnung()
    {
        QFETCH(int, tag);
        QFETCH(int, monat);
        QFETCH(int, jahr);
        QFETCH(QString, zeit);
        QFETCH(int, koerper);
        QFETCH(int, stern);
        QFETCH(bool, t);
        QFETCH(QString, laenge);
        QFETCH(QString, vz);
        QFETCH(int, meldung);
        QFETCH(bool, meldung7);
        QFETCH(QString, zeile3Name);
        QFETCH(QStringList, werte);
        // The longitude box is read only when t is requested; otherwise the engine gets 0 and the
        // box text is ignored.
        const double lambda = t ? Winkel_lesen(S(laenge), S(vz), GRENZE_LAENGE) : 0.0;
        if (lambda == UNGUELTIGER_WINKEL) {
            QCOMPARE(meldung, -1);
            return;
        }
        // The typed time becomes seconds since midnight: "12:30:00" gives 45000 000 ms, divided to
        // 45000 s.
        const QTime uhr = QTime::fromString(zeit, QStringLiteral("HH:mm:ss"));
        const auto r = Ephemeriden_berechnen(Datum{jahr, monat, tag}, uhr.msecsSinceStartOfDay() / 1000,
                                             static_cast<K>(koerper), stern, t, lambda);
        QCOMPARE(r.meldung, meldung);
        // The field text " 'Fixstern'" appears only with message 1; every other row expects it
        // empty.
        QCOMPARE(Q(r.feldtext), meldung == 1 ? QStringLiteral(" 'Fixstern'") : QString());
        QCOMPARE(r.meldung7, meldung7);
        QCOMPARE(Q(r.zeile3Name), zeile3Name);
        QCOMPARE(Werte(r.werte), werte);
    }

    // Years are passed as double, with the same boundaries as the date tests: 1949 and 2051 are
    // due, 1950 to 2050 are not.
    void bereichsmeldung_data()
    {
        QTest::addColumn<double>("jahr");
        QTest::addColumn<bool>("faellig");
        QTest::newRow("1949") << 1949.0 << true;
        QTest::newRow("1950") << 1950.0 << false;
        QTest::newRow("2024") << 2024.0 << false;
        QTest::newRow("2050") << 2050.0 << false;
        QTest::newRow("2051") << 2051.0 << true;
    }
    void bereichsmeldung()
    {
        QFETCH(double, jahr);
        QFETCH(bool, faellig);
        QCOMPARE(Almanach_Jahresmeldung_faellig(jahr), faellig);
    }

    // The body's GHA is left in Grt_Sonne (t is always the selected body's hour angle); the
    // engine's input holds the typed instant, or 12 h UT1 after the Sun's meridian passage.
    void maschinenzustand()
    {
        // The engine keeps its input and result in state read back through Ephem_Eingabe and
        // Ephem_Ergebnis after each call; erg is read again after later calls, so these checks
        // rely on it showing the latest call.
        const Datum d{2024, 6, 21};
        Ephemeriden_berechnen(d, 12 * 3600, K::Fixsterne, 28, false, 0);
        // The window's zero-based star index 28 is stored as SternNr 29.
        QCOMPARE(Ephem_Eingabe().SternNr, short(29));
        const auto& erg = Ephem_Ergebnis();
        // A star's GHA is the Aries GHA plus the sidereal hour angle, reduced into 0–360° by
        // subtracting 360 times the floor: 370° would become 10°.
        const double gha = erg.Grt_Fruehlingspunkt + erg.Sternwinkel;
        QCOMPARE(erg.Grt_Sonne, gha - 360.0 * std::floor(gha / 360.0));

        // For the Moon the value left in Grt_Sonne has to match Grt_Gestirn.
        Ephemeriden_berechnen(d, 12 * 3600, K::Mond, -1, false, 0);
        QCOMPARE(erg.Grt_Sonne, erg.Grt_Gestirn);

        // 06:00 is typed (6 × 3600 s), yet the Sun's engine input afterwards holds 12,0 h.
        Ephemeriden_berechnen(d, 6 * 3600, K::Sonne, -1, false, 0);
        QCOMPARE(Ephem_Eingabe().UT1, 12.0);
    }

    // The frame titles carry a space at both ends; each body has five rows, an empty name and
    // symbol marking a row left unused.
    void zeilen_data()
    {
        QTest::addColumn<int>("koerper");
        QTest::addColumn<QString>("rahmen");
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QStringList>("symbole");
        QTest::newRow("Sonne") << int(K::Sonne) << " Ergebnisse Sonne "
                               << QStringList{"Greenw. Stundenwinkel", "Deklination", "Radius", "T Sonne", "Ortsstundenwinkel"}
                               << QStringList{"Grt", "δ", "r", "T", "t"};
        QTest::newRow("Mond") << int(K::Mond) << " Ergebnisse Mond "
                              << QStringList{"Greenw. Stundenwinkel", "Deklination", "Horizontalparallaxe", "", "Ortsstundenwinkel"}
                              << QStringList{"Grt", "δ", "HP", "", "t"};
        QTest::newRow("Fixsterne") << int(K::Fixsterne) << " Ergebnisse Fixsterne "
                                   << QStringList{"Sternwinkel", "Frühlingspunkt", "Greenw. Stundenwinkel", "Deklination", "Ortsstundenwinkel"}
                                   << QStringList{"β", "♈", "Grt", "δ", "t"};
        QTest::newRow("Venus") << int(K::Venus) << " Ergebnisse Venus "
                               << QStringList{"Greenw. Stundenwinkel", "Deklination", "Horizontalparallaxe", "", "Ortsstundenwinkel"}
                               << QStringList{"Grt", "δ", "HP", "", "t"};
        QTest::newRow("Mars") << int(K::Mars) << " Ergebnisse Mars "
                              << QStringList{"Greenw. Stundenwinkel", "Deklination", "Horizontalparallaxe", "", "Ortsstundenwinkel"}
                              << QStringList{"Grt", "δ", "HP", "", "t"};
        QTest::newRow("Jupiter") << int(K::Jupiter) << " Ergebnisse Jupiter "
                                 << QStringList{"Greenw. Stundenwinkel", "Deklination", "", "", "Ortsstundenwinkel"}
                                 << QStringList{"Grt", "δ", "", "", "t"};
        QTest::newRow("Saturn") << int(K::Saturn) << " Ergebnisse Saturn "
                                << QStringList{"Greenw. Stundenwinkel", "Deklination", "", "", "Ortsstundenwinkel"}
                                << QStringList{"Grt", "δ", "", "", "t"};
    }
    void zeilen()
    {
        QFETCH(int, koerper);
        QFETCH(QString, rahmen);
        QFETCH(QStringList, namen);
        QFETCH(QStringList, symbole);
        const auto k = static_cast<K>(koerper);
        QCOMPARE(Q(Ephemeriden_Rahmentitel(k)), rahmen);
        QStringList n, s;
        // Names and symbols are gathered in display order, so the comparison checks their order as
        // well as their text.
        for (const auto& z : Ephemeriden_Zeilen(k)) {
            n << Q(z.name);
            s << Q(z.symbol);
        }
        QCOMPARE(n, namen);
        QCOMPARE(s, symbole);
    }

    // The selection list has 80 entries in catalogue order, so list index i is catalogue index i,
    // the same index the calculation rows pass as the star.
    void sternliste()
    {
        const auto liste = Ephemeriden_Sternliste();
        QCOMPARE(int(liste.size()), 80);
        for (int i = 0; i < 80; ++i) QCOMPARE(Q(liste[i]), QString::fromUtf8(Fixsternkatalog()[i].Listentext));
    }

    void protokoll_data()
    {
        QTest::addColumn<int>("koerper");
        QTest::addColumn<int>("stern");
        QTest::addColumn<bool>("t");
        QTest::addColumn<QStringList>("zeilen");
        // Text of catalogue index 28, used after "Fixsterne - " in the body line.
        const QString stern29 = QString::fromUtf8(Fixsternkatalog()[28].Listentext);
        // Inputs first, then results; the longitude line appears only with t, and each label is
        // padded so the values start in one column.
        QTest::newRow("Sonne mit t") << int(K::Sonne) << -1 << true
                                     << QStringList{
                                            "Eingaben:      Datum                   21.06.2024",
                                            "               Uhrzeit [UT1]           12:00:00",
                                            "               Gestirn:                Sonne",
                                            "               Länge:                  010°00,0'W",
                                            "Ergebnis:      Grt =                   359°31,1'",
                                            "               Deklination =           23°26,0'N",
                                            "               Radius =                15,7'",
                                            "               T Sonne =               12:02",
                                            "               Ortsstundenwinkel =     349°31,1'",
                                        };
        // Without t there is neither a longitude line nor a local hour angle line.
        QTest::newRow("Stern 29") << int(K::Fixsterne) << 28 << false
                                  << QStringList{
                                         "Eingaben:      Datum                   21.06.2024",
                                         "               Uhrzeit [UT1]           12:00:00",
                                         "               Gestirn:                Fixsterne - " + stern29,
                                         "Ergebnis:      Sternwinkel =           258°26,7'",
                                         "               Frühlingspunkt =        090°10,6'",
                                         "               Grt =                   348°37,3'",
                                         "               Deklination =           16°44,6'S",
                                     };
        QTest::newRow("Mond") << int(K::Mond) << -1 << false
                              << QStringList{
                                     "Eingaben:      Datum                   21.06.2024",
                                     "               Uhrzeit [UT1]           12:00:00",
                                     "               Gestirn:                Mond",
                                     "Ergebnis:      Grt =                   187°15,3'",
                                     "               Deklination =           28°02,4'S",
                                     "               Horizontalparallaxe =   57,4'",
                                 };
        // Rows without a value are left out of the protocol, so Jupiter lists only GHA and
        // declination.
        QTest::newRow("Jupiter ohne Parallaxe") << int(K::Jupiter) << -1 << false
                                                << QStringList{
                                                       "Eingaben:      Datum                   21.06.2024",
                                                       "               Uhrzeit [UT1]           12:00:00",
                                                       "               Gestirn:                Jupiter",
                                                       "Ergebnis:      Grt =                   025°47,6'",
                                                       "               Deklination =           20°38,1'N",
                                                   };
        QTest::newRow("Saturn mit t") << int(K::Saturn) << -1 << true
                                      << QStringList{
                                             "Eingaben:      Datum                   21.06.2024",
                                             "               Uhrzeit [UT1]           12:00:00",
                                             "               Gestirn:                Saturn",
                                             "               Länge:                  010°00,0'W",
                                             "Ergebnis:      Grt =                   099°11,0'",
                                             "               Deklination =           05°59,9'S",
                                             "               Ortsstundenwinkel =     089°11,0'",
                                         };
    }
    void protokoll()
    {
        QFETCH(int, koerper);
        QFETCH(int, stern);
        QFETCH(bool, t);
        QFETCH(QStringList, zeilen);
        // −10 passes 10° W to the engine, while the longitude printed in the protocol comes from
        // the texts set below, not from this number.
        const auto r = Ephemeriden_berechnen(Datum{2024, 6, 21}, 12 * 3600, static_cast<K>(koerper), stern, t, -10);
        QCOMPARE(r.meldung, 0);
        EphemeridenTexte texte;
        texte.datum = "21.06.2024";
        texte.uhrzeit = "12:00:00";
        texte.koerper = static_cast<K>(koerper);
        // The star text is looked up only for fixed-star rows; the other rows pass −1, which is
        // not a list index.
        if (stern >= 0) texte.stern = Ephemeriden_Sternliste()[stern];
        texte.tBerechnen = t;
        texte.laenge = "010°00,0'";
        texte.laengeVz = "W";
        // The protocol is built from the texts alone, so the computed values are copied in here.
        texte.werte = r.werte;
        QStringList ist;
        for (const auto& z : Ephemeriden_Protokoll(texte)) ist << Q(z);
        QCOMPARE(ist, zeilen);
        // The protocol heading is a Latin-1 constant and must read "Ephemeriden".
        QCOMPARE(QString::fromLatin1(EPHEMERIDEN_PROTOKOLLTITEL), QStringLiteral("Ephemeriden"));
    }
};

QTEST_APPLESS_MAIN(TstEphemeridenfenster)
#include "tst_ephemeridenfenster.moc"
