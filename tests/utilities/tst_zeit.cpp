// Time conversions: zone time, UTC, local mean time and longitude in time, with the day label.

#include "utilities/modZeit.h"

#include <QtTest>

#include <cstdio>

using namespace pelagrix;

// Registering the enum lets QTest::addColumn<Zeitmodus> and QFETCH hold mode values in the data
// tables.
Q_DECLARE_METATYPE(pelagrix::Zeitmodus)
Q_DECLARE_METATYPE(pelagrix::Zeitfeld)

namespace {

// QString::fromStdString reads the bytes as UTF-8, so a "°" returned by the library survives the
// comparison with the data rows.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// Short aliases keep each data row on one line.
constexpr auto ZZ_UTC = Zeitmodus::ZZ_nach_UTC;
constexpr auto UTC_ZZ = Zeitmodus::UTC_nach_ZZ;
constexpr auto LIZ = Zeitmodus::LiZ;
constexpr auto UTC_MOZ = Zeitmodus::UTC_nach_MOZ;
constexpr auto MOZ_UTC = Zeitmodus::MOZ_nach_UTC;

// The braced list fills ZeitEingabe in declaration order: mode, time text, longitude text,
// hemisphere letter.
ZeitErgebnis Rechne(Zeitmodus m, const std::string& zeit, const std::string& laenge, const std::string& ew)
{
    return Zeit_berechnen({m, zeit, laenge, ew});
}

// A longitude of k tenths of an arc minute as the box shows it.
std::string Laengentext(int k)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%03d\xC2\xB0%02d,%d'", k / 600, k % 600 / 10, k % 10);
    return buf;
}

std::string Zeittext(long long s)
{
    // Hours are not wrapped, so callers reduce to 0..86399 first; 13082 gives "03:38:02".
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

}  // namespace

class TstZeit : public QObject {
    Q_OBJECT

private slots:
    // --- reading and writing times of day --------------------------------------------------------
    void tageszeit_lesen_data()
    {
        // Each row gives the text, whether Tageszeit_lesen accepts it and, if so, the seconds
        // since midnight.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<int>("sekunden");
        QTest::newRow("Mittag") << "12:00:00" << true << 43200;
        QTest::newRow("Mitternacht") << "00:00:00" << true << 0;
        QTest::newRow("letzte Sekunde") << "23:59:59" << true << 86399;
        // 24:00:00 is rejected, so a valid time is always below 86400.
        QTest::newRow("24 Uhr") << "24:00:00" << false << 0;
        QTest::newRow("25 Uhr") << "25:00:00" << false << 0;
        QTest::newRow("60 Minuten") << "12:60:00" << false << 0;
        QTest::newRow("60 Sekunden") << "12:00:60" << false << 0;
        // Tageszeit_lesen does not fill blanks itself; an unfilled "__" fails.
        QTest::newRow("unvollständig") << "12:__:00" << false << 0;
        QTest::newRow("leer") << "" << false << 0;
        QTest::newRow("ohne Doppelpunkt") << "12.00.00" << false << 0;
        QTest::newRow("zu lang") << "12:00:000" << false << 0;
    }
    void tageszeit_lesen()
    {
        QFETCH(QString, text);
        QFETCH(bool, gueltig);
        QFETCH(int, sekunden);
        // -7 is a sentinel: a rejected text must leave the output untouched, which the next check
        // proves.
        std::int64_t s = -7;
        QCOMPARE(Tageszeit_lesen(S(text), s), gueltig);
        QCOMPARE(s, gueltig ? std::int64_t(sekunden) : std::int64_t(-7));
    }

