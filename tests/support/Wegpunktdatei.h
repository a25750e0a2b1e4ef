#pragma once
// A line of a waypoint file in its fixed columns, for the tests that write their own file.

#include <QString>

namespace pelagrix::test {

inline QString Wegpunktzeile(const QString& name, const QString& breite, const QString& ns, const QString& laenge,
                             const QString& ew)
{
    return name.leftJustified(30) + breite + ns + " " + laenge + ew;
}

}  // namespace pelagrix::test
