#pragma once
// The option "Almanach" ("Standard" or "Genau"): its row in "Optionen", its place in the settings
// store (section "Allgemein", key "Almanach") and applying it to the almanac engine.

#include "core/modDatenmodul.h"

class QGridLayout;
class QWidget;

namespace pelagrix {

inline constexpr const char* ALMANACH_STANDARD = "Standard";
inline constexpr const char* ALMANACH_GENAU = "Genau";

// The stored choice; anything but "Genau" counts as "Standard".
bool Almanach_genau_eingestellt();

// Chooses the engine's almanac from the store and lets the windows mark it. At start and after
// every change of the options.
void Almanach_anwenden();

// The row "Almanach" with its list ("Standard", "Genau"; object name "cboAlmanach") in a grid of
// the options page, in columns 0 and 1.
void Almanachauswahl_einfuegen(QGridLayout* raster, int zeile, QWidget* eltern);
// Shows the stored choice in the list found under dialog.
void Almanachauswahl_anzeigen(QWidget* dialog);
// The list's choice as a value to save.
Einstellung Almanachauswahl_Einstellung(const QWidget* dialog);

}  // namespace pelagrix
