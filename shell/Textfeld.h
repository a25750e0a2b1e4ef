#pragma once
// The editor's text box: plain text in lines, no wrapping (protocol records are laid out in
// columns), drawn a screenful at a time so that a protocol of many megabytes opens at once.
// Pasting takes plain text only and ignores a clipboard or selection buffer that is empty or
// holds no text.
// A key held with Alt, Ctrl or Meta types nothing: it goes on to the menus and their underlined
// letters (the box's own Ctrl keys, such as copy and undo, excepted).

#include "shell/Textpuffer.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QTextCursor>

class QMimeData;

namespace pelagrix {

class Textfeld : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit Textfeld(QWidget* eltern = nullptr);

    void setPlainText(const QString& text);
    // Takes the lines over without a copy; the caret goes to the start.
    void zeilenSetzen(QList<QString>&& zeilen);
    QString toPlainText() const { return m_puffer.text(); }
    const QList<QString>& zeilen() const { return m_puffer.zeilen(); }

    // Types text at the caret, replacing the selection.
    void insertPlainText(const QString& text);
    // Start or End of the text (other moves are the keyboard's).
    void moveCursor(QTextCursor::MoveOperation wohin);
    void ensureCursorVisible();
    void selectAll();
    QString selectedText() const;
    // The caret as a character offset (a line end counts one).
    qsizetype cursorPosition() const { return m_puffer.versatz(m_cursor); }
    Stelle cursor() const { return m_cursor; }

    void undo();
    void redo();
    void copy();
    void cut();
    void paste();

    bool canInsertFromMimeData(const QMimeData* quelle) const;
    void insertFromMimeData(const QMimeData* quelle);

signals:
    void textChanged();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void changeEvent(QEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery abfrage) const override;
    bool focusNextPrevChild(bool vor) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    bool auswahl() const { return m_anker != m_cursor; }
    Stelle auswahlAnfang() const { return std::min(m_anker, m_cursor); }
    Stelle auswahlEnde() const { return std::max(m_anker, m_cursor); }
    // Moves the caret; with ziehen the anchor stays and the selection grows.
    void setzeCursor(Stelle s, bool ziehen, bool spalteMerken = true);
    void ersetzeAuswahl(const QString& text);
    void geaendert();
    bool bewegen(QKeyEvent* e);
    bool bearbeiten(QKeyEvent* e);
    void auswahlInSelektionspuffer();
    void bildlaufleistenSetzen();
    void breiteNachtragen(qsizetype von, qsizetype bis);
    void maszeSetzen();
    int sichtbareZeilen() const;
    Stelle stelleBei(const QPoint& p) const;
    QRect cursorRechteck() const;
    void blinkenNeu();

    Textpuffer m_puffer;
    Stelle m_cursor;
    Stelle m_anker;
    // The screen column Up and Down keep to, across shorter lines.
    qsizetype m_zielspalte = 0;
    qsizetype m_breiteste = 0;  // screen columns of the widest line
    qreal m_zeichenbreite = 8;
    int m_zeilenhoehe = 16;
    int m_oberlaenge = 12;
    bool m_ziehen = false;
    bool m_caretSichtbar = true;
    QBasicTimer m_blinken;
};

}  // namespace pelagrix
