/*
 * A plain-text editor drawn by hand on a scroll area: the lines live in m_puffer and every place
 * is a Stelle of line and character column. Drawing, caret and mouse hits convert between
 * character places and screen columns with Bildspalte and Textspalte, tabs running to multiples of
 * eight and each column one width of "M". Keys pass event(), which claims editing keys ahead of
 * window shortcuts, then keyPressEvent, bewegen and bearbeiten. Every edit goes through
 * ersetzeAuswahl, which replaces the range between anchor and cursor and then calls geaendert for
 * scroll bars, caret and textChanged.
 */
#include "shell/Textfeld.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace pelagrix {

namespace {

constexpr int TABULATOR = 8;
constexpr int RAND = 4;  // pixels between the frame and the text

// Screen column of a character place, tabs running to the next multiple of eight.
qsizetype Bildspalte(const QString& zeile, qsizetype spalte)
{
    spalte = std::min(spalte, zeile.size());
    // Without a tab before the place, character places and screen columns agree, so the loop is
    // skipped.
    if (!QStringView(zeile).left(spalte).contains(QLatin1Char('\t'))) return spalte;
    qsizetype b = 0;
    // Example: in "a\tb" place 2 is column 8, since "a" takes column 0 and the tab runs from 1 to
    // the next multiple of eight.
    for (qsizetype i = 0; i < spalte; ++i) b = zeile[i] == QLatin1Char('\t') ? (b / TABULATOR + 1) * TABULATOR : b + 1;
    return b;
}

// The character place nearest to a screen column.
qsizetype Textspalte(const QString& zeile, qsizetype bildspalte)
{
    // Without tabs the columns agree and only the range needs clamping.
    if (!zeile.contains(QLatin1Char('\t'))) return std::clamp<qsizetype>(bildspalte, 0, zeile.size());
    qsizetype b = 0;
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        const qsizetype naechste = zeile[i] == QLatin1Char('\t') ? (b / TABULATOR + 1) * TABULATOR : b + 1;
        // A column maps to the nearer edge of the character covering it. Example: in "a\tb" the
        // tab covers columns 1 to 8 and the test is (1+8+1)/2 = 5, so column 4 gives place 1,
        // before the tab, and column 5 gives place 2.
        if (bildspalte < (b + naechste + 1) / 2) return i;
        b = naechste;
    }
    // Columns beyond the last character land at the line end.
    return zeile.size();
}

// Pads each tab with spaces to the next multiple of eight, so an index into the result equals
// Bildspalte; "ab\t" becomes "ab" and six spaces.
QString Tabulatoren_ausschreiben(const QString& zeile)
{
    if (!zeile.contains(QLatin1Char('\t'))) return zeile;
    QString t;
    for (QChar c : zeile) {
        if (c == QLatin1Char('\t'))
            t += QString(TABULATOR - t.size() % TABULATOR, QLatin1Char(' '));
        else
            t += c;
    }
    return t;
}

// A key held with one of these is a command for the menus and their underlined letters, never
// text. AltGr reports none of them, so "@", "€" and "{" still type on a German keyboard.
constexpr Qt::KeyboardModifiers BEFEHLSTASTEN = Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;

bool Druckbar(const QString& text)
{
    // Keys such as Escape or the arrows carry no printable text and fail here.
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (!c.isPrint() && c != QLatin1Char('\t')) return false;
    return true;
}

}  // namespace

Textfeld::Textfeld(QWidget* eltern) : QAbstractScrollArea(eltern)
{
    setFocusPolicy(Qt::StrongFocus);
    // Lets the input method send composed text to inputMethodEvent.
    setAttribute(Qt::WA_InputMethodEnabled);
    setAcceptDrops(false);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // The metrics must exist before the first paint or resize, which divide by them.
    maszeSetzen();
}

void Textfeld::maszeSetzen()
{
    const QFontMetricsF fm(font());
    // Every column is taken as wide as "M", which fits a fixed-pitch font; the floor of 1 keeps
    // paintEvent and stelleBei from dividing by zero.
    m_zeichenbreite = std::max<qreal>(1, fm.horizontalAdvance(QLatin1Char('M')));
    // At least one pixel, since sichtbareZeilen and paintEvent divide by it.
    m_zeilenhoehe = std::max(1, qCeil(fm.lineSpacing()));
    m_oberlaenge = qCeil(fm.ascent());
    bildlaufleistenSetzen();
    viewport()->update();
}

