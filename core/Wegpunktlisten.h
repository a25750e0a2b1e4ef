#pragma once
// The drop-down lists of the active waypoint file in the open windows. Each entry carries its own
// record (latitude text, N/S, longitude text, E/W), since another window's read rebuilds the
// shared list.

class QComboBox;

namespace pelagrix {

// Marks a list as one of the waypoint file, so that Wegpunktlisten_auffrischen finds it.
void Wegpunktliste_anmelden(QComboBox* liste);

// Replaces the entries of the list by those of Wegpunktliste(), each with its record; nothing
// chosen afterwards, and no signal on the way.
void Wegpunktliste_fuellen(QComboBox* liste);

// After the active file changed: the file is read once more, and every marked list of every open
// window takes the new entries, keeping the entry it had chosen (the boxes it filled stay as they
// are, and so do the results).
void Wegpunktlisten_auffrischen();

}  // namespace pelagrix
