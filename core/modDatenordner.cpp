#include "core/modDatenordner.h"

#include <QCoreApplication>

namespace pelagrix {

namespace {
QString g_programmordner;  // test override; empty: the executable's folder
}

QString Programmordner()
{
    QString o = g_programmordner.isEmpty() ? QCoreApplication::applicationDirPath() : g_programmordner;
    if (!o.endsWith('/')) o += '/';
    return o;
}

QString Datenordner() { return Programmordner() + QStringLiteral("Daten/"); }

void Programmordner_setzen(const QString& ordner) { g_programmordner = ordner; }

}  // namespace pelagrix
