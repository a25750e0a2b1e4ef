// Noon latitude: meridian passage, culmination in UTC with its day prefix, declination and
// latitude, the boxes' limits and the protocol record.

#include "astro/modEphemeriden.h"
#include "celestial/modMittagsbreite.h"
#include "core/modAllgemein.h"

#include <QtTest>

using namespace pelagrix;

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
}  // namespace

class TstMittagsbreite : public QObject {
    Q_OBJECT

private slots:
    // The angle boxes are read as the window reads them (Winkel_lesen with the boxes' limits).
    void fenster_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("monat");
        QTest::addColumn<int>("jahr");
        QTest::addColumn<QString>("laenge");
        QTest::addColumn<QString>("vz");
        QTest::addColumn<QString>("hoehe");
        QTest::addColumn<bool>("nordmeridian");
        QTest::addColumn<QString>("abgewiesen");  // the box Winkel_lesen refuses, or empty
        // z0 | MOZ | UTC | δ | φ
        QTest::addColumn<QStringList>("labels");

        // z0 = 90° − 59°10' = 30°50', and the same name gives φ = 30°50' + 23°26,0' = 54°16,0' N.
        // UTC = 12:01:56 Greenwich passage − 40 min for 10° E = 11:21:56.
        QTest::newRow("21.06.2024, 10° E, 59°10', Süd")
            << 21 << 6 << 2024 << "010°00,0'" << "E" << "59°10,0'" << false << ""
            << QStringList{"30°50,0' N", "12:02", "11:21:56", "23°26,0'N", "54°16,0'N"};
        // 30° W adds 2 h to the passage: 12:01:56 + 2:00 = 14:01:56.
        QTest::newRow("dasselbe bei 30° W")
            << 21 << 6 << 2024 << "030°00,0'" << "W" << "59°10,0'" << false << ""
            << QStringList{"30°50,0' N", "12:02", "14:01:56", "23°26,0'N", "54°16,0'N"};
        // Contrary names subtract: 60°00,0' − 23°26,1' = 36°33,9' N. UTC 11:58:19 − 1:20 =
        // 10:38:19.
        QTest::newRow("21.12.2024, ungleichnamig subtrahiert")
            << 21 << 12 << 2024 << "020°00,0'" << "E" << "30°00,0'" << false << ""
            << QStringList{"60°00,0' N", "11:58", "10:38:19", "23°26,1'S", "36°33,9'N"};
        // Facing the north meridian, z0 is named S, so the same name adds: 10°00,0' + 23°26,1' =
        // 33°26,1' S. UTC = 11:58:19 + 10 h for 150° W.
        QTest::newRow("21.12.2024, Nordmeridian, gleichnamig addiert")
            << 21 << 12 << 2024 << "150°00,0'" << "W" << "80°00,0'" << true << ""
            << QStringList{"10°00,0' S", "11:58", "21:58:19", "23°26,1'S", "33°26,1'S"};
        // Subtracting 11 h 56 min from the passage falls before midnight, so the UTC text gets the
        // "-1d" prefix. φ = 40°00,0' − 14°30,6' = 25°29,4' N.
        QTest::newRow("01.11.2024, 179° E: Vortag in UTC")
            << 1 << 11 << 2024 << "179°00,0'" << "E" << "50°00,0'" << false << ""
            << QStringList{"40°00,0' N", "11:44", "-1d 23:47:34", "14°30,6'S", "25°29,4'N"};
        // Adding 11 h 56 min passes midnight, so the time carries "+1d".
        QTest::newRow("11.02.2024, 179° W: Folgetag in UTC")
            << 11 << 2 << 2024 << "179°00,0'" << "W" << "50°00,0'" << false << ""
            << QStringList{"40°00,0' N", "12:14", "+1d 00:10:12", "13°55,6'S", "26°04,4'N"};
        QTest::newRow("Kulminationshöhe 90°: φ = δ")
            << 21 << 6 << 2024 << "010°00,0'" << "E" << "90°00,0'" << false << ""
            << QStringList{"00°00,0' N", "12:02", "11:21:56", "23°26,0'N", "23°26,0'N"};
        // 180° W is the inclusive bound. δ reads 23°25,9' rather than 23°26,0' because it is taken
        // at the next day's culmination.
        QTest::newRow("Länge 180°00,0' W angenommen")
            << 21 << 6 << 2024 << "180°00,0'" << "W" << "59°10,0'" << false << ""
            << QStringList{"30°50,0' N", "12:02", "+1d 00:01:56", "23°25,9'N", "54°15,9'N"};
        // Refused rows leave labels empty, since the test returns before calculating.
        QTest::newRow("Länge 180°00,1' abgewiesen") << 21 << 6 << 2024 << "180°00,1'" << "E" << "59°10,0'" << false
                                                    << "Länge" << QStringList{};
        QTest::newRow("Länge 60 Minuten abgewiesen") << 21 << 6 << 2024 << "010°60,0'" << "E" << "59°10,0'" << false
                                                     << "Länge" << QStringList{};
        QTest::newRow("Höhe 90°00,1' abgewiesen") << 21 << 6 << 2024 << "010°00,0'" << "E" << "90°00,1'" << false
                                                  << "Kulminationshöhe" << QStringList{};
        QTest::newRow("Höhe 60 Minuten abgewiesen") << 21 << 6 << 2024 << "010°00,0'" << "E" << "59°60,0'" << false
                                                    << "Kulminationshöhe" << QStringList{};
    }
    void fenster()
    {
        QFETCH(int, tag);
        QFETCH(int, monat);
        QFETCH(int, jahr);
        QFETCH(QString, laenge);
        QFETCH(QString, vz);
        QFETCH(QString, hoehe);
        QFETCH(bool, nordmeridian);
        QFETCH(QString, abgewiesen);
        QFETCH(QStringList, labels);
        const double lambda = Winkel_lesen(S(laenge), S(vz), GRENZE_LAENGE);
        // The height is read with "N" so that it comes out positive.
        const double h0 = Winkel_lesen(S(hoehe), "N", GRENZE_KULMINATIONSHOEHE);
        // Länge is checked before Kulminationshöhe, so only the first refused box is named.
        const QString ist = lambda == UNGUELTIGER_WINKEL ? QStringLiteral("Länge")
                            : h0 == UNGUELTIGER_WINKEL   ? QStringLiteral("Kulminationshöhe")
                                                         : QString();
        QCOMPARE(ist, abgewiesen);
        if (!ist.isEmpty()) return;
        // Datum takes year, month and day in that order.
        const auto r = Mittagsbreite_berechnen(Datum{jahr, monat, tag}, lambda, h0, nordmeridian);
        QCOMPARE((QStringList{Q(r.zenitdistanz), Q(r.moz), Q(r.utc), Q(r.deklination), Q(r.breite)}), labels);
    }

    void deklinationZurKulmination()
    {
        // On 01.11.2024 at 179° E the culmination falls at 31.10 23:47:34 UTC, so tagesversatz is
        // −1.
        const auto r = Mittagsbreite_berechnen(Datum{2024, 11, 1}, 179, 50, false);
        QCOMPARE(r.tagesversatz, -1);
        QCOMPARE(r.kulmination.datum.tag, 31);
        QCOMPARE(r.kulmination.datum.monat, 10);
        QCOMPARE(r.kulmination.sekunden, 23 * 3600 + 47 * 60 + 34);
        // Ephem_Eingabe is shared input state. After the calculation it still holds the
        // culmination day and UT1 in hours, so the last ephemeris run was made at the culmination.
        auto& e = Ephem_Eingabe();
        QCOMPARE(e.Tag, 31.0);
        QCOMPARE(e.Monat, 10.0);
        QCOMPARE(e.UT1, r.kulmination.sekunden / 3600.0);
        const double dekl = Ephem_Ergebnis().Dekl;
        // Jahr is set again because it is not checked above. Running Ephem_Sonne on the same input
        // must reproduce Dekl exactly, proving r.delta is that value.
        e.Tag = 31;
        e.Monat = 10;
        e.Jahr = 2024;
        e.UT1 = r.kulmination.sekunden / 3600.0;
        Ephem_Sonne();
        QCOMPARE(Ephem_Ergebnis().Dekl, dekl);
        QCOMPARE(r.delta, dekl);
    }

    // Passage times with G above 350 and below 10 at 12 h.
    void meridiandurchgang_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("monat");
        QTest::addColumn<int>("sekunden");
        QTest::newRow("21.06.2024 12:01:56") << 21 << 6 << 12 * 3600 + 1 * 60 + 56;
        QTest::newRow("03.11.2024 11:43:33") << 3 << 11 << 11 * 3600 + 43 * 60 + 33;
        QTest::newRow("15.04.2024 11:59:56") << 15 << 4 << 11 * 3600 + 59 * 60 + 56;
    }
    void meridiandurchgang()
    {
        QFETCH(int, tag);
        QFETCH(int, monat);
        QFETCH(int, sekunden);
        const Datum d{2024, monat, tag};
        // The passage is found from an ephemeris run at UT1 12 h, left in the shared input.
        // Zeitpunkt_aus turns P into whole seconds of that day.
        const double P = Meridiandurchgang_Sonne(d);
        QCOMPARE(Ephem_Eingabe().UT1, 12.0);
        QCOMPARE(Zeitpunkt_aus(d, P).sekunden, sekunden);
    }

    void protokoll()
    {
        const auto r = Mittagsbreite_berechnen(Datum{2024, 6, 21}, 10, 59 + 10.0 / 60, false);
        const MittagsbreiteTexte t{"21.06.2024", "010°00,0'", "E", "59°10,0'", r.zenitdistanz, r.moz, r.utc,
                                   r.deklination, r.breite};
        QStringList ist;
        for (const auto& z : Mittagsbreite_Protokoll(t)) ist << Q(z);
        const QStringList erwartet{
            "Eingaben:      Datum                    21.06.2024",
            "               Länge                    010°00,0'E",
            "               Kulminationshöhe         59°10,0'",
            "Ergebnis:      Zenitdistanz     =       30°50,0' N",
            "               T der Sonne (MOZ) =      12:02",
            "               Kulminationszeit (UTC) = 11:21:56",
            "               Deklination =            23°26,0'N",
            "               Breite =                 54°16,0'N",
        };
        QCOMPARE(ist, erwartet);
        QCOMPARE(QString::fromLatin1(MITTAGSBREITE_PROTOKOLLTITEL), QStringLiteral("Mittagsbreite"));

        const auto v = Mittagsbreite_berechnen(Datum{2024, 11, 1}, 179, 50, false);
        // The 179° E case checks that the record keeps the "-1d" day prefix in its UTC line, which
        // is line index 5.
        const MittagsbreiteTexte w{"01.11.2024", "179°00,0'", "E", "50°00,0'", v.zenitdistanz, v.moz, v.utc,
                                   v.deklination, v.breite};
        QCOMPARE(Q(Mittagsbreite_Protokoll(w).at(5)),
                 QStringLiteral("               Kulminationszeit (UTC) = -1d 23:47:34"));
    }
};

// No widgets are used, so no application object is created.
QTEST_APPLESS_MAIN(TstMittagsbreite)
#include "tst_mittagsbreite.moc"
