// A long seeded random keystroke sequence into every field of the two calculators, with their
// buttons pressed in between: no crash, no "nan"/"inf", only catalogue messages, and afterwards
// the window still computes right. The practice tools take the same in practice mode: keys into
// the answer boxes, "Prüfen", "Lösung", new tasks, ending practice and closing the window.

#include "support/Testumgebung.h"

#include "core/Uebungsmodus.h"
#include "core/modFehlerbehandlung.h"
#include "shell/Uebungswerkzeuge.h"
#include "shell/Fensterkatalog.h"
#include "utilities/modSkarvel.h"
#include "core/Werkzeugfenster.h"
#include "terrestrial/frmFidK.h"
#include "terrestrial/frmHoehenwinkel.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

#include <functional>
#include <memory>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

struct Taste {
    Qt::Key key;
    char zeichen;  // 0: a key without text
};

const Taste TASTEN[] = {
    {Qt::Key_0, '0'}, {Qt::Key_1, '1'}, {Qt::Key_2, '2'}, {Qt::Key_3, '3'}, {Qt::Key_4, '4'},
    {Qt::Key_5, '5'}, {Qt::Key_6, '6'}, {Qt::Key_7, '7'}, {Qt::Key_8, '8'}, {Qt::Key_9, '9'},
    {Qt::Key_A, 'a'}, {Qt::Key_X, 'x'}, {Qt::Key_E, 'e'}, {Qt::Key_N, 'n'}, {Qt::Key_Plus, '+'},
    {Qt::Key_Backtab, 0},
    {Qt::Key_Minus, '-'}, {Qt::Key_Comma, ','}, {Qt::Key_Period, '.'}, {Qt::Key_Space, ' '},
    {Qt::Key_Backspace, 0}, {Qt::Key_Delete, 0}, {Qt::Key_Left, 0}, {Qt::Key_Right, 0},
    {Qt::Key_Home, 0}, {Qt::Key_End, 0}, {Qt::Key_Up, 0}, {Qt::Key_Down, 0},
    {Qt::Key_Return, 0}, {Qt::Key_Enter, 0}, {Qt::Key_Escape, 0}, {Qt::Key_Tab, 0},
};

bool Im_Katalog(const Meldung& m)
{
    // The adding machine speaks its own two messages besides the catalogue.
    for (auto k : {SkarvelMeldung::Ueberlauf, SkarvelMeldung::AllgemeinerFehler})
        if (m.text == QString::fromStdString(Skarvel_Meldungstext(k))) return true;
    for (int n = 1; n <= 100; ++n) {
        const QString t = Meldungstext(n);
        if (t.isEmpty()) continue;
        if (n == 1 && m.text.startsWith(t) && m.text.endsWith("'") && m.hilfeThema == 1) return true;
        if (n == 100 && m.text.startsWith(t) && m.titel == "Programmfehler") return true;
        if (m.text == t && m.hilfeThema == n) return true;
    }
    return false;
}

}  // namespace

class TstZufallseingaben : public QObject {
    Q_OBJECT

