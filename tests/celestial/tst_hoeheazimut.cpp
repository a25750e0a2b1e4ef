// Computed altitude and azimuth: the triangle, the boxes' limits, the labels and the protocol
// record.

#include "celestial/modHoeheAzimut.h"
#include "core/modAllgemein.h"

#include <QtTest>

#include <cmath>

using namespace pelagrix;

namespace {
// Names the first box a reading refuses, in the order the test checks them: Breite, then
// Deklination, then Ortsstundenwinkel. Keines means all three boxes were read.
enum class HoeheAzimutFeld { Keines, Breite, Deklination, Ortsstundenwinkel };
// The module works with std::string and QtTest with QString, and these two helpers convert between
// them.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
}  // namespace

class TstHoeheAzimut : public QObject {
    Q_OBJECT

private slots:
    void fenster_data()
    {
        QTest::addColumn<QString>("breite");
        QTest::addColumn<QString>("breiteVz");
        QTest::addColumn<QString>("dekl");
        QTest::addColumn<QString>("deklVz");
        QTest::addColumn<QString>("t");
        // meldung is 0 for a result, 1 for a refused box, and 8 for an altitude below the horizon.
        QTest::addColumn<int>("meldung");
        QTest::addColumn<int>("feld");
        QTest::addColumn<QString>("hr");
        QTest::addColumn<QString>("az");
        const int keines = int(HoeheAzimutFeld::Keines);
        const int breite = int(HoeheAzimutFeld::Breite), dekl = int(HoeheAzimutFeld::Deklination),
                  ortsstw = int(HoeheAzimutFeld::Ortsstundenwinkel);

        QTest::newRow("54°20 N, 20°10 N, t 30°") << "54°20,0'" << "N" << "20°10,0'" << "N" << "030°00,0'" << 0
                                                 << keines << "48°56,7'" << "225,6°";
        // t 330° mirrors t 30°: hr is the same, and Az = 360 − 225,6 = 134,4°.
        QTest::newRow("t 330°") << "54°20,0'" << "N" << "20°10,0'" << "N" << "330°00,0'" << 0 << keines
                                << "48°56,7'" << "134,4°";
        QTest::newRow("33°30 S, 20° S, t 45°") << "33°30,0'" << "S" << "20°00,0'" << "S" << "045°00,0'" << 0
                                               << keines << "47°58,5'" << "277,0°";
        // At t 0, hr = 90° − |φ − δ| = 90° − 34°10' = 55°50', and Az is 180,0° whatever the signs,
        // as the next rows show (90 − 20 = 70°, 90 − 53°30' = 36°30').
        QTest::newRow("t 0: Az 180 (N-Breite)") << "54°20,0'" << "N" << "20°10,0'" << "N" << "000°00,0'" << 0
                                                << keines << "55°50,0'" << "180,0°";
        QTest::newRow("t 0: Az 180 (Deklination nördlich der Breite)")
            << "10°00,0'" << "N" << "30°00,0'" << "N" << "000°00,0'" << 0 << keines << "70°00,0'" << "180,0°";
        QTest::newRow("t 0: Az 180 (S-Breite)") << "33°30,0'" << "S" << "20°00,0'" << "N" << "000°00,0'" << 0
                                                << keines << "36°30,0'" << "180,0°";
        QTest::newRow("t 0 im Zenit: hr 90°") << "54°20,0'" << "N" << "54°20,0'" << "N" << "000°00,0'" << 0
                                              << keines << "90°00,0'" << "180,0°";
        // cos²+sin² of 00°01,4' comes out 1 + 2,2e-16: a body in the zenith, not an arcsine failure.
        QTest::newRow("t 0 im Zenit, Rundung über 1") << "00°01,4'" << "N" << "00°01,4'" << "N" << "000°00,0'" << 0
                                                       << keines << "90°00,0'" << "180,0°";
        // At t 180 the body is below the horizon, so the module gives message 8 and both labels
        // stay "---".
        QTest::newRow("t 180: hr negativ, Meldung 8") << "54°20,0'" << "N" << "20°10,0'" << "N" << "180°00,0'" << 8
                                                       << keines << "---" << "---";
        // At the pole hr equals δ, and Az = 180 + t = 210,0°.
        QTest::newRow("Breite 90°00,0' angenommen") << "90°00,0'" << "N" << "20°10,0'" << "N" << "030°00,0'" << 0
                                                     << keines << "20°10,0'" << "210,0°";
        // Each limit accepts exactly its bound (90°00,0', 360°00,0') and refuses one tenth of a
        // minute above it.
        QTest::newRow("Breite 90°00,1' abgewiesen") << "90°00,1'" << "N" << "20°10,0'" << "N" << "030°00,0'" << 1
                                                     << breite << "---" << "---";
        QTest::newRow("Deklination 90°00,1' abgewiesen") << "54°20,0'" << "N" << "90°00,1'" << "S" << "030°00,0'"
                                                         << 1 << dekl << "---" << "---";
        // t 360° gives the same result as t 0°.
        QTest::newRow("t 360°00,0' angenommen") << "54°20,0'" << "N" << "20°10,0'" << "N" << "360°00,0'" << 0
                                                << keines << "55°50,0'" << "180,0°";
        QTest::newRow("t 360°00,1' abgewiesen") << "54°20,0'" << "N" << "20°10,0'" << "N" << "360°00,1'" << 1
                                                 << ortsstw << "---" << "---";
        // A minute value of 60 is refused in every box, not carried into the degrees.
        QTest::newRow("Breite 60 Minuten") << "54°60,0'" << "N" << "20°10,0'" << "N" << "030°00,0'" << 1
                                            << breite << "---" << "---";
        QTest::newRow("Deklination 60 Minuten") << "54°20,0'" << "N" << "20°60,0'" << "N" << "030°00,0'" << 1
                                                 << dekl << "---" << "---";
        QTest::newRow("t 60 Minuten") << "54°20,0'" << "N" << "20°10,0'" << "N" << "030°60,0'" << 1
                                       << ortsstw << "---" << "---";
        // hr of exactly 00°00,0' counts as a result, not as message 8, so only values below zero
        // are refused.
        QTest::newRow("hr genau an der Kimm: 00°00,0'") << "00°00,0'" << "N" << "00°00,0'" << "N" << "090°00,0'" << 0
                                                         << keines << "00°00,0'" << "270,0°";
        // hr 81,999191° is 82°00,0', never 81°60,0'.
        QTest::newRow("Übertrag 59,95'") << "08°20,0'" << "N" << "03°20,2'" << "N" << "006°17,0'" << 0
                                         << keines << "82°00,0'" << "231,7°";
    }
    // The boxes are read as the window reads them (Winkel_lesen with the boxes' limits).
    void fenster()
    {
        QFETCH(QString, breite);
        QFETCH(QString, breiteVz);
        QFETCH(QString, dekl);
        QFETCH(QString, deklVz);
        QFETCH(QString, t);
        QFETCH(int, meldung);
        QFETCH(int, feld);
        QFETCH(QString, hr);
        QFETCH(QString, az);
        // The latitude and declination take their N/S sign from the second box. The hour angle has
        // no sign, so it is passed an empty string.
        const double phi = Winkel_lesen(S(breite), S(breiteVz), GRENZE_BREITE);
        const double delta = Winkel_lesen(S(dekl), S(deklVz), GRENZE_DEKLINATION);
        const double tt = Winkel_lesen(S(t), "", GRENZE_ORTSSTUNDENWINKEL);
        // Only the first refused box is recorded, so a later bad box is not reported while an
        // earlier one fails.
        int ist = int(HoeheAzimutFeld::Keines);
        if (phi == UNGUELTIGER_WINKEL) {
            ist = int(HoeheAzimutFeld::Breite);
        } else if (delta == UNGUELTIGER_WINKEL) {
            ist = int(HoeheAzimutFeld::Deklination);
        } else if (tt == UNGUELTIGER_WINKEL) {
            ist = int(HoeheAzimutFeld::Ortsstundenwinkel);
        }
        QCOMPARE(ist, feld);
        if (ist != int(HoeheAzimutFeld::Keines)) {
            // A refused box always means message 1, and the calculation is skipped.
            QCOMPARE(meldung, 1);
            return;
        }
        const auto r = HoeheAzimut_berechnen(phi, delta, tt);
        QCOMPARE(r.meldung, meldung);
        QCOMPARE(Q(r.hrText), hr);
        QCOMPARE(Q(r.azText), az);
    }

