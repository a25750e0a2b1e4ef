// The option dialog: what it shows, what "Ok", "Übernehmen" and "Abbrechen" save, the refused
// protocol name, the table arrows, the file buttons, and its place in the main window.

#include "support/Testumgebung.h"

#include "core/Eingabefelder.h"
#include "core/Werkzeugfenster.h"
#include "core/modDatenmodul.h"
#include "shell/frmMain.h"
#include "shell/frmOptionen.h"
#include "terrestrial/frmFidK.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QToolBar>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

// Registers Pfeiltaste with Qt's meta-type system, which a custom type needs before it can travel
// in a QVariant or a QTest data column.
Q_DECLARE_METATYPE(pelagrix::Pfeiltaste)

namespace {

// A waypoint and a reference-place file of three entries each.
void Dateien_anlegen(const Testordner& o)
{
    // Both waypoint files get the same three lines, so switching between them changes no list;
    // vorgaben expects three entries and the name part "Kiel Leuchtturm" as the text of index 2.
    for (const char* wp : {"WP_Standard.txt", "WP_Ostsee.txt"})
        o.datei(wp, {"Cuxhaven Alte Liebe           53°52,4'N 008°42,5'E",
                                "Helgoland Südhafen            54°10,8'N 007°53,2'E",
                                "Kiel Leuchtturm               54°30,0'N 010°16,5'E"});
    // Each reference-place file holds four lines, so index 3, which vorgaben expects as the loaded
    // selection, is the last of them.
    for (const char* bo : {"BO_Europa.txt", "BO_Nordsee.txt"})
        o.datei(bo, {"Helgoland                   02 00", "Cuxhaven                    02 00",
                              "Hamburg                     02 00", "Bremerhaven                 02 00"});
}

// Every setting as the store holds it now, in the dialog's order.
QStringList Gespeichert(const Optionseintraege& e)
{
    // Reads each key straight from the store with "<fehlt>" as the fallback, so a key the dialog
    // never wrote shows up as a mismatch instead of matching a default.
    QStringList s;
    for (const auto& w : Optionen_Schreibfolge(e))
        s << QString::fromStdString(w.abschnitt + "/" + w.schluessel) + "="
                 + Einstellung_lesen(QString::fromStdString(w.abschnitt), QString::fromStdString(w.schluessel), "<fehlt>");
    return s;
}

// Builds the same "Abschnitt/Schlüssel=Wert" strings from the entries themselves; comparing it
// with Gespeichert checks order, keys and values in one QCOMPARE.
QStringList Werte(const Optionseintraege& e)
{
    QStringList s;
    for (const auto& w : Optionen_Schreibfolge(e))
        s << QString::fromStdString(w.abschnitt + "/" + w.schluessel + "=" + w.wert);
    return s;
}

}  // namespace

class TstOptionen : public QObject {
    Q_OBJECT

private slots:
    // Checks what a freshly loaded store shows: 36 course boxes per table in 10° steps (index 27
    // is 270°), checked boxes, text fields and both list selections, with no message raised.
    void vorgaben()
    {
        Fensterumgebung u;
        Dateien_anlegen(u.ordner);
        Einstellungen_laden();
        // Constructing the dialog is enough to put "Programmoptionen" into the main window's
        // status text.
        frmOptionen d(u.haupt);
        QCOMPARE(d.windowTitle(), QStringLiteral("Optionen"));
        QCOMPARE(u.haupt.statustext, QStringLiteral("Programmoptionen"));
        QCOMPARE(d.reiter()->count(), 4);
        QCOMPARE(d.reiter()->tabText(3), QStringLiteral("Steuertafel"));
        QCOMPARE(d.ablenkung(27)->text(), QStringLiteral("-08"));
        QCOMPARE(d.steuer(35)->text(), QStringLiteral("-03"));
        QVERIFY(d.ablenkungstabelleVerwenden()->isChecked());
        QVERIFY(d.missweisungVerwenden()->isChecked());
        QCOMPARE(d.missweisung()->text(), QStringLiteral("1"));
        QCOMPARE(d.augeshoehe()->text(), QStringLiteral("2"));
        QCOMPARE(d.zeitzone()->text(), QStringLiteral("+1"));
        QVERIFY(!d.binnen()->isChecked());
        QVERIFY(d.protokollTaeglich()->isChecked());
        QVERIFY(!d.protokollDatei()->isChecked());
        QCOMPARE(d.protokolldatei()->text(), QStringLiteral("PR_Benutzer.txt"));
        QCOMPARE(d.protokollschriftgrad()->text(), QStringLiteral("9"));
        QCOMPARE(d.wegpunkt()->count(), 3);
        QCOMPARE(d.wegpunkt()->currentIndex(), 2);
        QCOMPARE(d.wegpunkt()->currentText(), QStringLiteral("Kiel Leuchtturm"));
        QCOMPARE(d.bezugsort()->currentIndex(), 3);
        QVERIFY(u.dialoge.meldungen.isEmpty());
    }

