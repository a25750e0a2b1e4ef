/*
 * A text window that keeps one file name, a changed flag and a progress bar. Loads and saves go
 * through lesen and schreiben, which wrap the core text-file calls in an Arbeit; it shows progress
 * for large files and blocks closing meanwhile. Each successful load or save resets the changed
 * flag and the caption. Protokoll_vorbereiten and Datei_laden work as a pair around appending a
 * record. The first may ask, save, or leave the path in m_protokollBehalten, and the second then
 * skips the load once for that path; any edit clears the path again.
 */
#include "shell/Editor.h"

#include "core/Dialogdienst.h"
#include "core/Hauptfensterdienste.h"
#include "core/Textdatei.h"
#include "core/modDaten.h"
#include "core/modDatenmodul.h"
#include "core/modDatenordner.h"
#include "core/Sanduhr.h"
#include "shell/Textfeld.h"

#include <QCoreApplication>
#include <QProgressBar>

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrinter>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace pelagrix {

namespace {

const QString TITEL = QStringLiteral("Pelagrix");
const QString UNBENANNT = QStringLiteral("Unbenannt");
const QString SCHRIFT = QStringLiteral("Liberation Mono");
constexpr int HILFETHEMA = 703;
// Beschriftung_aus_Pfad cuts captions to this many characters.
constexpr int BESCHRIFTUNG_MAX = 30;
// From this size on a read or write shows its progress under the text.
constexpr qint64 GROSSE_DATEI = 2 << 20;

// Printing, in millimetres on the paper.
constexpr double DRUCK_RAND_OBEN = 20.0;
constexpr double DRUCK_RAND_LINKS = 20.0;
constexpr double DRUCK_SCHRIFTGRAD = 9.0;
constexpr int DRUCK_ZEILEN_JE_SEITE = 75;
// 75 lines of 3,4 mm end 275 mm below the top edge, so a page fits on A4 and on Letter.
constexpr double DRUCK_ZEILENABSTAND = 3.4;

Dateiauswahl Auswahl(const QString& titel, const QString& vorschlag = {})
{
    Dateiauswahl a;
    a.titel = titel;
    a.ordner = Datenordner();
    a.vorschlag = vorschlag;
    a.filter = QStringList{QStringLiteral("Textdateien (*.txt)"), QStringLiteral("Protokolldateien (PR_*.*)"),
                           QStringLiteral("Wegpunktdateien (WP_*.*)"), QStringLiteral("Standlinien (*.o2h)"),
                           QStringLiteral("Alle Dateien (*.*)")};
    a.standardEndung = QStringLiteral("txt");
    return a;
}

QString Dateiname_ohne_Ordner(const QString& pfad)
{
    // Both separators count, so "C:\dir/b.txt" gives "b.txt"; with no separator the index is -1
    // and the whole path is kept.
    const int trenner = std::max(pfad.lastIndexOf('/'), pfad.lastIndexOf('\\'));
    return pfad.mid(trenner + 1);
}

bool Gleiche_Datei(const QString& a, const QString& b)
{
    // Empty names never match, so an unnamed text is never taken for the protocol file.
    if (a.isEmpty() || b.isEmpty()) return false;
    const QFileInfo x(a), y(b);
    // The file infos may compare equal, or their absolute paths may match, so a relative and an
    // absolute spelling of one file count as the same.
    return x == y || x.absoluteFilePath() == y.absoluteFilePath();
}

}  // namespace

Editor::Editor(Hauptfensterdienste& dienste, QWidget* eltern)
    : Werkzeugfenster(dienste, QStringLiteral("frmEditor"), QString(), HILFETHEMA, eltern),
      m_text(new Textfeld(this)), m_fortschritt(new QProgressBar(this))
{
    m_text->setObjectName(QStringLiteral("RTF"));
    m_fortschritt->setObjectName(QStringLiteral("Fortschritt"));
    m_fortschritt->setRange(0, 100);
    m_fortschritt->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_text);
    layout->addWidget(m_fortschritt);
    schriftSetzen();
    connect(m_text, &Textfeld::textChanged, this, &Editor::textGeaendert);
    beschriftungSetzen(UNBENANNT);
}

