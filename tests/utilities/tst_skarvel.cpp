// The Skarvel adding machine: keys, tape, display, day offsets, wrong entries and overflow.

#include "utilities/modSkarvel.h"

#include <QtTest>

#include <cstdio>
#include <random>

using namespace pelagrix;

// Registers SkarvelMeldung with Qt's metatype system so it can serve as a data-row column.
Q_DECLARE_METATYPE(pelagrix::SkarvelMeldung)

namespace {

// Converts between the machine's std::string texts and QString for QTest comparisons and messages.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// Plays a key sequence as the window would. Tokens, separated by blanks: "+", "-", "=", "C" and
// "±" are keys; "W" and "U" switch the mode; anything else is typed into the entry box. Every key
// passes the box as it stands and the box then shows what the machine holds.
struct Ablauf {
    Skarvel s;
    // box can be initialized from s only because s is declared first and so is constructed first.
    std::string box = s.eintrag();
    // letzte keeps the result of the latest key, including Keine. meldungen collects only the real
    // messages, so an empty list means no key failed.
    SkarvelMeldung letzte = SkarvelMeldung::Keine;
    QList<SkarvelMeldung> meldungen;

    void taste(SkarvelTaste t)
    {
        // The box goes in exactly as typed. Afterwards it is overwritten with the machine's entry,
        // just as the window redisplays it.
        letzte = s.taste(t, box);
        if (letzte != SkarvelMeldung::Keine) meldungen << letzte;
        box = s.eintrag();
    }
    void spielen(const QString& folge)
    {
        // SkipEmptyParts lets extra blanks between tokens be ignored. Any token that is not a key
        // or a mode letter replaces the box content whole.
        for (const QString& tok : folge.split(' ', Qt::SkipEmptyParts)) {
            if (tok == "+") taste(SkarvelTaste::Plus);
            else if (tok == "-") taste(SkarvelTaste::Minus);
            else if (tok == "=") taste(SkarvelTaste::Gleich);
            else if (tok == "C") taste(SkarvelTaste::Loeschen);
            else if (tok == QStringLiteral("±")) taste(SkarvelTaste::Vorzeichen);
            else if (tok == "W") { s.modus_setzen(Skarvelmodus::Winkel); box = s.eintrag(); }
            else if (tok == "U") { s.modus_setzen(Skarvelmodus::Uhrzeiten); box = s.eintrag(); }
            else box = S(tok);
        }
    }
    // The tape as "op|wert" rows joined by ";".
    QString band() const
    {
        QStringList z;
        // In angle mode each tape value starts with a sign column, blank or "-", for example "|-
        // 010°00,0'". Time values carry no such column.
        for (const auto& b : s.band()) z << Q(b.op + "|" + b.wert);
        return z.join(';');
    }
};

// Expects 0 ≤ zehntel < 216000 (the callers normalize first). 600 tenths make one degree; for
// example 3030 gives 5 degrees, 3 minutes and 0 tenths.
std::string Winkeltext(long long zehntel)  // tenths of an arc minute within one turn
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%03lld\xC2\xB0%02lld,%lld'", zehntel / 600, zehntel % 600 / 10, zehntel % 10);
    return buf;
}

// Expects 0 ≤ s < 86400, since the hours are not wrapped. For example 3725 gives "01:02:05".
std::string Zeittext(long long s)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

}  // namespace