    void hoeheNegativ()
    {
        // 54°20' N, 20°10' N, t 180°: hr = −15°30'.
        const double phi = 54 + 20.0 / 60, delta = 20 + 10.0 / 60;
        // Berechnete_Hoehe returns the raw negative value: sin hr = sinφ sinδ − cosφ cosδ = −cos(φ
        // + δ), so hr = 74°30' − 90° = −15°30'. Only HoeheAzimut_berechnen turns it into message
        // 8.
        QVERIFY(qAbs(Berechnete_Hoehe(phi, delta, 180) - (-15.5)) < 1e-9);
        const auto r = HoeheAzimut_berechnen(phi, delta, 180);
        QCOMPARE(r.meldung, 8);
        QCOMPARE(Q(r.hrText), QStringLiteral("---"));
        QCOMPARE(Q(r.azText), QStringLiteral("---"));
    }

    void azimutRegel()
    {
        // x exactly 0 only at t = 0; t 180 and 360 leave a tiny sine and take a branch.
        QCOMPARE(Azimut(10, 30, 0), 180.0);
        QCOMPARE(Azimut(-10, -30, 0), 180.0);
        // At t 180 with δ below φ, both in the north, the azimuth is 0.
        QCOMPARE(Azimut(54 + 20.0 / 60, 20 + 10.0 / 60, 180), 0.0);
        QCOMPARE(Azimut(-33.5, -20, 180), 180.0);  // x a tiny negative, y/r = −1: −180 + 360
        // t 360 falls back to 180, as t 0 does, despite its tiny sine.
        QCOMPARE(Azimut(54 + 20.0 / 60, 20 + 10.0 / 60, 360), 180.0);
        // Rounded to one decimal, halves away from zero.
        const double az = Azimut(54 + 20.0 / 60, 20 + 10.0 / 60, 30);
        QCOMPARE(az, std::round(az * 10) / 10);
    }

