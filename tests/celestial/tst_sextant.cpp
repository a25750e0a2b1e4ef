// Sextant altitude correction: Hoehe_beschicken and its parts, the window's results and checks,
// and the protocol record.

#include "celestial/modSextant.h"
#include "core/modAllgemein.h"

#include <QtTest>

#include <cmath>

using namespace pelagrix;

namespace {
// Converts std::string results to QString for comparison.
QString Q(const std::string& s) { return QString::fromStdString(s); }
// Converts a QString table value back to the std::string the protocol fields take.
std::string S(const QString& s) { return s.toStdString(); }
// Turns protocol rows into a QStringList so a failing comparison shows each row.
QStringList Zeilen(const std::vector<std::string>& v)
{
    QStringList l;
    for (const auto& z : v) l << Q(z);
    return l;
}
}  // namespace

class TstSextant : public QObject {
    Q_OBJECT

private slots:
    // Semi-diameter, dip, refraction, Ka and hb as numbers.
    void werte_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<double>("erwartet");
        QTest::addColumn<double>("toleranz");
        // 16 + 0.3·cos 165° = 16 − 0.290 = 15.710'.
        const double sd = Sonnenradius(15, 6);
        const auto sonne = Hoehe_beschicken(35 + 12.3 / 60, 2.1, 2, sd, 0);
        QTest::newRow("SD 15.06. (N = 165)") << sd << 15.71 << 0.005;
        // Sonnenradius takes no year, so the formula gives it exactly.
        QTest::newRow("SD Jahr ohne Einfluss") << Sonnenradius(15, 6) - (16 + 0.3 * std::cos(165 * 3.14159265358979 / 180)) << 0.0 << 1e-12;
        // 0.3·cos 1° = 0.29995.
        QTest::newRow("SD 01.01. = 16 + 0,3·cos 1°") << Sonnenradius(1, 1) << 16.29995 << 0.00001;
        QTest::newRow("Kimmtiefe 2 m") << sonne.Kimmtiefe << 2.52 << 0.005;
        QTest::newRow("Refraktion Sonne 15.06.") << sonne.Refraktion << 1.36 << 0.005;
        // Reading 35°12,3' plus the index correction 2,1' gives Ka 35°14,4'.
        QTest::newRow("Ka Sonne") << sonne.Ka << 35 + 14.4 / 60 << 0.0001;
        // Traced: 14,4' − 2,52' dip − 1,36' refraction + 15,71' semi-diameter = 26,23', so hb
        // 35°26,2'.
        QTest::newRow("hb Sonne") << sonne.hb << 35 + 26.2 / 60 << 0.0008;
        // Refraktion takes a zenith distance in degrees and returns minutes.
        QTest::newRow("Refraktion z 45°") << Refraktion(45) << 0.968 << 0.0005;
        QTest::newRow("Refraktion z 89,5°") << Refraktion(89.5) << 28.70 << 0.005;
        QTest::newRow("Refraktion z 90°") << Refraktion(90) << 33.75 << 0.005;
        QTest::newRow("Kimmtiefe 0 m") << Kimmtiefe(0) << 0.0 << 0.0;
        QTest::newRow("Kimmtiefe 23 m") << Kimmtiefe(23) << 8.53 << 0.005;
        const auto stern = Hoehe_beschicken(45, 0, 0, 0, 0);
        QTest::newRow("Stern 45°: Refraktion") << stern.Refraktion << 0.97 << 0.005;
        QTest::newRow("Stern 45°: hb") << stern.hb << 44 + 59.0 / 60 << 0.0008;
        QTest::newRow("Stern 23 m 30°: hb") << Hoehe_beschicken(30, 0, 23, 0, 0).hb << 29 + 49.8 / 60 << 0.0008;
        // Semi-diameter in two halves around the refraction (not SD/60 at one step).
        const auto halb = Hoehe_beschicken(30, 0, 0, 16, 0);
        // Refraction is taken at zenith distance 90° − (30° + 8'), after half of the 16'
        // semi-diameter, while hb still gains the full 16'.
        QTest::newRow("SD in zwei Hälften") << halb.hb << 30 + 16.0 / 60 - Refraktion(90 - 30 - 8.0 / 60) / 60 << 1e-12;
        // Moon semi-diameter is 0.272493 · HP = 16.295' for HP 59,8'.
        const auto mond = Hoehe_beschicken(20, 2.1, 2, 0.272493 * 59.8, 59.8);
        // Parallax in degrees is HP · cos h / 60, with h being hb less the parallax and half the
        // semi-diameter.
        QTest::newRow("Mond Parallaxe in Höhe (Grad)") << mond.Parallaxe << 59.8 * std::cos((mond.hb - mond.Parallaxe - 0.272493 * 59.8 / 120) * 3.14159265358979 / 180) / 60 << 1e-12;
        QTest::newRow("Mond hb") << mond.hb << 21 + 9.4 / 60 << 0.0008;
    }
    void werte()
    {
        QFETCH(double, wert);
        QFETCH(double, erwartet);
        QFETCH(double, toleranz);
        QVERIFY2(std::fabs(wert - erwartet) <= toleranz, qPrintable(QString::number(wert, 'f', 8)));
    }

    // A negative height of eye makes the square root fail: the caller's error trap reports it.
    void negativeAugeshoehe()
    {
        // Exactly std::domain_error must leave Hoehe_beschicken; the caller catches it.
        QVERIFY_THROWS_EXCEPTION(std::domain_error, Hoehe_beschicken(30, 0, -1, 0, 0));
    }

    // The window's results once its boxes are read; the reading as a degree-minute number.
    void fenster_data()
    {
        QTest::addColumn<int>("koerper");
        QTest::addColumn<bool>("oberrand");
        // 35.123 means 35°12,3', not 35.123°.
        QTest::addColumn<double>("ablesung");  // dd.mmm
        QTest::addColumn<double>("ib");
        QTest::addColumn<double>("ah");
        QTest::addColumn<double>("hp");
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("monat");
        // lblIndex | lblKimm | lblGb | lblHb
        QTest::addColumn<QStringList>("labels");

        const int sonne = int(Sextantkoerper::Sonne), mond = int(Sextantkoerper::Mond),
                  planeten = int(Sextantkoerper::Planeten), sterne = int(Sextantkoerper::Fixsterne);

        // Total correction 11,8' is the 26,2' − 14,4' traced in werte.
        QTest::newRow("Sonne Unterrand 15.06.") << sonne << false << 35.123 << 2.1 << 2.0 << 0.0 << 15 << 6
                                                << QStringList{"02,1'", "35°14,4'", "11,8'", "35°26,2'"};
        // The upper limb subtracts the semi-diameter: −2,52' − 1,37' − 15,71' = −19,6'.
        QTest::newRow("Sonne Oberrand 15.06.") << sonne << true << 35.123 << 2.1 << 2.0 << 0.0 << 15 << 6
                                               << QStringList{"02,1'", "35°14,4'", "-19,6'", "34°54,8'"};
        // For the sun the given HP has no effect.
        QTest::newRow("Sonne: HP zählt nicht") << sonne << false << 35.123 << 2.1 << 2.0 << 59.8 << 15 << 6
                                               << QStringList{"02,1'", "35°14,4'", "11,8'", "35°26,2'"};
        // Moon Ka 20°02,1' plus 67,3' gives hb 21°09,4'.
        QTest::newRow("Mond Unterrand HP 59,8 (Gb über 1°)")
            << mond << false << 20.0 << 2.1 << 2.0 << 59.8 << 0 << 0
            << QStringList{"02,1'", "20°02,1'", "67,3'", "21°09,4'"};
        // Without dip the correction is the refraction at 45°, 0,97' shown as −01,0'.
        QTest::newRow("Stern ohne Kimmtiefe") << sterne << false << 45.0 << 0.0 << 0.0 << 0.0 << 0 << 0
                                              << QStringList{"00,0'", "45°00,0'", "-01,0'", "44°59,0'"};
        // Dip 8,53' and refraction of about 1,7' at 30° give −10,2'.
        QTest::newRow("Stern Augeshöhe 23 m") << sterne << false << 30.0 << 0.0 << 23.0 << 0.0 << 0 << 0
                                              << QStringList{"00,0'", "30°00,0'", "-10,2'", "29°49,8'"};
        QTest::newRow("Oberrand und HP zählen beim Stern nicht")
            << sterne << true << 30.0 << 0.0 << 23.0 << 59.8 << 0 << 0
            << QStringList{"00,0'", "30°00,0'", "-10,2'", "29°49,8'"};
        // A planet's HP still adds parallax of about 0,5' · cos 20°, but no semi-diameter and no
        // limb.
        QTest::newRow("Planet: HP ohne Halbmesser, Oberrand zählt nicht")
            << planeten << true << 20.0 << 0.0 << 2.0 << 0.5 << 0 << 0
            << QStringList{"00,0'", "20°00,0'", "-04,7'", "19°55,3'"};
        // The reading's fraction is minutes: 30.1 is 30°10,0'.
        QTest::newRow("Ablesung 30°10,0'") << sterne << false << 30.1 << 0.0 << 0.0 << 0.0 << 0 << 0
                                           << QStringList{"00,0'", "30°10,0'", "-01,7'", "30°08,3'"};
        QTest::newRow("35°59,9'") << sterne << false << 35.599 << 0.0 << 0.0 << 0.0 << 0 << 0
                                  << QStringList{"00,0'", "35°59,9'", "-01,3'", "35°58,6'"};
        QTest::newRow("Ib 2") << sterne << false << 30.0 << 2.0 << 0.0 << 0.0 << 0 << 0
                              << QStringList{"02,0'", "30°02,0'", "-01,7'", "30°00,3'"};
        QTest::newRow("Ib -0,5") << sterne << false << 30.0 << -0.5 << 0.0 << 0.0 << 0 << 0
                                 << QStringList{"-00,5'", "29°59,5'", "-01,7'", "29°57,8'"};
        // A negative Ka keeps its minus sign even with zero degrees.
        QTest::newRow("Ka unter null mit Minus") << sterne << false << 0.0 << -2.0 << 0.0 << 0.0 << 0 << 0
                                                 << QStringList{"-02,0'", "-00°02,0'", "-34,1'", "-00°36,1'"};
        // Ka 35°59,96' is 36°00,0', never 35°60,0'; hb 10,999993° is 11°00,0'.
        QTest::newRow("Übertrag Ka 59,96'") << sterne << false << 35.599 << 0.06 << 0.0 << 0.0 << 0 << 0
                                            << QStringList{"00,1'", "36°00,0'", "-01,3'", "35°58,6'"};
        QTest::newRow("Übertrag hb 59,9996'") << sterne << false << 11.048 << 0.0 << 0.0 << 0.0 << 0 << 0
                                              << QStringList{"00,0'", "11°04,8'", "-04,8'", "11°00,0'"};
    }
    void fenster()
    {
        QFETCH(int, koerper);
        QFETCH(bool, oberrand);
        QFETCH(double, ablesung);
        QFETCH(double, ib);
        QFETCH(double, ah);
        QFETCH(double, hp);
        QFETCH(int, tag);
        QFETCH(int, monat);
        QFETCH(QStringList, labels);
        // Every table reading must pass the check before GradMin_zu_Grad converts it to degrees.
        QVERIFY(Ablesung_gueltig(ablesung));
        const auto r = Sextant_berechnen(static_cast<Sextantkoerper>(koerper), oberrand, GradMin_zu_Grad(ablesung), ib,
                                         ah, hp, tag, monat);
        // Index correction, Ka, total correction and hb, in that order.
        QCOMPARE((QStringList{Q(r.index), Q(r.kimm), Q(r.gb), Q(r.hb)}), labels);
    }

    void negativeAugeshoeheImFenster()
    {
        // The window's calculation passes the same exception on.
        QVERIFY_THROWS_EXCEPTION(std::domain_error,
                                 Sextant_berechnen(Sextantkoerper::Fixsterne, false, 30, 0, -2, 0, 0, 0));
    }

    void halbmesser_data()
    {
        QTest::addColumn<int>("koerper");
        QTest::addColumn<bool>("oberrand");
        QTest::addColumn<double>("sd");
        QTest::addColumn<double>("hp");
        // Semi-diameter is positive for the lower limb and negative for the upper.
        QTest::newRow("Sonne Unterrand") << int(Sextantkoerper::Sonne) << false << Sonnenradius(15, 6) << 0.0;
        QTest::newRow("Sonne Oberrand") << int(Sextantkoerper::Sonne) << true << -Sonnenradius(15, 6) << 0.0;
        QTest::newRow("Mond Unterrand") << int(Sextantkoerper::Mond) << false << 0.272493 * 59.8 << 59.8;
        QTest::newRow("Mond Oberrand") << int(Sextantkoerper::Mond) << true << -0.272493 * 59.8 << 59.8;
        // A planet passes HP on but gets no semi-diameter.
        QTest::newRow("Planet") << int(Sextantkoerper::Planeten) << true << 0.0 << 59.8;
        // A fixed star gets neither, although 59,8 is passed.
        QTest::newRow("Fixstern") << int(Sextantkoerper::Fixsterne) << true << 0.0 << 0.0;
    }
    void halbmesser()
    {
        QFETCH(int, koerper);
        QFETCH(bool, oberrand);
        QFETCH(double, sd);
        QFETCH(double, hp);
        // Date and HP are the same for every row; only body and limb vary.
        const auto h = Sextant_Halbmesser(static_cast<Sextantkoerper>(koerper), oberrand, 15, 6, 59.8);
        QCOMPARE(h.SD, sd);
        QCOMPARE(h.HP, hp);
    }

    void pruefungen_data()
    {
        QTest::addColumn<double>("ablesung");
        QTest::addColumn<bool>("gueltig");
        QTest::newRow("00°00,0'") << 0.0 << true;
        QTest::newRow("35°59,9'") << 35.599 << true;
        // Minutes of 60 or more are rejected.
        QTest::newRow("35°60,0'") << 35.6 << false;
        QTest::newRow("35°99,9'") << 35.999 << false;
    }
    void pruefungen()
    {
        QFETCH(double, ablesung);
        QFETCH(bool, gueltig);
        QCOMPARE(Ablesung_gueltig(ablesung), gueltig);
    }

    void indexBoxtext()
    {
        QCOMPARE(Q(Indexberichtigung_Boxtext(2)), QStringLiteral("2,0"));
        QCOMPARE(Q(Indexberichtigung_Boxtext(-0.5)), QStringLiteral("-0,5"));
        // Rounded to one decimal: 2.15 gives 2,2.
        QCOMPARE(Q(Indexberichtigung_Boxtext(2.15)), QStringLiteral("2,2"));
    }

    void koerpertexte()
    {
        // Titles carry a blank on each side.
        QCOMPARE(Q(Sextant_Rahmentitel(Sextantkoerper::Sonne)), QStringLiteral(" Ergebnisse Sonne: "));
        QCOMPARE(Q(Sextant_Rahmentitel(Sextantkoerper::Mond)), QStringLiteral(" Ergebnisse Mond: "));
        QCOMPARE(Q(Sextant_Rahmentitel(Sextantkoerper::Planeten)), QStringLiteral(" Ergebnisse Planeten: "));
        QCOMPARE(Q(Sextant_Rahmentitel(Sextantkoerper::Fixsterne)), QStringLiteral(" Ergebnisse Fixsterne: "));
    }

    void protokoll_data()
    {
        QTest::addColumn<int>("koerper");
        QTest::addColumn<bool>("oberrand");
        QTest::addColumn<QString>("hp");
        QTest::addColumn<QString>("gestirnzeile");
        // The date appears only for the sun, HP only for moon and planet, and the limb only for
        // sun and moon.
        QTest::newRow("Sonne") << int(Sextantkoerper::Sonne) << false << ""
                               << "Gestirn:   Sonne Unterrand/Ah = 2m  15.06.2024";
        QTest::newRow("Sonne Oberrand") << int(Sextantkoerper::Sonne) << true << ""
                                        << "Gestirn:   Sonne Oberrand/Ah = 2m  15.06.2024";
        QTest::newRow("Mond") << int(Sextantkoerper::Mond) << true << "59,8"
                              << "Gestirn:   Mond Oberrand/Ah = 2m HP = 59,8'";
        QTest::newRow("Planet") << int(Sextantkoerper::Planeten) << false << "0,5"
                                << "Gestirn:   Planet/Ah = 2m HP = 0,5'";
        QTest::newRow("Fixstern") << int(Sextantkoerper::Fixsterne) << false << ""
                                  << "Gestirn:   Fixstern/Ah = 2m";
    }
    void protokoll()
    {
        QFETCH(int, koerper);
        QFETCH(bool, oberrand);
        QFETCH(QString, hp);
        QFETCH(QString, gestirnzeile);
        SextantTexte t;
        t.koerper = static_cast<Sextantkoerper>(koerper);
        t.oberrand = oberrand;
        t.augeshoehe = "2";
        t.horizontalparallaxe = S(hp);
        t.datum = "15.06.2024";
        t.sextant = "35°12,3'";
        t.index = "02,1'";
        t.kimm = "35°14,4'";
        t.gb = "11,8'";
        t.hb = "35°26,2'";
        // Values start in one column and the rules separate the sums.
        const QStringList erwartet{
            gestirnzeile,
            "Sextantenablesung                      35°12,3'",
            "Indexberichtigung                      02,1'",
            "-----------------------------------------------",
            "Kimmabstand                            35°14,4'",
            "Gesamtbeschickung                      11,8'",
            "-----------------------------------------------",
            "beobachtete Höhe                       35°26,2'",
        };
        QCOMPARE(Zeilen(Sextant_Protokoll(t)), erwartet);
        QCOMPARE(QString::fromLatin1(SEXTANT_PROTOKOLLTITEL), QStringLiteral("Sextantenbeschickung"));
    }

    // What the calculation shows is what the protocol writes.
    void protokollNachRechnung()
    {
        // Tag and month are 0 because they only matter for the sun.
        const auto r = Sextant_berechnen(Sextantkoerper::Mond, false, 20, 2.1, 2, 59.8, 0, 0);
        SextantTexte t;
        t.koerper = Sextantkoerper::Mond;
        t.augeshoehe = "2";
        t.horizontalparallaxe = "59,8";
        t.sextant = "20°00,0'";
        // The window's own result strings go straight into the protocol, so shown and written
        // values cannot differ.
        t.index = r.index;
        t.kimm = r.kimm;
        t.gb = r.gb;
        t.hb = r.hb;
        const auto z = Zeilen(Sextant_Protokoll(t));
        QCOMPARE(z.at(0), QStringLiteral("Gestirn:   Mond Unterrand/Ah = 2m HP = 59,8'"));
        QCOMPARE(z.at(4), QStringLiteral("Kimmabstand                            20°02,1'"));
        QCOMPARE(z.at(5), QStringLiteral("Gesamtbeschickung                      67,3'"));
        QCOMPARE(z.at(7), QStringLiteral("beobachtete Höhe                       21°09,4'"));
    }
};

QTEST_APPLESS_MAIN(TstSextant)
#include "tst_sextant.moc"