class TstSkarvel : public QObject {
    Q_OBJECT

private slots:
    void anfang()
    {
        // A new machine starts in angle mode with one empty tape row, an empty display and
        // position 0. The entry shows each open digit as "_".
        Skarvel s;
        QCOMPARE(s.modus(), Skarvelmodus::Winkel);
        QCOMPARE(Q(s.maske()), QStringLiteral("###°##\\,#'"));
        QCOMPARE(Q(s.eintrag()), QStringLiteral("___°__,_'"));
        QCOMPARE(Q(s.vorzeichen()), QString());
        QCOMPARE(s.band().size(), std::size_t(1));
        QCOMPARE(s.band()[0], Bandzeile{});
        QCOMPARE(s.anzeige(), Bandzeile{});
        QCOMPARE(s.position(), 0);
        s.modus_setzen(Skarvelmodus::Uhrzeiten);
        QCOMPARE(Q(s.maske()), QStringLiteral("##:##:##"));
        QCOMPARE(Q(s.eintrag()), QStringLiteral("__:__:__"));
        // The message texts are fixed, and Keine maps to an empty text.
        QCOMPARE(Q(Skarvel_Meldungstext(SkarvelMeldung::Ueberlauf)),
                 QStringLiteral("Überlauf - Es können nur max. 40 Werte verarbeitet werden"));
        QCOMPARE(Q(Skarvel_Meldungstext(SkarvelMeldung::AllgemeinerFehler)), QStringLiteral("Allgemeiner Fehler"));
        QCOMPARE(Q(Skarvel_Meldungstext(SkarvelMeldung::Keine)), QString());
    }

