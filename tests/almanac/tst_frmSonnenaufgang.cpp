// The rise-and-set window: Sun, Moon and planets through the fields, its checks and messages, the
// waypoint list, the reset of the shown body, and the protocol record as written.

#include "support/Protokollzeilen.h"
#include "support/Testumgebung.h"
#include "support/Wegpunktdatei.h"

#include "almanac/frmSonnenaufgang.h"
#include "core/Textdatei.h"
#include "core/modDatenmodul.h"
#include "core/modProtokoll.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// Two waypoints with positions, then a name-only line. wegpunktliste chooses index 1 through the
// setting and index 2 to show that a name without a position leaves the boxes alone.
const QStringList WEGPUNKTE = {
    Wegpunktzeile("Kiel Leuchtturm", "54°19,2'", "N", "010°07,8'", "E"),
    Wegpunktzeile("Bangkok", "13°42,0'", "N", "100°30,0'", "E"),
    "Nur ein Name",
};

// Position and time as typed: date, latitude, N/S, longitude, E/W, and the offset ("" = zone time).
struct Eingabe {
    QString datum, breite, ns, laenge, ew, utc;
};

// Masks go through setzen with verified results, and the hemisphere letters through their own
// setzen. An empty offset only clicks Option1, so any text already in the offset box stays.
// Otherwise Option2 is clicked first and the offset typed after it.
void Eingeben(frmSonnenaufgang* f, const Eingabe& e)
{
    QVERIFY(f->mskEingabe(0)->setzen(e.datum));
    QVERIFY(f->mskEingabe(1)->setzen(e.breite));
    f->txtVzPhi()->setzen(e.ns);
    QVERIFY(f->mskEingabe(2)->setzen(e.laenge));
    f->txtVzLambda()->setzen(e.ew);
    if (e.utc.isEmpty()) {
        f->Option1()->click();
    } else {
        f->Option2()->click();
        f->txtUTC()->setText(e.utc);
    }
}

// Kiel in zone time. The expected captions show UTC+1 here and UTC at 0° longitude, which fits
// longitude divided by 15 and rounded: 10°07,8' gives 0.675, rounded to 1.
const Eingabe KIEL{"21.06.2024", "54°19,2'", "N", "010°07,8'", "E", ""};

// Every test except wegpunktliste and wegpunktdateiFehlt opens the window through this helper with
// the WEGPUNKTE lines.
frmSonnenaufgang* Oeffnen(Fensterumgebung& u)
{
    return Ueber_Wegpunkten_oeffnen<frmSonnenaufgang>(u, "frmSonnenaufgang", WEGPUNKTE);
}

}  // namespace

// This lets QTest::addColumn<Eingabe> and QFETCH store the struct in the test data.
Q_DECLARE_METATYPE(Eingabe)

