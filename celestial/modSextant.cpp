/*
 * Reduces a sextant reading to an observed altitude. The body chooses the semi-diameter and
 * horizontal parallax, and Hoehe_beschicken applies index, dip, refraction and parallax in a fixed
 * order. Sextant_berechnen formats the intermediate and final values for the window, and
 * Sextant_Protokoll assembles the protocol record from the texts the window shows.
 */
#include "celestial/modSextant.h"

#include "celestial/modWinkeltext.h"
#include "core/modAllgemein.h"
#include "core/modFormat.h"
#include "core/modProtokollsatz.h"

#include <cmath>
#include <stdexcept>

namespace pelagrix {

double Sonnenradius(int tag, int monat)
{
    // Example: 1 January gives CosG(1) ≈ 1, so 16.3'; 1 July gives CosG(181) ≈ −1, so 15.7'.
    return 16.0 + 0.3 * CosG(30.0 * (monat - 1) + tag);
}

double Kimmtiefe(double Ah)
{
    // Example: Ah = 4 m gives 3.558'. A negative Ah yields NaN, which Hoehe_beschicken turns into
    // its exception.
    return 1.779 * std::sqrt(Ah);
}

double Refraktion(double z)
{
    return 3.5795053 * (3.430289 * (z - ArcSinG(0.9986047 * SinG(0.9967614 * z))) - 0.01115929 * z);
}

Hoehenbeschickung Hoehe_beschicken(double Hs, double Ib, double Ah, double SD, double HP)
{
    Hoehenbeschickung b;
    // Ib and the dip are in minutes and divided by 60; SD/120 is half the semi-diameter in
    // degrees.
    b.Ka = Hs + Ib / 60.0;
    b.Kimmtiefe = Kimmtiefe(Ah);
    const double h1 = b.Ka - b.Kimmtiefe / 60.0 + SD / 120.0;
    b.Refraktion = Refraktion(90.0 - h1);
    const double h2 = h1 - b.Refraktion / 60.0;
    b.Parallaxe = HP * CosG(h2) / 60.0;
    b.hb = h2 + b.Parallaxe + SD / 120.0;
    // A NaN from the dip passes through h1 and h2 into hb, so checking Ka and hb covers every
    // step.
    if (!std::isfinite(b.Ka) || !std::isfinite(b.hb))
        throw std::domain_error("Hoehe_beschicken: Ergebnis nicht endlich");
    return b;
}

const char* Sextant_Koerpertext(Sextantkoerper k)
{
    switch (k) {
    case Sextantkoerper::Sonne: return "Sonne";
    case Sextantkoerper::Mond: return "Mond";
    case Sextantkoerper::Planeten: return "Planeten";
    case Sextantkoerper::Fixsterne: return "Fixsterne";
    }
    return "";
}

std::string Sextant_Rahmentitel(Sextantkoerper k)
{
    return std::string(" Ergebnisse ") + Sextant_Koerpertext(k) + ": ";
}

bool Ablesung_gueltig(double v)
{
    // Example: 45.595 keeps the fraction 0.595 and is valid; 45.600 gives 0.6 and is refused.
    // Rounding to three places keeps a typed 0.599 valid even when it is stored a hair above.
    return Runden(v - Fix(v), 3) <= 0.599;
}

std::string Indexberichtigung_Boxtext(double ib)
{
    return Format(ib, "0.0");
}

Halbmesser Sextant_Halbmesser(Sextantkoerper k, bool oberrand, int tag, int monat, double hp)
{
    Halbmesser h;
    switch (k) {
    case Sextantkoerper::Sonne: h.SD = Sonnenradius(tag, monat); break;
    case Sextantkoerper::Mond:
        h.HP = hp;
        h.SD = 0.272493 * hp;
        break;
    case Sextantkoerper::Planeten: h.HP = hp; break;
    case Sextantkoerper::Fixsterne: break;
    }
    // Only Sun and Moon have a limb; for planets and stars the limb choice is ignored.
    if (oberrand && (k == Sextantkoerper::Sonne || k == Sextantkoerper::Mond)) h.SD = -h.SD;
    return h;
}

SextantErgebnis Sextant_berechnen(Sextantkoerper k, bool oberrand, double Hs, double Ib, double Ah, double hp,
                                  int tag, int monat)
{
    SextantErgebnis r;
    const Halbmesser h = Sextant_Halbmesser(k, oberrand, tag, monat, hp);
    r.SD = h.SD;
    r.HP = h.HP;
    r.werte = Hoehe_beschicken(Hs, Ib, Ah, r.SD, r.HP);
    r.index = Format(Ib, "00.0'");
    r.kimm = Gradminuten_Text(r.werte.Ka);
    r.hb = Gradminuten_Text(r.werte.hb);
    // The total correction is hb − Ka in minutes, rounded to 0.1. Ib is not part of it, because Ka
    // already includes it.
    r.gb = Format(Runden(60.0 * (r.werte.hb - r.werte.Ka), 1), "00.0'");
    return r;
}

std::vector<std::string> Sextant_Protokoll(const SextantTexte& e)
{
    const std::string rand = e.oberrand ? "Oberrand" : "Unterrand";
    std::string gestirn;
    switch (e.koerper) {
    case Sextantkoerper::Sonne:
        // Only the Sun's row carries the date, because its semi-diameter comes from it; the Moon
        // and planet rows carry HP instead.
        gestirn = "Gestirn:   Sonne " + rand + "/Ah = " + e.augeshoehe + "m  " + e.datum;
        break;
    case Sextantkoerper::Mond:
        gestirn = "Gestirn:   Mond " + rand + "/Ah = " + e.augeshoehe + "m HP = " + e.horizontalparallaxe + "'";
        break;
    case Sextantkoerper::Planeten:
        gestirn = "Gestirn:   Planet/Ah = " + e.augeshoehe + "m HP = " + e.horizontalparallaxe + "'";
        break;
    case Sextantkoerper::Fixsterne: gestirn = "Gestirn:   Fixstern/Ah = " + e.augeshoehe + "m"; break;
    }
    Protokollsatz s(40);
    s.text(gestirn)
        .zeile("Sextantenablesung", e.sextant)
        .zeile("Indexberichtigung", e.index)
        .strich(47)
        .zeile("Kimmabstand", e.kimm)
        .zeile("Gesamtbeschickung", e.gb)
        .strich(47)
        .zeile("beobachtete Höhe", e.hb);
    return s.zeilen();
}

}  // namespace pelagrix
