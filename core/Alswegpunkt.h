#pragma once
// "Als Wegpunkt speichern..." in the context menu of a computed position: asks for a name and
// appends the position to the active waypoint file, whose lists in the open windows then refresh.

#include "core/Wegpunktablage.h"

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QWidget;

namespace pelagrix {

// Gives the position shown, or nothing after it has told the user why there is none.
using Positionsquelle = std::function<std::optional<Positionstext>()>;

// Puts the entry into the context menu of traeger (a result frame, a dialog) and returns it.
QAction* Als_Wegpunkt_anbieten(QWidget* traeger, Positionsquelle position);
// The same for a position shown in two result labels ("54°10,8'N", "007°53,2'E"); while they
// show anything else ("---"), message 2.
QAction* Als_Wegpunkt_anbieten(QWidget* traeger, QLabel* breite, QLabel* laenge);

// Offers or withdraws the entry of traeger (a window whose result is not always a position);
// without it, a right click there opens no menu at all.
void Als_Wegpunkt_zeigen(QWidget* traeger, bool anbieten);

// The command behind the entry: asks for the name (preset "Ort vom <date> <time>") and appends.
// True when the waypoint was written.
bool Als_Wegpunkt_speichern(QWidget* eltern, const Positionstext& position);

}  // namespace pelagrix
