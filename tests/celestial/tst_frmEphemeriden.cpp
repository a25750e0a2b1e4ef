// The ephemerides window: values through its boxes for every kind of body, the rows a body shows,
// its messages (with the almanac's range) and its protocol records.

#include "support/Testumgebung.h"

#include "celestial/frmEphemeriden.h"
#include "core/Eingabefelder.h"
#include "core/Textdatei.h"
#include "core/modProtokoll.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

using K = Ephemeridenkoerper;

class TstFrmEphemeriden : public QObject {
    Q_OBJECT

    static QStringList werte(frmEphemeriden* f)
    {
        QStringList s;
        // Reads all five value labels, including row 4 (the local hour angle), whether or not that
        // label is visible. Every expectation in this file is therefore a five-entry list, with ""
        // where a row has no value.
        for (int i = 0; i < 5; ++i) s << f->wert(i)->text();
        return s;
    }

    // Body, star and boxes as a user sets them, then Enter in the date box.
    static void rechnen(frmEphemeriden* f, K k, int stern, const QString& datum, const QString& zeit,
                        const QString& laenge = {}, const QString& vz = "E")
    {
        // The body button is clicked before the star and boxes are set because a body change
        // empties the values and rebuilds the rows (see leeren). A star index of -1 leaves the
        // star list as it is.
        f->koerperKnopf(k)->click();
        if (stern >= 0) f->sternliste()->setCurrentIndex(stern);
        // QVERIFY inside this helper only returns from the helper. A rejected date or time is
        // recorded as a failure, but the calling test then goes on with its own checks.
        QVERIFY(f->datum()->setzen(datum));
        QVERIFY(f->uhrzeit()->setzen(zeit));
        if (!laenge.isEmpty()) {
            // The click toggles the box, so it is clicked only when the box is unchecked. Clicking
            // a checked box would hide the longitude box and row 4 instead of showing them.
            if (!f->tBerechnen()->isChecked()) f->tBerechnen()->click();
            QVERIFY(f->laenge()->setzen(laenge));
            // umschalten flips the hemisphere letter, so it is called only when the letter differs
            // from the wanted one.
            if (f->laengeVz()->buchstabe() != vz) f->laengeVz()->umschalten();
        }
        // Return in the date box starts the calculation, as a user would. No test row calls
        // cmdBerechnen_Click here.
        QTest::keyClick(f->datum(), Qt::Key_Return);
    }

