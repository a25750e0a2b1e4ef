// The editor's text box: editing by keys, undo and redo, and a long random session that undoes
// back to the text it started from.

#include "shell/Textfeld.h"
#include "shell/Textpuffer.h"
#include "support/Testumgebung.h"

#include <QApplication>
#include <QClipboard>
#include <QRandomGenerator>
#include <QTest>

using namespace pelagrix;
using namespace pelagrix::test;

namespace {

// A key to send: a Qt key code with modifiers, or, with taste 0, a text that Druecken delivers as
// it stands with no key code.
struct Taste {
    int taste;
    Qt::KeyboardModifiers mod = Qt::NoModifier;
    QString text = {};
};

// "a|b" marks the caret; a text after "~" is typed as it stands.
QList<Taste> Tasten(const QString& folge)
{
    // Maps the names used in the key sequences to keys; the prefix "S-" adds Shift and "C-" adds
    // Control. Because it is static, the table is built once for all rows.
    static const QHash<QString, Taste> namen = {
        {"Links", {Qt::Key_Left}},   {"Rechts", {Qt::Key_Right}}, {"Hoch", {Qt::Key_Up}},
        {"Runter", {Qt::Key_Down}},  {"Pos1", {Qt::Key_Home}},    {"Ende", {Qt::Key_End}},
        {"Rueck", {Qt::Key_Backspace}}, {"Entf", {Qt::Key_Delete}}, {"Enter", {Qt::Key_Return}},
        {"Tab", {Qt::Key_Tab}},
        {"S-Links", {Qt::Key_Left, Qt::ShiftModifier}}, {"S-Ende", {Qt::Key_End, Qt::ShiftModifier}},
        {"S-Runter", {Qt::Key_Down, Qt::ShiftModifier}},
        {"C-Links", {Qt::Key_Left, Qt::ControlModifier}}, {"C-Rechts", {Qt::Key_Right, Qt::ControlModifier}},
        {"C-Rueck", {Qt::Key_Backspace, Qt::ControlModifier}}, {"C-Ende", {Qt::Key_End, Qt::ControlModifier}},
        {"C-A", {Qt::Key_A, Qt::ControlModifier}},       {"C-X", {Qt::Key_X, Qt::ControlModifier}},
        {"C-C", {Qt::Key_C, Qt::ControlModifier}},       {"C-V", {Qt::Key_V, Qt::ControlModifier}},
        {"C-Z", {Qt::Key_Z, Qt::ControlModifier}},       {"C-Y", {Qt::Key_Y, Qt::ControlModifier}},
    };
    QList<Taste> tasten;
    // SkipEmptyParts keeps doubled spaces from producing empty names, which would stop the run.
    // Since spaces separate the names, a space can't be typed through "~".
    for (const QString& teil : folge.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (teil.startsWith(QLatin1Char('~'))) {
            // Each character after "~" becomes its own key, so "~xy" gives two keys, x and y.
            for (QChar c : teil.mid(1)) tasten << Taste{0, Qt::NoModifier, QString(c)};
        } else {
            // A misspelt name in a data row aborts the whole test binary rather than being
            // skipped.
            if (!namen.contains(teil)) qFatal("unbekannte Taste %s", qPrintable(teil));
            tasten << namen.value(teil);
        }
    }
    return tasten;
}

// Characters go as text with no key code, as a keyboard layout or input method delivers "€".
void Druecken(QWidget* w, const Taste& t)
{
    // Named keys go through keyClick, which sends a press and a release with the key code.
    if (t.taste != 0) return QTest::keyClick(w, Qt::Key(t.taste), t.mod);
    QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, t.text, t.mod);
    QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, t.text, t.mod);
}

void Tippen(QWidget* w, const QString& text)
{
    for (QChar c : text) Druecken(w, Taste{0, Qt::NoModifier, QString(c)});
}

