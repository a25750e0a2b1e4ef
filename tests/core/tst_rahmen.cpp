// The calculator window frame: message catalogue, key filter in the boxes, arrow keys,
// select-all, hemisphere toggles, "---" reset, placement, status title and the error trap.

#include "support/Testumgebung.h"

#include "core/Rechnerfenster.h"
#include "core/modDaten.h"
#include "core/modDatenmodul.h"
#include "core/modFehlerbehandlung.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

#include <stdexcept>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// A small tool with every kind of field the frame offers.
class Probefenster : public Rechnerfenster {
public:
    // Builds one field of each kind: an amount box with three integer places, one decimal and a
    // sign allowed, a latitude mask, an N/S toggle starting at N, and a result label.
    explicit Probefenster(Hauptfensterdienste& d) : Rechnerfenster(d, QStringLiteral("frmProbe"))
    {
        artSetzen({QStringLiteral("frmProbe"), QStringLiteral("Probe"), QStringLiteral("Probe"), 42});
        betrag = zahl(QStringLiteral("Betrag"), QStringLiteral("kn"), {3, 1, true, 5});
        breite = maske(QStringLiteral("Breite"), QStringLiteral("##°##\\,#'"));
        vz = hemisphaere(QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("N"));
        resultat = ergebnis(QStringLiteral("Breite"));
    }
    // These fields are public so that the tests can fill and read them directly.
    Zahlenfeld* betrag;
    Maskenfeld* breite;
    Hemisphaere* vz;
    QLabel* resultat;
    // When set, berechnen throws after reading its inputs, which drives the error trap.
    bool werfen = false;

protected:
    void berechnen() override
    {
        // The hemisphere letter gives the sign: 54°30,5' N is 54 + 30,5/60 = 54,5083, and S gives
        // -54,5083; a bad mask text such as 54°60,0' stops here with message 1.
        const double b = winkelLesen(breite, vz->buchstabe(), 90);
        zahlLesen(betrag);
        if (werfen) throw std::runtime_error("kaputt");
        // The "0.0000" pattern is shown with a decimal comma, as in "54,5083".
        setzen(resultat, b, QStringLiteral("0.0000"));
    }
    // The protocol hooks return a fixed title and no lines, since these tests do not write a
    // protocol.
    QString protokollTitel() const override { return QStringLiteral("Probe"); }
    QStringList protokollZeilen() const override { return {}; }
};

// The MDI area and the main window's client rectangle share one 800×600 size, which the placement
// checks measure against.
struct Umgebung : Fensterumgebung {
    Umgebung()
    {
        bereich.resize(800, 600);
        haupt.client = QRect(0, 0, 800, 600);
    }
};

}  // namespace

