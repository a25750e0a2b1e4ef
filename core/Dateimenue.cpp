/*
 * Lets an active child window put its own entries into a shared menu. Dateimenueeintrag marks each
 * action with a property, Dateimenueeintraege collects a window's marked direct children, and
 * Dateimenue_verbinden swaps the marked actions on every activation.
 */
#include "core/Dateimenue.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

namespace pelagrix {

namespace {

constexpr char MERKMAL[] = "pelagrixDateimenue";

}  // namespace

QAction* Dateimenueeintrag(QWidget* fenster, const QString& text, const QString& objektname)
{
    auto* a = new QAction(text, fenster);
    a->setObjectName(objektname);
    // This property is the mark the menu uses to tell child entries from its own.
    a->setProperty(MERKMAL, true);
    return a;
}

QList<QAction*> Dateimenueeintraege(const QWidget* fenster)
{
    QList<QAction*> eintraege;
    if (!fenster) return eintraege;
    for (QAction* a : fenster->findChildren<QAction*>(Qt::FindDirectChildrenOnly))
        if (a->property(MERKMAL).toBool()) eintraege << a;
    return eintraege;
}

void Dateimenue_verbinden(QMdiArea* bereich, QMenu* menue, QAction* vor)
{
    QPointer<QAction> stelle(vor);
    QObject::connect(bereich, &QMdiArea::subWindowActivated, menue, [menue, stelle](QMdiSubWindow* aktiv) {
        // All marked entries are removed first, so those of the window that lost focus never stay
        // behind. If vor is gone, nothing is inserted.
        for (QAction* a : menue->actions())
            if (a->property(MERKMAL).toBool()) menue->removeAction(a);
        if (aktiv && stelle) menue->insertActions(stelle, Dateimenueeintraege(aktiv->widget()));
    });
}

}  // namespace pelagrix
