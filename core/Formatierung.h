#pragma once
// The format masks for Qt values: the same rules as Format() in modFormat.h, returning QString.

#include <QDateTime>
#include <QString>

#include "core/modFormat.h"

namespace pelagrix {

DatumZeit Datumzeit_aus(const QDateTime& dt);

QString Formatieren(double wert, const QString& maske);
QString Formatieren(const QDateTime& dt, const QString& maske);

}  // namespace pelagrix
