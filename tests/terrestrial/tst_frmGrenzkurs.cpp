// The limiting-course and Dutchman's-log windows: results through the fields, the arrows, the
// messages and the protocol records.

#include "support/Testumgebung.h"

#include "core/Textdatei.h"
#include "core/modProtokoll.h"
#include "terrestrial/frmGrenzkurs.h"
#include "terrestrial/frmRelingslog.h"
#include "terrestrial/frmTerrestrisch.h"

#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include <cmath>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// Reads the protocol file from the test folder, decodes it from CP1252 and splits it into lines.
QStringList Protokollzeilen(const Testordner& o)
{
    return Zeilen_trennen(Cp1252_dekodieren(o.lesen(Protokollpfad())));
}

// The end of the shaft of an arrow: the end of the first wide line after the axes.
QList<Zeichenpunkt> Pfeilenden(const Zeichnung& z)
{
    // Every line of pen width 2 that starts at the origin is counted, so the size is the number of
    // arrows drawn: two after a computation and none after a reset.
    QList<Zeichenpunkt> p;
    for (const auto& e : z.elemente)
        if (e.art == Zeichenelement::Art::Linie && e.stiftbreite == 2 && e.von.x == 0 && e.von.y == 0) p << e.bis;
    return p;
}

}  // namespace

class TstFrmGrenzkurs : public QObject {
    Q_OBJECT

private slots:
    void grenzkurse_data()
    {
        QTest::addColumn<QString>("peilung");
        QTest::addColumn<int>("licht");
        QTest::addColumn<QString>("erster");
        QTest::addColumn<QString>("zweiter");
        // Each expected course is the bearing plus a fixed offset for the light, reduced below
        // 360. Red adds 183 and 287,5 (45 gives 228,0 and 332,5), green adds 177 and 72,5, and the
        // stern light adds 297,5 and 62,5. The combined options take one limit from each single
        // light.
        QTest::newRow("045 rot") << "45" << 1 << "228,0 °" << "332,5 °";
        QTest::newRow("045 grün") << "45" << 2 << "222,0 °" << "117,5 °";
        QTest::newRow("045 rot und grün") << "45" << 3 << "222,0 °" << "228,0 °";
        QTest::newRow("045 Hecklicht") << "45" << 4 << "342,5 °" << "107,5 °";
        QTest::newRow("045 rot/Hecklicht") << "45" << 5 << "332,5 °" << "342,5 °";
        QTest::newRow("045 grün/Hecklicht") << "45" << 6 << "117,5 °" << "107,5 °";
        QTest::newRow("000 rot") << "0" << 1 << "183,0 °" << "287,5 °";
        // A bearing of 400 gives the figures for 40: 40 + 183 = 223,0 and 40 + 287,5 = 327,5.
        QTest::newRow("400 gilt als 040") << "400" << 1 << "223,0 °" << "327,5 °";
        // A bearing with a decimal comma is accepted: 12,5 + 297,5 = 310,0 and 12,5 + 62,5 = 75,0.
        QTest::newRow("Zehntel") << "12,5" << 4 << "310,0 °" << "75,0 °";
    }
    void grenzkurse()
    {
        QFETCH(QString, peilung);
        QFETCH(int, licht);
        QFETCH(QString, erster);
        QFETCH(QString, zweiter);
        Fensterumgebung u;
        auto* f = u.oeffnen<frmGrenzkurs>("frmGrenzkurs");
        QVERIFY(f);
        // The row's light number is cast straight to Sektorenlicht, and the row names give the
        // meaning of each number.
        f->sektor(static_cast<Sektorenlicht>(licht))->click();
        f->peilung()->setText(peilung);
        f->cmdBerechnen_Click();
        QCOMPARE(f->ergebnisse().at(0)->text(), erster);
        QCOMPARE(f->ergebnisse().at(1)->text(), zweiter);
        QCOMPARE(Pfeilenden(f->Pic1()->zeichnung()).size(), 2);
        QVERIFY(u.dialoge.meldungen.isEmpty());
    }

