#pragma once
// Where a window opened by another (a plot beside its calculator) goes in the MDI area: beside
// the other window rather than over it, and never over the part of it that must stay readable.

#include <QRect>
#include <QSize>

namespace pelagrix {

// The rectangle for a window of `groesse` (at least `minimum` when it has to shrink to fit) next
// to `fenster`, all in area coordinates: right of it when there is room in `flaeche`, else left,
// else below, else above; where none of these has room, the place that covers the least of
// `fenster` and nothing of `schutz` (the part that must stay visible), if any such place exists.
QRect Platz_daneben(const QRect& fenster, const QRect& schutz, QSize groesse, QSize minimum, const QRect& flaeche);

}  // namespace pelagrix
