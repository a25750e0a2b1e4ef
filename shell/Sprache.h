#pragma once
// Qt's own German texts: the standard buttons ("Ja", "Nein", "Abbrechen") and the file and
// printer dialogs, whatever the system's language.

namespace pelagrix {

// Installs the German translations shipped with Qt (qtbase_de, and qt_de where present);
// false when none could be loaded, and the dialogs then show Qt's English texts.
bool Qt_Uebersetzungen_laden();

}  // namespace pelagrix
