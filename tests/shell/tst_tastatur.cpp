// Every window of the catalogue from the keyboard alone, in the real main window with its menus:
// the focus on opening, the Tab round in reading order and inside the window, Up/Down only among
// the boxes, Return and Escape, the window's access keys before the menu's, no text from a key
// with Alt, Ctrl or Meta, and the hemisphere letters typed.

#include "core/Eingabefelder.h"
#include "core/Werkzeugfenster.h"
#include "shell/Fensterkatalog.h"
#include "shell/frmMain.h"
#include "support/Tastaturpruefung.h"
#include "support/Testumgebung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

struct Umgebung {
    Testordner ordner;
    Dialogrekorder dialoge;
    std::unique_ptr<frmMain> haupt;

    Umgebung()
    {
        haupt = std::make_unique<frmMain>();
        haupt->resize(1280, 900);
        haupt->show();
        QApplication::setActiveWindow(haupt.get());
        if (!QTest::qWaitForWindowActive(haupt.get())) qWarning("Hauptfenster nicht aktiv");
    }

    Werkzeugfenster* oeffnen(const QString& name)
    {
        Werkzeugfenster* w = haupt->Fenster_oeffnen(name);
        QApplication::processEvents();
        return w;
    }
};

bool Eingabefeld(const QWidget* w)
{
    auto* t = qobject_cast<const QLineEdit*>(w);
    return t && !t->isReadOnly();
}

// Where the Tab round starts: the first box of the window as it opened, else its first stop.
void ErstesFeld(Werkzeugfenster* w)
{
    w->aktiviert();
    QApplication::processEvents();
}

QString Liste(const QList<QWidget*>& ws)
{
    QStringList s;
    for (auto* w : ws) s << Name(w);
    return s.join(QStringLiteral("\n  "));
}

QPushButton* Befehl(QWidget* fenster, const QString& text)
{
    for (auto* b : fenster->findChildren<QPushButton*>())
        if (QString(b->text()).remove('&') == QString(text).remove('&') && b->isVisibleTo(fenster)) return b;
    return nullptr;
}

QPushButton* Standardknopf(QWidget* fenster)
{
    for (auto* b : fenster->findChildren<QPushButton*>())
        if (b->isDefault() && b->isVisibleTo(fenster)) return b;
    return Befehl(fenster, QStringLiteral("&Berechnen"));
}

void Fensterzeilen()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fall");
    for (const auto& e : Fensterkatalog())
        if (e.erzeugen) QTest::newRow(qPrintable(e.art.name)) << e.art.name << QString();
    // Controls that appear only later: the drawing button after a result, the star list, the
    // second and third position line.
    QTest::newRow("frmStrom gerechnet") << "frmStrom" << "gerechnet";
    QTest::newRow("frmEphemeriden Fixsterne") << "frmEphemeriden" << "Fixsterne";
    QTest::newRow("frmOrt_2H drei Linien") << "frmOrt_2H" << "drei Linien";
}

void Vorbereiten(Werkzeugfenster* w, const QString& fall)
{
    if (fall == "gerechnet") {
        const QStringList werte{"90", "6", "180", "2"};
        int i = 0;
        for (auto* f : w->findChildren<Zahlenfeld*>())
            if (f->isVisibleTo(w) && i < werte.size()) f->setText(werte[i++]);
        Befehl(w, "&Berechnen")->click();
        QVERIFY2(Befehl(w, "&Grafik")->isEnabled(), "kein Ergebnis für die Grafik");
    } else if (fall == "Fixsterne") {
        Befehl(w, "F&ixsterne")->click();
    } else if (fall == "drei Linien") {
        for (int i = 0; i < 2; ++i) Befehl(w, "->")->click();
    }
    QApplication::processEvents();
}

// The window of the current data row, opened and prepared for its case; nullptr if it failed.
Werkzeugfenster* Fenster_der_Zeile(Umgebung& u)
{
    QFETCH(QString, name);
    QFETCH(QString, fall);
    Werkzeugfenster* w = u.oeffnen(name);
    if (w) Vorbereiten(w, fall);
    return w;
}