    void tageszeit_text()
    {
        QCOMPARE(Q(Tageszeit_Text(0)), QStringLiteral("00:00:00"));
        QCOMPARE(Q(Tageszeit_Text(86399)), QStringLiteral("23:59:59"));
        // Tageszeit_Text wraps any second count into one day, both past 86400 and below zero.
        QCOMPARE(Q(Tageszeit_Text(86400)), QStringLiteral("00:00:00"));
        QCOMPARE(Q(Tageszeit_Text(-1)), QStringLiteral("23:59:59"));
        QCOMPARE(Q(Tageszeit_Text(2400)), QStringLiteral("00:40:00"));
        // Halves round away from zero (0.5 → 1, -0.5 → -1), and 86399.6 rounds to 86400 without
        // wrapping.
        QCOMPARE(Sekunden_runden(0.4), std::int64_t(0));
        QCOMPARE(Sekunden_runden(0.5), std::int64_t(1));
        QCOMPARE(Sekunden_runden(-0.5), std::int64_t(-1));
        QCOMPARE(Sekunden_runden(86399.6), std::int64_t(86400));
        // Each blank "_" of the mask becomes "0".
        QCOMPARE(Q(Maske_auffuellen("1_:__:__")), QStringLiteral("10:00:00"));
        // Degrees are divided by 15 and halves rounded away from zero: 7.5 → 0.5 → 1 h, 22.5 → 1.5
        // → 2 h.
        QCOMPARE(Zonenunterschied(7.5), 1.0);
        QCOMPARE(Zonenunterschied(-7.5), -1.0);
        QCOMPARE(Zonenunterschied(22.5), 2.0);
        QCOMPARE(Zonenunterschied(0.0), 0.0);
    }

    // --- captions of the five modes ------------------------------------------------------------
    void beschriftung_data()
    {
        QTest::addColumn<Zeitmodus>("modus");
        QTest::addColumn<QString>("zeitLabel");
        QTest::addColumn<QString>("label1");
        QTest::addColumn<QString>("label2");
        QTest::addColumn<bool>("zeitSichtbar");
        QTest::addColumn<bool>("ergebnis1Sichtbar");
        QTest::newRow("ZZ -> UTC") << ZZ_UTC << "Zonenzeit" << "UTC" << "Zeitunterschied" << true << true;
        QTest::newRow("UTC -> ZZ") << UTC_ZZ << "UTC" << "Zonenzeit" << "Zeitunterschied" << true << true;
        // In L i Z the time row and the second result are hidden and their captions are empty.
        QTest::newRow("L i Z") << LIZ << "" << "Lambda in Zeit" << "" << false << false;
        QTest::newRow("UTC -> MOZ") << UTC_MOZ << "UTC" << "Mittlere Ortszeit" << "Lambda in Zeit" << true << true;
        QTest::newRow("MOZ -> UTC") << MOZ_UTC << "MOZ" << "UTC" << "Lambda in Zeit" << true << true;
    }
    void beschriftung()
    {
        QFETCH(Zeitmodus, modus);
        const Zeitbeschriftung b = Zeit_Beschriftung(modus);
        // QTEST compares against the column of that name in the current row.
        QTEST(Q(b.zeitLabel), "zeitLabel");
        QTEST(Q(b.ergebnis0), "label1");
        QTEST(Q(b.ergebnis1), "label2");
        QTEST(b.zeitSichtbar, "zeitSichtbar");
        QTEST(b.ergebnis1Sichtbar, "ergebnis1Sichtbar");
    }

