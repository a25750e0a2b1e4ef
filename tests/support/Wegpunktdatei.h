#pragma once
// A line of a waypoint file in its fixed columns, for the tests that write their own file, and a
// window opened over such a file.

#include "support/Testumgebung.h"

#include <QString>
#include <QStringList>

namespace pelagrix::test {

inline QString Wegpunktzeile(const QString& name, const QString& breite, const QString& ns, const QString& laenge,
                             const QString& ew)
{
    return name.leftJustified(30) + breite + ns + " " + laenge + ew;
}

// Writes the waypoint file of these lines and opens the catalogue's window over it, so that no
// message of a missing list stands in the way.
template <class T>
T* Ueber_Wegpunkten_oeffnen(Fensterumgebung& u, const QString& fenstername, const QStringList& wegpunkte)
{
    u.ordner.datei(QStringLiteral("WP_Standard.txt"), wegpunkte);
    return u.oeffnen<T>(fenstername);
}

}  // namespace pelagrix::test
