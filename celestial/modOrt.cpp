/*
 * Turns two or three position lines into a fix on a flat chart in nautical miles, with x east and
 * y north, centred on the dead-reckoning position of the last line used. Each line runs through
 * its intercept point, dh along the azimuth, at right angles to that azimuth. Standlinien_parallel
 * rejects pairs that cannot meet, and Schnittpunkt_berechnen intersects each pair.
 * Position_berechnen averages the pairwise intersections, turns the fix into distance and bearing,
 * and sails it onto the globe. Ort_Protokoll builds the window's protocol lines from the texts
 * shown, one column per position line.
 */
#include "celestial/modOrt.h"

#include "celestial/modVersegelung.h"
#include "core/modAllgemein.h"
#include "core/modFormat.h"
#include "core/modProtokollsatz.h"

#include <cmath>
#include <stdexcept>

namespace pelagrix {

namespace {

double E(double x)
{
    // Any non-finite coordinate, bearing or sailed position throws here, so the catch in
    // Position_berechnen turns it into message 100 instead of showing it.
    if (!std::isfinite(x)) throw std::domain_error("Position_berechnen: Wert nicht endlich");
    return x;
}

// Azimuths are rounded to 0.1°, so they are compared in whole tenths: a difference of exactly
// 180° may otherwise miss by the last binary place and divide by almost nothing.
long long Zehntel(double az) { return std::llround(az * 10.0); }

// True for azimuth 090° or 270°, whose position line runs north–south and would need the infinite
// slope TanG(−Az). The modulo is made non-negative first, so that −90.0 counts too.
bool Nord_Sued(double Az)
{
    const long long z = ((Zehntel(Az) % 3600) + 3600) % 3600;
    return z == 900 || z == 2700;
}

// Gives the azimuth's direction in the plane, counted from east towards north. Az 0 gives 90
// (north), Az 90 gives 0 (east), and Az 30 gives Norm360(420) = 60.
double Theta(double Az) { return Norm360(90.0 + (360.0 - Az)); }

}  // namespace

bool Standlinien_parallel(double Az1, double Az2)
{
    // Example: 45.0 and 225.0 give 2250 − 450 = 1800, so they are parallel; 350.0 and 10.0 give
    // −3400, made 200, so they are not.
    const long long z = (((Zehntel(Az2) - Zehntel(Az1)) % 3600) + 3600) % 3600;
    return z == 0 || z == 1800;
}

// Requires non-parallel lines, which the caller checks with Standlinien_parallel; otherwise m1 −
// m2 or det would be zero.
Planpunkt Schnittpunkt_berechnen(const Standlinie& a, const Standlinie& b)
{
    const double t1 = Theta(a.Az), t2 = Theta(b.Az);
    Planpunkt p;
    if (!Nord_Sued(a.Az) && !Nord_Sued(b.Az)) {
        // Each line as y = m·x + b through its intercept point.
        const double x1 = a.dh * CosG(t1), y1 = a.dh * SinG(t1);
        const double x2 = b.dh * CosG(t2), y2 = b.dh * SinG(t2);
        const double m1 = TanG(-a.Az), m2 = TanG(-b.Az);
        const double b1 = y1 - x1 * m1, b2 = y2 - x2 * m2;
        p.x = (b2 - b1) / (m1 - m2);
        p.y = (b2 * m1 - b1 * m2) / (m1 - m2);
    } else {
        // A north-south line has no slope: both lines in the form x·cos θ + y·sin θ = Δh.
        const double det = CosG(t1) * SinG(t2) - SinG(t1) * CosG(t2);
        p.x = (a.dh * SinG(t2) - b.dh * SinG(t1)) / det;
        p.y = (CosG(t1) * b.dh - CosG(t2) * a.dh) / det;
    }
    return p;
}

OrtErgebnis Position_berechnen(int linien, const std::array<Standlinie, 3>& s)
{
    OrtErgebnis r;
    // Message 14 leaves the label at its default text, while message 15 already has it set to the
    // line count.
    if (linien != 2 && linien != 3) {
        r.meldung = 100;
        r.meldungstext = " cmdPosition";
        return r;
    }
    for (int k = 0; k < linien; ++k) {
        if (!s[k].hatErgebnis) {
            r.meldung = 14;
            return r;
        }
    }
    r.linien = linien;
    r.beschriftung = "BV vom Ok der " + std::to_string(linien) + ". Standlinie";

    // With three lines every pair must meet, because each pair's intersection enters the mean.
    if (Standlinien_parallel(s[0].Az, s[1].Az) ||
        (linien == 3 && (Standlinien_parallel(s[0].Az, s[2].Az) || Standlinien_parallel(s[1].Az, s[2].Az)))) {
        r.meldung = 15;
        return r;
    }

    try {
        for (int k = 0; k < linien; ++k) {
            // These per-line values are stored in the result; Schnittpunkt_berechnen recomputes
            // them itself from the lines.
            r.theta[k] = Theta(s[k].Az);
            r.fuss[k] = {s[k].dh * CosG(r.theta[k]), s[k].dh * SinG(r.theta[k])};
            r.m[k] = TanG(-s[k].Az);
            r.b[k] = r.fuss[k].y - r.fuss[k].x * r.m[k];
        }
        r.p12 = Schnittpunkt_berechnen(s[0], s[1]);
        if (linien == 2) {
            r.F = r.p12;
        } else {
            r.p13 = Schnittpunkt_berechnen(s[0], s[2]);
            r.p23 = Schnittpunkt_berechnen(s[1], s[2]);
            // The fix of three lines is the mean of the three pairwise intersections, the centre
            // of the triangle they form.
            r.F = {(r.p12.x + r.p13.x + r.p23.x) / 3.0, (r.p12.y + r.p13.y + r.p23.y) / 3.0};
        }
        const double x = E(r.F.x), y = E(r.F.y);
        double d = std::sqrt(x * x + y * y);

        // On an axis the direction is that of the axis; at the origin it does not matter.
        double B = 0;
        // B is the bearing from the origin, clockwise from north. Example: x = 3, y = 4 gives 90 −
        // 53.13 = 36.87, shown as 36.9, with d = 5.0; x = −3, y = −4 gives 36.87 + 180 = 216.87.
        if (x > 0 && y > 0) B = 90.0 - AtnG(y / x);
        else if (x > 0 && y < 0) B = std::fabs(AtnG(y / x)) + 90.0;
        else if (x < 0 && y < 0) B = AtnG(x / y) + 180.0;
        else if (x < 0 && y > 0) B = std::fabs(AtnG(y / x)) + 270.0;
        else if (x > 0) B = 90.0;
        else if (x < 0) B = 270.0;
        else if (y < 0) B = 180.0;
        B = Runden(E(B), 1);
        if (B >= 360.0) B = 0.0;  // a direction just west of north rounds up to the full turn
        // Course and distance are rounded before sailing, so the fix agrees with the BV text
        // shown.
        d = Runden(E(d), 1);
        r.d = d;
        r.B = B;

        // The last line's DR position is the plane's origin, so the sailing starts from it.
        const Standlinie& o = s[linien - 1];
        const Versegelt v = Mittelbreite_versegeln(o.phi, o.lambda, B, d);
        r.phi = E(v.phi);
        r.lambda = E(v.lambda);
    } catch (const std::exception&) {
        r.meldung = 100;
        r.meldungstext = " cmdPosition";
        return r;
    }
    r.bv = Format(r.d, "0.0 sm") + ", " + Format(r.B, "0.0°");
    r.breite = Format_Breite(r.phi);
    r.laenge = Format_Laenge(r.lambda);
    r.berechnet = true;
    return r;
}

OrtProtokoll Ort_Protokoll(const OrtProtokollTexte& t)
{
    OrtProtokoll p;
    // A first position line whose declination still reads "---" was never reduced.
    if (t.linie[0].ergebnisse[0] == "---") {
        p.meldung = 2;
        return p;
    }
    // The count is clamped to 1…3, so the column steps stay within the three-line array.
    const int n = t.linien < 1 ? 1 : (t.linien > 3 ? 3 : t.linien);

    // A row: the label padded to its width, the first value, then blanks and the next value.
    // The fillers are fixed, so columns line up only where the values are equally long.
    auto zeile = [&](const std::string& label, int breite, int fueller2, int fueller3, auto wert) {
        std::string z = Protokollsatz::auffuellen(label, breite) + wert(t.linie[0]);
        if (n >= 2) z += std::string(fueller2, ' ') + wert(t.linie[1]);
        if (n >= 3) z += std::string(fueller3, ' ') + wert(t.linie[2]);
        p.zeilen.push_back(z);
    };
    auto gestirn = [](const OrtProtokollLinie& l) {
        // Cut to 19 characters, not bytes.
        std::string s;
        int zeichen = 0;
        // A byte of the form 10xxxxxx continues a UTF-8 character and every other byte starts one,
        // so the loop stops at the first byte of the 20th character. Example: "Sonne - Unterrand"
        // has 17 characters and is kept whole.
        for (std::size_t i = 0; i < l.gestirn.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(l.gestirn[i]);
            if ((c & 0xC0) != 0x80 && ++zeichen > 19) break;
            s += l.gestirn[i];
        }
        return Protokollsatz::auffuellen(s, 19);
    };
    // ergebnis(i) makes a column reader for result slot i; slots 0 to 6 follow the rows below,
    // from declination to azimuth.
    auto ergebnis = [](int i) { return [i](const OrtProtokollLinie& l) { return l.ergebnisse[i]; }; };

    p.zeilen.push_back("Eingaben:");
    zeile("Datum", 24, 12, 12, [](const OrtProtokollLinie& l) { return l.datum; });
    zeile("Koppelort     Breite", 24, 13, 13, [](const OrtProtokollLinie& l) { return l.breite + l.breiteVz; });
    zeile(std::string(14, ' ') + "Länge", 24, 12, 12, [](const OrtProtokollLinie& l) { return l.laenge + l.laengeVz; });
    zeile("Uhrzeit [UT1]", 24, 14, 14, [](const OrtProtokollLinie& l) { return l.uhrzeit; });
    zeile("Gestirn", 24, 3, 3, gestirn);
    zeile("Sextantenablesung", 24, 14, 14, [](const OrtProtokollLinie& l) { return l.sextant; });
    zeile("Augeshöhe", 27, 18, 18, [](const OrtProtokollLinie& l) { return l.augeshoehe + " m"; });
    zeile("Indexberichtigung", 27, 17, 17, [](const OrtProtokollLinie& l) { return l.index + "'"; });
    p.zeilen.push_back("");
    p.zeilen.push_back("Ergebnisse:");
    zeile("Deklination", 24, 13, 13, ergebnis(0));
    zeile("Grw. Stundenwinkel", 24, 13, 13, ergebnis(1));
    zeile("Ortsstundenwinkel", 24, 13, 13, ergebnis(2));
    zeile("beobachtete Höhe", 24, 14, 14, ergebnis(3));
    zeile("berechnete Höhe", 24, 14, 14, ergebnis(4));
    zeile("Delta Höhe", 27, 18, 17, ergebnis(5));
    zeile("Azimut", 27, 16, 15, ergebnis(6));
    // The fix is written only when at least two lines are shown.
    if (n >= 2) {
        p.zeilen.push_back("");
        p.zeilen.push_back("Position:");
        p.zeilen.push_back(Protokollsatz::auffuellen("Breite", 32) + t.breite);
        p.zeilen.push_back(Protokollsatz::auffuellen("Länge", 32) + t.laenge);
        p.zeilen.push_back(Protokollsatz::auffuellen("BV", 32) + t.bv);
    }
    return p;
}

}  // namespace pelagrix
