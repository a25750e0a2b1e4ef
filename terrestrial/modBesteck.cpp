/*
 * Computes dead reckoning from text inputs. Besteck_Berechnen reads the position boxes, and for
 * task 1 also course and distance, then either projects a destination with Koppeln or finds course
 * and distance by mid latitude or by Loxodrome_berechnen. Along the way it collects numbered
 * messages that either end the command or come before a result. Any exception thrown during this,
 * including a non-finite value caught by Endlich, becomes message 100 with empty results.
 * Besteck_Protokollzeilen turns the shown values back into protocol lines.
 */
#include "terrestrial/modBesteck.h"

#include "core/modAllgemein.h"
#include "core/modFormat.h"
#include "core/modProtokollsatz.h"

#include <cmath>
#include <stdexcept>

namespace pelagrix {

namespace {

double Endlich(double x)
{
    // NaN or infinity becomes an exception, so the catch in Besteck_Berechnen reports it as the
    // error trap instead of formatting it as a result.
    if (!std::isfinite(x)) throw std::domain_error("nicht endlich");
    return x;
}

// The course box after the reduction: the plain number without the binary residue of the
// subtraction (360,1 gives 0,1, not 0,10000000000002274).
std::string Kurstext(double k)
{
    double t = Runden(k, 10);
    // A value such as 359.99999999999 that rounds up to 360 is shown as 0, which keeps the box
    // inside [0, 360).
    if (t >= 360.0) t = 0.0;
    return Zahl_Text(t);
}

}  // namespace

Koppelort Koppeln(Besteckverfahren v, double phi1, double lambda1, double k, double dist)
{
    Koppelort r;
    if (v == Besteckverfahren::Mittelbreite) {
        // Mid latitude refuses distances over 600 sm before any arithmetic. The 60° note is
        // therefore set only for distances that pass this check.
        if (dist > 600.0) {
            r.abbruch = 4;
            return r;
        }
        r.hinweis60 = phi1 > 60.0;
        // The latitude change in minutes is the distance times the cosine of the course. For
        // example, 60 sm on course 0 gives dphi 60 and a destination one degree further north.
        const double dphi = dist * CosG(k);
        r.phi = phi1 + dphi / 60.0;
        if (r.phi > 90.0 || r.phi < -90.0) {
            r.abbruch = 6;
            return r;
        }
        // phi1 + dphi/120 equals the mean of the start and destination latitudes. The departure
        // divided by its cosine gives the longitude change in minutes.
        const double phim = phi1 + dphi / 120.0;
        const double dl = dist * SinG(k) / CosG(phim);
        r.lambda = Laenge_normieren(lambda1 + dl / 60.0);
        return r;
    }
    // Mercator sailing multiplies tan(course) by the difference in meridional parts. Tan is
    // unbounded at exactly 90 and 270, so pure east-west courses stay on the start latitude and
    // use its cosine instead.
    if (k != 90.0 && k != 270.0) {
        const double dphi = dist * CosG(k);
        r.phi = phi1 + dphi / 60.0;
        if (std::fabs(r.phi) > 90.0) {
            r.abbruch = 6;
            return r;
        }
        const double dmp = Meridionalteile(phi1, r.phi);
        r.lambda = Laenge_normieren(lambda1 + TanG(k) * dmp / 60.0);
    } else {
        r.phi = phi1;
        const double dl = dist * SinG(k) / CosG(phi1);
        r.lambda = Laenge_normieren(lambda1 + dl / 60.0);
    }
    return r;
}

Loxodrome Mittelbreite_Kurs_und_Distanz(double phi1, double lambda1, double phi2, double lambda2)
{
    const double dphi = phi2 - phi1;
    const double dl = Laengendifferenz(lambda1, lambda2);
    const double phim = (phi1 + phi2) / 2.0;
    const double p = dl * CosG(phim);
    double k;
    // A pure east or west run gets 90 or 270 directly. Otherwise a zero dphi is replaced by a tiny
    // value so the quotient p/q stays finite.
    if (dl > 0 && dphi == 0) {
        k = 90.0;
    } else if (dl < 0 && dphi == 0) {
        k = 270.0;
    } else {
        const double q = dphi == 0 ? 0.00000001 : dphi;
        // The arctangent is moved into [0, 360) by quadrant. For example, dphi −1 and p 1 give
        // AtnG(−1) = −45, plus 180 gives 135.
        k = AtnG(p / q);
        if (q < 0)
            k += 180.0;
        else if (p < 0)
            k += 360.0;
        if (k < 0) k += 360.0;
        if (k >= 360.0) k -= 360.0;
    }
    Loxodrome r;
    r.kurs = k;
    // Dividing by cos 90 would blow up, so exact east-west courses take the longitude difference
    // scaled by the cosine of the start latitude.
    r.distanz = (k != 90.0 && k != 270.0) ? std::fabs(60.0 * dphi / CosG(k)) : std::fabs(60.0 * dl * CosG(phi1));
    return r;
}

BesteckAusgang Besteck_Berechnen(const BesteckEingaben& eingaben)
{
    BesteckAusgang r;
    r.eingaben = eingaben;
    auto& m = r.meldungen;
    const bool mittelbreite = eingaben.verfahren == Besteckverfahren::Mittelbreite;
    try {
        // The boxes are read in order, and the first one that fails ends the command;
        // Ortsfeld_lesen is given m to report into.
        if (!Ortsfeld_lesen(r.eingaben.orte, 0, r.phi1, m)) return r;
        if (!Ortsfeld_lesen(r.eingaben.orte, 1, r.lambda1, m)) return r;

        if (eingaben.aufgabe == Besteckaufgabe::Zielort) {
            double kurs = 0;
            if (!Zahl_lesen(r.eingaben.kurs, kurs)) {
                m.push_back({1, " 'Kurs'", "txtEingabe(0)"});
                return r;
            }
            r.kurs = Norm360(kurs);
            // The reduced course is written back into the input text, so the box and the protocol
            // show 10 for an input of 370.
            r.eingaben.kurs = Kurstext(r.kurs);
            if (!Zahl_lesen(r.eingaben.distanz, r.distanz)) {
                m.push_back({1, " 'Distanz'", "txtEingabe(1)"});
                return r;
            }
            const Koppelort z = Koppeln(eingaben.verfahren, r.phi1, r.lambda1, r.kurs, r.distanz);
            if (z.abbruch == 4) {
                m.push_back({4, "", ""});
                return r;
            }
            // Message 5 is pushed before the check for 6, so a pole crossing from north of 60°
            // reports 5 and then 6.
            if (z.hinweis60) m.push_back({5, "", ""});
            if (z.abbruch == 6) {
                m.push_back({6, "", ""});
                return r;
            }
            r.phi2 = Endlich(z.phi);
            r.lambda2 = Endlich(z.lambda);
            r.ergebnis0 = Format_Breite(r.phi2);
            r.ergebnis1 = Format_Laenge(r.lambda2);
            r.berechnet = true;
            return r;
        }

        if (!Ortsfeld_lesen(r.eingaben.orte, 2, r.phi2, m)) return r;
        if (!Ortsfeld_lesen(r.eingaben.orte, 3, r.lambda2, m)) return r;
        // Identical positions give no course, and the focus goes to the first position box.
        if (Gleicher_Ort(r.phi1, r.lambda1, r.phi2, r.lambda2)) {
            m.push_back({3, "", "mskEingabe(0)"});
            return r;
        }
        const Loxodrome l = mittelbreite ? Mittelbreite_Kurs_und_Distanz(r.phi1, r.lambda1, r.phi2, r.lambda2)
                                         : Loxodrome_berechnen(r.phi1, r.lambda1, r.phi2, r.lambda2);
        r.kurs = Endlich(l.kurs);
        r.distanz = Endlich(l.distanz);
        // Only mid latitude checks the 600 sm limit and the 60° note here, after the calculation,
        // because Mittelbreite_Kurs_und_Distanz leaves both to its caller.
        if (mittelbreite) {
            if (r.distanz > 600.0) {
                m.push_back({4, "", ""});
                return r;
            }
            if (r.phi1 > 60.0 || r.phi2 > 60.0) m.push_back({5, "", ""});
        }
        r.ergebnis0 = Format(Runden(r.kurs, 1), "0.0 °");
        r.ergebnis1 = Format(Runden(r.distanz, 1), "0.0 sm");
        r.berechnet = true;
    } catch (const std::exception&) {
        m.push_back({100, BERECHNEN_FEHLERFALLE, ""});
        r.berechnet = false;
        r.ergebnis0.clear();
        r.ergebnis1.clear();
    }
    return r;
}

std::string Besteck_Protokolltitel(Besteckverfahren v)
{
    return v == Besteckverfahren::Mittelbreite ? "Besteckrechnung nach Mittelbreite"
                                               : "Besteckrechnung nach vergrößerter Breite";
}

std::vector<std::string> Besteck_Protokollzeilen(const BesteckAnzeige& a, Rechenmeldungen& meldungen)
{
    if (a.ergebnis0 == KEIN_WERT) {
        meldungen.push_back({2, "", ""});
        return {};
    }
    const auto& e = a.eingaben;
    const auto& m = e.orte.masken;
    const auto& b = e.orte.buchstaben;
    Protokollsatz s(40);
    s.text(Protokollsatz::auffuellen("Eingaben:      Breite Startort", 40) + m[0] + b[0] + "  " + a.wegpunktStart);
    s.text(Protokollsatz::auffuellen("               Länge Startort", 39) + m[1] + b[1]);
    if (e.aufgabe == Besteckaufgabe::Zielort) {
        s.text(Protokollsatz::auffuellen("               Kurs", 39) + e.kurs + " °");
        s.text(Protokollsatz::auffuellen("               Distanz", 39) + e.distanz + " sm");
        s.ergebnis("Breite Zielort =", a.ergebnis0);
        s.ergebnis("Länge Zielort =", a.ergebnis1);
    } else {
        s.text(Protokollsatz::auffuellen("               Breite Zielort", 40) + m[2] + b[2] + "  " + a.wegpunktZiel);
        s.text(Protokollsatz::auffuellen("               Länge Zielort", 39) + m[3] + b[3]);
        s.ergebnis("Kurs über Grund =", a.ergebnis0);
        s.ergebnis("Distanz =", a.ergebnis1);
    }
    return s.zeilen();
}

}  // namespace pelagrix
