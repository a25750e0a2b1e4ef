#pragma once
// Commands a child window adds to the main window's "&Datei" menu while it is the active child
// ("Route als GPX speichern..."). They stand after "Speichern &unter..." and leave with the window.

#include <QList>
#include <QString>

class QAction;
class QMdiArea;
class QMenu;
class QWidget;

namespace pelagrix {

// A new entry owned by fenster; connect its triggered() to the command.
QAction* Dateimenueeintrag(QWidget* fenster, const QString& text, const QString& objektname);
// The entries of a window, in the order they were made.
QList<QAction*> Dateimenueeintraege(const QWidget* fenster);

// The main window's side: whenever another child of bereich becomes active, menue shows that
// child's entries before the entry vor (and no one else's).
void Dateimenue_verbinden(QMdiArea* bereich, QMenu* menue, QAction* vor);

}  // namespace pelagrix
