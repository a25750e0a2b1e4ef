#pragma once
// The program folder and the data folder "Daten" beside the executable.

#include <QString>

namespace pelagrix {

// Folder of the executable, with a trailing "/".
QString Programmordner();
// Programmordner() + "Daten/".
QString Datenordner();
// Tests point the program folder at a temporary folder of their own; empty restores the default.
void Programmordner_setzen(const QString& ordner);

}  // namespace pelagrix