// Option buttons, check boxes, lists and boxes that Tab never reaches.
QStringList Ohne_Tab(QWidget* fenster)
{
    QStringList fehler;
    for (QWidget* z : fenster->findChildren<QWidget*>()) {
        if (!z->isVisibleTo(fenster) || !z->isEnabled() || (z->focusPolicy() & Qt::TabFocus)) continue;
        auto* knopf = qobject_cast<QAbstractButton*>(z);
        const bool eingabe = (knopf && knopf->isCheckable()) || qobject_cast<QComboBox*>(z)
            || (Eingabefeld(z) && !qobject_cast<QComboBox*>(z->parentWidget()));
        if (eingabe) fehler << "ohne Tab erreichbar: " + Name(z);
    }
    return fehler;
}

}  // namespace

class TstTastatur : public QObject {
    Q_OBJECT

private slots:
    // Opening puts the focus into the first box; Tab visits every stop in reading order and comes
    // back to it without leaving the window, Shift+Tab the same way backwards.
    void tabrunde_data() { Fensterzeilen(); }
    void tabrunde()
    {
        QFETCH(QString, name);
        Umgebung u;
        Werkzeugfenster* w = Fenster_der_Zeile(u);
        QVERIFY2(w, qPrintable(name));
        QFETCH(QString, fall);
        const bool mitFeldern = !w->findChildren<QLineEdit*>().isEmpty();
        if (mitFeldern && fall.isEmpty()) QVERIFY2(Eingabefeld(Fokus()) || qobject_cast<QComboBox*>(Fokus()),
                                 qPrintable("Fokus beim Öffnen: " + Name(Fokus())));
        ErstesFeld(w);
        if (!Fokus() || !w->isAncestorOf(Fokus())) QSKIP("Fenster ohne Fokusziel");

        QStringList fehler = Ohne_Tab(w);
        const QList<QWidget*> vor = Tabrunde(w, true, fehler);
        fehler << Lesefolge_pruefen(w, vor);
        QList<QWidget*> fehlend;
        for (QWidget* z : Tabziele(w))
            if (!vor.contains(z)) fehlend << z;
        if (!fehlend.isEmpty()) fehler << "nicht erreicht:\n  " + Liste(fehlend);

        ErstesFeld(w);
        QList<QWidget*> zurueck = Tabrunde(w, false, fehler);
        if (zurueck.size() > 1) std::reverse(zurueck.begin() + 1, zurueck.end());
        if (fehler.isEmpty() && zurueck != vor)
            fehler << "Umschalt+Tab geht nicht den Weg von Tab zurück:\n  " + Liste(zurueck);
        QVERIFY2(fehler.isEmpty(), qPrintable(name + ":\n" + fehler.join('\n') + "\nRunde:\n  " + Liste(vor)));
    }

    // Up and Down move only among the text and masked boxes (never onto a button, an option, a
    // check box or a list, where the next arrow would change a choice), and change nothing.
    void pfeiltasten_data() { Fensterzeilen(); }
    void pfeiltasten()
    {
        QFETCH(QString, name);
        Umgebung u;
        Werkzeugfenster* w = Fenster_der_Zeile(u);
        QVERIFY2(w, qPrintable(name));
        ErstesFeld(w);
        if (!Eingabefeld(Fokus())) QSKIP("Fenster ohne Eingabefeld");
        QStringList fehler;
        for (Qt::Key taste : {Qt::Key_Down, Qt::Key_Up}) {
            for (int i = 0; i < 40; ++i) {
                QTest::keyClick(QApplication::focusWidget(), taste);
                if (!Eingabefeld(Fokus()) || !w->isAncestorOf(Fokus())) {
                    fehler << QStringLiteral("%1 landet auf %2").arg(taste == Qt::Key_Down ? "Runter" : "Hoch", Name(Fokus()));
                    break;
                }
            }
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(name + ": " + fehler.join("; ")));
    }

