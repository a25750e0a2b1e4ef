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
    z.linie(O, W, Zeichenfarbe::Blau, 3);
    Pfeil(z, W.x, W.y, aW, 35, Zeichenfarbe::Blau, 3);
    z.text(Mittelpunkt(O, W), "KdW, FdW", Zeichenfarbe::Blau, Nach_aussen(O, W, G));

    z.linie(W, G, Zeichenfarbe::Rot, 3);
    Pfeil(z, G.x, G.y, aC, 35, Zeichenfarbe::Rot, 3);
    z.text(Mittelpunkt(W, G), "StR, StG", Zeichenfarbe::Rot, Nach_aussen(W, G, O));

    z.linie(G, O, Zeichenfarbe::Gruen, 2);
    Pfeil(z, G.x, G.y, aG, 20, Zeichenfarbe::Gruen, 2);
    z.text(Mittelpunkt(G, O), "KüG, FüG", Zeichenfarbe::Gruen, Nach_aussen(G, O, W));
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
    z.linie(O, C, Zeichenfarbe::Rot, 3);
    Pfeil(z, C.x, C.y, aC, 35, Zeichenfarbe::Rot, 3);
    z.text(Mittelpunkt(O, C), "StR, StG", Zeichenfarbe::Rot, Nach_aussen(O, C, G));

    z.linie(O, G, Zeichenfarbe::Gruen, 3);
    Pfeil(z, G.x, G.y, aG, 35, Zeichenfarbe::Gruen, 3);
    z.text(Mittelpunkt(O, G), "KüG, FüG", Zeichenfarbe::Gruen, Nach_aussen(O, G, C));

    z.linie(C, G, Zeichenfarbe::Blau, 2);
    Pfeil(z, G.x, G.y, aW, 20, Zeichenfarbe::Blau, 2);
    z.text(Mittelpunkt(C, G), "KdW, FdW", Zeichenfarbe::Blau, Nach_aussen(C, G, O));
    return z;
}

}  // namespace pelagrix
