/*
 * An event filter installed on the whole application applies shared keyboard rules inside tool
 * windows. It sees every ShortcutOverride and KeyPress, finds the enclosing Werkzeugfenster, and
 * handles three cases: Alt+letter moves to the window's control with that underlined letter, Tab
 * and Shift+Tab step through the reading order, and printable Alt or Meta key presses are
 * swallowed. Lesefolge builds the reading order by walking the window's layouts recursively and
 * then the children no layout places. Naechstes_Ziel and the access-key search rebuild that order
 * on every call, so it follows the current layout and page. Tastaturregeln_einrichten must run
 * once a QApplication exists.
 */
#include "core/Tastaturregeln.h"

#include "core/Werkzeugfenster.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QStackedLayout>

#include <algorithm>

namespace pelagrix {

namespace {

// A widget with a focus proxy is left out; its focus goes to the proxy instead.
bool NimmtTab(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// Widgets that are one stop however many children they have.
bool Einheit(const QWidget* w)
{
    // Their inner widgets, such as a scroll area's viewport or a combo box's line edit, are not
    // walked, so each control gives exactly one stop.
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w)
        || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w);
}

// Window coordinates let widgets with different parents be compared in one frame.
QPoint Ort(const QWidget* w, const QWidget* fenster)
{
    return w->mapTo(fenster, QPoint(0, 0));
}

// Declared ahead because the widget and layout collectors call each other.
void Widget_sammeln(QWidget* w, QWidget* fenster, QList<QWidget*>& folge, QSet<QWidget*>& gesehen);

void Layout_sammeln(QLayout* l, QWidget* fenster, QList<QWidget*>& folge, QSet<QWidget*>& gesehen)
{
    if (!l) return;
    QList<QLayoutItem*> items;
    // Only the current page of a stacked layout gives stops; after the page changes, the next call
    // gives the new page's stops.
    if (auto* s = qobject_cast<QStackedLayout*>(l)) {
        if (s->currentWidget()) Widget_sammeln(s->currentWidget(), fenster, folge, gesehen);
        return;
    }
    if (auto* g = qobject_cast<QGridLayout*>(l)) {
        // Row by row, left to right within a row.
        struct Zelle {
            int zeile, spalte;
            QLayoutItem* item;
        };
        QList<Zelle> zellen;
        // A grid's item index follows insertion order, not position. Sorting by row and then
        // column puts an item added at (1,0) after one added later at (0,2).
        for (int i = 0; i < g->count(); ++i) {
            int z = 0, s = 0, h = 0, b = 0;
            g->getItemPosition(i, &z, &s, &h, &b);
            zellen.append({z, s, g->itemAt(i)});
        }
        std::stable_sort(zellen.begin(), zellen.end(), [](const Zelle& a, const Zelle& b) {
            return a.zeile != b.zeile ? a.zeile < b.zeile : a.spalte < b.spalte;
        });
        for (const auto& z : zellen) items << z.item;
    } else if (auto* f = qobject_cast<QFormLayout*>(l)) {
        // Per row: label, then field, then a widget that spans both columns.
        for (int zeile = 0; zeile < f->rowCount(); ++zeile)
            for (auto rolle : {QFormLayout::LabelRole, QFormLayout::FieldRole, QFormLayout::SpanningRole})
                if (QLayoutItem* it = f->itemAt(zeile, rolle)) items << it;
    } else {
        for (int i = 0; i < l->count(); ++i) items << l->itemAt(i);
        // In a reversed box, item 0 stands at the right or bottom, so reversing the list gives
        // visual order.
        if (auto* b = qobject_cast<QBoxLayout*>(l);
            b && (b->direction() == QBoxLayout::RightToLeft || b->direction() == QBoxLayout::BottomToTop))
            std::reverse(items.begin(), items.end());
    }
    // Spacers have neither a widget nor a layout and are skipped.
    for (QLayoutItem* it : items) {
        if (!it) continue;
        if (it->widget()) Widget_sammeln(it->widget(), fenster, folge, gesehen);
        else if (it->layout()) Layout_sammeln(it->layout(), fenster, folge, gesehen);
    }
}

// The focus-taking children of a widget that no layout places, top to bottom, left to right.
void Ohne_Layout_sammeln(QWidget* w, QWidget* fenster, QList<QWidget*>& folge, QSet<QWidget*>& gesehen)
{
    // Widgets already reached through the layout are in gesehen and are skipped. The stable sort
    // is by y, then x: a child at (10,20) comes before one at (5,30).
    QList<QWidget*> kinder = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::stable_sort(kinder.begin(), kinder.end(), [fenster](QWidget* a, QWidget* b) {
        const QPoint pa = Ort(a, fenster), pb = Ort(b, fenster);
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    for (QWidget* k : kinder) Widget_sammeln(k, fenster, folge, gesehen);
}

void Widget_sammeln(QWidget* w, QWidget* fenster, QList<QWidget*>& folge, QSet<QWidget*>& gesehen)
{
    // Child windows (dialogs, popups) have their own order. gesehen stops a widget that is reached
    // both through a layout and as a plain child from being listed twice.
    if (!w || gesehen.contains(w) || w->isWindow()) return;
    gesehen.insert(w);
    // A combo box counts as a stop even when it has a focus proxy, as long as its own policy
    // includes Tab.
    if (NimmtTab(w) || (qobject_cast<QComboBox*>(w) && w->focusPolicy() & Qt::TabFocus)) folge << w;
    if (Einheit(w)) return;
    if (w->layout()) Layout_sammeln(w->layout(), fenster, folge, gesehen);
    // Children outside the layout (placed by hand) after those in it.
    Ohne_Layout_sammeln(w, fenster, folge, gesehen);
}

bool Jetzt_erreichbar(QWidget* w, QWidget* fenster)
{
    // isVisibleTo is relative to the window, while isVisible also needs the window itself shown.
    // Both checks and the enabled state must hold.
    return w->isVisibleTo(fenster) && w->isVisible() && w->isEnabled();
}

bool Textfeld(const QWidget* w)
{
    // Writable line edits only. The line edit inside an editable combo box does not count, so
    // Up/Down field moves skip combo boxes.
    auto* t = qobject_cast<const QLineEdit*>(w);
    return t && !t->isReadOnly() && !qobject_cast<const QComboBox*>(t->parentWidget());
}

// The stop of the list that holds the focus widget (itself, or the list box around it).
int Stelle(const QList<QWidget*>& folge, QWidget* fokus)
{
    // Walks up from the focus widget, so a viewport or inner line edit maps to its control's stop.
    // The walk stops at a window boundary, unless that window's parent is a combo box.
    for (QWidget* w = fokus; w; w = w->parentWidget()) {
        const int i = folge.indexOf(w);
        if (i >= 0) return i;
        if (w->isWindow() && !qobject_cast<QComboBox*>(w->parentWidget())) break;
    }
    // -1 when no ancestor in the list is a stop.
    return -1;
}

// ---- access keys ----

QString Beschriftung(const QWidget* w)
{
    // Only buttons, group boxes and labels with a buddy have captions; any other widget gets no
    // access letter.
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    if (auto* l = qobject_cast<const QLabel*>(w); l && l->buddy()) return l->text();
    return {};
}

// Where the access key takes the focus: a label's buddy, else the control itself.
QWidget* Wirkort(QWidget* z)
{
    // For a label this can be null; callers test it.
    if (auto* l = qobject_cast<QLabel*>(z)) return l->buddy();
    return z;
}

int Tiefe(const QWidget* w)
{
    // Counts the widget itself, so a top-level widget has depth 1.
    int t = 0;
    for (; w; w = w->parentWidget()) ++t;
    return t;
}

// How deep the nearest common ancestor of a and b lies: controls repeated per line share their
// letter, and the one in the line that holds the focus is meant.
int Gemeinsame_Tiefe(QWidget* a, QWidget* b)
{
    // Example: rows R1 and R2 inside frame F each hold a "&Löschen" button, and the focus is in
    // R2. R2's button shares R2 with the focus and R1's button shares only F, so R2's button has
    // the greater depth and wins. The result is 0 when the two widgets are in different trees.
    for (QWidget* p = a; p; p = p->parentWidget())
        if (p == b || p->isAncestorOf(b)) return Tiefe(p);
    return 0;
}

QWidget* Zugriffsziel(QWidget* fenster, QChar buchstabe, QWidget* fokus)
{
    QList<QWidget*> ziele;
    // Searches all descendants, hidden pages included. Both the captioned widget and the widget it
    // acts on must be visible and enabled.
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled()) continue;
        if (Zugriffsbuchstabe(Beschriftung(w)) != buchstabe) continue;
        QWidget* ort = Wirkort(w);
        if (!ort || !ort->isVisible() || !ort->isEnabled()) continue;
        ziele << w;
    }
    if (ziele.isEmpty()) return nullptr;
    const QList<QWidget*> folge = Lesefolge(fenster);
    // Targets missing from the reading order rank last.
    auto rang = [&](QWidget* z) {
        const int i = folge.indexOf(Wirkort(z));
        return i < 0 ? int(folge.size()) : i;
    };
    // The deepest shared ancestor with the focus wins, then reading order. The stable sort keeps
    // findChildren order for ties. Without a focus widget, only reading order counts.
    std::stable_sort(ziele.begin(), ziele.end(), [&](QWidget* a, QWidget* b) {
        const int ta = fokus ? Gemeinsame_Tiefe(a, fokus) : 0, tb = fokus ? Gemeinsame_Tiefe(b, fokus) : 0;
        return ta != tb ? ta > tb : rang(a) < rang(b);
    });
    return ziele.first();
}

void Zugriff_ausfuehren(QWidget* ziel)
{
    if (auto* l = qobject_cast<QLabel*>(ziel)) {
        // Zugriffsziel has already checked that the buddy exists and can take the focus.
        l->buddy()->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(ziel)) {
        // A button without Tab focus leaves the focus where it is. animateClick both shows the
        // press and emits clicked.
        if (b->focusPolicy() & Qt::TabFocus) b->setFocus(Qt::ShortcutFocusReason);
        b->animateClick();
        return;
    }
    if (auto* g = qobject_cast<QGroupBox*>(ziel)) {
        // The group is toggled first: checking it enables its children, so the focus loop below
        // can then land on one of them.
        if (g->isCheckable()) g->setChecked(!g->isChecked());
        for (QWidget* w : Lesefolge(g))
            if (w->isVisible() && w->isEnabled()) {
                w->setFocus(Qt::ShortcutFocusReason);
                break;
            }
    }
}

QChar Tastenbuchstabe(const QKeyEvent* e)
{
    const int k = e->key();
    // Letters and digits come from the key code, which does not depend on modifiers; Key_A to
    // Key_Z are the upper-case codes. Other keys, such as umlauts, come from the event text and
    // are upper-cased to match Zugriffsbuchstabe.
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return QChar(k);
    const QString t = e->text();
    return t.size() == 1 && t[0].isLetterOrNumber() ? t[0].toUpper() : QChar();
}

// ---- the filter ----

class Regeln : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true consumes the event for the whole application; false lets it go on normally.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        const QEvent::Type typ = ereignis->type();
        if (typ != QEvent::ShortcutOverride && typ != QEvent::KeyPress) return false;
        auto* w = qobject_cast<QWidget*>(objekt);
        if (!w) return false;
        auto* k = static_cast<QKeyEvent*>(ereignis);
        // A key event the receiver ignores travels on to its parents as the same event; the rules
        // act once, where it starts.
        const bool weitergereicht = ereignis == m_letztes && typ == m_typ && k->timestamp() == m_zeit
            && k->key() == m_taste && m_empfaenger && m_empfaenger != w && w->isAncestorOf(m_empfaenger);
        // A matching event object address alone could belong to a new event, so type, timestamp,
        // key and receiver ancestry must all agree.
        if (weitergereicht) return false;
        m_letztes = ereignis;
        m_typ = typ;
        m_zeit = k->timestamp();
        m_taste = k->key();
        m_empfaenger = w;
        // Keys outside tool windows are left to Qt.
        QWidget* fenster = Werkzeugfenster_um(w);
        if (!fenster) return false;
        // Access keys are handled at ShortcutOverride: accepting the event there keeps the main
        // menu from firing a shortcut with the same letter.
        if (typ == QEvent::ShortcutOverride) return Zugriffstaste(fenster, w, k);
        return Taste(fenster, w, k);
    }