void Textfeld::changeEvent(QEvent* e)
{
    QAbstractScrollArea::changeEvent(e);
    // A new font changes column width and line height, so scroll ranges and drawing follow.
    if (e->type() == QEvent::FontChange) maszeSetzen();
}

void Textfeld::setPlainText(const QString& text)
{
    QString norm = text;
    // CRLF and lone CR become "\n" before splitting; an empty text still yields one empty line.
    norm.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    zeilenSetzen(norm.split(QLatin1Char('\n')));
}

void Textfeld::zeilenSetzen(QList<QString>&& zeilen)
{
    m_puffer.setzen(std::move(zeilen));
    // Cursor and anchor go to the start with no selection, and the width is measured afresh for
    // all lines.
    m_cursor = m_anker = {};
    m_zielspalte = 0;
    m_breiteste = 0;
    breiteNachtragen(0, m_puffer.anzahl());
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    bildlaufleistenSetzen();
    viewport()->update();
    emit textChanged();
}

void Textfeld::breiteNachtragen(qsizetype von, qsizetype bis)
{
    // Lines only widen m_breiteste; it never shrinks here.
    bis = std::min(bis, m_puffer.anzahl());
    for (qsizetype i = von; i < bis; ++i) {
        const QString& z = m_puffer.zeile(i);
        // A tab widens a line by at most seven columns; the exact count only matters when close.
        if (z.size() * TABULATOR <= m_breiteste) continue;
        // Example: with m_breiteste at 80, a ten-character line reaches at most 80 columns and was
        // skipped; one of eleven is measured exactly.
        m_breiteste = std::max(m_breiteste, Bildspalte(z, z.size()));
    }
}

// Whole lines that fit between the margins, at least one, so paging always moves.
int Textfeld::sichtbareZeilen() const { return std::max(1, (viewport()->height() - RAND) / m_zeilenhoehe); }

void Textfeld::bildlaufleistenSetzen()
{
    QScrollBar* v = verticalScrollBar();
    const int seite = sichtbareZeilen();
    const qsizetype zeilen = m_puffer.anzahl();
    // The top line may go as far as one page before the end, so the last line can sit at the
    // bottom; clamped into int because the line count is a qsizetype.
    v->setRange(0, int(std::min<qsizetype>(std::max<qsizetype>(0, zeilen - seite), INT_MAX)));
    v->setPageStep(seite);
    v->setSingleStep(1);
    QScrollBar* h = horizontalScrollBar();
    // Widest line plus both margins and two pixels for a caret after the last column.
    const double breite = m_breiteste * m_zeichenbreite + 2 * RAND + 2;
    h->setRange(0, int(std::clamp<double>(breite - viewport()->width(), 0, INT_MAX / 2)));
    h->setPageStep(viewport()->width());
    h->setSingleStep(int(std::ceil(m_zeichenbreite)));
}

void Textfeld::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    bildlaufleistenSetzen();
}

// paintEvent reads the scroll values itself, so any scroll just repaints the viewport.
void Textfeld::scrollContentsBy(int, int) { viewport()->update(); }