QString Editor::Beschriftung_aus_Pfad(const QString& pfad)
{
    return Dateiname_ohne_Ordner(pfad).left(BESCHRIFTUNG_MAX);
}

QRect Editor::Platzierung_korrigieren(const QRect& fenster, const QRect& client)
{
    QRect r = fenster;
    if (r.width() > client.width()) r.setWidth(client.width());
    // With a client area 900 wide, a window 300 wide that Ausserhalb reports as outside moves to x
    // 600, y 0, with the client's full height.
    if (Ausserhalb(r, client)) r = QRect(client.width() - r.width(), 0, r.width(), client.height());
    return r;
}

QRect Editor::korrigiertePlatzierung(const QRect& wiederhergestellt, const QRect& client) const
{
    return Platzierung_korrigieren(wiederhergestellt, client);
}

void Editor::standardPlatzierung(QMdiSubWindow* rahmen)
{
    const QRect client = dienste().Clientbereich();
    // The right third of the area: a client of 900 × 600 gives x 600, width 300 and height 600
    // before the correction.
    const QRect drittel(client.width() * 2 / 3, 0, client.width() / 3, client.height());
    rahmen->setGeometry(Platzierung_korrigieren(drittel, client));
}

void Editor::aktiviert()
{
    Werkzeugfenster::aktiviert();
    dienste().Dateimenue_setzen(QStringLiteral("Editor"), true, true, true);
}

void Editor::deaktiviert()
{
    Werkzeugfenster::deaktiviert();
    dienste().Dateimenue_setzen(QString(), false, false, false);
}

void Editor::fokusSetzen() { m_text->setFocus(); }

void Editor::textGeaendert()
{
    // This runs on every edit, so a changed font size in the options takes effect at the next
    // change of the text.
    schriftSetzen();
    m_geaendert = true;
    // Any edit ends the one-time keep of the typed text set up by Protokoll_vorbereiten.
    m_protokollBehalten.clear();
}

void Editor::schriftSetzen()
{
    bool ok = false;
    // The size may be stored with a decimal comma; "9,5" becomes 9.5.
    const double grad = QString(Einstellungen().Protokollschriftgrad).replace(',', '.').toDouble(&ok);
    QFont schrift(SCHRIFT);
    schrift.setStyleHint(QFont::Monospace);
    // A size that is no number keeps the current one; the option dialog is the place to mend it.
    schrift.setPointSizeF(ok && grad > 0 ? grad : m_text->font().pointSizeF());
    if (m_text->font() != schrift) m_text->setFont(schrift);
}

void Editor::beschriftungSetzen(const QString& text)
{
    setWindowTitle(text);
    if (rahmen()) rahmen()->setWindowTitle(text);
}

bool Editor::speichernGewuenscht()
{
    Meldung m;
    m.titel = TITEL;
    m.text = QStringLiteral("Soll die aktuelle Datei gespeichert werden?");
    m.symbol = Symbol::Keins;
    m.knoepfe = Ja | Nein;
    return Dialogdienst::instanz().meldung(this, m) == Ja;
}

bool Editor::speichernFragen()
{
    // Unchanged text or a Nein answer lets the caller go on; only a save that fails or is
    // cancelled stops it.
    if (!m_geaendert || !speichernGewuenscht()) return true;
    return Datei_speichern();
}