    // Return presses the default button, Escape the cancel button.
    void returnUndEscape_data() { Fensterzeilen(); }
    void returnUndEscape()
    {
        QFETCH(QString, name);
        Umgebung u;
        Werkzeugfenster* w = Fenster_der_Zeile(u);
        QVERIFY2(w, qPrintable(name));
        ErstesFeld(w);
        QPushButton* standard = Standardknopf(w);
        QPushButton* schliessen = Befehl(w, QStringLiteral("&Schließen"));
        if (!standard && !schliessen) QSKIP("Fenster ohne Befehlsknöpfe");
        if (standard) {
            QSignalSpy gedrueckt(standard, &QAbstractButton::clicked);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
            QVERIFY2(gedrueckt.count() == 1, qPrintable(name + ": Return drückt nicht " + Name(standard)));
            u.haupt->mdiBereich()->setActiveSubWindow(w->rahmen());
            ErstesFeld(w);
        }
        QVERIFY2(schliessen, qPrintable(name + ": kein Knopf \"&Schließen\""));
        QPointer<QMdiSubWindow> rahmen = w->rahmen();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY2(!rahmen || !rahmen->isVisible(), qPrintable(name + ": Escape schließt das Fenster nicht"));
    }

    // Each underlined letter belongs to one control (controls repeated per line share theirs); with
    // the focus in the window it acts there, not on the main menu; a key with Alt, Ctrl or Meta
    // types nothing into a box.
    void zugriffstasten_data() { Fensterzeilen(); }
    void zugriffstasten()
    {
        QFETCH(QString, name);
        Umgebung u;
        Werkzeugfenster* w = Fenster_der_Zeile(u);
        QVERIFY2(w, qPrintable(name));
        QStringList fehler = Doppelte_Zugriffstasten(w);

        // Keys with a modifier that the window does not use: nothing typed into any box.
        {
            for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
                if (!Eingabefeld(box) || !box->isVisibleTo(w) || !box->isEnabled()) continue;
                box->setFocus();
                const QString vorher = box->text();
                for (auto [taste, mod] : {std::pair{'q', Qt::AltModifier}, {'y', Qt::AltModifier}, {'g', Qt::MetaModifier},
                                          {'5', Qt::AltModifier}, {'j', Qt::ControlModifier}}) {
                    if (mod == Qt::AltModifier && !Zugriffsziele(w, QChar(taste)).isEmpty()) continue;
                    QTest::keyClick(box, taste, mod);
                    if (QApplication::activePopupWidget()) QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
                    if (u.haupt->menuBar()->activeAction()) QTest::keyClick(u.haupt->menuBar(), Qt::Key_Escape);
                }
                if (box->text() != vorher) fehler << QStringLiteral("Taste mit Alt/Strg/Meta tippt in %1: \"%2\"").arg(Name(box), box->text());
            }
        }