void Textfeld::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    p.setFont(font());
    const QPalette& pal = palette();
    const qsizetype erste = verticalScrollBar()->value();
    // One line more for a partly shown line at the bottom and one as margin, never past the last
    // line.
    const qsizetype letzte = std::min(m_puffer.anzahl(), erste + viewport()->height() / m_zeilenhoehe + 2);
    const double x0 = RAND - horizontalScrollBar()->value();
    // Only the visible columns are drawn: a line can be megabytes long.
    const qsizetype linkeSpalte = std::max<qsizetype>(0, qsizetype(std::floor(-x0 / m_zeichenbreite)));
    // Columns that fit across, plus two for partly shown characters at either edge.
    const qsizetype spalten = qsizetype(std::ceil(viewport()->width() / m_zeichenbreite)) + 2;
    const Stelle a = auswahlAnfang(), b = auswahlEnde();
    // The selection keeps the active colours while the window is active, even without focus.
    const bool aktiv = hasFocus() || isActiveWindow();
    const QPalette::ColorGroup gruppe = aktiv ? QPalette::Active : QPalette::Inactive;

    for (qsizetype i = erste; i < letzte; ++i) {
        const int y = RAND / 2 + int(i - erste) * m_zeilenhoehe;
        const QString& z = m_puffer.zeile(i);
        const QString bild = Tabulatoren_ausschreiben(z);
        qsizetype selVon = -1, selBis = -1;
        if (auswahl() && i >= a.zeile && i <= b.zeile) {
            selVon = i == a.zeile ? Bildspalte(z, a.spalte) : 0;
            // A selected line end shows as one selected column.
            selBis = i == b.zeile ? Bildspalte(z, b.spalte) : bild.size() + 1;
        }
        // Draws one stretch of screen columns clipped to the visible ones; the highlight may reach
        // past the text for a selected line end, but text is drawn only where the line has
        // characters.
        auto zeichnen = [&](qsizetype von, qsizetype bis, bool markiert) {
            von = std::max(von, linkeSpalte);
            bis = std::min(bis, linkeSpalte + spalten);
            if (bis <= von) return;
            const QRectF feld(x0 + von * m_zeichenbreite, y, (bis - von) * m_zeichenbreite, m_zeilenhoehe);
            if (markiert) p.fillRect(feld, pal.brush(gruppe, QPalette::Highlight));
            if (von >= bild.size()) return;
            p.setPen(pal.color(gruppe, markiert ? QPalette::HighlightedText : QPalette::Text));
            p.drawText(QPointF(feld.left(), y + m_oberlaenge), bild.mid(von, bis - von));
        };
        // An unselected line is one stretch; a selected one splits into before, selection and
        // after.
        if (selVon < 0) {
            zeichnen(0, bild.size(), false);
        } else {
            zeichnen(0, selVon, false);
            zeichnen(selVon, selBis, true);
            zeichnen(selBis, bild.size(), false);
        }
    }
    // The caret shows only with focus, and m_caretSichtbar toggles with the blink timer.
    if (hasFocus() && m_caretSichtbar) p.fillRect(cursorRechteck(), pal.color(QPalette::Text));
}

QRect Textfeld::cursorRechteck() const
{
    const qsizetype erste = verticalScrollBar()->value();
    const double x = RAND - horizontalScrollBar()->value() +
                     Bildspalte(m_puffer.zeile(m_cursor.zeile), m_cursor.spalte) * m_zeichenbreite;
    const int y = RAND / 2 + int(m_cursor.zeile - erste) * m_zeilenhoehe;
    // A two-pixel bar at the cursor's screen column, in viewport coordinates.
    return QRect(int(std::floor(x)), y, 2, m_zeilenhoehe);
}

void Textfeld::ensureCursorVisible()
{
    QScrollBar* v = verticalScrollBar();
    const int seite = sichtbareZeilen();
    // Scrolls the least way that brings the cursor's line into the page.
    if (m_cursor.zeile < v->value())
        v->setValue(int(m_cursor.zeile));
    else if (m_cursor.zeile >= v->value() + seite)
        v->setValue(int(m_cursor.zeile - seite + 1));
    QScrollBar* h = horizontalScrollBar();
    // Measured from the text start, the same scale as the horizontal scroll value.
    const double x = Bildspalte(m_puffer.zeile(m_cursor.zeile), m_cursor.spalte) * m_zeichenbreite;
    const int breite = viewport()->width() - 2 * RAND - 2;
    // Leaving on the left shows a quarter width before the cursor; leaving on the right puts it
    // three quarters across. Example: width 400 and x at 1000 set the value to 700.
    if (x < h->value())
        h->setValue(int(std::max(0.0, x - breite / 4.0)));
    else if (x > h->value() + breite)
        h->setValue(int(x - breite * 3 / 4.0));
}

