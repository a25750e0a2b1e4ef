// The position-line window with its running-fix dialog and its plot: lines reduced through the
// boxes, the fix from two and three lines, what an edit clears, the "&Datei" binding, the .o2h
// file in both directions, and the protocol record byte for byte.

#include "support/Testumgebung.h"

#include "celestial/frmBVGrafik.h"
#include "celestial/frmOrt_2H.h"
#include "celestial/frmVersegelung.h"
#include "core/Eingabefelder.h"
#include "core/Textdatei.h"
#include "core/modDatenmodul.h"
#include "core/modProtokoll.h"
#include "shell/Hilfethemen.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

struct Sicht {
    // zeit is typed into the line's time box and ablesung into its sextant box.
    QString zeit, ablesung;
};
// 21.06.2024, DR 54°20,0'N 010°00,0'E, Sun lower limb, height of eye 2 m, index 0.
const Sicht SICHT[3] = {{"09:00:00", "49°11,0'"}, {"14:00:00", "47°07,0'"}, {"11:00:00", "58°38,0'"}};
const QStringList ERGEBNIS[3] = {
    {"23°26,1'N", "314°31,5'", "324°31,5'", "49°23,4'", "49°21,3'", "2,1'", "125,2°"},
    {"23°26,0'N", "029°30,8'", "039°30,8'", "47°19,3'", "47°22,6'", "-3,3'", "239,5°"},
    {"23°26,1'N", "344°31,2'", "354°31,2'", "58°50,6'", "58°49,8'", "0,8'", "170,3°"},
};

QStringList ergebnisse(const frmOrt_2H* f, int i)
{
    QStringList s;
    // The seven result labels of line i, in the order ERGEBNIS uses.
    for (QLabel* l : f->linie(i).ergebnis) s << l->text();
    return s;
}

QStringList position(const frmOrt_2H* f)
{
    // The fourth entry is the caption above the BV: "Besteckversetzung" without a fix, and after a
    // fix it names the line the offset is measured from.
    return {f->positionBreite()->text(), f->positionLaenge()->text(), f->positionBV()->text(), f->Label19()->text()};
}

// Everything a file or an edit can change: the boxes, letters, bodies and labels of all lines.
QStringList zustand(const frmOrt_2H* f)
{
    // The first entry is the number of lines shown. Then come 17 entries per line (ten inputs and
    // seven results), so line i occupies indexes 1 + 17·i up to 17 + 17·i, and the four position
    // texts close the list.
    QStringList s{QString::number(f->linien())};
    // All three lines are read even when hidden, so a hidden line's contents count as well.
    for (int i = 0; i < 3; ++i) {
        const auto& l = f->linie(i);
        s << QString::number(l.gestirn->currentIndex()) << l.datum->anzeige() << l.uhrzeit->anzeige()
          << l.breite->anzeige() << l.vzPhi->buchstabe() << l.laenge->anzeige() << l.vzLambda->buchstabe()
          << l.sextant->anzeige() << l.augeshoehe->text() << l.index->text() << ergebnisse(f, i);
    }
    return s + position(f);
}

// Line i as a user fills it: line 1 typed, lines 2 and 3 with the copy arrows, then Enter.
void linieRechnen(frmOrt_2H* f, int i)
{
    const auto& l = f->linie(i);
    if (i == 0) {
        QVERIFY(l.datum->setzen("21.06.2024"));
        QVERIFY(l.breite->setzen("54°20,0'"));
        QVERIFY(l.laenge->setzen("010°00,0'"));
        l.augeshoehe->setText("2");
        l.index->setText("0");
    } else {
        while (f->linien() <= i) f->cmdWeiter_Click();
        for (int a = 0; a < 3; ++a) f->lblDaten_Click(10 * (i - 1) + a);
    }
    QVERIFY(l.uhrzeit->setzen(SICHT[i].zeit));
    // Body index 0 is the Sun's lower limb named in the comment on SICHT.
    l.gestirn->setCurrentIndex(0);
    QVERIFY(l.sextant->setzen(SICHT[i].ablesung));
    // Enter in the sextant box runs the "Rechne" of this line only.
    QTest::keyClick(l.sextant, Qt::Key_Return);
}

}  // namespace

