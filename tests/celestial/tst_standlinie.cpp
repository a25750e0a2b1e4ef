// Sight reduction of one position line: the checks in their order, the five steps and what
// "Rechne" keeps.

#include "astro/modEphemeriden.h"
#include "celestial/modEphemeridenfenster.h"
#include "celestial/modStandlinie.h"
#include "core/modAllgemein.h"

#include <QtTest>

#include <cmath>

using namespace pelagrix;

// Registers the field enum with Qt's meta-type system so that pruefungen_data can use it as the
// "fokus" column.
Q_DECLARE_METATYPE(pelagrix::Standlinienfeld)

namespace {
// QString::fromStdString and toStdString both use UTF-8, so masks holding ° and umlauts keep their
// characters in both directions.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// 21.06.2024, DR 54°20,0'N 010°00,0'E, lower limb of the Sun, height of eye 2 m, index 0.
StandlinienEingaben Linie(const char* uhrzeit, const char* sextant)
{
    StandlinienEingaben e;
    // Body 0 is the Sun's lower limb, as Gestirntext(0) in gestirne() shows; its semi-diameter
    // enters the altitude correction.
    e.gestirn = 0;
    e.datum = "21.06.2024";
    e.uhrzeit = uhrzeit;
    e.breite = "54°20,0'";
    e.breiteVz = "N";
    e.laenge = "010°00,0'";
    e.laengeVz = "E";
    e.sextant = sextant;
    e.augeshoehe = "2";
    e.index = "0";
    return e;
}

// Writes each message as its number followed directly by its text and joins them with '|'. A
// single height-of-eye message becomes "1 'Augeshöhe'", a failed step "100 Step_eins", and an
// empty list gives an empty string, which is what verlauf and schrittfehler compare against.
QString Meldungen(const StandlinienErgebnis& r)
{
    QStringList l;
    for (const auto& m : r.meldungen) l << QString::number(m.nummer) + Q(m.text);
    return l.join('|');
}
}  // namespace

class TstStandlinie : public QObject {
    Q_OBJECT

private slots:
    void beispiele_data()
    {
        QTest::addColumn<QString>("uhrzeit");
        QTest::addColumn<QString>("sextant");
        QTest::addColumn<QStringList>("labels");  // δ, Grt, t, hb, hr, Δh, Az
        QTest::addColumn<double>("dhMinuten");
        QTest::addColumn<double>("az");
        // Worked row: a GHA of 314°31,5' plus the 10° E of the DR gives an LHA of 324°31,5'. An hb
        // of 49°23,4' less an hr of 49°21,3' gives an intercept of 2,1'.
        QTest::newRow("09:00") << "09:00:00" << "49°11,0'"
                               << QStringList{"23°26,1'N", "314°31,5'", "324°31,5'", "49°23,4'", "49°21,3'", "2,1'",
                                              "125,2°"}
                               << 2.1 << 125.2;
        // Here the GHA of 029°30,8' plus 10° gives 039°30,8'. hb 47°19,3' less hr 47°22,6' gives a
        // negative intercept of -3,3'.
        QTest::newRow("14:00") << "14:00:00" << "47°07,0'"
                               << QStringList{"23°26,0'N", "029°30,8'", "039°30,8'", "47°19,3'", "47°22,6'", "-3,3'",
                                              "239,5°"}
                               << -3.3 << 239.5;
        QTest::newRow("11:00") << "11:00:00" << "58°38,0'"
                               << QStringList{"23°26,1'N", "344°31,2'", "354°31,2'", "58°50,6'", "58°49,8'", "0,8'",
                                              "170,3°"}
                               << 0.8 << 170.3;
    }
    void beispiele()
    {
        QFETCH(QString, uhrzeit);
        QFETCH(QString, sextant);
        QFETCH(QStringList, labels);
        QFETCH(double, dhMinuten);
        QFETCH(double, az);
        // The fetched QStrings go through S() and then c_str(). The temporary strings live until
        // the end of the full expression, so the pointers stay valid while Linie copies them.
        const auto r = Standlinie_berechnen(Linie(S(uhrzeit).c_str(), S(sextant).c_str()));
        QVERIFY2(r.meldungen.empty(), qPrintable(Meldungen(r)));
        QVERIFY(r.berechnet);
        QStringList ist;
        for (const auto& t : r.ergebnisse) ist << Q(t);
        QCOMPARE(ist, labels);
        // The intercept in minutes must equal the label's tenth to within 1e-9. On failure it is
        // printed with 17 digits so that a stray rounding remainder shows.
        QVERIFY2(std::fabs(r.deltaH_Minuten() - dhMinuten) < 1e-9, qPrintable(QString::number(r.deltaH_Minuten(), 'g', 17)));
        // QCOMPARE on doubles is a fuzzy compare, so the stored azimuth must be the labelled tenth
        // of a degree.
        QCOMPARE(r.werte.Az, az);
        // The DR boxes come back as decimal degrees: 54°20,0' N gives 54 + 20/60 = 54.333…, and
        // east longitude stays positive.
        QVERIFY(std::fabs(r.werte.phi - (54 + 20.0 / 60)) < 1e-12);
        QVERIFY(std::fabs(r.werte.lambda - 10.0) < 1e-12);
        // A valid index box is rewritten in completed form, so "0" comes back as "0,0".
        QCOMPARE(Q(r.eingaben.index), QStringLiteral("0,0"));
        // The GHA stays parked in the engine for whoever computes an hour angle next.
        QCOMPARE(Q(Format_Winkel(Ephem_Ergebnis().Grt_Sonne)), labels[1]);
    }

