// The text editor: loading hand-overs, the ask-to-save flows, caption, closing, saving in code
// page 1252 (and refusing what it cannot carry), a save that fails on a full disk, pasting, the
// protocol written while the editor holds unsaved text, the file dialogs, placement and printing.

#include "core/Textdatei.h"
#include "core/modDatenmodul.h"
#include "core/modDatenordner.h"
#include "core/modProtokoll.h"
#include "shell/Editor.h"
#include "shell/frmMain.h"
#include "support/Testumgebung.h"
#include "terrestrial/frmFidK.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTest>

#include <memory>

#include <sys/mount.h>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// The question the editor asks before replacing or discarding typed text. Several tests compare
// recorded messages against it, so a change in wording must be made here as well.
const QString FRAGE_SPEICHERN = QStringLiteral("Soll die aktuelle Datei gespeichert werden?");

// One editor in an MDI area with a fake main window, a private data folder and recorded dialogs.
struct Umgebung {
    // Declared first, so it is constructed before the main window attrappe, the area and the
    // editor, and destroyed after them.
    Testordner ordner;
    Dialogrekorder dialoge;
    Hauptfensterattrappe haupt;
    QMdiArea bereich;
    // A QPointer goes null once the editor is deleted. Tests read isNull() to tell whether closing
    // the frame really destroyed the editor.
    QPointer<Editor> editor;

    // The flag is stored on the fake main window before the editor is built and embedded. Whatever
    // the editor reads from it during construction therefore already sees the chosen value.
    explicit Umgebung(bool fenstereinstellungen = false)
    {
        haupt.fenstereinstellungen = fenstereinstellungen;
        // The area takes the fake main window's client size. A placement the editor computes
        // against the client area then matches the area's own coordinates.
        bereich.resize(haupt.client.size());
        bereich.show();
        // The editor is created against the fake main window and then wrapped by einbetten in a
        // sub-window of the area. rahmen() later returns that frame.
        editor = new Editor(haupt);
        editor->einbetten(&bereich);
    }
    // Plain concatenation: the data folder string is joined directly to the name with no separator
    // added.
    QString pfad(const QString& name) const { return ordner.daten() + name; }
    // The cursor is moved to the end first, so the typed text is always appended after whatever a
    // load left in the field. Inserting through the text field marks the editor as changed, which
    // many tests verify right after.
    void tippen(const QString& text) const
    {
        editor->textfeld()->moveCursor(QTextCursor::End);
        editor->textfeld()->insertPlainText(text);
    }
    // Lines read with \r\n on disk appear here with \n. A file holding "alt\r\n" reads back as
    // "alt\n".
    QString text() const { return editor->textfeld()->toPlainText(); }
};

// A small tmpfs that fills up, where the test may mount one (root without a container's limits).
class VollerDatentraeger {
public:
    // Mounts a tmpfs of the given size over the temporary directory, for example "8k" gives the
    // option string "size=8k". Only a return of 0 from mount sets the flag. Any failure, such as
    // lacking rights, leaves it false so the test can skip.
    explicit VollerDatentraeger(const QString& groesse)
    {
        const QByteArray optionen = "size=" + groesse.toLatin1();
        m_eingehaengt = ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                                optionen.constData()) == 0;
    }
    // The destructor body runs before m_dir is destroyed, so the mount is detached first. The
    // temporary directory then removes an ordinary empty folder. MNT_DETACH lets the unmount go
    // through even while something still holds the mount.
    ~VollerDatentraeger()
    {
        if (m_eingehaengt) ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    bool eingehaengt() const { return m_eingehaengt; }
    QString pfad(const QString& name) const { return m_dir.path() + "/" + name; }
    // Hidden files are listed as well, so a leftover temporary from a failed save would appear
    // here even if its name starts with a dot.
    QStringList dateien() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

private:
    // The mount point: it exists from member construction on, before the constructor body mounts
    // over it.
    QTemporaryDir m_dir;
    bool m_eingehaengt = false;
};

