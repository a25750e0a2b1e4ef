#pragma once
// Generated practice values as the texts a user types into the boxes: degree-minute masks filled
// completely, decimal comma, dates and times of the masked boxes.

#include "core/modUebung.h"

#include <QDate>
#include <QString>

#include <cmath>

namespace pelagrix {

// |grad| as a degree-minute box text with `gradstellen` digits of degrees ("54°20,0'",
// "010°05,3'"), rounded to the tenth of a minute; a rounded 60,0' carries into the degrees.
inline QString Aufgabe_Grad(double grad, int gradstellen = 2)
{
    const long zehntel = std::lround(std::fabs(grad) * 600.0);
    return QStringLiteral("%1°%2,%3'")
        .arg(zehntel / 600, gradstellen, 10, QLatin1Char('0'))
        .arg((zehntel % 600) / 10, 2, 10, QLatin1Char('0'))
        .arg(zehntel % 10);
}

// A value on a degree-minute box's grid (a tenth of a minute), so that what is typed is what counts.
inline double Aufgabe_Gradraster(double grad)
{
    return double(std::lround(grad * 600.0)) / 600.0;
}

// A figure with `dezimalen` decimals and a decimal comma ("2,5", "-1,0").
inline QString Aufgabe_Zahl(double wert, int dezimalen = 1)
{
    if (std::round(wert * std::pow(10.0, dezimalen)) == 0) wert = 0;  // no "-0,0"
    QString t = QString::number(wert, 'f', dezimalen);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

inline QString Aufgabe_Datum(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// Seconds of the day as "hh:mm:ss" (or "hh:mm" without seconds).
inline QString Aufgabe_Uhrzeit(int sekunden, bool mitSekunden = true)
{
    sekunden = ((sekunden % 86400) + 86400) % 86400;
    QString t = QStringLiteral("%1:%2").arg(sekunden / 3600, 2, 10, QLatin1Char('0')).arg(sekunden / 60 % 60, 2, 10, QLatin1Char('0'));
    if (mitSekunden) t += QStringLiteral(":%1").arg(sekunden % 60, 2, 10, QLatin1Char('0'));
    return t;
}

// A day of the years von..bis, optionally within the months monatVon..monatBis (which may wrap
// round the new year: 10..3 is October to March).
inline QDate Aufgabe_Tag(Aufgabenzufall& z, int von = 1950, int bis = 2050, int monatVon = 1, int monatBis = 12)
{
    const int monate = (monatBis - monatVon + 12) % 12 + 1;
    const int monat = (monatVon - 1 + z.ganz(0, monate - 1)) % 12 + 1;
    const int jahr = z.ganz(von, bis);
    return QDate(jahr, monat, z.ganz(1, QDate(jahr, monat, 1).daysInMonth()));
}

}  // namespace pelagrix
