// The practice dialog: a task number sets the same task again, the score counts each task once per
// tool and goes into the protocol only when asked, and the class sheet comes out as two pages
// (tasks with their inputs only, then the solutions), printed or saved as PDF.

#include "support/Testumgebung.h"
#include "support/Uebungsfenster.h"

#include "core/Uebungsblatt.h"
#include "core/Uebungsmodus.h"
#include "core/modProtokoll.h"
#include "shell/Fensterkatalog.h"
#include "shell/Uebungswerkzeuge.h"
#include "shell/frmMain.h"
#include "shell/frmUebung.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// A main window that opens the practice calculator of the tests (once; later calls bring it back).
struct Uebungshaupt : Hauptfensterattrappe {
    QPointer<Uebungsrechner> fenster;
    Werkzeugfenster* Fenster_oeffnen(const QString& name) override
    {
        geoeffnet << name;
        if (name != QLatin1String("frmUebungsrechner")) return nullptr;
        if (!fenster) {
            fenster = new Uebungsrechner(*this);
            fenster->einbetten(bereich);
            fenster->rahmen()->show();
        }
        return fenster;
    }
};

struct Umgebung {
    Testordner ordner;
    Dialogrekorder dialoge;
    QMdiArea bereich;
    Uebungshaupt haupt;
    frmUebung dialog{haupt, nullptr, {QStringLiteral("frmUebungsrechner")}};
    Umgebung()
    {
        bereich.resize(1000, 800);
        haupt.bereich = &bereich;
    }
};

QStringList Eingaben(const Uebungsrechner* f)
{
    return {f->kurs->text(), f->breite->anzeige(), f->vzPhi->buchstabe(), f->fahrt->text(),
            f->strom->isChecked() ? "Strom" : "-"};
}

// The PDF's text page by page.
QStringList Pdfseiten(const QString& pfad)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
    if (!p.waitForFinished(20000)) return {};
    QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty()) seiten.removeLast();
    return seiten;
}

}  // namespace

class TstUebungsdialog : public QObject {
    Q_OBJECT

private slots:
    // A typed number sets the same task again, whatever came between; "Neue Aufgabe" shows the
    // number it drew, and that number repeats its task.
    void nummerWiederholen()
    {
        Umgebung u;
        u.dialog.show();
        u.dialog.optPruefung()->setChecked(true);
        u.dialog.nummernfeld()->setText("4711");
        QTest::keyClick(u.dialog.nummernfeld(), Qt::Key_Return);
        QVERIFY(Uebungsmodus::in(u.haupt.fenster));
        QCOMPARE(Uebungsmodus::in(u.haupt.fenster)->nummer(), 4711u);
        const QStringList erste = Eingaben(u.haupt.fenster);

        Uebungsmodus* neu = u.dialog.neueAufgabe();
        QVERIFY(neu);
        QCOMPARE(QString::number(neu->nummer()), u.dialog.nummernfeld()->text());
        const QStringList gezogen = Eingaben(u.haupt.fenster);
        QVERIFY2(gezogen != erste, qPrintable(u.dialog.nummernfeld()->text()));

        u.dialog.nummernfeld()->setText("4711");
        u.dialog.knopfStellen()->click();
        QCOMPARE(Eingaben(u.haupt.fenster), erste);
        u.dialog.nummernfeld()->setText(QString::number(neu->nummer()));
        u.dialog.knopfStellen()->click();
        QCOMPARE(Eingaben(u.haupt.fenster), gezogen);
        // The other level gives another task under the same number.
        u.dialog.optGrundlagen()->setChecked(true);
        u.dialog.knopfStellen()->click();
        QVERIFY(Eingaben(u.haupt.fenster) != gezogen);
        QVERIFY(u.dialoge.meldungen.isEmpty());
    }