    // --- the conversions ---------------------------------------------------------------------------
    void umrechnung_data()
    {
        QTest::addColumn<Zeitmodus>("modus");
        QTest::addColumn<QString>("zeit");
        QTest::addColumn<QString>("laenge");
        QTest::addColumn<QString>("ew");
        QTest::addColumn<QString>("ergebnis0");
        QTest::addColumn<QString>("ergebnis1");
        QTest::addColumn<QString>("tag");

        // The figures the window must show.
        QTest::newRow("ZZ->UTC 10E 12:00") << ZZ_UTC << "12:00:00" << "010°00,0'" << "E" << "11:00:00" << "-1 h" << "";
        // 00:30 zone time at 10°E (zone +1) is 23:30 UTC of the day before.
        QTest::newRow("ZZ->UTC 10E 00:30") << ZZ_UTC << "00:30:00" << "010°00,0'" << "E" << "23:30:00" << "-1 h" << "- 1 Tag";
        // 75°W is zone -5; 02:00 UTC becomes 21:00 of the previous day.
        QTest::newRow("UTC->ZZ 75W 02:00") << UTC_ZZ << "02:00:00" << "075°00,0'" << "W" << "21:00:00" << "-5 h" << "- 1 Tag";
        // 7°30' is exactly half a zone and rounds up to +1 h, while 7°29,9' below stays at 0 h.
        QTest::newRow("UTC->ZZ 7°30E 23:30") << UTC_ZZ << "23:30:00" << "007°30,0'" << "E" << "00:30:00" << "1 h" << "+ 1 Tag";
        QTest::newRow("UTC->ZZ 7°29,9E 23:30") << UTC_ZZ << "23:30:00" << "007°29,9'" << "E" << "23:30:00" << "0 h" << "";
        // 10° at 4 minutes per degree is 40 minutes; the time is ignored and west only adds the "-
        // " prefix.
        QTest::newRow("L i Z 10E") << LIZ << "12:00:00" << "010°00,0'" << "E" << "00:40:00" << "---" << "";
        QTest::newRow("L i Z 10W") << LIZ << "12:00:00" << "010°00,0'" << "W" << "- 00:40:00" << "---" << "";
        // For east, local mean time is UTC plus λ in time, and the second result shows that
        // offset.
        QTest::newRow("UTC->MOZ 10E 12:00") << UTC_MOZ << "12:00:00" << "010°00,0'" << "E" << "12:40:00" << "00:40:00" << "";
        QTest::newRow("MOZ->UTC 10E 12:40") << MOZ_UTC << "12:40:00" << "010°00,0'" << "E" << "12:00:00" << "- 00:40:00" << "";
        // 12:00 minus 12 h lands on 00:00 of the same day, so no day label.
        QTest::newRow("ZZ->UTC 180E") << ZZ_UTC << "12:00:00" << "180°00,0'" << "E" << "00:00:00" << "-12 h" << "";
        // The blank time is filled to 00:00:00, which at 10°E gives 23:00 the day before.
        QTest::newRow("leere Uhrzeit") << ZZ_UTC << "__:__:__" << "010°00,0'" << "E" << "23:00:00" << "-1 h" << "- 1 Tag";

        // Signs, halves and the other side of the date line.
        QTest::newRow("ZZ->UTC 180W") << ZZ_UTC << "12:00:00" << "180°00,0'" << "W" << "00:00:00" << "12 h" << "+ 1 Tag";
        // 12:00 plus 12 h is 24:00, shown as 00:00:00 of the next day.
        QTest::newRow("UTC->ZZ 180E 12:00") << UTC_ZZ << "12:00:00" << "180°00,0'" << "E" << "00:00:00" << "12 h" << "+ 1 Tag";
        QTest::newRow("UTC->ZZ 7°30W") << UTC_ZZ << "00:30:00" << "007°30,0'" << "W" << "23:30:00" << "-1 h" << "- 1 Tag";
        // 22°30' is 1.5 zones and rounds to 2 h.
        QTest::newRow("ZZ->UTC 22°30E") << ZZ_UTC << "12:00:00" << "022°30,0'" << "E" << "10:00:00" << "-2 h" << "";
        // A zero zone at 0°W is shown as "0 h", without a minus sign.
        QTest::newRow("ZZ->UTC 0W ohne -0") << ZZ_UTC << "12:00:00" << "000°00,0'" << "W" << "12:00:00" << "0 h" << "";
        QTest::newRow("ZZ->UTC 10W 23:30") << ZZ_UTC << "23:30:00" << "010°00,0'" << "W" << "00:30:00" << "1 h" << "+ 1 Tag";
        // West subtracts λ in UTC → MOZ: 00:30 − 00:40 is 23:50 of the previous day.
        QTest::newRow("UTC->MOZ 10W 00:30") << UTC_MOZ << "00:30:00" << "010°00,0'" << "W" << "23:50:00" << "- 00:40:00" << "- 1 Tag";
        // MOZ → UTC adds λ for west: 23:30 + 00:40 is 00:10 of the next day.
        QTest::newRow("MOZ->UTC 10W 23:30") << MOZ_UTC << "23:30:00" << "010°00,0'" << "W" << "00:10:00" << "00:40:00" << "+ 1 Tag";
        QTest::newRow("L i Z 180E") << LIZ << "00:00:00" << "180°00,0'" << "E" << "12:00:00" << "---" << "";
        // k = 32705 tenths are 65410 fifths of a second, 13082.4 s, rounded to 03:38:02.
        QTest::newRow("L i Z 54°30,5E") << LIZ << "00:00:00" << "054°30,5'" << "E" << "03:38:02" << "---" << "";

        // Fractions of a second are rounded, and the day label follows the rounded time.
        QTest::newRow("0,2' = 0,8 s auf") << UTC_MOZ << "23:59:59" << "000°00,2'" << "E" << "00:00:00" << "00:00:01" << "+ 1 Tag";
        // 0,1' is 0.4 s of time, which rounds to nothing, so no day changes.
        QTest::newRow("0,1' = 0,4 s ab") << MOZ_UTC << "00:00:00" << "000°00,1'" << "E" << "00:00:00" << "00:00:00" << "";
        QTest::newRow("0,1' W = 0,4 s ab") << UTC_MOZ << "00:00:00" << "000°00,1'" << "W" << "00:00:00" << "00:00:00" << "";
        // Adding 0.8 s to 23:59:59 rounds to 86400, so the label is taken from the rounded time,
        // not the exact one.
        QTest::newRow("0,2' W über Mitternacht") << MOZ_UTC << "23:59:59" << "000°00,2'" << "W" << "00:00:00" << "00:00:01" << "+ 1 Tag";
        // 10°00,1' is 2400.4 s, rounded to 2400; 00:40:00 minus that is exactly midnight of the
        // same day.
        QTest::newRow("10°00,1'W an Mitternacht") << UTC_MOZ << "00:40:00" << "010°00,1'" << "W" << "00:00:00" << "- 00:40:00" << "";
        // 10°00,2' is 2400.8 s, rounded to 2401, which reaches one second before midnight of the
        // previous day.
        QTest::newRow("10°00,2'W vor Mitternacht") << UTC_MOZ << "00:40:00" << "010°00,2'" << "W" << "23:59:59" << "- 00:40:01" << "- 1 Tag";
        // 179°59,9' is 43199.6 s, rounded to 12:00:00.
        QTest::newRow("L i Z 179°59,9E") << LIZ << "00:00:00" << "179°59,9'" << "E" << "12:00:00" << "---" << "";
        // A west value that rounds to zero gets no minus sign.
        QTest::newRow("L i Z 0,1'W ohne Zeichen") << LIZ << "00:00:00" << "000°00,1'" << "W" << "00:00:00" << "---" << "";
        QTest::newRow("L i Z 0,2'W") << LIZ << "00:00:00" << "000°00,2'" << "W" << "- 00:00:01" << "---" << "";
        QTest::newRow("L i Z 0W ohne Zeichen") << LIZ << "00:00:00" << "000°00,0'" << "W" << "00:00:00" << "---" << "";
        // 14°59,9' is 3599.6 s; rounding carries into the hour, giving 01:00:00 rather than a 60
        // in the seconds.
        QTest::newRow("L i Z 14°59,9E") << LIZ << "00:00:00" << "014°59,9'" << "E" << "01:00:00" << "---" << "";
    }
    void umrechnung()
    {
        QFETCH(Zeitmodus, modus);
        QFETCH(QString, zeit);
        QFETCH(QString, laenge);
        QFETCH(QString, ew);
        const ZeitErgebnis r = Rechne(modus, S(zeit), S(laenge), S(ew));
        // Every row here is valid input, so no field may be flagged and the trap is never asked
        // for.
        QCOMPARE(r.fehlerfeld, Zeitfeld::Keins);
        QCOMPARE(r.fehlerfalle, false);
        QTEST(Q(r.ergebnis0), "ergebnis0");
        QTEST(Q(r.ergebnis1), "ergebnis1");
        QTEST(Q(r.tageslabel), "tag");
        // The day label is updated in every mode except L i Z.
        QCOMPARE(r.tageslabelSetzen, modus != LIZ);
        // The time is returned with its blanks filled by zeros, as the window shows it after
        // reading.
        QCOMPARE(Q(r.uhrzeit), QString(zeit).replace('_', '0'));
        // A valid longitude comes back exactly as typed.
        QCOMPARE(Q(r.laenge), laenge);
    }