// Text with "|" as the caret into the box.
void Setzen(Textfeld& feld, QString text)
{
    // The caret index is taken before the "|" is removed: "ab|c" gives caret 2 and text "abc".
    // Without a "|", indexOf returns -1, the loop never runs, and the caret stays at the start.
    const qsizetype caret = text.indexOf(QLatin1Char('|'));
    text.remove(QLatin1Char('|'));
    feld.setPlainText(text);
    feld.moveCursor(QTextCursor::Start);
    // The caret is walked there with Right presses, so a line end counts as one step. In
    // "ab\n|cd", three presses land at the start of the second line.
    for (qsizetype i = 0; i < caret; ++i) QTest::keyClick(&feld, Qt::Key_Right);
}

QString Mit_Caret(const Textfeld& feld)
{
    QString t = feld.toPlainText();
    // The inverse of Setzen, so the expected strings in the data rows use the same "|" notation as
    // the starting text.
    t.insert(feld.cursorPosition(), QLatin1Char('|'));
    return t;
}

}  // namespace

class TestTextfeld : public QObject {
    Q_OBJECT

private slots:
    void tasten_data();
    void tasten();
    void umlauteUndZeichen();
    void befehlstasten_data();
    void befehlstasten();
    void pufferErsetzen_data();
    void pufferErsetzen();
    void zufallsbearbeitungRueckgaengig();
};

void TestTextfeld::tasten_data()
{
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("folge");
    QTest::addColumn<QString>("nachher");
    // Each row gives the starting text with its caret, the key names separated by spaces, and the
    // expected text with its caret.
    QTest::newRow("tippen") << "ab|c" << "~xy" << "abxy|c";
    QTest::newRow("Enter teilt die Zeile") << "ab|c" << "Enter" << "ab\n|c";
    QTest::newRow("Rueck am Zeilenanfang verbindet") << "ab\n|cd" << "Rueck" << "ab|cd";
    QTest::newRow("Entf am Zeilenende verbindet") << "ab|\ncd" << "Entf" << "ab|cd";
    QTest::newRow("Rueck am Textanfang") << "|ab" << "Rueck" << "|ab";
    QTest::newRow("Entf am Textende") << "ab|" << "Entf" << "ab|";
    // The caret starts in column 3. It passes over "x", which has only one column, and still lands
    // in column 3 of the first line.
    QTest::newRow("Hoch behaelt die Spalte ueber kurze Zeilen") << "abcdef\nx\nabc|def" << "Hoch Hoch" << "abc|def\nx\nabcdef";
    QTest::newRow("Runter in der letzten Zeile") << "ab\nc|d" << "Runter" << "ab\nc|d";
    QTest::newRow("Pos1 und Ende") << "abc\nde|f" << "Pos1 ~x Ende ~y" << "abc\nxdefy|";
    QTest::newRow("Links ueber das Zeilenende") << "ab\n|c" << "Links ~x" << "abx|\nc";
    // The first C-Links goes from inside "Leuchtturm" to its start at 5, the second to 0.
    QTest::newRow("Wort zurueck") << "Kiel Leucht|turm" << "C-Links C-Links ~x" << "x|Kiel Leuchtturm";
    QTest::newRow("Wort vor") << "|Kiel Leuchtturm" << "C-Rechts ~x" << "Kiel x|Leuchtturm";
    QTest::newRow("Wort loeschen") << "Kiel Leuchtturm|" << "C-Rueck" << "Kiel |";
    // S-Runter from column 2 selects up to column 2 of "ef", which is that line's end, so X
    // replaces "cd\nef".
    QTest::newRow("Auswahl wird ersetzt") << "ab|cd\nef" << "S-Runter ~X" << "abX|";
    QTest::newRow("Auswahl bis Zeilenende loeschen") << "ab|cd\nef" << "S-Ende Rueck" << "ab|\nef";
    // The two S-Links select "bc" with the caret at 1. The plain Links only collapses the
    // selection there, so x goes in at 1.
    QTest::newRow("Links hebt die Auswahl am Anfang auf") << "abc|d" << "S-Links S-Links Links ~x" << "ax|bcd";
    QTest::newRow("Tabulator bleibt im Feld") << "a|b" << "Tab" << "a\t|b";
    // Goes through the system clipboard: "cd" is cut, then pasted at the line start.
    QTest::newRow("Ausschneiden und Einfuegen") << "ab|cd" << "S-Ende C-X Pos1 C-V" << "cd|ab";
    QTest::newRow("alles ersetzen") << "ab\ncd|" << "C-A ~z" << "z|";
    QTest::newRow("ein getipptes Wort auf einmal zurueck") << "a|" << "~xyz C-Z" << "a|";
    QTest::newRow("Enter beginnt einen neuen Schritt") << "|" << "~ab Enter ~cd C-Z" << "ab\n|";
    // "xy" is one undo step and Rueck another. "axy" becomes "ax"; two undos give "axy" and then
    // "a"; two redos give "axy" and then "ax".
    QTest::newRow("Wiederherstellen") << "a|" << "~xy Rueck C-Z C-Z C-Y C-Y" << "ax|";
    // Typing "c" after the undo clears the redo history, so C-Y changes nothing.
    QTest::newRow("nach Rueckgaengig neu getippt verwirft Wiederherstellen") << "|" << "~ab C-Z ~c C-Y" << "c|";
}

