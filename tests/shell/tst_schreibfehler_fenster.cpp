// The windows that write files, when the write fails: the editor's "Speichern" and "Speichern
// unter", the position-line file of frmOrt_2H and the option dialog. Each fault keeps the old
// file byte for byte, tells the user why, and leaves the window as it was before the save (the
// editor still changed, under its old name; the option dialog open). A window that closes over a
// store it cannot write closes all the same, without a word.

#include "celestial/frmBVGrafik.h"
#include "celestial/frmOrt_2H.h"
#include "core/modDatenmodul.h"
#include "shell/Editor.h"
#include "shell/frmOptionen.h"
#include "support/Schreibfehler.h"
#include "support/Testumgebung.h"

#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSettings>
#include <QtTest>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// Reads a whole file as raw bytes for the byte-for-byte checks. A file that cannot be opened gives
// an empty array, so a missing old file never matches a non-empty expected content.
QByteArray Lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Joins the text of every recorded message with " | ". It serves only as the failure text of
// QVERIFY2, so a failing check shows everything the user was told.
QString Texte(const Dialogrekorder& d)
{
    QStringList t;
    for (const Meldung& m : d.meldungen) t << m.text;
    return t.join(QStringLiteral(" | "));
}

// Exactly one message, holding every one of the parts.
void Eine_Meldung(const Dialogrekorder& d, const QStringList& teile)
{
    // A failing QVERIFY2 here returns only from this helper. The calling test goes on, but QTest
    // has already recorded the failure. The count comes first, so two messages fail even when the
    // first holds every part.
    QVERIFY2(d.meldungen.size() == 1, qPrintable(Texte(d)));
    // Each part is a substring check, so the message may carry further text, such as a path,
    // around the parts.
    for (const QString& t : teile) QVERIFY2(d.meldungen[0].text.contains(t), qPrintable(t + " fehlt in: " + Texte(d)));
}

// The faults of the text-file writer and the reasons it names.
void Fehlerzeilen()
{
    // Shared by the three file-writing tests. Each row pairs a fault with the reason the message
    // must name after "Grund: ".
    QTest::addColumn<Schreibfehler>("fehler");
    QTest::addColumn<QString>("grund");
    QTest::newRow("voller Datenträger") << Schreibfehler::VollerDatentraeger << "Kein Platz mehr auf dem Datenträger.";
    QTest::newRow("schreibgeschützt") << Schreibfehler::Schreibgeschuetzt << "Der Datenträger ist schreibgeschützt.";
    QTest::newRow("Ordner fehlt") << Schreibfehler::OrdnerFehlt << "Datei oder Pfad nicht gefunden.";
    QTest::newRow("Ordner statt Datei") << Schreibfehler::OrdnerStattDatei << "An der Stelle der Datei steht ein Ordner.";
}

void Grund_pruefen(const Dialogrekorder& d, const QString& grund)
{
    // value(0) yields an empty message when nothing was recorded, so an empty recorder fails this
    // check instead of indexing out of range.
    QVERIFY2(d.meldungen.value(0).text.contains(QStringLiteral("Grund: ") + grund), qPrintable(Texte(d)));
}

}  // namespace

class TstSchreibfehlerFenster : public QObject {
    Q_OBJECT

private slots:
    void editorSpeichern_data() { Fehlerzeilen(); }
    void editorSpeichern();
    void editorSpeichernUnter_data() { Fehlerzeilen(); }
    void editorSpeichernUnter();
    void standlinien_data() { Fehlerzeilen(); }
    void standlinien();
    void optionen_data();
    void optionen();
    void schliessenOhneSpeicher_data();
    void schliessenOhneSpeicher();
};