void Textfeld::blinkenNeu()
{
    // Each call shows the caret at once and restarts the cycle, so it does not blink off while
    // typing.
    m_caretSichtbar = true;
    const int zeit = QApplication::cursorFlashTime();
    // Half the flash time per toggle gives one on-and-off per flash time; a time of zero or less
    // means a steady caret.
    if (hasFocus() && zeit > 0)
        m_blinken.start(zeit / 2, this);
    else
        m_blinken.stop();
    viewport()->update();
}

void Textfeld::timerEvent(QTimerEvent* e)
{
    // Other timers belong to the base class.
    if (e->timerId() != m_blinken.timerId()) return QAbstractScrollArea::timerEvent(e);
    m_caretSichtbar = !m_caretSichtbar;
    viewport()->update(cursorRechteck());
}

void Textfeld::focusInEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusInEvent(e);
    blinkenNeu();
}

void Textfeld::focusOutEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusOutEvent(e);
    // Stops blinking; paintEvent hides the caret without focus.
    m_blinken.stop();
    viewport()->update();
}

void Textfeld::setzeCursor(Stelle s, bool ziehen, bool spalteMerken)
{
    m_cursor = m_puffer.begrenzt(s);
    // ziehen keeps the anchor, so the selection runs from it to the new place; otherwise the
    // selection collapses.
    if (!ziehen) m_anker = m_cursor;
    // Up, Down and paging pass spalteMerken false, so the remembered screen column survives short
    // lines.
    if (spalteMerken) m_zielspalte = Bildspalte(m_puffer.zeile(m_cursor.zeile), m_cursor.spalte);
    m_puffer.schrittBeenden();
    ensureCursorVisible();
    blinkenNeu();
}

void Textfeld::geaendert()
{
    // After an edit the cursor's screen column becomes the target for vertical moves.
    m_zielspalte = Bildspalte(m_puffer.zeile(m_cursor.zeile), m_cursor.spalte);
    bildlaufleistenSetzen();
    ensureCursorVisible();
    blinkenNeu();
    emit textChanged();
}

void Textfeld::ersetzeAuswahl(const QString& text)
{
    const Stelle von = auswahlAnfang();
    // No selection and nothing to insert leaves the buffer and the signal untouched.
    if (!auswahl() && text.isEmpty()) return;
    const Stelle ende = m_puffer.ersetzen(von, auswahlEnde(), text);
    m_cursor = m_anker = ende;
    // Only lines from the start of the replaced range to the end of the new text can have become
    // wider.
    breiteNachtragen(von.zeile, ende.zeile + 1);
    geaendert();
}

void Textfeld::insertPlainText(const QString& text) { ersetzeAuswahl(text); }

void Textfeld::moveCursor(QTextCursor::MoveOperation wohin)
{
    // Only Start and End are handled; any other move is ignored.
    if (wohin == QTextCursor::Start) setzeCursor(m_puffer.anfang(), false);
    if (wohin == QTextCursor::End) setzeCursor(m_puffer.ende(), false);
}

void Textfeld::selectAll()
{
    // Selecting everything does not scroll; the text is only offered to the selection clipboard.
    m_anker = m_puffer.anfang();
    m_cursor = m_puffer.ende();
    m_puffer.schrittBeenden();
    auswahlInSelektionspuffer();
    viewport()->update();
}

QString Textfeld::selectedText() const { return m_puffer.bereich(auswahlAnfang(), auswahlEnde()); }

void Textfeld::undo()
{
    Stelle s;
    if (!m_puffer.rueckgaengig(s)) return;
    m_cursor = m_anker = m_puffer.begrenzt(s);
    // Undo can shorten lines, so the widest line is measured afresh.
    m_breiteste = 0;
    breiteNachtragen(0, m_puffer.anzahl());
    geaendert();
}

void Textfeld::redo()
{
    Stelle s;
    if (!m_puffer.wiederherstellen(s)) return;
    m_cursor = m_anker = m_puffer.begrenzt(s);
    breiteNachtragen(0, m_puffer.anzahl());
    geaendert();
}

void Textfeld::copy()
{
    if (auswahl()) QGuiApplication::clipboard()->setText(selectedText());
}

