#include "core/modDaten.h"

#include "core/modDatenmodul.h"
#include "core/modFormat.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QVariant>
#include <QWindowStateChangeEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace pelagrix {

namespace {

// Qt does not tell the restored rectangle of a maximised or minimised MDI subwindow, so every
// tracked window carries it in this property, kept up to date by the filter below.
constexpr const char* NORMAL_EIGENSCHAFT = "pelagrixNormal";
constexpr const char* VERFOLGER_NAME = "pelagrixPlatzierungsverfolger";

bool Normalzustand(Qt::WindowStates z)
{
    return !(z & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

bool Normalzustand(const QWidget* w) { return Normalzustand(w->windowState()); }

// Keeps the restored rectangle of one window. A maximised MDI subwindow briefly drops its
// maximised flag while the area resizes it, and announces the flag coming back as an override;
// so the filter follows only real state changes (not overrides) and records a move or resize
// only while the window is really in the normal state.
class Platzierungsverfolger : public QObject {
public:
    explicit Platzierungsverfolger(QWidget* fenster)
        : QObject(fenster), m_normal(Normalzustand(fenster->windowState()))
    {
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        auto* w = static_cast<QWidget*>(objekt);
        switch (ereignis->type()) {
        case QEvent::WindowStateChange: {
            auto* e = static_cast<QWindowStateChangeEvent*>(ereignis);
            if (e->isOverride()) break;
            const bool jetztNormal = Normalzustand(w->windowState());
            // Leaving the normal state: the geometry has not changed yet.
            if (m_normal && Normalzustand(e->oldState()) && !jetztNormal)
                w->setProperty(NORMAL_EIGENSCHAFT, w->geometry());
            m_normal = jetztNormal;
            break;
        }
        case QEvent::Move:
        case QEvent::Resize:
            if (m_normal && Normalzustand(w->windowState())) w->setProperty(NORMAL_EIGENSCHAFT, w->geometry());
            break;
        default: break;
        }
        return false;
    }

private:
    bool m_normal;
};

// The widget whose placement is kept: the subwindow around an MDI child, else the window itself.
QWidget* Rahmen(QWidget* fenster)
{
    if (!fenster) return nullptr;
    if (qobject_cast<QMdiSubWindow*>(fenster)) return fenster;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(fenster->parentWidget())) return sub;
    return fenster;
}

bool IstMdiKind(const QWidget* rahmen) { return qobject_cast<const QMdiSubWindow*>(rahmen) != nullptr; }

// Top-level windows are placed relative to the work area of their screen.
QRect Arbeitsbereich(const QWidget* w)
{
    QScreen* s = w->screen();
    if (!s) s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

void Verfolgen(QWidget* rahmen)
{
    // The filter class has no meta object of its own, so it is found by its name.
    if (rahmen->findChild<QObject*>(QString::fromLatin1(VERFOLGER_NAME), Qt::FindDirectChildrenOnly)) return;
    auto* v = new Platzierungsverfolger(rahmen);
    v->setObjectName(QString::fromLatin1(VERFOLGER_NAME));
    rahmen->installEventFilter(v);
    if (Normalzustand(rahmen)) rahmen->setProperty(NORMAL_EIGENSCHAFT, rahmen->geometry());
}

// A stored number in twips; a text that is not a number counts as missing.
int Twips_lesen(const QString& abschnitt, const char* schluessel)
{
    double v = 0.0;
    if (!Zahl_lesen(Einstellung_lesen(abschnitt, QString::fromLatin1(schluessel), QStringLiteral("0")).trimmed().toStdString(), v)
        || !std::isfinite(v))
        return 0;
    // Far beyond any screen, yet small enough that the rectangle's arithmetic cannot overflow.
    constexpr double GRENZE = 1e8;
    return static_cast<int>(std::lround(std::clamp(v, -GRENZE, GRENZE)));
}

// The smallest size at which the window still shows its controls.
QSize Mindestgroesse(const QWidget* w) { return w->minimumSize().expandedTo(w->minimumSizeHint()); }

// A stored size made usable: at least the window's smallest size; for a top-level window at most
// its screen's work area. The position is corrected by the caller: a child window against the
// main window's client area, the main window against the screen.
QRect Brauchbar(const QWidget* w, QRect ziel)
{
    ziel.setSize(ziel.size().expandedTo(Mindestgroesse(w)));
    const QRect flaeche = Arbeitsbereich(w);
    if (!IstMdiKind(w) && !flaeche.isEmpty()) ziel.setSize(ziel.size().boundedTo(flaeche.size()));
    return ziel;
}

int Pixel(int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(TWIPS_PRO_PIXEL))); }

}  // namespace

