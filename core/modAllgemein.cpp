#include "core/modAllgemein.h"

#include "core/modFormat.h"

#include <cstdlib>
#include <stdexcept>

namespace pelagrix {

double ArcSinG(double x)
{
    if (x == 1.0) return 90.0;
    if (x == -1.0) return -90.0;
    return std::atan(x / std::sqrt(1.0 - x * x)) * 180.0 / PI;
}

double ArcCosG(double x)
{
    if (x == 1.0) return 0.0;
    if (x == -1.0) return 180.0;
    return (std::atan(-x / std::sqrt(1.0 - x * x)) + 2.0 * std::atan(1.0)) * 180.0 / PI;
}

double Norm360(double& a)
{
    a = a - 360.0 * Int(a / 360.0);
    // A tiny negative angle lands on 360 itself after rounding (-1e-15 + 360 == 360); a
    // direction is below 360.
    if (a >= 360.0) a = 0.0;
    return a;
}

double Runden(double a, short n)
{
    const double p = std::pow(10.0, static_cast<double>(n));
    if (a < 0) return -Int(-a * p + 0.5) / p;
    return Int(a * p + 0.5) / p;
}

double GradMin_zu_Grad(double& v)
{
    const double g = Int(std::fabs(v));
    const double f = std::fabs(v) - g;
    v = Sgn(v) * (g + f * (5.0 / 3.0));
    return v;
}

double Grad_zu_Minuten(double& a)
{
    double m = Sgn(a) * (std::fabs(a) - Int(std::fabs(a))) * 60.0;
    m = Sgn(m) * Int((std::fabs(m) + 0.05) * 10.0) * 0.1;
    a = m;
    return m;
}

namespace {

// Shared by the three text forms: degrees with a carried 60' and the minutes, without a letter.
// Positions show magnitudes (the letter carries the sign); a direction shows its value as is.
std::string GradMinutenText(double a, const char* gradMaske, bool betrag)
{
    double kopie = a;
    double m = Grad_zu_Minuten(kopie);
    if (std::fabs(m) == 60.0) {
        a = Fix(a) + Sgn(a);
        m = 0.0;
    }
    if (betrag) {
        a = std::fabs(a);
        m = std::fabs(m);
    }
    return Format(Fix(a), gradMaske) + Format(m, "00.0'");
}

}  // namespace

std::string Format_Breite(double a)
{
    const char* buchstabe = a < 0 ? "S" : "N";
    return GradMinutenText(a, "00°", true) + buchstabe;
}

std::string Format_Laenge(double a)
{
    const char* buchstabe = a < 0 ? "W" : "E";
    return GradMinutenText(a, "000°", true) + buchstabe;
}

std::string Format_Winkel(double a)
{
    return GradMinutenText(a, "000°", false);
}

std::string Maske_bereinigen(std::string& t)
{
    std::string s;
    s.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '\'' || c == ',') continue;
        // "°" is two bytes in UTF-8 (C2 B0)
        if (static_cast<unsigned char>(c) == 0xC2 && i + 1 < t.size()
            && static_cast<unsigned char>(t[i + 1]) == 0xB0) {
            s += ',';
            ++i;
            continue;
        }
        s += c;
    }
    t = s;
    return s;
}

double Winkel_lesen(const std::string& t, const std::string& buchstabe, double grenze)
{
    std::string s = t;
    Maske_bereinigen(s);
    double v = 0.0;
    // An unreadable text is not an input problem but a failure of the command (error trap).
    if (!Zahl_lesen(s, v)) throw std::invalid_argument("Winkel_lesen: keine Zahl");
    if (v > grenze || Runden(v - Fix(v), 3) > 0.599) return UNGUELTIGER_WINKEL;
    if (buchstabe == "S" || buchstabe == "W") v = -v;
    return GradMin_zu_Grad(v);
}

}  // namespace pelagrix