    static QStringList Protokollzeilen(const Fensterumgebung& u)
    {
        // The protocol file's bytes are decoded with Cp1252_dekodieren and split by
        // Zeilen_trennen, so the tests compare text lines, not raw bytes.
        return Zeilen_trennen(Cp1252_dekodieren(u.ordner.lesen(Protokollpfad())));
    }

private slots:
    void rechnen_data()
    {
        // The body is stored as an int and cast back to Ephemeridenkoerper in rechnen. A stern of
        // -1 leaves the star list untouched. An empty laenge leaves "t berechnen" off, so value 4
        // is expected empty and hidden.
        QTest::addColumn<int>("koerper");
        QTest::addColumn<int>("stern");
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("laenge");
        QTest::addColumn<QString>("vz");
        QTest::addColumn<QStringList>("namen");  // rows 0–3
        QTest::addColumn<QStringList>("symbole");
        QTest::addColumn<QStringList>("werte");  // rows 0–4
        // At 12:00 on 21.06.2024 the Sun's Grt is 359°31,1', about 29' (about 2 minutes of time)
        // short of 360°. This matches the transit T of 12:02 in row 3, whose name also carries the
        // date.
        QTest::newRow("Sonne") << int(K::Sonne) << -1 << "21.06.2024" << "" << "E"
                               << QStringList{"Greenw. Stundenwinkel", "Deklination", "Radius", "T Sonne  21.06.2024"}
                               << QStringList{"Grt", "δ", "r", "T"}
                               << QStringList{"359°31,1'", "23°26,0'N", "15,7'", "12:02", ""};
        // A west longitude is subtracted from Grt: 359°31,1' − 10°00,0' = 349°31,1'. Test leeren
        // shows that east adds it, wrapping past 360°.
        QTest::newRow("Sonne mit t bei 10° W") << int(K::Sonne) << -1 << "21.06.2024" << "010°00,0'" << "W"
                                               << QStringList{"Greenw. Stundenwinkel", "Deklination", "Radius",
                                                              "T Sonne  21.06.2024"}
                                               << QStringList{"Grt", "δ", "r", "T"}
                                               << QStringList{"359°31,1'", "23°26,0'N", "15,7'", "12:02", "349°31,1'"};
        // The transit at 11:44 is 16 minutes before 12:00. 16 × 15'/min gives about 4°, matching a
        // Grt of 004°06,6' just past 0° instead of just below 360°.
        QTest::newRow("Sonne 03.11.: Durchgang vor Mittag") << int(K::Sonne) << -1 << "03.11.2024" << "" << "E"
                                                            << QStringList{"Greenw. Stundenwinkel", "Deklination",
                                                                           "Radius", "T Sonne  03.11.2024"}
                                                            << QStringList{"Grt", "δ", "r", "T"}
                                                            << QStringList{"004°06,6'", "15°17,9'S", "16,2'", "11:44", ""};
        // The Grt of a star here is its star angle plus the First Point of Aries: 258°26,7' +
        // 090°10,6' = 348°37,3'. The local hour angle is 348°37,3' − 10° = 338°37,3'. Rows differ
        // in names and symbols from the Sun's rows.
        QTest::newRow("Stern 29 mit t") << int(K::Fixsterne) << 28 << "21.06.2024" << "010°00,0'" << "W"
                                        << QStringList{"Sternwinkel", "Frühlingspunkt", "Greenw. Stundenwinkel",
                                                       "Deklination"}
                                        << QStringList{"β", "♈", "Grt", "δ"}
                                        << QStringList{"258°26,7'", "090°10,6'", "348°37,3'", "16°44,6'S", "338°37,3'"};
        // The Moon uses row 2 for horizontal parallax and leaves row 3 (name, symbol and value)
        // empty.
        QTest::newRow("Mond") << int(K::Mond) << -1 << "21.06.2024" << "" << "E"
                              << QStringList{"Greenw. Stundenwinkel", "Deklination", "Horizontalparallaxe", ""}
                              << QStringList{"Grt", "δ", "HP", ""}
                              << QStringList{"187°15,3'", "28°02,4'S", "57,4'", "", ""};
        // For Jupiter both row 2 and row 3 are empty, leaving only Grt and declination.
        QTest::newRow("Jupiter: Zeile 2 leer") << int(K::Jupiter) << -1 << "21.06.2024" << "" << "E"
                                               << QStringList{"Greenw. Stundenwinkel", "Deklination", "", ""}
                                               << QStringList{"Grt", "δ", "", ""}
                                               << QStringList{"025°47,6'", "20°38,1'N", "", "", ""};
        // As with the Sun, 099°11,0' − 10° W gives a local hour angle of 089°11,0'.
        QTest::newRow("Saturn mit t") << int(K::Saturn) << -1 << "21.06.2024" << "010°00,0'" << "W"
                                      << QStringList{"Greenw. Stundenwinkel", "Deklination", "", ""}
                                      << QStringList{"Grt", "δ", "", ""}
                                      << QStringList{"099°11,0'", "05°59,9'S", "", "", "089°11,0'"};
    }
    void rechnen()
    {
        QFETCH(int, koerper);
        QFETCH(int, stern);
        QFETCH(QString, datum);
        QFETCH(QString, laenge);
        QFETCH(QString, vz);
        QFETCH(QStringList, namen);
        QFETCH(QStringList, symbole);
        QFETCH(QStringList, werte);
        Fensterumgebung u;
        auto* f = u.oeffnen<frmEphemeriden>("frmEphemeriden");
        QVERIFY(f);
        // The time is always 12:00:00 here. Only body, star, date and longitude vary by row.
        rechnen(f, K(koerper), stern, datum, "12:00:00", laenge, vz);
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QCOMPARE(this->werte(f), werte);
        QStringList n, s;
        for (int i = 0; i < 4; ++i) {
            n << f->zeilenname(i)->text();
            s << f->zeilensymbol(i)->text();
        }
        QCOMPARE(n, namen);
        QCOMPARE(s, symbole);
        // isVisibleTo(f) checks visibility relative to the window, so it works even if the window
        // itself is never shown. Row 4 must be visible exactly when a longitude was given.
        QCOMPARE(f->wert(4)->isVisibleTo(f), !laenge.isEmpty());
        // The frame title is built from the body button's own text with the '&' mnemonic removed.
        // Changing a button caption therefore changes the expected title too.
        QCOMPARE(f->ergebnisrahmen()->title(),
                 " Ergebnisse " + f->koerperKnopf(K(koerper))->text().remove('&') + " ");
    }