void Textfeld::cut()
{
    if (!auswahl()) return;
    copy();
    ersetzeAuswahl(QString());
}

void Textfeld::paste()
{
    insertFromMimeData(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard));
}

bool Textfeld::canInsertFromMimeData(const QMimeData* quelle) const { return quelle && quelle->hasText(); }

void Textfeld::insertFromMimeData(const QMimeData* quelle)
{
    if (!canInsertFromMimeData(quelle)) return;
    const QString text = quelle->text();
    // An empty clipboard text changes nothing.
    if (text.isEmpty()) return;
    ersetzeAuswahl(text);
}

void Textfeld::auswahlInSelektionspuffer()
{
    QClipboard* ablage = QGuiApplication::clipboard();
    // The selection clipboard is used only where the platform has one.
    if (auswahl() && ablage->supportsSelection()) ablage->setText(selectedText(), QClipboard::Selection);
}

bool Textfeld::bewegen(QKeyEvent* e)
{
    const bool ziehen = e->modifiers() & Qt::ShiftModifier;
    const bool wortweise = e->modifiers() & Qt::ControlModifier;
    const QString& z = m_puffer.zeile(m_cursor.zeile);
    Stelle s = m_cursor;
    switch (e->key()) {
    case Qt::Key_Left:
        // Left or Right without Shift on a selection collapses it to that side instead of moving.
        if (auswahl() && !ziehen) return setzeCursor(auswahlAnfang(), false), true;
        // At a line start Left goes to the end of the previous line.
        if (s.spalte == 0 && s.zeile > 0)
            s = {s.zeile - 1, m_puffer.zeile(s.zeile - 1).size()};
        else
            s.spalte = wortweise ? Wortanfang_vor(z, s.spalte) : s.spalte - 1;
        break;
    case Qt::Key_Right:
        if (auswahl() && !ziehen) return setzeCursor(auswahlEnde(), false), true;
        // At a line end Right goes to the start of the next line, unless this is the last line.
        if (s.spalte >= z.size() && s.zeile + 1 < m_puffer.anzahl())
            s = {s.zeile + 1, 0};
        else
            s.spalte = wortweise ? Wortende_nach(z, s.spalte) : s.spalte + 1;
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const qsizetype schritt = (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) ? 1 : sichtbareZeilen();
        const bool abwaerts = e->key() == Qt::Key_Down || e->key() == Qt::Key_PageDown;
        // The line is clamped into the text and the column comes from m_zielspalte. Example: from
        // screen column 20, Down to a five-character line lands at 5, and another Down to a long
        // line returns to 20.
        s.zeile = std::clamp<qsizetype>(s.zeile + (abwaerts ? schritt : -schritt), 0, m_puffer.anzahl() - 1);
        s.spalte = Textspalte(m_puffer.zeile(s.zeile), m_zielspalte);
        // Paging also scrolls the view by a page, so the cursor keeps its place on screen.
        if (e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown) {
            QScrollBar* v = verticalScrollBar();
            v->setValue(v->value() + int(abwaerts ? schritt : -schritt));
        }
        setzeCursor(s, ziehen, false);
        return true;
    }
    // Ctrl+Home and Ctrl+End go to the start and end of the whole text.
    case Qt::Key_Home: s = wortweise ? m_puffer.anfang() : Stelle{s.zeile, 0}; break;
    case Qt::Key_End: s = wortweise ? m_puffer.ende() : Stelle{s.zeile, z.size()}; break;
    default: return false;
    }
    setzeCursor(s, ziehen);
    // A Shift move changed the selection, which is offered to the selection clipboard.
    if (ziehen) auswahlInSelektionspuffer();
    return true;
}

