/*
 * Computes the rhumb line and the great circle between two positions, the whole-degree meridians
 * the great circle crosses, and the window's texts and protocol lines. Grosskreis_Berechnen reads
 * the four position boxes latitudes first and stops on a bad box or on identical positions. It
 * then evaluates both routes, formats five results rounded to a tenth and builds the crossing list
 * from the unrounded initial course. Any exception inside, including a non-finite result caught by
 * Endlich, clears every result text and leaves message 100.
 */
#include "terrestrial/modGrosskreis.h"

#include "core/modAllgemein.h"
#include "core/modFormat.h"
#include "core/modProtokollsatz.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pelagrix {

namespace {

// A non-finite value is a failure of the command (conventions): the caller's trap reports it.
double Endlich(double x)
{
    if (!std::isfinite(x)) throw std::domain_error("nicht endlich");
    return x;
}

// A direction reduced into [0, 360): a negative value gains 360, and what lands on 360 itself
// after rounding (−1e-15 + 360) is 0.
double Richtung(double k)
{
    if (k < 0) k += 360.0;
    if (k >= 360.0) k -= 360.0;
    return k;
}

// Longitude of a meridian candidate: plus 360 below −180, minus 360 above 180.
double Meridian(double l)
{
    if (l < -180.0) l += 360.0;
    if (l > 180.0) l -= 360.0;
    return l;
}

// Strict at both ends and indifferent to the order of p and q, so a longitude lying exactly on a
// meridian is never between.
bool Echt_zwischen(double x, double p, double q)
{
    return std::min(p, q) < x && x < std::max(p, q);
}

std::string Meridianzeile(double lk, double phi)
{
    double kopie = phi;
    double m = Grad_zu_Minuten(kopie);
    // When the minutes come out as a full 60, the degree is carried: phi 45.99999 becomes 46 with
    // 0.0', and Sgn keeps southern latitudes on their side.
    if (std::fabs(m) == 60.0) {
        phi = Fix(phi) + Sgn(phi);
        m = 0.0;
    }
    std::string ew;
    // Meridians 0 and 180 belong to neither side, so they get no side letter.
    if (lk == 0.0 || std::fabs(lk) == 180.0)
        ew = "   ";
    else
        ew = lk < 0 ? "W" : "E ";
    return Format(std::fabs(lk), "000°") + ew + Format(Int(std::fabs(phi)), "   00°") + Format(std::fabs(m), "00.0'")
        + (phi < 0 ? "S" : "N");
}

// Six lines: a blank, the notice, a blank, "auf", a blank and the given last line.
std::vector<std::string> Hinweis(const std::string& letzteZeile)
{
    return {" ", "       Kurslinie liegt", " ", "               auf", " ", letzteZeile};
}

}  // namespace

// One fold is enough for inputs within ±180. Example: from 170 to −170, dl is −340, which becomes
// 20, eastwards across the 180th meridian.
double Laengendifferenz(double lambda1, double lambda2)
{
    double dl = lambda2 - lambda1;
    if (dl < -180.0) dl += 360.0;
    if (dl > 180.0) dl -= 360.0;
    return dl;
}

double Laenge_normieren(double l)
{
    // A dead-reckoned longitude may lie several turns away (600 sm east near the pole).
    if (l > 180.0 || l <= -180.0) {
        // fmod keeps the sign of l, so the result lies in (−360, 360) and one fold reaches (−180,
        // 180]: 572.98 becomes 212.98 and then −147.02.
        l = std::fmod(l, 360.0);
        if (l > 180.0) l -= 360.0;
        if (l <= -180.0) l += 360.0;
    }
    return l;
}

bool Gleicher_Ort(double phi1, double lambda1, double phi2, double lambda2)
{
    // The second test catches 180 against −180: their difference of −360 folds to 0.
    return phi1 == phi2 && (lambda1 == lambda2 || Laengendifferenz(lambda1, lambda2) == 0.0);
}

double Meridionalteile(double phi1, double phi2)
{
    // The sign follows φ2 − φ1 and is positive northwards; near ±90° the tangent grows without
    // bound.
    return (10800.0 / PI) * std::log(TanG(45.0 + phi2 / 2.0) / TanG(45.0 + phi1 / 2.0));
}

