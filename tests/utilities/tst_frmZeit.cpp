// The time-conversion window: conversions typed through its boxes, the mode switch, its messages.

#include "support/Testumgebung.h"

#include "utilities/frmZeit.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

// Registers the mode enum so it can be used as a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(pelagrix::Zeitmodus)

namespace {

// The digits of a masked text typed into the box, as a user types them.
void Tippen(Maskenfeld* box, const QString& text)
{
    // Home starts typing at the first mask position. A '_' presses Right and leaves that place
    // empty. Separators are skipped because the mask holds them. "01_°__,_'" therefore types 0 and
    // 1 and then steps over the remaining gaps.
    QTest::keyClick(box, Qt::Key_Home);
    for (const QChar c : text) {
        if (c.isDigit()) QTest::keyClick(box, c.toLatin1());
        else if (c == '_') QTest::keyClick(box, Qt::Key_Right);
    }
}

}  // namespace

// Each test opens its own frmZeit in a fresh environment, which records its messages and beeps.
class TstFrmZeit : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the mode, the longitude, its E/W letter and the time, then both result labels
    // and the day label. Example: 10°E gives a zone of -1 h, so 00:30 becomes 23:30 on the day
    // before, "- 1 Tag".
    void umrechnung_data()
    {
        QTest::addColumn<Zeitmodus>("modus");
        QTest::addColumn<QString>("laenge");
        QTest::addColumn<QString>("ew");
        QTest::addColumn<QString>("zeit");
        QTest::addColumn<QString>("ergebnis0");
        QTest::addColumn<QString>("ergebnis1");
        QTest::addColumn<QString>("tag");
        using Z = Zeitmodus;
        QTest::newRow("ZZ->UTC 10E 12:00") << Z::ZZ_nach_UTC << "010°00,0'" << "E" << "12:00:00" << "11:00:00" << "-1 h" << "";
        QTest::newRow("ZZ->UTC 10E 00:30") << Z::ZZ_nach_UTC << "010°00,0'" << "E" << "00:30:00" << "23:30:00" << "-1 h" << "- 1 Tag";
        QTest::newRow("UTC->ZZ 75W 02:00") << Z::UTC_nach_ZZ << "075°00,0'" << "W" << "02:00:00" << "21:00:00" << "-5 h" << "- 1 Tag";
        // These two rows set the zone boundary at 7°30': 7°30'E gives +1 h, while 7°29,9'E still
        // gives 0 h.
        QTest::newRow("UTC->ZZ 7°30E 23:30") << Z::UTC_nach_ZZ << "007°30,0'" << "E" << "23:30:00" << "00:30:00" << "1 h" << "+ 1 Tag";
        QTest::newRow("UTC->ZZ 7°29,9E 23:30") << Z::UTC_nach_ZZ << "007°29,9'" << "E" << "23:30:00" << "23:30:00" << "0 h" << "";
        QTest::newRow("L i Z 10E") << Z::LiZ << "010°00,0'" << "E" << "12:00:00" << "00:40:00" << "---" << "";
        QTest::newRow("L i Z 10W") << Z::LiZ << "010°00,0'" << "W" << "12:00:00" << "- 00:40:00" << "---" << "";
        QTest::newRow("UTC->MOZ 10E 12:00") << Z::UTC_nach_MOZ << "010°00,0'" << "E" << "12:00:00" << "12:40:00" << "00:40:00" << "";
        QTest::newRow("MOZ->UTC 10E 12:40") << Z::MOZ_nach_UTC << "010°00,0'" << "E" << "12:40:00" << "12:00:00" << "- 00:40:00" << "";
        QTest::newRow("ZZ->UTC 180E") << Z::ZZ_nach_UTC << "180°00,0'" << "E" << "12:00:00" << "00:00:00" << "-12 h" << "";
        QTest::newRow("leere Uhrzeit") << Z::ZZ_nach_UTC << "010°00,0'" << "E" << "__:__:__" << "23:00:00" << "-1 h" << "- 1 Tag";
        // 0,2' is 0,2/60 of a degree, and at 240 s per degree that is 0,8 s, rounded to 00:00:01.
        // Added to 23:59:59 it rolls over to the next day.
        QTest::newRow("0,2' auf die Sekunde gerundet") << Z::UTC_nach_MOZ << "000°00,2'" << "E" << "23:59:59" << "00:00:00" << "00:00:01" << "+ 1 Tag";
        // The gaps are read as zeros, so the box becomes 010°00,0' and 10°E gives -1 h. An empty
        // time likewise counts as 00:00:00 in "leere Uhrzeit".
        QTest::newRow("unvollständige Länge") << Z::ZZ_nach_UTC << "01_°__,_'" << "E" << "12:00:00" << "11:00:00" << "-1 h" << "";
    }
    void umrechnung()
    {
        QFETCH(Zeitmodus, modus);
        QFETCH(QString, laenge);
        QFETCH(QString, ew);
        QFETCH(QString, zeit);
        QFETCH(QString, ergebnis0);
        QFETCH(QString, ergebnis1);
        QFETCH(QString, tag);
        Fensterumgebung u;
        auto* f = u.oeffnen<frmZeit>("frmZeit");
        QVERIFY(f);
        // The mode is chosen first, because it decides whether the time box is visible and can be
        // typed into.
        f->modusknopf(modus)->click();
        Tippen(f->laenge(), laenge);
        // The E/W box is toggled only when its letter differs, since each toggle flips it.
        if (f->vorzeichen()->buchstabe() != ew) f->vorzeichen()->umschalten();
        // In "L i Z" the time box is hidden, so its value is set directly instead of typed.
        if (f->uhrzeit()->isVisibleTo(f)) Tippen(f->uhrzeit(), zeit);
        else QVERIFY(f->uhrzeit()->setzen(zeit));
        // Return in the longitude box starts the calculation.
        QTest::keyClick(f->laenge(), Qt::Key_Return);  // also with an incomplete mask

        QCOMPARE(f->ergebnis0()->text(), ergebnis0);
        QCOMPARE(f->ergebnis1()->text(), ergebnis1);
        QCOMPARE(f->tageslabel()->text(), tag);
        QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(u.dialoge.meldungen.value(0).text));
        // The boxes show the completed values that were used.
        QVERIFY(!f->laenge()->anzeige().contains('_'));
        QVERIFY(!f->uhrzeit()->anzeige().contains('_'));
    }

    void modusWechsel()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmZeit>("frmZeit");
        // Opening shows the layout of "ZZ -> UTC" without a mode handler having run.
        QVERIFY(f->modusknopf(Zeitmodus::ZZ_nach_UTC)->isChecked());
        QCOMPARE(f->uhrzeitBeschriftung()->text(), QStringLiteral("Zonenzeit"));
        QCOMPARE(f->ergebnis0Beschriftung()->text(), QStringLiteral("UTC"));
        QCOMPARE(f->ergebnis1Beschriftung()->text(), QStringLiteral("Zeitunterschied"));
        QCOMPARE(f->vorzeichen()->buchstabe(), QStringLiteral("E"));
        QVERIFY(!f->knopfProtokoll()->isVisibleTo(f));

        f->laenge()->setzen("010°00,0'");
        f->uhrzeit()->setzen("00:30:00");
        f->cmdBerechnen_Click();
        QCOMPARE(f->tageslabel()->text(), QStringLiteral("- 1 Tag"));

        // Switching to "L i Z" hides the time box and the second result, resets the first result
        // to "---" and clears the day label.
        f->modusknopf(Zeitmodus::LiZ)->click();
        QVERIFY(!f->uhrzeit()->isVisibleTo(f));
        QVERIFY(!f->uhrzeitBeschriftung()->isVisibleTo(f));
        QVERIFY(!f->ergebnis1()->isVisibleTo(f));
        QVERIFY(!f->ergebnis1Beschriftung()->isVisibleTo(f));
        QCOMPARE(f->ergebnis0Beschriftung()->text(), QStringLiteral("Lambda in Zeit"));
        QCOMPARE(f->ergebnis0()->text(), QStringLiteral("---"));
        QCOMPARE(f->tageslabel()->text(), QString());
        // The typed inputs stay.
        QCOMPARE(f->uhrzeit()->anzeige(), QStringLiteral("00:30:00"));
        QCOMPARE(f->laenge()->anzeige(), QStringLiteral("010°00,0'"));

        // Switching back shows the hidden boxes again and relabels them for each mode.
        f->modusknopf(Zeitmodus::MOZ_nach_UTC)->click();
        QVERIFY(f->uhrzeit()->isVisibleTo(f));
        QVERIFY(f->ergebnis1()->isVisibleTo(f));
        QCOMPARE(f->uhrzeitBeschriftung()->text(), QStringLiteral("MOZ"));
        QCOMPARE(f->ergebnis0Beschriftung()->text(), QStringLiteral("UTC"));
        QCOMPARE(f->ergebnis1Beschriftung()->text(), QStringLiteral("Lambda in Zeit"));
        f->modusknopf(Zeitmodus::UTC_nach_MOZ)->click();
        QCOMPARE(f->uhrzeitBeschriftung()->text(), QStringLiteral("UTC"));
        QCOMPARE(f->ergebnis0Beschriftung()->text(), QStringLiteral("Mittlere Ortszeit"));
        f->modusknopf(Zeitmodus::UTC_nach_ZZ)->click();
        QCOMPARE(f->ergebnis0Beschriftung()->text(), QStringLiteral("Zonenzeit"));
        QCOMPARE(f->ergebnis1Beschriftung()->text(), QStringLiteral("Zeitunterschied"));
        QCOMPARE(f->modusknopf(Zeitmodus::UTC_nach_ZZ)->toolTip(), QStringLiteral("Von UTC nach Zonenzeit"));
    }

    // Any input change, and the E/W toggle, take back results and the day label.
    void eingabeSetztZurueck()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmZeit>("frmZeit");
        f->laenge()->setzen("010°00,0'");
        f->uhrzeit()->setzen("00:30:00");
        // Each call recalculates 10°E at 00:30 and expects the day label "- 1 Tag" again, proving
        // the results were restored before the next reset.
        auto rechnen = [&] {
            f->cmdBerechnen_Click();
            QCOMPARE(f->tageslabel()->text(), QStringLiteral("- 1 Tag"));
        };
        rechnen();
        // The E/W toggle alone clears both results and the day label, with no recalculation.
        f->vorzeichen()->umschalten();
        QCOMPARE(f->vorzeichen()->buchstabe(), QStringLiteral("W"));
        QCOMPARE(f->ergebnis0()->text(), QStringLiteral("---"));
        QCOMPARE(f->ergebnis1()->text(), QStringLiteral("---"));
        QCOMPARE(f->tageslabel()->text(), QString());

        f->vorzeichen()->umschalten();
        rechnen();
        // Deleting the last digit of the time is an input change, so the results are cleared
        // again.
        QTest::keyClick(f->uhrzeit(), Qt::Key_End);
        QTest::keyClick(f->uhrzeit(), Qt::Key_Backspace);
        QCOMPARE(f->ergebnis0()->text(), QStringLiteral("---"));
        QCOMPARE(f->tageslabel()->text(), QString());

        // A letter has no place in a masked box: refused with a beep.
        QTest::keyClick(f->laenge(), Qt::Key_A);
        QCOMPARE(u.dialoge.piepser, 1);
        // The refused letter leaves the longitude exactly as it was.
        QCOMPARE(f->laenge()->anzeige(), QStringLiteral("010°00,0'"));
    }

    void fehler_data()
    {
        QTest::addColumn<Zeitmodus>("modus");
        QTest::addColumn<QString>("laenge");
        QTest::addColumn<QString>("zeit");
        // This is the end of the expected message: a leading space and the box name in quotes,
        // added to the catalogue text.
        QTest::addColumn<QString>("feld");
        QTest::addColumn<bool>("programmfehler");
        using Z = Zeitmodus;
        QTest::newRow("24 Uhr") << Z::ZZ_nach_UTC << "010°00,0'" << "24:00:00" << " 'Uhrzeit'" << false;
        QTest::newRow("60 Minuten") << Z::UTC_nach_MOZ << "010°00,0'" << "12:60:00" << " 'Uhrzeit'" << false;
        QTest::newRow("Länge über 180°") << Z::UTC_nach_ZZ << "180°00,1'" << "12:00:00" << " 'Länge'" << false;
        QTest::newRow("60 Bogenminuten") << Z::LiZ << "010°60,0'" << "12:00:00" << " 'Länge'" << false;
        // The time is checked also where its box is hidden; it cannot take the focus there.
        QTest::newRow("L i Z mit falscher Uhrzeit") << Z::LiZ << "010°00,0'" << "25:00:00" << " 'Uhrzeit'" << true;
    }
    // Values are set before the mode is clicked, so the check runs whatever the mode's layout is.
    void fehler()
    {
        QFETCH(Zeitmodus, modus);
        QFETCH(QString, laenge);
        QFETCH(QString, zeit);
        QFETCH(QString, feld);
        QFETCH(bool, programmfehler);
        Fensterumgebung u;
        auto* f = u.oeffnen<frmZeit>("frmZeit");
        f->laenge()->setzen(laenge);
        f->uhrzeit()->setzen(zeit);
        f->modusknopf(modus)->click();
        f->cmdBerechnen_Click();

        // When the box is hidden, the catalogue message comes first, followed by a
        // "Programmfehler" message ending with number 100 and the method name, because the hidden
        // box cannot take the focus.
        QCOMPARE(u.dialoge.meldungen.size(), programmfehler ? 2 : 1);
        QCOMPARE(u.dialoge.meldungen[0].text, QStringLiteral("Bitte prüfen Sie Ihre Eingaben im Feld ") + feld);
        // The box message points to help topic 1.
        QCOMPARE(u.dialoge.meldungen[0].hilfeThema, 1);
        if (programmfehler) {
            QCOMPARE(u.dialoge.meldungen[1].titel, QStringLiteral("Programmfehler"));
            QVERIFY(u.dialoge.meldungen[1].text.endsWith("Fehlernummer: 100 cmdBerechnen_Click"));
        }
        // A refused calculation leaves the result at "---" and the day label empty.
        QCOMPARE(f->ergebnis0()->text(), QStringLiteral("---"));
        QCOMPARE(f->tageslabel()->text(), QString());
    }

    // The whole way by keyboard: typed digits, the arrow key to the next box, Enter.
    void nurTastatur()
    {
        Fensterumgebung u;
        // The area must be active, or the first box never gets the keyboard focus.
        u.bereich.show();
        QVERIFY(QTest::qWaitForWindowActive(&u.bereich));
        auto* f = u.oeffnen<frmZeit>("frmZeit");
        // The first box has the focus with its whole text selected.
        QTRY_VERIFY(f->laenge()->hasFocus() && f->laenge()->hasSelectedText());
        QTest::keyClicks(QApplication::focusWidget(), "0100000");
        // The Down arrow moves the focus to the time box and selects its whole text as well.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTRY_VERIFY(f->uhrzeit()->hasFocus() && f->uhrzeit()->hasSelectedText());
        QTest::keyClicks(QApplication::focusWidget(), "003000");
        // Enter in the time box calculates, just as Return does in the longitude box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(f->laenge()->anzeige(), QStringLiteral("010°00,0'"));
        QCOMPARE(f->uhrzeit()->anzeige(), QStringLiteral("00:30:00"));
        QCOMPARE(f->ergebnis0()->text(), QStringLiteral("23:30:00"));
        QCOMPARE(f->tageslabel()->text(), QStringLiteral("- 1 Tag"));
        // Opening the window sets the main window's status text to the window's title.
        QCOMPARE(u.haupt.statustext, QStringLiteral("Zeitumrechnungen"));
    }
};

QTEST_MAIN(TstFrmZeit)
#include "tst_frmZeit.moc"
