#include "celestial/modFixguete.h"

#include "core/modAllgemein.h"
#include "core/modFormat.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pelagrix {

namespace {

double Abstand(Planpunkt a, Planpunkt b) { return std::hypot(a.x - b.x, a.y - b.y); }

BVElement Textelement(Planpunkt wo, std::string text, BVElement::Anker anker)
{
    BVElement t;
    t.art = BVElement::Art::Text;
    t.von = wo;
    t.text = std::move(text);
    t.anker = anker;
    return t;
}

void Linie(BVZeichnung& z, Planpunkt von, Planpunkt bis, bool gestrichelt)
{
    z.linie(von, bis);
    z.elemente.back().gestrichelt = gestrichelt;
}

// Where the line through p in direction (ux, uy) meets the square ±R: the parameters of its two
// ends, or false when it misses the square.
bool Im_Quadrat(Planpunkt p, double ux, double uy, double R, double& t0, double& t1)
{
    t0 = -1e300;
    t1 = 1e300;
    const double pos[2] = {p.x, p.y}, dir[2] = {ux, uy};
    for (int i = 0; i < 2; ++i) {
        if (std::fabs(dir[i]) < 1e-12) {
            if (std::fabs(pos[i]) > R) return false;
            continue;
        }
        double a = (-R - pos[i]) / dir[i], b = (R - pos[i]) / dir[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    return t0 < t1;
}

// A DR position relative to the fix's origin, in sm on the flat sheet.
Planpunkt Relativ(const Standlinie& l, const Standlinie& ursprung)
{
    double dl = l.lambda - ursprung.lambda;
    if (dl > 180) dl -= 360;
    if (dl < -180) dl += 360;
    return {dl * 60.0 * CosG((l.phi + ursprung.phi) / 2.0), (l.phi - ursprung.phi) * 60.0};
}

}  // namespace

double Schnittwinkel(double Az1, double Az2)
{
    const double d = std::fmod(std::fabs(Az1 - Az2), 180.0);
    return std::min(d, 180.0 - d);
}

Fixguete Fix_Guete(const OrtErgebnis& f, const std::array<Standlinie, 3>& l)
{
    Fixguete g;
    if (!f.berechnet) return g;
    g.linien = f.linien;
    g.schnittwinkel = Schnittwinkel(l[0].Az, l[1].Az);
    if (f.linien == 3) {
        g.schnittwinkel = std::min({g.schnittwinkel, Schnittwinkel(l[0].Az, l[2].Az), Schnittwinkel(l[1].Az, l[2].Az)});
        g.fehlerdreieck = std::max({Abstand(f.p12, f.p13), Abstand(f.p12, f.p23), Abstand(f.p13, f.p23)});
        g.angabe = "Fehlerdreieck " + Format(g.fehlerdreieck, "0.0") + " sm";
    } else {
        g.angabe = "Schnittwinkel " + Format(g.schnittwinkel, "0") + "°";
    }
    g.schleifend = g.schnittwinkel < SCHLEIFENDER_SCHNITT_GRAD;
    if (g.schleifend) g.warnung = SCHLEIFENDER_SCHNITT;
    return g;
}

void BV_Guete(BVZeichnung& z, const OrtErgebnis& f, const Fixguete& g)
{
    if (g.linien == 0) return;
    if (g.linien == 3) {
        BVElement hut;
        hut.art = BVElement::Art::Flaeche;
        hut.punkte = {f.p12, f.p13, f.p23};
        z.elemente.insert(z.elemente.begin(), hut);  // under the lines, not over them
    }
    const double rand = 0.97 * z.R;
    if (!g.warnung.empty()) {
        z.elemente.push_back(Textelement({-rand, -rand}, g.angabe, BVElement::Anker::UntenLinks));
        // The warning takes the bottom line and pushes the quality one line up.
        z.elemente.back().von.y += z.R / 14.0;
        z.elemente.push_back(Textelement({-rand, -rand}, g.warnung, BVElement::Anker::UntenLinks));
    } else {
        z.elemente.push_back(Textelement({-rand, -rand}, g.angabe, BVElement::Anker::UntenLinks));
    }
}

std::string Standlinie_Beschriftung(int nummer, double dh)
{
    const std::string betrag = Format(std::fabs(dh), "0.0");
    const std::string vz = betrag == "0,0" ? "" : (dh < 0 ? "-" : "+");
    return std::to_string(nummer) + ": " + vz + betrag + " sm";
}

BVZeichnung BV_Details(const BVZeichnung& grund, const OrtErgebnis& f, const std::array<Standlinie, 3>& l)
{
    BVZeichnung z;
    z.R = grund.R;
    const double R = z.R;
    if (!(R > 0) || f.linien < 2) return z;
    const Standlinie& ursprung = l[std::size_t(f.linien - 1)];

    z.stiftbreite = 1;
    for (int k = 0; k < f.linien; ++k) {
        // The position line runs at right angles to the azimuth through the intercept point.
        const double richtung = f.theta[std::size_t(k)] + 90.0;
        const double ux = CosG(richtung), uy = SinG(richtung);
        const Planpunkt p = f.fuss[std::size_t(k)];
        double t0 = 0, t1 = 0;
        if (!Im_Quadrat(p, ux, uy, R, t0, t1)) continue;
        const Planpunkt a{p.x + t0 * ux, p.y + t0 * uy}, b{p.x + t1 * ux, p.y + t1 * uy};
        Linie(z, a, b, true);
        // The label near the line's left end (its text runs to the right, into the sheet); the
        // lines' labels sit at different distances so that they do not cover each other.
        const Planpunkt links = a.x <= b.x ? a : b, rechts = a.x <= b.x ? b : a;
        const double anteil = 0.12 + 0.1 * k;
        const Planpunkt wo{links.x + anteil * (rechts.x - links.x), links.y + anteil * (rechts.y - links.y)};
        z.elemente.push_back(
            Textelement(wo, Standlinie_Beschriftung(k + 1, l[std::size_t(k)].dh), BVElement::Anker::UntenLinks));
    }

    // The DR position of the fix: a small square round the origin.
    const double q = R / 40.0;
    z.linie({-q, -q}, {q, -q});
    z.linie({q, -q}, {q, q});
    z.linie({q, q}, {-q, q});
    z.linie({-q, q}, {-q, -q});
    z.elemente.push_back(Textelement({q, -q}, "Ok", BVElement::Anker::ObenLinks));

    // A running fix: the lines' DR positions differ; the run goes from the first to the last.
    const Planpunkt start = Relativ(l[0], ursprung);
    if (std::hypot(start.x, start.y) >= 0.05) {
        z.stiftbreite = 2;
        z.linie(start, {0, 0});
        Pfeil(z, 0, 0, std::atan2(-start.y, -start.x) * 180.0 / PI);
        z.stiftbreite = 1;
        // The label beside the middle of the run, clear of the DR mark and the line labels.
        z.elemente.push_back(Textelement({start.x / 2.0 - R / 40.0, start.y / 2.0}, "Versegelung",
                                         BVElement::Anker::ObenRechts));
    }

    const double rand = 0.97 * R;
    z.elemente.push_back(Textelement({rand, rand}, "Mitte " + Format_Breite(ursprung.phi) + " " +
                                                       Format_Laenge(ursprung.lambda),
                                     BVElement::Anker::ObenRechts));
    return z;
}

}  // namespace pelagrix
