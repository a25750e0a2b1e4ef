#pragma once
// Practice tasks put their values into the boxes as a user types them: numbers with a decimal
// comma and no needless zeros, degree-minute masks filled completely, letters and switches set
// as a click sets them.

#include "core/Eingabefelder.h"

#include <QAbstractButton>
#include <QString>

#include <cmath>

namespace pelagrix::uebung {

// "12", "2,5", "-3": at most `stellen` decimals, trailing zeros dropped.
inline QString Zahltext(double wert, int stellen = 2)
{
    QString t = QString::number(wert, 'f', stellen);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    if (t == QLatin1String("-0")) t = QStringLiteral("0");
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

// A whole-degree course as typed, three digits: "005".
inline QString Kurstext(int grad)
{
    return QStringLiteral("%1").arg(((grad % 360) + 360) % 360, 3, 10, QLatin1Char('0'));
}

// An angle of `grad` degrees (its amount) in the box's mask, to a tenth of a minute: "54°07,5'"
// or, with three degree places, "008°30,0'". A tenth that rounds to 60' carries into the degrees.
inline QString Gradminutentext(double grad, int gradstellen)
{
    const long zehntel = std::lround(std::fabs(grad) * 600.0);
    const long g = zehntel / 600;
    const long m = zehntel % 600;
    return QStringLiteral("%1°%2,%3'")
        .arg(g, gradstellen, 10, QLatin1Char('0'))
        .arg(m / 10, 2, 10, QLatin1Char('0'))
        .arg(m % 10);
}

// Sets a position box and its letter (north and east positive).
inline void Ort_setzen(Maskenfeld* feld, Hemisphaere* vz, double grad, bool laenge)
{
    feld->setzen(Gradminutentext(grad, laenge ? 3 : 2));
    const QString b = laenge ? (grad < 0 ? QStringLiteral("W") : QStringLiteral("E"))
                             : (grad < 0 ? QStringLiteral("S") : QStringLiteral("N"));
    if (vz->buchstabe() != b) vz->umschalten();
}

// A check box or option button as a click leaves it.
inline void Schalter_setzen(QAbstractButton* b, bool an)
{
    if (b->isChecked() != an) b->click();
}

// An option button chosen by a click, also when it already is (the window applies its choice).
inline void Waehlen(QAbstractButton* b)
{
    b->click();
}

}  // namespace pelagrix::uebung