    // --- key sequences: entry box, sign box, display, tape, rows in view, last message ------------
    void folgen_data()
    {
        // folge is the key sequence; eintrag and vorzeichen are the expected entry and sign boxes;
        // anzeigeOp and anzeige are the display. ersteZeile is the first tape row in view, and
        // meldung is the result of the last key.
        QTest::addColumn<QString>("folge");
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("vorzeichen");
        QTest::addColumn<QString>("anzeigeOp");
        QTest::addColumn<QString>("anzeige");
        QTest::addColumn<QString>("band");
        QTest::addColumn<int>("ersteZeile");
        QTest::addColumn<SkarvelMeldung>("meldung");
        const auto ok = SkarvelMeldung::Keine;
        const auto fehler = SkarvelMeldung::AllgemeinerFehler;

        // Angles modulo 360°.
        QTest::newRow("350 + 20 =") << "350°00,0' + 020°00,0' =" << "010°00,0'" << "" << "" << "010°00,0'"
                                    << "| 350°00,0';+| 020°00,0'" << 0 << ok;
        QTest::newRow("10 - 20 =") << "010°00,0' - 020°00,0' =" << "350°00,0'" << "" << "" << "350°00,0'"
                                   << "| 010°00,0';-| 020°00,0'" << 0 << ok;
        QTest::newRow("59,9' + 0,1' =") << "000°59,9' + 000°00,1' =" << "001°00,0'" << "" << "" << "001°00,0'"
                                        << "| 000°59,9';+| 000°00,1'" << 0 << ok;
        QTest::newRow("100 + -30 =") << "100°00,0' + ± 030°00,0' =" << "070°00,0'" << "" << "" << "070°00,0'"
                                     << "| 100°00,0';+|- 030°00,0'" << 0 << ok;
        // An operator after a value clears the entry, and the display shows the running total.
        QTest::newRow("Zwischensumme") << "100°00,0' + 030°00,0' +" << "___°__,_'" << "" << "" << "130°00,0'"
                                       << "| 100°00,0';+| 030°00,0'" << 0 << ok;
        // Continuing after "=" puts the result on the tape as a row without an operator, then adds
        // 5°30'.
        QTest::newRow("weiter nach =") << "350°00,0' + 020°00,0' = + 005°30,0' =" << "015°30,0'" << "" << ""
                                       << "015°30,0'" << "| 350°00,0';+| 020°00,0';| 010°00,0';+| 005°30,0'" << 0
                                       << ok;
        // Starting with "-" subtracts from zero: −10° is shown as 350°.
        QTest::newRow("Kette mit - begonnen") << "- 010°00,0' =" << "350°00,0'" << "" << "" << "350°00,0'"
                                              << "-| 010°00,0'" << 0 << ok;
        // "=" with an empty entry enters 000°00,0' under the pending operator.
        QTest::newRow("= ohne Eintrag addiert 0") << "010°00,0' + =" << "010°00,0'" << "" << "" << "010°00,0'"
                                                  << "| 010°00,0';+| 000°00,0'" << 0 << ok;
        // A second operator with nothing typed replaces the first one, so only the "-" row
        // appears.
        QTest::newRow("Operator ohne Eintrag") << "010°00,0' + - 003°00,0' =" << "007°00,0'" << "" << ""
                                               << "007°00,0'" << "| 010°00,0';-| 003°00,0'" << 0 << ok;
        // Open "_" places count as 0, so "1__" is 100 and "02_°3_" is 020°30. The tape shows the
        // filled-in form.
        QTest::newRow("teilweise getippt") << "1__°__,_' + 02_°3_,_' =" << "120°30,0'" << "" << "" << "120°30,0'"
                                           << "| 100°00,0';+| 020°30,0'" << 0 << ok;
        // Degrees above 359 are accepted as typed and kept on the tape that way; only the sum is
        // reduced modulo 360°.
        QTest::newRow("über 360 getippt") << "400°00,0' + 000°00,0' =" << "040°00,0'" << "" << "" << "040°00,0'"
                                          << "| 400°00,0';+| 000°00,0'" << 0 << ok;
        QTest::newRow("volle Runde ist 000°") << "359°59,9' + 000°00,1' =" << "000°00,0'" << "" << ""
                                              << "000°00,0'" << "| 359°59,9';+| 000°00,1'" << 0 << ok;
        // The sum lies a hair below 360° and its minutes round to 60: still 000°00,0'.
        QTest::newRow("Übertrag auf 360") << "000°00,3' + 359°59,7' =" << "000°00,0'" << "" << "" << "000°00,0'"
                                          << "| 000°00,3';+| 359°59,7'" << 0 << ok;
        // "±" before the value puts "-" in the sign column of the tape row, and −10° + 0° is shown
        // as 350°.
        QTest::newRow("negativ allein") << "± 010°00,0' + 000°00,0' =" << "350°00,0'" << "" << "" << "350°00,0'"
                                        << "|- 010°00,0';+| 000°00,0'" << 0 << ok;
        // A second "=" changes neither the result nor the tape.
        QTest::newRow("zweimal =") << "350°00,0' + 020°00,0' = =" << "010°00,0'" << "" << "" << "010°00,0'"
                                   << "| 350°00,0';+| 020°00,0'" << 0 << ok;
        // "C" resets the tape to one empty row. A following "=" then does nothing, and it also
        // leaves a partly typed entry as it stands.
        QTest::newRow("= nach C") << "350°00,0' + 020°00,0' C =" << "___°__,_'" << "" << "" << "" << "|" << 0 << ok;
        QTest::newRow("= am Anfang") << "=" << "___°__,_'" << "" << "" << "" << "|" << 0 << ok;
        QTest::newRow("= nach C mit Eintrag") << "C 0_5°__,_' =" << "0_5°__,_'" << "" << "" << "" << "|" << 0 << ok;
        QTest::newRow("sechs Zeilen") << "001°00,0' + 002°00,0' + 003°00,0' + 004°00,0' + 005°00,0' + 006°00,0' ="
                                      << "021°00,0'" << "" << "" << "021°00,0'"
                                      << "| 001°00,0';+| 002°00,0';+| 003°00,0';+| 004°00,0';+| 005°00,0';+| 006°00,0'"
                                      << 0 << ok;
        // Seven rows give first visible row 1, and the overflow test's 41 rows give 35. Both fit a
        // view of six rows that follows the end of the tape.
        QTest::newRow("siebte Zeile rollt")
            << "001°00,0' + 002°00,0' + 003°00,0' + 004°00,0' + 005°00,0' + 006°00,0' + 007°00,0' ="
            << "028°00,0'" << "" << "" << "028°00,0'"
            << "| 001°00,0';+| 002°00,0';+| 003°00,0';+| 004°00,0';+| 005°00,0';+| 006°00,0';+| 007°00,0'" << 1
            << ok;
        // 60 minutes is rejected with the general error. The typed text stays in the box, the tape
        // is unchanged and the display keeps 010°.
        QTest::newRow("60 Minuten falsch") << "010°00,0' + 000°60,0' +" << "000°60,0'" << "" << "" << "010°00,0'"
                                           << "| 010°00,0'" << 0 << fehler;
        // The rejected "-" did not count, so "+" still applies to 001°: 10 + 1 = 11.
        QTest::newRow("nach Fehler weiter") << "010°00,0' + 000°60,0' - 001°00,0' =" << "011°00,0'" << "" << ""
                                            << "011°00,0'" << "| 010°00,0';+| 001°00,0'" << 0 << ok;
        // Switching the mode discards the tape and the display.
        QTest::newRow("Moduswechsel") << "350°00,0' + 020°00,0' U" << "__:__:__" << "" << "" << "" << "|" << 0 << ok;

        // Times of day with whole days carried as an offset.
        QTest::newRow("18 + 12 =") << "U 18:00:00 + 12:00:00 =" << "06:00:00" << "+ 1d" << "+ 1d" << "06:00:00"
                                   << "|18:00:00;+|12:00:00" << 0 << ok;
        // Exactly 24 h gives 00:00:00 and "+ 1d".
        QTest::newRow("12 + 12 =") << "U 12:00:00 + 12:00:00 =" << "00:00:00" << "+ 1d" << "+ 1d" << "00:00:00"
                                   << "|12:00:00;+|12:00:00" << 0 << ok;
        // 6 h − 8 h is −2 h, shown as 22:00:00 with "- 1d".
        QTest::newRow("6 - 8 =") << "U 06:00:00 - 08:00:00 =" << "22:00:00" << "- 1d" << "- 1d" << "22:00:00"
                                 << "|06:00:00;-|08:00:00" << 0 << ok;
        // The day offset carries on after "=": 30 h + 2 h = 32 h, shown as 08:00:00 "+ 1d". The
        // result row on the tape carries no day.
        QTest::newRow("weiter mit Tag") << "U 18:00:00 + 12:00:00 = + 02:00:00 =" << "08:00:00" << "+ 1d" << "+ 1d"
                                        << "08:00:00" << "|18:00:00;+|12:00:00;|06:00:00;+|02:00:00" << 0 << ok;
        // −2 h + 3 h is 1 h, so the offset vanishes and the op stays empty.
        QTest::newRow("weiter mit - 1d") << "U 06:00:00 - 08:00:00 = + 03:00:00 =" << "01:00:00" << "" << ""
                                         << "01:00:00" << "|06:00:00;-|08:00:00;|22:00:00;+|03:00:00" << 0 << ok;
        QTest::newRow("Sekunde über Mitternacht") << "U 23:59:59 + 00:00:01 =" << "00:00:00" << "+ 1d" << "+ 1d"
                                                  << "00:00:00" << "|23:59:59;+|00:00:01" << 0 << ok;
        // 69 h is 2 days and 21 h.
        QTest::newRow("zwei Tage") << "U 23:00:00 + 23:00:00 + 23:00:00 =" << "21:00:00" << "+ 2d" << "+ 2d"
                                   << "21:00:00" << "|23:00:00;+|23:00:00;+|23:00:00" << 0 << ok;
        // After an operator the sign box is cleared together with the entry, while the display
        // keeps "+ 1d".
        QTest::newRow("Zwischensumme Zeit") << "U 23:00:00 + 02:00:00 +" << "__:__:__" << "" << "+ 1d" << "01:00:00"
                                            << "|23:00:00;+|02:00:00" << 0 << ok;
        // −10 h is shown as 14:00:00 "- 1d".
        QTest::newRow("Kette mit - begonnen Zeit") << "U - 10:00:00 =" << "14:00:00" << "- 1d" << "- 1d"
                                                   << "14:00:00" << "-|10:00:00" << 0 << ok;
        QTest::newRow("25:00:00") << "U 10:00:00 + 25:00:00 +" << "25:00:00" << "" << "" << "10:00:00"
                                  << "|10:00:00" << 0 << fehler;
        // The failed key did not count: the operator before it still applies.
        QTest::newRow("nach 25:00:00 weiter") << "U 10:00:00 + 25:00:00 - 05:00:00 =" << "15:00:00" << "" << ""
                                              << "15:00:00" << "|10:00:00;+|05:00:00" << 0 << ok;
        // In time mode a bare "-" in the sign box makes the value key fail with the general error.
        // Tape and display stay as they were.
        QTest::newRow("- ist kein Tag") << "U 10:00:00 + ± 05:00:00 =" << "05:00:00" << "-" << "" << "10:00:00"
                                        << "|10:00:00" << 0 << fehler;
        // After "=", "±" replaces "+ 1d" in the sign box with "-" without an error. The display
        // keeps "+ 1d".
        QTest::newRow("Tag wird -") << "U 18:00:00 + 12:00:00 = ±" << "06:00:00" << "-" << "+ 1d" << "06:00:00"
                                    << "|18:00:00;+|12:00:00" << 0 << ok;
        // "-" then "=" with an empty entry subtracts 00:00:00, and the result 10:00:00 fills the
        // entry.
        QTest::newRow("Zeit leer =") << "U 10:00:00 - =" << "10:00:00" << "" << "" << "10:00:00"
                                     << "|10:00:00;-|00:00:00" << 0 << ok;
        // Switching back to angles discards the time tape as well.
        QTest::newRow("Moduswechsel Zeit") << "U 10:00:00 + W" << "___°__,_'" << "" << "" << "" << "|" << 0 << ok;
    }
    void folgen()
    {
        QFETCH(QString, folge);
        Ablauf a;
        a.spielen(folge);
        // Every sequence ends with a key or a mode switch, so the window's box and the machine's
        // entry must agree.
        QTEST(Q(a.box), "eintrag");
        QTEST(Q(a.s.eintrag()), "eintrag");
        QTEST(Q(a.s.vorzeichen()), "vorzeichen");
        QTEST(Q(a.s.anzeige().op), "anzeigeOp");
        QTEST(Q(a.s.anzeige().wert), "anzeige");
        QTEST(a.band(), "band");
        QTEST(a.s.ersteSichtbareZeile(), "ersteZeile");
        QTEST(a.letzte, "meldung");
    }

