// The current window and its drawing: the three tasks through the fields, the messages, the task
// switch, the protocol record, and the drawing window it feeds and closes.

#include "support/Testumgebung.h"

#include "core/Textdatei.h"
#include "core/modDatenmodul.h"
#include "core/modProtokoll.h"
#include "terrestrial/frmStrom.h"
#include "terrestrial/frmStromGrafik.h"
#include "terrestrial/frmTerrestrisch.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// Reads the protocol file from the test folder, decodes it from CP1252 and splits it into lines
// for comparison.
QStringList Protokollzeilen(const Testordner& o)
{
    return Zeilen_trennen(Cp1252_dekodieren(o.lesen(Protokollpfad())));
}

// Fills the four input fields by position, leaving any fields past the list unchanged.
void Eintragen(frmStrom* f, const QStringList& texte)
{
    for (int i = 0; i < texte.size(); ++i) f->eingabe(i)->setText(texte[i]);
}

// Returns the texts of the three result labels in order.
QStringList Ergebnisse(const frmStrom* f)
{
    return {f->ergebnisLabel(0)->text(), f->ergebnisLabel(1)->text(), f->ergebnisLabel(2)->text()};
}

}  // namespace

class TstFrmStrom : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the task, the four inputs, the inputs as rewritten afterwards, the three
    // results and the expected help topic. In the first row, 5 kn north plus 5 kn east sum to (5,
    // 5): course 045, speed √50 ≈ 7,1 kn, and a current correction of 45,0° from 000. Results use
    // a decimal comma.
    void aufgaben_data()
    {
        QTest::addColumn<int>("aufgabe");
        QTest::addColumn<QStringList>("eingabe");
        QTest::addColumn<QStringList>("felder");     // afterwards
        QTest::addColumn<QStringList>("ergebnisse");
        QTest::addColumn<int>("meldung");           // 0: none
        QTest::newRow("1: Nord 5 kn, Strom Ost 5 kn")
            << 1 << QStringList{"0", "5", "90", "5"} << QStringList{"000", "5", "090", "5"}
            << QStringList{"045°", "7,1 kn", "45,0°"} << 0;
        // West 6 kn plus south 2 kn gives √40 ≈ 6,3 kn at about 252°, which is -18,0° from 270.
        QTest::newRow("1: West 6 kn, Strom Süd 2 kn")
            << 1 << QStringList{"270", "6", "180", "2"} << QStringList{"270", "6", "180", "2"}
            << QStringList{"252°", "6,3 kn", "-18,0°"} << 0;
        QTest::newRow("2: KüG 045")
            << 2 << QStringList{"45", "5", "90", "5"} << QStringList{"045", "5", "090", "5"}
            << QStringList{"000°", "7,1 kn", "45,0°"} << 0;
        QTest::newRow("3: Strom aus Wasser und Grund")
            << 3 << QStringList{"0", "5", "45", "7,1"} << QStringList{"000", "5", "045", "7,1"}
            << QStringList{"090°", "5,0 kn", "45,0°"} << 0;
        QTest::newRow("1: Strom hebt die Fahrt auf")
            << 1 << QStringList{"0", "5", "180", "5"} << QStringList{"000", "5", "180", "5"}
            << QStringList{"000°", "0,0 kn", "00,0°"} << 10;
        QTest::newRow("2: Strom zu stark")
            << 2 << QStringList{"0", "2", "90", "5"} << QStringList{"000", "2", "090", "5"}
            << QStringList{"---", "---", "---"} << 11;
        // Directions are rounded to whole degrees and brought into 0–359: 12,6 becomes 013, and
        // 400 becomes 040.
        QTest::newRow("Richtungen auf ganze Grad")
            << 1 << QStringList{"400", "5", "12,6", "0"} << QStringList{"040", "5", "013", "0"}
            << QStringList{"040°", "5,0 kn", "00,0°"} << 0;
        // Nothing is rolled back: StG and BS, worked out before the direction fails, stay.
        QTest::newRow("3: FüG 0 bei KüG ungleich KdW")
            << 3 << QStringList{"0", "5", "45", "0"} << QStringList{"000", "5", "045", "0"}
            << QStringList{"---", "5,0 kn", "45,0°"} << 100;
        QTest::newRow("3: FüG 0, KüG quer")
            << 3 << QStringList{"0", "5", "90", "0"} << QStringList{"000", "5", "090", "0"}
            << QStringList{"---", "5,0 kn", "90,0°"} << 100;
    }
    void aufgaben()
    {
        QFETCH(int, aufgabe);
        QFETCH(QStringList, eingabe);
        QFETCH(QStringList, felder);
        QFETCH(QStringList, ergebnisse);
        QFETCH(int, meldung);
        Fensterumgebung u;
        auto* f = u.oeffnen<frmStrom>("frmStrom");
        QVERIFY(f);
        f->option(aufgabe)->click();
        Eintragen(f, eingabe);
        // What the user sees behind the message.
        QStringList hinterMeldung;
        // Captures the results at the moment the message is shown, because later code may change
        // them.
        u.dialoge.waehrendMeldung = [&](const Meldung&) { hinterMeldung = Ergebnisse(f); };
        // Pressing Return in the last input field starts the computation.
        QTest::keyClick(f->eingabe(3), Qt::Key_Return);
        if (meldung == 100) QCOMPARE(hinterMeldung, ergebnisse);
        QStringList nachher;
        for (int i = 0; i < 4; ++i) nachher << f->eingabe(i)->text();
        QCOMPARE(nachher, felder);
        QCOMPARE(Ergebnisse(f), ergebnisse);
        QCOMPARE(u.dialoge.meldungen.size(), meldung ? 1 : 0);
        if (meldung) QCOMPARE(u.dialoge.meldungen[0].hilfeThema, meldung);
        if (meldung == 10) QCOMPARE(u.dialoge.meldungen[0].symbol, Symbol::Information);
        // The drawing button is enabled only when a direction result was produced.
        QCOMPARE(f->knopfGrafik()->isEnabled(), ergebnisse[0] != "---");
    }

    void eingabefehlerUndAufgabenwechsel()
    {
        Fensterumgebung u;
        // The area is shown and activated so the focus move to the bad field can be checked.
        u.bereich.show();
        QApplication::setActiveWindow(&u.bereich);
        auto* f = u.oeffnen<frmStrom>("frmStrom");
        Eintragen(f, {"10", "", "90", "2"});
        f->cmdBerechnen_Click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        // The empty FdW is named by its short sign in the text, with two spaces before the quote.
        QCOMPARE(u.dialoge.meldungen[0].text, QStringLiteral("Bitte prüfen Sie Ihre Eingaben im Feld  'FdW'"));
        QCOMPARE(f->focusWidget(), f->eingabe(1));
        QCOMPARE(f->eingabe(0)->text(), QStringLiteral("10"));  // nothing written back

        // The field names follow the task; the short sign is the name in message 1.
        f->option(3)->click();
        QCOMPARE(f->eingabe(0)->text(), QString());
        QCOMPARE(f->langtext(2), QStringLiteral("Kurs ü. Grund"));
        QCOMPARE(f->kurzzeichen(3), QStringLiteral("FüG"));
        QCOMPARE(f->langtext(4), QStringLiteral("Stromrichtung"));
        QCOMPARE(f->kurzzeichen(6), QStringLiteral("BS"));
        // A lone comma cannot be read as a speed.
        Eintragen(f, {"0", "5", "45", ","});
        f->cmdBerechnen_Click();
        QCOMPARE(u.dialoge.meldungen.last().text, QStringLiteral("Bitte prüfen Sie Ihre Eingaben im Feld  'FüG'"));
        f->option(2)->click();
        QCOMPARE(f->langtext(0), QStringLiteral("Kurs ü. Grund"));
        QCOMPARE(f->langtext(4), QStringLiteral("Kurs durchs Wasser"));
        // After the switch, the focus goes to the first input field.
        QCOMPARE(f->focusWidget(), f->eingabe(0));
    }

    void protokoll()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmStrom>("frmStrom");
        f->cmdProtokoll_Click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].hilfeThema, 2);
        // With no result, the record is refused and no file is written.
        QVERIFY(QDir(u.ordner.daten()).entryList(QDir::Files).isEmpty());

        f->option(2)->click();
        Eintragen(f, {"45", "5", "90", "5"});
        f->cmdBerechnen_Click();
        f->cmdProtokoll_Click();
        QCOMPARE(u.haupt.geladen, QStringList{Protokollpfad()});
        const QByteArray bytes = u.ordner.lesen(Protokollpfad());
        // The input lines are stored in CP1252 with CRLF line endings.
        QVERIFY(bytes.contains("Eingaben:      Kurs \xFC""ber Grund      [K\xFC""G]     045 \xB0\r\n"));
        const QStringList z = Protokollzeilen(u.ordner);
        // The record has eleven lines. The fourth is the title with the task number, and the last
        // seven list the inputs and the results.
        QCOMPARE(z.size(), 11);
        QVERIFY(z[3].startsWith("2. Stromaufgabe - Berechnung vom "));
        QCOMPARE(z.mid(4), (QStringList{
                               "Eingaben:      Kurs über Grund      [KüG]     045 °",
                               "               Fahrt durchs Wasser  [FdW]     5 kn",
                               "               Stromrichtung        [Str]     090 °",
                               "               Stromgeschwindigkeit [Stg]     5 kn",
                               "Ergebnis:      Kurs durchs Wasser [KdW] =     000°",
                               "               Fahrt über Grund [FüG] =       7,1 kn",
                               "               Beschickung Strom [BS] =       45,0°",
                           }));
    }

    void grafikfenster()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmStrom>("frmStrom");
        QVERIFY(!f->knopfGrafik()->isEnabled());
        QCOMPARE(f->knopfGrafik()->toolTip(), QStringLiteral("Stromdreieck anzeigen"));
        Eintragen(f, {"0", "5", "90", "5"});
        f->cmdBerechnen_Click();
        f->knopfGrafik()->click();
        // The guarded pointer turns null once the drawing window is deleted, which lets the later
        // checks see that it closed.
        QPointer<frmStromGrafik> g = f->grafikfenster();
        QVERIFY(g);
        QCOMPARE(u.haupt.geoeffnet.last(), QStringLiteral("frmStromGrafik"));
        QCOMPARE(g->rahmen()->windowTitle(), QStringLiteral("Stromdreieck"));

        // Task 1: blue up to (0, 5), red on to (5, 5), green back from the origin; scale ±6.
        const Zeichnung& z = g->zeichnung();
        // Vectors of 5 kn give a scale that reaches 6 on each side.
        QCOMPARE(z.rechts, 6.0);
        QCOMPARE(z.unten, -6.0);
        QList<Zeichenfarbe> farben;
        // Collects the colour of each thick line and skips repeats next to each other, so the
        // order in which the vectors are drawn shows.
        for (const auto& e : z.elemente)
            if (e.art == Zeichenelement::Art::Linie && e.stiftbreite > 1 && (farben.isEmpty() || farben.last() != e.farbe))
                farben << e.farbe;
        QCOMPARE(farben, (QList<Zeichenfarbe>{Zeichenfarbe::Blau, Zeichenfarbe::Rot, Zeichenfarbe::Gruen}));

        // The same painting reaches any target: the water vector runs up the middle in blue.
        QImage bild(240, 240, QImage::Format_RGB32);
        QPainter p(&bild);
        // Renders the drawing into an image to check that the same painting works off screen.
        g->render(p, QRectF(0, 0, 240, 240));
        p.end();
        QCOMPARE(bild.pixelColor(0, 0), QColor(Qt::white));
        const QColor mitte = bild.pixelColor(120, 70);  // (0, 2.5) of the ±6 scale
        QVERIFY2(mitte.blue() > 200 && mitte.red() < 80, qPrintable(mitte.name()));

        // Task 2 starts from the current.
        f->option(2)->click();
        // Deletion is deferred, so the posted deletes are run before the guarded pointer is
        // checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!g);  // emptying the fields closed the drawing
        Eintragen(f, {"45", "5", "90", "5"});
        f->cmdBerechnen_Click();
        f->knopfGrafik()->click();
        g = f->grafikfenster();
        QVERIFY(g);
        // In task 2 the current is drawn first, so an early element is red.
        QCOMPARE(g->zeichnung().elemente.at(2).farbe, Zeichenfarbe::Rot);

        // Any input change closes the drawing and disables "&Grafik".
        QTest::keyClick(f->eingabe(1), Qt::Key_End);
        QTest::keyClicks(f->eingabe(1), "1");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!g);
        QVERIFY(!f->knopfGrafik()->isEnabled());
        // The change also resets the results to their placeholder.
        QCOMPARE(f->ergebnisLabel(0)->text(), QStringLiteral("---"));
    }

    void grafikgroesse()
    {
        Fensterumgebung u;
        // The area is made large enough that it does not limit the drawing's size.
        u.bereich.resize(1000, 800);
        u.bereich.show();
        auto* f = u.oeffnen<frmStrom>("frmStrom");
        Eintragen(f, {"0", "5", "90", "5"});
        f->cmdBerechnen_Click();
        f->cmdGrafik_Click();
        frmStromGrafik* g = f->grafikfenster();
        QMdiSubWindow* r = g->rahmen();
        QCOMPARE(r->size(), QSize(377, 396));  // 5650 x 5940 twips
        r->resize(20, 20);
        // The frame is held at 131 by 150 at the least and 631 by 650 at the most. Like the first
        // size, it is 19 pixels taller than it is wide.
        QCOMPARE(r->size(), QSize(131, 150));
        r->resize(2000, 2000);
        QCOMPARE(r->size(), QSize(631, 650));
        // No maximise box: the largest drawing is far below the area's size.
        QVERIFY(!(r->windowFlags() & Qt::WindowMaximizeButtonHint));
        // Wide and low: the drawing takes the height and stays centred.
        r->resize(600, 300);
        QCoreApplication::processEvents();
        const QRect pic = g->Pic1()->geometry();
        // The picture stays square, fills the height and is centred across the width.
        QCOMPARE(pic.width(), pic.height());
        QCOMPARE(pic.height(), g->height());
        QCOMPARE(pic.left(), (g->width() - pic.width()) / 2);
        // Closing takes the limits with the window; the placement is saved.
        r->close();
        // Closing the window stores its placement, so a width setting exists afterwards.
        QVERIFY(!Einstellung_lesen("frmStromGrafik", "Width").isEmpty());
    }
};

// Generates the main function that runs each private slot as a test.
QTEST_MAIN(TstFrmStrom)
#include "tst_frmStrom.moc"
