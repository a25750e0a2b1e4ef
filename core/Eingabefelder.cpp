#include "core/Eingabefelder.h"

#include "core/Dialogdienst.h"
#include "core/Tastaturregeln.h"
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

#include <cstdlib>

namespace pelagrix {

bool Taste_HochRunter(QWidget* feld, int taste)
{
    if (taste != Qt::Key_Up && taste != Qt::Key_Down) return false;
    // Only among the boxes: on an option, a check box or a list the next arrow would change a choice.
    if (QWidget* ziel = Naechstes_Ziel(Tastaturfenster(feld), feld, taste == Qt::Key_Down, true))
        ziel->setFocus(taste == Qt::Key_Down ? Qt::TabFocusReason : Qt::BacktabFocusReason);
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

// The hemisphere toggle of a position box: the one the window bound to it, else the nearest one
// to its right in the same row.
Hemisphaere* Hemisphaere_zu(QWidget* feld)
{
    if (auto* h = qobject_cast<Hemisphaere*>(feld->property("pelagrixHemisphaere").value<QObject*>())) return h;
    auto* box = qobject_cast<Maskenfeld*>(feld);
    QWidget* fenster = Tastaturfenster(feld);
    if (!fenster || !box || !box->maske().contains(QChar(0xB0))) return nullptr;
    const QRect f(feld->mapTo(fenster, QPoint(0, 0)), feld->size());
    Hemisphaere* beste = nullptr;
    int abstand = 0;
    for (auto* h : fenster->findChildren<Hemisphaere*>()) {
        if (!h->isVisibleTo(fenster)) continue;
        const QRect r(h->mapTo(fenster, QPoint(0, 0)), h->size());
        if (r.left() < f.right() || std::abs(r.center().y() - f.center().y()) > f.height()) continue;
        if (!beste || r.left() - f.right() < abstand) {
            beste = h;
            abstand = r.left() - f.right();
        }
    }
    return beste;
}

// A letter typed for a hemisphere toggle: one of its two sets it (O is Ost); others do nothing.
void Hemisphaere_tippen(Hemisphaere* h, QChar taste)
{
    QString b = QString(taste.toUpper());
    if (b == QLatin1String("O")) b = QStringLiteral("E");
    const QString jetzt = h->buchstabe();
    const bool nordSued = jetzt == QLatin1String("N") || jetzt == QLatin1String("S");
    const bool ostWest = jetzt == QLatin1String("E") || jetzt == QLatin1String("W");
    const bool passt = (nordSued && (b == QLatin1String("N") || b == QLatin1String("S")))
        || (ostWest && (b == QLatin1String("E") || b == QLatin1String("W")));
    if (passt && b != jetzt) h->umschalten();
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
    if (Befehlstaste(e) && !t.isEmpty() && t.at(0).isPrint()) {
        e->ignore();  // a command for the window or the menu, never text
        return;
    }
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
    const QString t = e->text();
    if (Befehlstaste(e) && !t.isEmpty() && t.at(0).isPrint()) {
        e->ignore();
        return;
    }
    // The hemisphere letter is typed in the position box as on paper: N, S, E, W or O (Ost).
    if (t.size() == 1 && t.at(0).isLetter()) {
        if (Hemisphaere* h = Hemisphaere_zu(this)) Hemisphaere_tippen(h, t.at(0));
        return;
    }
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
    // A Tab stop after its box: letters and the space bar set it from the keyboard.
    setFocusPolicy(Qt::StrongFocus);
    installEventFilter(this);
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
    if (o == this && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        // The letter is marked while it has the focus, as a selected box text would be.
        m_label->setAutoFillBackground(e->type() == QEvent::FocusIn);
        m_label->setBackgroundRole(QPalette::Highlight);
        m_label->setForegroundRole(e->type() == QEvent::FocusIn ? QPalette::HighlightedText : QPalette::WindowText);
    }
    if (o == this && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        if (Befehlstaste(k)) return false;
        if (k->key() == Qt::Key_Space) {
            umschalten();
            return true;
        }
        if (Taste_HochRunter(this, k->key())) return true;
        if (t.size() == 1 && t.at(0).isLetter()) {
            Hemisphaere_tippen(this, t.at(0));
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace pelagrix
