#pragma once
// The visible mark of the precise almanac: the windows that take a body's place from the almanac
// engine say "Almanach: genau" in their status title while it is chosen, and so does the title
// line of every protocol record they write.
//
// The frame cannot ask the engine itself (it does not link it); the program hands it the
// question once, where it applies the option (Almanach_anwenden).

#include <QString>

namespace pelagrix {

// The question "is the precise almanac chosen?"; without one nothing is ever marked.
void Almanachvermerk_Quelle_setzen(bool (*quelle)());

// True while the precise almanac is chosen and the window of this settings section ("frmOrt_2H")
// takes places from the engine.
bool Almanachvermerk_gilt(const QString& abschnitt);

// "Ephemeriden" -> "Ephemeriden (Almanach: genau)" where the mark applies; unchanged otherwise,
// and an empty title stays empty.
QString Almanachvermerk(const QString& titel, const QString& abschnitt);

}  // namespace pelagrix