    void eingaben()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmEphemeriden>("frmEphemeriden");
        const QDateTime jetzt = QDateTime::currentDateTimeUtc();
        // Both defaults are UTC: the date box shows today's UTC date. The time box must be within
        // 5 seconds of UTC now, which allows for the time spent opening the window.
        QCOMPARE(f->datum()->anzeige(), jetzt.date().toString("dd.MM.yyyy"));
        QVERIFY(qAbs(QTime::fromString(f->uhrzeit()->anzeige(), "HH:mm:ss").secsTo(jetzt.time())) < 5);
        QVERIFY(!f->laenge()->isVisibleTo(f) && !f->sternliste()->isVisibleTo(f));
        QCOMPARE(f->laengeVz()->buchstabe(), QStringLiteral("E"));

        // An incomplete time is completed in the box.
        rechnen(f, K::Sonne, -1, "21.06.2024", "12:3_:__");
        QCOMPARE(f->uhrzeit()->anzeige(), QStringLiteral("12:30:00"));
        QCOMPARE(f->wert(0)->text(), QStringLiteral("007°01,0'"));

        struct Fall {
            QString datum, zeit, laenge, feld;
        };
        // Each case breaks one field. The cases are an impossible date (31.02), hour 24, minute
        // 60, arc minute 60 and a longitude over 180°. feld is the field name the message must
        // quote.
        const Fall faelle[] = {
            {"31.02.2024", "12:00:00", "", "Datum"},
            {"21.06.2024", "24:00:00", "", "Uhrzeit"},
            {"21.06.2024", "12:60:00", "", "Uhrzeit"},
            {"21.06.2024", "12:00:00", "123°60,0'", "Länge"},
            {"21.06.2024", "12:00:00", "181°00,0'", "Länge"},
        };
        for (const Fall& c : faelle) {
            u.dialoge.leeren();
            // "t berechnen" is brought into line with whether the case has a longitude. Otherwise
            // the longitude box would not be checked, or would still hold a previous bad value.
            if (f->tBerechnen()->isChecked() != !c.laenge.isEmpty()) f->tBerechnen()->click();
            if (!c.laenge.isEmpty()) f->laenge()->setzen(c.laenge);
            f->datum()->setzen(c.datum);
            f->uhrzeit()->setzen(c.zeit);
            // Here the calculation is called directly instead of through Return, so the same error
            // path is reached without key events.
            f->cmdBerechnen_Click();
            // QVERIFY2 prints the field name on failure, so a failing case can be told apart from
            // the others in the loop.
            QVERIFY2(u.dialoge.meldungen.size() == 1, qPrintable(c.feld));
            // The message text has two spaces before the quote and must match exactly.
            QCOMPARE(u.dialoge.meldungen[0].text, "Bitte prüfen Sie Ihre Eingaben im Feld  '" + c.feld + "'");
            QCOMPARE(werte(f), QStringList(5, QString()));
        }