// Numbers from 1 to anzahl, each padded to three digits with zeros. With the pattern "Zeile %1
// Kurs", i = 7 gives "Zeile 007 Kurs" and i = 160 gives "Zeile 160 Kurs".
QStringList Zeilen(int anzahl, const QString& muster)
{
    QStringList z;
    for (int i = 1; i <= anzahl; ++i) z << muster.arg(i, 3, 10, QChar('0'));
    return z;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name, which reads them with QFETCH.
class TestEditor : public QObject {
    Q_OBJECT

private slots:
    void neuUndAktivierung();
    void ladenSetztCaretAnsEnde();
    void zweiHandreichungenOhneFrage();
    void getipptDannLaden_data();
    void getipptDannLaden();
    void beschriftung_data();
    void beschriftung();
    void ladefehlerBehaeltText();
    void schriftgradBeiJederAenderung();
    void schliessen_data();
    void schliessen();
    void speichernCp1252();
    void speichernVerweigertNichtDarstellbares();
    void speichernUndSpeichernUnter();
    void speichernAufVollemDatentraeger();
    void unbelegteBytesByteGenau();
    void einfuegen_data();
    void einfuegen();
    void protokollNachNotiz_data();
    void protokollNachNotiz();
    void protokollNotizNichtSpeicherbar();
    void protokollBeiAndererDatei_data();
    void protokollBeiAndererDatei();
    void oeffnen();
    void grosseDateiMitFortschritt();
    void platzierung_data();
    void platzierung();
    void drucken160Zeilen();
    void druckenAbgelehnt_data();
    void druckenAbgelehnt();
};

// A fresh editor is unnamed and unchanged, and it claims the menu tag and three menus of the main
// window while it is active.
void TestEditor::neuUndAktivierung()
{
    Umgebung u;
    QCOMPARE(u.editor->windowTitle(), QStringLiteral("Unbenannt"));
    QCOMPARE(u.editor->rahmen()->windowTitle(), QStringLiteral("Unbenannt"));
    QVERIFY(u.editor->Dateiname().isEmpty());
    QVERIFY(!u.editor->geaendert());
    QVERIFY(u.text().isEmpty());
    QCOMPARE(u.haupt.tag, QStringLiteral("Editor"));
    QVERIFY(u.haupt.menue[0] && u.haupt.menue[1] && u.haupt.menue[2]);
    QVERIFY(u.haupt.statusverlauf.isEmpty());  // the editor sets no status text

    // Another child becomes active: the editor gives the menu back.
    auto* andere = u.bereich.addSubWindow(new QWidget);
    // Shown explicitly, because a sub-window added to an area that is already visible does not
    // appear by itself and cannot become active otherwise.
    andere->show();
    u.bereich.setActiveSubWindow(andere);
    // Activating another child makes the editor release the tag and all three menus. Reactivating
    // its frame claims them again.
    QVERIFY(u.haupt.tag.isEmpty());
    QVERIFY(!u.haupt.menue[0] && !u.haupt.menue[1] && !u.haupt.menue[2]);
    u.bereich.setActiveSubWindow(u.editor->rahmen());
    QCOMPARE(u.haupt.tag, QStringLiteral("Editor"));
}

void TestEditor::ladenSetztCaretAnsEnde()
{
    Umgebung u;
    u.ordner.datei("PR_20240131.txt", {"Pelagrix - Protokoll", "", "", "Kurs 270° – Fähre Kiel"});
    u.editor->Datei_laden(u.pfad("PR_20240131.txt"));
    // The two empty lines survive loading as two empty lines, and the last line gets a trailing
    // \n. The caret is checked to sit after that final line break.
    QCOMPARE(u.text(), QStringLiteral("Pelagrix - Protokoll\n\n\nKurs 270° – Fähre Kiel\n"));
    QCOMPARE(u.editor->textfeld()->cursorPosition(), u.text().size());
    // The caption shows only the file name, while Dateiname() keeps the full path.
    QCOMPARE(u.editor->windowTitle(), QStringLiteral("PR_20240131.txt"));
    QCOMPARE(u.editor->Dateiname(), u.pfad("PR_20240131.txt"));
    QVERIFY(!u.editor->geaendert());
    QVERIFY(u.dialoge.meldungen.isEmpty());
}

void TestEditor::zweiHandreichungenOhneFrage()
{
    Umgebung u;
    u.ordner.datei("PR.txt", {"Pelagrix - Protokoll", "erster Satz"});
    u.editor->Datei_laden(u.pfad("PR.txt"));
    // The same file is rewritten with a third line. Because nothing was typed, the second load
    // replaces the text without asking.
    u.ordner.datei("PR.txt", {"Pelagrix - Protokoll", "erster Satz", "zweiter Satz"});
    u.editor->Datei_laden(u.pfad("PR.txt"));
    QVERIFY(u.dialoge.meldungen.isEmpty());
    QVERIFY(u.text().endsWith(QStringLiteral("zweiter Satz\n")));
    QVERIFY(!u.editor->geaendert());
}

// benannt says whether A.txt is loaded before typing. antwort is the recorder's reply to the save
// question. geladen says whether PR.txt ends up in the field. gespeichert says whether A.txt on
// disk received the typed text.
void TestEditor::getipptDannLaden_data()
{
    QTest::addColumn<bool>("benannt");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("geladen");
    QTest::addColumn<bool>("gespeichert");
    QTest::newRow("Nein verwirft") << true << int(Nein) << true << false;
    QTest::newRow("Ja speichert") << true << int(Ja) << true << true;
    // Ja on an unnamed text opens the save dialog; cancelling it stops the load.
    QTest::newRow("Ja, kein Name") << false << int(Ja) << false << false;
}

void TestEditor::getipptDannLaden()
{
    QFETCH(bool, benannt);
    QFETCH(int, antwort);
    QFETCH(bool, geladen);
    QFETCH(bool, gespeichert);
    Umgebung u;
    u.ordner.datei("A.txt", {"alt"});
    u.ordner.datei("PR.txt", {"Protokoll"});
    // In the unnamed row the typed text has no file. Ja must therefore open the save dialog, and
    // with no file answer queued that dialog yields no name, so the load is stopped.
    if (benannt) u.editor->Datei_laden(u.pfad("A.txt"));
    u.tippen("getippt");
    QVERIFY(u.editor->geaendert());

    // The answer is queued before the load so the recorder can reply to the single question the
    // load asks.
    u.dialoge.antworten << antwort;
    u.editor->Datei_laden(u.pfad("PR.txt"));
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    QCOMPARE(u.dialoge.meldungen[0].text, FRAGE_SPEICHERN);
    QCOMPARE(u.dialoge.meldungen[0].knoepfe, Ja | Nein);
    QCOMPARE(u.text() == QStringLiteral("Protokoll\n"), geladen);
    QCOMPARE(u.editor->geaendert(), !geladen);
    // A saved "alt\n" plus "getippt" goes to disk as "alt\r\ngetippt". The \n becomes \r\n and no
    // line end is added after the typed text.
    QCOMPARE(u.ordner.lesen("A.txt"), gespeichert ? QByteArray("alt\r\ngetippt") : QByteArray("alt\r\n"));
}

void TestEditor::beschriftung_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ueberDialog");
    QTest::addColumn<QString>("beschriftung");
    // 41 characters, so left(30) is "PR_ein_sehr_langer_Protokollna".
    const QString lang = QStringLiteral("PR_ein_sehr_langer_Protokollname_2024.txt");  // 41 characters
    QTest::newRow("kurz") << "WP_Standard.txt" << false << "WP_Standard.txt";
    QTest::newRow("genau 30") << "PR_1234567890123456789012.txt" << false << "PR_1234567890123456789012.txt";
    QTest::newRow("lang, geladen") << lang << false << lang.left(30);
    // The open dialog reports the name itself, which is shown whole.
    QTest::newRow("lang, geoeffnet") << lang << true << lang;
}

void TestEditor::beschriftung()
{
    QFETCH(QString, name);
    QFETCH(bool, ueberDialog);
    QFETCH(QString, beschriftung);
    Umgebung u;
    u.ordner.datei(name, {"x"});
    if (ueberDialog) {
        u.dialoge.dateiantworten << u.pfad(name);
        // Menu entry 1 opens a file. The queued path is what the recorded open dialog returns.
        u.editor->MenuDatei_Click(1);
    } else {
        u.editor->Datei_laden(u.pfad(name));
    }
    QCOMPARE(u.editor->windowTitle(), beschriftung);
    QCOMPARE(u.editor->rahmen()->windowTitle(), beschriftung);
    // The static helper drops everything up to the last backslash and then cuts to 30 characters,
    // whichever route produced the caption above.
    QCOMPARE(Editor::Beschriftung_aus_Pfad(QStringLiteral("C:\\Pelagrix\\Daten\\") + name), name.left(30));
}

