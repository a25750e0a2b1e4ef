#pragma once
// What the current-triangle and limiting-course drawing tests share: coordinates as text, and the
// check of the labels (every label inside the drawing and clear of every other, with texts
// measured a little generously).

#include "terrestrial/modZeichnung.h"

#include <QString>

namespace pelagrix::test {

// A coordinate to three decimals, never "-0.000"; a point as "(x y)".
inline QString Zahl(double v)
{
    QString s = QString::number(v, 'f', 3);
    return s == "-0.000" ? "0.000" : s;
}

inline QString P(Zeichenpunkt p) { return "(" + Zahl(p.x) + " " + Zahl(p.y) + ")"; }

// Texts as the window writes them, a little generously: 8 pixels a character, 16 high.
inline Textmass Geschaetzt(const std::string& t)
{
    return {8.0 * QString::fromStdString(t).size(), 16.0};
}

// Every text box inside the drawing and clear of every other; otherwise what is wrong.
inline QString Beschriftungsfehler(const Zeichnung& z, double seite)
{
    const auto felder = z.beschriftungen(seite, seite, Geschaetzt);
    const Beschriftungsfeld flaeche{0, 0, seite, seite};
    auto text = [](const Beschriftungsfeld& f) { return QStringLiteral("(%1 %2 %3x%4)").arg(f.x).arg(f.y).arg(f.breite).arg(f.hoehe); };
    for (std::size_t i = 0; i < felder.size(); ++i) {
        if (!felder[i].liegtIn(flaeche)) return QStringLiteral("Text %1 %2 ragt hinaus").arg(i).arg(text(felder[i]));
        for (std::size_t j = i + 1; j < felder.size(); ++j)
            if (felder[i].schneidet(felder[j]))
                return QStringLiteral("Text %1 %2 deckt Text %3 %4").arg(i).arg(text(felder[i])).arg(j).arg(text(felder[j]));
    }
    return {};
}

}  // namespace pelagrix::test
