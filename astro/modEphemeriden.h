#pragma once
// The program's own low-precision almanac: Sun, Aries, Moon, Venus, Mars, Jupiter, Saturn and
// 80 navigational stars for an instant given in UT1.
//
// Usage: write the instant (and for a star its number) into Ephem_Eingabe(), call the operation
// of the body, read Ephem_Ergebnis().
//
//   Sun            Ephem_Sonne                                  -> Grt_Sonne, Dekl (Grt_Fruehlingspunkt)
//   Moon           Ephem_Fruehlingspunkt, then Ephem_Mond       -> Grt_Gestirn, Dekl, HP_Mond
//   Venus, Mars    Ephem_Fruehlingspunkt, then Ephem_Venus/Mars -> Grt_Gestirn, Dekl, HP_Planet
//   Jupiter,Saturn Ephem_Fruehlingspunkt, then Ephem_Jupiter/Saturn -> Grt_Gestirn, Dekl (parallax 0)
//   Star           Ephem_Fixstern (SternNr 1..80)               -> Sternwinkel, Dekl_Stern,
//                  Grt_Fruehlingspunkt; GHA = (Grt_Fruehlingspunkt + Sternwinkel) reduced by the caller
//
// There is exactly one engine state. Nothing is reset between calls and every operation writes
// only its own fields: windows rely on values an operation leaves alone (for instance they park
// another body's GHA in Grt_Sonne, or read Grt_Fruehlingspunkt after Ephem_Fixstern).
// The engine checks nothing: instants outside 1950..2050, a 31st of a 30-day month or a UT1 below
// 0 or from 24 h on are computed as given. Whether the range message is due is asked here
// (Almanach_Jahresmeldung_faellig); showing it is the windows' business.
//
// Two almanacs stand behind these operations: the program's own formulas ("Standard", described
// here) and the precise one ("Genau", modGenauerAlmanach.h), chosen once with Almanach_waehlen.
// The precise one writes the same result fields; the series workspace, the fundamental arguments
// and Ephem_Planet_Geo belong to the standard formulas alone.
//
// Standard library and ERFA only, so that anything can link it.

#include <array>
#include <string_view>

namespace pelagrix {

// Message 7 ("... von 1950 bis 2050 einsetzbar!") is due for a year below 1950 or above 2050, the
// span the engine's accuracy holds for; the windows show it and compute anyway.
inline bool Almanach_Jahresmeldung_faellig(double jahr) { return jahr < 1950 || jahr > 2050; }

// Written by the caller before each call.
struct EphemEingabe {
    double Jahr = 0;    // Gregorian calendar year
    double Monat = 0;   // 1..12
    double Tag = 0;     // day of month
    double UT1 = 0;     // decimal hours; values outside [0, 24) count into neighbouring days
    short SternNr = 0;  // 1..80, read only by Ephem_Fixstern
};

// Written by the operations; each field keeps its value until an operation overwrites it.
struct EphemErgebnis {
    double Grt_Fruehlingspunkt = 0;  // GHA Aries [0, 360): Ephem_Sonne, Ephem_Fruehlingspunkt, Ephem_Fixstern
    double Grt_Sonne = 0;            // GHA Sun [0, 360): Ephem_Sonne
    double Grt_Gestirn = 0;          // GHA of Moon or planet [0, 360)
    double Dekl = 0;                 // declination; after Ephem_Fixstern the catalogue declination
    double Rekt = 0;                 // right ascension: Sun (-180, 180), Moon and planets [0, 360)
    double Ekl_Breite = 0;           // geocentric ecliptic latitude; after Ephem_Fixstern the catalogue SHA
    double Sternwinkel = 0;          // apparent SHA of the star, not reduced
    double Dekl_Stern = 0;           // apparent declination of the star
    double HP_Mond = 0;              // arc minutes, multiple of 0.1
    double HP_Planet = 0;            // arc minutes, multiple of 0.1 (Venus, Mars, and the Moon's value);
                                     // after Jupiter or Saturn an intermediate value nobody reads
};

// The 18 fundamental arguments a + b*d in degrees, never reduced: the series take their sines
// directly, and reducing them would change the last digits of the sums.
struct EphemGrundargumente {
    double Lm = 0, Gm = 0, Fm = 0, D = 0, Om = 0;  // Moon
    double Ls = 0, Gs = 0;                        // Sun (series arguments only)
    double L2 = 0, G2 = 0, F2 = 0;                // Venus
    double L4 = 0, G4 = 0, F4 = 0;                // Mars
    double L5 = 0, G5 = 0;                        // Jupiter
    double L6 = 0, G6 = 0;                        // Saturn
    double G7 = 0;                                // Uranus
};

// Heliocentric and geocentric intermediates of the last planet computation.
struct EphemPlanetWerte {
    double l = 0, b = 0, r = 0;         // heliocentric longitude, latitude (degrees), radius vector (AU)
    double x = 0, y = 0, z = 0;         // geocentric rectangular, ecliptic of date (AU)
    double Delta = 0;                   // geocentric distance (AU)
    double x_Delta = 0, y_Delta = 0;    // direction cosines x/Delta, y/Delta
    double Laenge = 0;                  // geocentric ecliptic longitude (degrees)
};

// Number of slots of the series workspace; argument slots 3..10 are used.
inline constexpr int EPHEM_SLOTS = 11;

struct EphemZustand {
    EphemEingabe Eingabe;
    EphemErgebnis Ergebnis;