        // 180°00,0' is a longitude.
        u.dialoge.leeren();
        // "t berechnen" is still on from the last case, and date and time are still 21.06.2024
        // 12:00:00. With the initial letter E: 359°31,1' + 180° − 360° = 179°31,1', so 180° is
        // accepted as a bound.
        f->laenge()->setzen("180°00,0'");
        f->cmdBerechnen_Click();
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QCOMPARE(f->wert(4)->text(), QStringLiteral("179°31,1'"));
    }

    void meldungen()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmEphemeriden>("frmEphemeriden");
        // Outside the almanac's years: message 7, then the results all the same.
        rechnen(f, K::Sonne, -1, "21.06.1949", "12:00:00");
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].hilfeThema, 7);
        QCOMPARE(werte(f), (QStringList{"359°36,6'", "23°26,8'N", "15,7'", "12:02", ""}));

        // Stars without a chosen star: message 1, nothing shown.
        u.dialoge.leeren();
        rechnen(f, K::Fixsterne, -1, "21.06.2024", "12:00:00");
        // Switching to stars shows the list of 80 stars with no selection. Without a chosen star
        // the calculation stops with a message and empties every value.
        QVERIFY(f->sternliste()->isVisibleTo(f));
        QCOMPARE(f->sternliste()->currentIndex(), -1);
        QCOMPARE(f->sternliste()->count(), 80);
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].text, QStringLiteral("Bitte prüfen Sie Ihre Eingaben im Feld  'Fixstern'"));
        QCOMPARE(werte(f), QStringList(5, QString()));

        // The same in 2051: message 7 first, then message 1.
        u.dialoge.leeren();
        // Both messages come, the year warning first. The year check therefore runs before the
        // star check, and it does not stop it.
        rechnen(f, K::Fixsterne, -1, "01.01.2051", "12:00:00");
        QCOMPARE(u.dialoge.meldungen.size(), 2);
        QCOMPARE(u.dialoge.meldungen[0].hilfeThema, 7);
        QCOMPARE(u.dialoge.meldungen[1].hilfeThema, 1);

        // "&Protokoll" without values.
        u.dialoge.leeren();
        // The failed star calculation left no result, so the protocol button only asks for one.
        // Nothing is written into the data folder.
        f->cmdProtokoll_Click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].text, QStringLiteral("Bitte berechnen Sie zuerst das Ergebnis!"));
        QVERIFY(QDir(u.ordner.daten()).entryList(QDir::Files).isEmpty());
    }

    void leeren()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmEphemeriden>("frmEphemeriden");
        // This leaves "t berechnen" on with 10° W, and the Sun's rows set up.
        rechnen(f, K::Sonne, -1, "21.06.2024", "12:00:00", "010°00,0'", "W");
        QCOMPARE(f->wert(4)->text(), QStringLiteral("349°31,1'"));
        // Every input change empties the values (empty, not "---"); the names stay.
        f->laengeVz()->umschalten();
        // Values are cleared to empty strings, not to "---" as in frmHr_und_AZ. Row names such as
        // the dated T row stay.
        QCOMPARE(werte(f), QStringList(5, QString()));
        QCOMPARE(f->zeilenname(3)->text(), QStringLiteral("T Sonne  21.06.2024"));
        f->cmdBerechnen_Click();
        // The letter is now E, so the longitude is added: 359°31,1' + 10° − 360° = 009°31,1'.
        QCOMPARE(f->wert(4)->text(), QStringLiteral("009°31,1'"));
        // A single keystroke in the time box already empties the values, before any Return.
        QTest::keyClicks(f->uhrzeit(), "1");
        QCOMPARE(werte(f), QStringList(5, QString()));

        // Another body sets up its rows and empties the values.
        f->cmdBerechnen_Click();
        f->koerperKnopf(K::Mond)->click();
        QCOMPARE(werte(f), QStringList(5, QString()));
        QCOMPARE(f->zeilenname(3)->text(), QString());
        QCOMPARE(f->zeilenname(2)->text(), QStringLiteral("Horizontalparallaxe"));

        // Another star's values are not this star's.
        rechnen(f, K::Fixsterne, 28, "21.06.2024", "12:00:00");
        QCOMPARE(f->wert(0)->text(), QStringLiteral("258°26,7'"));
        f->sternliste()->setCurrentIndex(29);
        QCOMPARE(werte(f), QStringList(5, QString()));

        // "t berechnen" shows and hides the longitude and row 4 together.
        f->tBerechnen()->click();
        QVERIFY(!f->laenge()->isVisibleTo(f) && !f->laengeVz()->isVisibleTo(f) && !f->wert(4)->isVisibleTo(f));
        f->tBerechnen()->click();
        QVERIFY(f->laenge()->isVisibleTo(f) && f->laengeVz()->isVisibleTo(f) && f->wert(4)->isVisibleTo(f));
        QCOMPARE(f->zeilenname(4)->text(), QStringLiteral("Ortsstundenwinkel"));
    }

    void protokoll()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmEphemeriden>("frmEphemeriden");
        rechnen(f, K::Sonne, -1, "21.06.2024", "12:00:00", "010°00,0'", "W");
        f->cmdProtokoll_Click();
        QVERIFY(u.dialoge.meldungen.isEmpty());
        // The environment's list of loaded files holds only the protocol path, so the record is
        // written and then opened once.
        QCOMPARE(u.haupt.geladen, QStringList{Protokollpfad()});
        const QByteArray bytes = u.ordner.lesen(Protokollpfad());
        // The raw bytes are checked so that the file's single-byte encoding and CRLF line ends are
        // tested, not only the decoded text. Each record starts after three CRLF.
        QVERIFY(bytes.contains("\r\n\r\n\r\nEphemeriden - Berechnung vom "));
        QVERIFY(bytes.contains("\r\n               L\xE4nge:                  010\xB0" "00,0'W\r\n"));
        QStringList z = Protokollzeilen(u);
        // The header carries the moment of the calculation. It is matched by pattern, and it sits
        // at index 3 after three empty lines at the start of the file.
        QVERIFY(QRegularExpression(R"(^Ephemeriden - Berechnung vom \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d$)")
                    .match(z.value(3)).hasMatch());
        QCOMPARE(z.mid(4), (QStringList{
                               "Eingaben:      Datum                   21.06.2024",
                               "               Uhrzeit [UT1]           12:00:00",
                               "               Gestirn:                Sonne",
                               "               Länge:                  010°00,0'W",
                               "Ergebnis:      Grt =                   359°31,1'",
                               "               Deklination =           23°26,0'N",
                               "               Radius =                15,7'",
                               "               T Sonne =               12:02",
                               "               Ortsstundenwinkel =     349°31,1'",
                           }));

        // Star record, then a Jupiter record without the parallax line, each below the last.
        f->tBerechnen()->click();
        rechnen(f, K::Fixsterne, 28, "21.06.2024", "12:00:00");
        f->cmdProtokoll_Click();
        rechnen(f, K::Jupiter, -1, "21.06.2024", "12:00:00");
        f->cmdProtokoll_Click();
        z = Protokollzeilen(u);
        // The first record has 4 + 9 = 13 lines. Each later one begins with two empty lines and
        // the header: the star record is 3 + 7 = 10 lines and the Jupiter record 3 + 5 = 8.
        QCOMPARE(z.size(), 13 + 10 + 8);
        // Headers are taken from z itself because their timestamps vary. Their prefixes are
        // checked separately afterwards.
        QCOMPARE(z.mid(13), (QStringList{
                                "",
                                "",
                                z.value(15),
                                "Eingaben:      Datum                   21.06.2024",
                                "               Uhrzeit [UT1]           12:00:00",
                                "               Gestirn:                Fixsterne - " + f->sternliste()->itemText(28),
                                "Ergebnis:      Sternwinkel =           258°26,7'",
                                "               Frühlingspunkt =        090°10,6'",
                                "               Grt =                   348°37,3'",
                                "               Deklination =           16°44,6'S",
                                "",
                                "",
                                z.value(25),
                                "Eingaben:      Datum                   21.06.2024",
                                "               Uhrzeit [UT1]           12:00:00",
                                "               Gestirn:                Jupiter",
                                "Ergebnis:      Grt =                   025°47,6'",
                                "               Deklination =           20°38,1'N",
                            }));
        QVERIFY(z[15].startsWith("Ephemeriden - Berechnung vom "));
        QVERIFY(z[25].startsWith("Ephemeriden - Berechnung vom "));
    }

    // The closed star list is narrow; the open one shows every name whole.
    void sternliste_ganz_lesbar()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmEphemeriden>("frmEphemeriden");
        QVERIFY(f);
        const QComboBox* l = f->sternliste();
        const QFontMetrics fm(f->font());
        QString laengster;
        // The widest entry is found with the window's font metrics, not by character count.
        for (int i = 0; i < l->count(); ++i)
            if (fm.horizontalAdvance(l->itemText(i)) > fm.horizontalAdvance(laengster)) laengster = l->itemText(i);
        // The open list's minimum width must be strictly greater than the widest name's width. The
        // failure text reports both widths and the name.
        QVERIFY2(l->view()->minimumWidth() > fm.horizontalAdvance(laengster),
                 qPrintable(QStringLiteral("%1 px for \"%2\" (%3 px)")
                                .arg(l->view()->minimumWidth())
                                .arg(laengster)
                                .arg(fm.horizontalAdvance(laengster))));
    }
};

QTEST_MAIN(TstFrmEphemeriden)
#include "tst_frmEphemeriden.moc"