    // --- a wrong entry loses nothing ------------------------------------------------------------
    void fehlerAendertNichts()
    {
        Ablauf a;
        a.spielen("U 10:00:00 + 02:00:00 -");
        // Copies the whole machine by value so every part of its state can be compared after the
        // failed keys.
        const Skarvel vorher = a.s;
        // These times are out of range in the hours, the minutes or the seconds; each one is tried
        // with each value key.
        for (const char* falsch : {"24:00:00", "12:60:00", "99:99:99", "12:00:60"}) {
            for (SkarvelTaste t : {SkarvelTaste::Plus, SkarvelTaste::Minus, SkarvelTaste::Gleich}) {
                a.box = falsch;
                QCOMPARE(a.s.taste(t, a.box), SkarvelMeldung::AllgemeinerFehler);
                QCOMPARE(Q(a.s.eintrag()), QString::fromLatin1(falsch));  // the box as typed
                QCOMPARE(a.s.band(), vorher.band());
                QCOMPARE(a.s.anzeige(), vorher.anzeige());
                QCOMPARE(a.s.position(), vorher.position());
                QCOMPARE(a.s.summe(), vorher.summe());
                QCOMPARE(a.s.anstehenderOperator(), vorher.anstehenderOperator());
                QCOMPARE(a.s.letzterOperator(), vorher.letzterOperator());
                QCOMPARE(a.s.vorzeichen(), vorher.vorzeichen());
            }
        }
        // The pending "-" survived all twelve failed keys: 10 h + 2 h − 1 h = 11 h.
        a.spielen("01:00:00 =");
        QCOMPARE(Q(a.s.anzeige().wert), QStringLiteral("11:00:00"));
    }