// The bar fills while a large file is read or written, and the window keeps repainting; keys and
// clicks wait until it is done.
struct Editor::Arbeit {
    Editor& editor;
    Sanduhr sanduhr;
    explicit Arbeit(Editor& e, const QString& was) : editor(e)
    {
        // darfSchliessen refuses to close while this is set, because processEvents in melden keeps
        // the event loop running during the read or write.
        editor.m_beschaeftigt = true;
        editor.m_fortschritt->setFormat(was + QStringLiteral(" %p %"));
        editor.m_fortschritt->setValue(0);
    }
    ~Arbeit()
    {
        // The destructor runs at the end of the inner block in lesen and schreiben, so the bar is
        // hidden and closing is allowed again before any error message appears.
        editor.m_fortschritt->hide();
        editor.m_beschaeftigt = false;
    }
    Fortschritt melden()
    {
        return [this](qint64 erledigt, qint64 gesamt) {
            // Small files never show the bar; the threshold is 2 << 20 = 2097152 bytes, so a
            // 1000000-byte file reports nothing.
            if (gesamt < GROSSE_DATEI) return;
            // The multiplication comes before the division, in 64 bits; 1 MiB done of 4 MiB gives
            // 25.
            editor.m_fortschritt->setValue(int(100 * erledigt / gesamt));
            editor.m_fortschritt->show();
            // User input is left out, so no key or click reaches the text while it is being read
            // or written.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
    }
};

bool Editor::lesen(const QString& pfad, QList<QString>& zeilen)
{
    QString grund;
    bool gelesen;
    {
        Arbeit arbeit(*this, QStringLiteral("Lesen"));
        // The callback from melden captures the Arbeit by pointer, so it may only be called inside
        // this block.
        gelesen = Textdatei_editorzeilen(pfad, zeilen, &grund, arbeit.melden());
    }
    if (gelesen) return true;
    dateifehlerMelden(QStringLiteral("Die Textdatei konnte nicht geladen werden. Grund: ") + grund, Symbol::Keins);
    return false;
}

bool Editor::schreiben(const QString& pfad)
{
    QString grund;
    bool geschrieben;
    {
        Arbeit arbeit(*this, QStringLiteral("Speichern"));
        geschrieben = Textdatei_schreiben(pfad, m_text->zeilen(), &grund, arbeit.melden());
    }
    if (geschrieben) return true;
    dateifehlerMelden(QStringLiteral("Die Textdatei konnte nicht gespeichert werden. Grund: ") + grund,
                      Symbol::Warnung);
    return false;
}

void Editor::dateifehlerMelden(const QString& text, Symbol symbol)
{
    Dialogdienst::instanz().meldung(this, {TITEL, text, symbol, Ok});
}

void Editor::textSetzen(QList<QString>&& zeilen)
{
    m_text->zeilenSetzen(std::move(zeilen));
    m_geaendert = false;
}

void Editor::Protokoll_vorbereiten(const QString& pfad)
{
    m_protokollBehalten.clear();
    // There is nothing to ask when the text is unchanged or shows another file.
    if (!m_geaendert || !Gleiche_Datei(m_dateiname, pfad)) return;
    if (!speichernGewuenscht()) {
        // Given up: the load after the record replaces it without asking again.
        m_geaendert = false;
        return;
    }
    if (Datei_speichern()) return;
    // Written now over the file, this older text would erase the record about to be appended.
    m_dateiname.clear();
    beschriftungSetzen(UNBENANNT);
    // The path is remembered so that the next Datei_laden of it leaves the typed text on screen.
    m_protokollBehalten = pfad;
}

void Editor::Datei_laden(const QString& pfad)
{
    // std::exchange clears the kept path in every case, so it applies to one load only; a match
    // skips this load entirely.
    if (Gleiche_Datei(std::exchange(m_protokollBehalten, QString()), pfad)) return;
    if (!speichernFragen()) return;
    // The empty path is checked only after the save question, so the user is still asked.
    if (pfad.isEmpty()) return;
    QList<QString> zeilen;
    if (!lesen(pfad, zeilen)) return;
    textSetzen(std::move(zeilen));
    m_dateiname = pfad;
    beschriftungSetzen(Beschriftung_aus_Pfad(pfad));
    // With the caret at the end, the newest appended record comes into view.
    m_text->moveCursor(QTextCursor::End);
    m_text->ensureCursorVisible();
}

bool Editor::Datei_speichern()
{
    QString pfad = m_dateiname;
    if (pfad.isEmpty()) {
        // An unnamed text asks for a name; cancelling returns false without a message.
        pfad = Dialogdienst::instanz().dateiSpeichern(this, Auswahl(QStringLiteral("Speichern unter")));
        if (pfad.isEmpty()) return false;
    }
    if (!schreiben(pfad)) return false;
    m_dateiname = pfad;
    m_geaendert = false;
    beschriftungSetzen(Beschriftung_aus_Pfad(pfad));
    return true;
}

void Editor::oeffnen()
{
    if (!speichernFragen()) return;
    const QString pfad = Dialogdienst::instanz().dateiOeffnen(this, Auswahl(QStringLiteral("Öffnen")));
    if (pfad.isEmpty()) return;
    QList<QString> zeilen;
    if (!lesen(pfad, zeilen)) return;
    textSetzen(std::move(zeilen));
    m_dateiname = pfad;
    // Here and in speichernUnter the caption is the whole file name, not cut to 30 characters as
    // in Datei_laden and Datei_speichern.
    beschriftungSetzen(QFileInfo(pfad).fileName());
}

void Editor::speichernUnter()
{
    const QString pfad =
        Dialogdienst::instanz().dateiSpeichern(this, Auswahl(QStringLiteral("Speichern unter"), m_dateiname));
    if (pfad.isEmpty()) return;
    if (!schreiben(pfad)) return;
    m_dateiname = pfad;
    m_geaendert = false;
    beschriftungSetzen(QFileInfo(pfad).fileName());
}

void Editor::MenuDatei_Click(int eintrag)
{
    switch (eintrag) {
    // Entry 4 and any other number do nothing.
    case 1: oeffnen(); break;
    case 2: Datei_speichern(); break;
    case 3: speichernUnter(); break;
    case 5: Datei_drucken(); break;
    default: break;
    }
}

void Editor::Datei_drucken()
{
    if (m_geaendert) {
        // Printing works from the file on disk, so unsaved text is either saved or not printed.
        if (!speichernGewuenscht()) return;
        // A failed save has been reported; printing the older file on disk would mislead.
        if (!Datei_speichern()) return;
    }
    if (m_dateiname.isEmpty()) return;

    QPrinter drucker(QPrinter::HighResolution);
    if (!Dialogdienst::instanz().drucker(this, drucker)) return;
    QStringList zeilen;
    // A file that cannot be read, or is empty, prints nothing and shows no message, even after the
    // printer dialog.
    if (!Textdatei_zeilen(m_dateiname, zeilen) || zeilen.isEmpty()) return;

    // Positions are measured from the paper's edge, not from the printable area.
    drucker.setFullPage(true);
    QPainter maler;
    if (!maler.begin(&drucker)) return;
    QFont schrift(SCHRIFT);
    schrift.setStyleHint(QFont::Monospace);
    schrift.setPointSizeF(DRUCK_SCHRIFTGRAD);
    maler.setFont(schrift);
    // Device pixels per millimetre; 1200 dpi gives about 47.2.
    const double mm = drucker.resolution() / 25.4;
    const double oberlaenge = QFontMetricsF(schrift, &drucker).ascent();
    for (int i = 0; i < zeilen.size(); ++i) {
        // Pages are counted by lines, so line index 75 starts page 2 back at the top margin.
        const int zeile = i % DRUCK_ZEILEN_JE_SEITE;
        if (i > 0 && zeile == 0) drucker.newPage();
        const double oben = (DRUCK_RAND_OBEN + zeile * DRUCK_ZEILENABSTAND) * mm;
        // drawText at a point never wraps: a long line runs on past the margin.
        maler.drawText(QPointF(DRUCK_RAND_LINKS * mm, oben + oberlaenge), zeilen[i]);
    }
    maler.end();
}

bool Editor::darfSchliessen()
{
    // The window cannot close while a large file is being read or written.
    if (m_beschaeftigt) return false;
    if (!m_geaendert) return true;
    Meldung m;
    m.titel = TITEL;
    m.text = QStringLiteral("Der Text ") + windowTitle() +
             QStringLiteral(" ist noch nicht gespeichert. Soll der Text gespeichert werden?");
    m.symbol = Symbol::Frage;
    m.knoepfe = Ja | Nein | Abbrechen;
    switch (Dialogdienst::instanz().meldung(this, m)) {
    // Ja closes only when the save succeeds; cancelling the name dialog keeps the window open.
    case Ja: return Datei_speichern();
    case Nein: return true;
    default: return false;
    }
}

// Clears the file menu the same way deaktiviert does.
void Editor::geschlossen() { dienste().Dateimenue_setzen(QString(), false, false, false); }

}  // namespace pelagrix