    // `schritte` random events into the catalogue window `name`: keys (digits, letters, umlauts,
    // signs, navigation, Enter, Escape, mnemonics, Ctrl+C/V/X/Z), pastes (also of nothing), clicks
    // on the window's buttons and boxes, and now and then an attempt to close the window while one
    // of its messages is open. A failure names the seed and the event, so that it replays.
    // With `ueben` the window is in practice mode from each opening on, and now and then takes a
    // new task of either level.
    void Haemmern(const QString& name, quint32 saat, int schritte,
                 const std::function<void(Rechnerfenster*)>& pruefen = {}, bool ueben = false)
    {
        if (const int lang = qEnvironmentVariableIntValue("PELAGRIX_ZUFALL_SCHRITTE"); lang > schritte) schritte = lang;
        Fensterumgebung u;
        u.bereich.resize(900, 700);
        u.bereich.show();
        auto& dialoge = u.dialoge;
        QRandomGenerator zufall(saat);
        auto aufgabe = [&](Werkzeugfenster* w) {
            auto* form = qobject_cast<Formfenster*>(w);
            return form && Uebungsmodus::beginnen(form, zufall.bounded(100000u),
                                                  zufall.bounded(2) ? Uebungsstufe::Pruefung : Uebungsstufe::Grundlagen);
        };
        auto oeffnen = [&]() -> Werkzeugfenster* {
            Werkzeugfenster* w = u.oeffnen(name);
            if (ueben && w && !aufgabe(w)) return nullptr;
            return w;
        };
        static const char* const ABLAGE[] = {"-5", "12,5", "abc", "1e5", "99999999", ",", "-0", "7\n8", "", "ä°'"};
        int schritt = 0;
        auto wo = [&] { return QStringLiteral("%1, Saat %2, Ereignis %3").arg(name).arg(saat).arg(schritt); };

        QPointer<Werkzeugfenster> f = oeffnen();
        // A calculator's commands by name; any other window's by a random button of its own
        // (never the one that closes it: closing is exercised by Escape and the close attempts).
        auto befehl = [&](bool berechnen) {
            if (auto* r = qobject_cast<Rechnerfenster*>(f.data())) {
                (berechnen ? r->knopfBerechnen() : r->knopfProtokoll())->click();
                return;
            }
            QList<QPushButton*> knoepfe;
            for (QPushButton* k : f->findChildren<QPushButton*>())
                if (k->isVisible() && k->isEnabled() && !k->text().contains(QStringLiteral("Schlie"))) knoepfe << k;
            if (!knoepfe.isEmpty()) knoepfe.at(zufall.bounded(knoepfe.size()))->click();
        };
        auto schliessknopf = [&]() -> QWidget* {
            for (QPushButton* k : f->findChildren<QPushButton*>())
                if (k->text().contains(QStringLiteral("Schlie"))) return k;
            return nullptr;
        };
        QVERIFY2(f, qPrintable(wo()));
        bool schliessenVersuchen = false;
        dialoge.waehrendMeldung = [&](const Meldung&) {
            if (schliessenVersuchen && f && f->rahmen()) {
                // The window must refuse to close under its own open message.
                f->rahmen()->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QVERIFY2(f && f->isVisible(), qPrintable(wo()));
            }
        };
        int tasten = 0;
        for (; schritt < schritte; ++schritt) {
            if (!f || !f->isVisible()) {  // Escape or "Schließen" closed it: open it again
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                f = oeffnen();
                QVERIFY2(f, qPrintable(wo()));
            }
            schliessenVersuchen = zufall.bounded(10) == 0;
            if (ueben && zufall.bounded(40) == 0) QVERIFY2(aufgabe(f), qPrintable(wo() + ": keine Aufgabe"));
            QList<QLineEdit*> felder;
            for (QLineEdit* l : f->findChildren<QLineEdit*>())
                if (l->isVisible() && l->isEnabled()) felder << l;
            if (felder.isEmpty()) {
                befehl(true);
                continue;
            }
            QLineEdit* feld = felder.at(zufall.bounded(felder.size()));
            const int wahl = zufall.bounded(100);
            if (wahl < 3) {
                befehl(true);
            } else if (wahl < 5) {
                befehl(false);
            } else if (wahl < 6) {
                for (auto* c : f->findChildren<QCheckBox*>()) c->click();
            } else if (wahl < 8 && feld->isVisible()) {
                const int i = zufall.bounded(int(std::size(ABLAGE)) + 1);
                if (i < int(std::size(ABLAGE))) QGuiApplication::clipboard()->setText(QString::fromUtf8(ABLAGE[i]));
                else QGuiApplication::clipboard()->clear();
                QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
            } else if (wahl < 10 && feld->isVisible()) {
                static const Qt::Key STRG[] = {Qt::Key_C, Qt::Key_X, Qt::Key_Z, Qt::Key_A};
                QTest::keyClick(feld, STRG[zufall.bounded(int(std::size(STRG)))], Qt::ControlModifier);
            } else if (wahl < 12 && feld->isVisible()) {
                static const Qt::Key MNEMONIK[] = {Qt::Key_B, Qt::Key_P, Qt::Key_U, Qt::Key_K};
                QTest::keyClick(feld, MNEMONIK[zufall.bounded(int(std::size(MNEMONIK)))], Qt::AltModifier);
            } else if (wahl < 13 && feld->isVisible()) {
                static const char* const UMLAUTE[] = {"ä", "Ö", "ß", "°", "€"};
                // Sent as the keyboard sends them: a key without a Qt key code, carrying its text.
                const QString text = QString::fromUtf8(UMLAUTE[zufall.bounded(int(std::size(UMLAUTE)))]);
                QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, text);
                QApplication::sendEvent(feld, &druck);
                QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, text);
                QApplication::sendEvent(feld, &los);
            } else if (wahl < 15) {
                // A click somewhere in the window: a box, a label, a button other than "Schließen".
                const auto ziele = f->findChildren<QWidget*>();
                QWidget* z = ziele.at(zufall.bounded(ziele.size()));
                if (z->isVisible() && z != schliessknopf())
                    QTest::mouseClick(z, Qt::LeftButton, {}, QPoint(z->width() / 2, z->height() / 2));
            } else if (feld->isVisible()) {
                const Taste& t = TASTEN[zufall.bounded(int(std::size(TASTEN)))];
                QTest::keyClick(feld, t.key, Qt::NoModifier);
                ++tasten;
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (!f) continue;
            for (QLabel* l : f->findChildren<QLabel*>()) {
                const QString s = l->text().toLower();
                QVERIFY2(!s.contains("nan") && !s.contains("inf"), qPrintable(wo() + ": " + l->text()));
            }
            QVERIFY2(!QApplication::activeModalWidget(), qPrintable(wo() + ": ein Dialog blieb offen"));
        }
        dialoge.waehrendMeldung = nullptr;
        QVERIFY2(tasten > schritte / 3, "the sequence must really reach the boxes");
        // Only numeric boxes beep at a refused key; masked boxes swallow it silently.
        if (f && !f->findChildren<Zahlenfeld*>().isEmpty()) QVERIFY2(dialoge.piepser > 0, qPrintable(wo()));
        for (const auto& m : dialoge.meldungen) QVERIFY2(Im_Katalog(m), qPrintable(wo() + ": " + m.text));