void TstSchreibfehlerFenster::editorSpeichern()
{
    QFETCH(Schreibfehler, fehler);
    QFETCH(QString, grund);
    Fensterumgebung u;
    // The faulty target lives under "ziel" in the program folder. A non-empty hindernis() means
    // the fault cannot be set up here, and the row is skipped rather than failed.
    Fehlerort ort(fehler, u.ordner.programm() + "ziel");
    if (!ort.hindernis().isEmpty()) QSKIP(qPrintable(ort.hindernis()));
    const QString name = QStringLiteral("WP_Alt.txt");
    const QByteArray alt = "Helgoland Suedhafen           54 10,8 N 007 53,2 E\r\n";
    ort.datei(name, alt);
    auto* editor = new Editor(u.haupt);
    editor->einbetten(&u.bereich);
    editor->Datei_laden(ort.pfad(name));
    // One typed character marks the editor as changed. That changed state must survive the failed
    // save.
    QTest::keyClicks(editor->textfeld(), "x");
    QVERIFY(editor->geaendert());
    const QString titel = editor->windowTitle();
    // The fault is set off only after the file was loaded, since loading still has to read it. If
    // it cannot be set off, the row is skipped with the reason.
    if (!ort.ausloesen(name)) QSKIP(qPrintable(ort.hindernis()));

    // Drops anything recorded while loading, so Eine_Meldung counts only what the save produced.
    u.dialoge.leeren();
    // File-menu index 2 saves under the loaded name, with no file dialog involved.
    // editorSpeichernUnter uses index 3 with a queued dialog answer.
    editor->MenuDatei_Click(2);
    Eine_Meldung(u.dialoge, {"Die Textdatei konnte nicht gespeichert werden."});
    Grund_pruefen(u.dialoge, grund);
    QVERIFY(editor->geaendert());
    // The name, the window title and the title of its MDI frame are all unchanged after the
    // failure.
    QCOMPARE(editor->Dateiname(), ort.pfad(name));
    QCOMPARE(editor->windowTitle(), titel);
    QCOMPARE(editor->rahmen()->windowTitle(), titel);
    // The old bytes are compared only where alterOrt names a place. When it returns empty, there
    // is nothing to compare and the check is left out.
    if (!ort.alterOrt(name).isEmpty()) QCOMPARE(Lesen(ort.alterOrt(name)), alt);
}

void TstSchreibfehlerFenster::editorSpeichernUnter()
{
    QFETCH(Schreibfehler, fehler);
    QFETCH(QString, grund);
    Fensterumgebung u;
    Fehlerort ort(fehler, u.ordner.programm() + "ziel");
    if (!ort.hindernis().isEmpty()) QSKIP(qPrintable(ort.hindernis()));
    const QByteArray quelle = "Notiz\r\n", alt = "altes Ziel\r\n";
    u.ordner.datei("Notiz.txt", {"Notiz"});
    const QString name = QStringLiteral("Ziel.txt");
    ort.datei(name, alt);
    // Here the fault is set off before the editor exists, because the editor loads Notiz.txt from
    // the data folder, not from the faulty place.
    if (!ort.ausloesen(name)) QSKIP(qPrintable(ort.hindernis()));
    auto* editor = new Editor(u.haupt);
    editor->einbetten(&u.bereich);
    editor->Datei_laden(u.ordner.daten() + "Notiz.txt");
    QTest::keyClicks(editor->textfeld(), "x");
    const QString titel = editor->windowTitle();

    u.dialoge.leeren();
    // Queued before the menu call, so the save-as dialog returns the faulty target.
    u.dialoge.dateiantworten << ort.pfad(name);
    editor->MenuDatei_Click(3);
    Eine_Meldung(u.dialoge, {"Die Textdatei konnte nicht gespeichert werden."});
    Grund_pruefen(u.dialoge, grund);
    QVERIFY(editor->geaendert());
    // After the refused save-as, the editor keeps its loaded name in the data folder rather than
    // taking the target's name.
    QCOMPARE(editor->Dateiname(), u.ordner.daten() + "Notiz.txt");
    QCOMPARE(editor->windowTitle(), titel);
    // The source on disk still holds its loaded content, although the editor holds an unsaved "x".
    QCOMPARE(u.ordner.lesen("Notiz.txt"), quelle);
    if (!ort.alterOrt(name).isEmpty()) QCOMPARE(Lesen(ort.alterOrt(name)), alt);
}