void TestTextfeld::tasten()
{
    QFETCH(QString, vorher);
    QFETCH(QString, folge);
    QFETCH(QString, nachher);
    Textfeld feld;
    feld.resize(300, 200);
    feld.show();
    Setzen(feld, vorher);
    for (const Taste& t : Tasten(folge)) Druecken(&feld, t);
    QCOMPARE(Mit_Caret(feld), nachher);
}

void TestTextfeld::umlauteUndZeichen()
{
    Textfeld feld;
    feld.show();
    // Every character goes through the text-only path, including the umlaut, the degree sign and
    // the euro sign.
    Tippen(&feld, QStringLiteral("Fähre 23°26,0' €"));
    QCOMPARE(feld.toPlainText(), QStringLiteral("Fähre 23°26,0' €"));
    // Control characters and Ctrl with a letter type nothing.
    QTest::keyClick(&feld, Qt::Key_Q, Qt::ControlModifier);
    QTest::keyClick(&feld, Qt::Key_Escape);
    QCOMPARE(feld.toPlainText(), QStringLiteral("Fähre 23°26,0' €"));
}

// A key with Alt, Ctrl or Meta belongs to the menus: the box types nothing and leaves the key
// (and its shortcut check) unaccepted, so it travels on to the menu bar's underlined letters.
// AltGr reports none of them (X11), and keypad digits carry the keypad flag only: both type.
void TestTextfeld::befehlstasten_data()
{
    // Modifiers travel as int in the data table and are turned back into flags in the test.
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("mod");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tippt");
    const int alt = Qt::AltModifier, strg = Qt::ControlModifier, meta = Qt::MetaModifier, shift = Qt::ShiftModifier;
    QTest::newRow("Alt+N") << int(Qt::Key_N) << alt << "n" << false;
    QTest::newRow("Alt+X") << int(Qt::Key_X) << alt << "x" << false;
    QTest::newRow("Alt+T") << int(Qt::Key_T) << alt << "t" << false;
    QTest::newRow("Alt+Umschalt+T") << int(Qt::Key_T) << (alt | shift) << "T" << false;
    QTest::newRow("Alt+Ä") << int(Qt::Key_Adiaeresis) << alt << "ä" << false;
    QTest::newRow("Alt+?") << int(Qt::Key_Question) << (alt | shift) << "?" << false;
    QTest::newRow("Strg+T") << int(Qt::Key_T) << strg << "t" << false;
    // Ctrl+Alt still counts as a command even though the event carries the text "@".
    QTest::newRow("Strg+Alt+Q") << int(Qt::Key_Q) << (strg | alt) << "@" << false;
    QTest::newRow("Meta+N") << int(Qt::Key_N) << meta << "n" << false;
    QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << alt << "\r" << false;
    QTest::newRow("Strg+Enter") << int(Qt::Key_Return) << strg << "\r" << false;
    // AltGr reaches the box as the produced key with no modifiers.
    QTest::newRow("AltGr+Q") << int(Qt::Key_At) << 0 << "@" << true;
    QTest::newRow("AltGr+E") << int(Qt::Key_unknown) << 0 << "€" << true;
    QTest::newRow("Umschalt+N") << int(Qt::Key_N) << shift << "N" << true;
    QTest::newRow("Ziffernblock 5") << int(Qt::Key_5) << int(Qt::KeypadModifier) << "5" << true;
}