    // The first failing check decides; the later boxes are not touched.
    void pruefungen_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("feldtext");
        // Names the box that the message points the user to. With no body chosen (row "kein
        // Gestirn"), that is still the date box.
        QTest::addColumn<Standlinienfeld>("fokus");
        QTest::newRow("kein Gestirn") << "gestirn" << "-1" << " 'Gestirn'" << Standlinienfeld::Datum;
        QTest::newRow("leeres Datum") << "datum" << "__.__.____" << " 'Datum'" << Standlinienfeld::Datum;
        QTest::newRow("31. Februar") << "datum" << "31.02.2024" << " 'Datum'" << Standlinienfeld::Datum;
        // Dates are checked against the calendar, leap years included: 29.02 passes only in a leap
        // year, so 2023 fails.
        QTest::newRow("29.02. ohne Schaltjahr") << "datum" << "29.02.2023" << " 'Datum'" << Standlinienfeld::Datum;
        QTest::newRow("Datum halb getippt") << "datum" << "21.06.20__" << " 'Datum'" << Standlinienfeld::Datum;
        // Hours must lie in 0–23 and seconds in 0–59, so both 24:00:00 and 09:00:60 are refused.
        QTest::newRow("24 Uhr") << "uhrzeit" << "24:00:00" << " 'Uhrzeit'" << Standlinienfeld::Uhrzeit;
        QTest::newRow("60 Sekunden") << "uhrzeit" << "09:00:60" << " 'Uhrzeit'" << Standlinienfeld::Uhrzeit;
        QTest::newRow("Breite 60 Minuten") << "breite" << "54°60,0'" << " 'Breite'" << Standlinienfeld::Breite;
        // Minutes must stay below 60. Latitude may reach 90°00,0' but not 90°00,1'; longitude is
        // limited the same way at 180°.
        QTest::newRow("Breite über 90°") << "breite" << "90°00,1'" << " 'Breite'" << Standlinienfeld::Breite;
        QTest::newRow("Länge über 180°") << "laenge" << "180°00,1'" << " 'Länge'" << Standlinienfeld::Laenge;
        QTest::newRow("Ablesung 60 Minuten") << "sextant" << "49°60,0'" << " 'Sextantenablesung'"
                                             << Standlinienfeld::Sextant;
        QTest::newRow("Augeshöhe leer") << "augeshoehe" << "" << " 'Augeshöhe'" << Standlinienfeld::Augeshoehe;
        QTest::newRow("Augeshöhe nur Minus") << "augeshoehe" << "-" << " 'Augeshöhe'" << Standlinienfeld::Augeshoehe;
        // An eye below the water is a typing slip, not a program error.
        QTest::newRow("negative Augeshöhe") << "augeshoehe" << "-2" << " 'Augeshöhe'" << Standlinienfeld::Augeshoehe;
        // A fraction below zero fails as well, so the check refuses any negative height of eye,
        // not only whole numbers.
        QTest::newRow("Augeshöhe -0,1") << "augeshoehe" << "-0,1" << " 'Augeshöhe'" << Standlinienfeld::Augeshoehe;
        QTest::newRow("Index leer") << "index" << "" << " 'Indexberichtigung'" << Standlinienfeld::Index;
    }
    void pruefungen()
    {
        QFETCH(QString, feld);
        QFETCH(QString, wert);
        QFETCH(QString, feldtext);
        QFETCH(Standlinienfeld, fokus);
        // The index is set to "1" so that the check below can tell a rewritten box ("1,0") from an
        // untouched one.
        StandlinienEingaben e = Linie("09:00:00", "49°11,0'");
        e.index = "1";
        const std::string w = S(wert);
        // Only the body row carries a number; stoi turns "-1" into "no body chosen".
        if (feld == "gestirn") e.gestirn = std::stoi(w);
        if (feld == "datum") e.datum = w;
        if (feld == "uhrzeit") e.uhrzeit = w;
        if (feld == "breite") e.breite = w;
        if (feld == "laenge") e.laenge = w;
        if (feld == "sextant") e.sextant = w;
        if (feld == "augeshoehe") e.augeshoehe = w;
        if (feld == "index") e.index = w;
        // The third and fourth members of these previous values are read back as dh and Az, which
        // shows they survive a refused reduction.
        const Standlinienwerte vorher{1, 2, 3, 4};
        const auto r = Standlinie_berechnen(e, vorher);
        // Exactly one message comes back. Its text is the box name in quotes with a leading blank.
        QCOMPARE(r.meldungen.size(), std::size_t(1));
        QCOMPARE(r.meldungen[0].nummer, 1);
        QCOMPARE(Q(r.meldungen[0].text), feldtext);
        QCOMPARE(r.meldungen[0].fokus, fokus);
        QVERIFY(!r.berechnet);
        // With no result, every label shows "---".
        for (const auto& t : r.ergebnisse) QCOMPARE(Q(t), QStringLiteral("---"));
        // The index box is rewritten only once all other checks have passed.
        QCOMPARE(Q(r.eingaben.index), feld == "index" ? wert : QStringLiteral("1"));
        // Nothing was computed: the intercept and azimuth of the last reduction stay.
        QCOMPARE(r.werte.dh, 3.0);
        QCOMPARE(r.werte.Az, 4.0);
    }

    void boxenWerdenVervollstaendigt()
    {
        // Underscores are unfilled mask places. The reduction fills them with zeros before
        // computing, so "09:0_:__" becomes "09:00:00" and "010°0_,0'" becomes "010°00,0'".
        StandlinienEingaben e = Linie("09:0_:__", "49°11,_'");
        e.breite = "54°20,_'";
        e.laenge = "010°0_,0'";
        e.index = "1";
        const auto r = Standlinie_berechnen(e);
        QCOMPARE(Q(r.eingaben.uhrzeit), QStringLiteral("09:00:00"));
        QCOMPARE(Q(r.eingaben.breite), QStringLiteral("54°20,0'"));
        QCOMPARE(Q(r.eingaben.laenge), QStringLiteral("010°00,0'"));
        QCOMPARE(Q(r.eingaben.sextant), QStringLiteral("49°11,0'"));
        // The index "1" gains its decimal and becomes "1,0", just as "0" did in beispiele.
        QCOMPARE(Q(r.eingaben.index), QStringLiteral("1,0"));
        QCOMPARE(Q(r.eingaben.datum), QStringLiteral("21.06.2024"));
        QVERIFY(r.berechnet);
    }

    void verlauf_data()
    {
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("uhrzeit");
        QTest::addColumn<QString>("augeshoehe");
        QTest::addColumn<QString>("meldungen");
        QTest::addColumn<bool>("berechnet");
        QTest::addColumn<bool>("zuruecksetzen");
        // 1949 and 2051 draw message 7, yet the reduction still runs. 2050 passes silently.
        QTest::newRow("1949: Meldung 7, dann Ergebnisse") << "21.06.1949" << "09:00:00" << "2" << "7" << true << false;
        QTest::newRow("2051: Meldung 7, dann Ergebnisse") << "21.06.2051" << "09:00:00" << "2" << "7" << true << false;
        QTest::newRow("2050 ohne Meldung") << "21.06.2050" << "09:00:00" << "2" << "" << true << false;
        // An empty time box completes to 00:00:00. At that hour the Sun is below the horizon from
        // the DR, so message 8 comes back, nothing is computed and the line asks to be reset.
        QTest::newRow("leere Uhrzeit: 00:00:00, Sonne unter der Kimm")
            << "21.06.2024" << "__:__:__" << "2" << "8" << false << true;
        // The year is looked at only once every box has passed its check.
        QTest::newRow("1949 und negative Augeshöhe")
            << "21.06.1949" << "09:00:00" << "-2" << "1 'Augeshöhe'" << false << false;
        // Zero is an accepted height of eye, so the negative check starts just below it.
        QTest::newRow("Augeshöhe 0") << "21.06.2024" << "09:00:00" << "0" << "" << true << false;
    }
    void verlauf()
    {
        QFETCH(QString, datum);
        QFETCH(QString, uhrzeit);
        QFETCH(QString, augeshoehe);
        QFETCH(QString, meldungen);
        QFETCH(bool, berechnet);
        QFETCH(bool, zuruecksetzen);
        StandlinienEingaben e = Linie(S(uhrzeit).c_str(), "49°11,0'");
        e.datum = S(datum);
        e.augeshoehe = S(augeshoehe);
        const auto r = Standlinie_berechnen(e, {0, 0, 0.5, 99});
        QCOMPARE(Meldungen(r), meldungen);
        QCOMPARE(r.berechnet, berechnet);
        QCOMPARE(r.zuruecksetzen, zuruecksetzen);
        if (!berechnet) {
            // A wrong entry or a body below the horizon: the line shows nothing.
            for (const auto& t : r.ergebnisse) QCOMPARE(Q(t), QStringLiteral("---"));
            QCOMPARE(r.werte.dh, 0.5);
        } else {
            // When the line is computed, every one of the seven labels is filled.
            for (const auto& t : r.ergebnisse) QVERIFY(t != "---");
        }
    }

    // A step that fails ends the reduction with its name; what the steps before it showed stays,
    // the labels of the failed step and after it read "---", and the line has no result.
    void schrittfehler_data()
    {
        QTest::addColumn<QString>("schritt");
        QTest::addColumn<QStringList>("ergebnisse");
        const QStringList alle = {"23°26,1'N", "314°31,5'", "324°31,5'", "49°23,4'", "49°21,3'", "2,1'", "125,2°"};
        // bis starts from seven "---" labels and copies in only the listed positions of alle.
        auto bis = [&](std::initializer_list<int> stehen) {
            QStringList l(7, QStringLiteral("---"));
            for (int i : stehen) l[i] = alle[i];
            return l;
        };
        // The third argument of Standlinie_berechnen names the step that is made to fail.
        // Step_eins fails before anything is shown, so even δ and Grt are blank.
        QTest::newRow("Step_eins") << " Step_eins" << bis({});
        QTest::newRow("Step_zwei") << " Step_zwei" << bis({0, 1});
        QTest::newRow("Step_drei") << " Step_drei" << bis({0, 1, 2});
        QTest::newRow("Step_vier") << " Step_vier" << bis({0, 1, 2, 3});
        // The positions kept show which step fills which label. Step_eins fills δ and Grt,
        // Step_zwei fills t, Step_drei fills hb, and Step_vier fills both hr and Az (index 6). So
        // Az still stands when only Step_fuenf fails, while Δh does not.
        QTest::newRow("Step_fuenf") << " Step_fuenf" << bis({0, 1, 2, 3, 4, 6});
        QTest::newRow("keiner") << "" << alle;
    }
    void schrittfehler()
    {
        QFETCH(QString, schritt);
        QFETCH(QStringList, ergebnisse);
        const auto r = Standlinie_berechnen(Linie("09:00:00", "49°11,0'"), {0, 0, 0.5, 99}, S(schritt));
        QStringList gezeigt;
        for (const auto& t : r.ergebnisse) gezeigt << Q(t);
        QCOMPARE(gezeigt, ergebnisse);
        // A failed step gives message 100, with the step name, leading blank included, appended.
        QCOMPARE(Meldungen(r), schritt.isEmpty() ? QString() : "100" + schritt);
        QCOMPARE(r.berechnet, schritt.isEmpty());
        // A failed step sets zuruecksetzen, while a clean run does not.
        QCOMPARE(r.zuruecksetzen, !schritt.isEmpty());
    }

    void unterDerKimm()
    {
        // The empty time box is completed to midnight, when the Sun is below the horizon from the
        // DR.
        const auto r = Standlinie_berechnen(Linie("__:__:__", "49°11,0'"));
        QCOMPARE(Q(r.eingaben.uhrzeit), QStringLiteral("00:00:00"));
        QCOMPARE(r.meldungen.size(), std::size_t(1));
        QCOMPARE(r.meldungen[0].nummer, 8);
        // hr is about −11°48'.
        const auto hr = Step_vier(r.werte.phi, Ephem_Ergebnis().Dekl, Norm360(10.0 + Ephem_Ergebnis().Grt_Sonne));
        QVERIFY2(std::fabs(hr.hr - (-11.8)) < 0.05, qPrintable(QString::number(hr.hr)));
        // Step_vier reports message 8 itself and blanks its altitude text, so the refusal comes
        // from this step and not from the caller.
        QCOMPARE(hr.meldung, 8);
        QCOMPARE(Q(hr.hoehe), QStringLiteral("---"));
    }

    // The intercept as the label shows it, from altitudes given in degrees and tenths of minutes.
    void zwischenhoehe_data()
    {
        QTest::addColumn<int>("hbGrad");
        QTest::addColumn<double>("hbMin");
        QTest::addColumn<int>("hrGrad");
        QTest::addColumn<double>("hrMin");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("minuten");
        QTest::newRow("2,1'") << 49 << 23.4 << 49 << 21.3 << "2,1'" << 2.1;
        QTest::newRow("-3,3'") << 47 << 19.3 << 47 << 22.6 << "-3,3'" << -3.3;
        QTest::newRow("0") << 30 << 0.0 << 30 << 0.0 << "0,0'" << 0.0;
        QTest::newRow("-0,1'") << 30 << 0.0 << 30 << 0.1 << "-0,1'" << -0.1;
        // 50°26,6' less 49°21,3' is 65,3'. From 60' upward the intercept is shown in degrees and
        // minutes, as 1°05,3'.
        QTest::newRow("65,3' als 1°05,3'") << 50 << 26.6 << 49 << 21.3 << "1°05,3'" << 65.3;
        QTest::newRow("genau -60'") << 48 << 21.3 << 49 << 21.3 << "-1°00,0'" << -60.0;
        QTest::newRow("genau +60'") << 50 << 21.3 << 49 << 21.3 << "1°00,0'" << 60.0;
        // Just below a whole degree, the intercept stays in plain minutes.
        QTest::newRow("-59,9'") << 48 << 21.4 << 49 << 21.3 << "-59,9'" << -59.9;
        QTest::newRow("59,9'") << 49 << 50.1 << 48 << 50.2 << "59,9'" << 59.9;
        QTest::newRow("-12°34,5'") << 20 << 0.0 << 32 << 34.5 << "-12°34,5'" << -754.5;
        // -0 is the int 0, so hb is -19,6/60°, an altitude below the horizon. -19,6' less 5,0'
        // gives -24,6'.
        QTest::newRow("hb unter der Kimm") << -0 << -19.6 << 0 << 5.0 << "-24,6'" << -24.6;
    }
    void zwischenhoehe()
    {
        QFETCH(int, hbGrad);
        QFETCH(double, hbMin);
        QFETCH(int, hrGrad);
        QFETCH(double, hrMin);
        QFETCH(QString, text);
        QFETCH(double, minuten);
        // Altitudes a little off the tenth, as the correction leaves them.
        const double hb = hbGrad + hbMin / 60.0 + 0.01 / 3600.0;
        const double hr = hrGrad + hrMin / 60.0 - 0.01 / 3600.0;
        const auto d = Step_fuenf(hb, hr);
        QCOMPARE(Q(d.text), text);
        QVERIFY2(std::fabs(60.0 * d.dh - minuten) < 1e-9, qPrintable(QString::number(60.0 * d.dh, 'g', 17)));
    }

    // Every body of the list reduces: the engine's calls per body and the limbs.
    void gestirne()
    {
        // 21:30 UT on 21.06.2024, a time at which every body either reduces or draws only message
        // 8.
        StandlinienEingaben e = Linie("21:30:00", "30°00,0'");
        e.index = "0";
        // The list has 88 entries. Entries 0–7 are the Sun's limbs through Saturn, and entries
        // 8–87 are stars 01–80. An index of -1 gives an empty text.
        QCOMPARE(int(Gestirnliste().size()), 88);
        QCOMPARE(Q(Gestirntext(0)), QStringLiteral("Sonne - Unterrand"));
        QCOMPARE(Q(Gestirntext(7)), QStringLiteral("Saturn"));
        QCOMPARE(Q(Gestirntext(8)), QStringLiteral("01 - Sirrah [alpha Andromedae]"));
        QCOMPARE(Q(Gestirntext(87)), QStringLiteral("80 - Markab [alpha Pegasi]"));
        QCOMPARE(Q(Gestirntext(-1)), QString());
        for (int g = 0; g < GESTIRN_ANZAHL; ++g) {
            const Ephemeride eph = [&] {
                // Step_eins reads the shared Ephem_Eingabe, so the input is set before each call.
                // 21.5 is 21:30 in decimal hours.
                Ephem_Eingabe() = EphemEingabe{2024, 6, 21, 21.5, 0};
                return Step_eins(g);
            }();
            QVERIFY2(eph.GHA >= 0 && eph.GHA < 360, qPrintable(QString::number(g)));
            // Step_eins leaves its GHA and declination in Ephem_Ergebnis under Grt_Sonne and Dekl
            // for every body, not only the Sun.
            QCOMPARE(Ephem_Ergebnis().Grt_Sonne, eph.GHA);
            QCOMPARE(Ephem_Ergebnis().Dekl, eph.delta);
            // The ephemerides window computes the same GHA and declination independently.
            if (g >= GESTIRN_ERSTER_STERN || g == 4) {
                const bool stern = g >= GESTIRN_ERSTER_STERN;
                // 21 * 3600 + 1800 s is the same 21:30. The star index is counted from the first
                // star. For Venus the GHA and declination sit in columns 0 and 1; for the stars
                // they sit in columns 2 and 3.
                const auto w = Ephemeriden_berechnen(Datum{2024, 6, 21}, 21 * 3600 + 1800,
                                                     stern ? Ephemeridenkoerper::Fixsterne : Ephemeridenkoerper::Venus,
                                                     g - GESTIRN_ERSTER_STERN, false, 0);
                QCOMPARE(Q(eph.stundenwinkel), Q(w.werte[stern ? 2 : 0]));
                QCOMPARE(Q(eph.deklination), Q(w.werte[stern ? 3 : 1]));
            }
            e.gestirn = g;
            const auto r = Standlinie_berechnen(e);
            // Each body either gives no message at all or gives only message 8.
            QVERIFY2(r.meldungen.empty() || r.meldungen[0].nummer == 8, qPrintable(Meldungen(r)));
        }
        // Jupiter, Saturn and the stars get no parallax; Moon and Venus do.
        Ephem_Eingabe() = EphemEingabe{2024, 6, 21, 21.5, 0};
        QCOMPARE(Step_eins(6).HP, 0.0);
        // Body 2 has an HP above 50'. Body 4, the one compared against Venus above, has an HP that
        // is small but above zero.
        QVERIFY(Step_eins(2).HP > 50);
        QVERIFY(Step_eins(4).HP > 0);
        // The limbs: the upper limb's altitude is the lower limb's less the diameter (refraction and
        // parallax, taken at the two altitudes, differ by a few tenths).
        const double hp = Step_eins(2).HP;
        // Arguments: body, sextant 30°, index 0, height of eye 2 m, day 21, month 6, HP.
        const auto unter = Step_drei(2, 30, 0, 2, 21, 6, hp), ober = Step_drei(3, 30, 0, 2, 21, 6, hp);
        const double durchmesser = (unter.hb - ober.hb) * 60;
        // The diameter must come to 2 × 0.272493 × HP in minutes, give or take half a minute.
        QVERIFY2(std::fabs(durchmesser - 2 * 0.272493 * hp) < 0.5, qPrintable(QString::number(durchmesser)));
        const auto sUnter = Step_drei(0, 30, 0, 2, 21, 6, 0), sOber = Step_drei(1, 30, 0, 2, 21, 6, 0);
        QCOMPARE(sUnter.SD, -sOber.SD);
        // With the day of 21, the semi-diameter is 16 + 0,3·cos 171° ≈ 15,70'. The upper limb gets
        // the same value negated.
        QVERIFY(std::fabs(sUnter.SD - (16 + 0.3 * std::cos((21 + 150) * 3.14159265358979 / 180))) < 1e-12);
        // Body 6 gets no semi-diameter.
        QCOMPARE(Step_drei(6, 30, 0, 2, 21, 6, 0).SD, 0.0);
    }

    void ortsstundenwinkel()
    {
        // 10 + 314,525 = 324,525°, shown as 324°31,5'. West longitude is negative: -20 + 10 = -10
        // is normalised to 350°. 360 wraps to 000°.
        QCOMPARE(Q(Step_zwei(10, 314.525).text), QStringLiteral("324°31,5'"));
        QCOMPARE(Q(Step_zwei(-20, 10).text), QStringLiteral("350°00,0'"));
        QCOMPARE(Q(Step_zwei(180, 180).text), QStringLiteral("000°00,0'"));
    }
};

// The tests need no QApplication, so the appless main is enough.
QTEST_APPLESS_MAIN(TstStandlinie)
#include "tst_standlinie.moc"