    void protokoll_data()
    {
        QTest::addColumn<QString>("deklVz");
        QTest::addColumn<QString>("hr");
        QTest::addColumn<QString>("az");
        QTest::newRow("Deklination N") << "N" << "48°56,7'" << "225,6°";
        // A south declination at a north latitude gives the lower altitude: 11°10,9' against
        // 48°56,7'.
        QTest::newRow("Deklination S bei N-Breite") << "S" << "11°10,9'" << "208,6°";
    }
    void protokoll()
    {
        QFETCH(QString, deklVz);
        QFETCH(QString, hr);
        QFETCH(QString, az);
        // The declination is read from text with its sign box, so "S" makes delta negative before
        // the calculation.
        const double delta = Winkel_lesen("20°10,0'", S(deklVz), GRENZE_DEKLINATION);
        const auto r = HoeheAzimut_berechnen(54 + 20.0 / 60, delta, 30);
        QCOMPARE(r.meldung, 0);
        QCOMPARE(Q(r.hrText), hr);
        QCOMPARE(Q(r.azText), az);
        // The record is built from the box texts as typed and from the result texts, not from the
        // numbers.
        const HoeheAzimutTexte texte{"54°20,0'", "N", "20°10,0'", S(deklVz), "030°00,0'", r.hrText, r.azText};
        QStringList ist;
        for (const auto& z : HoeheAzimut_Protokoll(texte)) ist << Q(z);
        // Fields stand in fixed columns. The N/S sign follows the angle with no space, and the
        // hour angle keeps three degree digits.
        const QStringList erwartet{
            "Eingaben:      Breite des Koppelortes   54°20,0'N",
            "               Deklination Gestirn      20°10,0'" + deklVz,
            "               Ortsstundenwinkel       030°00,0'",
            "Ergebnis:      berechnete Höhe =       " + hr,
            "               Azimut =                " + az,
        };
        QCOMPARE(ist, erwartet);
        // This title is read as UTF-8 because it holds an ö, while the other modules' titles are
        // read as Latin-1.
        QCOMPARE(QString::fromUtf8(HOEHEAZIMUT_PROTOKOLLTITEL), QStringLiteral("Berechnete Höhe und Azimut"));
    }
};

// QTEST_APPLESS_MAIN runs without an application object, since only module functions are called.
QTEST_APPLESS_MAIN(TstHoeheAzimut)
#include "tst_hoeheazimut.moc"
