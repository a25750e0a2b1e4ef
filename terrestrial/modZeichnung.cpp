/*
 * Records lines and texts of a drawing in user coordinates, maps them onto a pixel area and asks
 * the shared label placement for the text boxes. linie and text append in call order, so whatever
 * is called first is painted first; achsen and Pfeil are built from linie. beschriftungen maps
 * each text's anchor, measures it with the caller's function and passes both to
 * Beschriftungen_platzieren. Quadrat_zentriert yields the square pixel area a window can draw
 * into.
 */
#include "terrestrial/modZeichnung.h"

#include "core/modAllgemein.h"
#include "terrestrial/modRichtung.h"

#include <algorithm>

namespace pelagrix {

Zeichenpunkt Zeichnung::abbilden(Zeichenpunkt p, double breite, double hoehe) const
{
    // Linear in both axes: links maps to 0 and rechts to breite, oben to 0 and unten to hoehe, so
    // y upward becomes pixel y downward whenever oben > unten. Example with the default scale and
    // a 200 x 200 area: (0, 0.5) gives ((0+1)/2·200, (0.5−1)/(−2)·200) = (100, 50).
    return {(p.x - links) / (rechts - links) * breite, (p.y - oben) / (unten - oben) * hoehe};
}

void Zeichnung::linie(Zeichenpunkt von, Zeichenpunkt bis, Zeichenfarbe farbe, int stiftbreite)
{
    // A line carries an empty text and the default direction {1, 0}; beschriftungen skips it.
    elemente.push_back({Zeichenelement::Art::Linie, von, bis, farbe, stiftbreite, {}, {1, 0}});
}

void Zeichnung::text(Zeichenpunkt ort, const std::string& t, Zeichenfarbe farbe, Zeichenpunkt richtung)
{
    // A text has no extent of its own, so both ends hold its anchor; its pen width is fixed at 1.
    elemente.push_back({Zeichenelement::Art::Text, ort, ort, farbe, 1, t, richtung});
}

std::vector<Beschriftungsfeld> Zeichnung::beschriftungen(double breite, double hoehe,
                                                         const std::function<Textmass(const std::string&)>& mass) const
{
    std::vector<Beschriftungswunsch> wuensche;
    for (const Zeichenelement& e : elemente) {
        if (e.art != Zeichenelement::Art::Text) continue;
        const Zeichenpunkt o = abbilden(e.von, breite, hoehe);
        const Textmass m = mass(e.text);
        // The y of the preferred direction is negated because it is given in drawing units with y
        // up, while the placement works in pixels with y down.
        wuensche.push_back({{o.x, o.y, m.breite, m.hoehe}, e.richtung.x, -e.richtung.y});
    }
    return Beschriftungen_platzieren(wuensche, {0, 0, breite, hoehe});
}

void Zeichnung::achsen()
{
    // The axes span the scale as it stands now, so links, rechts, oben and unten must be set
    // before this is called, as Strom_Massstab does.
    linie({0, oben}, {0, unten}, Zeichenfarbe::Schwarz, 1);
    linie({links, 0}, {rechts, 0}, Zeichenfarbe::Schwarz, 1);
}

Zeichenpunkt Vektorende(double v, double kurs)
{
    const double a = Mathematischer_Winkel(kurs);
    // The course is first turned into a mathematical angle; x and y then come from its cosine and
    // sine scaled by v.
    return {v * CosG(a), v * SinG(a)};
}

Zeichenpunkt Pfeil(Zeichnung& z, double x, double y, double alf, double pfeilwinkel, Zeichenfarbe farbe,
                   int stiftbreite)
{
    const Zeichenpunkt spitze{x, y};
    // Each stroke runs back from the tip by 0.3 drawing units, so the head points along alf; its
    // size is fixed in drawing units and does not grow with the vector.
    const Zeichenpunkt erster{x - 0.3 * CosG(alf + pfeilwinkel), y - 0.3 * SinG(alf + pfeilwinkel)};
    const Zeichenpunkt zweiter{x - 0.3 * CosG(alf - pfeilwinkel), y - 0.3 * SinG(alf - pfeilwinkel)};
    z.linie(spitze, erster, farbe, stiftbreite);
    z.linie(spitze, zweiter, farbe, stiftbreite);
    return zweiter;
}

Zeichenquadrat Quadrat_zentriert(int breite, int hoehe)
{
    // The side is the smaller dimension, never below 0; example 301 x 200 gives seite 200, links
    // (301−200)/2 = 50 by integer division, oben 0.
    const int seite = std::max(0, std::min(breite, hoehe));
    return {(breite - seite) / 2, (hoehe - seite) / 2, seite};
}

}  // namespace pelagrix
