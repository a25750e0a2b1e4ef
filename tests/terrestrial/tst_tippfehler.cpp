// A value the user typed (or set in the options) out of range is the user's slip, not a program
// error: the windows name the field with message 1 and put the focus there, where the value would
// otherwise have made the computation fail with message 100.

#include "support/Testumgebung.h"

#include "celestial/frmSextanten.h"
#include "core/Eingabefelder.h"
#include "core/modDatenmodul.h"
#include "terrestrial/frmFidK.h"
#include "terrestrial/frmHoehenwinkel.h"
#include "terrestrial/frmRelingslog.h"

#include <QCheckBox>
#include <QLabel>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

class TstTippfehler : public QObject {
    Q_OBJECT

private slots:
    void feldWirdGenannt_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("ahWert");  // the options' height of eye the box starts with
        QTest::addColumn<QString>("wert");    // typed into the named box ("" keeps the start value)
        QTest::addColumn<QString>("feld");
        QTest::newRow("Relingslog Dauer 0") << "frmRelingslog" << "2" << "0" << "Dauer in sec";
        QTest::newRow("Relingslog Dauer 0,00") << "frmRelingslog" << "2" << "0,00" << "Dauer in sec";
        QTest::newRow("Feuer in der Kimm, Augeshöhe aus den Optionen")
            << "frmFidK" << "-2" << "" << "Augeshöhe";
        QTest::newRow("Höhenwinkel unsichtbar, Augeshöhe aus den Optionen")
            << "frmHoehenwinkel" << "-0,5" << "" << "Augeshöhe";
        QTest::newRow("Sextantenbeschickung, Augeshöhe aus den Optionen")
            << "frmSextanten" << "-1" << "" << "Augeshöhe";
    }
    void feldWirdGenannt()
    {
        QFETCH(QString, fenster);
        QFETCH(QString, ahWert);
        QFETCH(QString, wert);
        QFETCH(QString, feld);
        Fensterumgebung u;
        Einstellung_speichern(QStringLiteral("Allgemein"), QStringLiteral("AH Wert"), ahWert);
        Einstellungen_laden();
        u.bereich.show();
        QVERIFY(QTest::qWaitForWindowActive(&u.bereich));
        auto* f = u.oeffnen<Rechnerfenster>(fenster);
        QVERIFY(f);

        // Everything else valid; the named box holds the slip.
        QLineEdit* box = nullptr;
        if (auto* r = qobject_cast<frmRelingslog*>(f)) {
            r->laenge()->setText(QStringLiteral("10"));
            box = r->dauer();
        } else if (auto* k = qobject_cast<frmFidK*>(f)) {
            k->feuerhoehe()->setText(QStringLiteral("30"));
            box = k->augeshoehe();
        } else if (auto* h = qobject_cast<frmHoehenwinkel*>(f)) {
            QVERIFY(h->winkel()->setzen(QStringLiteral("00°05,0'")));
            h->objekthoehe()->setText(QStringLiteral("50"));
            if (h->fusspunkt()->isChecked()) h->fusspunkt()->click();
            box = h->augeshoehe();
        } else if (auto* s = qobject_cast<frmSextanten*>(f)) {
            s->koerperKnopf(Sextantkoerper::Fixsterne)->click();
            QVERIFY(s->sextant()->setzen(QStringLiteral("35°00,0'")));
            box = s->augeshoehe();
        }
        QVERIFY(box);
        if (!wert.isEmpty()) box->setText(wert);
        else QCOMPARE(box->text(), ahWert);

        f->cmdBerechnen_Click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].hilfeThema, 1);
        QCOMPARE(u.dialoge.meldungen[0].text, "Bitte prüfen Sie Ihre Eingaben im Feld  '" + feld + "'");
        QTRY_VERIFY(box->hasFocus());
        for (QLabel* l : f->ergebnisse()) QCOMPARE(l->text(), QStringLiteral("---"));
    }
};

QTEST_MAIN(TstTippfehler)
#include "tst_tippfehler.moc"