    // Time arguments
    double JD = 0;
    double MJD = 0;
    double Tage_J2000 = 0;  // d: days since 2000 January 1.5
    double Jh_J2000 = 0;    // T: Julian centuries since J2000.0
    double Jh_1900 = 0;     // T + 1: multiplier of the secular series terms

    // Sun
    double Sonne_L = 0;          // mean longitude [0, 360)
    double Sonne_g = 0;          // mean anomaly [0, 360)
    double Sonne_Laenge = 0;     // ecliptic longitude, not reduced
    double Ekliptikschiefe = 0;  // obliquity of the ecliptic
    double Sonne_Radius = 0;     // Sun-Earth distance (AU)

    EphemGrundargumente Grundargumente;

    // Series workspace (see Ephem_Reihe)
    std::array<double, EPHEM_SLOTS> Argumente{};  // slots 3..M: the body's arguments
    std::array<double, EPHEM_SLOTS> Term{};       // the term last added: coefficient, T flag, function, multipliers
    int N = 0;                                    // last term index
    int M = 0;                                    // last argument slot in use
    double Summe = 0;                             // series value

    // The Moon's ecliptic longitude (reduced) and distance in Earth radii from the last Ephem_Mond.
    double Mond_Laenge = 0;
    double Mond_Abstand = 0;

    EphemPlanetWerte Planet;
};

// The one engine state, and shortcuts to its input and result records.
EphemZustand& Ephem_Zustand();
inline EphemEingabe& Ephem_Eingabe() { return Ephem_Zustand().Eingabe; }
inline EphemErgebnis& Ephem_Ergebnis() { return Ephem_Zustand().Ergebnis; }

// Sun: time arguments, Sun, GHA Aries, Sun's declination, right ascension and GHA.
void Ephem_Sonne();
// Clock of the Moon and the planets: time arguments, Sun, GHA Aries, fundamental arguments,
// Jh_1900 and Sonne_Radius. Run it for the same instant right before Ephem_Mond or a planet.
void Ephem_Fruehlingspunkt();
void Ephem_Mond();
void Ephem_Venus();
void Ephem_Mars();
void Ephem_Jupiter();
void Ephem_Saturn();
// Geocentric position from the heliocentric l, b, r in Ephem_Zustand().Planet; used by the planets.
void Ephem_Planet_Geo();
// Star SternNr: apparent SHA (Sternwinkel) and declination (Dekl_Stern), and GHA Aries.
// A number outside 1..80 changes nothing at all.
void Ephem_Fixstern();

// A star's apparent place of the date from its mean place of J2000.0 (SHA and declination in
// degrees), as Ephem_Fixstern computes it: first-order precession, nutation where asked for (the
// pole star), annual aberration. T in Julian centuries since J2000.0, eps the obliquity of the
// ecliptic, sonneLaenge the Sun's ecliptic longitude. The SHA is not reduced. Changes no state;
// the star chart places its catalogue with it.
struct Sternort {
    double Sternwinkel = 0;
    double Dekl = 0;
};
Sternort Ephem_Sternort(double sha0, double dec0, double T, double eps, double sonneLaenge, bool nutation);

// Sums the whole series named by key ("MondP", "MondB", "MondR", "VenusP" ... "SaturnR") over
// terms 0..N with the Argumente slots 3..M, adding onto Summe. An unknown key adds nothing.
void Ephem_Reihe(std::string_view Schluessel);
// Number of terms of the series named by key; 0 for an unknown key.
int Ephem_Reihe_Termzahl(std::string_view Schluessel);

// Horizontal parallax in arc minutes rounded to tenths, halves away from zero.
double Ephem_HP_runden(double HP);

// The navigational stars: mean place at J2000.0. Numbers 9 and 54 carry proper motion, which
// Ephem_Fixstern adds; the table holds their J2000.0 values.
struct FixsternEintrag {
    short Nr;
    const char* Listentext;  // the entry of the star list, UTF-8
    double SHA;              // degrees
    double Dekl;             // degrees, north positive
};
inline constexpr int FIXSTERN_ANZAHL = 80;
const std::array<FixsternEintrag, FIXSTERN_ANZAHL>& Fixsternkatalog();

}  // namespace pelagrix
