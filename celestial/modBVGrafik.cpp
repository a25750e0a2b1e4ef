/*
 * Builds the plot of a fix as a list of drawing elements in plan coordinates. BVZeichnung::linie
 * appends a line with the current pen width and moves the pen position to its end, and text
 * elements are placed at that position. BV_Grafik draws axes sized to the largest intercept or
 * distance, then each position line with its azimuth stub and arrow, cross marks at the
 * intersections, the fix circle and a 5 sm scale bar. BV_Quadrat centres a square drawing area
 * inside a given size.
 */
#include "celestial/modBVGrafik.h"

#include "core/modAllgemein.h"
#include "core/modFormat.h"

#include <algorithm>
#include <cmath>

namespace pelagrix {

void BVZeichnung::linie(Planpunkt von, Planpunkt bis)
{
    BVElement e;
    e.art = BVElement::Art::Linie;
    e.von = von;
    e.bis = bis;
    e.stiftbreite = stiftbreite;
    elemente.push_back(e);
    // Text elements are anchored at position, so the order of linie calls decides where labels
    // land.
    position = bis;
}

std::string Azimut_Text(double AZ)
{
    return Zahl_Text(AZ) + "°";
}

void Pfeil(BVZeichnung& z, double x, double y, double alf)
{
    // Two strokes 0.8 long, at ±20° around the reverse of alf, form an arrowhead whose tip is (x,
    // y).
    z.linie({x, y}, {x - 0.8 * CosG(alf + 20.0), y - 0.8 * SinG(alf + 20.0)});
    z.linie({x, y}, {x - 0.8 * CosG(alf - 20.0), y - 0.8 * SinG(alf - 20.0)});
}

void Azimut(BVZeichnung& z, double KoX, double KoY, double alf, double AZ, double Delta_h)
{
    z.stiftbreite = 1;
    // The arrow always points along alf: for Delta_h ≥ 0 it sits on the stub at P, for negative
    // intercepts on the stub at −P; zero counts as positive.
    const double s = Delta_h < 0 ? -1.0 : 1.0;
    auto beschriften = [&] {
        BVElement t;
        t.art = BVElement::Art::Text;
        t.von = z.position;
        t.stiftbreite = z.stiftbreite;
        t.text = Azimut_Text(AZ);
        z.elemente.push_back(t);
    };
    // The position line runs through the origin from −P to P, e.g. P = (3, 4) gives a line from
    // (−3, −4) to (3, 4).
    const Planpunkt P{KoX, KoY}, minusP{-KoX, -KoY};
    z.linie(minusP, P);
    const Planpunkt ende1{P.x + 5.0 * s * CosG(alf), P.y + 5.0 * s * SinG(alf)};
    z.linie(P, ende1);
    if (s > 0) {
        Pfeil(z, ende1.x, ende1.y, alf);
        // The label lands at the end of the arrow's second stroke, the pen position linie left
        // there.
        beschriften();
    }
    const double gegen = Norm360(alf + 180.0);
    const Planpunkt ende2{minusP.x + 5.0 * s * CosG(gegen), minusP.y + 5.0 * s * SinG(gegen)};
    z.linie(minusP, ende2);
    if (s < 0) {
        Pfeil(z, ende2.x, ende2.y, alf);
        beschriften();
    }
}

void Schnittpunkt(BVZeichnung& z, double KoX, double KoY, double alf1, double alf2)
{
    z.stiftbreite = 2;
    // Each intersection gets four spokes of length 3, at ±90° to both alf1 and alf2, drawn with
    // pen width 2.
    for (double alf : {alf1, alf2}) {
        for (double r : {Norm360(alf + 90.0), Norm360(alf - 90.0)})
            z.linie({KoX, KoY}, {KoX + 3.0 * CosG(r), KoY + 3.0 * SinG(r)});
    }
}

void Massstab(BVZeichnung& z, double Scalierung)
{
    // The bar sits one unit inside the plot edge: with R = 10, s = 9, the bar runs from (−9, 9) to
    // (−4, 9), with ticks ±0.5 and the "5 sm" label at (−7, 9).
    const double s = Scalierung - 1.0;
    z.stiftbreite = 2;
    z.linie({-s, s}, {5.0 - s, s});
    z.linie({-s, s - 0.5}, {-s, s + 0.5});
    z.linie({5.0 - s, s - 0.5}, {5.0 - s, s + 0.5});
    z.stiftbreite = 1;
    BVElement p;
    p.art = BVElement::Art::Punkt;
    p.von = {2.0 - s, s};
    p.stiftbreite = 1;
    z.elemente.push_back(p);
    BVElement t;
    t.art = BVElement::Art::Text;
    t.von = p.von;
    t.stiftbreite = 1;
    t.text = "5 sm";
    z.elemente.push_back(t);
    z.position = p.von;
}

BVZeichnung BV_Grafik(const OrtErgebnis& f, const std::array<Standlinie, 3>& l)
{
    BVZeichnung z;
    z.kennwerte = "Ort " + f.breite + " " + f.laenge + ", BV " + f.bv;
    // The half-size is 6 beyond the largest |dh| or distance: dh of 2, −7.5 and 0 with d = 3 give
    // R = 13.5; the third line's dh counts even in a two-line fix.
    z.R = 6.0 + std::max({std::fabs(l[0].dh), std::fabs(l[1].dh), std::fabs(l[2].dh), f.d});
    const double R = z.R;
    z.stiftbreite = 2;
    z.linie({0, -R}, {0, R});
    z.linie({-R, 0}, {R, 0});
    Azimut(z, f.fuss[0].x, f.fuss[0].y, f.theta[0], l[0].Az, l[0].dh);
    Azimut(z, f.fuss[1].x, f.fuss[1].y, f.theta[1], l[1].Az, l[1].dh);
    Schnittpunkt(z, f.p12.x, f.p12.y, f.theta[0], f.theta[1]);
    if (f.linien == 3) {
        Azimut(z, f.fuss[2].x, f.fuss[2].y, f.theta[2], l[2].Az, l[2].dh);
        Schnittpunkt(z, f.p13.x, f.p13.y, f.theta[0], f.theta[2]);
        Schnittpunkt(z, f.p23.x, f.p23.y, f.theta[1], f.theta[2]);
    }
    BVElement kreis;
    kreis.art = BVElement::Art::Kreis;
    kreis.von = f.F;
    kreis.radius = 0.5;
    // The fix circle and point take pen width 2, left by the last Schnittpunkt call.
    kreis.stiftbreite = z.stiftbreite;
    z.elemente.push_back(kreis);
    BVElement punkt;
    punkt.art = BVElement::Art::Punkt;
    punkt.von = f.F;
    punkt.stiftbreite = z.stiftbreite;
    z.elemente.push_back(punkt);
    Massstab(z, R);
    return z;
}

BVQuadrat BV_Quadrat(int breite, int hoehe)
{
    BVQuadrat q;
    // Example: 300 × 200 gives a side of 200 with links 50 and oben 0; negative sizes give a side
    // of 0.
    q.seite = std::max(0, std::min(breite, hoehe));
    q.links = (breite - q.seite) / 2;
    q.oben = (hoehe - q.seite) / 2;
    return q;
}

}  // namespace pelagrix
