// The adding machine's window: chains typed on the keyboard and on the keypad, the tape, the
// messages of a wrong entry and of a full tape, the keys that are not arithmetic.

#include "support/Testumgebung.h"

#include "core/Eingabefelder.h"
#include "utilities/frmSkarvelRechner.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// Flattens a two-column table into one "column0|column1" string per row, joined by ';'. An empty
// cell reads as empty text, so a row holding only a value reads "|value". A table with no rows
// gives an empty string.
QString Zellen(const QTableWidget* t)
{
    QStringList z;
    for (int r = 0; r < t->rowCount(); ++r) {
        auto text = [&](int c) { return t->item(r, c) ? t->item(r, c)->text() : QString(); };
        z << text(0) + "|" + text(1);
    }
    return z.join(';');
}

// An open window with the focus in its entry box, as after opening it from the menu.
struct Rechner {
    // Owns the main window, the MDI area and the recorded messages and beeps; the window under
    // test lives inside it.
    Fensterumgebung u;
    frmSkarvelRechner* f = nullptr;

    // Construction fails with qFatal instead of QVERIFY, because a constructor cannot return from
    // the test slot.
    Rechner()
    {
        u.bereich.show();
        // Focus only reaches a widget in an active window, so the area must be active before the
        // entry box can hold the focus.
        if (!QTest::qWaitForWindowActive(&u.bereich)) qFatal("Fenster wird nicht aktiv");
        f = u.oeffnen<frmSkarvelRechner>("frmSkarvelRechner");
        if (!QTest::qWaitFor([&] { return f->eingabe()->hasFocus(); })) qFatal("Eingabefeld ohne Fokus");
        // Lets the delayed select-all run now, so it cannot land in the middle of the first
        // keystrokes of a sequence.
        QTest::qWait(1);  // the focus selects the whole text a moment later
    }

    // Tokens: a value ("350°00,0'", typed digit by digit), "+", "-", "=", "±" (sign key), "C",
    // "W"/"U" (mode). On the keyboard or on the keypad.
    void spielen(const QString& folge, bool tastatur)
    {
        // Splitting on spaces and skipping empty parts lets the sequences be written with spaces
        // anywhere. Each part is one operator, one key or one whole value.
        for (const QString& tok : folge.split(' ', Qt::SkipEmptyParts)) {
            if (tok == "+" || tok == "-" || tok == "=") {
                // On the keyboard the operator goes to the entry box as its character. On the
                // keypad "+", "-" and "=" are the buttons 14, 15 and 16.
                if (tastatur) QTest::keyClick(f->eingabe(), tok.at(0).toLatin1());
                else f->knopf(tok == "+" ? 14 : tok == "-" ? 15 : 16)->click();
            } else if (tok == QStringLiteral("±")) {
                f->knopf(18)->click();
            } else if (tok == "C") {
                f->knopf(19)->click();
            } else if (tok == "W" || tok == "U") {
                // Mode button 0 is chosen by "W" and mode button 1 by "U". Both tests that switch
                // modes expect the entry and the tape to be emptied.
                f->modusknopf(tok == "W" ? 0 : 1)->click();
            } else {
                // Only the digits of a value are typed, because the mask supplies '°', ',', ':'
                // and the apostrophe itself. For example "350°00,0'" becomes the keys 3 5 0 0 0 0,
                // or the keypad buttons with those indices.
                for (const QChar c : tok) {
                    if (!c.isDigit()) continue;
                    if (tastatur) QTest::keyClick(f->eingabe(), c.toLatin1());
                    else f->knopf(c.digitValue())->click();
                }
            }
        }
    }
};

}  // namespace