Loxodrome Loxodrome_berechnen(double phi1, double lambda1, double phi2, double lambda2)
{
    const double dphi = phi2 - phi1;
    const double dl = Laengendifferenz(lambda1, lambda2);
    const double dmp = Meridionalteile(phi1, phi2);
    // dl is in degrees, so 3600·dl² is (60·dl)² in minutes, combined with dmp in minutes. This d
    // only serves the course; the distance is computed below.
    const double d = std::sqrt(3600.0 * dl * dl + dmp * dmp);
    double k;
    // A pure east–west line gets exactly 90 or 270, so the distance branch below picks the
    // parallel formula; a computed arccos of 0 could miss 90 by rounding.
    if (dmp == 0.0 && dl != 0.0) {
        k = dl > 0 ? 90.0 : 270.0;
    } else {
        // The course is the arccos of the northing share, negated for a westward dl, then brought
        // into [0, 360). Example: dmp/d = 0.5 with dl < 0 gives −60, which becomes 300.
        k = dl >= 0 ? ArcCosG(dmp / d) : -ArcCosG(dmp / d);
        k = Richtung(k);
    }
    Loxodrome r;
    r.kurs = k;
    // The distance is the latitude difference over cos k; along a parallel cos k is 0, so the
    // departure cos φ1 · 60 · dl is used instead.
    r.distanz = (k != 90.0 && k != 270.0) ? std::fabs(60.0 * dphi / CosG(k)) : std::fabs(CosG(phi1) * 60.0 * dl);
    return r;
}

Grosskreis Grosskreis_berechnen(double phi1, double lambda1, double phi2, double lambda2)
{
    const double dl = Laengendifferenz(lambda1, lambda2);
    Grosskreis r;
    // Rounding can push the cosine of the arc past ±1 for (nearly) identical or antipodal
    // positions; those are valid routes, not a failure.
    const double c = SinG(phi1) * SinG(phi2) + CosG(phi1) * CosG(phi2) * CosG(dl);
    // The arc in degrees times 60 gives sea miles.
    r.distanz = 60.0 * ArcCosG(std::clamp(c, -1.0, 1.0));

    const double y = SinG(dl);
    // Initial course from y = sin Δλ and x = cos φ1 tan φ2 − sin φ1 cos Δλ: the arccos of x over
    // the hypotenuse, with the sign taken from y, so an eastward Δλ gives an easterly course.
    const double x = CosG(phi1) * TanG(phi2) - SinG(phi1) * CosG(dl);
    const double r1 = std::sqrt(x * x + y * y);
    r.anfangskurs = Richtung(y >= 0 ? ArcCosG(x / r1) : -ArcCosG(x / r1));

    // The final course is the initial course from the destination back to the start (Δλ negated,
    // latitudes swapped), turned by 180. Since b lies in [0, 360), 360 is subtracted only above
    // 360, so b = 180 leaves a final course of 360 for due north.
    const double y2 = -SinG(dl);
    const double x2 = CosG(phi2) * TanG(phi1) - SinG(phi2) * CosG(dl);
    const double r2 = std::sqrt(x2 * x2 + y2 * y2);
    double b = y2 >= 0 ? ArcCosG(x2 / r2) : -ArcCosG(x2 / r2);
    if (b < 0) b += 360.0;
    double ek = b + 180.0;
    if (ek > 360.0) ek -= 360.0;
    r.endkurs = ek;
    return r;
}

namespace {

// The route runs along a meridian or along the equator: the list shows a notice, not crossings.
bool Meridianlinie(double anfangskurs)
{
    // Rounded to a tenth, so an initial course of 179.96 counts as a meridian route.
    const double akGerundet = Runden(anfangskurs, 1);
    return akGerundet == 0.0 || akGerundet == 180.0;
}

}  // namespace