void Platzierung_verfolgen(QWidget* fenster)
{
    if (QWidget* r = Rahmen(fenster)) Verfolgen(r);
}

bool Platzierung_lesen(const QString& abschnitt, Platzierung& p)
{
    const int w = Twips_lesen(abschnitt, "Width");
    if (w == 0) return false;
    const int h = Twips_lesen(abschnitt, "Height");
    const int l = Twips_lesen(abschnitt, "Left");
    const int t = Twips_lesen(abschnitt, "Top");
    // A rectangle without area was never a window's: the window keeps its design placement.
    if (Pixel(w) < 1 || Pixel(h) < 1) return false;
    p.normal = QRect(Pixel(l), Pixel(t), Pixel(w), Pixel(h));
    p.zustand = Twips_lesen(abschnitt, "WindowState");
    return true;
}

bool Platzierung_schreiben(const QString& abschnitt, const Platzierung& p)
{
    const QRect& r = p.normal;
    // One write for the five values: a placement is stored whole or not at all.
    return Einstellungen_speichern({{abschnitt, QStringLiteral("Left"), QString::number(r.left() * TWIPS_PRO_PIXEL)},
                                    {abschnitt, QStringLiteral("Top"), QString::number(r.top() * TWIPS_PRO_PIXEL)},
                                    {abschnitt, QStringLiteral("Width"), QString::number(r.width() * TWIPS_PRO_PIXEL)},
                                    {abschnitt, QStringLiteral("Height"), QString::number(r.height() * TWIPS_PRO_PIXEL)},
                                    {abschnitt, QStringLiteral("WindowState"), QString::number(p.zustand)}});
}

void Fenster_laden(QWidget* fenster, const QString& abschnitt, bool mitZustand)
{
    QWidget* r = Rahmen(fenster);
    if (!r) return;
    Verfolgen(r);
    Platzierung p;
    if (Platzierung_lesen(abschnitt, p)) {
        QRect ziel = p.normal;
        if (!IstMdiKind(r)) ziel.translate(Arbeitsbereich(r).topLeft());
        ziel = Brauchbar(r, ziel);
        // A maximised or minimised window keeps its state; the rectangle is where it returns to.
        if (Normalzustand(r)) r->setGeometry(ziel);
        // A hidden window gets its move and resize events only when shown: remember the
        // rectangle now, in case it is maximised before that.
        r->setProperty(NORMAL_EIGENSCHAFT, ziel);
    }
    if (mitZustand) {
        switch (Twips_lesen(abschnitt, "WindowState")) {
        case 1: r->setWindowState((r->windowState() & ~Qt::WindowMaximized) | Qt::WindowMinimized); break;
        case 2: r->setWindowState((r->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized); break;
        default: r->setWindowState(r->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)); break;
        }
    }
}

QRect Normales_Rechteck(QWidget* fenster)
{
    QWidget* r = Rahmen(fenster);
    if (!r) return {};
    const QRect gemerkt = r->property(NORMAL_EIGENSCHAFT).toRect();
    Verfolgen(r);
    QRect normal;
    if (Normalzustand(r)) {
        normal = r->geometry();
    } else if (!IstMdiKind(r) && r->normalGeometry().isValid()) {
        // Qt keeps this itself for top-level windows, and it does not depend on the order in
        // which the window system reports the new state and the new size.
        normal = r->normalGeometry();
    } else if (gemerkt.isValid()) {
        normal = gemerkt;
    } else {
        normal = r->geometry();  // never seen in the normal state: the best there is
    }
    if (!IstMdiKind(r)) normal.translate(-Arbeitsbereich(r).topLeft());
    return normal;
}

bool Fenster_speichern(QWidget* fenster, const QString& abschnitt)
{
    QWidget* r = Rahmen(fenster);
    if (!r) return false;
    Platzierung p;
    p.normal = Normales_Rechteck(r);
    const Qt::WindowStates z = r->windowState();
    p.zustand = (z & Qt::WindowMinimized) ? 1 : (z & Qt::WindowMaximized) ? 2 : 0;
    return Platzierung_schreiben(abschnitt, p);
}

}  // namespace pelagrix