private:
    // Together these fields identify the last event handled, so that its re-delivery to a parent
    // is recognized. m_empfaenger turns null if that receiver is destroyed.
    const QEvent* m_letztes = nullptr;
    QEvent::Type m_typ = QEvent::None;
    quint64 m_zeit = 0;
    int m_taste = 0;
    QPointer<QWidget> m_empfaenger;

    // The tool window around a widget; an open drop-down list belongs to the window of its box.
    static QWidget* Werkzeugfenster_um(QWidget* w)
    {
        for (QWidget* p = w; p; p = p->parentWidget())
            if (qobject_cast<Werkzeugfenster*>(p)) return p;
        return nullptr;
    }

    static bool Zugriffstaste(QWidget* fenster, QWidget* fokus, QKeyEvent* k)
    {
        // Shift and keypad are ignored, so Alt+Shift+B acts as Alt+B. Alt combined with Ctrl or
        // Meta is not an access key.
        const auto mods = k->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        if (mods != Qt::AltModifier) return false;
        const QChar c = Tastenbuchstabe(k);
        if (c.isNull()) return false;
        QWidget* ziel = Zugriffsziel(fenster, c, fokus);
        if (!ziel) return false;  // the main menu's letter
        // An open drop-down list is closed first so that the focus can leave it.
        if (auto* liste = Offene_Liste(fokus)) liste->hidePopup();
        Zugriff_ausfuehren(ziel);
        k->accept();
        return true;
    }

    static QComboBox* Offene_Liste(QWidget* fokus)
    {
        // Only a combo box that contains the focus widget (not the focus widget itself) and whose
        // list view is showing counts.
        for (QWidget* p = fokus; p; p = p->parentWidget())
            if (auto* c = qobject_cast<QComboBox*>(p); c && p != fokus && c->view() && c->view()->isVisible()) return c;
        return nullptr;
    }

    static bool Taste(QWidget* fenster, QWidget* fokus, QKeyEvent* k)
    {
        // Printable Alt or Meta presses are consumed so they never reach a box as text.
        if (Befehlstaste(k) && !k->text().isEmpty() && k->text()[0].isPrint()) return true;
        const int t = k->key();
        const auto mods = k->modifiers() & ~Qt::KeypadModifier;
        // Ctrl+Tab and other modified Tabs pass through untouched.
        if ((t == Qt::Key_Tab && mods == Qt::NoModifier) || t == Qt::Key_Backtab
            || (t == Qt::Key_Tab && mods == Qt::ShiftModifier)) {
            const bool vor = t == Qt::Key_Tab && mods == Qt::NoModifier;
            QWidget* von = fokus;
            if (QComboBox* liste = Offene_Liste(fokus)) {
                // As any drop-down list: Tab takes the highlighted entry and moves on.
                const QModelIndex i = liste->view()->currentIndex();
                if (i.isValid()) liste->setCurrentIndex(i.row());
                liste->hidePopup();
                von = liste;
            } else if (qobject_cast<QAbstractScrollArea*>(fokus) && !qobject_cast<QAbstractItemView*>(fokus)) {
                return false;  // a text area keeps its Tab
            }
            // With no reachable stop, the key goes on to Qt's own handling.
            if (QWidget* ziel = Naechstes_Ziel(fenster, von, vor, false)) {
                ziel->setFocus(vor ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        }
        return false;
    }
};

}  // namespace

