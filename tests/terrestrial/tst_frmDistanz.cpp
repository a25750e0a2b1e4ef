// The distance, speed and time windows at sea and inland: the three modes through the fields, the
// arrival time, the messages, the menu's choice between the two windows and their shared placement,
// and the protocol records as written.

#include "support/Testumgebung.h"

#include "core/Textdatei.h"
#include "core/modFehlerbehandlung.h"
#include "core/modDatenmodul.h"
#include "core/modProtokoll.h"
#include "shell/Fensterkatalog.h"
#include "terrestrial/frmDistanz.h"
#include "terrestrial/frmDistanz2.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// Returns the label whose buddy is the given field, searching every label of the window, or null
// when no label names that field as its buddy.
QLabel* Beschriftung(QWidget* fenster, QWidget* feld)
{
    for (QLabel* l : fenster->findChildren<QLabel*>())
        if (l->buddy() == feld) return l;
    return nullptr;
}

}  // namespace

class TstFrmDistanz : public QObject {
    Q_OBJECT

    static frmDistanz* Oeffnen(Fensterumgebung& u, bool binnen)
    {
        // The inland window is opened by its own catalog name but handed back through a frmDistanz
        // pointer, so every accessor used below serves both windows alike.
        return binnen ? u.oeffnen<frmDistanz2>("frmDistanz2") : u.oeffnen<frmDistanz>("frmDistanz");
    }

private slots:
    // Each row holds the mode, the first field's text, and then the time mask's text in modes 1
    // and 2 or the second text field's text in mode 3, together with the expected result, message
    // and time box.
    void rechnung_data()
    {
        QTest::addColumn<bool>("binnen");
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("erster");
        QTest::addColumn<QString>("zweiter");   // time span box or speed box
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<QString>("meldung");   // message 1's field, empty without
        QTest::addColumn<QString>("zeitfeld");  // the time box afterwards (modes 1, 2)
        // 6 kn over 02:30, that is 2,5 h, gives 15,00 sm; the inland rows use the same arithmetic
        // with km/h and km.
        QTest::newRow("Distanz") << false << 1 << "6" << "02:30" << "15,00 sm" << "" << "02:30";
        QTest::newRow("Distanz, Zeit 0") << false << 1 << "6" << "00:00" << "0,00 sm" << "" << "00:00";
        QTest::newRow("Distanz, 30 h") << false << 1 << "6" << "30:00" << "180,00 sm" << "" << "30:00";
        // 60 × (2 + 59/60) = 179,00 sm, so the minutes count as sixtieths of an hour, not
        // hundredths.
        QTest::newRow("Distanz, 02:59") << false << 1 << "60" << "02:59" << "179,00 sm" << "" << "02:59";
        // Minute 60 is refused: the result stays "---", message 1 names the time field, and the
        // box keeps 02:60 as typed.
        QTest::newRow("Distanz, 02:60") << false << 1 << "6" << "02:60" << "---" << " 'Zeit'" << "02:60";
        // Blanks in the mask are completed with zeros, so 2_:3_ becomes 20:30 and 6 × 20,5 =
        // 123,00 sm.
        QTest::newRow("Distanz, ergänzt") << false << 1 << "6" << "2_:3_" << "123,00 sm" << "" << "20:30";
        QTest::newRow("Distanz, ohne Fahrt") << false << 1 << "" << "02:30" << "---" << " 'Fahrt'" << "02:30";
        // 15 sm in 2,5 h give 6,00 kn; a zero time cannot divide here and names 'Zeit', whereas in
        // mode 1 a zero time simply gives 0,00 sm.
        QTest::newRow("Fahrt") << false << 2 << "15" << "02:30" << "6,00 kn" << "" << "02:30";
        QTest::newRow("Fahrt, Zeit 0") << false << 2 << "15" << "00:00" << "---" << " 'Zeit'" << "00:00";
        QTest::newRow("Fahrt, ohne Distanz") << false << 2 << "" << "02:30" << "---" << " 'Distanz'" << "02:30";
        // In mode 3 the speed comes from the second text field: 15 / 6 = 2,5 h is shown as
        // 02:30:00 h, and 10 / 3 = 3,333 h as 03:20:00 h. The time mask is not checked, so
        // zeitfeld is empty.
        QTest::newRow("Zeitspanne") << false << 3 << "15" << "6" << "02:30:00 h" << "" << "";
        QTest::newRow("Zeitspanne 10/3") << false << 3 << "10" << "3" << "03:20:00 h" << "" << "";
        QTest::newRow("Zeitspanne, Fahrt 0") << false << 3 << "10" << "0" << "---" << " 'Fahrt'" << "";
        QTest::newRow("Zeitspanne, ohne Distanz") << false << 3 << "" << "3" << "---" << " 'Distanz'" << "";
        // Inland: 12 km/h × 1,25 h = 15 km, 15 km / 1,25 h = 12 km/h, and 15 / 12 = 1,25 h, shown
        // as 01:15:00 h.
        QTest::newRow("binnen Distanz") << true << 1 << "12" << "01:15" << "15,00 km" << "" << "01:15";
        QTest::newRow("binnen Fahrt") << true << 2 << "15" << "01:15" << "12,00 km/h" << "" << "01:15";
        QTest::newRow("binnen Zeitspanne") << true << 3 << "15" << "12" << "01:15:00 h" << "" << "";
    }
    // Runs one row: it opens the window, picks the mode, fills the two inputs, presses Return, and
    // then checks the result, the messages and the time box.
    void rechnung()
    {
        QFETCH(bool, binnen);
        QFETCH(int, modus);
        QFETCH(QString, erster);
        QFETCH(QString, zweiter);
        QFETCH(QString, ergebnis);
        QFETCH(QString, meldung);
        QFETCH(QString, zeitfeld);
        Fensterumgebung u;
        u.bereich.show();
        frmDistanz* f = Oeffnen(u, binnen);
        QVERIFY(f);
        // The mode is picked before any text is entered, because clicking a mode clears the
        // inputs, as modusUndBeschriftung shows.
        f->Option(modus)->click();
        f->txtEingabe(0)->setText(erster);
        // setzen must accept even 02:60 and 2_:3_; only the computation judges these values.
        if (modus == 3) f->txtEingabe(1)->setText(zweiter);
        else QVERIFY(f->mskEingabe(0)->setzen(zweiter));
        // Return in the first field is expected to start the computation, since no button is
        // clicked here.
        QTest::keyClick(f->txtEingabe(0), Qt::Key_Return);
        QCOMPARE(f->lblAusgabe()->text(), ergebnis);
        if (meldung.isEmpty()) {
            // A valid row must raise no message; if one does appear, its text is shown on failure.
            QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(u.dialoge.meldungen.value(0).text));
        } else {
            QCOMPARE(u.dialoge.meldungen.size(), 1);
            // The field names in the rows carry a leading space because Meldungstext builds
            // message 1's full text around them.
            QCOMPARE(u.dialoge.meldungen[0].text, Meldungstext(1, meldung));
        }
        // Afterwards the time box must show its completed value, for example 20:30 for an input of
        // 2_:3_.
        if (!zeitfeld.isEmpty()) QCOMPARE(f->mskEingabe(0)->anzeige(), zeitfeld);
    }

    void modusUndBeschriftung_data()
    {
        QTest::addColumn<bool>("binnen");
        QTest::addColumn<int>("modus");
        QTest::addColumn<QStringList>("texte");  // caption 1, caption of the visible second row, result caption
        QTest::newRow("See Distanz") << false << 1 << QStringList{"Fahrt", "Zeitspanne", "Distanz"};
        QTest::newRow("See Fahrt") << false << 2 << QStringList{"Distanz", "Zeitspanne", "Fahrt"};
        QTest::newRow("See Zeitspanne") << false << 3 << QStringList{"Distanz", "Fahrt", "Zeitspanne"};
        QTest::newRow("Binnen Zeitspanne") << true << 3 << QStringList{"Distanz", "Fahrt", "Zeitspanne"};
    }
    void modusUndBeschriftung()
    {
        QFETCH(bool, binnen);
        QFETCH(int, modus);
        QFETCH(QStringList, texte);
        Fensterumgebung u;
        frmDistanz* f = Oeffnen(u, binnen);
        // Mode 1 is selected when the window opens.
        QVERIFY(f->Option(1)->isChecked());
        f->txtEingabe(0)->setText("5");
        // Clicking a mode empties the first field and resets the time mask to its blank pattern,
        // so values never carry over from one mode to the next.
        f->Option(modus)->click();
        QVERIFY(f->txtEingabe(0)->text().isEmpty());
        QCOMPARE(f->mskEingabe(0)->anzeige(), QStringLiteral("__:__"));
        const bool zeit = modus == 3;
        // Mode 3 swaps the time mask for the second text field and shows the ETA checkbox; modes 1
        // and 2 hide both.
        QCOMPARE(f->mskEingabe(0)->isVisibleTo(f), !zeit);
        QCOMPARE(f->txtEingabe(1)->isVisibleTo(f), zeit);
        QCOMPARE(f->chkETA()->isVisibleTo(f), zeit);
        QCOMPARE(Beschriftung(f, f->txtEingabe(0))->text(), texte[0]);
        QCOMPARE(Beschriftung(f, zeit ? static_cast<QWidget*>(f->txtEingabe(1)) : f->mskEingabe(0))->text(), texte[1]);
        // The unit is the first label inside the first field's parent. It is the speed unit in
        // mode 1 and the distance unit otherwise, and the inland "km" is padded to four
        // characters.
        const QString einheit = f->txtEingabe(0)->parentWidget()->findChild<QLabel*>()->text();
        QCOMPARE(einheit, binnen ? (modus == 1 ? "km/h" : "km  ") : (modus == 1 ? "kn" : "sm"));
        QVERIFY(f->findChildren<QLabel*>().contains(f->lblAusgabe()));
        // The ETA result label stays hidden until the ETA checkbox is checked.
        QVERIFY(!f->lblETA()->isVisibleTo(f));
    }

    void eta()
    {
        Fensterumgebung u;
        u.bereich.show();
        auto* f = Oeffnen(u, false);
        // ETA belongs to mode 3. Checking the box shows the date box and the ETA label, fills in
        // today's date and moves the focus to the date.
        f->Option(3)->click();
        f->chkETA()->click();
        QVERIFY(f->mskEingabe(2)->isVisibleTo(f));
        QVERIFY(f->lblETA()->isVisibleTo(f));
        QCOMPARE(f->mskEingabe(2)->anzeige(), QDate::currentDate().toString("dd.MM.yyyy"));
        QCOMPARE(f->focusWidget(), f->mskEingabe(2));

        f->mskEingabe(2)->setzen("01.05.2024");
        // Only the hour is given; the blanks of the minutes and seconds are completed, giving
        // 22:00:00.
        f->mskEingabe(1)->setzen("22:__:__");
        f->txtEingabe(0)->setText("15");
        f->txtEingabe(1)->setText("6");
        f->cmdBerechnen_Click();
        QCOMPARE(f->lblAusgabe()->text(), QStringLiteral("02:30:00 h"));
        // 15 sm at 6 kn take 02:30:00, and 22:00 plus 2:30 on 01.05 passes midnight to 00:30 on
        // 02.05.
        QCOMPARE(f->lblETA()->text(), QStringLiteral("02.05.2024 - 00:30:00"));
        QCOMPARE(f->mskEingabe(1)->anzeige(), QStringLiteral("22:00:00"));

        // An impossible date or time is named; the date box is taken as it stands.
        f->mskEingabe(2)->setzen("31.02.2024");
        // Two failing computations in a row, first with 31.02.2024 and then with a valid date but
        // hour 25, each add their own message.
        f->cmdBerechnen_Click();
        f->mskEingabe(2)->setzen("01.05.2024");
        f->mskEingabe(1)->setzen("25:00:00");
        f->cmdBerechnen_Click();
        QCOMPARE(u.dialoge.meldungen.size(), 2);
        QCOMPARE(u.dialoge.meldungen[0].text, Meldungstext(1, " 'Startdatum'"));
        QCOMPARE(u.dialoge.meldungen[1].text, Meldungstext(1, " 'Startzeit'"));
        // After the time error the focus is in the start time box and the result is reset to
        // "---".
        QCOMPARE(f->focusWidget(), f->mskEingabe(1));
        QCOMPARE(f->lblAusgabe()->text(), QStringLiteral("---"));

        // Unchecking ETA hides the date box and empties both the date mask and the start time
        // mask.
        f->chkETA()->click();
        QVERIFY(!f->mskEingabe(2)->isVisibleTo(f));
        QCOMPARE(f->mskEingabe(2)->anzeige(), QStringLiteral("__.__.____"));
        QCOMPARE(f->mskEingabe(1)->anzeige(), QStringLiteral("__:__:__"));
    }

    void menueUndPlatzierung()
    {
        Fensterumgebung u;
        const Katalogeintrag* e = Katalogeintrag_zu("frmDistanz");
        QVERIFY(e && e->erzeugen);
        // Menueziel picks the window from the setting Allgemein/Binnen. The catalog entry gives
        // frmDistanz by default and frmDistanz2 once the setting is saved as 1 and the settings
        // are reloaded.
        QCOMPARE(Menueziel(*e), QStringLiteral("frmDistanz"));
        Einstellung_speichern("Allgemein", "Binnen", "1");
        Einstellungen_laden();
        QCOMPARE(Menueziel(*e), QStringLiteral("frmDistanz2"));

        // With window settings on, the sea window's frame is moved to (40, 30) and closed; the
        // inland window then opens at that same point, so both windows share one stored placement.
        u.haupt.fenstereinstellungen = true;
        auto* see = Oeffnen(u, false);
        see->rahmen()->move(40, 30);
        see->rahmen()->close();
        auto* binnen = qobject_cast<frmDistanz2*>(u.oeffnen(Menueziel(*e)));
        QVERIFY(binnen);
        QCOMPARE(binnen->windowTitle(), QStringLiteral("Distanz, Fahrt und Zeit - für Binnenschiffer"));
        // The status title is the window title without the dash.
        QCOMPARE(binnen->rahmen()->pos(), QPoint(40, 30));
        QCOMPARE(binnen->statustitel(), QStringLiteral("Distanz, Fahrt und Zeit für Binnenschiffer"));
    }

    void protokoll_data()
    {
        QTest::addColumn<bool>("binnen");
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("mitEta");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QStringList>("zeilen");
        QTest::newRow("See Distanz") << false << 1 << false << "Distanz" << QStringList{
            "Eingaben:      Fahrt [kn]              6 kn",
            "               Zeitspanne [hh:mm]      02:30 h",
            "Ergebnis:      Distanz =               15,00 sm"};
        QTest::newRow("See Fahrt") << false << 2 << false << "Fahrt" << QStringList{
            "Eingaben:      Distanz [sm]            6 sm",
            "               Zeitspanne [hh:mm]      02:30 h",
            "Ergebnis:      Fahrt =                 2,40 kn"};
        // 6 sm at 2,5 kn take 2,4 h = 02:24:00, and from 22:00 that reaches 00:24 on the next day.
        // In mode 1, 6 kn × 2,5 h = 15,00 sm, and in mode 2, 6 sm / 2,5 h = 2,40 kn. Only the sea
        // mode-3 row with ETA adds the Startzeit and ETA lines.
        QTest::newRow("See Zeit mit ETA") << false << 3 << true << "Zeit" << QStringList{
            "Eingaben:      Distanz [sm]            6 sm",
            "               Fahrt [kn]              2,5 kn",
            "Ergebnis:      Zeitspanne =            02:24:00 h",
            "Startzeit:     01.05.2024 - 22:00:00",
            "ETA:           02.05.2024 - 00:24:00"};
        QTest::newRow("Binnen Distanz") << true << 1 << false << "Distanz" << QStringList{
            "Eingaben:      Fahrt [km/h]            6 km/h",
            "               Zeitspanne [hh:mm]      02:30 h",
            "Ergebnis:      Distanz =               15,00 km"};
        QTest::newRow("Binnen Zeit") << true << 3 << false << "Zeit" << QStringList{
            "Eingaben:      Distanz [km]            6 km",
            "               Fahrt [km/h]            2,5 km/h",
            "Ergebnis:      Zeitspanne =            02:24:00 h"};
    }
    void protokoll()
    {
        QFETCH(bool, binnen);
        QFETCH(int, modus);
        QFETCH(bool, mitEta);
        QFETCH(QString, titel);
        QFETCH(QStringList, zeilen);
        Fensterumgebung u;
        frmDistanz* f = Oeffnen(u, binnen);
        f->Option(modus)->click();
        // Before any computation the protocol is refused with a message for help topic 2; leeren
        // then empties the recorded messages so that the later check sees only new ones.
        f->cmdProtokoll_Click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].hilfeThema, 2);
        u.dialoge.leeren();

        f->txtEingabe(0)->setText("6");
        if (modus == 3) {
            f->txtEingabe(1)->setText("2,5");
            if (mitEta) {
                f->chkETA()->click();
                f->mskEingabe(2)->setzen("01.05.2024");
                f->mskEingabe(1)->setzen("22:00:00");
            }
        } else {
            f->mskEingabe(0)->setzen("02:30");
        }
        f->cmdBerechnen_Click();
        f->cmdProtokoll_Click();
        QVERIFY(u.dialoge.meldungen.isEmpty());
        // The file is decoded from CP1252 and split into lines: the program line and two blank
        // lines, then the title with a timestamp, then the rows.
        const QStringList z = Zeilen_trennen(Cp1252_dekodieren(u.ordner.lesen(Protokollpfad())));
        // The title line must be the row's title, then "Berechnung vom", a dd.MM.yyyy date and an
        // hh:mm:ss time.
        QVERIFY2(QRegularExpression("^" + titel + R"( - Berechnung vom \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d$)")
                     .match(z.value(3)).hasMatch(), qPrintable(z.value(3)));
        QCOMPARE(z.mid(4), zeilen);
        QCOMPARE(z.mid(0, 3), (QStringList{"Pelagrix - Protokoll", "", ""}));
    }
};

QTEST_MAIN(TstFrmDistanz)
#include "tst_frmDistanz.moc"