class TstFrmSonnenaufgang : public QObject {
    Q_OBJECT

private slots:
    // The record confirms the label order: index 0 true rise, 1 visible, 2 civil, 3 nautical, 4
    // astronomical twilight. The same five follow for the set side, then culmination. "d. s."
    // appears at 70° N midsummer and "n. s." in polar night.
    void sonne_data()
    {
        QTest::addColumn<Eingabe>("e");
        // lblSA(0..4), lblSU(0..4), lblKulm; "" is not checked, a trailing "*" checks the start only.
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<QString>("titel");
        QTest::newRow("Kiel Zonenzeit") << KIEL
            << QStringList{"03:53", "03:45", "02:49", "00:50", "d. s.", "20:50", "20:58", "21:54", "23:53", "d. s.", "12:21"}
            << " Auf- und Untergangszeiten Sonne (UTC+1) ";
        // Every time is one hour later than in zone time. The nautical end moves from 23:53 to
        // 00:53 of the next day and carries the day number, "22. 00:53".
        QTest::newRow("Kiel UTC+2: Dämmerung am Folgetag")
            << Eingabe{"21.06.2024", "54°19,2'", "N", "010°07,8'", "E", "+2"}
            << QStringList{"04:53", "04:45", "03:49", "01:50", "d. s.", "21:50", "21:58", "22:54", "22. 00:53", "d. s.", "13:21"}
            << " Auf- und Untergangszeiten Sonne (UTC+2) ";
        QTest::newRow("Äquator UTC")
            << Eingabe{"20.03.2024", "00°00,0'", "N", "000°00,0'", "E", ""}
            << QStringList{"", "06:04", "", "", "", "", "18:11", "", "", "", "12:07"}
            << " Auf- und Untergangszeiten Sonne (UTC)";
        QTest::newRow("70° N Mittsommer")
            << Eingabe{"21.06.2024", "70°00,0'", "N", "020°00,0'", "E", ""}
            << QStringList{"d. s.", "d. s.", "d. s.", "d. s.", "d. s.", "d. s.", "d. s.", "d. s.", "d. s.", "d. s.", ""}
            << " Auf- und Untergangszeiten Sonne (UTC+1) ";
        // In polar night the civil times 09:35 and 13:42 remain. The true and visible set labels
        // are checked only to start with "n. s", as the trailing "*" marks.
        QTest::newRow("70° N Polarnacht")
            << Eingabe{"21.12.2024", "70°00,0'", "N", "020°00,0'", "E", ""}
            << QStringList{"n. s.", "n. s.", "09:35", "", "", "n. s*", "n. s*", "13:42", "", "", ""}
            << " Auf- und Untergangszeiten Sonne (UTC+1) ";
        // Only culmination is checked. 12:21 at UTC+1 is 11:21 UT, and minus 5:30 that gives
        // 05:51. The caption keeps "-5,5" unrounded, unlike the moon-phase caption.
        QTest::newRow("UTC -5,5 im Titel")
            << Eingabe{"21.06.2024", "54°19,2'", "N", "010°07,8'", "E", "-5,5"}
            << QStringList{"", "", "", "", "", "", "", "", "", "", "05:51"}
            << " Auf- und Untergangszeiten Sonne (UTC-5,5) ";
    }
    void sonne()
    {
        QFETCH(Eingabe, e);
        QFETCH(QStringList, erwartet);
        QFETCH(QString, titel);
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        Eingeben(f, e);
        // Return in the latitude mask starts the computation.
        QTest::keyClick(f->mskEingabe(1), Qt::Key_Return);
        QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(u.dialoge.meldungen.value(0).text));
        QList<QLabel*> labels;
        for (int k = 0; k < 5; ++k) labels << f->lblSA(k);
        for (int k = 0; k < 5; ++k) labels << f->lblSU(k);
        labels << f->lblKulm();
        for (int i = 0; i < labels.size(); ++i) {
            const QString soll = erwartet[i];
            const QString ist = labels[i]->text();
            if (soll.endsWith('*')) QVERIFY2(ist.startsWith(soll.chopped(1)), qPrintable(QString("%1: %2").arg(i).arg(ist)));
            else if (!soll.isEmpty()) QVERIFY2(ist == soll, qPrintable(QString("Label %1: %2 statt %3").arg(i).arg(ist, soll)));
        }
        QCOMPARE(f->rahmentitel(0), titel);
    }

    void mond_data()
    {
        QTest::addColumn<Eingabe>("e");
        QTest::addColumn<QString>("aufgang");
        QTest::addColumn<QString>("untergang");
        // Kiel's moon set, 02:19, comes after midnight and is shown without a day number, unlike
        // the Sun's twilight at UTC+2.
        QTest::newRow("Kiel") << KIEL << "21:26" << "02:19";
        // At 70° N both labels carry the same word, "immer sichtbar" or "nicht sichtbar", instead
        // of a time.
        QTest::newRow("70° N zirkumpolar") << Eingabe{"15.12.2024", "70°00,0'", "N", "020°00,0'", "E", ""}
                                           << "immer sichtbar" << "immer sichtbar";
        QTest::newRow("70° N unter dem Horizont") << Eingabe{"02.12.2024", "70°00,0'", "N", "020°00,0'", "E", ""}
                                                  << "nicht sichtbar" << "nicht sichtbar";
        QTest::newRow("Bangkok, Untergang über den Greenwich-Meridian")
            << Eingabe{"22.01.2024", "13°42,0'", "N", "100°30,0'", "E", "7"} << "15:12" << "03:43";
    }
    void mond()
    {
        QFETCH(Eingabe, e);
        QFETCH(QString, aufgang);
        QFETCH(QString, untergang);
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        f->Auswahl(1)->click();
        QCOMPARE(f->sichtbarerKoerper(), 1);
        Eingeben(f, e);
        f->cmdBerechnen_Click();
        QCOMPARE(f->lblMA()->text(), aufgang);
        QCOMPARE(f->lblMU()->text(), untergang);
        // The offset differs between rows, so only the start of the caption is compared.
        QVERIFY(f->rahmentitel(1).startsWith(" Auf- und Untergangszeiten Mond (UTC"));
        // The Sun's frame was not computed.
        QCOMPARE(f->lblKulm()->text(), QStringLiteral("---"));
    }

    void planeten()
    {
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        f->Auswahl(2)->click();
        Eingeben(f, KIEL);
        f->cmdBerechnen_Click();
        // Rows 1 to 4 are Venus, Mars, Jupiter and Saturn, the order the record lists them in.
        // Each row holds rise, culmination and set.
        const QStringList soll[4] = {{"04:03", "12:42", "21:20"}, {"01:25", "08:47", "16:10"},
                                     {"02:26", "10:37", "18:47"}, {"00:14", "05:44", "11:13"}};
        for (int p = 1; p <= 4; ++p)
            QCOMPARE((QStringList{f->lblPA(p)->text(), f->lblPK(p)->text(), f->lblPU(p)->text()}), soll[p - 1]);
        QCOMPARE(f->rahmentitel(2), QStringLiteral(" Auf- und Untergangszeiten Planeten (UTC+1) "));

        // The help's example: a planet's set after midnight shows its time without a day.
        Eingeben(f, Eingabe{"21.06.2024", "54°30,0'", "N", "010°16,5'", "E", "5"});
        f->cmdBerechnen_Click();
        // At UTC+5 Venus sets at 01:20 after midnight, with no day prefix such as the Sun's
        // twilight labels carry.
        QCOMPARE((QStringList{f->lblPA(1)->text(), f->lblPK(1)->text(), f->lblPU(1)->text()}),
                 (QStringList{"08:01", "16:41", "01:20"}));
    }

    void pruefungen_data()
    {
        QTest::addColumn<Eingabe>("e");
        // For message 1, the column already holds the leading space and quotes that follow the
        // message stem. An empty kulmination requires only the hh:mm form.
        QTest::addColumn<QString>("meldung");  // field name of message 1, "7" for message 7, "" none
        QTest::addColumn<QString>("kulmination");
        QTest::newRow("UTC 13") << Eingabe{"21.06.2024", "54°19,2'", "N", "010°07,8'", "E", "13"} << " 'UTC'" << "---";
        // 13 is refused while -12 is accepted. -12 moves culmination from 11:21 UT back to 23:21,
        // shown without a day.
        QTest::newRow("UTC -12 gilt") << Eingabe{"21.06.2024", "54°19,2'", "N", "010°07,8'", "E", "-12"} << "" << "23:21";
        QTest::newRow("UTC abc") << Eingabe{"21.06.2024", "54°19,2'", "N", "010°07,8'", "E", "abc"} << " 'UTC'" << "---";
        QTest::newRow("Datum ungültig") << Eingabe{"31.02.2024", "54°19,2'", "N", "010°07,8'", "E", ""} << " 'Datum'" << "---";
        QTest::newRow("Datum unvollständig") << Eingabe{"21.06.20__", "54°19,2'", "N", "010°07,8'", "E", ""} << " 'Datum'" << "---";
        QTest::newRow("Breite 90°00,0' gilt") << Eingabe{"21.06.2024", "90°00,0'", "N", "010°07,8'", "E", ""} << "" << "";
        // 90°00,0' passes while 90°00,1' is refused; a minutes value of 60 is refused as well.
        QTest::newRow("Breite 90°00,1'") << Eingabe{"21.06.2024", "90°00,1'", "N", "010°07,8'", "E", ""} << " 'Breite'" << "---";
        QTest::newRow("Breite 60 Minuten") << Eingabe{"21.06.2024", "54°60,0'", "N", "010°07,8'", "E", ""} << " 'Breite'" << "---";
        QTest::newRow("Länge 180°00,1'") << Eingabe{"21.06.2024", "54°19,2'", "N", "180°00,1'", "E", ""} << " 'Länge'" << "---";
        // Years 1949 and 2051 give message 7 and are still computed; the last day of 2050 gives no
        // message.
        QTest::newRow("1949: Meldung 7, dann gerechnet") << Eingabe{"21.06.1949", "54°19,2'", "N", "010°07,8'", "E", ""} << "7" << "";
        QTest::newRow("2051: Meldung 7, dann gerechnet") << Eingabe{"21.06.2051", "54°19,2'", "N", "010°07,8'", "E", ""} << "7" << "";
        QTest::newRow("2050 ohne Meldung") << Eingabe{"31.12.2050", "54°19,2'", "N", "010°07,8'", "E", ""} << "" << "";
        // pruefungen types "abc" into the offset box first, so this row shows that zone time never
        // reads the box.
        QTest::newRow("UTC wird bei Zonenzeit nicht gelesen") << Eingabe{"21.06.2024", "54°19,2'", "N", "010°07,8'", "E", ""} << "" << "12:21";
    }
    void pruefungen()
    {
        QFETCH(Eingabe, e);
        QFETCH(QString, meldung);
        QFETCH(QString, kulmination);
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        // "abc" survives in the offset box whenever a row uses zone time, because Eingeben then
        // only clicks Option1.
        f->txtUTC()->setText("abc");
        Eingeben(f, e);
        f->cmdBerechnen_Click();
        if (meldung.isEmpty()) {
            QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(u.dialoge.meldungen.value(0).text));
        } else if (meldung == "7") {
            QCOMPARE(u.dialoge.meldungen.size(), 1);
            QCOMPARE(u.dialoge.meldungen[0].hilfeThema, 7);
            // The message text holds a CRLF between its two lines.
            QCOMPARE(u.dialoge.meldungen[0].text,
                     QStringLiteral("Bei der angegebenen Genauigkeit ist dieses Programm\r\nvon 1950 bis 2050 einsetzbar!"));
        } else {
            QCOMPARE(u.dialoge.meldungen.size(), 1);
            QCOMPARE(u.dialoge.meldungen[0].text, "Bitte prüfen Sie Ihre Eingaben im Feld " + meldung);
        }
        // Rows like 1949 have no fixed culmination here, so only its form is required.
        if (kulmination.isEmpty()) QVERIFY(f->lblKulm()->text().contains(QRegularExpression("^\\d\\d:\\d\\d$")));
        else QCOMPARE(f->lblKulm()->text(), kulmination);
    }

    void wegpunktliste()
    {
        Fensterumgebung u;
        u.ordner.datei("WP_Standard.txt", WEGPUNKTE);
        // The setting is a zero-based index: "1" chooses Bangkok, the second line, whose position
        // fills both masks on opening.
        Einstellung_speichern("Dateien", "Wegpunkt", "1");
        Einstellungen_laden();
        auto* f = u.oeffnen<frmSonnenaufgang>("frmSonnenaufgang");
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QCOMPARE(f->cboWegpunkt()->count(), 3);
        QCOMPARE(f->cboWegpunkt()->currentText(), QStringLiteral("Bangkok"));
        QCOMPARE(f->mskEingabe(1)->anzeige(), QStringLiteral("13°42,0'"));
        QCOMPARE(f->mskEingabe(2)->anzeige(), QStringLiteral("100°30,0'"));

        f->cmdBerechnen_Click();
        // Bangkok is computed first so that the reset on the next choice can be seen.
        QVERIFY(f->lblKulm()->text() != "---");
        f->cboWegpunkt()->setCurrentIndex(0);  // results reset, boxes and letters filled
        QCOMPARE(f->lblKulm()->text(), QStringLiteral("---"));
        QCOMPARE(f->mskEingabe(1)->anzeige(), QStringLiteral("54°19,2'"));
        QCOMPARE(f->mskEingabe(2)->anzeige(), QStringLiteral("010°07,8'"));
        QCOMPARE(f->txtVzPhi()->buchstabe(), QStringLiteral("N"));
        QCOMPARE(f->txtVzLambda()->buchstabe(), QStringLiteral("E"));

        f->cboWegpunkt()->setCurrentIndex(2);  // a name without a position leaves the boxes alone
        QCOMPARE(f->mskEingabe(1)->anzeige(), QStringLiteral("54°19,2'"));
        QVERIFY(u.dialoge.meldungen.isEmpty());

        // Typing into a masked box or toggling a letter: no waypoint any more, results reset.
        for (int i = 0; i < 3; ++i) {
            // For each of the three masks, Home then a digit changes the text and drops the
            // waypoint to index -1.
            f->cboWegpunkt()->setCurrentIndex(0);
            QTest::keyClick(f->mskEingabe(i), Qt::Key_Home);
            QTest::keyClick(f->mskEingabe(i), Qt::Key_1);
            QVERIFY2(f->cboWegpunkt()->currentIndex() == -1, qPrintable(QString::number(i)));
        }
        f->cboWegpunkt()->setCurrentIndex(0);
        f->cmdBerechnen_Click();
        f->txtVzPhi()->umschalten();
        QCOMPARE(f->txtVzPhi()->buchstabe(), QStringLiteral("S"));
        // Toggling the latitude letter also drops the waypoint and clears the computed
        // culmination.
        QCOMPARE(f->cboWegpunkt()->currentIndex(), -1);
        QCOMPARE(f->lblKulm()->text(), QStringLiteral("---"));
    }

    // No waypoint file is created here. The window still opens, with one message for help topic 12
    // and an empty list.
    void wegpunktdateiFehlt()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmSonnenaufgang>("frmSonnenaufgang");
        QVERIFY(f);
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].hilfeThema, 12);
        QCOMPARE(f->cboWegpunkt()->count(), 0);
    }

    // The Zeitzone setting -3 fills the offset box and chooses Option2, and the Sun is the body
    // shown first.
    void vorgabenUndZuruecksetzen()
    {
        Fensterumgebung u;
        Einstellung_speichern("Allgemein", "Zeitzone", "-3");
        Einstellungen_laden();
        auto* f = Oeffnen(u);
        QCOMPARE(f->mskEingabe(0)->anzeige(), QDate::currentDate().toString("dd.MM.yyyy"));
        QCOMPARE(f->txtUTC()->text(), QStringLiteral("-3"));
        QVERIFY(f->Option2()->isChecked());
        QCOMPARE(f->sichtbarerKoerper(), 0);

        // Sun computed, then the Moon: each frame keeps its own results.
        Eingeben(f, KIEL);
        f->cmdBerechnen_Click();
        f->Auswahl(1)->click();
        // The Moon caption has no offset until the Moon is computed. After that, the Sun's
        // culmination 12:21 is still in place.
        QCOMPARE(f->rahmentitel(1), QStringLiteral(" Auf- und Untergangszeiten Mond "));
        f->cmdBerechnen_Click();
        QCOMPARE(f->lblMA()->text(), QStringLiteral("21:26"));
        QCOMPARE(f->lblKulm()->text(), QStringLiteral("12:21"));

        // A change resets only the shown body.
        f->Option1()->click();
        // Option1 was already chosen by Eingeben(KIEL), yet the click still resets the Moon labels
        // while the Sun's stay.
        QCOMPARE(f->lblMA()->text(), QStringLiteral("---"));
        QCOMPARE(f->lblKulm()->text(), QStringLiteral("12:21"));
        f->cmdBerechnen_Click();
        QVERIFY(f->lblMA()->text() != "---");
        // Going into the offset box chooses "UTC ±", a change of the display like a click.
        QFocusEvent hinein(QEvent::FocusIn, Qt::MouseFocusReason);
        // QApplication::sendEvent delivers the focus-in straight to the box without the window
        // holding focus.
        QApplication::sendEvent(f->txtUTC(), &hinein);
        QVERIFY(f->Option2()->isChecked());
        QCOMPARE(f->lblMA()->text(), QStringLiteral("---"));
        f->Auswahl(0)->click();
        // Back on the Sun, its culmination and caption are untouched by the resets made while the
        // Moon was shown.
        QCOMPARE(f->lblKulm()->text(), QStringLiteral("12:21"));
        QCOMPARE(f->rahmentitel(0), QStringLiteral(" Auf- und Untergangszeiten Sonne (UTC+1) "));
        f->txtUTC()->setText("2");
        // The Sun is the shown body now, so editing the offset resets its culmination.
        QCOMPARE(f->lblKulm()->text(), QStringLiteral("---"));
    }

    void protokoll()
    {
        Fensterumgebung u;
        auto* f = Oeffnen(u);
        u.dialoge.leeren();
        Eingeben(f, KIEL);
        f->cmdBerechnen_Click();
        f->cmdProtokoll_Click();
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QCOMPARE(u.haupt.geladen, QStringList{Protokollpfad()});
        const QByteArray bytes = u.ordner.lesen(Protokollpfad());
        QVERIFY(bytes.startsWith("Pelagrix - Protokoll\r\n\r\n\r\nAuf- und Unterg\xE4nge - Berechnung vom "));
        // The degree sign is byte B0 and the umlauts E4 and FC in Windows-1252. The literal is
        // split after \xB0 so that "19" is not read into the hex escape.
        QVERIFY(bytes.contains("\r\n               Breite                  54\xB0" "19,2'\r\n"));
        QVERIFY(bytes.contains("\r\nb\xFCrgerliche D\xE4mmerung           02:49                  21:54\r\n"));
        QVERIFY(bytes.endsWith("12:21\r\n"));

        const QStringList z = Protokollzeilen(u.ordner);
        QVERIFY(QRegularExpression(R"(^Auf- und Untergänge - Berechnung vom \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d$)")
                    .match(z[3]).hasMatch());
        // The Sun record lists inputs, then the caption plus eight spaces, then astronomical,
        // nautical and civil twilight, then visible and true rise and set. This is the reverse of
        // the label index order.
        const QStringList soll = {
            "Eingaben:      Datum                   21.06.2024",
            "               Breite                  54°19,2'",
            "               Länge                   010°07,8'",
            "",
            " Auf- und Untergangszeiten Sonne (UTC+1)         ",
            "                               Beginn                  Ende",
            "astronomische Dämmerung         d. s.                  d. s.",
            "nautische Dämmerung             00:50                  23:53",
            "bürgerliche Dämmerung           02:49                  21:54",
            "                               Aufgang                Untergang",
            "sichtbarer Auf-/Untergang       03:45                  20:58",
            "wahrer Auf-/Untergang           03:53                  20:50",
            "Kulmination                                 12:21",
        };
        QCOMPARE(z.mid(4), soll);

        // The Moon's record; also written when nothing was computed, "---" as shown.
        f->Auswahl(1)->click();
        f->cmdProtokoll_Click();
        QVERIFY(u.dialoge.meldungen.isEmpty());
        // Choosing the Moon without computing still writes a record, which starts six lines past
        // the Sun record's length. The name is padded to 32 characters before the first "---".
        const QStringList mond = Protokollzeilen(u.ordner).mid(z.size() + 6);
        QCOMPARE(mond, (QStringList{"", " Auf- und Untergangszeiten Mond " + QString(8, ' '),
                                    QString(31, ' ') + "Aufgang                Untergang",
                                    "Mondauf-/untergang" + QString(14, ' ') + "---" + QString(18, ' ') + "---"}));

        f->Auswahl(2)->click();
        f->cmdBerechnen_Click();
        f->cmdProtokoll_Click();
        const QStringList p = Protokollzeilen(u.ordner);
        // The planet record ends the file: an empty line, the caption plus eight spaces, a header,
        // then one line per planet with rise, culmination and set.
        QCOMPARE(p.mid(p.size() - 7), (QStringList{
                                          "",
                                          " Auf- und Untergangszeiten Planeten (UTC+1)         ",
                                          "                      Aufgang       Kulmination       Untergang",
                                          "Venus                  04:03           12:42           21:20",
                                          "Mars                   01:25           08:47           16:10",
                                          "Jupiter                02:26           10:37           18:47",
                                          "Saturn                 00:14           05:44           11:13",
                                      }));
    }
};

QTEST_MAIN(TstFrmSonnenaufgang)
#include "tst_frmSonnenaufgang.moc"
