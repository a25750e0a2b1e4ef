/*
 * Solves the navigational triangle for the computed altitude and azimuth and formats both for the
 * window. HoeheAzimut_berechnen rejects non-finite results and stops with message 8 when the
 * altitude is negative; the protocol then uses the window texts.
 */
#include "celestial/modHoeheAzimut.h"

#include "celestial/modWinkeltext.h"
#include "core/modAllgemein.h"
#include "core/modFormat.h"
#include "core/modProtokollsatz.h"

#include <cmath>
#include <stdexcept>

namespace pelagrix {

double Berechnete_Hoehe(double phi, double delta, double t)
{
    double s = CosG(t) * CosG(delta) * CosG(phi) + SinG(delta) * SinG(phi);
    // Only an excess below 1e-12 is clamped; anything larger is passed on unchanged.
    if (std::fabs(s) > 1.0 && std::fabs(s) - 1.0 < 1e-12) s = s > 0 ? 1.0 : -1.0;
    return ArcSinG(s);
}

double Azimut(double phi, double delta, double t)
{
    // Worked case φ 0, δ 0, t 90°: x = −1, y = 0, c = 0, ArcCosG 90, negated because x < 0, then
    // +360 gives 270°.
    const double x = -SinG(t);
    const double y = TanG(delta) * CosG(phi) - SinG(phi) * CosG(t);
    double az;
    if (x == 0.0) {
        az = 180.0;
    } else {
        double c = y / std::sqrt(x * x + y * y);
        // With x tiny against y the quotient may land one unit of the last place beyond ±1.
        if (c > 1.0) c = 1.0;
        if (c < -1.0) c = -1.0;
        az = x > 0 ? ArcCosG(c) : -ArcCosG(c);
    }
    if (az < 0) az += 360.0;
    return Runden(az, 1);
}

HoeheAzimutErgebnis HoeheAzimut_berechnen(double phi, double delta, double t)
{
    HoeheAzimutErgebnis r;
    r.hr = Berechnete_Hoehe(phi, delta, t);
    r.Az = Azimut(phi, delta, t);
    if (!std::isfinite(r.hr) || !std::isfinite(r.Az))
        throw std::domain_error("HoeheAzimut_berechnen: Ergebnis nicht endlich");
    // The numbers hr and Az are still returned, but both label texts keep "---".
    if (r.hr < 0) {
        r.meldung = 8;
        return r;
    }
    r.hrText = Gradminuten_Text(r.hr);
    r.azText = Format(r.Az, "0.0°");
    return r;
}

std::vector<std::string> HoeheAzimut_Protokoll(const HoeheAzimutTexte& e)
{
    // The first two labels are one character wider than the rest.
    const std::string einzug(15, ' ');
    Protokollsatz s(40);
    // These two lines are padded by hand rather than with zeile(), since their labels break the
    // common layout.
    s.text(Protokollsatz::auffuellen("Eingaben:      Breite des Koppelortes", 40) + e.breite + e.breiteVz)
        .text(Protokollsatz::auffuellen(einzug + "Deklination Gestirn", 40) + e.deklination + e.deklinationVz)
        .zeile(einzug + "Ortsstundenwinkel", e.stundenwinkel)
        .ergebnis("berechnete Höhe =", e.hr)
        .ergebnis("Azimut =", e.az);
    return s.zeilen();
}

}  // namespace pelagrix
