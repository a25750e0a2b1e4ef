#include "terrestrial/modRichtung.h"

#include "core/modAllgemein.h"
#include "core/modFormat.h"

#include <cmath>

namespace pelagrix {

namespace {
// Residues of the sums and arcsines here are a few units of the last place of 360
// (5.7e-14 each); any genuine direction of these tools is far more than this below 360.
constexpr double REST = 1e-9;
}  // namespace

double Ganze_Zahl(double wert)
{
    Endlicher_Wert(wert);
    const double r = std::nearbyint(wert);  // the default rounding mode: half to even
    if (r < -32768.0 || r > 32767.0) throw std::out_of_range("Ganze_Zahl: Überlauf");
    return r == 0.0 ? 0.0 : r;  // no -0
}

double Ganze_Zahl_lesen(const std::string& text)
{
    if (text.empty()) return 0.0;
    double v = 0.0;
    if (!Zahl_lesen(text, v)) throw std::invalid_argument("Ganze_Zahl_lesen: keine Zahl");
    return Ganze_Zahl(v);
}

double Richtungsfeld_lesen(const std::string& text) { return Kurs_runden(Ganze_Zahl_lesen(text)); }

double Missweisung_aus_Einstellung(const std::string& wert)
{
    double mw = 0.0;
    if (!Zahl_lesen(wert, mw)) throw std::invalid_argument("Mw Wert ist keine Zahl");
    return Ganze_Zahl(mw);
}

double Kurs_runden(double kurs)
{
    Endlicher_Wert(kurs);
    return Ganze_Zahl(Norm360(kurs));
}

double Richtung_ohne_Rest(double richtung)
{
    if (richtung < 360.0 && 360.0 - richtung < REST) return 0.0;
    return richtung;
}

double Mathematischer_Winkel(double kurs)
{
    return Norm360(90.0 + (360.0 - kurs));
}

double Endlicher_Wert(double wert)
{
    if (!std::isfinite(wert)) throw std::domain_error("Rechenfehler: Wert nicht endlich");
    return wert;
}

}  // namespace pelagrix
