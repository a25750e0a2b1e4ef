#pragma once
// The protocol file as a window wrote it into the test's folder, line by line.

#include "support/Testumgebung.h"

#include "core/Textdatei.h"
#include "core/modProtokoll.h"

#include <QStringList>

namespace pelagrix::test {

inline QStringList Protokollzeilen(const Testordner& o)
{
    return Zeilen_trennen(Cp1252_dekodieren(o.lesen(Protokollpfad())));
}

}  // namespace pelagrix::test