    // --- invalid inputs -------------------------------------------------------------------------
    void fehler_data()
    {
        QTest::addColumn<Zeitmodus>("modus");
        QTest::addColumn<QString>("zeit");
        QTest::addColumn<QString>("laenge");
        QTest::addColumn<Zeitfeld>("feld");
        QTest::addColumn<QString>("feldname");
        QTest::addColumn<bool>("fehlerfalle");
        QTest::addColumn<QString>("zeitZurueck");
        QTest::addColumn<QString>("laengeZurueck");
        // The field name carries a leading space and quotes, as it is placed into the error
        // message.
        QTest::newRow("24:00:00") << ZZ_UTC << "24:00:00" << "010°00,0'" << Zeitfeld::Uhrzeit << " 'Uhrzeit'" << false
                                  << "24:00:00" << "010°00,0'";
        QTest::newRow("12:60:00") << UTC_ZZ << "12:60:00" << "010°00,0'" << Zeitfeld::Uhrzeit << " 'Uhrzeit'" << false
                                  << "12:60:00" << "010°00,0'";
        // The blanks are filled before the check, so the invalid "90:00:00" is what comes back.
        QTest::newRow("9_:__:__") << UTC_MOZ << "9_:__:__" << "010°00,0'" << Zeitfeld::Uhrzeit << " 'Uhrzeit'" << false
                                  << "90:00:00" << "010°00,0'";
        QTest::newRow("12:00:60") << MOZ_UTC << "12:00:60" << "010°00,0'" << Zeitfeld::Uhrzeit << " 'Uhrzeit'" << false
                                  << "12:00:60" << "010°00,0'";
        // In "L i Z" the time box is hidden: message 1, then the trap's message 100.
        QTest::newRow("L i Z 25:00:00") << LIZ << "25:00:00" << "010°00,0'" << Zeitfeld::Uhrzeit << " 'Uhrzeit'" << true
                                        << "25:00:00" << "010°00,0'";
        // The time is checked before the longitude, whose box then stays as typed.
        QTest::newRow("beide falsch") << ZZ_UTC << "30:00:00" << "19_°__,_'" << Zeitfeld::Uhrzeit << " 'Uhrzeit'" << false
                                      << "30:00:00" << "19_°__,_'";
        // Anything past 180°00,0' is rejected.
        QTest::newRow("180°00,1'") << ZZ_UTC << "12:00:00" << "180°00,1'" << Zeitfeld::Laenge << " 'Länge'" << false
                                   << "12:00:00" << "180°00,1'";
        QTest::newRow("181°") << LIZ << "12:00:00" << "181°00,0'" << Zeitfeld::Laenge << " 'Länge'" << false
                              << "12:00:00" << "181°00,0'";
        // A minute value of 60 is rejected like an hour of 24.
        QTest::newRow("60 Minuten") << UTC_ZZ << "12:00:00" << "010°60,0'" << Zeitfeld::Laenge << " 'Länge'" << false
                                    << "12:00:00" << "010°60,0'";
        // Here the time passes, so the longitude is filled to 190°00,0' before it fails the 180°
        // limit, and comes back filled.
        QTest::newRow("19_ aufgefüllt") << UTC_ZZ << "12:__:__" << "19_°__,_'" << Zeitfeld::Laenge << " 'Länge'" << false
                                        << "12:00:00" << "190°00,0'";
    }
    void fehler()
    {
        QFETCH(Zeitmodus, modus);
        QFETCH(QString, zeit);
        QFETCH(QString, laenge);
        // The hemisphere is always "E" here; the errors come from the time and longitude texts
        // alone.
        const ZeitErgebnis r = Rechne(modus, S(zeit), S(laenge), "E");
        QTEST(r.fehlerfeld, "feld");
        QTEST(Q(r.feldname), "feldname");
        QTEST(r.fehlerfalle, "fehlerfalle");
        QTEST(Q(r.uhrzeit), "zeitZurueck");
        QTEST(Q(r.laenge), "laengeZurueck");
        // On any input error both results show "---" and the day label is left alone.
        QCOMPARE(Q(r.ergebnis0), QStringLiteral("---"));
        QCOMPARE(Q(r.ergebnis1), QStringLiteral("---"));
        QCOMPARE(r.tageslabelSetzen, false);
    }