// Each test builds a fresh Rechner, so no tape, total or message carries over from one case to the
// next.
class TstFrmSkarvelRechner : public QObject {
    Q_OBJECT

private slots:
    // Every case becomes two rows, tagged " Tastatur" or " Tastenfeld", and both must give the
    // same entry, sign, total and tape. Examples: 350 + 20 wraps past 360° to 010°00,0'. 18:00 +
    // 12:00 gives 06:00:00 with "+ 1d" in the first column of the total.
    void folgen_data()
    {
        QTest::addColumn<QString>("folge");
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("vorzeichen");
        QTest::addColumn<QString>("summe");  // display: sign or day offset | total
        QTest::addColumn<QString>("band");
        // A trailing "+" without "=" leaves the entry as an empty mask and shows the running
        // total, as "Zwischensumme" checks with 100 + 30 = 130.
        const struct {
            const char* name;
            const char* folge;
            const char* eintrag;
            const char* vz;
            const char* summe;
            const char* band;
        } faelle[] = {
            {"350 + 20 =", "350°00,0' + 020°00,0' =", "010°00,0'", "", "|010°00,0'", "| 350°00,0';+| 020°00,0'"},
            {"10 - 20 =", "010°00,0' - 020°00,0' =", "350°00,0'", "", "|350°00,0'", "| 010°00,0';-| 020°00,0'"},
            {"59,9' + 0,1' =", "000°59,9' + 000°00,1' =", "001°00,0'", "", "|001°00,0'", "| 000°59,9';+| 000°00,1'"},
            {"100 + -30 =", "100°00,0' + ± 030°00,0' =", "070°00,0'", "", "|070°00,0'", "| 100°00,0';+|- 030°00,0'"},
            {"Zwischensumme", "100°00,0' + 030°00,0' +", "___°__,_'", "", "|130°00,0'", "| 100°00,0';+| 030°00,0'"},
            {"18 + 12 Uhr", "U 18:00:00 + 12:00:00 =", "06:00:00", "+ 1d", "+ 1d|06:00:00", "|18:00:00;+|12:00:00"},
            {"12 + 12 Uhr", "U 12:00:00 + 12:00:00 =", "00:00:00", "+ 1d", "+ 1d|00:00:00", "|12:00:00;+|12:00:00"},
            {"6 - 8 Uhr", "U 06:00:00 - 08:00:00 =", "22:00:00", "- 1d", "- 1d|22:00:00", "|06:00:00;-|08:00:00"},
            {"weiter nach =", "U 18:00:00 + 12:00:00 = + 02:00:00 =", "08:00:00", "+ 1d", "+ 1d|08:00:00",
             "|18:00:00;+|12:00:00;|06:00:00;+|02:00:00"},
            {"= nach C", "010°00,0' + C =", "___°__,_'", "", "|", "|"},
            {"Moduswechsel leert", "010°00,0' + 020°00,0' U", "__:__:__", "", "|", "|"},
        };
        // Case names are UTF-8 literals and are turned into row tags, so the mode suffix must stay
        // the last word of the tag.
        for (const auto& f : faelle)
            for (bool tastatur : {true, false})
                QTest::newRow(qPrintable(QString::fromUtf8(f.name) + (tastatur ? " Tastatur" : " Tastenfeld")))
                    << QString::fromUtf8(f.folge) << QString::fromUtf8(f.eintrag) << QString::fromUtf8(f.vz)
                    << QString::fromUtf8(f.summe) << QString::fromUtf8(f.band);
    }
    void folgen()
    {
        QFETCH(QString, folge);
        QFETCH(QString, eintrag);
        QFETCH(QString, vorzeichen);
        QFETCH(QString, summe);
        QFETCH(QString, band);
        // The input path is read back from the row tag's suffix, which is why the data function
        // builds the two tags that way.
        const bool tastatur = QString(QTest::currentDataTag()).endsWith("Tastatur");
        Rechner r;
        r.spielen(folge, tastatur);
        QCOMPARE(r.f->eingabe()->anzeige(), eintrag);
        QCOMPARE(r.f->vorzeichen()->text(), vorzeichen);
        QCOMPARE(Zellen(r.f->summe()), summe);
        QCOMPARE(Zellen(r.f->band()), band);
        // On failure this shows the first message's text; value(0) yields an empty message when
        // none was recorded.
        QVERIFY2(r.u.dialoge.meldungen.isEmpty(), qPrintable(r.u.dialoge.meldungen.value(0).text));
        // Keypad clicks and keystrokes must both leave the focus in the entry box, so that typing
        // can go on.
        QVERIFY(r.f->eingabe()->hasFocus());
    }