bool Textfeld::bearbeiten(QKeyEvent* e)
{
    const bool wortweise = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete: {
        // Without a selection the anchor goes one step, or one word with Ctrl, from the cursor, so
        // the replacement below deletes that range; at the very start or end the anchor stays on
        // the cursor and nothing is deleted.
        if (!auswahl()) {
            const QString& z = m_puffer.zeile(m_cursor.zeile);
            Stelle s = m_cursor;
            if (e->key() == Qt::Key_Backspace) {
                if (s.spalte > 0)
                    s.spalte = wortweise ? Wortanfang_vor(z, s.spalte) : s.spalte - 1;
                else if (s.zeile > 0)
                    s = {s.zeile - 1, m_puffer.zeile(s.zeile - 1).size()};
            } else {
                if (s.spalte < z.size())
                    s.spalte = wortweise ? Wortende_nach(z, s.spalte) : s.spalte + 1;
                else if (s.zeile + 1 < m_puffer.anzahl())
                    s = {s.zeile + 1, 0};
            }
            m_anker = s;
        }
        // Deletions and line breaks call schrittBeenden before the change; typing without a
        // selection does not.
        m_puffer.schrittBeenden();
        ersetzeAuswahl(QString());
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return with Ctrl, Alt or Meta is left to shortcuts.
        if (e->modifiers() & BEFEHLSTASTEN) return false;
        m_puffer.schrittBeenden();
        ersetzeAuswahl(QStringLiteral("\n"));
        return true;
    default: break;
    }
    // A command modifier or non-printing text hands the key back, so keyPressEvent ignores it.
    if ((e->modifiers() & BEFEHLSTASTEN) || !Druckbar(e->text())) return false;
    if (auswahl()) m_puffer.schrittBeenden();
    ersetzeAuswahl(e->text());
    return true;
}

void Textfeld::keyPressEvent(QKeyEvent* e)
{
    // The standard sequences are checked first, so Ctrl+C is a command and never reaches
    // bearbeiten.
    if (e == QKeySequence::Copy) return copy();
    if (e == QKeySequence::Cut) return cut();
    if (e == QKeySequence::Paste) return paste();
    if (e == QKeySequence::Undo) return undo();
    if (e == QKeySequence::Redo) return redo();
    if (e == QKeySequence::SelectAll) return selectAll();
    if (bewegen(e) || bearbeiten(e)) return;
    // Unused keys are ignored so the parent widget and the window get them.
    e->ignore();
}

bool Textfeld::event(QEvent* e)
{
    // The editor's own keys come before the main window's shortcuts, as in any text box.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool bearbeitung = k == QKeySequence::Copy || k == QKeySequence::Cut || k == QKeySequence::Paste ||
                                 k == QKeySequence::Undo || k == QKeySequence::Redo ||
                                 k == QKeySequence::SelectAll;
        // Alt+letter is left to the shortcut map, where the menu bar's underlined letters wait.
        const bool text = !(k->modifiers() & BEFEHLSTASTEN) && Druckbar(k->text());
        // Accepting the override makes Qt deliver the key here as a key press instead of firing a
        // matching shortcut.
        if (bearbeitung || text) {
            e->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

// Returning false keeps Tab in the field, where bearbeiten types it, since Druckbar accepts a tab.
bool Textfeld::focusNextPrevChild(bool) { return false; }

Stelle Textfeld::stelleBei(const QPoint& p) const
{
    // The line under the point, counted from the first visible line with the same half margin as
    // paintEvent, clamped into the text.
    const qsizetype zeile = std::clamp<qsizetype>(verticalScrollBar()->value() +
                                                      qsizetype(std::floor(double(p.y() - RAND / 2) / m_zeilenhoehe)),
                                                  0, m_puffer.anzahl() - 1);
    const double x = p.x() - RAND + horizontalScrollBar()->value();
    // The pixel position is rounded to the nearest screen column, negative values to zero, then
    // mapped to a character place.
    return {zeile, Textspalte(m_puffer.zeile(zeile), qsizetype(std::lround(std::max(0.0, x) / m_zeichenbreite)))};
}

void Textfeld::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        m_ziehen = true;
        // Shift+click extends the selection from the anchor.
        setzeCursor(stelleBei(e->position().toPoint()), e->modifiers() & Qt::ShiftModifier);
    } else if (e->button() == Qt::MiddleButton) {
        QClipboard* ablage = QGuiApplication::clipboard();
        // Middle-click pastes the selection clipboard at the clicked place, where the platform has
        // one.
        if (!ablage->supportsSelection()) return;
        setzeCursor(stelleBei(e->position().toPoint()), false);
        insertFromMimeData(ablage->mimeData(QClipboard::Selection));
    }
}