void TestTextfeld::befehlstasten()
{
    QFETCH(int, taste);
    QFETCH(int, mod);
    QFETCH(QString, text);
    QFETCH(bool, tippt);
    Textfeld feld;
    feld.show();
    Setzen(feld, QStringLiteral("Kurs |270"));
    const auto mods = Qt::KeyboardModifiers(mod);

    // A QKeyEvent starts out accepted, so ignore() is needed before sending. Afterwards isAccepted
    // shows only what the box decided. The ShortcutOverride is sent before the press, in the same
    // order Qt uses.
    QKeyEvent pruefung(QEvent::ShortcutOverride, taste, mods, text);
    pruefung.ignore();
    QApplication::sendEvent(&feld, &pruefung);
    QKeyEvent druck(QEvent::KeyPress, taste, mods, text);
    QApplication::sendEvent(&feld, &druck);

    // In typing rows the event's text must appear at the caret; otherwise the text and caret stay
    // unchanged.
    const QString erwartet = tippt ? QStringLiteral("Kurs ") + text + QStringLiteral("|270") : QStringLiteral("Kurs |270");
    QVERIFY2(Mit_Caret(feld) == erwartet, qPrintable(Mit_Caret(feld)));
    QCOMPARE(pruefung.isAccepted(), tippt);
    QCOMPARE(druck.isAccepted(), tippt);
}

void TestTextfeld::pufferErsetzen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::addColumn<QString>("neu");
    QTest::addColumn<QString>("ergebnis");
    QTest::addColumn<int>("ende");
    // von, bis and ende are offsets into the whole text, with each "\n" counting as one character.
    // For example, "ab\ncd\nef\ngh" from 1 to 10 keeps "a" and "h" around "1\n2", and the end
    // lands at 1+3 = 4.
    QTest::newRow("in einer Zeile") << "abc" << 1 << 2 << "XY" << "aXYc" << 3;
    QTest::newRow("mehrere Zeilen einfuegen") << "abc" << 1 << 1 << "X\nY\nZ" << "aX\nY\nZbc" << 6;
    QTest::newRow("ueber Zeilen loeschen") << "ab\ncd\nef" << 1 << 7 << "" << "af" << 1;
    QTest::newRow("mehr Zeilen durch weniger") << "ab\ncd\nef\ngh" << 1 << 10 << "1\n2" << "a1\n2h" << 4;
    // CR LF and a lone CR each become one "\n", so the result is five characters long.
    QTest::newRow("CR LF und CR werden Zeilenenden") << "" << 0 << 0 << "a\r\nb\rc" << "a\nb\nc" << 5;
    // The range is reversed (3 to 1), yet it removes the same "bc" as 1 to 3 would.
    QTest::newRow("verkehrt herum") << "abcd" << 3 << 1 << "" << "ad" << 1;
}

void TestTextfeld::pufferErsetzen()
{
    QFETCH(QString, text);
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(QString, neu);
    QFETCH(QString, ergebnis);
    QFETCH(int, ende);
    Textpuffer p;
    // The buffer is filled line by line; an empty text becomes one empty line.
    p.setzen(text.split(QLatin1Char('\n')));
    const Stelle e = p.ersetzen(p.stelleAusVersatz(von), p.stelleAusVersatz(bis), neu);
    QCOMPARE(p.text(), ergebnis);
    QCOMPARE(p.versatz(e), ende);
    // c receives a position from each undo or redo call. After the redo, its offset must equal the
    // end returned by ersetzen.
    Stelle c;
    QVERIFY(p.rueckgaengig(c));
    QCOMPARE(p.text(), text);
    QVERIFY(p.wiederherstellen(c));
    QCOMPARE(p.text(), ergebnis);
    QCOMPARE(p.versatz(c), ende);
}