void TstSchreibfehlerFenster::standlinien()
{
    QFETCH(Schreibfehler, fehler);
    QFETCH(QString, grund);
    Fensterumgebung u;
    Fehlerort ort(fehler, u.ordner.programm() + "ziel");
    if (!ort.hindernis().isEmpty()) QSKIP(qPrintable(ort.hindernis()));
    const QString name = QStringLiteral("20240131.o2h");
    const QByteArray alt = "1\r\nalte Standlinie\r\n";
    ort.datei(name, alt);
    if (!ort.ausloesen(name)) QSKIP(qPrintable(ort.hindernis()));
    auto* fenster = u.oeffnen<frmOrt_2H>("frmOrt_2H");
    QVERIFY(fenster);
    // The window's state can be saved: only the place refuses it.
    QVERIFY(fenster->Standlinien_speichern(u.ordner.daten() + "gut.o2h"));
    const QString titel = fenster->windowTitle();

    u.dialoge.leeren();
    u.dialoge.dateiantworten << ort.pfad(name);
    // File-menu index 3 of frmOrt_2H asks for a name, which the queued answer supplies with the
    // faulty path.
    fenster->MenuDatei_Click(3);
    Eine_Meldung(u.dialoge, {"Die Standlinien konnten nicht gespeichert werden."});
    Grund_pruefen(u.dialoge, grund);
    QCOMPARE(fenster->windowTitle(), titel);
    QCOMPARE(fenster->rahmen()->windowTitle(), titel);
    if (!ort.alterOrt(name).isEmpty()) QCOMPARE(Lesen(ort.alterOrt(name)), alt);
}

void TstSchreibfehlerFenster::optionen_data()
{
    QTest::addColumn<Schreibfehler>("fehler");
    QTest::addColumn<QString>("grund");  // empty: the save succeeds
    QTest::newRow("voller Datenträger") << Schreibfehler::VollerDatentraeger << "Kein Platz mehr auf dem Datenträger.";
    QTest::newRow("schreibgeschützt") << Schreibfehler::Schreibgeschuetzt << "Der Datenträger ist schreibgeschützt.";
    // The store makes its folder itself, as on a first start.
    QTest::newRow("Ordner fehlt") << Schreibfehler::OrdnerFehlt << QString();
    QTest::newRow("Ordner statt Datei") << Schreibfehler::OrdnerStattDatei << "An der Stelle der Datei steht ein Ordner.";
}