void Textfeld::mouseMoveEvent(QMouseEvent* e)
{
    // Only a drag that began with a left press in the field extends the selection.
    if (!m_ziehen || !(e->buttons() & Qt::LeftButton)) return;
    setzeCursor(stelleBei(e->position().toPoint()), true);
}

void Textfeld::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    m_ziehen = false;
    auswahlInSelektionspuffer();
}

void Textfeld::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    const Stelle s = stelleBei(e->position().toPoint());
    const QString& z = m_puffer.zeile(s.zeile);
    // The word is the run of letters, digits and underscores around the click; with none there,
    // only the cursor moves.
    qsizetype von = s.spalte, bis = s.spalte;
    while (von > 0 && (z[von - 1].isLetterOrNumber() || z[von - 1] == QLatin1Char('_'))) --von;
    while (bis < z.size() && (z[bis].isLetterOrNumber() || z[bis] == QLatin1Char('_'))) ++bis;
    // The first call sets the anchor at the word start, the second drags the cursor to its end.
    setzeCursor({s.zeile, von}, false);
    setzeCursor({s.zeile, bis}, true);
    auswahlInSelektionspuffer();
}

void Textfeld::contextMenuEvent(QContextMenuEvent* e)
{
    // A popup, not a modal loop: nothing waits on it.
    auto* menue = new QMenu(this);
    // The menu deletes itself when closed.
    menue->setAttribute(Qt::WA_DeleteOnClose);
    auto eintrag = [&](const QString& text, QKeySequence::StandardKey taste, bool an, auto aktion) {
        QAction* a = menue->addAction(text, this, aktion);
        a->setShortcut(taste);
        a->setEnabled(an);
    };
    const QMimeData* ablage = QGuiApplication::clipboard()->mimeData();
    eintrag(QStringLiteral("&Rückgängig"), QKeySequence::Undo, m_puffer.kannRueckgaengig(), &Textfeld::undo);
    eintrag(QStringLiteral("Wieder&herstellen"), QKeySequence::Redo, m_puffer.kannWiederherstellen(), &Textfeld::redo);
    menue->addSeparator();
    eintrag(QStringLiteral("&Ausschneiden"), QKeySequence::Cut, auswahl(), &Textfeld::cut);
    eintrag(QStringLiteral("&Kopieren"), QKeySequence::Copy, auswahl(), &Textfeld::copy);
    eintrag(QStringLiteral("E&infügen"), QKeySequence::Paste, canInsertFromMimeData(ablage), &Textfeld::paste);
    // Deletes the selection without touching the clipboard.
    eintrag(QStringLiteral("&Löschen"), QKeySequence::Delete, auswahl(), [this] { ersetzeAuswahl(QString()); });
    menue->addSeparator();
    eintrag(QStringLiteral("&Alles auswählen"), QKeySequence::SelectAll, true, &Textfeld::selectAll);
    menue->popup(e->globalPos());
}

void Textfeld::inputMethodEvent(QInputMethodEvent* e)
{
    // Only committed text is inserted; text still being composed is not shown.
    if (!e->commitString().isEmpty()) ersetzeAuswahl(e->commitString());
    e->accept();
}

QVariant Textfeld::inputMethodQuery(Qt::InputMethodQuery abfrage) const
{
    switch (abfrage) {
    case Qt::ImEnabled: return true;
    case Qt::ImCursorRectangle: return cursorRechteck().translated(viewport()->pos());
    case Qt::ImFont: return font();
    // Positions count within the cursor's line, which is reported as the surrounding text.
    case Qt::ImCursorPosition: return int(m_cursor.spalte);
    // A selection that reaches into another line reports the anchor at the cursor.
    case Qt::ImAnchorPosition: return int(m_anker.zeile == m_cursor.zeile ? m_anker.spalte : m_cursor.spalte);
    case Qt::ImSurroundingText: return m_puffer.zeile(m_cursor.zeile);
    case Qt::ImCurrentSelection: return selectedText();
    default: return QAbstractScrollArea::inputMethodQuery(abfrage);
    }
}

}  // namespace pelagrix