void TestEditor::ladefehlerBehaeltText()
{
    Umgebung u;
    u.ordner.datei("A.txt", {"bleibt"});
    u.editor->Datei_laden(u.pfad("A.txt"));
    // Loading a file that does not exist reports once, with only Ok, and keeps the previous text,
    // path and caption.
    u.editor->Datei_laden(u.pfad("fehlt.txt"));
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    QCOMPARE(u.dialoge.meldungen[0].text,
             QStringLiteral("Die Textdatei konnte nicht geladen werden. Grund: Datei oder Pfad nicht gefunden."));
    QCOMPARE(u.dialoge.meldungen[0].knoepfe, int(Ok));
    QCOMPARE(u.text(), QStringLiteral("bleibt\n"));
    QCOMPARE(u.editor->Dateiname(), u.pfad("A.txt"));
    QCOMPARE(u.editor->windowTitle(), QStringLiteral("A.txt"));
}

void TestEditor::schriftgradBeiJederAenderung()
{
    Umgebung u;
    QCOMPARE(u.editor->textfeld()->font().family(), QStringLiteral("Liberation Mono"));
    QCOMPARE(u.editor->textfeld()->font().pointSizeF(), 9.0);
    // The new size is only taken up when the text changes. The typed character moves the font from
    // 9 to 12 points and keeps the family.
    Einstellungen().Protokollschriftgrad = QStringLiteral("12");
    u.tippen("a");
    QCOMPARE(u.editor->textfeld()->font().pointSizeF(), 12.0);
    QCOMPARE(u.editor->textfeld()->font().family(), QStringLiteral("Liberation Mono"));
}

void TestEditor::schliessen_data()
{
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("speichernScheitert");
    QTest::addColumn<bool>("bleibtOffen");
    QTest::addColumn<QByteArray>("aufPlatte");
    // aufPlatte holds the expected bytes of A.txt. The failing row leaves it empty because that
    // branch checks the warning instead of the file.
    QTest::newRow("Abbrechen") << int(Abbrechen) << false << true << QByteArray("alt\r\n");
    QTest::newRow("Nein") << int(Nein) << false << false << QByteArray("alt\r\n");
    QTest::newRow("Ja") << int(Ja) << false << false << QByteArray("alt\r\nneu");
    QTest::newRow("Ja, Speichern scheitert") << int(Ja) << true << true << QByteArray();
}

void TestEditor::schliessen()
{
    QFETCH(int, antwort);
    QFETCH(bool, speichernScheitert);
    QFETCH(bool, bleibtOffen);
    QFETCH(QByteArray, aufPlatte);
    Umgebung u;
    u.ordner.datei("A.txt", {"alt"});
    u.editor->Datei_laden(u.pfad("A.txt"));
    u.tippen("neu");
    if (speichernScheitert) {
        // A folder where the file is expected: the write fails even for root.
        QVERIFY(QFile::remove(u.pfad("A.txt")));
        QVERIFY(QDir().mkdir(u.pfad("A.txt")));
    }

    u.dialoge.antworten << antwort;
    QMdiSubWindow* rahmen = u.editor->rahmen();
    // Closing asks the question. The frame's deletion is posted as a deferred delete, so it is
    // delivered here explicitly. Without that, the QPointer would still be non-null when the
    // outcome is checked.
    rahmen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // value(0) yields a default Meldung when nothing was recorded, so a missing question fails on
    // the text comparison instead of indexing past the end.
    const Meldung& frage = u.dialoge.meldungen.value(0);
    QCOMPARE(frage.text, QStringLiteral("Der Text A.txt ist noch nicht gespeichert. Soll der Text gespeichert werden?"));
    QCOMPARE(frage.knoepfe, Ja | Nein | Abbrechen);
    QCOMPARE(frage.symbol, Symbol::Frage);
    // The editor survives exactly in the rows where the window is expected to stay open:
    // Abbrechen, or a save that failed.
    QCOMPARE(!u.editor.isNull(), bleibtOffen);
    if (bleibtOffen) {
        QCOMPARE(u.bereich.subWindowList().size(), 1);
        QVERIFY(u.editor->geaendert());
        QCOMPARE(u.haupt.tag, QStringLiteral("Editor"));
        QVERIFY(u.haupt.menue[0] && u.haupt.menue[1] && u.haupt.menue[2]);
    } else {
        QVERIFY(u.bereich.subWindowList().isEmpty());
        QVERIFY(u.haupt.tag.isEmpty());
        QVERIFY(!u.haupt.menue[0] && !u.haupt.menue[1] && !u.haupt.menue[2]);
        // A completed close has written the window width under "frmEditor".
        QVERIFY(!Einstellung_lesen("frmEditor", "Width").isEmpty());
    }
    if (speichernScheitert) {
        // The question comes first, then the warning about the failed write. The window stays open
        // with its text still marked as changed.
        QCOMPARE(u.dialoge.meldungen.size(), 2);
        QCOMPARE(u.dialoge.meldungen[1].titel, QStringLiteral("Pelagrix"));
        QCOMPARE(u.dialoge.meldungen[1].symbol, Symbol::Warnung);
        QVERIFY(u.dialoge.meldungen[1].text.startsWith(
            QStringLiteral("Die Textdatei konnte nicht gespeichert werden. Grund: ")));
    } else {
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.ordner.lesen("A.txt"), aufPlatte);
    }
}

void TestEditor::speichernCp1252()
{
    Umgebung u;
    u.ordner.datei("A.txt", {"Kurs"});
    u.editor->Datei_laden(u.pfad("A.txt"));
    u.tippen("€ 270° Fähre\nße");
    QVERIFY(u.editor->Datei_speichern());
    QVERIFY(!u.editor->geaendert());
    // Code page 1252 maps € to 0x80, ° to 0xB0, ä to 0xE4 and ß to 0xDF, and each \n becomes \r\n.
    // The literal is split before "e" because a hex escape would otherwise swallow the following
    // hex digit and make \xdfe one escape.
    QCOMPARE(u.ordner.lesen("A.txt"), QByteArray("Kurs\r\n\x80 270\xb0 F\xe4hre\r\n\xdf" "e"));
    QVERIFY(u.dialoge.meldungen.isEmpty());
}

