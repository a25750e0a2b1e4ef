#pragma once
// Rise, set, twilight and culmination of Sun, Moon and planets for a place and a date, shown in
// zone time: the results of the window frmSonnenaufgang and its protocol record.
// Uses the almanac engine (its input and results are overwritten); standard library only; texts
// are UTF-8.
//
// Times are carried as hours from 0 h UT of the given date (Sun, planets: the event on the
// Greenwich meridian; Moon: the event at the place). A shown time is rounded to the second, 30 s
// added and the seconds dropped, so it is the time rounded to the minute; a day written before it
// is the day of that rounded time.

// The windows with these results ask the engine whether the range message is due
// (Almanach_Jahresmeldung_faellig).
#include "astro/modEphemeriden.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pelagrix {

// Limits of the position boxes for Winkel_lesen.
inline constexpr double AUFUNTERGANG_GRENZE_BREITE = 90.0;
inline constexpr double AUFUNTERGANG_GRENZE_LAENGE = 180.0;

// The nautical zone of a longitude (east positive), in hours: 10.13° E gives +1, 7.5° E +1.
double Zonenzeit_Versatz(double lambda);

// The offset typed beside "&UTC ±": a number (decimal comma, fractions allowed) from −12 to +12.
// false (message 1 " 'UTC'") otherwise; u is then left alone.
bool Anzeigeversatz_lesen(const std::string& text, double& u);

// What the window has read.
struct AufUntergangOrt {
    int jahr = 0, monat = 1, tag = 1;
    double phi = 0;     // latitude, north positive
    double lambda = 0;  // longitude, east positive
    double u = 0;       // display offset in hours
};

enum class AufUntergangKoerper { Sonne, Mond, Planeten };

// The frame caption of a body for the offset u.
std::string AufUntergang_Titel(AufUntergangKoerper k, double u);

// An event with a time, or the body stays above the event's altitude all day ("d. s.") or never
// reaches it ("n. s.").
enum class Horizontmarke { Ereignis, Immer, Nie };

inline constexpr const char* MARKE_IMMER = "d. s.";
inline constexpr const char* MARKE_NIE = "n. s.";
inline constexpr const char* AUFUNTERGANG_LEER = "---";

// Altitudes of the Sun rows 0 (true rise) to 4 (astronomical twilight).
inline constexpr std::array<double, 5> SONNE_H0 = {0.0, -0.8333333333333334, -6.0, -12.0, -18.0};

struct SonnenEreignis {
    Horizontmarke art = Horizontmarke::Ereignis;
    double Z = 0;  // zone time in hours from the date's 0 h (valid for Ereignis)
};

struct SonnenErgebnis {
    double T = 0;  // Greenwich transit, hours from 0 h UT of the date
    std::array<SonnenEreignis, 5> morgens, abends;  // index k = row
    std::array<std::string, 5> lblSA, lblSU;
    std::string lblKulm;
    std::string titel;
};

// Throws std::domain_error when an intermediate value is not finite.
SonnenErgebnis Sonne_berechnen(const AufUntergangOrt& ort);

inline constexpr double MOND_H0 = 0.13333333333333333;  // 8'
inline constexpr const char* TEXT_MOND_NICHT_SICHTBAR = "nicht sichtbar";
inline constexpr const char* TEXT_MOND_IMMER_SICHTBAR = "immer sichtbar";

struct MondErgebnis {
    std::optional<double> aufgang, untergang;  // zone time in hours from the date's 0 h, when shown
    std::string lblMA = AUFUNTERGANG_LEER, lblMU = AUFUNTERGANG_LEER;
    std::string titel;
};

MondErgebnis Mond_berechnen(const AufUntergangOrt& ort);

inline constexpr double PLANET_H0 = -0.5666666666666667;  // −34'
inline constexpr std::array<const char*, 4> PLANETEN_NAMEN = {"Venus", "Mars", "Jupiter", "Saturn"};

struct PlanetenZeile {
    Horizontmarke art = Horizontmarke::Ereignis;  // from the evaluations at the day's two ends
    // Greenwich-meridian instants, hours from 0 h UT of the date; empty when the label shows a mark.
    std::optional<double> aufgang, kulmination, untergang;
    std::string lblPA, lblPK, lblPU;
};

struct PlanetenErgebnis {
    std::array<PlanetenZeile, 4> zeilen;  // Venus, Mars, Jupiter, Saturn
    // The caption is set only when a planet gets times; otherwise the frame keeps its own.
    std::optional<std::string> titel;
};

// A planet that rises and sets at the day's ends but leaves the range of its semi-diurnal arc
// during a rise or set iteration shows that event as "d. s." or "n. s." (its other times stand).
PlanetenErgebnis Planeten_berechnen(const AufUntergangOrt& ort);

// The texts as they stand in the window.
struct AufUntergangTexte {
    std::string datum, breite, laenge;  // box texts, without hemisphere letters
    AufUntergangKoerper koerper = AufUntergangKoerper::Sonne;  // the visible frame
    std::string titel;                  // its caption
    std::array<std::string, 5> lblSA, lblSU;
    std::string lblKulm;
    std::string lblMA, lblMU;
    std::array<std::string, 4> lblPA, lblPK, lblPU;
};

inline constexpr const char* AUFUNTERGANG_PROTOKOLLTITEL = "Auf- und Untergänge";
// The lines after the heading.
std::vector<std::string> AufUntergang_Protokoll(const AufUntergangTexte& t);

}  // namespace pelagrix