    // Each task counts once for its tool: the answers at its first check, or all wrong when the
    // solution came first. The score reaches the protocol only on request.
    void wertung()
    {
        Umgebung u;
        u.dialog.nummernfeld()->setText("12");
        Uebungsmodus* eins = u.dialog.aufgabeStellen();
        QVERIFY(eins);
        QVERIFY(!u.dialog.knopfWertung()->isEnabled());
        // Two answers as the program shows them, two left empty.
        const auto& a = eins->antworten();
        a[0].box->setText(a[0].soll.left(3));
        a[2].box->setText(QString(a[2].soll).remove(" sm"));
        QCOMPARE(eins->pruefen(), 2);
        eins->pruefen();
        QCOMPARE(u.dialog.wertung("frmUebungsrechner").richtig, 2);
        QCOMPARE(u.dialog.wertung("frmUebungsrechner").falsch, 2);

        Uebungsmodus* zwei = u.dialog.neueAufgabe();
        QVERIFY(zwei);
        zwei->knopfLoesung()->click();
        zwei->pruefen();
        QCOMPARE(u.dialog.wertung("frmUebungsrechner").richtig, 2);
        QCOMPARE(u.dialog.wertung("frmUebungsrechner").falsch, 6);
        QTableWidget* t = u.dialog.wertungstabelle();
        QCOMPARE(t->rowCount(), 1);
        QCOMPARE(t->item(0, 0)->text(), QStringLiteral("frmUebungsrechner"));
        QCOMPARE(t->item(0, 1)->text(), QStringLiteral("2"));
        QCOMPARE(t->item(0, 2)->text(), QStringLiteral("6"));

        QVERIFY(!QFile::exists(Protokollpfad()));
        QVERIFY(u.dialog.knopfWertung()->isEnabled());
        u.dialog.knopfWertung()->click();
        QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(u.dialoge.meldungen.value(0).text));
        const QString protokoll = QString::fromLatin1(u.ordner.lesen(Protokollpfad()));
        QVERIFY2(protokoll.contains("2 richtig, 6 falsch"), qPrintable(protokoll));
        QVERIFY2(protokoll.contains("bungswertung"), qPrintable(protokoll));
    }

    void blatt_data()
    {
        QTest::addColumn<bool>("drucker");
        QTest::newRow("Als PDF speichern") << false;
        QTest::newRow("Drucken") << true;
    }
    // Ten tasks from the shown number: page 1 the numbered tasks with their inputs and no result,
    // page 2 their solutions; the window stays as the user had it.
    void blatt()
    {
        QFETCH(bool, drucker);
        Umgebung u;
        const QString pfad = u.ordner.programm() + "blatt.pdf";
        u.dialog.optPruefung()->setChecked(true);
        u.dialog.nummernfeld()->setText("4711");
        u.haupt.Fenster_oeffnen("frmUebungsrechner");
        Uebungsrechner* f = u.haupt.fenster;
        f->kurs->setText("77");
        const QStringList vorher = Eingaben(f);
        const QSize groesse = f->rahmen()->size();
        u.dialog.knopfStellen()->click();  // a running practice ends for the sheet
        if (drucker) {
            u.dialoge.druckPdf = pfad;
            QVERIFY(u.dialog.blattDrucken());
            QCOMPARE(u.dialoge.druckdialoge, 1);
        } else {
            u.dialoge.dateiantworten << pfad;
            u.dialog.knopfPdf()->click();
            QCOMPARE(u.dialoge.dateidialoge.size(), 1);
            QCOMPARE(u.dialoge.dateidialoge.first().standardEndung, QStringLiteral("pdf"));
        }
        QVERIFY(!Uebungsmodus::in(f));
        QCOMPARE(Eingaben(f), vorher);
        QCOMPARE(f->kueg->text(), QStringLiteral("---"));
        QCOMPARE(f->rahmen()->size(), groesse);

        const QStringList seiten = Pdfseiten(pfad);
        QCOMPARE(seiten.size(), 2);
        const QString& aufgaben = seiten[0];
        const QString& loesungen = seiten[1];
        QVERIFY2(aufgaben.contains(QStringLiteral("Übungsaufgaben: frmUebungsrechner (Prüfung)")), qPrintable(aufgaben));
        QVERIFY2(loesungen.contains(QStringLiteral("Lösungen")), qPrintable(loesungen));
        for (int n = 4711; n <= 4720; ++n) {
            QVERIFY2(aufgaben.contains(QStringLiteral("Aufgabe %1").arg(n)), qPrintable(aufgaben));
            QVERIFY2(loesungen.contains(QStringLiteral("Aufgabe %1").arg(n)), qPrintable(loesungen));
        }
        QCOMPARE(aufgaben.count(QStringLiteral("Fahrt")), 10);
        QCOMPARE(aufgaben.count(QStringLiteral("Gesucht: Kurs über Grund KüG, Breite Zielort, Distanz, Ankunft")), 10);
        QVERIFY2(!aufgaben.contains(QStringLiteral("KüG =")) && !aufgaben.contains(" sm"), qPrintable(aufgaben));
        QCOMPARE(loesungen.count(QStringLiteral("Kurs über Grund KüG:")), 10);
        QCOMPARE(loesungen.count(QStringLiteral("Ankunft:")), 10);

        // The last task on the sheet is task 4720 as practice sets it.
        const auto letzte = Blattaufgaben(f, 4720, Uebungsstufe::Pruefung, 1);
        Uebungsmodus* u4720 = Uebungsmodus::beginnen(f, 4720, Uebungsstufe::Pruefung);
        QVERIFY(u4720);
        QVERIFY2(loesungen.contains(u4720->antworten()[2].soll), qPrintable(u4720->antworten()[2].soll));
        QVERIFY2(aufgaben.simplified().contains(letzte.first().aufgabe.last().simplified()),
                 qPrintable(letzte.first().aufgabe.join('|')));
    }

    // The record's lines before the first result are the task's inputs.
    void eingabezeilen_data()
    {
        QTest::addColumn<QStringList>("mit");
        QTest::addColumn<QStringList>("ohne");
        QTest::addColumn<int>("anzahl");
        QTest::newRow("erste geänderte Zeile") << QStringList{"Kurs 10°", "Fahrt 6 kn", "Distanz 12 sm", "Ende"}
                                               << QStringList{"Kurs 10°", "Fahrt 6 kn", "Distanz ?", "Ende"} << 2;
        QTest::newRow("Ergebniszeile ohne Ergebnistext") << QStringList{"Eingaben: a", "Ergebnis: b"}
                                                         << QStringList{"Eingaben: a", "Ergebnis: b"} << 1;
        QTest::newRow("nichts geändert") << QStringList{"a", "b"} << QStringList{"a", "b"} << 2;
        QTest::newRow("kürzer ohne Ergebnisse") << QStringList{"a", "b"} << QStringList{"a"} << 1;
    }
    void eingabezeilen()
    {
        QFETCH(QStringList, mit);
        QFETCH(QStringList, ohne);
        QFETCH(int, anzahl);
        QCOMPARE(Eingabezeilen(mit, ohne), mit.mid(0, anzahl));
    }

    // "Extras" → "Übungsaufgabe..." shows the one dialog of the session with every practice tool
    // by its caption.
    void menue()
    {
        Testordner ordner;
        Dialogrekorder dialoge;
        frmMain haupt;
        QAction* eintrag = haupt.Aktion(QStringLiteral("mnuUebung"));
        QVERIFY(eintrag);
        QCOMPARE(eintrag->text(), QStringLiteral("Übungs&aufgabe..."));
        eintrag->trigger();
        auto* dialog = haupt.findChild<frmUebung*>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Übungsaufgabe"));
        QStringList titel, erwartet;
        for (int i = 0; i < dialog->werkzeugliste()->count(); ++i) titel << dialog->werkzeugliste()->itemText(i);
        for (const QString& name : Uebungswerkzeuge()) erwartet << Katalogeintrag_zu(name)->art.titel;
        QCOMPARE(titel, erwartet);
        dialog->hide();
        eintrag->trigger();
        QCOMPARE(haupt.findChildren<frmUebung*>().size(), 1);
    }
};

QTEST_MAIN(TstUebungsdialog)
#include "tst_uebungsdialog.moc"
