#include "shell/modMinMax.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace pelagrix {

namespace {

// Qt lets a widget carry its own minimum and maximum size, which the MDI area and the window
// system honour while the user drags; that takes the place of answering the size query. The
// table keeps what the window had before, so deregistering restores it.
struct Eintrag {
    QPointer<QWidget> fenster;
    QPointer<QWidget> rahmen;   // the widget the limits were applied to
    QSize altesMinimum;
    QSize altesMaximum;
    MinMaxGrenzen grenzen;
};

class Waechter;

struct Tabelle {
    std::vector<Eintrag> eintraege;
    Waechter* waechter = nullptr;
};

Tabelle& tabelle()
{
    static Tabelle t;
    return t;
}

Eintrag* suchen(const QObject* fenster)
{
    for (auto& e : tabelle().eintraege)
        if (e.fenster == fenster || (e.rahmen && e.rahmen == fenster)) return &e;
    return nullptr;
}

// The frame that the user drags: the MDI subwindow around the widget when there is one.
QWidget* rahmen_von(QWidget* w)
{
    if (qobject_cast<QMdiSubWindow*>(w)) return w;
    if (auto* sw = qobject_cast<QMdiSubWindow*>(w->parentWidget())) return sw;
    return w;
}

int wert(qint32 gesetzt, int vorgeschlagen) { return gesetzt == -1 ? vorgeschlagen : gesetzt; }

void anwenden(Eintrag& e);

// Re-applies the limits when the window changes frame or state.
class Waechter : public QObject {
public:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        const auto typ = ereignis->type();
        if (typ == QEvent::ParentChange || typ == QEvent::WindowStateChange || typ == QEvent::Show) {
            if (Eintrag* e = suchen(objekt)) anwenden(*e);
        }
        return false;
    }
};

Waechter* waechter()
{
    auto& t = tabelle();
    if (!t.waechter) t.waechter = new Waechter;  // lives as long as the program
    return t.waechter;
}

void anwenden(Eintrag& e)
{
    if (!e.fenster) return;
    QWidget* r = rahmen_von(e.fenster);
    if (r != e.rahmen) {
        // Moved into a frame (or out of one): give the old widget its own limits back.
        if (e.rahmen) {
            e.rahmen->setMinimumSize(e.altesMinimum);
            e.rahmen->setMaximumSize(e.altesMaximum);
            if (e.rahmen != e.fenster) e.rahmen->removeEventFilter(waechter());
        }
        e.rahmen = r;
        e.altesMinimum = r->minimumSize();
        e.altesMaximum = r->maximumSize();
        if (r != e.fenster) r->installEventFilter(waechter());
    }
    const MinMaxGrenzen& g = e.grenzen;
    const int minB = wert(g.MinZiehBreite, e.altesMinimum.width());
    const int minH = wert(g.MinZiehHoehe, e.altesMinimum.height());
    int maxB = wert(g.MaxZiehBreite, e.altesMaximum.width());
    int maxH = wert(g.MaxZiehHoehe, e.altesMaximum.height());
    if (r->isMaximized()) {
        // A maximised window takes its maximised size where one is set; as with the window
        // system, the tracking limits still bound it.
        if (g.MaxBreite != -1) maxB = qMin(maxB, qMax<int>(g.MaxBreite, minB));
        if (g.MaxHoehe != -1) maxH = qMin(maxH, qMax<int>(g.MaxHoehe, minH));
    }
    r->setMinimumSize(minB, minH);
    r->setMaximumSize(maxB, maxH);
    if (r->isMaximized() && (g.MaxLinks != -1 || g.MaxOben != -1))
        r->move(wert(g.MaxLinks, r->x()), wert(g.MaxOben, r->y()));
}

}  // namespace

void MinMaxGrenzen_init(MinMaxGrenzen& g)
{
    g.MaxBreite = g.MaxHoehe = g.MaxLinks = g.MaxOben = -1;
    g.MinZiehBreite = g.MinZiehHoehe = g.MaxZiehBreite = g.MaxZiehHoehe = -1;
}

void MinMax_anmelden(QWidget* fenster, const MinMaxGrenzen& grenzen)
{
    if (!fenster) return;
    auto& t = tabelle();
    if (Eintrag* vorhanden = suchen(fenster); vorhanden && vorhanden->fenster == fenster) {
        vorhanden->grenzen = grenzen;
        anwenden(*vorhanden);
        return;
    }
    t.eintraege.push_back(Eintrag{fenster, nullptr, {}, {}, grenzen});
    fenster->installEventFilter(waechter());
    // A destroyed window takes its entry with it.
    QObject::connect(fenster, &QObject::destroyed, waechter(), [fenster] {
        auto& ee = tabelle().eintraege;
        for (auto it = ee.begin(); it != ee.end(); ++it)
            if (it->fenster.isNull() || it->fenster == fenster) {
                ee.erase(it);
                break;
            }
    });
    anwenden(t.eintraege.back());
}

void MinMax_abmelden(QWidget* fenster)
{
    auto& ee = tabelle().eintraege;
    for (auto it = ee.begin(); it != ee.end(); ++it) {
        if (it->fenster != fenster) continue;
        if (it->rahmen) {
            it->rahmen->setMinimumSize(it->altesMinimum);
            it->rahmen->setMaximumSize(it->altesMaximum);
            it->rahmen->removeEventFilter(waechter());
        }
        if (fenster) {
            fenster->removeEventFilter(waechter());
            QObject::disconnect(fenster, &QObject::destroyed, waechter(), nullptr);
        }
        ee.erase(it);
        return;
    }
}

int MinMax_Anzahl() { return int(tabelle().eintraege.size()); }

}  // namespace pelagrix