void TstSchreibfehlerFenster::optionen()
{
    QFETCH(Schreibfehler, fehler);
    QFETCH(QString, grund);
    Fensterumgebung u;
    const QString wurzel = u.ordner.programm() + "speicher";
    // Points user-scope INI settings at the test's program folder, so the store and its "Pelagrix"
    // folder sit inside the test tree and the real user settings are left alone.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, wurzel);
    Fehlerort ort(fehler, wurzel + "/Pelagrix");
    if (!ort.hindernis().isEmpty()) QSKIP(qPrintable(ort.hindernis()));
    const QString name = QStringLiteral("Pelagrix.ini");
    frmOptionen dialog(u.haupt);
    dialog.augeshoehe()->setText("3");
    // A first successful apply writes the store with eye height 3. That content becomes the old
    // file that must survive. QSettings writes the space in "AH Wert" as %20 in INI keys.
    QVERIFY(dialog.cmdUebernehmen_Click());
    const QByteArray alt = Lesen(ort.pfad(name));
    QVERIFY(alt.contains("AH%20Wert=3"));
    // The fault is set off only after the good write, so an old file exists to be kept.
    if (!ort.ausloesen(name)) QSKIP(qPrintable(ort.hindernis()));

    u.dialoge.leeren();
    dialog.augeshoehe()->setText("7");
    // Table entry 27 changes together with the height, so both a general key and a table key are
    // checked.
    dialog.ablenkung(27)->setText("-11");
    dialog.cmdOk_Click();
    // An empty grund marks the row in which the save is expected to succeed and the dialog to be
    // accepted.
    if (grund.isEmpty()) {
        QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(Texte(u.dialoge)));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Einstellungen().AHWert, QString("7"));
        QCOMPARE(Einstellung_lesen("Ablenkungstabelle", Tabellenschluessel(27)), QString("-11"));
        return;
    }
    Eine_Meldung(u.dialoge, {"Die Einstellungen konnten nicht in die Datei", "gespeichert werden. Grund: " + grund});
    QCOMPARE(dialog.result(), int(QDialog::Rejected));  // not accepted: the dialog stays open
    // The values held in memory keep the old 3: a failed write does not take the new inputs over.
    QCOMPARE(Einstellungen().AHWert, QString("3"));
    // When alterOrt is empty, no old file can be read, so the key falls back to the "<fehlt>"
    // default. Otherwise it reads the old 3.
    QCOMPARE(Einstellung_lesen("Allgemein", "AH Wert", "<fehlt>"), QString(ort.alterOrt(name).isEmpty() ? "<fehlt>" : "3"));
    QCOMPARE(Einstellung_lesen("Ablenkungstabelle", Tabellenschluessel(27), "<fehlt>"),
             QString(ort.alterOrt(name).isEmpty() ? "<fehlt>" : "-08"));
    if (!ort.alterOrt(name).isEmpty()) QCOMPARE(Lesen(ort.alterOrt(name)), alt);
}

void TstSchreibfehlerFenster::schliessenOhneSpeicher_data()
{
    QTest::addColumn<Schreibfehler>("fehler");
    QTest::addColumn<QString>("fenster");
    QTest::newRow("schreibgeschützt, Platzierung") << Schreibfehler::Schreibgeschuetzt << "frmFidK";
    QTest::newRow("schreibgeschützt, gespeicherter Schalter") << Schreibfehler::Schreibgeschuetzt << "frmHoehenwinkel";
    QTest::newRow("Ordner statt Datei, gespeicherter Schalter") << Schreibfehler::OrdnerStattDatei << "frmHoehenwinkel";
}

void TstSchreibfehlerFenster::schliessenOhneSpeicher()
{
    QFETCH(Schreibfehler, fehler);
    QFETCH(QString, fenster);
    Fensterumgebung u;
    u.haupt.fenstereinstellungen = true;
    const QString wurzel = u.ordner.programm() + "speicher";
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, wurzel);
    Fehlerort ort(fehler, wurzel + "/Pelagrix");
    if (!ort.hindernis().isEmpty()) QSKIP(qPrintable(ort.hindernis()));
    // One write before the fault makes Pelagrix.ini exist, so ausloesen has a file to act on.
    QVERIFY(Einstellung_speichern("Allgemein", "AH Wert", "3"));
    if (!ort.ausloesen("Pelagrix.ini")) QSKIP(qPrintable(ort.hindernis()));
    // The QPointer turns null once the window object is deleted, which is what the wait below
    // looks for.
    QPointer<Werkzeugfenster> w = u.oeffnen(fenster);
    QVERIFY(w);
    u.dialoge.leeren();
    // close() must return true: the frame is not kept open because the store refuses the write.
    QVERIFY(w->rahmen()->close());
    // QTRY_VERIFY keeps running the event loop until its timeout, so a deferred deletion of the
    // window has time to happen.
    QTRY_VERIFY(w.isNull());
    // The close must not raise any message at all, not even one that names the fault.
    QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(Texte(u.dialoge)));
}

QTEST_MAIN(TstSchreibfehlerFenster)
#include "tst_schreibfehler_fenster.moc"
