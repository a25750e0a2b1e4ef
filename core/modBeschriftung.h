#pragma once
// Where the texts of a drawing go: each text wants a place (its box as the drawing puts it) and
// is moved, as little as possible and preferably in its own direction, until it lies wholly
// inside the drawing and clear of every text placed before it. Earlier texts win, so a drawing
// lists its most important texts first. Plain geometry in pixels, without Qt; header only, so
// that the drawings of every tool folder can use it.

#include <algorithm>
#include <cmath>
#include <vector>

namespace pelagrix {

struct Beschriftungsfeld {
    double x = 0, y = 0;  // top left corner, y downwards
    double breite = 0, hoehe = 0;

    bool schneidet(const Beschriftungsfeld& b) const
    {
        return x < b.x + b.breite && b.x < x + breite && y < b.y + b.hoehe && b.y < y + hoehe;
    }
    bool liegtIn(const Beschriftungsfeld& b) const
    {
        return x >= b.x && y >= b.y && x + breite <= b.x + b.breite && y + hoehe <= b.y + b.hoehe;
    }
};

// The size of a text as the window writes it, in pixels.
struct Textmass {
    double breite = 0, hoehe = 0;
};

struct Beschriftungswunsch {
    Beschriftungsfeld feld;       // where the drawing would put the text
    double richtungX = 1, richtungY = 0;  // the way it should rather move (need not be a unit)
};

// The placed boxes, in the order of the wishes. A text that cannot be placed clear of the others
// anywhere stays at the place nearest its own inside the drawing; one larger than the drawing
// keeps its top left corner at the drawing's.
inline std::vector<Beschriftungsfeld> Beschriftungen_platzieren(const std::vector<Beschriftungswunsch>& wuensche,
                                                                const Beschriftungsfeld& bereich)
{
    constexpr double PI = 3.14159265358979323846;
    constexpr int RICHTUNGEN = 16;
    std::vector<Beschriftungsfeld> gesetzt;
    gesetzt.reserve(wuensche.size());
    auto hinein = [&](Beschriftungsfeld f) {
        f.x = std::max(bereich.x, std::min(f.x, bereich.x + bereich.breite - f.breite));
        f.y = std::max(bereich.y, std::min(f.y, bereich.y + bereich.hoehe - f.hoehe));
        return f;
    };
    auto frei = [&](const Beschriftungsfeld& f) {
        return std::none_of(gesetzt.begin(), gesetzt.end(), [&](const Beschriftungsfeld& g) { return g.schneidet(f); });
    };
    const double weitester = std::hypot(bereich.breite, bereich.hoehe);
    for (const Beschriftungswunsch& w : wuensche) {
        const Beschriftungsfeld anfang = hinein(w.feld);
        Beschriftungsfeld platz = anfang;
        if (!frei(platz)) {
            // The directions nearest the wished one first, turning alternately either way.
            const double laenge = std::hypot(w.richtungX, w.richtungY);
            const double grund = laenge > 0 ? std::atan2(w.richtungY, w.richtungX) : 0.0;
            double winkel[RICHTUNGEN];
            for (int i = 0; i < RICHTUNGEN; ++i) {
                const int schritt = (i + 1) / 2;
                winkel[i] = grund + (i % 2 ? 1 : -1) * schritt * 2 * PI / RICHTUNGEN;
            }
            const double schrittweite = std::max(1.0, std::min(w.feld.breite, w.feld.hoehe) / 3);
            bool gefunden = false;
            for (double r = schrittweite; r <= weitester && !gefunden; r += schrittweite) {
                for (double a : winkel) {
                    Beschriftungsfeld k = w.feld;
                    k.x += r * std::cos(a);
                    k.y += r * std::sin(a);
                    if (!k.liegtIn(bereich) && !(k.breite > bereich.breite || k.hoehe > bereich.hoehe)) continue;
                    k = hinein(k);
                    if (frei(k)) {
                        platz = k;
                        gefunden = true;
                        break;
                    }
                }
            }
        }
        gesetzt.push_back(platz);
    }
    return gesetzt;
}

}  // namespace pelagrix
