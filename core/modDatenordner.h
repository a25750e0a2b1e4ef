#pragma once
// The program folder and the data folder "Daten".
//
// The data folder is "Daten" beside the executable wherever that folder exists and may be written
// (the build tree, a portable copy). An installed program cannot write beside itself; it keeps its
// data in the user's own data folder instead and fills it with the sample files on first use.

#include <QString>
#include <QStringList>

namespace pelagrix {

// Folder of the executable, with a trailing "/".
QString Programmordner();
// The data folder, with a trailing "/". The first call that lands on the per-user folder creates it
// and copies every sample file that is not there yet; nothing present is ever overwritten.
QString Datenordner();
// The folders that may hold the shipped sample files, best first, each with a trailing "/":
// a read-only "Daten" beside the program, then the installed share folder.
QStringList Beispieldatenordner();
// Tests point the program folder at a temporary folder of their own; empty restores the default.
// While it is set, the data folder is always "Daten" inside it, whether it exists or not.
void Programmordner_setzen(const QString& ordner);

}  // namespace pelagrix
