#include "core/modAntworttext.h"

#include <cctype>
#include <cstddef>

namespace pelagrix {

namespace {

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// A run of digits at i; its value, and i moved past it. Nothing when there is no digit.
std::optional<double> Ziffern(const std::string& t, std::size_t& i, int* anzahl = nullptr)
{
    const std::size_t anfang = i;
    double v = 0;
    while (i < t.size() && Ziffer(t[i])) v = v * 10 + (t[i++] - '0');
    if (anzahl) *anzahl = int(i - anfang);
    if (i == anfang) return std::nullopt;
    return v;
}

// Digits, then an optional ",digits", at i.
std::optional<double> Dezimalzahl(const std::string& t, std::size_t& i)
{
    const auto ganz = Ziffern(t, i);
    if (!ganz) return std::nullopt;
    double v = *ganz;
    if (i + 1 < t.size() && t[i] == ',' && Ziffer(t[i + 1])) {
        ++i;
        double teil = 0.1;
        while (i < t.size() && Ziffer(t[i])) {
            v += (t[i++] - '0') * teil;
            teil /= 10;
        }
    }
    return v;
}

// The first number of the text with a minus just before it.
std::optional<double> Erste_Zahl(const std::string& t)
{
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (!Ziffer(t[i])) continue;
        const bool minus = i > 0 && t[i - 1] == '-';
        const auto v = Dezimalzahl(t, i);
        return minus ? -*v : *v;
    }
    return std::nullopt;
}

const std::string GRAD = "\xC2\xB0";  // "°" in UTF-8

std::optional<double> Winkel(const std::string& t)
{
    const std::size_t grad = t.find(GRAD);
    if (grad == std::string::npos) return std::nullopt;
    // Degrees: the digits right before the sign.
    std::size_t anfang = grad;
    while (anfang > 0 && Ziffer(t[anfang - 1])) --anfang;
    if (anfang == grad) return std::nullopt;
    std::size_t i = anfang;
    const double g = *Ziffern(t, i);
    // Minutes: a decimal figure after the sign, closed by "'".
    i = grad + GRAD.size();
    while (i < t.size() && t[i] == ' ') ++i;
    const auto m = Dezimalzahl(t, i);
    if (!m || i >= t.size() || t[i] != '\'' || *m >= 60) return std::nullopt;
    bool negativ = false;
    for (std::size_t k = 0; k < anfang; ++k) {
        if (t[k] == '-') negativ = true;
        else if (t[k] != ' ') break;
    }
    // A hemisphere letter standing alone, before or after the figure ("S", not the S of "Süd").
    auto buchstabe = [&](std::size_t k) { return k < t.size() && std::isalpha(static_cast<unsigned char>(t[k])); };
    for (std::size_t k = 0; k < t.size(); ++k)
        if ((t[k] == 'S' || t[k] == 'W') && (k == 0 || !buchstabe(k - 1)) && !buchstabe(k + 1)
            && (k + 1 >= t.size() || static_cast<unsigned char>(t[k + 1]) < 0x80))
            negativ = true;
    const double v = g + *m / 60.0;
    return negativ ? -v : v;
}

std::optional<double> Uhrzeit(const std::string& t)
{
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (!Ziffer(t[i]) || (i > 0 && Ziffer(t[i - 1]))) continue;
        std::size_t k = i;
        int n = 0;
        const double h = *Ziffern(t, k, &n);
        if (n > 2 || k >= t.size() || t[k] != ':') continue;
        ++k;
        const auto m = Ziffern(t, k, &n);
        if (!m || n != 2 || *m >= 60 || h >= 24) continue;
        double s = 0;
        if (k < t.size() && t[k] == ':') {
            std::size_t j = k + 1;
            const auto sek = Ziffern(t, j, &n);
            if (sek && n == 2 && *sek < 60) s = *sek;
        }
        return h + *m / 60.0 + s / 3600.0;
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> Antwort_lesen(Antwortart art, const std::string& text)
{
    switch (art) {
    case Antwortart::Kurs:
    case Antwortart::Zahl: return Erste_Zahl(text);
    case Antwortart::Winkel: return Winkel(text);
    case Antwortart::Zeit: return Uhrzeit(text);
    }
    return std::nullopt;
}

}  // namespace pelagrix
