#include "core/Eingabefelder.h"

#include "core/Dialogdienst.h"
#include "core/modTastenfilter.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelagrix {

bool Taste_HochRunter(QWidget* feld, int taste)
{
    if (taste != Qt::Key_Up && taste != Qt::Key_Down) return false;
    const bool vor = taste == Qt::Key_Down;
    QWidget* w = feld;
    // Walk the focus chain as Tab / Shift+Tab would, skipping what cannot take the focus.
    for (int schritte = 0; schritte < 500; ++schritte) {
        w = vor ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == feld) return true;
        if (w->window() == feld->window() && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(feld->window())
            && w->isEnabled()) {
            w->setFocus(vor ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

namespace {

// Select the whole text once the click that gave the focus has placed the caret.
void AllesMarkieren(QLineEdit* box)
{
    QTimer::singleShot(0, box, [box] {
        if (box->hasFocus()) box->selectAll();
    });
}

}  // namespace

Zahlenfeld::Zahlenfeld(Filtergrenzen grenzen, QWidget* eltern) : QLineEdit(eltern), m_grenzen(grenzen)
{
    setMaxLength(grenzen.maxLaenge);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Dropped text would bypass the filter.
    setAcceptDrops(false);
}

void Zahlenfeld::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    AllesMarkieren(this);
}

void Zahlenfeld::keyPressEvent(QKeyEvent* e)
{
    if (Taste_HochRunter(this, e->key())) return;
    if (e->matches(QKeySequence::Paste)) {
        if (!isReadOnly()) einfuegen(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        return;
    }
    const QString t = e->text();
    if (t.size() != 1 || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape
        || t.at(0).unicode() < 32) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (!zeichenEingeben(t.at(0))) Dialogdienst::instanz().piep();
}

bool Zahlenfeld::zeichenEingeben(QChar c)
{
    if (c.unicode() >= 128) return false;  // nothing outside ASCII belongs into a number
    TastenZustand z;
    z.text = text().toStdString();
    if (hasSelectedText()) {
        z.selStart = selectionStart();
        z.selLaenge = static_cast<int>(selectedText().size());
    } else {
        z.selStart = cursorPosition();
    }
    const auto r = Taste_Filter(z, static_cast<char>(c.unicode()), m_grenzen.ganz, m_grenzen.dezimalen, m_grenzen.negativ);
    if (r.textGeaendert) {
        setText(QString::fromStdString(r.neuerText));
        setCursorPosition(0);
    }
    if (r.zeichen) insert(QString(c));
    return !r.piep;
}

void Zahlenfeld::einfuegen(const QString& text)
{
    bool abgelehnt = false;
    for (const QChar c : text) {
        if (c == '\n' || c == '\r') break;  // the first line only
        if (!zeichenEingeben(c)) abgelehnt = true;
    }
    if (abgelehnt) Dialogdienst::instanz().piep();
}

void Zahlenfeld::mouseReleaseEvent(QMouseEvent* e)
{
    // The middle button pastes the selection buffer on X11.
    if (e->button() == Qt::MiddleButton) {
        if (!isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
            setCursorPosition(cursorPositionAt(e->position().toPoint()));
            einfuegen(QGuiApplication::clipboard()->text(QClipboard::Selection));
        }
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void Zahlenfeld::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* menue = createStandardContextMenu();
    menue->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's "paste" is rerouted through the filter.
    for (QAction* a : menue->actions()) {
        if (a->objectName() == QLatin1String("edit-paste")) {
            disconnect(a, &QAction::triggered, nullptr, nullptr);
            connect(a, &QAction::triggered, this,
                    [this] { einfuegen(QGuiApplication::clipboard()->text(QClipboard::Clipboard)); });
        }
    }
    menue->popup(e->globalPos());
}

namespace {

// "##°##\,#'" → Qt mask "00°00,0';_": "#" is an optional digit, "\x" a literal x.
QString Qt_Maske(const QString& m)
{
    static const QString besondere = QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\;");
    QString q;
    for (int i = 0; i < m.size(); ++i) {
        const QChar c = m[i];
        if (c == '#') {
            q += '0';
        } else if (c == '\\' && i + 1 < m.size()) {
            const QChar n = m[++i];
            if (besondere.contains(n)) q += '\\';
            q += n;
        } else {
            if (besondere.contains(c)) q += '\\';
            q += c;
        }
    }
    return q + QStringLiteral(";_");
}

// The shown form of the mask: "_" on every digit place, literals as they are.
QString Leere_Anzeige(const QString& m)
{
    QString s;
    for (int i = 0; i < m.size(); ++i) {
        if (m[i] == '#') s += '_';
        else if (m[i] == '\\' && i + 1 < m.size()) s += m[++i];
        else s += m[i];
    }
    return s;
}

}  // namespace

Maskenfeld::Maskenfeld(const QString& maske, QWidget* eltern) : QLineEdit(eltern), m_maske(maske)
{
    setInputMask(Qt_Maske(maske));
    setText(QString());
}

void Maskenfeld::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    AllesMarkieren(this);
}

void Maskenfeld::keyPressEvent(QKeyEvent* e)
{
    if (Taste_HochRunter(this, e->key())) return;
    QLineEdit::keyPressEvent(e);
}

QString Maskenfeld::anzeige() const
{
    return displayText();
}

QString Maskenfeld::vervollstaendigen()
{
    QString s = displayText();
    s.replace('_', '0');
    if (s != displayText()) setText(s);
    return displayText();
}

bool Maskenfeld::setzen(const QString& text)
{
    const QString leer = Leere_Anzeige(m_maske);
    if (text.size() != leer.size()) return false;
    for (int i = 0; i < leer.size(); ++i) {
        if (leer[i] == '_') {
            if (!text[i].isDigit() && text[i] != '_') return false;
        } else if (text[i] != leer[i]) {
            return false;
        }
    }
    // Qt's setText() lets a digit after a blank slide left into the blank's place, so the digits
    // are typed into their places one by one.
    const bool blockiert = blockSignals(true);
    setText(QString());
    for (int i = 0; i < text.size(); ++i) {
        if (!text[i].isDigit()) continue;
        setSelection(i, 1);
        insert(QString(text[i]));
    }
    blockSignals(blockiert);
    emit textChanged(this->text());
    return displayText() == text;
}

Hemisphaere::Hemisphaere(const QString& erster, const QString& zweiter, const QString& anfang, QWidget* eltern)
    : QWidget(eltern), m_erster(erster), m_zweiter(zweiter)
{
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(1);
    m_label = new QLabel(anfang, this);
    m_label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setMinimumWidth(m_label->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 6);
    m_label->setCursor(Qt::PointingHandCursor);
    m_label->setToolTip(QStringLiteral("Klicken zum Umschalten"));
    m_label->installEventFilter(this);
    zeile->addWidget(m_label);

    auto* pfeile = new QVBoxLayout;
    pfeile->setContentsMargins(0, 0, 0, 0);
    pfeile->setSpacing(0);
    for (auto richtung : {Qt::UpArrow, Qt::DownArrow}) {
        auto* b = new QToolButton(this);
        b->setArrowType(richtung);
        b->setFixedSize(14, 10);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(false);
        connect(b, &QToolButton::clicked, this, &Hemisphaere::umschalten);
        pfeile->addWidget(b);
    }
    zeile->addLayout(pfeile);
}

QString Hemisphaere::buchstabe() const { return m_label->text(); }

void Hemisphaere::setzen(const QString& b) { m_label->setText(b); }

void Hemisphaere::umschalten()
{
    const QString b = m_label->text();
    if (b == m_erster) m_label->setText(m_zweiter);
    else if (b == m_zweiter) m_label->setText(m_erster);
    else return;
    emit umgeschaltet();
}

bool Hemisphaere::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_label && e->type() == QEvent::MouseButtonPress) {
        umschalten();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace pelagrix
