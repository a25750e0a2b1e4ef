#pragma once
// The format masks for Qt values: the same rules as Format() in modFormat.h, returning QString.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "core/modFormat.h"

namespace pelagrix {

DatumZeit Datumzeit_aus(const QDateTime& dt);

QString Formatieren(double wert, const QString& maske);
QString Formatieren(const QDateTime& dt, const QString& maske);

// Between the Qt-free calculations (UTF-8) and the widgets.
inline std::string U8(const QString& text) { return text.toStdString(); }
inline QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }
QStringList Zeilen(const std::vector<std::string>& zeilen);

}  // namespace pelagrix
