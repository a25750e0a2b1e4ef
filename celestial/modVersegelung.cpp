/*
 * Carries a position forward by mid-latitude sailing and turns the dialog's boxes into the result
 * texts. Versegelung_uebernehmen reads latitude, longitude, course and distance in that order and
 * stops at the first unreadable box with message 1. It then sails with Mittelbreite_versegeln and
 * splits both coordinates with Zerlegen into the degree and minute texts. Messages and the
 * completed boxes travel back in VersegelungErgebnis.
 */
#include "celestial/modVersegelung.h"

#include "celestial/modStandlinie.h"
#include "core/modAllgemein.h"
#include "core/modFormat.h"

#include <cmath>

namespace pelagrix {

namespace {

// Whole degrees and minutes with the carry of a rounded 60,0' into the degrees.
struct GradMinuten {
    double grad = 0, minuten = 0;
};
// Minutes of 59.95 and more would print as 60,0' in the format "00.0'", so they become one more
// degree and 0,0'. The degrees are those of |a|; the sign is left to the caller.
GradMinuten Zerlegen(double a)
{
    double m = a;
    Grad_zu_Minuten(m);
    double g = Int(std::fabs(a));
    m = std::fabs(m);
    if (m >= 59.95) {
        g += 1.0;
        m = 0.0;
    }
    return {g, m};
}

}  // namespace

Versegelt Mittelbreite_versegeln(double phi1, double lambda1, double kurs, double distanz)
{
    const double dphi = distanz * CosG(kurs);
    // The mid latitude is φ1 plus half of Δφ' in degrees: for d = 60 sm and K = 45°, Δφ' = 42.4',
    // so φm = φ1 + 0.35°.
    const double phim = phi1 + dphi / 120.0;
    const double dlambda = distanz * SinG(kurs) / CosG(phim);
    Versegelt v;
    v.phi = phi1 + dphi / 60.0;
    double l = lambda1 + dlambda / 60.0;
    // One turn covers a run past the date line; a longitude that is still out of range after it,
    // from a large Δλ' near the pole, is reduced with fmod. A non-finite value skips this and is
    // caught by the caller.
    if (l > 180.0) l -= 360.0;
    if (l < -180.0) l += 360.0;
    if (std::isfinite(l) && (l > 180.0 || l < -180.0)) {
        l = std::fmod(l, 360.0);
        if (l > 180.0) l -= 360.0;
        if (l < -180.0) l += 360.0;
    }
    v.lambda = l;
    return v;
}

VersegelungErgebnis Versegelung_uebernehmen(const VersegelungEingaben& eingaben)
{
    VersegelungErgebnis r;
    r.eingaben = eingaben;
    VersegelungEingaben& e = r.eingaben;
    // Returns a copy of r, so each failing check ends the command with the messages gathered so
    // far.
    auto fehler = [&](int nummer, const char* text, Versegelungsfeld fokus) {
        r.meldungen.push_back({nummer, text, fokus});
        return r;
    };
    auto winkel = [](std::string& box, const std::string& leer, const std::string& vz, double grenze) {
        if (!Passt_in_Maske(box, leer)) return UNGUELTIGER_WINKEL;
        box = Vervollstaendigen(box);
        return Winkel_lesen(box, vz, grenze);
    };

    const double phi1 = winkel(e.breite, LEER_BREITE, e.breiteVz, 90.0);
    if (phi1 == UNGUELTIGER_WINKEL) return fehler(1, " 'Breite'", Versegelungsfeld::Breite);
    const double lambda1 = winkel(e.laenge, LEER_LAENGE, e.laengeVz, 180.0);
    if (lambda1 == UNGUELTIGER_WINKEL) return fehler(1, " 'Länge'", Versegelungsfeld::Laenge);
    double K = 0, d = 0;
    if (!Zahl_lesen(e.kurs, K)) return fehler(1, " 'Kurs'", Versegelungsfeld::Kurs);
    if (!Zahl_lesen(e.distanz, d)) return fehler(1, " 'Distanz'", Versegelungsfeld::Distanz);
    // A distance over 600 sm gives message 1 but moves the focus nowhere.
    if (d > 600.0) return fehler(1, " 'Distanz'", Versegelungsfeld::Keines);
    // Message 5 above 60° N is only a note: the run is still computed and taken over.
    if (phi1 > 60.0) r.meldungen.push_back({5, "", Versegelungsfeld::Keines});

    const Versegelt v = Mittelbreite_versegeln(phi1, lambda1, K, d);
    if (!std::isfinite(v.phi) || !std::isfinite(v.lambda))
        return fehler(100, " cmdBerechnen_Click", Versegelungsfeld::Keines);
    const GradMinuten b = Zerlegen(v.phi), l = Zerlegen(v.lambda);
    // Two places of degrees is all the latitude box holds: a run over the pole from close to it
    // (100° and more) cannot be written and ends in the error trap, the dialog stays open.
    if (b.grad >= 100.0) return fehler(100, " cmdBerechnen_Click", Versegelungsfeld::Keines);
    r.phi = v.phi;
    r.lambda = v.lambda;
    r.breite = Format(b.grad, "00°") + Format(b.minuten, "00.0'");
    r.breiteVz = v.phi < 0 ? "S" : "N";
    r.laenge = Format(l.grad, "000°") + Format(l.minuten, "00.0'");
    r.laengeVz = v.lambda < 0 ? "W" : "E";
    r.uebernommen = true;
    return r;
}

}  // namespace pelagrix