    void pfeileUndZuruecksetzen()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmGrenzkurs>("frmGrenzkurs");
        // Bearing 270 with the stern light: 207,5° and 332,5°; 090 is to the right, 000 up.
        f->sektor(Sektorenlicht::RotUndGruen)->click();
        f->peilung()->setText("267");  // courses 84° and 90°
        f->cmdBerechnen_Click();
        const auto enden = Pfeilenden(f->Pic1()->zeichnung());
        QCOMPARE(enden.size(), 2);
        // 267 + 183 = 450, which less 360 is 90. The second shaft therefore ends at (4, 0),
        // pointing along the x axis with length 4.
        QVERIFY(std::abs(enden[1].x - 4) < 1e-9 && std::abs(enden[1].y) < 1e-9);
        QStringList texte;
        for (const auto& e : f->Pic1()->zeichnung().elemente)
            if (e.art == Zeichenelement::Art::Text) texte << Text(e.text);
        // The only texts in the drawing are the two arrow labels, in the order of the courses.
        QCOMPARE(texte, (QStringList{"1. GK", "2. GK"}));

        // A light option or a new bearing clears results and arrows.
        f->sektor(Sektorenlicht::Rot)->click();
        QCOMPARE(f->ergebnisse().at(0)->text(), QStringLiteral("---"));
        QVERIFY(Pfeilenden(f->Pic1()->zeichnung()).isEmpty());
        f->cmdBerechnen_Click();
        QCOMPARE(Pfeilenden(f->Pic1()->zeichnung()).size(), 2);
        // Editing the bearing clears the results and arrows just as a light option does, with no
        // new click needed.
        f->peilung()->setText("266");
        QCOMPARE(f->ergebnisse().at(1)->text(), QStringLiteral("---"));
        QVERIFY(Pfeilenden(f->Pic1()->zeichnung()).isEmpty());