    // --- 41 values fit (positions 0 … 40); the next key that needs a position overflows ---------
    void ueberlauf_data()
    {
        QTest::addColumn<bool>("uhrzeiten");
        QTest::newRow("Winkel") << false;
        QTest::newRow("Uhrzeiten") << true;
    }
    void ueberlauf()
    {
        QFETCH(bool, uhrzeiten);
        Ablauf a;
        if (uhrzeiten) a.spielen("U");
        const QString eins = uhrzeiten ? "00:01:00" : "001°00,0'";
        // Each round adds one value with "+", filling every place without a message.
        for (int i = 0; i < Skarvel::PLAETZE; ++i) a.spielen(eins + " +");
        QVERIFY(a.meldungen.isEmpty());
        QCOMPARE(a.s.position(), 41);
        QCOMPARE(a.s.band().size(), std::size_t(41));
        // 41 rows with six in view start at row 35.
        QCOMPARE(a.s.ersteSichtbareZeile(), 35);
        const QString summe = uhrzeiten ? "00:41:00" : "041°00,0'";
        QCOMPARE(Q(a.s.anzeige().wert), summe);
        const auto band = a.s.band();

        // The 42nd value: message, nothing added, the tape stays; also with "=".
        for (const char* t : {"+", "-", "="}) {
            a.spielen(eins + " " + t);
            QCOMPARE(a.letzte, SkarvelMeldung::Ueberlauf);
            QCOMPARE(a.s.band(), band);
            QCOMPARE(Q(a.s.anzeige().wert), summe);
            QCOMPARE(Q(a.box), eins);
        }
        // An empty box needs no position: no message.
        a.spielen(uhrzeiten ? "__:__:__ +" : "___°__,_' +");
        QCOMPARE(a.letzte, SkarvelMeldung::Keine);
        // "C" starts a new tape.
        a.spielen("C " + eins + " + " + eins + " =");
        QCOMPARE(a.letzte, SkarvelMeldung::Keine);
        QCOMPARE(Q(a.s.anzeige().wert), uhrzeiten ? QStringLiteral("00:02:00") : QStringLiteral("002°00,0'"));
    }