    // The keypad builds the entry exactly as typing does, also when it is clicked with the mouse
    // (a press on a key must not take the focus away and make the box select its whole text).
    // Tokens: digits, "," and "<" (back) as keys, "±" the sign key, "U" the mode Uhrzeiten.
    void tastenfeldWieTastatur_data()
    {
        // Each row is one string read character by character, not split on spaces. Later
        // characters overwrite earlier ones after "C", so "C19" ends as "19_°__,_'".
        QTest::addColumn<QString>("folge");
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("vorzeichen");
        QTest::newRow("C 1 9") << "C19" << "19_°__,_'" << "";
        QTest::newRow("drei Ziffern") << "123" << "123°__,_'" << "";
        QTest::newRow("fünf Ziffern") << "12345" << "123°45,_'" << "";
        QTest::newRow("Komma zu den Zehnteln") << "1,5" << "1__°__,5'" << "";
        QTest::newRow("Ziffern, Komma, Ziffer") << "01230,7" << "012°30,7'" << "";
        QTest::newRow("Vorzeichen zwischen Ziffern") << "1±2" << "12_°__,_'" << "-";
        QTest::newRow("Vorzeichen zweimal") << "±3±4" << "34_°__,_'" << "";
        QTest::newRow("zurück und weiter") << "12<5" << "15_°__,_'" << "";
        QTest::newRow("Uhrzeit") << "U1230" << "12:30:__" << "";
        QTest::newRow("Uhrzeit mit Komma") << "U12,3" << "12:3_:__" << "";
        QTest::newRow("Uhrzeit mit Vorzeichen") << "U0±6" << "06:__:__" << "-";
    }
    // Runs the same sequence twice in fresh windows: index 0 types on the keyboard, index 1 clicks
    // the keypad with the mouse. The display, the sign and the beep count must match exactly.
    void tastenfeldWieTastatur()
    {
        QFETCH(QString, folge);
        QFETCH(QString, eintrag);
        QFETCH(QString, vorzeichen);
        QString ergebnis[2];
        for (int tastenfeld = 0; tastenfeld < 2; ++tastenfeld) {
            Rechner r;
            auto* f = r.f;
            // A real mouse click is used, not click(), so that a button taking the focus away
            // would show up as a selected entry text.
            auto klick = [&](int index) { QTest::mouseClick(f->knopf(index), Qt::LeftButton); };
            for (const QChar c : folge) {
                if (c == QLatin1Char('U')) {
                    QTest::mouseClick(f->modusknopf(1), Qt::LeftButton);
                } else if (c == QChar(0xB1)) {
                    klick(18);
                } else if (c == QLatin1Char('C')) {
                    klick(19);
                } else if (!tastenfeld) {
                    if (c == QLatin1Char('<')) QTest::keyClick(f->eingabe(), Qt::Key_Backspace);
                    else QTest::keyClick(f->eingabe(), c.toLatin1());
                } else {
                    // Keypad indices: '<' is button 17, ',' is button 10, and each digit is the
                    // button with its own value.
                    klick(c == QLatin1Char('<') ? 17 : c == QLatin1Char(',') ? 10 : c.digitValue());
                }
                // Runs queued focus and selection events after every key, so a late select-all
                // cannot hide a difference between the two paths.
                QCoreApplication::processEvents();
            }
            // A comma where the mask has none is refused the same way on both.
            ergebnis[tastenfeld] = f->eingabe()->anzeige() + " | " + f->vorzeichen()->text() + " | "
                + QString::number(r.u.dialoge.piepser);
            QVERIFY2(f->eingabe()->hasFocus(), tastenfeld ? "Tastenfeld" : "Tastatur");
        }
        QCOMPARE(ergebnis[1], ergebnis[0]);
        // Only the prefix is checked against the data, because the expected beep count is not in
        // the data rows.
        QVERIFY2(ergebnis[0].startsWith(eintrag + " | " + vorzeichen + " | "), qPrintable(ergebnis[0]));
    }

