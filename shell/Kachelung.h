#pragma once
// "Untereinander" and "Nebeneinander" as plain geometry: where each open child window goes so
// that none covers another, the fixed-size tool windows keep their size and the resizable ones
// (the editor, the drawings) share the room that is left.

#include <QList>
#include <QRect>
#include <QSize>
#include <QWidget>  // QWIDGETSIZE_MAX

namespace pelagrix {

struct Kachel {
    QSize groesse;                     // the window's size now (a fixed window keeps it)
    QSize minimum;                     // the smallest size the window allows
    QSize maximum{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    bool fest = false;                 // fixed size: minimum and maximum are its size
    // Below this a resizable window is squeezed only when nothing else fits (the editor: a third
    // of the area or its present size); empty: its minimum.
    QSize brauchbar;
};

// One rectangle per window, in the order given, in the coordinates of `flaeche`. Side by side
// (nebeneinander) the windows fill rows from left to right, and a window that no longer fits in a
// row opens the next one below; one above the other (untereinander) the same with columns from
// top to bottom. Fixed windows keep their size; a resizable window gets at least its minimum and,
// along the rows (columns), its usable extent where that can be had, and then the room left in
// its row or column. The rows (columns) that
// hold resizable windows share the height (width) left over. The windows go in the order given
// (the active one first) when that fits; otherwise the fixed ones of like height share rows, or
// each window fills the highest gap that holds it, and only then do the resizable ones give up
// room down to their minimum. No two rectangles ever
// overlap; when the windows cannot fit together, the rows reach beyond the area the least way.
QList<QRect> Kacheln_anordnen(const QList<Kachel>& fenster, const QRect& flaeche, bool untereinander);

}  // namespace pelagrix
