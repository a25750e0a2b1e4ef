#pragma once
// Size limits for child windows that the user may resize (the star chart, the plots): the window
// cannot be dragged smaller or larger than its registered limits, and a maximised window can be
// given its own size and position.

#include <QtGlobal>

class QWidget;

namespace pelagrix {

// Ten signed 32-bit values in pixels; -1 means "not set" and leaves the window's own value.
struct MinMaxGrenzen {
    qint32 ReserviertX = 0;
    qint32 ReserviertY = 0;
    qint32 MaxBreite = -1;   // maximised width
    qint32 MaxHoehe = -1;    // maximised height
    qint32 MaxLinks = -1;    // maximised left
    qint32 MaxOben = -1;     // maximised top
    qint32 MinZiehBreite = -1;  // minimum tracking width
    qint32 MinZiehHoehe = -1;   // minimum tracking height
    qint32 MaxZiehBreite = -1;  // maximum tracking width
    qint32 MaxZiehHoehe = -1;   // maximum tracking height
};

// Sets the eight limit values to -1.
void MinMaxGrenzen_init(MinMaxGrenzen& g);

// Registers a window with its limits. `fenster` may be an MDI subwindow or the widget inside one
// (also before it is put into the area: the limits then follow it into its frame). Registering
// a window again replaces its limits.
void MinMax_anmelden(QWidget* fenster, const MinMaxGrenzen& grenzen);
// Removes the entry and gives the window back its own limits; an unknown window is ignored.
void MinMax_abmelden(QWidget* fenster);

// Number of registered windows.
int MinMax_Anzahl();

}  // namespace pelagrix