void TestEditor::speichernVerweigertNichtDarstellbares()
{
    Umgebung u;
    u.ordner.datei("A.txt", {"Kurs"});
    u.editor->Datei_laden(u.pfad("A.txt"));
    // Ω has no code in page 1252, so the save is refused before anything reaches the file. The
    // warning names the offending character.
    u.tippen(QStringLiteral("Widerstand 5 Ω"));
    QVERIFY(!u.editor->Datei_speichern());
    QVERIFY(u.editor->geaendert());
    QCOMPARE(u.ordner.lesen("A.txt"), QByteArray("Kurs\r\n"));
    QCOMPARE(QDir(u.ordner.daten()).entryList(QDir::Files), QStringList{"A.txt"});  // no temporary left
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    QCOMPARE(u.dialoge.meldungen[0].symbol, Symbol::Warnung);
    QCOMPARE(u.dialoge.meldungen[0].titel, QStringLiteral("Pelagrix"));
    QVERIFY(u.dialoge.meldungen[0].text.contains(QStringLiteral("Ω")));

    // The same through the menu and through "Speichern unter": nothing is written anywhere.
    u.editor->MenuDatei_Click(2);
    u.dialoge.dateiantworten << u.pfad("B.txt");
    u.editor->MenuDatei_Click(3);
    QVERIFY(!QFile::exists(u.pfad("B.txt")));
    QCOMPARE(u.editor->Dateiname(), u.pfad("A.txt"));
    QVERIFY(u.editor->geaendert());
    QCOMPARE(u.dialoge.meldungen.size(), 3);
}

void TestEditor::speichernUndSpeichernUnter()
{
    Umgebung u;
    u.tippen("Notiz");

    // An unnamed text asks for a name; cancelling writes nothing.
    QVERIFY(!u.editor->Datei_speichern());
    QVERIFY(u.editor->geaendert());
    // The dialog was opened with the data folder, txt as default ending and the five filters. No
    // answer was queued, so it counts as cancelled.
    QCOMPARE(u.dialoge.dateidialoge.size(), 1);
    const Dateiauswahl a = u.dialoge.dateidialoge[0];
    QCOMPARE(a.ordner, Datenordner());
    QCOMPARE(a.standardEndung, QStringLiteral("txt"));
    QCOMPARE(a.filter, (QStringList{"Textdateien (*.txt)", "Protokolldateien (PR_*.*)", "Wegpunktdateien (WP_*.*)",
                                    "Standlinien (*.o2h)", "Alle Dateien (*.*)"}));
    QCOMPARE(QDir(u.ordner.daten()).entryList(QDir::Files), QStringList{});

    const QString lang = QStringLiteral("Notizen_zur_Reise_nach_Helgoland_2024.txt");
    u.dialoge.dateiantworten << u.pfad(lang);
    u.editor->MenuDatei_Click(2);
    // The text had no line break, so the file holds exactly "Notiz" with no \r\n.
    QCOMPARE(u.ordner.lesen(lang), QByteArray("Notiz"));
    QCOMPARE(u.editor->Dateiname(), u.pfad(lang));
    // The name is 41 characters long, so after this save the caption is cut to its first 30.
    QCOMPARE(u.editor->windowTitle(), lang.left(30));
    QVERIFY(!u.editor->geaendert());

    // A named text is saved in place without a dialog.
    u.tippen("!");
    u.editor->MenuDatei_Click(2);
    // Still two dialogs: the text already had a name, so this save happened in place.
    QCOMPARE(u.dialoge.dateidialoge.size(), 2);
    QCOMPARE(u.ordner.lesen(lang), QByteArray("Notiz!"));

    // "Speichern unter": preset with the current path; cancelled does nothing.
    u.tippen("?");
    // No file answer is queued, so this Speichern unter is cancelled and only the suggested path
    // can be checked.
    u.editor->MenuDatei_Click(3);
    QCOMPARE(u.dialoge.dateidialoge.size(), 3);
    QCOMPARE(u.dialoge.dateidialoge[2].vorschlag, u.pfad(lang));
    QVERIFY(u.editor->geaendert());
    u.dialoge.dateiantworten << u.pfad(lang + ".kopie_mit_langem_Namen.txt");
    u.editor->MenuDatei_Click(3);
    QCOMPARE(u.ordner.lesen(lang + ".kopie_mit_langem_Namen.txt"), QByteArray("Notiz!?"));
    // The copy holds the new text while the original keeps its last saved state. The editor now
    // refers to the copy.
    QCOMPARE(u.ordner.lesen(lang), QByteArray("Notiz!"));
    QCOMPARE(u.editor->Dateiname(), u.pfad(lang + ".kopie_mit_langem_Namen.txt"));
    QCOMPARE(u.editor->windowTitle(), lang + ".kopie_mit_langem_Namen.txt");
    QVERIFY(!u.editor->geaendert());
    QVERIFY(u.dialoge.meldungen.isEmpty());
}

