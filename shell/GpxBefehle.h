#pragma once
// The waypoint file and GPX ("E&xtras"): every entry of the active waypoint file written as GPX
// waypoints, and the waypoints and route points of a GPX file appended to it.

#include <QString>

class QWidget;

namespace pelagrix {

// "Wegpunkte als GPX exportieren...": asks for a file, then writes it as Wegpunkte_als_Gpx_schreiben.
void Wegpunkte_als_Gpx_exportieren(QWidget* eltern);
// Every entry of the active waypoint file with a valid position as <wpt>; entries without one are
// left out and named afterwards. False when nothing was written (the message has been shown).
bool Wegpunkte_als_Gpx_schreiben(QWidget* eltern, const QString& pfad);

// "Wegpunkte aus GPX importieren...": asks for a file, then reads it as Wegpunkte_aus_Gpx_lesen.
void Wegpunkte_aus_Gpx_importieren(QWidget* eltern);
// Shows how many points the file has and, when the user agrees, appends them to the active
// waypoint file. A file that is no GPX, has no points or a position out of range changes nothing
// and gets a message. True when the points were appended.
bool Wegpunkte_aus_Gpx_lesen(QWidget* eltern, const QString& pfad);

}  // namespace pelagrix