void Tastaturregeln_einrichten()
{
    // A static pointer makes the call work only once per process. The filter is parented to qApp,
    // so it lives as long as the application.
    static Regeln* regeln = nullptr;
    if (regeln || !qApp) return;
    regeln = new Regeln(qApp);
    qApp->installEventFilter(regeln);
}

QWidget* Tastaturfenster(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<Werkzeugfenster*>(p)) return p;
    // A null widget gives null.
    return w ? w->window() : nullptr;
}

QList<QWidget*> Lesefolge(QWidget* fenster)
{
    QList<QWidget*> folge;
    // The window is marked as seen so that it never becomes its own stop.
    QSet<QWidget*> gesehen{fenster};
    if (fenster->layout()) Layout_sammeln(fenster->layout(), fenster, folge, gesehen);
    Ohne_Layout_sammeln(fenster, fenster, folge, gesehen);
    return folge;
}

QWidget* Naechstes_Ziel(QWidget* fenster, QWidget* von, bool vorwaerts, bool nurFelder)
{
    const QList<QWidget*> folge = Lesefolge(fenster);
    if (folge.isEmpty()) return nullptr;
    const int n = int(folge.size());
    int i = Stelle(folge, von);
    // When von is not in the list, a forward walk starts at n-1 so that its first step lands on
    // index 0; a backward walk starts at 0 so that its first step lands on n-1.
    if (i < 0) i = vorwaerts ? n - 1 : 0;
    // n steps reach von itself last, so a window with a single reachable stop returns that stop.
    for (int schritt = 1; schritt <= n; ++schritt) {
        // Both modulos are needed because C++ keeps the sign: with n=5 and i=0 going backward,
        // (-1)%5 is -1, and (-1+5)%5 gives 4.
        QWidget* w = folge[((i + (vorwaerts ? schritt : -schritt)) % n + n) % n];
        if (!Jetzt_erreichbar(w, fenster)) continue;
        if (nurFelder && !Textfeld(w)) continue;
        return w;
    }
    return nullptr;
}

QChar Zugriffsbuchstabe(const QString& text)
{
    // "&&" is skipped as a whole, and a trailing '&' has no letter after it. "A&&B &Cd" gives 'C'.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return text[i + 1].toUpper();
    }
    return {};
}

bool Befehlstaste(const QKeyEvent* e)
{
    // Ctrl alone is left to the boxes: they never type it, and their own shortcuts (copy, paste,
    // select all) must reach them whatever text the key event carries.
    return e->modifiers() & (Qt::AltModifier | Qt::MetaModifier);
}

}  // namespace pelagrix