class TstFrmOrt : public QObject {
    Q_OBJECT

private slots:
    void fix_data()
    {
        QTest::addColumn<int>("linien");
        QTest::addColumn<QStringList>("ort");
        // The last text shows that the BV is measured from the newest line used for the fix.
        QTest::newRow("2 H") << 2 << QStringList{"54°21,0'N", "010°05,6'E", "3,4 sm, 73,4°", "BV vom Ok der 2. Standlinie"};
        QTest::newRow("3 H") << 3 << QStringList{"54°20,1'N", "010°05,5'E", "3,2 sm, 87,5°", "BV vom Ok der 3. Standlinie"};
    }
    // Lines reduced through the boxes, Enter pressing the "Rechne" of the line being edited.
    void fix()
    {
        QFETCH(int, linien);
        QFETCH(QStringList, ort);
        Fensterumgebung u;
        auto* f = u.oeffnen<frmOrt_2H>("frmOrt_2H");
        QVERIFY(f);
        for (int i = 0; i < linien; ++i) {
            linieRechnen(f, i);
            QCOMPARE(ergebnisse(f, i), ERGEBNIS[i]);
        }
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QCOMPARE(f->linie(0).index->text(), QStringLiteral("0,0"));  // rewritten by the reduction
        QCOMPARE(f->linie(1).datum->anzeige(), QStringLiteral("21.06.2024"));
        // The plot stays disabled until a fix exists.
        QVERIFY(!f->knopfGrafik()->isEnabled());
        (linien == 2 ? f->knopfPosition2() : f->knopfPosition3())->click();
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QCOMPARE(position(f), ort);
        QVERIFY(f->knopfGrafik()->isEnabled());
        QCOMPARE(u.haupt.statustext, linien == 2 ? QStringLiteral("Ort aus 2 Höhen") : QStringLiteral("Ort aus 3 Höhen"));
    }

