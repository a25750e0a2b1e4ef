#include "terrestrial/modStromGrafik.h"

#include "terrestrial/modRichtung.h"

#include <algorithm>
#include <cmath>

namespace pelagrix {

namespace {

// Away from the triangle's centre, for the label of its side from a to b.
Zeichenpunkt Nach_aussen(Zeichenpunkt a, Zeichenpunkt b, Zeichenpunkt c)
{
    const Zeichenpunkt mitte = Mittelpunkt(a, b);
    const Zeichenpunkt schwerpunkt{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
    const Zeichenpunkt r{mitte.x - schwerpunkt.x, mitte.y - schwerpunkt.y};
    return (r.x == 0 && r.y == 0) ? Zeichenpunkt{1, 0} : r;
}

// One side of the triangle from a to b: the line, the arrowhead at spitze for a shaft in the
// direction winkel, and the label at its middle, pushed away from the third corner c.
void Seite(Zeichnung& z, Zeichenpunkt a, Zeichenpunkt b, Zeichenpunkt c, Zeichenpunkt spitze, double winkel,
           double pfeilwinkel, Zeichenfarbe farbe, int breite, const char* text)
{
    z.linie(a, b, farbe, breite);
    Pfeil(z, spitze.x, spitze.y, winkel, pfeilwinkel, farbe, breite);
    z.text(Mittelpunkt(a, b), text, farbe, Nach_aussen(a, b, c));
}

}  // namespace

Zeichnung Strom_Massstab(const std::vector<Zeichenpunkt>& punkte)
{
    double m = punkte.empty() ? 0.0 : std::fabs(punkte.front().x);
    for (const Zeichenpunkt& p : punkte) m = std::max({m, std::fabs(p.x), std::fabs(p.y)});
    Zeichnung z;
    z.links = -(1.0 + m);
    z.rechts = 1.0 + m;
    z.oben = 1.0 + m;
    z.unten = -(1.0 + m);
    z.achsen();
    return z;
}

Zeichnung Strom1(double FdW, double KdW, double StR, double StG, double KueG, double /*FueG*/)
{
    const double aW = Mathematischer_Winkel(KdW);
    const double aC = Mathematischer_Winkel(StR);
    const double aG = Mathematischer_Winkel(KueG);
    const Zeichenpunkt W = Vektorende(FdW, KdW);
    const Zeichenpunkt C = Vektorende(StG, StR);
    const Zeichenpunkt G{W.x + C.x, W.y + C.y};
    const Zeichenpunkt O{0, 0};

    Zeichnung z = Strom_Massstab({W, G});
    Seite(z, O, W, G, W, aW, 35, Zeichenfarbe::Blau, 3, "KdW, FdW");

    Seite(z, W, G, O, G, aC, 35, Zeichenfarbe::Rot, 3, "StR, StG");

    Seite(z, G, O, W, G, aG, 20, Zeichenfarbe::Gruen, 2, "KüG, FüG");
    return z;
}

Zeichnung Strom2(double FdW, double KdW, double StR, double StG, double KueG, double FueG)
{
    const double aW = Mathematischer_Winkel(KdW);
    const double aC = Mathematischer_Winkel(StR);
    const double aG = Mathematischer_Winkel(KueG);
    const Zeichenpunkt W = Vektorende(FdW, KdW);
    const Zeichenpunkt C = Vektorende(StG, StR);
    const Zeichenpunkt G = Vektorende(FueG, KueG);
    const Zeichenpunkt O{0, 0};

    Zeichnung z = Strom_Massstab({W, C, G});
    Seite(z, O, C, G, C, aC, 35, Zeichenfarbe::Rot, 3, "StR, StG");

    Seite(z, O, G, C, G, aG, 35, Zeichenfarbe::Gruen, 3, "KüG, FüG");

    Seite(z, C, G, O, G, aW, 20, Zeichenfarbe::Blau, 2, "KdW, FdW");
    return z;
}

}  // namespace pelagrix