    // The seventh entry scrolls the tape so that the newest six rows are in view.
    void bandRollt()
    {
        // Six entries each committed with '+' fill six rows, and the tape must not have scrolled
        // yet.
        Rechner r;
        r.spielen("001°00,0' + 002°00,0' + 003°00,0' + 004°00,0' + 005°00,0' + 006°00,0' +", true);
        QCOMPARE(r.f->band()->rowCount(), 6);
        QCOMPARE(r.f->band()->verticalScrollBar()->value(), 0);
        r.spielen("007°00,0' +", true);
        QCOMPARE(r.f->band()->rowCount(), 7);
        // The seventh row scrolls the tape by exactly one row, so row 1 becomes the top visible
        // row.
        QCOMPARE(r.f->band()->verticalScrollBar()->value(), 1);
        QCOMPARE(r.f->band()->rowAt(0), 1);
        const QRect neueste = r.f->band()->visualItemRect(r.f->band()->item(6, 1));
        QVERIFY2(r.f->band()->viewport()->rect().contains(neueste), "the newest row must be fully visible");
        // The total is 1 + 2 + … + 7 = 28 degrees.
        QCOMPARE(Zellen(r.f->summe()), QStringLiteral("|028°00,0'"));
    }

    void falscherEintrag_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("falsch");
        // In "Minus ohne Tage" the second "±" switches the sign back off, so 01:00:00 is added to
        // 10:00:00 and the total is 11:00:00.
        QTest::addColumn<QString>("danach");  // typed over the wrong entry
        QTest::addColumn<QString>("summe");
        QTest::newRow("25 Uhr") << "U 10:00:00 +" << "25:00:00" << "01:00:00 =" << "|11:00:00";
        QTest::newRow("60 Bogenminuten") << "010°00,0' +" << "000°60,0'" << "001°00,0' =" << "|011°00,0'";
        QTest::newRow("Minus ohne Tage") << "U 10:00:00 +" << QStringLiteral("± 01:00:00") << QStringLiteral("± 01:00:00 =") << "|11:00:00";
    }
    void falscherEintrag()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, falsch);
        QFETCH(QString, danach);
        QFETCH(QString, summe);
        Rechner r;
        r.spielen(vorher, true);
        r.spielen(falsch, true);
        // Tape, total and entry are captured before the wrong entry is committed, so the test can
        // show that the '+' changed nothing.
        const QString band = Zellen(r.f->band());
        const QString anzeige = Zellen(r.f->summe());
        const QString eintrag = r.f->eingabe()->anzeige();
        // Committing the invalid entry must raise exactly one message and leave everything else
        // untouched.
        QTest::keyClick(r.f->eingabe(), Qt::Key_Plus);

        QCOMPARE(r.u.dialoge.meldungen.size(), 1);
        const Meldung& m = r.u.dialoge.meldungen[0];
        // It is the adding machine's own message: it has no help topic (-1) and only an OK button.
        QCOMPARE(m.text, QStringLiteral("Allgemeiner Fehler"));
        QCOMPARE(m.titel, QStringLiteral("Pelagrix"));
        QCOMPARE(m.hilfeThema, -1);
        QCOMPARE(m.knoepfe, int(Ok));
        // Nothing on the tape is lost, and the entry waits to be corrected.
        QCOMPARE(Zellen(r.f->band()), band);
        QCOMPARE(Zellen(r.f->summe()), anzeige);
        QCOMPARE(r.f->eingabe()->anzeige(), eintrag);

        // Selecting all makes the digits typed next replace the wrong entry rather than add to it.
        r.f->eingabe()->selectAll();
        r.spielen(danach, true);
        QCOMPARE(Zellen(r.f->summe()), summe);
        // The corrected entry must not raise a second message.
        QCOMPARE(r.u.dialoge.meldungen.size(), 1);
    }

    void ueberlauf()
    {
        Rechner r;
        // The tape is filled to capacity with one-degree entries; with the starting row this gives
        // 41 rows and 041°00,0', with no message yet.
        for (int i = 0; i < Skarvel::PLAETZE; ++i) r.spielen("001°00,0' +", true);
        QVERIFY(r.u.dialoge.meldungen.isEmpty());
        QCOMPARE(r.f->band()->rowCount(), 41);
        QCOMPARE(Zellen(r.f->summe()), QStringLiteral("|041°00,0'"));

        // One more entry, this time by keypad, is refused with the overflow text. Tape and total
        // stay as they were, and the rejected value stays in the box.
        r.spielen("002°00,0' +", false);
        QCOMPARE(r.u.dialoge.meldungen.size(), 1);
        QCOMPARE(r.u.dialoge.meldungen[0].text, QStringLiteral("Überlauf - Es können nur max. 40 Werte verarbeitet werden"));
        QCOMPARE(r.u.dialoge.meldungen[0].hilfeThema, -1);
        QCOMPARE(r.f->band()->rowCount(), 41);
        QCOMPARE(Zellen(r.f->summe()), QStringLiteral("|041°00,0'"));
        QCOMPARE(r.f->eingabe()->anzeige(), QStringLiteral("002°00,0'"));

        // "C" starts a new tape.
        r.spielen("C 005°00,0' + 001°00,0' =", true);
        QCOMPARE(Zellen(r.f->summe()), QStringLiteral("|006°00,0'"));
        // After "C" the new chain works without raising any further message.
        QCOMPARE(r.u.dialoge.meldungen.size(), 1);
    }

    void tasten()
    {
        Rechner r;
        auto* f = r.f;
        // Buttons 12 and 13 exist but are disabled, the comma button 10 is enabled, and index 11
        // has no button at all.
        for (int i : {12, 13}) QVERIFY(!f->knopf(i)->isEnabled());
        QVERIFY(f->knopf(10)->isEnabled());
        QCOMPARE(f->knopf(11), nullptr);
        QCOMPARE(f->knopfSchliessen()->text(), QStringLiteral("Schließen"));

        // "<-" takes back the last digit typed.
        r.spielen("123", false);
        f->knopf(17)->click();
        f->knopf(4)->click();
        QCOMPARE(f->eingabe()->anzeige(), QStringLiteral("124°__,_'"));

        // "+/-": empty to "-" and back.
        f->knopf(18)->click();
        QCOMPARE(f->vorzeichen()->text(), QStringLiteral("-"));
        f->knopf(18)->click();
        QCOMPARE(f->vorzeichen()->text(), QString());

        // Enter acts as "=".
        r.spielen("+ 001°00,0'", true);
        QTest::keyClick(f->eingabe(), Qt::Key_Return);
        QCOMPARE(Zellen(f->summe()), QStringLiteral("|125°00,0'"));

        // A letter is refused with a beep.
        QTest::keyClick(f->eingabe(), Qt::Key_A);
        QCOMPARE(r.u.dialoge.piepser, 1);

        // Escape presses "Schließen", as in every window.
        QCOMPARE(r.u.haupt.statustext, QStringLiteral("SkarvelRechner"));
        // The QPointer goes null once the frame is destroyed. QTRY_VERIFY waits for this because
        // the deletion is deferred.
        QPointer<QMdiSubWindow> rahmen = f->rahmen();
        QTest::keyClick(f->eingabe(), Qt::Key_Escape);
        QTRY_VERIFY(!rahmen);
        QCOMPARE(r.u.haupt.statustext, QString());
    }
};

QTEST_MAIN(TstFrmSkarvelRechner)
#include "tst_frmSkarvelRechner.moc"