void TestEditor::speichernAufVollemDatentraeger()
{
    // An 8 KiB tmpfs: the 5-byte file fits, the 12 KiB of typed text does not.
    VollerDatentraeger platte(QStringLiteral("8k"));
    if (!platte.eingehaengt()) QSKIP("tmpfs kann hier nicht eingehängt werden");
    Umgebung u;
    {
        QFile f(platte.pfad("A.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write("alt\r\n"), qint64(5));
    }
    u.editor->Datei_laden(platte.pfad("A.txt"));
    // Fits into the write buffer: only the flush meets the full disk.
    u.tippen(QString(12 * 1024, QChar('x')));

    QVERIFY(!u.editor->Datei_speichern());
    QVERIFY(u.editor->geaendert());
    // The old five bytes remain, so the failed write did not touch the existing file.
    QCOMPARE(u.ordner.lesen(platte.pfad("A.txt")), QByteArray("alt\r\n"));
    QCOMPARE(platte.dateien(), QStringList{"A.txt"});  // no temporary left behind
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    QCOMPARE(u.dialoge.meldungen[0].symbol, Symbol::Warnung);
    QVERIFY2(u.dialoge.meldungen[0].text.startsWith(QStringLiteral("Die Textdatei konnte nicht gespeichert werden. Grund: ")),
             qPrintable(u.dialoge.meldungen[0].text));
}

void TestEditor::unbelegteBytesByteGenau()
{
    // The five bytes code page 1252 leaves unassigned, between others; a file that loads saves back.
    const QByteArray bytes("Kurs \x81\x8d\x8f\x90\x9d \x80 270\xb0\r\nF\xe4hre\r\n");
    Umgebung u;
    {
        QFile f(u.pfad("A.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    u.editor->Datei_laden(u.pfad("A.txt"));
    // On load the unassigned bytes become the control characters of the same value, 0x81 becoming
    // U+0081. That is what lets them go back as the same bytes on save.
    QCOMPARE(u.text(), QStringLiteral("Kurs \u0081\u008d\u008f\u0090\u009d € 270°\nFähre\n"));
    u.tippen("x");
    QVERIFY(u.editor->Datei_speichern());
    QVERIFY(u.dialoge.meldungen.isEmpty());
    // The saved file is the original bytes plus the one typed x: a byte-exact round trip.
    QCOMPARE(u.ordner.lesen("A.txt"), bytes + "x");
}

void TestEditor::einfuegen_data()
{
    // What the clipboard holds: formats by MIME type; none at all is an emptied system clipboard.
    QTest::addColumn<QStringList>("formate");
    QTest::addColumn<QString>("eingefuegt");
    QTest::newRow("leere Zwischenablage") << QStringList{} << QString();
    // "-" marks a row where the clipboard is cleared, as opposed to one given an empty QMimeData.
    QTest::newRow("keine Zwischenablage") << QStringList{"-"} << QString();
    QTest::newRow("nur HTML") << QStringList{"text/html"} << QString();
    QTest::newRow("nur Binaerdaten") << QStringList{"application/octet-stream"} << QString();
    // Only plain text is pasted. HTML alone or binary data inserts nothing, and with both formats
    // the plain text wins over the markup.
    QTest::newRow("HTML und Text") << QStringList{"text/html", "text/plain"} << QStringLiteral("Fähre");
}

void TestEditor::einfuegen()
{
    QFETCH(QStringList, formate);
    QFETCH(QString, eingefuegt);
    Umgebung u;
    u.tippen("Kurs ");
    QClipboard* ablage = QGuiApplication::clipboard();
    if (formate == QStringList{"-"}) {
        ablage->clear();
    } else {
        auto* daten = new QMimeData;
        for (const QString& f : formate) {
            if (f == QLatin1String("text/html")) daten->setHtml(QStringLiteral("<b>Fähre</b>"));
            else if (f == QLatin1String("text/plain")) daten->setText(QStringLiteral("Fähre"));
            else daten->setData(f, QByteArray("\x01\x02"));
        }
        // The clipboard takes ownership of the QMimeData, so it is not deleted here.
        ablage->setMimeData(daten);
    }
    // Both Ctrl+V and a middle click are tried. The text is compared only after both, so neither
    // may add a second copy.
    QTest::keyClick(u.editor->textfeld(), Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(u.editor->textfeld()->viewport(), Qt::MiddleButton);
    QCOMPARE(u.text(), QStringLiteral("Kurs ") + eingefuegt);
    // A null MIME source is answered with false and inserting from it leaves the text unchanged.
    QCOMPARE(u.editor->textfeld()->canInsertFromMimeData(nullptr), false);
    u.editor->textfeld()->insertFromMimeData(nullptr);
    QCOMPARE(u.text(), QStringLiteral("Kurs ") + eingefuegt);
}

// The real main window with the protocol file (header only) in the editor and "Feuer in der Kimm"
// computed, ready for "&Protokoll".
namespace {
struct Protokollumgebung {
    Testordner ordner;
    Dialogrekorder dialoge;
    frmMain haupt;
    QString pfad;
    Editor* editor = nullptr;
    frmFidK* fidk = nullptr;

    Protokollumgebung()
    {
        haupt.show();
        // If the window never becomes active, the constructor returns with editor and fidk still
        // null. bereit() then reports false and the test fails at its first check instead of
        // dereferencing null.
        if (!QTest::qWaitForWindowActive(&haupt)) return;
        pfad = Protokoll_Pfadname();
        // The protocol file starts with only the header line, so every later record and any saved
        // note can be located after it.
        ordner.datei(QFileInfo(pfad).fileName(), {KOPF});
        haupt.Editor_laden(pfad);
        editor = haupt.editor();
        // The tool is opened by name through the main window. The cast yields null if the returned
        // widget is not a frmFidK.
        fidk = qobject_cast<frmFidK*>(haupt.Werkzeug_oeffnen(QStringLiteral("frmFidK")));
        if (!editor || !fidk) return;
        // A height of 20 gives the result "12,21 sm", with a comma as decimal separator. bereit()
        // looks for exactly that text to confirm the computation ran.
        fidk->feuerhoehe()->setText(QStringLiteral("20"));
        fidk->cmdBerechnen_Click();
    }
    bool bereit() const { return editor && fidk && fidk->ergebnisse().at(0)->text() == QStringLiteral("12,21 sm"); }
    void tippen(const QString& text) const
    {
        editor->textfeld()->moveCursor(QTextCursor::End);
        editor->textfeld()->insertPlainText(text);
    }
    // The disk bytes decoded from code page 1252, keeping the \r\n line ends.
    QString aufPlatte() const { return Cp1252_dekodieren(ordner.lesen(pfad)); }
    // The records after the header (and a saved note), each with its time stamp blanked.
    QStringList saetze(const QString& vorspann) const
    {
        // The leading part must match vorspann exactly. Otherwise a single marked entry is
        // returned, so size checks fail and the printed content shows what was found.
        QString rest = aufPlatte();
        if (!rest.startsWith(vorspann)) return {QStringLiteral("<Anfang fehlt>") + rest};
        rest.remove(0, vorspann.size());
        // Time stamps are blanked before splitting, which is why SATZTITEL itself contains "ZEIT".
        rest.replace(QRegularExpression(QStringLiteral("\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d")), QStringLiteral("ZEIT"));
        // Every record has to start with a blank line and the title. Any text before the first
        // record leaves a non-empty first piece and is reported with a marker entry.
        QStringList s = rest.split(QStringLiteral("\r\n\r\n") + SATZTITEL);
        if (s.takeFirst().size() != 0) return {QStringLiteral("<vor dem ersten Satz>") + rest};
        return s;
    }
    static inline const QString KOPF = QStringLiteral("Pelagrix - Protokoll");
    // The separator line of every record, after its stamp has been blanked.
    static inline const QString SATZTITEL = QStringLiteral("Feuer in der Kimm - Berechnung vom ZEIT\r\nEingaben:");
};
}  // namespace

void TestEditor::protokollNachNotiz_data()
{
    QTest::addColumn<int>("antwort");
    QTest::newRow("Ja speichert die Notiz vor dem Satz") << int(Ja);
    QTest::newRow("Nein verwirft die Notiz") << int(Nein);
}

// Typed into the protocol, then "&Protokoll": the question comes once, before the record is
// appended (so saving cannot write over it); either way the record arrives whole and the editor
// shows the file with it.
void TestEditor::protokollNachNotiz()
{
    QFETCH(int, antwort);
    Protokollumgebung u;
    QVERIFY(u.bereit());
    u.tippen(QStringLiteral("Notiz: Fähre Kiel"));
    QString beiDerFrage;
    // Runs while the question is open and captures the file at that moment. It must still be the
    // header alone, proving the record had not been appended yet.
    u.dialoge.waehrendMeldung = [&](const Meldung&) { beiDerFrage = u.aufPlatte(); };
    u.dialoge.antworten << antwort;
    u.fidk->cmdProtokoll_Click();
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    QCOMPARE(u.dialoge.meldungen[0].text, FRAGE_SPEICHERN);
    QCOMPARE(u.dialoge.meldungen[0].knoepfe, Ja | Nein);
    QCOMPARE(beiDerFrage, u.KOPF + QStringLiteral("\r\n"));
    // The editor shows the file as it now is on disk, with \r\n read as \n.
    QCOMPARE(u.editor->textfeld()->toPlainText(), u.aufPlatte().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QVERIFY(!u.editor->geaendert());
    QCOMPARE(u.editor->Dateiname(), u.pfad);
    QCOMPARE(u.editor->textfeld()->cursorPosition(), u.editor->textfeld()->toPlainText().size());
    QVERIFY(u.editor->textfeld()->hasFocus());

    // A second record asks nothing and shows what an undisturbed record looks like.
    u.fidk->cmdProtokoll_Click();
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    // With Ja the note follows the header with no line end of its own. With Nein only the header
    // line precedes the records.
    const QString vorspann =
        u.KOPF + (antwort == Ja ? QStringLiteral("\r\nNotiz: Fähre Kiel") : QStringLiteral("\r\n"));
    const QStringList saetze = u.saetze(vorspann);
    // Two equal records, stamps aside, show that the note save did not disturb the first record.
    QVERIFY2(saetze.size() == 2 && saetze[0] == saetze[1], qPrintable(u.aufPlatte()));
    QVERIFY2(saetze[0].contains(QStringLiteral("12,21 sm\r\n")) && saetze[0].endsWith(QStringLiteral("\r\n")),
             qPrintable(saetze[0]));
    QCOMPARE(u.aufPlatte().count(QStringLiteral("Notiz")), antwort == Ja ? 1 : 0);
    QCOMPARE(u.editor->textfeld()->toPlainText(), u.aufPlatte().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Ja, but the note cannot be saved (a character code page 1252 lacks): the refusal is reported,
// the record is appended all the same, and the note stays on screen as an unnamed text, which no
// later save can write over the protocol.
void TestEditor::protokollNotizNichtSpeicherbar()
{
    Protokollumgebung u;
    QVERIFY(u.bereit());
    // The arrow has no code in page 1252, so answering Ja runs into a refused save.
    const QString notiz = QStringLiteral("Kurs → Kiel");
    u.tippen(notiz);
    u.dialoge.antworten << Ja;
    u.fidk->cmdProtokoll_Click();
    QCOMPARE(u.dialoge.meldungen.size(), 2);
    QCOMPARE(u.dialoge.meldungen[0].text, FRAGE_SPEICHERN);
    QVERIFY2(u.dialoge.meldungen[1].text.startsWith(QStringLiteral("Die Textdatei konnte nicht gespeichert werden.")),
             qPrintable(u.dialoge.meldungen[1].text));
    const QStringList saetze = u.saetze(u.KOPF + QStringLiteral("\r\n"));
    QVERIFY2(saetze.size() == 1 && saetze[0].contains(QStringLiteral("12,21 sm\r\n")), qPrintable(u.aufPlatte()));
    // The note stays on screen after the header, joined by \n, but the editor drops the protocol's
    // name.
    QCOMPARE(u.editor->textfeld()->toPlainText(), u.KOPF + QStringLiteral("\n") + notiz);
    QVERIFY(u.editor->geaendert());
    QVERIFY(u.editor->Dateiname().isEmpty());
    QCOMPARE(u.editor->windowTitle(), QStringLiteral("Unbenannt"));

    // Saving asks for a name (here none is given); the protocol keeps its record.
    u.editor->MenuDatei_Click(2);
    QCOMPARE(u.dialoge.dateidialoge.size(), 1);
    QCOMPARE(u.saetze(u.KOPF + QStringLiteral("\r\n")).size(), 1);

    // The next record asks about the unnamed text as any load does; Nein shows the protocol.
    u.dialoge.antworten << Nein;
    u.fidk->cmdProtokoll_Click();
    QCOMPARE(u.dialoge.meldungen.size(), 3);
    QCOMPARE(u.dialoge.meldungen[2].text, FRAGE_SPEICHERN);
    QCOMPARE(u.saetze(u.KOPF + QStringLiteral("\r\n")).size(), 2);
    QCOMPARE(u.editor->Dateiname(), u.pfad);
    QVERIFY(!u.editor->geaendert());
    QVERIFY(!u.editor->textfeld()->toPlainText().contains(notiz));
}

void TestEditor::protokollBeiAndererDatei_data()
{
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("notiz");
    QTest::addColumn<bool>("gespeichert");
    QTest::addColumn<bool>("geladen");
    QTest::newRow("Ja speichert die andere Datei") << int(Ja) << "Tonne 3" << true << true;
    QTest::newRow("Nein verwirft") << int(Nein) << "Tonne 3" << false << true;
    QTest::newRow("Ja, Speichern verweigert") << int(Ja) << "Tonne → 3" << false << false;
}

// The editor holds another file with typed text: the record is appended first, then the load asks
// (once); a failed save stops the load, but the record is already in the protocol.
void TestEditor::protokollBeiAndererDatei()
{
    QFETCH(int, antwort);
    QFETCH(QString, notiz);
    QFETCH(bool, gespeichert);
    QFETCH(bool, geladen);
    Protokollumgebung u;
    QVERIFY(u.bereit());
    u.ordner.datei(QStringLiteral("Notizen.txt"), {QStringLiteral("Elbe")});
    const QString notizen = u.ordner.daten() + QStringLiteral("Notizen.txt");
    u.editor->Datei_laden(notizen);
    u.tippen(notiz);
    QString beiDerFrage;
    u.dialoge.waehrendMeldung = [&](const Meldung& m) {
        if (m.text == FRAGE_SPEICHERN) beiDerFrage = u.aufPlatte();
    };
    u.dialoge.antworten << antwort;
    u.fidk->cmdProtokoll_Click();

    // A second message appears only in the row where the save was refused and the load stopped.
    QCOMPARE(u.dialoge.meldungen.size(), gespeichert || geladen ? 1 : 2);
    QCOMPARE(u.dialoge.meldungen[0].text, FRAGE_SPEICHERN);
    // The record is appended before the question, so the file at question time already equals its
    // final state.
    QCOMPARE(beiDerFrage, u.aufPlatte());
    const QStringList saetze = u.saetze(u.KOPF + QStringLiteral("\r\n"));
    QVERIFY2(saetze.size() == 1 && saetze[0].contains(QStringLiteral("12,21 sm\r\n")), qPrintable(u.aufPlatte()));
    // A saved note lands after "Elbe\r\n" as its code page 1252 bytes, with no line end added.
    QCOMPARE(u.ordner.lesen(notizen), gespeichert ? "Elbe\r\n" + Cp1252_kodieren(notiz) : QByteArray("Elbe\r\n"));
    QCOMPARE(u.editor->Dateiname(), geladen ? u.pfad : notizen);
    QCOMPARE(u.editor->geaendert(), !geladen);
    QCOMPARE(u.editor->textfeld()->toPlainText(),
             geladen ? u.aufPlatte().replace(QStringLiteral("\r\n"), QStringLiteral("\n")) : QStringLiteral("Elbe\n") + notiz);
}

// A file of several megabytes fills the bar under the text while it loads and saves; the window
// repaints meanwhile but does not close under the running load, and the file saves back byte for
// byte.
void TestEditor::grosseDateiMitFortschritt()
{
    Umgebung u;
    QByteArray bytes;
    // 9 << 20 is 9437184, so lines are added until at least 9 MiB of text exist. Each line ends in
    // \r\n and carries code page 1252 bytes.
    for (int i = 0; bytes.size() < (9 << 20); ++i)
        bytes += "Ephemeridenberechnung " + QByteArray::number(i) + " GHA 359\xB0" "31,1' Gr\xFC\xDF" "e\r\n";
    const QString pfad = u.pfad("PR_Gross.txt");
    {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    QList<int> stand;
    bool schliessenVersucht = false;
    QProgressBar* balken = u.editor->fortschrittsbalken();
    // The first progress value seen while the bar is visible triggers one close attempt in the
    // middle of the load. The editor must survive it.
    connect(balken, &QProgressBar::valueChanged, this, [&](int wert) {
        stand << wert;
        if (!schliessenVersucht && balken->isVisible()) {
            schliessenVersucht = true;
            u.editor->rahmen()->close();
        }
    });
    u.editor->Datei_laden(pfad);
    QVERIFY(schliessenVersucht);
    QVERIFY(u.editor);
    QVERIFY(!balken->isVisible());
    QVERIFY2(stand.contains(100), qPrintable(QString::number(stand.size())));
    // The text ends with a line break, so there is one more line than there are \n bytes. The
    // caret's line index equals that count, which puts it on the last, empty line.
    QCOMPARE(u.editor->textfeld()->zeilen().size(), bytes.count('\n') + 1);
    QCOMPARE(u.editor->textfeld()->cursor().zeile, bytes.count('\n'));

    stand.clear();
    // Typing x and removing it restores the text but leaves it marked as changed. The save
    // therefore really runs and must write the same bytes back.
    u.tippen("x");
    QTest::keyClick(u.editor->textfeld(), Qt::Key_Backspace);
    QVERIFY(u.editor->geaendert());
    QVERIFY(u.editor->Datei_speichern());
    QVERIFY(stand.contains(100));
    QVERIFY(!balken->isVisible());
    QVERIFY(u.ordner.lesen(pfad) == bytes);
}

void TestEditor::oeffnen()
{
    Umgebung u;
    u.ordner.datei("WP_Standard.txt", {"Kiel", "Helgoland"});
    u.tippen("Entwurf");

    // Ja, then the save dialog is cancelled: nothing is opened.
    u.dialoge.antworten << Ja;
    u.editor->MenuDatei_Click(1);
    QCOMPARE(u.text(), QStringLiteral("Entwurf"));
    QCOMPARE(u.dialoge.dateidialoge.size(), 1);

    // Nein: the open dialog; cancelling it keeps the text.
    u.dialoge.antworten << Nein;
    u.editor->MenuDatei_Click(1);
    QCOMPARE(u.text(), QStringLiteral("Entwurf"));
    QCOMPARE(u.dialoge.dateidialoge.size(), 2);
    // The open dialog starts in the data folder.
    QCOMPARE(u.dialoge.dateidialoge[1].ordner, Datenordner());

    // Nein drops the draft, and the queued path is opened.
    u.dialoge.antworten << Nein;
    u.dialoge.dateiantworten << u.pfad("WP_Standard.txt");
    u.editor->MenuDatei_Click(1);
    QCOMPARE(u.text(), QStringLiteral("Kiel\nHelgoland\n"));
    QCOMPARE(u.editor->Dateiname(), u.pfad("WP_Standard.txt"));
    QCOMPARE(u.editor->windowTitle(), QStringLiteral("WP_Standard.txt"));
    QVERIFY(!u.editor->geaendert());
}

void TestEditor::platzierung_data()
{
    // Stored placements in twips against a client area of 1200 x 800 pixels.
    QTest::addColumn<bool>("fenstereinstellungen");
    QTest::addColumn<QRect>("gespeichert");
    QTest::addColumn<QRect>("erwartet");
    QTest::newRow("rechtes Drittel") << false << QRect() << QRect(800, 0, 400, 800);
    QTest::newRow("nichts gespeichert") << true << QRect() << QRect(800, 0, 400, 800);
    QTest::newRow("passt") << true << QRect(100, 50, 500, 600) << QRect(100, 50, 500, 600);
    // 706 + 500 = 1206 and a height of 806 overshoot by 6 pixels, yet the stored placement is
    // kept.
    QTest::newRow("kaum ueber den Rand") << true << QRect(706, 0, 500, 806) << QRect(706, 0, 500, 806);
    // 900 + 500 = 1400 exceeds 1200, so the window moves to x = 1200 - 500 = 700 at the top with
    // the full height of 800.
    QTest::newRow("zu weit rechts") << true << QRect(900, 50, 500, 600) << QRect(700, 0, 500, 800);
    QTest::newRow("zu weit unten") << true << QRect(100, 300, 500, 600) << QRect(700, 0, 500, 800);
    QTest::newRow("links draussen") << true << QRect(-20, 50, 500, 600) << QRect(700, 0, 500, 800);
    QTest::newRow("oben draussen") << true << QRect(100, -20, 500, 600) << QRect(700, 0, 500, 800);
    // Too wide at the origin only cuts the width to 1200. Once it is offset as well, it fills the
    // whole area.
    QTest::newRow("zu breit") << true << QRect(0, 0, 1500, 600) << QRect(0, 0, 1200, 600);
    QTest::newRow("zu breit und versetzt") << true << QRect(50, 0, 1500, 600) << QRect(0, 0, 1200, 800);
}

void TestEditor::platzierung()
{
    QFETCH(bool, fenstereinstellungen);
    QFETCH(QRect, gespeichert);
    QFETCH(QRect, erwartet);
    Testordner vorab;  // the store must hold the placement before the editor opens
    // QRect() is invalid, so rows without a stored placement write nothing.
    if (gespeichert.isValid()) {
        // Multiplying by 15 turns pixels into twips, for example 100 pixels into 1500.
        Einstellung_speichern("frmEditor", "Left", QString::number(gespeichert.left() * 15));
        Einstellung_speichern("frmEditor", "Top", QString::number(gespeichert.top() * 15));
        Einstellung_speichern("frmEditor", "Width", QString::number(gespeichert.width() * 15));
        Einstellung_speichern("frmEditor", "Height", QString::number(gespeichert.height() * 15));
    }
    Dialogrekorder dialoge;
    Hauptfensterattrappe haupt;
    haupt.fenstereinstellungen = fenstereinstellungen;
    QMdiArea bereich;
    bereich.resize(haupt.client.size());
    bereich.show();
    auto* editor = new Editor(haupt);
    QMdiSubWindow* rahmen = editor->einbetten(&bereich);
    // The frame geometry is compared in the area's coordinates, which match the client area the
    // editor fits against.
    QCOMPARE(rahmen->geometry(), erwartet);
}

void TestEditor::drucken160Zeilen()
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) QSKIP("pdftotext (poppler-utils) fehlt");
    Umgebung u;
    QStringList zeilen = Zeilen(160, QStringLiteral("Zeile %1 Kurs 270° Fähre"));
    // A line far wider than the page must not wrap into a second printed line.
    zeilen[79] = QStringLiteral("Zeile 080 ") + QString(150, QChar('x'));
    // A last line with degree signs, an apostrophe and commas, so the end of the last page can be
    // compared exactly.
    zeilen[159] = QStringLiteral("Zeile 160 Ende des Protokolls: Besteck 54°30,5' N 010°15,2' E, Fahrt 6,5 kn");
    u.ordner.datei("PR_lang.txt", zeilen);
    u.editor->Datei_laden(u.pfad("PR_lang.txt"));
    // The recorded print dialog writes to this PDF path, and the test checks that the file exists
    // afterwards.
    u.dialoge.druckPdf = u.ordner.programm() + "druck.pdf";
    u.editor->MenuDatei_Click(5);
    QCOMPARE(u.dialoge.druckdialoge, 1);
    QVERIFY(QFile::exists(u.dialoge.druckPdf));

    QProcess p;
    // -layout keeps each printed line on one text line, and "-" sends the text to standard output.
    p.start(pdftotext, {"-layout", "-enc", "UTF-8", u.dialoge.druckPdf, "-"});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
    // Pages are separated by form feeds. The empty piece after the final form feed is dropped.
    if (seiten.last().trimmed().isEmpty()) seiten.removeLast();
    QCOMPARE(seiten.size(), 3);
    QList<QStringList> gedruckt;
    for (const QString& s : seiten) {
        QStringList z;
        // Lines are trimmed and blank ones dropped, since the layout mode pads lines with spaces.
        for (const QString& zeile : s.split('\n'))
            if (!zeile.trimmed().isEmpty()) z << zeile.trimmed();
        gedruckt << z;
    }
    // 160 lines at 75 per page give 75, 75 and 10. The long line, zeilen[79], is the fifth line of
    // page two, 79 - 75 = 4, and must remain a single printed line.
    QCOMPARE(gedruckt[0].size(), 75);
    QCOMPARE(gedruckt[1].size(), 75);
    QCOMPARE(gedruckt[2].size(), 10);
    QCOMPARE(gedruckt[0].first(), zeilen[0]);
    QCOMPARE(gedruckt[1].first(), zeilen[75]);
    QCOMPARE(gedruckt[2].first(), zeilen[150]);
    QVERIFY(gedruckt[1][4].startsWith(QStringLiteral("Zeile 080 xxxx")));
    QCOMPARE(gedruckt[2].last(), zeilen[159]);
}

void TestEditor::druckenAbgelehnt_data()
{
    QTest::addColumn<bool>("benannt");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<int>("druckdialoge");
    // An unnamed, unchanged text prints nothing and asks nothing, so the queued Ja is never used.
    QTest::newRow("unbenannt, unveraendert") << false << int(Ja) << 0;
    QTest::newRow("geaendert, Nein") << true << int(Nein) << 0;
    // Ja saves first, then prints the saved file.
    QTest::newRow("geaendert, Ja") << true << int(Ja) << 1;
}

void TestEditor::druckenAbgelehnt()
{
    QFETCH(bool, benannt);
    QFETCH(int, antwort);
    QFETCH(int, druckdialoge);
    Umgebung u;
    u.ordner.datei("A.txt", {"alt"});
    if (benannt) {
        u.editor->Datei_laden(u.pfad("A.txt"));
        u.tippen("neu");
    }
    u.dialoge.antworten << antwort;
    u.dialoge.druckPdf = u.ordner.programm() + "druck.pdf";
    u.editor->Datei_drucken();
    QCOMPARE(u.dialoge.druckdialoge, druckdialoge);
    // The PDF exists only when the print dialog was reached.
    QCOMPARE(QFile::exists(u.dialoge.druckPdf), druckdialoge > 0);
    // The question comes only when there is changed, named text.
    QCOMPARE(u.dialoge.meldungen.size(), benannt ? 1 : 0);
    QCOMPARE(u.ordner.lesen("A.txt"), benannt && antwort == Ja ? QByteArray("alt\r\nneu") : QByteArray("alt\r\n"));
}

// QTEST_MAIN provides main, creating the application and running every test slot. The moc include
// is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