    // Everything the dialog writes reads back identically after a restart.
    void speichernUndNeustart()
    {
        Fensterumgebung u;
        Dateien_anlegen(u.ordner);
        Einstellungen_laden();
        Optionseintraege vorher;
        {
            frmOptionen d(u.haupt);
            for (int i = 0; i < TABELLENKURSE; ++i) {
                // i % 7 - 3 gives values from -3 to 3 and i % 5 gives "+0" to "+4", so
                // neighbouring boxes differ; for example i = 10 gives "0" and "+0", i = 13 gives
                // "3" and "+3".
                d.ablenkung(i)->setText(QString::number(i % 7 - 3));
                d.steuer(i)->setText(QStringLiteral("+%1").arg(i % 5));
            }
            d.ablenkung(4)->setText("abc");  // stored as typed
            d.ablenkungstabelleVerwenden()->setChecked(false);
            d.missweisungVerwenden()->setChecked(false);
            d.missweisung()->setText("-4");
            d.augeshoehe()->setText("3,5");
            d.indexberichtigung()->setText("-1,2");
            d.zeitzone()->setText("-3");
            d.binnen()->setChecked(true);
            d.protokollDatei()->setChecked(true);
            d.protokolldatei()->setText("PR_Reise.txt");
            d.protokollschriftgrad()->setText("12");
            d.wegpunktdatei()->setText("WP_Ostsee.txt");
            d.wegpunkt()->setCurrentIndex(0);
            d.bezugsortdatei()->setText("BO_Nordsee.txt");
            d.bezugsort()->setCurrentIndex(1);
            // Captured before saving, so the store check and the restart check below both compare
            // against the same entries.
            vorher = d.eintraege();
            // Übernehmen returns true when it saved; the dialog stays alive until the end of this
            // block.
            QVERIFY(d.cmdUebernehmen_Click());
            QVERIFY(u.dialoge.meldungen.isEmpty());
        }
        // Once the inner block destroys the dialog, the status text is empty again.
        QCOMPARE(u.haupt.statustext, QString());
        // Loaded again at once.
        QCOMPARE(Einstellungen().AHWert, QStringLiteral("3,5"));
        QCOMPARE(Einstellungen().Ablenkungstabelle[4], QStringLiteral("abc"));
        // Check boxes come back in different spellings, "True"/"False" for these two keys and "1"
        // for Binnen, and the waypoint is its list index as text.
        QCOMPARE(Einstellungen().StandardVerwenden, QStringLiteral("False"));
        QCOMPARE(Einstellungen().DateiVerwenden, QStringLiteral("True"));
        QCOMPARE(Einstellungen().Binnen, QStringLiteral("1"));
        QCOMPARE(Einstellungen().Wegpunkt, QStringLiteral("0"));
        QCOMPARE(Gespeichert(vorher), Werte(vorher));

        // A restart: the record is read afresh from the store, the dialog shows the same.
        Einstellungen() = Programmeinstellungen{};
        Einstellungen_laden();
        frmOptionen d(u.haupt);
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QCOMPARE(Werte(d.eintraege()), Werte(vorher));
    }