        if (!pruefen) return;
        if (!f || !f->isVisible()) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            f = oeffnen();
        }
        pruefen(qobject_cast<Rechnerfenster*>(f.data()));
    }

private slots:
    // Every window of the catalogue takes a shorter run of the same.
    void jedesFenster_data()
    {
        QTest::addColumn<QString>("name");
        Fensterumgebung u;
        for (const Katalogeintrag& k : Fensterkatalog()) {
            if (!k.erzeugen) continue;
            std::unique_ptr<Werkzeugfenster> w(k.erzeugen(u.haupt));
            // Every window with boxes to type into; the plots take no keys.
            if (!w->findChildren<QLineEdit*>().isEmpty()) QTest::newRow(qPrintable(k.art.name)) << k.art.name;
        }
    }
    void jedesFenster()
    {
        QFETCH(QString, name);
        Haemmern(name, qHash(name), 1000);
    }

    // Every practice tool in practice mode.
    void uebungsmodus_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : Uebungswerkzeuge()) QTest::newRow(qPrintable(name)) << name;
    }
    void uebungsmodus()
    {
        QFETCH(QString, name);
        {
            Fensterumgebung u;
            auto* f = u.oeffnen<Formfenster>(name);
            QVERIFY(f);
            QVERIFY2(!f->uebung().leer(), qPrintable(name + " hat keine Übungsaufgaben (uebung() fehlt)"));
        }
        Haemmern(name, qHash(name) ^ 0x5eed, 1000, {}, true);
    }

    void feuerInDerKimm()
    {
        Haemmern(QStringLiteral("frmFidK"), 4711, 3000, [](Rechnerfenster* r) {
            auto* f = static_cast<frmFidK*>(r);
            f->augeshoehe()->setText("2");
            f->feuerhoehe()->setText("20");
            f->cmdBerechnen_Click();
            QCOMPARE(f->ergebnisse().at(0)->text(), QStringLiteral("12,21 sm"));
        });
    }

    void hoehenwinkel()
    {
        Haemmern(QStringLiteral("frmHoehenwinkel"), 815, 3000, [](Rechnerfenster* r) {
            auto* f = static_cast<frmHoehenwinkel*>(r);
            f->winkel()->setzen("00°05,0'");
            f->objekthoehe()->setText("50");
            f->augeshoehe()->setText("2");
            if (f->fusspunkt()->isChecked()) f->fusspunkt()->click();
            f->cmdBerechnen_Click();
            QCOMPARE(f->ergebnisse().at(0)->text(), QStringLiteral("11,11 sm"));
        });
    }
};

QTEST_MAIN(TstZufallseingaben)
#include "tst_zufallseingaben.moc"