std::vector<Meridianschnitt> Meridianschnitte(double phi1, double lambda1, double phi2, double lambda2,
                                              double anfangskurs)
{
    // Along a meridian or along the equator there are no crossing latitudes to list.
    if (Meridianlinie(anfangskurs) || (phi1 == 0.0 && phi2 == 0.0)) return {};

    // A start latitude of 0 is replaced by 0.000001, so sin p1 is not zero in the vertex longitude
    // and Sgn gives the northern side.
    const double p1 = phi1 == 0.0 ? 0.000001 : phi1;
    // Vertex of the great circle: cos φV = |sin K|·cos φ1 on the start's hemisphere, and tan(λV −
    // λ1) = 1/(tan K · sin φ1), folded once into ±180.
    const double phiV = Endlich(Sgn(p1) * ArcCosG(std::fabs(SinG(anfangskurs)) * CosG(p1)));
    double lambdaV = lambda1 + AtnG(1.0 / (TanG(anfangskurs) * SinG(p1)));
    if (lambdaV > 180.0) lambdaV -= 360.0;
    if (lambdaV < -180.0) lambdaV += 360.0;
    Endlich(lambdaV);

    std::vector<Meridianschnitt> schnitte;
    const long long a = static_cast<long long>(Fix(lambda1));
    const long long b = static_cast<long long>(Fix(lambda2));
    // Example: λ1 = 170 and λ2 = −170 first give s = −1. The product is negative and 170 + 170 >
    // 180, so s flips to 1 (east), and n = ((−340) mod 360 + 360) mod 360 = 20 steps.
    long long s = lambda2 > lambda1 ? 1 : -1;
    if (lambda1 * lambda2 < 0 && std::fabs(lambda1) + std::fabs(lambda2) > 180.0)
        s = -s;  // the route crosses the 180th meridian
    // Whole-degree steps from a to b in the direction s, across the 180th meridian too:
    // |a − b| counts them only while the route stays on one side of it.
    const long long n = ((s * (b - a)) % 360 + 360) % 360;

    // Visits a, a + s, … up to b, each folded by Meridian. The first meridian is skipped when the
    // start lies strictly between it and the next one, i.e. it lies behind the route; the last is
    // skipped when the destination lies strictly before it, i.e. it is not yet reached.
    for (long long k = 1; k <= n + 1; ++k) {
        const double lk = Meridian(static_cast<double>(a + s * (k - 1)));
        if (k == 1 && Echt_zwischen(lambda1, lk, Meridian(static_cast<double>(a + s)))) continue;
        if (k == n + 1 && Echt_zwischen(lambda2, Meridian(lk - static_cast<double>(s)), lk)) continue;
        // Latitude of the crossing from the vertex: tan φ = tan φV · cos(λV − λ).
        schnitte.push_back({lk, Endlich(AtnG(TanG(phiV) * CosG(lambdaV - lk)))});
    }
    return schnitte;
}

std::vector<std::string> Meridianschnittpunkte(double phi1, double lambda1, double phi2, double lambda2,
                                               double anfangskurs)
{
    // The meridian test comes first, so a north–south route that starts and ends on the equator
    // shows the meridian notice.
    if (Meridianlinie(anfangskurs)) return Hinweis("           Meridian!");
    if (phi1 == 0.0 && phi2 == 0.0) return Hinweis("           Äquator!");
    std::vector<std::string> zeilen{""};
    for (const Meridianschnitt& m : Meridianschnitte(phi1, lambda1, phi2, lambda2, anfangskurs))
        zeilen.push_back(Meridianzeile(m.laenge, m.breite));
    return zeilen;
}

bool Ortsfeld_lesen(Ortseingaben& e, int i, double& wert, Rechenmeldungen& meldungen)
{
    std::string& t = e.masken[static_cast<std::size_t>(i)];
    // The '_' to '0' replacement is written into the stored text, so e.masken keeps the completed
    // text even when reading then fails.
    std::replace(t.begin(), t.end(), '_', '0');
    const bool breite = i % 2 == 0;
    const double w = Winkel_lesen(t, e.buchstaben[static_cast<std::size_t>(i)], breite ? 90.0 : 180.0);
    if (w == UNGUELTIGER_WINKEL) {
        meldungen.push_back({1, breite ? " 'Breite'" : " 'Länge'", "mskEingabe(" + std::to_string(i) + ")"});
        return false;
    }
    wert = w;
    return true;
}