        // An empty bearing: message 1, axes only.
        f->peilung()->clear();
        f->cmdBerechnen_Click();
        // Message 1 names the bearing field, and no result or arrow remains.
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].text,
                 QStringLiteral("Bitte prüfen Sie Ihre Eingaben im Feld  'rwP zum Gegner'"));
        QCOMPARE(f->ergebnisse().at(0)->text(), QStringLiteral("---"));
        QVERIFY(Pfeilenden(f->Pic1()->zeichnung()).isEmpty());
    }

    void grenzkursProtokoll()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmGrenzkurs>("frmGrenzkurs");
        // Before any computation the protocol is refused with a message for help topic 2.
        f->cmdProtokoll_Click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].hilfeThema, 2);
        f->sektor(Sektorenlicht::GruenHecklicht)->click();
        f->peilung()->setText("45");
        f->cmdBerechnen_Click();
        f->cmdProtokoll_Click();
        // After writing, the main window is asked exactly once to load the protocol path.
        QCOMPARE(u.haupt.geladen, QStringList{Protokollpfad()});
        // This compares raw bytes: the light line is stored in CP1252, with ü as FC and ß as DF,
        // and ends with CRLF.
        QVERIFY(u.ordner.lesen(Protokollpfad()).contains("Seitenlicht gr\xFCn/Hecklicht wei\xDF\r\n"));
        const QStringList z = Protokollzeilen(u.ordner);
        // There are 8 lines: three header lines, the title, the light line, one input and two
        // results.
        QCOMPARE(z.size(), 8);
        QVERIFY(z[3].startsWith("Grenzkursberechnung - Berechnung vom "));
        QCOMPARE(z.mid(4), (QStringList{
                               "Seitenlicht grün/Hecklicht weiß",
                               "Eingaben:      rwP zum Gegner          45 °",
                               "Ergebnis:      1. Grenzkurs =          117,5 °",
                               "               2. Grenzkurs =          107,5 °",
                           }));
    }

    // ---- Dutchman's log ----

    void relingslog_data()
    {
        // The expected tertien are the length × 3600 / 1852 whatever the time: 10 m gives 19,4 and
        // 1852 m gives 3600,0. The speed is that value divided by the seconds, 19,44 / 4 = 4,86
        // kn. The tertien result keeps four trailing spaces in place of a unit.
        QTest::addColumn<QString>("laenge");
        QTest::addColumn<QString>("dauer");
        QTest::addColumn<QString>("tertien");
        QTest::addColumn<QString>("fahrt");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("10 m in 4 s") << "10" << "4" << "19,4    " << "4,86 kn" << "";
        QTest::newRow("eine Seemeile in einer Stunde") << "1852" << "3600" << "3600,0    " << "1,00 kn" << "";
        QTest::newRow("Länge 0") << "0" << "5" << "0,0    " << "0,00 kn" << "";
        QTest::newRow("Länge leer") << "" << "4" << "---" << "---" << "Bitte prüfen Sie Ihre Eingaben im Feld  'Länge in m'";
        // A lone comma is not accepted as a number and names the time field.
        QTest::newRow("Dauer nur Komma") << "10" << "," << "---" << "---" << "Bitte prüfen Sie Ihre Eingaben im Feld  'Dauer in sec'";
        // A time of 0 is the user's slip: the field is named, not a program error.
        QTest::newRow("Dauer 0") << "10" << "0" << "---" << "---" << "Bitte prüfen Sie Ihre Eingaben im Feld  'Dauer in sec'";
    }
    void relingslog()
    {
        QFETCH(QString, laenge);
        QFETCH(QString, dauer);
        QFETCH(QString, tertien);
        QFETCH(QString, fahrt);
        QFETCH(QString, meldung);
        Fensterumgebung u;
        auto* f = u.oeffnen<frmRelingslog>("frmRelingslog");
        QVERIFY(f);
        f->laenge()->setText(laenge);
        f->dauer()->setText(dauer);
        f->cmdBerechnen_Click();
        QCOMPARE(f->ergebnisse().at(0)->text(), tertien);
        QCOMPARE(f->ergebnisse().at(1)->text(), fahrt);
        QCOMPARE(u.dialoge.meldungen.size(), meldung.isEmpty() ? 0 : 1);
        // Only the end of the message is compared, which is the part naming the field.
        if (!meldung.isEmpty()) QVERIFY2(u.dialoge.meldungen[0].text.endsWith(meldung), qPrintable(u.dialoge.meldungen[0].text));
    }

    void relingslogProtokoll()
    {
        Fensterumgebung u;
        auto* f = u.oeffnen<frmRelingslog>("frmRelingslog");
        f->laenge()->setText("10");
        f->dauer()->setText("4");
        f->cmdBerechnen_Click();
        f->dauer()->setText("5");  // an input change asks for a new computation
        QCOMPARE(f->ergebnisse().at(0)->text(), QStringLiteral("---"));
        // With the results reset, the protocol is refused with one message.
        f->cmdProtokoll_Click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        f->cmdBerechnen_Click();
        f->cmdProtokoll_Click();
        // Raw bytes again: ä is stored as E4, and the line ends with CRLF.
        QVERIFY(u.ordner.lesen(Protokollpfad()).contains("Eingaben:      L\xE4nge in m              10 m\r\n"));
        const QStringList z = Protokollzeilen(u.ordner);
        QCOMPARE(z.size(), 8);
        QVERIFY(z[3].startsWith("Relingslog - Berechnung vom "));
        // The record uses the new time: 19,44 / 5 = 3,89 kn.
        QCOMPARE(z.mid(4), (QStringList{
                               "Eingaben:      Länge in m              10 m",
                               "               Dauer in sec            5 s",
                               "Ergebnis:      Meridiantertien =       19,4    ",
                               "               Fahrt in kn =           3,89 kn",
                           }));
    }
};

QTEST_MAIN(TstFrmGrenzkurs)
#include "tst_frmGrenzkurs.moc"
