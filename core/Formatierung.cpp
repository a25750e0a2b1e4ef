/*
 * Adapts the Qt-free Format() to Qt types. A QDateTime is split into DatumZeit fields, and masks
 * and results pass between QString and std::string as UTF-8. Vectors of strings become a
 * QStringList.
 */
#include "core/Formatierung.h"

namespace pelagrix {

DatumZeit Datumzeit_aus(const QDateTime& dt)
{
    DatumZeit d;
    // Only whole seconds are copied, so any milliseconds in the QDateTime are dropped.
    d.jahr = dt.date().year();
    d.monat = dt.date().month();
    d.tag = dt.date().day();
    d.stunde = dt.time().hour();
    d.minute = dt.time().minute();
    d.sekunde = dt.time().second();
    return d;
}

QString Formatieren(double wert, const QString& maske)
{
    return QString::fromStdString(Format(wert, maske.toStdString()));
}

QString Formatieren(const QDateTime& dt, const QString& maske)
{
    return QString::fromStdString(Format(Datumzeit_aus(dt), maske.toStdString()));
}

QStringList Zeilen(const std::vector<std::string>& zeilen)
{
    QStringList z;
    z.reserve(qsizetype(zeilen.size()));
    for (const auto& s : zeilen) z << QString::fromStdString(s);
    return z;
}

}  // namespace pelagrix