    // "Ort aus 2 H" with three lines shown goes back to two lines and measures from line 2.
    void zweiAusDrei()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmOrt_2H>("frmOrt_2H");
        for (int i = 0; i < 3; ++i) linieRechnen(f, i);
        f->knopfPosition2()->click();
        QCOMPARE(f->linien(), 2);
        QCOMPARE(f->positionBV()->text(), QStringLiteral("3,4 sm, 73,4°"));
        // isVisibleTo(f) tests the line frame against the window even though the test never shows
        // the window.
        QVERIFY(!f->linie(2).eingabeRahmen->isVisibleTo(f));
        // "->" shows line 3 again with its results, but the fix is gone.
        f->knopfWeiter()->click();
        QCOMPARE(ergebnisse(f, 2), ERGEBNIS[2]);
        QCOMPARE(f->positionBV()->text(), QStringLiteral("---"));
        // With three lines shown "->" is disabled and "<-" enabled.
        QVERIFY(!f->knopfWeiter()->isEnabled() && f->knopfZurueck()->isEnabled());
    }

    void meldungen_data()
    {
        QTest::addColumn<QString>("fall");
        // The help topic of the first message; an empty text means only the topic is checked.
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("text");
        QTest::newRow("kein Gestirn") << "gestirn" << 1 << "Bitte prüfen Sie Ihre Eingaben im Feld  'Gestirn'";
        QTest::newRow("Sonne unter dem Horizont") << "nacht" << 8 << "Berechnete Höhe negativ!";
        QTest::newRow("Ort ohne Linie 2") << "ort" << 14 << "Bitte berechnen Sie zuerst alle Standlinen.";
        QTest::newRow("Jahr 2051") << "jahr" << 7 << "";
        QTest::newRow("negative Augeshöhe") << "auge" << 1 << "Bitte prüfen Sie Ihre Eingaben im Feld  'Augeshöhe'";
    }
    void meldungen()
    {
        QFETCH(QString, fall);
        QFETCH(int, nummer);
        QFETCH(QString, text);
        Fensterumgebung u;
        auto* f = u.oeffnen<frmOrt_2H>("frmOrt_2H");
        linieRechnen(f, 0);
        u.dialoge.leeren();
        const auto& l = f->linie(0);
        if (fall == "gestirn") {
            // Index −1 leaves the line with no body selected.
            l.gestirn->setCurrentIndex(-1);
            l.rechne->click();
        } else if (fall == "nacht") {
            l.uhrzeit->setText(QString());
            l.rechne->click();
            // An empty time box reads back as 00:00:00, and the row name gives that as a time when
            // the Sun is below the horizon at this DR.
            QCOMPARE(l.uhrzeit->anzeige(), QStringLiteral("00:00:00"));
        } else if (fall == "ort") {
            // A second line is shown but not reduced, so a two-line fix has nothing to cut with.
            f->cmdWeiter_Click();
            f->knopfPosition2()->click();
        } else if (fall == "auge") {
            l.augeshoehe->setText(QStringLiteral("-2"));
            l.rechne->click();
            // The rejected box receives the focus.
            QCOMPARE(f->focusWidget(), l.augeshoehe);
        } else {
            // A date in 2051 raises topic 7, yet the line is still reduced, as the check below
            // shows.
            QVERIFY(l.datum->setzen("21.06.2051"));
            l.rechne->click();
        }
        QVERIFY2(!u.dialoge.meldungen.isEmpty(), qPrintable(fall));
        QCOMPARE(u.dialoge.meldungen[0].hilfeThema, nummer);
        if (!text.isEmpty()) QCOMPARE(u.dialoge.meldungen[0].text, text);
        if (fall == "jahr") QVERIFY(!ergebnisse(f, 0).contains("---"));
        else if (fall != "ort") QCOMPARE(ergebnisse(f, 0), QStringList(7, "---"));
    }

    // A step that fails shows message 100 with its name; the results of the steps before it stay
    // on screen, those of the failed step and after it read "---", and no fix is made from the line.
    void schrittfehler()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmOrt_2H>("frmOrt_2H");
        linieRechnen(f, 0);
        linieRechnen(f, 1);
        u.dialoge.leeren();
        QStringList hinterMeldung;
        // Captures the labels while the message is on screen, showing that the earlier results are
        // already visible when it appears.
        u.dialoge.waehrendMeldung = [&](const Meldung&) { hinterMeldung = ergebnisse(f, 0); };
        // Makes the named step fail. The leading space matches the tail "Fehlernummer: 100
        // Step_drei" of the message.
        f->schrittfehlerEinschleusen(QStringLiteral(" Step_drei"));
        f->linie(0).rechne->click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].hilfeThema, 100);
        QVERIFY2(u.dialoge.meldungen[0].text.endsWith(QStringLiteral("Fehlernummer: 100 Step_drei")),
                 qPrintable(u.dialoge.meldungen[0].text));
        // Declination, GHA and LHA survive; observed height, computed height, intercept and
        // azimuth read "---".
        const QStringList erwartet = ERGEBNIS[0].mid(0, 3) + QStringList(4, QStringLiteral("---"));
        QCOMPARE(hinterMeldung, erwartet);
        QCOMPARE(ergebnisse(f, 0), erwartet);
        // The line still shows its hour angle but has no intercept: no fix from it.
        f->schrittfehlerEinschleusen(QString());
        u.dialoge.leeren();
        f->knopfPosition2()->click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].hilfeThema, 14);
        QCOMPARE(f->positionBreite()->text(), QStringLiteral("---"));
    }

    // What an edit clears, and that the plot closes on edits and with the window.
    void aenderungenUndGrafik()
    {
        Fensterumgebung u;
        // The MDI area is shown so that the subwindows get real geometry.
        u.bereich.show();
        auto* f = u.oeffnen<frmOrt_2H>("frmOrt_2H");
        for (int i = 0; i < 2; ++i) linieRechnen(f, i);
        f->knopfPosition2()->click();
        f->knopfGrafik()->click();
        // The QPointer becomes null once the plot window is deleted.
        QPointer<frmBVGrafik> g = f->grafikfenster();
        QVERIFY(g && g->rahmen());
        QCOMPARE(u.haupt.geoeffnet.last(), QStringLiteral("frmBVGrafik"));
        QCOMPARE(g->zeichnung().R, 9.4);
        QCOMPARE(g->rahmen()->minimumSize(), QSize(131, 150));
        QCOMPARE(g->rahmen()->maximumSize(), QSize(631, 650));
        // The plot frame offers no maximize button.
        QVERIFY(!(g->rahmen()->windowFlags() & Qt::WindowMaximizeButtonHint));
        // A wide, low window keeps the plot square and centred.
        g->rahmen()->resize(420, 250);
        const QRect quadrat = g->Pic1()->geometry();
        // The square takes the smaller side, which is the height in a wide, low window.
        QCOMPARE(quadrat.width(), g->height());
        QCOMPARE(quadrat.height(), g->height());
        // Centred horizontally to within one pixel.
        QVERIFY2(g->width() > g->height() && qAbs(quadrat.center().x() - g->rect().center().x()) <= 1,
                 qPrintable(QStringLiteral("%1x%2").arg(g->width()).arg(g->height())));
        QImage bild(200, 200, QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            QPainter p(&bild);
            g->render(p, QRectF(0, 0, 200, 200));
        }
        QCOMPARE(bild.pixelColor(100, 30), g->palette().color(QPalette::WindowText));  // the meridian
        // A picture of the plot names the fix and BV it shows.
        const QString unterschrift = g->Pic1()->bildunterschrift();
        // The caption repeats the fix and BV texts of the window exactly.
        QVERIFY2(unterschrift.startsWith(QStringLiteral("Grafik zur berechneten Position – "))
                     && unterschrift.endsWith(QStringLiteral(" – Ort 54°21,0'N 010°05,6'E, BV 3,4 sm, 73,4°")),
                 qPrintable(unterschrift));

        // Another body for line 1: its results, the fix and the plot of that fix go.
        f->linie(0).gestirn->setCurrentIndex(1);
        QCOMPARE(ergebnisse(f, 0), QStringList(7, "---"));
        QCOMPARE(ergebnisse(f, 1), ERGEBNIS[1]);
        QCOMPARE(position(f), (QStringList{"---", "---", "---", "Besteckversetzung"}));
        QVERIFY(!f->knopfGrafik()->isEnabled());
        // The plot closes through deferred deletion, so those events must run before the QPointer
        // reads null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!g);

        // Line 2's time: line 2 cleared, the plot closes.
        f->linie(0).gestirn->setCurrentIndex(0);
        f->linie(0).rechne->click();
        f->knopfPosition2()->click();
        f->knopfGrafik()->click();
        g = f->grafikfenster();
        QVERIFY(f->linie(1).uhrzeit->setzen("14:00:01"));
        QCOMPARE(ergebnisse(f, 0), ERGEBNIS[0]);
        QCOMPARE(ergebnisse(f, 1), QStringList(7, "---"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!g);

        // A hemisphere toggle also closes it, and so does closing the window.
        f->linie(1).rechne->click();
        f->knopfPosition2()->click();
        f->knopfGrafik()->click();
        g = f->grafikfenster();
        // close() returns true once the window accepts closing, which takes its plot with it.
        QVERIFY(f->rahmen()->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!g);
    }

    void grafikDaneben_data()
    {
        QTest::addColumn<QSize>("bereich");
        QTest::addColumn<int>("linien");
        QTest::addColumn<bool>("ganzDaneben");  // room beside the window: the plot covers none of it
        // With a wide area the plot fits fully beside the window; the narrower rows only demand
        // that it spares the position frame.
        QTest::newRow("1280x700, 2 Linien") << QSize(1280, 700) << 2 << true;
        QTest::newRow("1280x700, 3 Linien") << QSize(1280, 700) << 3 << true;
        QTest::newRow("1000x700, 3 Linien") << QSize(1000, 700) << 3 << false;
        QTest::newRow("800x600, 2 Linien") << QSize(800, 600) << 2 << false;
    }
    // The plot opens beside the window, and never over the position frame with the fix.
    void grafikDaneben()
    {
        QFETCH(QSize, bereich);
        QFETCH(int, linien);
        QFETCH(bool, ganzDaneben);
        Fensterumgebung u;
        u.bereich.resize(bereich);
        // The main window's client rectangle is given the same size as the area, so placement
        // works with the same bounds.
        u.haupt.client = QRect(QPoint(0, 0), bereich);
        u.bereich.show();
        auto* f = u.oeffnen<frmOrt_2H>("frmOrt_2H");
        for (int i = 0; i < linien; ++i) linieRechnen(f, i);
        (linien == 2 ? f->knopfPosition2() : f->knopfPosition3())->click();
        f->knopfGrafik()->click();
        frmBVGrafik* g = f->grafikfenster();
        QVERIFY(g && g->rahmen());
        QGroupBox* position = nullptr;
        // The position frame is found by its title, and the last match wins.
        for (QGroupBox* r : f->findChildren<QGroupBox*>())
            if (r->title() == QStringLiteral(" Position: ")) position = r;
        QVERIFY(position && position->isVisible());
        // Mapped into viewport coordinates, the same system the subwindow geometry uses.
        const QRect schutz(position->mapTo(u.bereich.viewport(), QPoint(0, 0)), position->size());
        const QRect plot = g->rahmen()->geometry();
        const QString wo = QStringLiteral("Grafik %1,%2 %3x%4, Fenster %5,%6 %7x%8, Position %9,%10 %11x%12")
                               .arg(plot.x()).arg(plot.y()).arg(plot.width()).arg(plot.height())
                               .arg(f->rahmen()->x()).arg(f->rahmen()->y()).arg(f->rahmen()->width()).arg(f->rahmen()->height())
                               .arg(schutz.x()).arg(schutz.y()).arg(schutz.width()).arg(schutz.height());
        QVERIFY2(!plot.intersects(schutz), qPrintable(wo));
        // The plot must stay inside the visible area.
        QVERIFY2(u.bereich.viewport()->rect().contains(plot), qPrintable(wo));
        if (ganzDaneben) QVERIFY2(!plot.intersects(f->rahmen()->geometry()), qPrintable(wo));
        // At least the frame's minimum size, whatever room is left.
        QVERIFY2(plot.width() >= 131 && plot.height() >= 150, qPrintable(wo));
    }

    // Two Sun sights ten minutes apart cut at a few degrees: the fix is shown, but the status
    // line and the plot say it is uncertain; an edit takes the warning away with the fix. The
    // plot's "Details" (context menu) are remembered and change the picture.
    void schleifenderSchnittUndDetails()
    {
        Fensterumgebung u;
        u.bereich.show();
        auto* f = u.oeffnen<frmOrt_2H>("frmOrt_2H");
        f->rahmen()->setFocus();
        for (int i = 0; i < 2; ++i) linieRechnen(f, i);
        QVERIFY(f->linie(1).uhrzeit->setzen("09:10:00"));
        f->linie(1).rechne->click();
        f->knopfPosition2()->click();
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QVERIFY(f->knopfGrafik()->isEnabled());
        const QString warnung = QStringLiteral("Schleifender Schnitt – Ort unsicher");
        QCOMPARE(f->statuszeile(), warnung);
        QCOMPARE(u.haupt.statustext, warnung);
        QCOMPARE(f->positionBV()->text().isEmpty(), false);  // the labels stay as they are

        f->knopfGrafik()->click();
        QPointer<frmBVGrafik> g = f->grafikfenster();
        QVERIFY(g);
        QStringList texte;
        // Reads the text elements of the drawing model, not pixels.
        for (const auto& e : g->zeichnung().elemente)
            if (e.art == BVElement::Art::Text) texte << QString::fromStdString(e.text);
        QVERIFY2(texte.contains(warnung), qPrintable(texte.join('|')));
        // Exactly one label gives the cut angle in whole degrees.
        QVERIFY2(texte.filter(QRegularExpression("^Schnittwinkel \\d+°$")).size() == 1, qPrintable(texte.join('|')));

        // Renders the plot to a fixed 300×300 image, so two renders can be compared pixel by
        // pixel.
        auto bild = [&] {
            QImage b(300, 300, QImage::Format_RGB32);
            b.fill(Qt::white);
            QPainter p(&b);
            g->render(p, QRectF(0, 0, 300, 300));
            return b;
        };
        QVERIFY(!g->detailsAktion()->isChecked());
        const QImage ohne = bild();
        // Switching the details on changes the picture and stores the setting as "True".
        g->detailsAktion()->setChecked(true);
        QVERIFY(bild() != ohne);
        QCOMPARE(Einstellung_lesen("frmBVGrafik", "Details"), QStringLiteral("True"));
        // The next plot window starts with the details on.
        frmBVGrafik neu(u.haupt);
        QVERIFY(neu.detailsAktion()->isChecked());
        g->detailsAktion()->setChecked(false);
        // Switching them off again restores the first picture exactly.
        QVERIFY(bild() == ohne);

        // An edit clears the fix and its warning.
        QVERIFY(f->linie(1).uhrzeit->setzen("14:00:00"));
        QCOMPARE(f->statuszeile(), QStringLiteral("Ort aus 2 Höhen"));
        QCOMPARE(u.haupt.statustext, QStringLiteral("Ort aus 2 Höhen"));
    }

    void versegelung_data()
    {
        QTest::addColumn<QString>("kurs");
        QTest::addColumn<QString>("distanz");
        QTest::addColumn<QStringList>("linie3");  // latitude, letter, longitude, letter afterwards
        QTest::addColumn<QString>("meldung");
        // 10 sm on 045° give a change in latitude of 10·cos 45° ≈ 7,1', so 54°27,1'. The departure
        // of 7,07' divided by cos 54°20' ≈ 0,583 is about 12,1' of longitude.
        QTest::newRow("045/10") << "45" << "10" << QStringList{"54°27,1'", "N", "010°12,1'", "E"} << "";
        // 30 sm due east: 30 / cos 54°20' ≈ 51,5' of longitude, with the latitude unchanged.
        QTest::newRow("090/30") << "90" << "30" << QStringList{"54°20,0'", "N", "010°51,5'", "E"} << "";
        QTest::newRow("600,01 sm") << "90" << "600,01" << QStringList{"20°00,0'", "S", "020°00,0'", "W"}
                                   << "Bitte prüfen Sie Ihre Eingaben im Feld  'Distanz'";
    }
    // "&V" of line 3 starts from line 1's DR position and writes into line 3.
    void versegelung()
    {
        QFETCH(QString, kurs);
        QFETCH(QString, distanz);
        QFETCH(QStringList, linie3);
        QFETCH(QString, meldung);
        Fensterumgebung u;
        auto* f = u.oeffnen<frmOrt_2H>("frmOrt_2H");
        for (int i = 0; i < 3; ++i) linieRechnen(f, i);
        const auto& l = f->linie(2);
        l.breite->setzen("20°00,0'");
        l.vzPhi->umschalten();
        l.laenge->setzen("020°00,0'");
        l.vzLambda->umschalten();
        l.rechne->click();
        u.dialoge.leeren();
        QString start;
        // Answers the modal dialog in place of a user. It records the start position, types course
        // and distance and presses apply; if the dialog stays open or is not accepted, cancel is
        // pressed so the modal loop ends.
        u.dialoge.modalAntwort = [&](QDialog* d) {
            auto* v = qobject_cast<frmVersegelung*>(d);
            if (!v) return 0;
            start = v->breite()->anzeige() + v->vzPhi()->buchstabe() + v->laenge()->anzeige() + v->vzLambda()->buchstabe();
            v->kurs()->setText(kurs);
            v->distanz()->setText(distanz);
            v->knopfUebernehmen()->click();
            if (v->isVisible() || v->result() != QDialog::Accepted) v->knopfAbbrechen()->click();
            return v->result();
        };
        l.versegelung->click();
        QCOMPARE(u.dialoge.modaleDialoge, QStringList{"frmVersegelung"});
        QCOMPARE(start, QStringLiteral("54°20,0'N010°00,0'E"));
        QCOMPARE((QStringList{l.breite->anzeige(), l.vzPhi->buchstabe(), l.laenge->anzeige(), l.vzLambda->buchstabe()}),
                 linie3);
        QCOMPARE(u.dialoge.meldungen.value(0).text, meldung);
        // Written into line 3 (its results go), lines 1 and 2 untouched.
        QCOMPARE(ergebnisse(f, 2) == QStringList(7, "---"), meldung.isEmpty());
        QCOMPARE(ergebnisse(f, 1), ERGEBNIS[1]);
        QCOMPARE(VERSEGELUNG_HILFETHEMA, hilfe::Versegelung);
    }

    // The window owns "&Datei" while active; save and load round trip to the same window state.
    void dateiRundreise()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmOrt_2H>("frmOrt_2H");
        QCOMPARE(u.haupt.tag, QStringLiteral("Ort"));
        QVERIFY(u.haupt.menue[0] && !u.haupt.menue[1] && u.haupt.menue[2]);
        for (int i = 0; i < 2; ++i) linieRechnen(f, i);
        f->knopfPosition2()->click();
        QStringList vorher = zustand(f);

        // The suggested file name is built from the date of the lines, yyyyMMdd.o2h.
        const QString pfad = u.ordner.daten() + "20240621.o2h";
        u.dialoge.dateiantworten = QStringList{pfad};
        // Entry 3 of the menu saves and entry 1 loads, as the file checks that follow show.
        f->MenuDatei_Click(3);
        QCOMPARE(u.dialoge.dateidialoge.size(), 1);
        const Dateiauswahl a = u.dialoge.dateidialoge[0];
        QCOMPARE(a.ordner, u.ordner.daten());
        QCOMPARE(a.vorschlag, QStringLiteral("20240621.o2h"));
        QCOMPARE(a.filter, (QStringList{"Standlinien (*.o2h)", "Alle Dateien (*.*)"}));
        QCOMPARE(a.standardEndung, QStringLiteral("o2h"));
        // First the line count, then ten text lines per line: body index padded with spaces, date,
        // time, latitude, letter, longitude, letter, reading, height of eye and index correction.
        // All end with CRLF. The index is written as "0,0" because the reduction rewrote it.
        QByteArray erwartet("2\r\n");
        for (const Sicht& s : {SICHT[0], SICHT[1]})
            erwartet += " 0 \r\n21.06.2024\r\n" + s.zeit.toLatin1() + "\r\n54\xB0" "20,0'\r\nN\r\n010\xB0" "00,0'\r\nE\r\n"
                        + Cp1252_kodieren(s.ablesung) + "\r\n2\r\n0,0\r\n";
        QCOMPARE(u.ordner.lesen(pfad), erwartet);
        // After saving, the title carries the file name.
        QCOMPARE(f->rahmen()->windowTitle(), QStringLiteral("Ort aus 2 oder 3 Höhen - 20240621.o2h"));

        // "&Löschen" returns to one line with an empty height of eye and the longitude letter W.
        f->cmdLoeschen_Click();
        QCOMPARE(f->linien(), 1);
        QCOMPARE(f->linie(0).vzLambda->buchstabe(), QStringLiteral("W"));
        QVERIFY(f->linie(0).augeshoehe->text().isEmpty());
        u.dialoge.dateiantworten = QStringList{pfad};
        f->MenuDatei_Click(1);
        QVERIFY(u.dialoge.meldungen.isEmpty());
        // The fix is not part of the file; line 3 was emptied by "&Löschen" and stays so.
        f->knopfPosition2()->click();
        const QStringList nachher = zustand(f);
        for (int k = 1 + 2 * 17; k < 1 + 3 * 17; ++k) vorher[k] = nachher[k];
        QCOMPARE(nachher, vorher);

        // Another window active: the menu goes back.
        u.oeffnen("frmFidK");
        QCOMPARE(u.haupt.tag, QString());
        QVERIFY(!u.haupt.menue[0] && !u.haupt.menue[2]);
    }

    void beschaedigteDatei_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        const QStringList linie{" 0 ", "21.06.2024", "09:00:00", "54°20,0'", "N", "010°00,0'", "E", "49°11,0'", "2", "0,0"};
        // The rows break the count, a body index, the first line, the line limit and the whole
        // file in turn.
        QTest::newRow("3 angekündigt, 2 vorhanden") << QStringList{"3"} + linie + linie;
        QTest::newRow("Gestirn 88") << QStringList{"1", " 88 "} + linie.mid(1);
        QTest::newRow("erste Zeile kein Zahl") << QStringList{"zwei"} + linie;
        QTest::newRow("vier Linien") << QStringList{"4"} + linie + linie + linie + linie;
        QTest::newRow("leer") << QStringList{};
    }
    // A damaged file: message 16 and the window exactly as before.
    void beschaedigteDatei()
    {
        QFETCH(QStringList, zeilen);
        Fensterumgebung u;
        auto* f = u.oeffnen<frmOrt_2H>("frmOrt_2H");
        linieRechnen(f, 0);
        // A second line is shown as well, so a partly applied load would change the snapshot.
        f->cmdWeiter_Click();
        const QStringList vorher = zustand(f);
        const QString titel = f->rahmen()->windowTitle();
        u.ordner.datei("kaputt.o2h", zeilen);
        u.dialoge.leeren();
        u.dialoge.dateiantworten = QStringList{u.ordner.daten() + "kaputt.o2h"};
        f->MenuDatei_Click(1);
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].text, QStringLiteral("Gespeicherte Standlinie kann nicht eingelesen werden."));
        // Nothing of a rejected file is applied, not even the line count or the title.
        QCOMPARE(zustand(f), vorher);
        QCOMPARE(f->rahmen()->windowTitle(), titel);
    }

    // A file with a line without body: message 1 for that line, the other lines are reduced.
    void dateiOhneGestirn()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmOrt_2H>("frmOrt_2H");
        const QStringList linie{"21.06.2024", "09:00:00", "54°20,0'", "N", "010°00,0'", "E", "49°11,0'", "2", "0,0"};
        u.ordner.datei("x.o2h", QStringList{"2", "-1 "} + linie + QStringList{" 0 "} + linie);
        u.dialoge.dateiantworten = QStringList{u.ordner.daten() + "x.o2h"};
        f->MenuDatei_Click(1);
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].text, QStringLiteral("Bitte prüfen Sie Ihre Eingaben im Feld  'Gestirn'"));
        QCOMPARE(f->linien(), 2);
        QCOMPARE(ergebnisse(f, 0), QStringList(7, "---"));
        QCOMPARE(ergebnisse(f, 1), ERGEBNIS[0]);
    }

    void protokoll()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmOrt_2H>("frmOrt_2H");
        // With no date the protocol is refused, and no file is loaded.
        f->linie(0).datum->setText(QString());
        f->cmdProtokoll_Click();
        QCOMPARE(u.dialoge.meldungen.value(0).text, QStringLiteral("Bitte berechnen Sie zuerst das Ergebnis!"));
        QVERIFY(u.haupt.geladen.isEmpty());
        u.dialoge.leeren();

        for (int i = 0; i < 2; ++i) linieRechnen(f, i);
        f->knopfPosition2()->click();
        f->knopfProtokoll()->click();
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QCOMPARE(u.haupt.geladen, QStringList{Protokollpfad()});
        const QByteArray bytes = u.ordner.lesen(Protokollpfad());
        // Checked raw so the header, the CRLF line ends and the blank lines before the title are
        // pinned.
        QVERIFY(bytes.startsWith("Pelagrix - Protokoll\r\n\r\n\r\nOrt aus mehreren H\xF6hen - Berechnung vom "));
        const QStringList z = Zeilen_trennen(Cp1252_dekodieren(bytes));
        QVERIFY(QRegularExpression(R"(^Ort aus mehreren Höhen - Berechnung vom \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d$)")
                    .match(z.value(3)).hasMatch());
        // Fixed-width columns, one per line. The trailing spaces after the second body are part of
        // the expected text.
        const QStringList erwartet{
            "Eingaben:",
            "Datum                   21.06.2024            21.06.2024",
            "Koppelort     Breite    54°20,0'N             54°20,0'N",
            "              Länge     010°00,0'E            010°00,0'E",
            "Uhrzeit [UT1]           09:00:00              14:00:00",
            "Gestirn                 Sonne - Unterrand     Sonne - Unterrand  ",
            "Sextantenablesung       49°11,0'              47°07,0'",
            "Augeshöhe                  2 m                  2 m",
            "Indexberichtigung          0,0'                 0,0'",
            "",
            "Ergebnisse:",
            "Deklination             23°26,1'N             23°26,0'N",
            "Grw. Stundenwinkel      314°31,5'             029°30,8'",
            "Ortsstundenwinkel       324°31,5'             039°30,8'",
            "beobachtete Höhe        49°23,4'              47°19,3'",
            "berechnete Höhe         49°21,3'              47°22,6'",
            "Delta Höhe                 2,1'                  -3,3'",
            "Azimut                     125,2°                239,5°",
            "",
            "Position:",
            "Breite                          54°21,0'N",
            "Länge                           010°05,6'E",
            "BV                              3,4 sm, 73,4°",
        };
        QCOMPARE(z.mid(4), erwartet);
        // The file ends with CRLF after the BV line; the split lines cannot show that, so the raw
        // bytes are checked.
        QVERIFY(bytes.endsWith("BV                              3,4 sm, 73,4\xB0\r\n"));
    }
};

QTEST_MAIN(TstFrmOrt)
#include "tst_frmOrt.moc"