    // A daily-log setting with an empty protocol name must refuse Ok entirely: one message with
    // help topic 13, the dialog still open and rejected, the tab unchanged.
    void protokollnameFehlt()
    {
        Fensterumgebung u;
        Dateien_anlegen(u.ordner);
        Einstellungen_laden();
        frmOptionen d(u.haupt);
        d.reiter()->setCurrentIndex(1);
        d.augeshoehe()->setText("7");
        d.protokollDatei()->setChecked(true);
        d.protokolldatei()->clear();
        d.show();
        d.knopfOk()->click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen[0].text,
                 QStringLiteral("Bitte geben Sie einen gültigen Protokollnamen im Fenster 'Optionen/Dateien' ein!"));
        QCOMPARE(u.dialoge.meldungen[0].hilfeThema, 13);
        QVERIFY(d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(d.reiter()->currentIndex(), 1);
        // Nothing at all was saved.
        QCOMPARE(Einstellung_lesen("Allgemein", "AH Wert", "<fehlt>"), QStringLiteral("<fehlt>"));
        QCOMPARE(Einstellung_lesen("Ablenkungstabelle", "000°", "<fehlt>"), QStringLiteral("<fehlt>"));
        QCOMPARE(Einstellungen().AHWert, QStringLiteral("2"));

        // Once a name is given, the same Ok accepts, closes the dialog and stores both the name
        // and the eye height.
        d.protokolldatei()->setText("PR_Test.txt");
        d.knopfOk()->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.isVisible());
        QCOMPARE(Einstellung_lesen("Dateien", "Protokolldatei"), QStringLiteral("PR_Test.txt"));
        QCOMPARE(Einstellungen().AHWert, QStringLiteral("7"));
    }

    // Übernehmen stores "4" and keeps the dialog open; Abbrechen afterwards drops the unsaved "9"
    // but leaves the applied "4" both in memory and in the store.
    void uebernehmenDannAbbrechen()
    {
        Fensterumgebung u;
        frmOptionen d(u.haupt);
        d.show();
        d.augeshoehe()->setText("4");
        d.knopfUebernehmen()->click();
        QVERIFY(d.isVisible());
        d.augeshoehe()->setText("9");
        d.knopfAbbrechen()->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(Einstellungen().AHWert, QStringLiteral("4"));
        QCOMPARE(Einstellung_lesen("Allgemein", "AH Wert"), QStringLiteral("4"));
    }

    // Boxes lie in four columns of nine: down adds 1 (8 goes on to 9, the head of the next
    // column), up subtracts 1, right adds 9, left subtracts 9 (20 to 11); a move leaving 0 to 35
    // keeps the focus where it was.
    void pfeiltasten_data()
    {
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("nach");
        QTest::newRow("080° runter an den Kopf der nächsten Spalte") << 8 << int(Qt::Key_Down) << 9;
        QTest::newRow("090° hoch") << 9 << int(Qt::Key_Up) << 8;
        QTest::newRow("000° rechts") << 0 << int(Qt::Key_Right) << 9;
        QTest::newRow("350° rechts bleibt") << 35 << int(Qt::Key_Right) << 35;
        QTest::newRow("000° links bleibt") << 0 << int(Qt::Key_Left) << 0;
        QTest::newRow("000° hoch bleibt") << 0 << int(Qt::Key_Up) << 0;
        QTest::newRow("350° runter bleibt") << 35 << int(Qt::Key_Down) << 35;
        QTest::newRow("200° links") << 20 << int(Qt::Key_Left) << 11;
    }
    // Both table tabs, 2 for deviation and 3 for steering, must follow the same key rules.
    void pfeiltasten()
    {
        QFETCH(int, von);
        QFETCH(int, taste);
        QFETCH(int, nach);
        Fensterumgebung u;
        frmOptionen d(u.haupt);
        d.show();
        // Focus changes only take effect in the active window, so the test waits for activation
        // before setting any focus.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        for (int seite : {2, 3}) {
            d.reiter()->setCurrentIndex(seite);
            // Chooses the box list of the current tab, so one loop body serves both tables.
            auto box = [&](int i) { return seite == 2 ? d.ablenkung(i) : d.steuer(i); };
            box(von)->setFocus();
            QTRY_VERIFY(box(von)->hasFocus());
            QTest::keyClick(box(von), Qt::Key(taste));
            QTRY_VERIFY2(box(nach)->hasFocus(), qPrintable(QStringLiteral("Seite %1").arg(seite)));
            // The box reached shows its whole text selected, ready to be typed over.
            QTRY_COMPARE(box(nach)->selectedText(), box(nach)->text());
        }
    }

    // Typing "-12x,5" leaves only "-1": the sign and first digit pass, every later key is refused,
    // and at least one refusal beeps through the recorder.
    void missweisungGefiltert()
    {
        Fensterumgebung u;
        frmOptionen d(u.haupt);
        d.missweisung()->clear();
        QTest::keyClicks(d.missweisung(), "-12x,5");
        QCOMPARE(d.missweisung()->text(), QStringLiteral("-1"));
        QVERIFY(u.dialoge.piepser > 0);
    }

    void unbekannterWegpunkt()
    {
        Fensterumgebung u;
        Dateien_anlegen(u.ordner);
        // A waypoint index beyond the three entries and a non-numeric reference index are stored
        // before loading.
        Einstellung_speichern("Dateien", "Wegpunkt", "7");
        Einstellung_speichern("Dateien", "Bezugsort", "x");
        Einstellungen_laden();
        frmOptionen d(u.haupt);
        // Both lists end with no selection and no message is shown for the bad values.
        QCOMPARE(d.wegpunkt()->currentIndex(), -1);
        QCOMPARE(d.bezugsort()->currentIndex(), -1);
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QVERIFY(d.cmdUebernehmen_Click());
        // Saving without a selection writes "-1" for both, replacing the bad stored values.
        QCOMPARE(Einstellung_lesen("Dateien", "Wegpunkt"), QStringLiteral("-1"));
        QCOMPARE(Einstellung_lesen("Dateien", "Bezugsort"), QStringLiteral("-1"));
    }

    // No files are created here, so opening the dialog reports two missing files, help topics 12
    // and 17, and leaves the waypoint list empty.
    void fehlendeDateienMelden()
    {
        Fensterumgebung u;
        frmOptionen d(u.haupt);
        QCOMPARE(u.dialoge.meldungen.size(), 2);
        QCOMPARE(u.dialoge.meldungen[0].hilfeThema, 12);
        QCOMPARE(u.dialoge.meldungen[1].hilfeThema, 17);
        QCOMPARE(d.wegpunkt()->count(), 0);
    }

    void dateiauswahl()
    {
        Fensterumgebung u;
        Dateien_anlegen(u.ordner);
        Einstellungen_laden();
        frmOptionen d(u.haupt);
        // Each queued answer is handed to the next file dialog; the field receives only the file
        // name, not the folder.
        u.dialoge.dateiantworten << u.ordner.daten() + "PR_Reise.txt";
        d.knopfProtokollAuswahl()->click();
        QCOMPARE(d.protokolldatei()->text(), QStringLiteral("PR_Reise.txt"));
        // Every file dialog is recorded with its start folder, the data folder, and its filter.
        QCOMPARE(u.dialoge.dateidialoge.size(), 1);
        QCOMPARE(u.dialoge.dateidialoge[0].ordner, u.ordner.daten());
        QCOMPARE(u.dialoge.dateidialoge[0].filter, QStringList{"Protokolle (PR*.txt)"});

        u.dialoge.dateiantworten << u.ordner.daten() + "WP_Ostsee.txt";
        d.knopfWegpunktAuswahl()->click();
        QCOMPARE(d.wegpunktdatei()->text(), QStringLiteral("WP_Ostsee.txt"));
        QCOMPARE(u.dialoge.dateidialoge[1].filter, QStringList{"Wegpunkte (WP*.txt)"});
        // The list keeps the entries of the file active when the dialog opened.
        QCOMPARE(d.wegpunkt()->count(), 3);

        // No answer is queued, so this file dialog counts as cancelled and only its filter is
        // recorded.
        d.knopfBezugsortAuswahl()->click();  // cancelled: nothing changes
        QCOMPARE(d.bezugsortdatei()->text(), QStringLiteral("BO_Europa.txt"));
        QCOMPARE(u.dialoge.dateidialoge[2].filter, QStringList{"Bezugsorte (BO*.txt)"});
    }

    // From the main window's menu and toolbar; windows open meanwhile keep what they copied.
    void ausDemHauptfenster()
    {
        // Uses a real main window with its own folder and recorder, shown and exposed before a
        // child window is opened from it.
        Testordner ordner;
        Dialogrekorder dialoge;
        frmMain haupt;
        haupt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&haupt));
        // The opened window takes the eye height "2" when it is created.
        auto* offen = qobject_cast<frmFidK*>(haupt.Fenster_oeffnen("frmFidK"));
        QVERIFY(offen);
        QCOMPARE(offen->augeshoehe()->text(), QStringLiteral("2"));

        QString statusWaehrenddessen;
        bool modal = false;
        // Called instead of running the modal loop: it notes the status text and modality while
        // the dialog is up, enters "5", clicks Ok and returns the result as exec would; other
        // dialogs get 0.
        dialoge.modalAntwort = [&](QDialog* dlg) {
            auto* d = qobject_cast<frmOptionen*>(dlg);
            if (!d) return 0;
            statusWaehrenddessen = haupt.findChild<QLabel*>("Status")->text();
            modal = d->isModal();
            d->augeshoehe()->setText("5");
            d->knopfOk()->click();
            return d->result();
        };
        QAction* aktion = haupt.Aktion("mnuOptionen");
        QVERIFY(aktion && aktion->isEnabled());
        QCOMPARE(aktion->text(), QStringLiteral("&Optionen"));
        aktion->trigger();
        // Exactly one modal dialog ran, and it was the option dialog.
        QCOMPARE(dialoge.modaleDialoge, QStringList{"frmOptionen"});
        QCOMPARE(statusWaehrenddessen, QStringLiteral("Programmoptionen"));
        QVERIFY(modal);
        QCOMPARE(haupt.findChild<QLabel*>("Status")->text(), QString());
        QCOMPARE(Einstellungen().AHWert, QStringLiteral("5"));
        // The window opened earlier keeps the "2" it copied, although the setting is now "5".
        QCOMPARE(offen->augeshoehe()->text(), QStringLiteral("2"));

        offen->rahmen()->close();
        // Flushing deferred deletes destroys the closed window, so the next open builds a new one
        // that reads the saved "5".
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* neu = qobject_cast<frmFidK*>(haupt.Fenster_oeffnen("frmFidK"));
        QCOMPARE(neu->augeshoehe()->text(), QStringLiteral("5"));

        // The toolbar button runs the same entry.
        dialoge.modalAntwort = {};
        auto* leiste = haupt.findChild<QToolBar*>("Toolbar4");
        QVERIFY(leiste && leiste->actions().contains(aktion));
        QVERIFY(leiste->widgetForAction(aktion)->isEnabled());
    }
};

// Generates main(), which creates the application object the widgets need and runs every private
// slot as a test.
QTEST_MAIN(TstOptionen)
#include "tst_optionen.moc"
