// The option "Almanach": "Optionen" saves it and switches the engine at once; the windows that take
// places from the engine say so in the status title and in their protocol records, the others
// do not; the ephemerides then show the precise places.

#include "support/Testumgebung.h"

#include "astro/modGenauerAlmanach.h"
#include "celestial/frmEphemeriden.h"
#include "core/Eingabefelder.h"
#include "core/Textdatei.h"
#include "core/Werkzeugfenster.h"
#include "core/modDatenmodul.h"
#include "core/modProtokoll.h"
#include "shell/Almanachoption.h"
#include "shell/frmOptionen.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

const QString VERMERK = QStringLiteral("(Almanach: genau)");

// "Optionen" opened, the list set to `wahl`, "Übernehmen".
void Waehlen(Fensterumgebung& u, const QString& wahl)
{
    frmOptionen dialog(u.haupt);
    auto* liste = dialog.findChild<QComboBox*>(QStringLiteral("cboAlmanach"));
    QVERIFY(liste);
    liste->setCurrentText(wahl);
    QVERIFY(dialog.cmdUebernehmen_Click());
}

}  // namespace

class TstAlmanachoption : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Almanach_waehlen(Almanachart::Standard); }

    // Shown as stored ("Standard" on a first start), saved beside the other settings, applied
    // to the engine with the save, and read back at the next start.
    void speichernUndAnwenden()
    {
        Fensterumgebung u;
        Almanach_anwenden();
        {
            frmOptionen dialog(u.haupt);
            auto* liste = dialog.findChild<QComboBox*>(QStringLiteral("cboAlmanach"));
            QVERIFY(liste);
            QCOMPARE(liste->currentText(), QStringLiteral("Standard"));
            QCOMPARE(liste->count(), 2);
            QCOMPARE(liste->itemText(1), QStringLiteral("Genau"));
        }
        QVERIFY(!Almanach_genau());

        Waehlen(u, QStringLiteral("Genau"));
        QCOMPARE(Einstellung_lesen(QStringLiteral("Allgemein"), QStringLiteral("Almanach")), QStringLiteral("Genau"));
        QVERIFY(Almanach_genau());
        {
            frmOptionen dialog(u.haupt);
            QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("cboAlmanach"))->currentText(),
                     QStringLiteral("Genau"));
        }
        // A new start reads it from the store.
        Almanach_waehlen(Almanachart::Standard);
        Almanach_anwenden();
        QVERIFY(Almanach_genau());

        Waehlen(u, QStringLiteral("Standard"));
        QVERIFY(!Almanach_genau());
    }

    void statustitel_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<bool>("vermerkt");
        QTest::newRow("Ephemeriden") << "frmEphemeriden" << true;
        QTest::newRow("Mittagsbreite") << "frmMittagsbreite" << true;
        QTest::newRow("Ort aus Höhen") << "frmOrt_2H" << true;
        QTest::newRow("Auf- und Untergänge") << "frmSonnenaufgang" << true;
        QTest::newRow("Sternkarte") << "frmSternkarte" << true;
        QTest::newRow("Sternauswahl") << "frmSternauswahl" << true;
        QTest::newRow("Mondphasen") << "frmMondphasen" << false;
        QTest::newRow("Höhe und Azimut") << "frmHr_und_AZ" << false;
        QTest::newRow("Feuer in der Kimm") << "frmFidK" << false;
    }

    // While "Genau" holds, the almanac's windows carry the mark in their status title; with
    // "Standard" none does.
    void statustitel()
    {
        QFETCH(QString, fenster);
        QFETCH(bool, vermerkt);
        Fensterumgebung u;
        for (const bool genau : {false, true}) {
            Waehlen(u, genau ? QStringLiteral("Genau") : QStringLiteral("Standard"));
            Werkzeugfenster* w = u.oeffnen(fenster);
            QVERIFY(w);
            u.bereich.setActiveSubWindow(nullptr);
            u.bereich.setActiveSubWindow(w->rahmen());
            w->aktiviert();
            QVERIFY2(!u.haupt.statustext.isEmpty(), qPrintable(fenster));
            QVERIFY2(u.haupt.statustext.contains(VERMERK) == (genau && vermerkt),
                     qPrintable(QStringLiteral("%1: \"%2\"").arg(fenster, u.haupt.statustext)));
            w->rahmen()->close();
        }
    }

    // A protocol record made with the precise almanac says so in its title line; its figures are
    // the precise ones (the Moon, whose standard place is furthest off).
    void protokoll()
    {
        Fensterumgebung u;
        Waehlen(u, QStringLiteral("Genau"));
        auto* f = u.oeffnen<frmEphemeriden>("frmEphemeriden");
        QVERIFY(f);
        f->koerperKnopf(Ephemeridenkoerper::Mond)->click();
        QVERIFY(f->datum()->setzen("15.03.2025"));
        QVERIFY(f->uhrzeit()->setzen("20:00:00"));
        QTest::keyClick(f->datum(), Qt::Key_Return);
        const QString genau = f->wert(0)->text();
        f->cmdProtokoll_Click();

        Waehlen(u, QStringLiteral("Standard"));
        QTest::keyClick(f->datum(), Qt::Key_Return);
        const QString standard = f->wert(0)->text();
        QVERIFY2(genau != standard, qPrintable(genau));
        f->cmdProtokoll_Click();

        const QStringList z = Zeilen_trennen(Cp1252_dekodieren(u.ordner.lesen(Protokollpfad())));
        QStringList titel;
        for (const QString& zeile : z)
            if (zeile.contains(QStringLiteral(" - Berechnung vom "))) titel << zeile;
        QCOMPARE(titel.size(), 2);
        QVERIFY2(titel[0].startsWith(QStringLiteral("Ephemeriden (Almanach: genau) - Berechnung vom ")), qPrintable(titel[0]));
        QVERIFY2(titel[1].startsWith(QStringLiteral("Ephemeriden - Berechnung vom ")), qPrintable(titel[1]));
        QVERIFY(z.join('\n').contains(genau));
    }
};

QTEST_MAIN(TstAlmanachoption)
#include "tst_almanachoption.moc"