    void unlesbareLaenge()
    {
        // A text that is no number at all is not an input problem: the command's trap reports it.
        QVERIFY_THROWS_EXCEPTION(std::exception, Rechne(ZZ_UTC, "12:00:00", "", "E"));
    }

    // --- every longitude: times to the second, no 60, day label from the rounded time ------------
    void alleLaengen()
    {
        // k tenths of an arc minute are 0.4·k seconds of time (2k/5), so the exact rounded result
        // is known in whole numbers; halves cannot occur.
        const auto gerundet = [](long long fuenftel) {  // fifths of a second, >= 0
            // Fifths of a second end in .0, .2, .4, .6 or .8, never in .5; 13 fifths (2.6 s) give
            // 15 / 5 = 3.
            return (fuenftel + 2) / 5;                   // nearest second
        };
        // Hours 00–23 and minutes and seconds 00–59 with an optional "- " prefix, so "24:" or
        // ":60" in a result fails the match.
        const QRegularExpression form(R"(^(- )?([01]\d|2[0-3]):[0-5]\d:[0-5]\d$)");
        int geprueft = 0;
        // k runs over every tenth of an arc minute from 0° to 180°00,0'.
        for (int k = 0; k <= 108000; k += 1) {
            const std::string laenge = Laengentext(k);
            const long long f = gerundet(2LL * k);  // |λ| in seconds of time, rounded
            for (const char* ew : {"E", "W"}) {
                const bool west = ew[0] == 'W';
                {
                    const ZeitErgebnis r = Rechne(LIZ, "00:00:00", laenge, ew);
                    // The minus prefix appears only for west and only when the rounded value is
                    // not zero.
                    const std::string erwartet = (west && f != 0 ? "- " : "") + Zeittext(f);
                    if (r.ergebnis0 != erwartet) QFAIL(qPrintable(Q(laenge + " " + ew + ": " + r.ergebnis0)));
                    ++geprueft;
                }
                // 15429 multiples of 7 × 2 sides × 3 start times × 2 modes give 185148 checks,
                // besides 216002 L i Z checks.
                if (k % 7 != 0) continue;  // the two time modes on every seventh longitude
                for (long long start : {0LL, 86399LL, 43200LL}) {
                    for (Zeitmodus m : {UTC_MOZ, MOZ_UTC}) {
                        // UTC → MOZ adds for east and subtracts for west; MOZ → UTC is the
                        // reverse.
                        const bool addieren = (m == UTC_MOZ) != west;  // t + |λ| or t − |λ|
                        // The day of 86400 s added in front keeps t5 non-negative for the
                        // rounding; UTC → MOZ at 00:00:00, 10°00,2'W gives 432000 − 12004 =
                        // 419996, rounded to 83999, which is 23:59:59 of the day before.
                        const long long t5 = 5 * (86400 + start) + (addieren ? 2LL * k : -2LL * k);
                        const long long t = gerundet(t5);
                        // Below one day means the previous day, from two days on the next.
                        const char* tag = t < 86400 ? "- 1 Tag" : (t >= 2 * 86400 ? "+ 1 Tag" : "");
                        const ZeitErgebnis r = Rechne(m, Zeittext(start), laenge, ew);
                        // The second result carries a minus sign when λ was subtracted.
                        const bool minus = m == UTC_MOZ ? west : !west;
                        if (r.ergebnis0 != Zeittext(t % 86400) || r.tageslabel != tag
                            || r.ergebnis1 != (minus && f != 0 ? "- " : "") + Zeittext(f)
                            || !form.match(Q(r.ergebnis0)).hasMatch() || !form.match(Q(r.ergebnis1)).hasMatch())
                            QFAIL(qPrintable(Q(laenge + " " + ew + " " + Zeittext(start) + ": " + r.ergebnis0 + " "
                                               + r.tageslabel + " / " + r.ergebnis1)));
                        ++geprueft;
                    }
                }
            }
        }
        // The lower bound proves the loops ran: about 401000 checks are made.
        QVERIFY(geprueft > 300000);
    }
};

// No application object is created; the tests call the conversion functions only.
QTEST_APPLESS_MAIN(TstZeit)
#include "tst_zeit.moc"