class TstRahmen : public QObject {
    Q_OBJECT
private slots:
    void katalog_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<int>("symbol");
        QTest::addColumn<QString>("titel");
        const int W = int(Symbol::Warnung), I = int(Symbol::Information), F = int(Symbol::Fehler);
        // The passed text is appended to the catalogue text; its leading space yields the double
        // space before 'Datum'.
        QTest::newRow("1") << 1 << " 'Datum'" << "Bitte prüfen Sie Ihre Eingaben im Feld  'Datum'" << W << "Pelagrix";
        QTest::newRow("2") << 2 << "" << "Bitte berechnen Sie zuerst das Ergebnis!" << W << "Pelagrix";
        QTest::newRow("4") << 4 << ""
                           << "Distanz ist größer als 600 sm.\r\nBitte benutzen Sie das Verfahren 'vergößerte Breite'" << W
                           << "Pelagrix";
        QTest::newRow("7") << 7 << "" << "Bei der angegebenen Genauigkeit ist dieses Programm\r\nvon 1950 bis 2050 einsetzbar!"
                           << I << "Pelagrix";
        QTest::newRow("10") << 10 << "" << "FüG ist 0 - der Kurs ist deshalb unbestimmt!" << I << "Pelagrix";
        QTest::newRow("14") << 14 << "" << "Bitte berechnen Sie zuerst alle Standlinen." << I << "Pelagrix";
        QTest::newRow("17") << 17 << "" << "Bezugsortdatei ist nicht vorhanden oder enthält keine Daten!" << W << "Pelagrix";
        // Message 100 alone uses the error symbol and the title "Programmfehler"; every row
        // expects only an OK button and a help topic equal to the number.
        QTest::newRow("100") << 100 << " cmdBerechnen_Click"
                             << "Bitte kontaktieren Sie den Programmautor und beschreiben\r\nSie den Fehler unter Angabe der "
                                "folgenden Zeile:\r\n\r\nFehlernummer: 100 cmdBerechnen_Click"
                             << F << "Programmfehler";
    }
    void katalog()
    {
        QFETCH(int, nummer);
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        QFETCH(int, symbol);
        QFETCH(QString, titel);
        Dialogrekorder d;
        Fehlermeldung(nummer, text);
        QCOMPARE(d.meldungen.size(), 1);
        QCOMPARE(d.meldungen[0].text, erwartet);
        QCOMPARE(int(d.meldungen[0].symbol), symbol);
        QCOMPARE(d.meldungen[0].titel, titel);
        QCOMPARE(d.meldungen[0].knoepfe, int(Ok));
        QCOMPARE(d.meldungen[0].hilfeThema, nummer);
    }

    void unbekannteNummerZeigtNichts()
    {
        Dialogrekorder d;
        // Numbers without a catalogue entry show nothing.
        Fehlermeldung(18);
        Fehlermeldung(99);
        QVERIFY(d.meldungen.isEmpty());
    }

    void tastenfilterImFeld()
    {
        Umgebung u;
        auto* f = new Probefenster(u.haupt);
        f->einbetten(&u.bereich);
        // A standalone box with six integer places, two decimals and no sign; each rejected key is
        // counted as one beep.
        Zahlenfeld feld({6, 2, false, 7});
        QTest::keyClicks(&feld, "12,50");
        QCOMPARE(feld.text(), QStringLiteral("12,50"));
        QTest::keyClicks(&feld, "1");  // a third decimal
        QCOMPARE(feld.text(), QStringLiteral("12,50"));
        QCOMPARE(u.dialoge.piepser, 1);
        feld.clear();
        QTest::keyClicks(&feld, "1234567");  // a seventh integer digit
        QCOMPARE(feld.text(), QStringLiteral("123456"));
        feld.selectAll();
        QTest::keyClicks(&feld, "-");  // no negatives here
        QCOMPARE(feld.text(), QStringLiteral("123456"));

        // (3, 1, yes): "-" with the caret inside 12,5 moves the sign to the front and beeps.
        f->betrag->setText("12,5");
        f->betrag->setCursorPosition(2);
        u.dialoge.piepser = 0;
        // With a sign allowed, "-" or "+" typed anywhere replaces or sets the sign at the front,
        // and it beeps.
        QTest::keyClick(f->betrag, Qt::Key_Minus);
        QCOMPARE(f->betrag->text(), QStringLiteral("-12,5"));
        QCOMPARE(u.dialoge.piepser, 1);
        f->betrag->setCursorPosition(3);
        QTest::keyClick(f->betrag, Qt::Key_Plus);
        QCOMPARE(f->betrag->text(), QStringLiteral("+12,5"));
        f->betrag->setText("-12");
        f->betrag->setCursorPosition(3);
        // "-12" already fills the three integer places because the sign takes one, so "3" is
        // refused.
        QTest::keyClick(f->betrag, Qt::Key_3);  // the sign counts as an integer place
        QCOMPARE(f->betrag->text(), QStringLiteral("-12"));
        QTest::keyClick(f->betrag, Qt::Key_A);
        QCOMPARE(f->betrag->text(), QStringLiteral("-12"));
    }

    void pfeiltastenUndMarkieren()
    {
        Umgebung u;
        u.bereich.show();
        auto* f = new Probefenster(u.haupt);
        f->einbetten(&u.bereich);
        QVERIFY(QTest::qWaitForWindowActive(&u.bereich));
        f->betrag->setText("12");
        f->betrag->setFocus();
        QTRY_VERIFY(f->betrag->hasFocus());
        // Taking the focus selects the whole text.
        QTRY_COMPARE(f->betrag->selectedText(), QStringLiteral("12"));  // select-all on focus
        // Down moves the focus to the next field and Up moves it back.
        QTest::keyClick(f->betrag, Qt::Key_Down);
        QTRY_VERIFY(f->breite->hasFocus());
        QTest::keyClick(f->breite, Qt::Key_Up);
        QTRY_VERIFY(f->betrag->hasFocus());
        // Activation: status title and focus to the first field.
        QCOMPARE(u.haupt.statustext, QStringLiteral("Probe"));
    }

    void hemisphaereUndZuruecksetzen()
    {
        Umgebung u;
        auto* f = new Probefenster(u.haupt);
        f->einbetten(&u.bereich);
        f->betrag->setText("1");
        QVERIFY(f->breite->setzen("54°30,5'"));
        f->cmdBerechnen_Click();
        QCOMPARE(f->resultat->text(), QStringLiteral("54,5083"));
        // Toggling flips N and S and resets the result to "---", so a stale value never stays
        // beside a changed sign.
        f->vz->umschalten();
        QCOMPARE(f->vz->buchstabe(), QStringLiteral("S"));
        QCOMPARE(f->resultat->text(), QStringLiteral("---"));
        f->cmdBerechnen_Click();
        QCOMPARE(f->resultat->text(), QStringLiteral("-54,5083"));
        f->vz->umschalten();
        QCOMPARE(f->vz->buchstabe(), QStringLiteral("N"));
        f->vz->setzen("X");  // any other text stays
        f->vz->umschalten();
        QCOMPARE(f->vz->buchstabe(), QStringLiteral("X"));
        // A masked box that does not take a text keeps its content.
        QVERIFY(!f->breite->setzen("5430,5"));
        QCOMPARE(f->breite->anzeige(), QStringLiteral("54°30,5'"));
        // An invalid degree-minute text: message 1 with the caption, focus back into the box.
        f->breite->setzen("54°60,0'");
        f->cmdBerechnen_Click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].text, QStringLiteral("Bitte prüfen Sie Ihre Eingaben im Feld  'Breite'"));
    }

    void fehlerfalleLaesstFensterBenutzbar()
    {
        Umgebung u;
        auto* f = new Probefenster(u.haupt);
        f->einbetten(&u.bereich);
        f->betrag->setText("1");
        f->breite->setzen("10°00,0'");
        f->werfen = true;
        // The trap reports message 100 with the procedure name and leaves the result at "---";
        // once werfen is cleared, the next click computes normally.
        f->cmdBerechnen_Click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QVERIFY(u.dialoge.meldungen[0].text.endsWith("Fehlernummer: 100 cmdBerechnen_Click"));
        QCOMPARE(f->resultat->text(), QStringLiteral("---"));
        f->werfen = false;
        f->cmdBerechnen_Click();
        QCOMPARE(f->resultat->text(), QStringLiteral("10,0000"));
    }

    void platzierung()
    {
        Umgebung u;
        // Closing saves the placement even while placement memory is off.
        auto* f = new Probefenster(u.haupt);
        auto* sw = f->einbetten(&u.bereich);
        sw->move(30, 40);
        sw->close();
        Platzierung p;
        QVERIFY(Platzierung_lesen("frmProbe", p));
        QCOMPARE(p.normal.topLeft(), QPoint(30, 40));
        // 30 pixels are stored as 450, which is 15 twips per pixel.
        QCOMPARE(Einstellung_lesen("frmProbe", "Left"), QStringLiteral("450"));  // twips
        QCOMPARE(u.haupt.statustext, QString());  // cleared on close

        // Restored only with memory on; a position right of the client area falls back to 0,0.
        u.haupt.fenstereinstellungen = true;
        auto* g = new Probefenster(u.haupt);
        QCOMPARE(g->einbetten(&u.bereich)->pos(), QPoint(30, 40));
        g->rahmen()->close();
        // 790×15 twips is 790 pixels, so the 800-pixel-wide client area leaves the window no room
        // and it is placed at 0,0.
        Einstellung_speichern("frmProbe", "Left", QString::number(790 * 15));
        auto* h = new Probefenster(u.haupt);
        QCOMPARE(h->einbetten(&u.bereich)->pos(), QPoint(0, 0));
    }

    void maskeSetzen_data()
    {
        QTest::addColumn<QString>("maske");
        QTest::addColumn<QString>("text");
        const QString b = feld::Breite, l = feld::Laenge, d = feld::Datum;
        // Underscores are blank places, and setzen accepts them at any position.
        QTest::newRow("leer") << b << "__°__,_'";
        QTest::newRow("voll") << b << "54°30,5'";
        QTest::newRow("Lücke vor Minuten-Einer") << b << "__°_5,_'";
        QTest::newRow("Lücke vor Grad-Einer") << b << "_1°__,5'";
        QTest::newRow("nur Grad-Zehner") << b << "5_°__,_'";
        QTest::newRow("nur Zehntel") << b << "__°__,5'";
        QTest::newRow("Lücken überall") << b << "_3°_7,_'";
        QTest::newRow("Länge mit Lücke vorn") << l << "__7°0_,3'";
        QTest::newRow("Länge Lücke in der Mitte") << l << "1_0°_0,_'";
        QTest::newRow("Datum mit Lücken") << d << "_1.0_.2_2_";
        QTest::newRow("Uhrzeit") << feld::Uhrzeit_s << "_2:_0:0_";
    }
    void maskeSetzen()
    {
        QFETCH(QString, maske);
        QFETCH(QString, text);
        Maskenfeld m(maske);
        QVERIFY(m.setzen(text));
        QCOMPARE(m.anzeige(), text);
        // Completing fills exactly the blanks; the digits keep their places.
        QString voll = text;
        voll.replace('_', '0');
        // For example "_1°__,5'" completes to "01°00,5'".
        QCOMPARE(m.vervollstaendigen(), voll);
    }

    void eingefuegterTextGehtDurchDenFilter_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("einfuegen");
        QTest::addColumn<QString>("nachher");
        QTest::addColumn<int>("piepser");
        // Pasted text passes the same filter as typing: "-5" loses its sign, "12,345" loses the
        // third decimal, and letters are dropped, each with one beep.
        QTest::newRow("Minus abgelehnt") << "" << "-5" << "5" << 1;
        QTest::newRow("Zahl passt") << "" << "12,5" << "12,5" << 0;
        QTest::newRow("dritte Dezimale") << "" << "12,345" << "12,34" << 1;
        QTest::newRow("Buchstaben") << "" << "abc" << "" << 1;
        // Only the first line of a multi-line paste is kept, here without a beep.
        QTest::newRow("nur erste Zeile") << "" << "7\n8" << "7" << 0;
        // The second comma is refused and the "2" after it is still kept, so "1,5" becomes "1,52"
        // with a beep.
        QTest::newRow("zweites Komma") << "1,5" << ",2" << "1,52" << 1;
    }
    void eingefuegterTextGehtDurchDenFilter()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, einfuegen);
        QFETCH(QString, nachher);
        QFETCH(int, piepser);
        Dialogrekorder d;
        Zahlenfeld f(feld::Hoehe);
        f.setText(vorher);
        f.setCursorPosition(int(vorher.size()));
        QGuiApplication::clipboard()->setText(einfuegen);
        QTest::keyClick(&f, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.text(), nachher);
        QCOMPARE(d.piepser, piepser);
    }

    void klickInsFeldBehaeltDenFokus()
    {
        Umgebung u;
        u.bereich.show();
        auto* a = new Probefenster(u.haupt);
        a->einbetten(&u.bereich);
        a->rahmen()->move(0, 0);
        auto* b = new Probefenster(u.haupt);
        b->einbetten(&u.bereich);
        b->rahmen()->move(400, 0);
        QVERIFY(QTest::qWaitForWindowActive(&u.bereich));
        u.bereich.setActiveSubWindow(a->rahmen());
        QTRY_VERIFY(a->betrag->hasFocus());
        // A click into b's second box activates b and leaves the focus where the click went.
        QTest::mouseClick(b->breite, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_COMPARE(u.bereich.activeSubWindow(), b->rahmen());
        QTRY_VERIFY(b->breite->hasFocus());
        // Activation through the window list still puts the focus into the first field.
        u.bereich.setActiveSubWindow(a->rahmen());
        QTRY_VERIFY(a->betrag->hasFocus());
    }

    // A click on the white frame of a box or on the unit inside it ("kn", "m", "d", "h", "'")
    // puts the focus into the box with its whole text selected, as a click on the digits would.
    void klickAufRahmenUndEinheit_data()
    {
        QTest::addColumn<bool>("zahlenfeld");
        QTest::addColumn<bool>("einheit");
        QTest::newRow("Einheit des Zahlenfelds") << true << true;
        QTest::newRow("Rahmen des Zahlenfelds") << true << false;
        QTest::newRow("Rahmen des Maskenfelds") << false << false;
    }
    void klickAufRahmenUndEinheit()
    {
        QFETCH(bool, zahlenfeld);
        QFETCH(bool, einheit);
        Umgebung u;
        u.bereich.show();
        auto* f = new Probefenster(u.haupt);
        f->einbetten(&u.bereich);
        QVERIFY(QTest::qWaitForWindowActive(&u.bereich));
        f->betrag->setText(QStringLiteral("12,5"));
        f->breite->setzen(QStringLiteral("54°10,8'"));
        QLineEdit* box = zahlenfeld ? static_cast<QLineEdit*>(f->betrag) : f->breite;
        QLineEdit* anderes = zahlenfeld ? static_cast<QLineEdit*>(f->breite) : f->betrag;
        anderes->setFocus();
        QTRY_VERIFY(anderes->hasFocus());
        // The frame is the box's parent widget, and the unit label "kn" is found among that
        // parent's children.
        QWidget* ziel = box->parentWidget();
        QPoint stelle(1, 1);
        if (einheit) {
            QLabel* kn = nullptr;
            for (QLabel* l : ziel->findChildren<QLabel*>())
                if (l->text() == QLatin1String("kn")) kn = l;
            QVERIFY(kn);
            ziel = kn;
            stelle = kn->rect().center();
        }
        QTest::mouseClick(ziel, Qt::LeftButton, {}, stelle);
        QTRY_VERIFY(box->hasFocus());
        // One short wait lets the event loop run before the selection is compared.
        QTest::qWait(1);
        QCOMPARE(box->selectedText(), box->text());
    }

    void positionskorrektur_data()
    {
        QTest::addColumn<QRect>("fenster");
        QTest::addColumn<QPoint>("erwartet");
        QTest::newRow("passt") << QRect(100, 100, 300, 200) << QPoint(100, 100);
        // The 300×200 window at x=700 reaches x=1000, past the 800-pixel client width, so it falls
        // back to 0,0.
        QTest::newRow("rechts hinaus") << QRect(700, 10, 300, 200) << QPoint(0, 0);
        // At x=506 the window overshoots by 6 pixels and is kept; the same 6 pixels are allowed on
        // the left (-6 kept, -7 reset), matching a 100-twip margin at 15 twips per pixel.
        QTest::newRow("knapp rechts (Rand 100 Twips)") << QRect(506, 10, 300, 200) << QPoint(506, 10);
        // At y=500 the window reaches 700, beyond the 600-pixel height, so it is reset.
        QTest::newRow("unten hinaus") << QRect(10, 500, 300, 200) << QPoint(0, 0);
        QTest::newRow("links hinaus") << QRect(-7, 10, 300, 200) << QPoint(0, 0);
        QTest::newRow("knapp links") << QRect(-6, 10, 300, 200) << QPoint(-6, 10);
    }
    void positionskorrektur()
    {
        QFETCH(QRect, fenster);
        QFETCH(QPoint, erwartet);
        QCOMPARE(Werkzeugfenster::Position_korrigieren(fenster, QRect(0, 0, 800, 600)), erwartet);
    }
};

QTEST_MAIN(TstRahmen)
#include "tst_rahmen.moc"