GrosskreisAusgang Grosskreis_Berechnen(const Ortseingaben& eingaben)
{
    GrosskreisAusgang r;
    r.eingaben = eingaben;
    try {
        // Order of reading: start latitude, destination latitude, start longitude, destination longitude.
        if (!Ortsfeld_lesen(r.eingaben, 0, r.phi1, r.meldungen)) return r;
        if (!Ortsfeld_lesen(r.eingaben, 2, r.phi2, r.meldungen)) return r;
        if (!Ortsfeld_lesen(r.eingaben, 1, r.lambda1, r.meldungen)) return r;
        if (!Ortsfeld_lesen(r.eingaben, 3, r.lambda2, r.meldungen)) return r;
        // Identical positions end the command with message 3 before any formula runs; otherwise
        // the rhumb course would take dmp/d as 0/0.
        if (Gleicher_Ort(r.phi1, r.lambda1, r.phi2, r.lambda2)) {
            r.meldungen.push_back({3, "", "mskEingabe(0)"});
            return r;
        }

        r.loxodrome = Loxodrome_berechnen(r.phi1, r.lambda1, r.phi2, r.lambda2);
        r.grosskreis = Grosskreis_berechnen(r.phi1, r.lambda1, r.phi2, r.lambda2);
        // Each result passes Endlich before rounding, so a NaN or infinite value throws into the
        // trap below instead of being shown.
        r.loxodromeDistanz = Format(Runden(Endlich(r.loxodrome.distanz), 1), "0.0 sm");
        r.loxodromerKurs = Format(Runden(Endlich(r.loxodrome.kurs), 1), "0.0 °");
        r.distanz = Format(Runden(Endlich(r.grosskreis.distanz), 1), "0.0 sm");
        r.anfangskurs = Format(Runden(Endlich(r.grosskreis.anfangskurs), 1), "0.0 °");
        r.endkurs = Format(Runden(Endlich(r.grosskreis.endkurs), 1), "0.0 °");
        // The crossings use the unrounded initial course; only its text is rounded.
        r.schnittpunkte = Meridianschnittpunkte(r.phi1, r.lambda1, r.phi2, r.lambda2, r.grosskreis.anfangskurs);
        r.berechnet = true;
    } catch (const std::exception&) {
        r.meldungen.push_back({100, BERECHNEN_FEHLERFALLE, ""});
        r.berechnet = false;
        // On failure the five texts become empty strings and the list is cleared, while phi,
        // lambda and the two result structs keep what was already set.
        r.distanz = r.anfangskurs = r.endkurs = r.loxodromeDistanz = r.loxodromerKurs = std::string();
        r.schnittpunkte.clear();
    }
    return r;
}

std::vector<std::string> Grosskreis_Protokollzeilen(const GrosskreisAnzeige& a, Rechenmeldungen& meldungen)
{
    // The rhumb-line distance text decides: "---" means there is no result to record.
    if (a.loxodromeDistanz == KEIN_WERT) {
        meldungen.push_back({2, "", ""});
        return {};
    }
    const auto& m = a.eingaben.masken;
    const auto& b = a.eingaben.buchstaben;
    // Latitude labels 40 wide, longitude labels 39: the 8- and 9-character texts end together.
    Protokollsatz s(40);
    s.text(Protokollsatz::auffuellen("Eingaben:      Breite Startort", 40) + m[0] + b[0] + "  " + a.wegpunktStart);
    s.text(Protokollsatz::auffuellen("               Länge Startort", 39) + m[1] + b[1]);
    s.text(Protokollsatz::auffuellen("               Breite Zielort", 40) + m[2] + b[2] + "  " + a.wegpunktZiel);
    s.text(Protokollsatz::auffuellen("               Länge Zielort", 39) + m[3] + b[3]);
    s.ergebnis("Distanz =", a.distanz);
    s.ergebnis("Anfangskurs =", a.anfangskurs);
    s.ergebnis("Endkurs =", a.endkurs);
    s.ergebnis("Loxodrome Distanz =", a.loxodromeDistanz);
    s.ergebnis("Loxodromer Kurs =", a.loxodromerKurs);
    return s.zeilen();
}

}  // namespace pelagrix
