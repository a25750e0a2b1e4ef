// The angle, time and number helpers, the format masks and the keystroke filter of numeric boxes.

#include "core/modAllgemein.h"
#include "core/modFormat.h"
#include "core/modTastenfilter.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace pelagrix;

namespace {

// These helpers convert between Qt and standard strings through UTF-8, so degree signs and umlauts
// survive.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// Types keys one after another into a box, with the caret after the text, as the box does.
struct Box {
    std::string text;
    int s = 0, n = 0;
    int piepser = 0;
    short ganz, dez;
    bool neg;
    Box(short g, short d, bool ng) : ganz(g), dez(d), neg(ng) {}
    // Sends one key through the filter and adds a beep if it asks for one. If the filter rewrote
    // the text, that text is taken and the caret goes to the start. A zero character means the key
    // was swallowed and `false` is returned. Otherwise the character replaces the selection and
    // the caret moves behind it; for example "12" with caret 2 and '5' gives "125" with caret 3.
    bool taste(char c)
    {
        const TastenErgebnis e = Taste_Filter({text, s, n}, c, ganz, dez, neg);
        if (e.piep) ++piepser;
        if (e.textGeaendert) {
            text = e.neuerText;
            s = 0;
            n = 0;
        }
        if (!e.zeichen) return false;
        text = text.substr(0, s) + e.zeichen + text.substr(s + n);
        s += 1;
        n = 0;
        return true;
    }
};

}  // namespace

class TstAllgemein : public QObject {
    Q_OBJECT

private slots:
    // --- trigonometry in degrees -------------------------------------------------------------
    void winkelfunktionen()
    {
        QVERIFY(std::fabs(SinG(30) - 0.5) < 1e-12);
        QVERIFY(std::fabs(CosG(60) - 0.5) < 1e-12);
        QVERIFY(std::fabs(TanG(45) - 1.0) < 1e-12);
        QVERIFY(std::fabs(AtnG(1) - 45.0) < 1e-12);
        // The program's pi lies slightly below the true one, and the conversions use it.
        QCOMPARE(PI, 3.14159265358979);
        QVERIFY(PI < M_PI);
        // The exact equality means `SinG` gives the same bits as sin of 90·PI/180 computed with
        // the shortened constant.
        QCOMPARE(SinG(90), std::sin(90 * 3.14159265358979 / 180));
    }

    void arcusfunktionen()
    {
        // Exactly +-1 never takes a square root: the results are exact.
        QCOMPARE(ArcSinG(1), 90.0);
        QCOMPARE(ArcSinG(-1), -90.0);
        QCOMPARE(ArcCosG(1), 0.0);
        QCOMPARE(ArcCosG(-1), 180.0);
        QVERIFY(std::fabs(ArcSinG(0.5) - 30.0) < 1e-9);
        QVERIFY(std::fabs(ArcCosG(0.5) - 60.0) < 1e-9);
        QVERIFY(std::fabs(ArcCosG(0) - 90.0) < 1e-9);
        QVERIFY(std::fabs(ArcCosG(-0.5) - 120.0) < 1e-9);
        // Out of range is a failure the command's trap reports, never a number on screen.
        QVERIFY(std::isnan(ArcSinG(1.0000001)));
        QVERIFY(std::isnan(ArcCosG(-1.5)));
    }