// Random keys, clicks and pastes on a small text; undoing every step gives the starting text
// back, redoing them all the end text. PELAGRIX_ZUFALL_SCHRITTE makes the run longer.
void TestTextfeld::zufallsbearbeitungRueckgaengig()
{
    // The seed is printed in every failure message of this test.
    const quint32 saat = QRandomGenerator::global()->generate();
    QRandomGenerator zufall(saat);
    // An unset, non-numeric or non-positive value reads as 0 or less and falls back to 1500 steps.
    const int schritte = qEnvironmentVariableIntValue("PELAGRIX_ZUFALL_SCHRITTE") > 0
                             ? qEnvironmentVariableIntValue("PELAGRIX_ZUFALL_SCHRITTE")
                             : 1500;
    Textfeld feld;
    feld.resize(240, 120);
    feld.show();
    const QString anfang = QStringLiteral("Kiel Leuchtturm 54°30,0'N\n\tFähre\n\nHelgoland 010°E");
    feld.setPlainText(anfang);
    // C-Z and C-Y are left out of the pool, so the random phase only adds to the undo history.
    // "~aÄ°€ß9,-" expands to nine separate typed characters.
    const QList<Taste> tasten = Tasten(QStringLiteral(
        "Links Rechts Hoch Runter Pos1 Ende Rueck Entf Enter Tab S-Links S-Ende S-Runter C-Links C-Rechts "
        "C-Rueck C-Ende C-A C-X C-C C-V ~aÄ°€ß9,-"));
    // Preset with two lines, so a C-V before any cut or copy still inserts a line break.
    QGuiApplication::clipboard()->setText(QStringLiteral("eingefügt\nzwei Zeilen"));
    for (int i = 0; i < schritte; ++i) {
        // With n keys, wahl runs from 0 to n+1: values below n press a key, n is a single click
        // and n+1 is a double click.
        const quint32 wahl = zufall.bounded(tasten.size() + 2);
        if (wahl < quint32(tasten.size())) {
            Druecken(&feld, tasten[wahl]);
        } else if (wahl == quint32(tasten.size())) {
            // Any point inside the viewport, including space below the last line.
            const QPoint p(zufall.bounded(feld.viewport()->width()), zufall.bounded(feld.viewport()->height()));
            QTest::mouseClick(feld.viewport(), Qt::LeftButton, Qt::NoModifier, p);
        } else {
            QTest::mouseDClick(feld.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        }
        // After every step the caret's line must exist, and its column may equal the line length
        // (the line end) but not exceed it.
        const Stelle c = feld.cursor();
        QVERIFY2(c.zeile < feld.zeilen().size() && c.spalte <= feld.zeilen()[c.zeile].size(),
                 qPrintable(QStringLiteral("Saat %1, Schritt %2: Caret ausserhalb").arg(saat).arg(i)));
    }
    const QString ende = feld.toPlainText();
    // Four times as many undo presses as random steps. Any presses left after the history runs out
    // must still leave the starting text.
    for (int i = 0; i < 4 * schritte; ++i) QTest::keyClick(&feld, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY2(feld.toPlainText() == anfang, qPrintable(QStringLiteral("Saat %1").arg(saat)));
    // The same number of redo presses must restore the text reached at the end of the random
    // phase.
    for (int i = 0; i < 4 * schritte; ++i) QTest::keyClick(&feld, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY2(feld.toPlainText() == ende, qPrintable(QStringLiteral("Saat %1").arg(saat)));
}

QTEST_MAIN(TestTextfeld)
#include "tst_textfeld.moc"