    void ueberlaufNachGleich()
    {
        // "=" takes a position too: 40 values and "=" fill the store, the result cannot go on.
        Ablauf a;
        for (int i = 0; i < 40; ++i) a.spielen("001°00,0' +");
        // 40 values plus the one entered by "=" use all 41 places, and the box then holds the
        // result.
        a.spielen("001°00,0' =");
        QVERIFY(a.meldungen.isEmpty());
        QCOMPARE(Q(a.box), QStringLiteral("041°00,0'"));
        // "+" would enter the result shown in the box as a new value, which needs a 42nd place.
        a.spielen("+");
        QCOMPARE(a.letzte, SkarvelMeldung::Ueberlauf);
        QCOMPARE(Q(a.box), QStringLiteral("041°00,0'"));
    }

    void vorzeichenTaste()
    {
        Skarvel s;
        // The sign key toggles between "-" and empty.
        s.taste(SkarvelTaste::Vorzeichen, s.eintrag());
        QCOMPARE(Q(s.vorzeichen()), QStringLiteral("-"));
        s.taste(SkarvelTaste::Vorzeichen, s.eintrag());
        QCOMPARE(Q(s.vorzeichen()), QString());
        // The key keeps what was typed into the entry box.
        QCOMPARE(s.taste(SkarvelTaste::Vorzeichen, "12_°__,_'"), SkarvelMeldung::Keine);
        QCOMPARE(Q(s.eintrag()), QStringLiteral("12_°__,_'"));
    }