    // --- reduction and rounding --------------------------------------------------------------
    void norm360_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("erwartet");
        // A negative angle gets a full turn added: −10 becomes 350. Whole multiples of 360 of
        // either sign come out as 0.
        QTest::newRow("-10") << -10.0 << 350.0;
        QTest::newRow("370") << 370.0 << 10.0;
        QTest::newRow("360") << 360.0 << 0.0;
        QTest::newRow("-0.5") << -0.5 << 359.5;
        QTest::newRow("720") << 720.0 << 0.0;
        QTest::newRow("-720") << -720.0 << 0.0;
        QTest::newRow("0") << 0.0 << 0.0;
        QTest::newRow("359.5") << 359.5 << 359.5;
        // A tiny negative angle must not come out as 360 (outside [0, 360)).
        QTest::newRow("-1e-15") << -1e-15 << 0.0;
    }
    void norm360()
    {
        QFETCH(double, a);
        QFETCH(double, erwartet);
        double v = a;
        const double r = Norm360(v);
        QCOMPARE(r, erwartet);
        QCOMPARE(v, erwartet);  // the argument variable receives the result
        // Every row must land in the half-open range [0, 360).
        QVERIFY(r >= 0.0 && r < 360.0);
    }

    void runden_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("erwartet");
        // Halves go away from zero for both signs: 2,5 gives 3 and −2,5 gives −3. The second
        // argument is the number of decimals kept.
        QTest::newRow("2.5") << 2.5 << 0 << 3.0;
        QTest::newRow("-2.5") << -2.5 << 0 << -3.0;
        QTest::newRow("1.25") << 1.25 << 1 << 1.3;
        QTest::newRow("-1.25") << -1.25 << 1 << -1.3;
        QTest::newRow("2.4") << 2.4 << 0 << 2.0;
        QTest::newRow("-2.4") << -2.4 << 0 << -2.0;
        QTest::newRow("0.0005") << 0.0005 << 3 << 0.001;
    }
    void runden()
    {
        QFETCH(double, a);
        QFETCH(int, n);
        QFETCH(double, erwartet);
        QCOMPARE(Runden(a, static_cast<short>(n)), erwartet);
    }

    // --- degree-minute conversions -----------------------------------------------------------
    void gradMinZuGrad_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("erwartet");
        // The input packs degrees and minutes as degrees.minutes. 54.305 means 54° 30,5', so the
        // fraction is scaled by 100/60 = 5/3: 0,305·5/3 ≈ 0,5083, giving 54,5083°. −10.3 is −10°
        // 30' = −10,5°.
        QTest::newRow("54.305") << 54.305 << 54.0 + 0.305 * (5.0 / 3.0);
        QTest::newRow("-10.3") << -10.3 << -10.5;
        QTest::newRow("0") << 0.0 << 0.0;
        QTest::newRow("0.599") << 0.599 << 0.599 * (5.0 / 3.0);
        QTest::newRow("-0.3") << -0.3 << -0.5;
    }
    void gradMinZuGrad()
    {
        QFETCH(double, v);
        QFETCH(double, erwartet);
        double x = v;
        const double r = GradMin_zu_Grad(x);
        QVERIFY(std::fabs(r - erwartet) < 1e-12);
        // The argument variable receives the converted value as well.
        QCOMPARE(x, r);
    }

    void gradZuMinuten_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("erwartet");
        // Returns the minutes of the fractional part, rounded to a tenth. 10,9999 gives 0,9999·60
        // = 59,994, which rounds to 60,0. No carry into degrees happens here, and negative inputs
        // keep their sign.
        QTest::newRow("10.9999 gives 60") << 10.9999 << 60.0;
        QTest::newRow("54.5") << 54.5 << 30.0;
        QTest::newRow("-54.5") << -54.5 << -30.0;
        QTest::newRow("5.1") << 5.1 << 6.0;
        QTest::newRow("0.99917 rounds up") << 0.99917 << 60.0;   // 59.95'
        QTest::newRow("0.99915 rounds down") << 0.99915 << 59.9; // 59.949'
        QTest::newRow("0") << 0.0 << 0.0;
    }
    void gradZuMinuten()
    {
        QFETCH(double, a);
        QFETCH(double, erwartet);
        double x = a;
        const double m = Grad_zu_Minuten(x);
        QVERIFY2(std::fabs(m - erwartet) < 1e-9, qPrintable(QString::number(m, 'g', 17)));
        QCOMPARE(x, m);
    }

    void formatBreiteLaengeWinkel_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<double>("a");
        QTest::addColumn<QString>("erwartet");
        // The first two columns are the formatter ("B" latitude, "L" longitude, "W" plain angle)
        // and the value. Latitude uses two degree digits with N/S, longitude three digits with
        // E/W, and the plain angle three digits with no letter. The letter is taken from the sign
        // of the raw value, so −0,0001 still shows S.
        QTest::newRow("B 54.99999") << "B" << 54.99999 << "55°00,0'N";
        QTest::newRow("B -0.5") << "B" << -0.5 << "00°30,0'S";
        QTest::newRow("B 0") << "B" << 0.0 << "00°00,0'N";
        QTest::newRow("B 5.1") << "B" << 5.1 << "05°06,0'N";
        QTest::newRow("B 10.9999 carries") << "B" << 10.9999 << "11°00,0'N";
        QTest::newRow("B -10.9999 carries") << "B" << -10.9999 << "11°00,0'S";
        QTest::newRow("B -0.0001 letter before rounding") << "B" << -0.0001 << "00°00,0'S";
        // 0,5083333·60 = 30,5', giving 54°30,5'.
        QTest::newRow("B 54.508333") << "B" << 54.5083333333 << "54°30,5'N";
        QTest::newRow("B 35.99999 no 60'") << "B" << 35.99999 << "36°00,0'N";
        QTest::newRow("L -9.5") << "L" << -9.5 << "009°30,0'W";
        QTest::newRow("L 7.886667") << "L" << 7.8866667 << "007°53,2'E";
        QTest::newRow("L 0") << "L" << 0.0 << "000°00,0'E";
        QTest::newRow("L 179.99999") << "L" << 179.99999 << "180°00,0'E";
        QTest::newRow("L -0.0001") << "L" << -0.0001 << "000°00,0'W";
        QTest::newRow("W 123.5") << "W" << 123.5 << "123°30,0'";
        // 359,9999 rounds to 360°00,0' and is not wrapped to zero.
        QTest::newRow("W 359.9999") << "W" << 359.9999 << "360°00,0'";
        QTest::newRow("W 0") << "W" << 0.0 << "000°00,0'";
        QTest::newRow("W 9.99999") << "W" << 9.99999 << "010°00,0'";
    }
    void formatBreiteLaengeWinkel()
    {
        QFETCH(QString, art);
        QFETCH(double, a);
        QFETCH(QString, erwartet);
        const std::string t = art == "B" ? Format_Breite(a) : art == "L" ? Format_Laenge(a) : Format_Winkel(a);
        QCOMPARE(Q(t), erwartet);
    }

    void maskeBereinigen()
    {
        // The degree sign and minute mark are removed and the minute digits follow a comma with
        // their own comma dropped. "54°30,5'" becomes "54,305", the packed degrees.minutes form
        // that `GradMin_zu_Grad` reads.
        std::string t = S("54°30,5'");
        QCOMPARE(Q(Maske_bereinigen(t)), QString("54,305"));
        QCOMPARE(Q(t), QString("54,305"));  // the argument receives the text
        QCOMPARE(Q(Maske_bereinigen(S("010°15,3'"))), QString("010,153"));
        QCOMPARE(Q(Maske_bereinigen(S("00°00,0'"))), QString("00,000"));
    }

    void winkelLesen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("buchstabe");
        QTest::addColumn<double>("grenze");
        QTest::addColumn<double>("erwartet");
        // 999 is the expected marker for a refused text: 60 or more minutes, or a value beyond the
        // limit in the third column. The limit itself (90°00,0' at 90) is accepted. S and W make
        // the value negative: 010°15,3'W = −(10 + 15,3/60) = −10,255. An empty letter keeps the
        // value positive.
        QTest::newRow("54°59,9'N") << "54°59,9'" << "N" << 90.0 << 54.0 + 0.599 * (5.0 / 3.0);
        QTest::newRow("54°60,0' minutes 60") << "54°60,0'" << "N" << 90.0 << 999.0;
        QTest::newRow("54°99,9' minutes 99") << "54°99,9'" << "N" << 90.0 << 999.0;
        QTest::newRow("90°00,0' at limit") << "90°00,0'" << "N" << 90.0 << 90.0;
        QTest::newRow("90°00,1' over limit") << "90°00,1'" << "N" << 90.0 << 999.0;
        QTest::newRow("010°15,3'W") << "010°15,3'" << "W" << 180.0 << -10.255;
        QTest::newRow("54°30,5'S") << "54°30,5'" << "S" << 90.0 << -(54.0 + 0.305 * (5.0 / 3.0));
        QTest::newRow("180°00,0'E") << "180°00,0'" << "E" << 180.0 << 180.0;
        QTest::newRow("181°00,0' over 180") << "181°00,0'" << "E" << 180.0 << 999.0;
        QTest::newRow("00°00,0'") << "00°00,0'" << "N" << 90.0 << 0.0;
        QTest::newRow("359°59,9' limit 360") << "359°59,9'" << "" << 360.0 << 359.0 + 0.599 * (5.0 / 3.0);
    }
    void winkelLesen()
    {
        QFETCH(QString, text);
        QFETCH(QString, buchstabe);
        QFETCH(double, grenze);
        QFETCH(double, erwartet);
        const double v = Winkel_lesen(S(text), S(buchstabe), grenze);
        QVERIFY2(std::fabs(v - erwartet) < 1e-9, qPrintable(QString::number(v, 'g', 17)));
    }

    void winkelLesenUnlesbar()
    {
        // Not an input problem but a failure of the command: the trap reports it.
        QVERIFY_THROWS_EXCEPTION(std::exception, Winkel_lesen("", "N", 90));
        QVERIFY_THROWS_EXCEPTION(std::exception, Winkel_lesen(S("5x°00,0'"), "N", 90));
    }

    // --- numbers as the program reads them -----------------------------------------------------
    void zahlLesen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("wert");
        // Numbers use a decimal comma. A trailing or leading comma and one leading sign are
        // accepted. Blanks, a dot, an exponent, a second comma or sign, and a text with no digit
        // are all refused.
        QTest::newRow("12,") << "12," << true << 12.0;
        QTest::newRow(",5") << ",5" << true << 0.5;
        QTest::newRow("-3,25") << "-3,25" << true << -3.25;
        QTest::newRow("+7") << "+7" << true << 7.0;
        QTest::newRow("0") << "0" << true << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("sign only") << "-" << false << 0.0;
        QTest::newRow("comma only") << "," << false << 0.0;
        QTest::newRow("two commas") << "1,2,3" << false << 0.0;
        QTest::newRow("thousands dot") << "1.000" << false << 0.0;
        QTest::newRow("exponent") << "1e3" << false << 0.0;
        QTest::newRow("blank") << " 12" << false << 0.0;
        QTest::newRow("trailing blank") << "12 " << false << 0.0;
        QTest::newRow("two signs") << "--1" << false << 0.0;
    }
    void zahlLesen()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, wert);
        // 42 is a sentinel: on refusal the output variable must keep it untouched.
        double v = 42.0;
        QCOMPARE(Zahl_lesen(S(text), v), ok);
        QCOMPARE(v, ok ? wert : 42.0);
    }

    // --- format masks ------------------------------------------------------------------------
    void zahlenmasken_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("maske");
        QTest::addColumn<QString>("erwartet");
        // Degrees and minutes
        QTest::newRow("00° 5") << 5.0 << "00°" << "05°";
        QTest::newRow("00° 54") << 54.0 << "00°" << "54°";
        QTest::newRow("000° 7") << 7.0 << "000°" << "007°";
        QTest::newRow("000° 360") << 360.0 << "000°" << "360°";
        QTest::newRow("'   00°' 5") << 5.0 << "   00°" << "   05°";
        QTest::newRow("-0° literal sign") << 5.0 << "-0°" << "-5°";
        QTest::newRow("-0° negative no double sign") << -5.0 << "-0°" << "-5°";
        QTest::newRow("-00° 5") << 5.0 << "-00°" << "-05°";
        QTest::newRow("0° 7") << 7.0 << "0°" << "7°";
        QTest::newRow("0° 123") << 123.0 << "0°" << "123°";
        QTest::newRow("0° -7") << -7.0 << "0°" << "-7°";
        QTest::newRow("00.0' 5.25") << 5.25 << "00.0'" << "05,3'";
        QTest::newRow("00.0' 59.94") << 59.94 << "00.0'" << "59,9'";
        QTest::newRow("00.0'  trailing blank") << 30.0 << "00.0' " << "30,0' ";
        QTest::newRow("0.0' 3.04") << 3.04 << "0.0'" << "3,0'";
        QTest::newRow("0.0' 12.35") << 12.35 << "0.0'" << "12,4'";
        QTest::newRow("-0.0' 2.5") << 2.5 << "-0.0'" << "-2,5'";
        QTest::newRow("-0.0' -2.5") << -2.5 << "-0.0'" << "-2,5'";
        QTest::newRow("00' 7.5") << 7.5 << "00'" << "08'";
        QTest::newRow("00' 7.4") << 7.4 << "00'" << "07'";
        // Decimal degrees
        QTest::newRow("0.0° 12.34") << 12.34 << "0.0°" << "12,3°";
        // A value that rounds to zero prints without a minus.
        QTest::newRow("0.0° -0.04 no -0") << -0.04 << "0.0°" << "0,0°";
        QTest::newRow("0.0 ° 0.05") << 0.05 << "0.0 °" << "0,1 °";
        QTest::newRow("##0.0 ° 5") << 5.0 << "##0.0 °" << "5,0 °";
        QTest::newRow("##0.0 ° 245.55") << 245.55 << "##0.0 °" << "245,6 °";
        QTest::newRow("##0.0 ° 0.04") << 0.04 << "##0.0 °" << "0,0 °";
        QTest::newRow("##0.0 ° -12.25") << -12.25 << "##0.0 °" << "-12,3 °";
        QTest::newRow("0.0 9.96 carries") << 9.96 << "0.0" << "10,0";
        QTest::newRow("0.0 -1.25") << -1.25 << "0.0" << "-1,3";
        QTest::newRow("00.0 5.55") << 5.55 << "00.0" << "05,6";
        QTest::newRow("00.0 -5.55") << -5.55 << "00.0" << "-05,6";
        // Distances and speeds; rounding on the 15-digit decimal form
        QTest::newRow("##0.00 sm 2.675") << 2.675 << "##0.00 sm" << "2,68 sm";
        QTest::newRow("##0.00 sm 1.005") << 1.005 << "##0.00 sm" << "1,01 sm";
        QTest::newRow("##0.00 sm 0") << 0.0 << "##0.00 sm" << "0,00 sm";
        QTest::newRow("##0.00 sm -0.001 no -0") << -0.001 << "##0.00 sm" << "0,00 sm";
        QTest::newRow("##0.00 sm -0.005") << -0.005 << "##0.00 sm" << "-0,01 sm";
        QTest::newRow("##0.00 sm 12.3") << 12.3 << "##0.00 sm" << "12,30 sm";
        // More integer digits than the mask has places are still printed in full. 999,999 carries
        // into 1000,00.
        QTest::newRow("##0.00 sm 1234.567 overflow digits") << 1234.567 << "##0.00 sm" << "1234,57 sm";
        QTest::newRow("##0.00 sm 999.999") << 999.999 << "##0.00 sm" << "1000,00 sm";
        QTest::newRow("0.0 sm 13.25") << 13.25 << "0.0 sm" << "13,3 sm";
        QTest::newRow("##0.00 kn 6.5") << 6.5 << "##0.00 kn" << "6,50 kn";
        QTest::newRow("0.0 kn 0.95") << 0.95 << "0.0 kn" << "1,0 kn";
        QTest::newRow("##0.00 km 42.195") << 42.195 << "##0.00 km" << "42,20 km";
        QTest::newRow("##0.00 km/h 12.5") << 12.5 << "##0.00 km/h" << "12,50 km/h";
        QTest::newRow("##0.0    ") << 7.25 << "##0.0    " << "7,3    ";
        QTest::newRow("##0.0    -0.01") << -0.01 << "##0.0    " << "0,0    ";
        // Whole numbers and hours
        QTest::newRow("00 7") << 7.0 << "00" << "07";
        // 6,5 rounds to 07 and −6,5 to −07. −0,4 rounds to zero and shows no sign.
        QTest::newRow("00 6.5") << 6.5 << "00" << "07";
        QTest::newRow("00 -6.5") << -6.5 << "00" << "-07";
        QTest::newRow("00 -0.4") << -0.4 << "00" << "00";
        QTest::newRow("000 42") << 42.0 << "000" << "042";
        QTest::newRow("0 h 3") << 3.0 << "0 h" << "3 h";
        QTest::newRow("00 h 3") << 3.0 << "00 h" << "03 h";
        QTest::newRow("00 h -3") << -3.0 << "00 h" << "-03 h";
        QTest::newRow("00: 9") << 9.0 << "00:" << "09:";
    }
    void zahlenmasken()
    {
        QFETCH(double, wert);
        QFETCH(QString, maske);
        QFETCH(QString, erwartet);
        QCOMPARE(Q(Format(wert, S(maske))), erwartet);
    }

    void textmaske()
    {
        // The result is the name left-aligned and padded with blanks to 19 characters, the number
        // of '@' signs in the mask.
        const std::string m = "!@@@@@@@@@@@@@@@@@@@";
        QCOMPARE(Q(Format(std::string("Helgoland"), m)), QString("Helgoland          "));
        QCOMPARE(Q(Format(std::string("Helgoland"), m)).size(), 19);
        // Umlauts count as one character each, not as two bytes.
        QCOMPARE(Q(Format(S("Südhafen"), m)), QString("Südhafen           "));
        QCOMPARE(Q(Format(std::string(), m)), QString(19, ' '));
        // A name longer than the mask is not cut.
        QCOMPARE(Q(Format(S("Kiel Leuchtturm, Ansteuerung Ost"), m)), QString("Kiel Leuchtturm, Ansteuerung Ost"));
    }

    void datumsmasken_data()
    {
        QTest::addColumn<QString>("maske");
        QTest::addColumn<QString>("erwartet");
        // dd is the day, yyyy the year, mmm the German month abbreviation, and nn the minutes. mm
        // is the month alone or after a day, but the minutes when it follows hh. A single s prints
        // the seconds without padding.
        QTest::newRow("dd.mm.yyyy") << "dd.mm.yyyy" << "05.03.2024";
        QTest::newRow("hh:mm:ss") << "hh:mm:ss" << "07:08:09";
        QTest::newRow("hh:nn:ss") << "hh:nn:ss" << "07:08:09";
        QTest::newRow("hh:mm") << "hh:mm" << "07:08";
        QTest::newRow("hh:nn") << "hh:nn" << "07:08";
        QTest::newRow("dd") << "dd" << "05";
        QTest::newRow("mm alone is the month") << "mm" << "03";
        QTest::newRow("s") << "s" << "9";
        QTest::newRow("dd.mm.yyyy - hh:mm:ss") << "dd.mm.yyyy - hh:mm:ss" << "05.03.2024 - 07:08:09";
        QTest::newRow("dd.mm.yyyy hh:mm") << "dd.mm.yyyy hh:mm" << "05.03.2024 07:08";
        QTest::newRow("dd.mm. hh:mm") << "dd.mm. hh:mm" << "05.03. 07:08";
        QTest::newRow("dd.mmm.yyyy  hh:mm:ss") << "dd.mmm.yyyy  hh:mm:ss" << "05.Mär.2024  07:08:09";
    }
    void datumsmasken()
    {
        QFETCH(QString, maske);
        QFETCH(QString, erwartet);
        DatumZeit dz;
        dz.jahr = 2024, dz.monat = 3, dz.tag = 5, dz.stunde = 7, dz.minute = 8, dz.sekunde = 9;
        QCOMPARE(Q(Format(dz, S(maske))), erwartet);
    }

    void jahrMitVierStellen_data()
    {
        QTest::addColumn<int>("jahr");
        QTest::addColumn<QString>("erwartet");
        // Years below 1000 are zero-padded to four digits.
        QTest::newRow("Jahr 224") << 224 << "29.06.0224";
        QTest::newRow("Jahr 9") << 9 << "29.06.0009";
        QTest::newRow("Jahr 9999") << 9999 << "29.06.9999";
    }
    void jahrMitVierStellen()
    {
        QFETCH(int, jahr);
        QFETCH(QString, erwartet);
        DatumZeit dz;
        dz.jahr = jahr, dz.monat = 6, dz.tag = 29;
        QCOMPARE(Q(Format(dz, "dd.mm.yyyy")), erwartet);
    }

    void monatskuerzel()
    {
        // "Mär" holds a UTF-8 umlaut, hence `fromUtf8` when building the expected text.
        const char* erwartet[] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
        for (int m = 1; m <= 12; ++m) {
            DatumZeit dz;
            dz.jahr = 2001, dz.monat = m, dz.tag = 28;
            QCOMPARE(Q(Format(dz, "dd.mmm.yyyy")), QString("28.%1.2001").arg(QString::fromUtf8(erwartet[m - 1])));
        }
    }

    void nichtEndlichZeigtNichts()
    {
        // No field ever shows "nan" or "inf".
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        for (double v : {nan, inf, -inf}) {
            for (const char* m : {"##0.00 sm", "0.0°", "00"}) {
                // Lower-casing catches "NaN", "Inf" and any other spelling.
                const QString t = Q(Format(v, m)).toLower();
                QVERIFY2(!t.contains("nan") && !t.contains("inf"), qPrintable(t));
            }
            const QString z = Q(Zahl_Text(v)).toLower();
            QVERIFY(!z.contains("nan") && !z.contains("inf"));
        }
    }

    void zahlText()
    {
        // A decimal comma, no thousands separator, and negative zero printed as plain "0".
        QCOMPARE(Q(Zahl_Text(2.5)), QString("2,5"));
        QCOMPARE(Q(Zahl_Text(-3)), QString("-3"));
        QCOMPARE(Q(Zahl_Text(-0.0)), QString("0"));
        QCOMPARE(Q(Zahl_Text(12345)), QString("12345"));
    }

    // --- keystroke filter of numeric boxes ------------------------------------------------------
    void filterTippfolge()
    {
        // An empty box (6, 2, no): 1 2 , 5 0 gives 12,50; a third decimal is refused with a beep.
        Box b(6, 2, false);
        for (char c : std::string("12,50")) QVERIFY(b.taste(c));
        QCOMPARE(Q(b.text), QString("12,50"));
        QCOMPARE(b.piepser, 0);
        // The third decimal is swallowed, counted as a beep, and leaves the text as it was.
        QVERIFY(!b.taste('7'));
        QCOMPARE(b.piepser, 1);
        QCOMPARE(Q(b.text), QString("12,50"));

        // A seventh integer digit is refused, with and without a comma.
        Box c(6, 2, false);
        for (char k : std::string("123456")) QVERIFY(c.taste(k));
        QVERIFY(!c.taste('7'));
        // The text and caret are set by hand: '1' at the start of "123456,5" would make seven
        // integer digits, so it is refused even though the comma is present.
        c.text = "123456,5";
        c.s = 0;
        QVERIFY(!c.taste('1'));
        QCOMPARE(Q(c.text), QString("123456,5"));
    }

    void filterVorzeichen()
    {
        // Typing "-" in the middle of 12,5 writes the sign in front and beeps; "+" then swaps it.
        Box b(3, 1, true);
        b.text = "12,5";
        b.s = 2;
        // The key itself is refused, but the filter rewrites the text with the sign in front.
        // `Box` takes that text and moves the caret to 0.
        QVERIFY(!b.taste('-'));
        QCOMPARE(Q(b.text), QString("-12,5"));
        QCOMPARE(b.piepser, 1);
        QCOMPARE(b.s, 0);  // caret at the start
        QVERIFY(!b.taste('+'));
        QCOMPARE(Q(b.text), QString("+12,5"));
        QCOMPARE(b.piepser, 2);

        // (3, 1, yes): the sign counts as one of the integer places.
        Box c(3, 1, true);
        for (char k : std::string("-12")) QVERIFY(c.taste(k));
        // "-12" already fills all three integer places with the sign counted, so '3' is refused.
        QVERIFY(!c.taste('3'));
        QCOMPARE(Q(c.text), QString("-12"));
    }

    void filter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("n");
        QTest::addColumn<QChar>("taste");
        QTest::addColumn<int>("ganz");
        QTest::addColumn<int>("dez");
        QTest::addColumn<bool>("neg");
        QTest::addColumn<bool>("angenommen");
        QTest::addColumn<QString>("neuerText");  // after a sign rewrite, else empty

        // Whole text selected (including the empty box)
        QTest::newRow("all: '-' refused without negatives") << "12" << 0 << 2 << QChar('-') << 6 << 2 << false << false << "";
        QTest::newRow("all: '+' accepted") << "12" << 0 << 2 << QChar('+') << 6 << 2 << false << true << "";
        QTest::newRow("all: '-' accepted with negatives") << "12" << 0 << 2 << QChar('-') << 3 << 1 << true << true << "";
        QTest::newRow("all: digit") << "12,5" << 0 << 4 << QChar('9') << 3 << 1 << false << true << "";
        QTest::newRow("all: ',' with decimals") << "" << 0 << 0 << QChar(',') << 6 << 2 << false << true << "";
        QTest::newRow("all: ',' without decimals") << "" << 0 << 0 << QChar(',') << 3 << 0 << true << false << "";
        QTest::newRow("all: letter") << "" << 0 << 0 << QChar('a') << 6 << 2 << false << false << "";
        QTest::newRow("all: backspace") << "1" << 0 << 1 << QChar('\b') << 6 << 2 << false << true << "";
        QTest::newRow("all: blank") << "" << 0 << 0 << QChar(' ') << 6 << 2 << false << false << "";
        // Control characters always pass
        QTest::newRow("backspace mid") << "12,5" << 2 << 0 << QChar('\b') << 3 << 1 << false << true << "";
        QTest::newRow("letter mid") << "12" << 1 << 0 << QChar('x') << 3 << 1 << true << false << "";
        QTest::newRow("dot") << "12" << 2 << 0 << QChar('.') << 3 << 1 << true << false << "";
        // "+"
        QTest::newRow("+ on '+' with start selected") << "+12" << 0 << 1 << QChar('+') << 3 << 0 << true << true << "";
        QTest::newRow("+ on '+' caret at start") << "+12" << 0 << 0 << QChar('+') << 3 << 0 << true << false << "";
        QTest::newRow("+ on '+' caret later") << "+12" << 2 << 0 << QChar('+') << 3 << 0 << true << false << "";
        QTest::newRow("+ on '-' start selected") << "-12" << 0 << 1 << QChar('+') << 3 << 0 << true << true << "";
        // With the caret past the sign, the key is refused and the text is rewritten with the new
        // sign in front.
        QTest::newRow("+ on '-' caret later rewrites") << "-12" << 2 << 0 << QChar('+') << 3 << 0 << true << false << "+12";
        QTest::newRow("+ unsigned at start") << "12" << 0 << 0 << QChar('+') << 3 << 0 << true << true << "";
        QTest::newRow("+ unsigned later rewrites") << "12" << 1 << 0 << QChar('+') << 3 << 0 << false << false << "+12";
        // "-"
        QTest::newRow("- not allowed") << "12" << 0 << 0 << QChar('-') << 3 << 0 << false << false << "";
        QTest::newRow("- on '-' start selected") << "-12" << 0 << 1 << QChar('-') << 3 << 0 << true << true << "";
        QTest::newRow("- on '-' caret later") << "-12" << 3 << 0 << QChar('-') << 3 << 0 << true << false << "";
        QTest::newRow("- on '+' start selected") << "+12" << 0 << 2 << QChar('-') << 3 << 0 << true << true << "";
        QTest::newRow("- on '+' later rewrites") << "+12" << 3 << 0 << QChar('-') << 3 << 0 << true << false << "-12";
        QTest::newRow("- unsigned at start") << "12" << 0 << 0 << QChar('-') << 3 << 0 << true << true << "";
        QTest::newRow("- unsigned later rewrites") << "12,5" << 2 << 0 << QChar('-') << 3 << 1 << true << false << "-12,5";
        // ","
        QTest::newRow("second comma refused") << "12,5" << 4 << 0 << QChar(',') << 6 << 2 << false << false << "";
        QTest::newRow("comma selected replaced") << "12,5" << 2 << 1 << QChar(',') << 6 << 2 << false << true << "";
        QTest::newRow("comma in selection") << "12,5" << 1 << 2 << QChar(',') << 6 << 2 << false << true << "";
        QTest::newRow("selection ends before comma") << "12,5" << 0 << 2 << QChar(',') << 6 << 2 << false << false << "";
        QTest::newRow("selection after comma") << "12,55" << 3 << 1 << QChar(',') << 6 << 2 << false << false << "";
        // A comma at position 2 of "1234" leaves two digits behind it, which fits two decimals. At
        // position 1 it leaves three and is refused. Selecting one of those three drops it to two,
        // so the comma is accepted.
        QTest::newRow("comma: 2 decimals left") << "1234" << 2 << 0 << QChar(',') << 6 << 2 << false << true << "";
        QTest::newRow("comma: 3 left, 2 allowed") << "1234" << 1 << 0 << QChar(',') << 6 << 2 << false << false << "";
        QTest::newRow("comma: selection counts") << "1234" << 1 << 1 << QChar(',') << 6 << 2 << false << true << "";
        QTest::newRow("comma: no decimals") << "12" << 2 << 0 << QChar(',') << 3 << 0 << true << false << "";
        // digits without a comma: L + 1 <= integer places, selection not subtracted
        QTest::newRow("digit 3rd of 3") << "12" << 2 << 0 << QChar('3') << 3 << 1 << false << true << "";
        QTest::newRow("digit 4th of 3") << "123" << 3 << 0 << QChar('4') << 3 << 1 << false << false << "";
        // With no comma, the full text length is counted even over a selection: "123" with one
        // character selected still counts 3, and 3 + 1 exceeds 3.
        QTest::newRow("digit over selection still full") << "123" << 1 << 1 << QChar('4') << 3 << 1 << false << false << "";
        // digits before the comma
        QTest::newRow("before comma, room") << "12,5" << 0 << 0 << QChar('1') << 3 << 1 << false << true << "";
        QTest::newRow("before comma, full") << "123,5" << 0 << 0 << QChar('1') << 3 << 1 << false << false << "";
        // "123,5" already has three integer digits, so a digit at the front is refused. Selecting
        // one of them frees its place.
        QTest::newRow("before comma, selection frees") << "123,5" << 0 << 1 << QChar('1') << 3 << 1 << false << true << "";
        // Selecting "23," of "123,5" leaves "1" and "5", and typing '1' gives "115", which is
        // three integer places. Selecting "3," leaves "12" and "5", and '1' gives "1215", four
        // places, which is refused.
        QTest::newRow("selection over comma, fits") << "123,5" << 1 << 3 << QChar('1') << 3 << 1 << false << true << "";
        QTest::newRow("selection over comma, too long") << "123,5" << 2 << 2 << QChar('1') << 3 << 1 << false << false << "";
        // digits after the comma
        QTest::newRow("decimal fits") << "12,5" << 4 << 0 << QChar('1') << 6 << 2 << false << true << "";
        QTest::newRow("decimal full") << "12,55" << 5 << 0 << QChar('1') << 6 << 2 << false << false << "";
        // Typing over a selected decimal replaces it, so two decimals are not exceeded.
        QTest::newRow("decimal over selection") << "12,55" << 4 << 1 << QChar('1') << 6 << 2 << false << true << "";
        QTest::newRow("decimal, none allowed") << "12," << 3 << 0 << QChar('1') << 3 << 0 << false << false << "";
    }
    void filter()
    {
        QFETCH(QString, text);
        QFETCH(int, s);
        QFETCH(int, n);
        QFETCH(QChar, taste);
        QFETCH(int, ganz);
        QFETCH(int, dez);
        QFETCH(bool, neg);
        QFETCH(bool, angenommen);
        QFETCH(QString, neuerText);
        // The `QChar` is passed as its Latin-1 byte, so '\b' reaches the filter as the backspace
        // control character.
        const TastenErgebnis e = Taste_Filter({S(text), s, n}, taste.toLatin1(), static_cast<short>(ganz),
                                              static_cast<short>(dez), neg);
        QCOMPARE(e.zeichen != 0, angenommen);
        if (angenommen) QCOMPARE(e.zeichen, taste.toLatin1());
        QCOMPARE(e.piep, !angenommen);  // every swallowed key beeps
        QCOMPARE(e.textGeaendert, !neuerText.isEmpty());
        if (!neuerText.isEmpty()) QCOMPARE(Q(e.neuerText), neuerText);
    }
};

// Unlike the two celestial tests, this one creates an application object before running the slots.
QTEST_MAIN(TstAllgemein)
#include "tst_allgemein.moc"