        QList<QChar> buchstaben;
        for (QWidget* z : w->findChildren<QWidget*>()) {
            QString text;
            if (auto* b = qobject_cast<QAbstractButton*>(z)) text = b->text();
            else if (auto* l = qobject_cast<QLabel*>(z); l && l->buddy()) text = l->text();
            const QChar c = Zugriffsbuchstabe(text);
            if (!c.isNull() && z->isVisibleTo(w) && z->isEnabled() && !buchstaben.contains(c)) buchstaben << c;
        }
        // "&Schließen" last: it closes the window.
        std::sort(buchstaben.begin(), buchstaben.end(), [](QChar a, QChar b) { return (a == 'S') < (b == 'S') || ((a == 'S') == (b == 'S') && a < b); });
        for (QChar c : buchstaben) {
            if (!w->rahmen() || !w->rahmen()->isVisible()) break;
            u.haupt->mdiBereich()->setActiveSubWindow(w->rahmen());
            ErstesFeld(w);
            QWidget* vorher = Fokus();
            const QList<QWidget*> ziele = Zugriffsziele(w, c);
            QList<std::shared_ptr<QSignalSpy>> spione;
            for (QWidget* z : ziele)
                if (auto* b = qobject_cast<QAbstractButton*>(z)) spione << std::make_shared<QSignalSpy>(b, &QAbstractButton::clicked);
            const QString textVorher = Eingabefeld(vorher) ? static_cast<QLineEdit*>(vorher)->text() : QString();
            QPointer<Werkzeugfenster> noch(w);
            QList<QPointer<QWidget>> bewacht(ziele.begin(), ziele.end());
            QTest::keyClick(QApplication::focusWidget(), c.toLower().toLatin1(), Qt::AltModifier);
            QTest::qWait(150);  // a button's click is animated
            if (!noch) break;
            const bool menue = u.haupt->menuBar()->activeAction() != nullptr || QApplication::activePopupWidget();
            if (menue) {
                fehler << QStringLiteral("Alt+%1 öffnet das Menü statt %2").arg(c, Name(bewacht.value(0)));
                QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : u.haupt->menuBar(), Qt::Key_Escape);
                if (QApplication::activePopupWidget()) QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
                continue;
            }
            bool gewirkt = false;
            for (auto& s : spione) gewirkt = gewirkt || s->count() > 0;
            for (QWidget* z : bewacht) {
                if (!z) continue;
                auto* l = qobject_cast<QLabel*>(z);
                QWidget* ziel = l ? l->buddy() : z;
                if (ziel && (Fokus() == ziel || (Fokus() && ziel->isAncestorOf(Fokus())))) gewirkt = true;
            }
            if (!gewirkt && !bewacht.isEmpty() && bewacht.first() && bewacht.first()->isEnabled())
                fehler << QStringLiteral("Alt+%1 wirkt nicht auf %2 (Fokus: %3)").arg(c, Name(bewacht.first()), Name(Fokus()));
            // A command may rewrite the box (a completed mask, a cleared field); the letter never.
            if (Eingabefeld(vorher) && static_cast<QLineEdit*>(vorher)->text().contains(c, Qt::CaseInsensitive)
                && !textVorher.contains(c, Qt::CaseInsensitive))
                fehler << QStringLiteral("Alt+%1 tippt in %2").arg(c, Name(vorher));
        }

        QVERIFY2(fehler.isEmpty(), qPrintable(name + ":\n" + fehler.join('\n')));
    }

    // A keyboard user enters a southern or western position: N, S, E, W (and O for Ost) typed in a
    // latitude or longitude box or on its toggle set the letter, and the toggle is a Tab stop right
    // after its box.
    void hemisphaere_data() { Fensterzeilen(); }
    void hemisphaere()
    {
        QFETCH(QString, name);
        Umgebung u;
        Werkzeugfenster* w = Fenster_der_Zeile(u);
        QVERIFY2(w, qPrintable(name));
        const auto schalter = w->findChildren<Hemisphaere*>();
        int geprueft = 0;
        QStringList fehler;
        for (Hemisphaere* h : schalter) {
            if (!h->isVisibleTo(w) || !h->isEnabled()) continue;
            // The box it belongs to: the nearest box to its left in the same row.
            const QRect hr(h->mapTo(w, QPoint(0, 0)), h->size());
            Maskenfeld* feld = nullptr;
            int abstand = 1 << 30;
            for (Maskenfeld* m : w->findChildren<Maskenfeld*>()) {
                if (!m->isVisibleTo(w)) continue;
                const QRect mr(m->mapTo(w, QPoint(0, 0)), m->size());
                if (std::abs(mr.center().y() - hr.center().y()) > hr.height() / 2 + 2 || mr.right() > hr.left()) continue;
                if (hr.left() - mr.right() < abstand) {
                    abstand = hr.left() - mr.right();
                    feld = m;
                }
            }
            if (!feld) {
                fehler << "kein Feld zu " + Name(h);
                continue;
            }
            ++geprueft;
            const bool breite = h->buchstabe() == "N" || h->buchstabe() == "S";
            const QList<std::pair<char, QString>> folge = breite
                ? QList<std::pair<char, QString>>{{'s', "S"}, {'n', "N"}, {'S', "S"}}
                : QList<std::pair<char, QString>>{{'w', "W"}, {'o', "E"}, {'W', "W"}, {'e', "E"}};
            feld->setFocus();
            const QString text = feld->text();
            for (auto [taste, erwartet] : folge) {
                QTest::keyClick(feld, taste, QChar(taste).isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
                if (h->buchstabe() != erwartet)
                    fehler << QStringLiteral("'%1' in %2 gibt %3 statt %4").arg(QChar(taste)).arg(Name(feld), h->buchstabe(), erwartet);
            }
            if (feld->text() != text) fehler << "Buchstabe verändert " + Name(feld) + ": " + feld->text();
            feld->setFocus();
            QTest::keyClick(feld, Qt::Key_Tab);
            if (Fokus() != h) {
                fehler << QStringLiteral("Tab aus %1 geht nach %2, nicht zum Schalter").arg(Name(feld), Name(Fokus()));
                continue;
            }
            for (auto [taste, erwartet] : folge) {
                QTest::keyClick(h, taste, QChar(taste).isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
                if (h->buchstabe() != erwartet)
                    fehler << QStringLiteral("'%1' auf dem Schalter gibt %2 statt %3").arg(QChar(taste)).arg(h->buchstabe(), erwartet);
            }
            const QString vorLeertaste = h->buchstabe();
            QTest::keyClick(h, Qt::Key_Space);
            if (h->buchstabe() == vorLeertaste) fehler << "Leertaste schaltet " + Name(h) + " nicht um";
        }
        if (geprueft == 0 && fehler.isEmpty()) QSKIP("Fenster ohne sichtbare Halbkugel");
        QVERIFY2(fehler.isEmpty(), qPrintable(name + ":\n" + fehler.join('\n')));
    }

    // The main menu stays reachable from a tool window: F10, and the letters the window does not use.
    void menueBleibtErreichbar_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("modifikator");
        QTest::addColumn<QString>("menue");
        QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << "&Datei";
        QTest::newRow("Alt+X") << int(Qt::Key_X) << int(Qt::AltModifier) << "E&xtras";
        QTest::newRow("Alt+T") << int(Qt::Key_T) << int(Qt::AltModifier) << "&Terrestrisch";
    }
    void menueBleibtErreichbar()
    {
        QFETCH(int, taste);
        QFETCH(int, modifikator);
        QFETCH(QString, menue);
        Umgebung u;
        Werkzeugfenster* w = u.oeffnen("frmFidK");
        QVERIFY(w);
        ErstesFeld(w);
        QWidget* feld = QApplication::focusWidget();
        const QString vorher = static_cast<QLineEdit*>(feld)->text();
        QTest::keyClick(feld, Qt::Key(taste), Qt::KeyboardModifiers(modifikator));
        QApplication::processEvents();
        QAction* offen = u.haupt->menuBar()->activeAction();
        QVERIFY2(offen, qPrintable(menue + " nicht geöffnet"));
        QCOMPARE(offen->text(), menue);
        if (QApplication::activePopupWidget()) QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QCOMPARE(static_cast<QLineEdit*>(feld)->text(), vorher);
    }

    // With several position lines each has its "&V": Alt+V opens the running fix of the line that
    // holds the focus, of line 1 when the focus is outside the lines.
    void versegelungDerFokuszeile_data()
    {
        QTest::addColumn<int>("fokuszeile");  // 0: the focus outside the lines
        QTest::addColumn<int>("erwartet");
        QTest::newRow("Zeile 1") << 1 << 1;
        QTest::newRow("Zeile 2") << 2 << 2;
        QTest::newRow("Zeile 3") << 3 << 3;
        QTest::newRow("außerhalb") << 0 << 1;
    }
    void versegelungDerFokuszeile()
    {
        QFETCH(int, fokuszeile);
        QFETCH(int, erwartet);
        Umgebung u;
        Werkzeugfenster* w = u.oeffnen("frmOrt_2H");
        QVERIFY(w);
        Vorbereiten(w, "drei Linien");
        QList<QPushButton*> v;
        QList<QWidget*> zeilen;
        for (int i = 1; i <= 3; ++i)
            for (auto* g : w->findChildren<QGroupBox*>())
                if (g->title().trimmed() == QStringLiteral("%1. Standlinie").arg(i)) {
                    zeilen << g;
                    v << Befehl(g, "&V");
                }
        QCOMPARE(v.size(), 3);
        QList<std::shared_ptr<QSignalSpy>> spione;
        for (auto* b : v) spione << std::make_shared<QSignalSpy>(b, &QAbstractButton::clicked);
        QWidget* fokus = fokuszeile > 0 ? static_cast<QWidget*>(zeilen[fokuszeile - 1]->findChildren<Maskenfeld*>().first())
                                        : Befehl(w, "&Protokoll");
        fokus->setFocus();
        QTest::keyClick(fokus, 'v', Qt::AltModifier);
        QTest::qWait(150);
        QStringList gedrueckt;
        for (int i = 0; i < 3; ++i)
            if (spione[i]->count() > 0) gedrueckt << QString::number(i + 1);
        QCOMPARE(gedrueckt.join(","), QString::number(erwartet));
        QCOMPARE(v[erwartet - 1]->text(), QStringLiteral("&V"));
    }
};

QTEST_MAIN(TstTastatur)
#include "tst_tastatur.moc"