    // --- long random chains against whole-number arithmetic ---------------------------------------
    // v0 op1 v1 op2 … opN vN "=": each value goes in with the key after it and counts with the
    // operator key before it. Angles are counted in tenths of an arc minute modulo one turn,
    // times in whole seconds; the display must match after every key.
    void zufallsketten_data()
    {
        QTest::addColumn<bool>("uhrzeiten");
        QTest::newRow("Winkel") << false;
        QTest::newRow("Uhrzeiten") << true;
    }
    void zufallsketten()
    {
        QFETCH(bool, uhrzeiten);
        // One turn is 360 degrees × 60 minutes × 10 tenths, which gives 216000.
        constexpr long long RUNDE = 216000;
        // Fixed seeds make every run play the same chains, so a failure can be repeated.
        std::mt19937 zufall(uhrzeiten ? 4711u : 1848u);
        for (int kette = 0; kette < 500; ++kette) {
            Skarvel s(uhrzeiten ? Skarvelmodus::Uhrzeiten : Skarvelmodus::Winkel);
            // n is at most 40, so each chain uses at most 41 places and never overflows.
            const int n = 1 + static_cast<int>(zufall() % 40);  // values after the first
            long long soll = 0;
            bool minusDavor = false;
            for (int i = 0; i <= n; ++i) {
                const long long v = uhrzeiten ? zufall() % 86400 : static_cast<long long>(zufall() % RUNDE);
                // Negative values appear only in angle mode, in about one case in four. The sign
                // key is pressed before the unsigned text is typed.
                const bool negativ = !uhrzeiten && zufall() % 4 == 0;
                if (negativ) s.taste(SkarvelTaste::Vorzeichen, s.eintrag());
                const long long w = negativ ? -v : v;
                // soll is the exact reference total in whole units. The first value is taken as it
                // is, and each later one is added or subtracted according to the operator key
                // before it.
                soll = i == 0 ? w : (minusDavor ? soll - w : soll + w);
                const bool minusDanach = zufall() % 2;
                const SkarvelTaste taste = i == n ? SkarvelTaste::Gleich
                                                  : (minusDanach ? SkarvelTaste::Minus : SkarvelTaste::Plus);
                const std::string text = uhrzeiten ? Zeittext(v) : Winkeltext(v);
                QCOMPARE(s.taste(taste, text), SkarvelMeldung::Keine);
                minusDavor = minusDanach;

                std::string op, wert;
                if (uhrzeiten) {
                    // This is floor division for negatives. For soll = −7200: −((7200 + 86399) /
                    // 86400) = −1, so the time is −7200 + 86400 = 79200, which is "22:00:00" with
                    // "- 1d".
                    const long long tage = soll >= 0 ? soll / 86400 : -((-soll + 86399) / 86400);
                    wert = Zeittext(soll - tage * 86400);
                    if (tage > 0) op = "+ " + std::to_string(tage) + "d";
                    if (tage < 0) op = "- " + std::to_string(-tage) + "d";
                } else {
                    // C++ % keeps the sign of the dividend, so the total is shifted back into
                    // 0…215999. For example −6000 gives 210000, which is 350°00,0'.
                    wert = Winkeltext(((soll % RUNDE) + RUNDE) % RUNDE);
                }
                // QFAIL with its own message names the chain and the value index, which QCOMPARE
                // would not.
                if (s.anzeige().op != op || s.anzeige().wert != wert)
                    QFAIL(qPrintable(QString("Kette %1, Wert %2: %3 %4 statt %5 %6").arg(kette).arg(i)
                                         .arg(Q(s.anzeige().op), Q(s.anzeige().wert), Q(op), Q(wert))));
            }
            // "=" put the total back: entry and sign box as the display shows it.
            QCOMPARE(s.eintrag(), s.anzeige().wert);
            QCOMPARE(s.vorzeichen(), s.anzeige().op);
            // The tape holds exactly the n + 1 entered values; "=" adds no result row when no key
            // follows it.
            QCOMPARE(s.band().size(), std::size_t(n + 1));
        }
    }
};

// The machine runs without a QApplication, so an appless main is enough.
QTEST_APPLESS_MAIN(TstSkarvel)
#include "tst_skarvel.moc"
