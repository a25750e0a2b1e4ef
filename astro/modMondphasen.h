#pragma once
// Moon phases and the age of the tide.
//
// Independent of the ephemeris engine: it works on Julian dates with the classical lunation
// formula (mean phase of lunation k plus periodic corrections), lunations counted from the new
// moon of 1900 January.
//
// Usage: Mondphasen_suchen(t, o) fills Mondphasen_Zustand().Phasentabelle with the phases of the
// lunation before, the one containing t and the one after, shifted by the display offset o;
// Gezeitenalter_bestimmen(t, D) right after it classifies t as "Springzeit", "Nippzeit" or
// "Mittzeit" for a place whose spring tide is D days late.
//
// Instants are calendar date-times to the second in the caller's display time, without a time
// zone: std::chrono::sys_seconds is used only as a second count on the proleptic Gregorian
// calendar. Offsets and delays are in days (hours / 24) and are applied to the nearest second.

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <variant>

namespace pelagrix {

using Zeitpunkt = std::chrono::sys_seconds;

// Calendar date and time of day of an instant.
struct Zeitpunkt_Teile {
    int Jahr = 0, Monat = 0, Tag = 0;
    int Stunde = 0, Minute = 0, Sekunde = 0;
};
Zeitpunkt Zeitpunkt_aus(int Jahr, int Monat, int Tag, int Stunde = 0, int Minute = 0, int Sekunde = 0);
Zeitpunkt_Teile Zeitpunkt_zerlegen(Zeitpunkt t);
// t plus a span in days, to the nearest second.
Zeitpunkt Tage_addieren(Zeitpunkt t, double Tage);

double Julianisches_Datum(Zeitpunkt t);
Zeitpunkt Datum_aus_JD(double JD);
// Julian date of the mean new moon of lunation k; s is the date from which the secular
// terms take their time.
double Mittlere_Phase(double s, double k);
// Julian date of phase 0 (new moon), 0.25 (first quarter), 0.5 (full moon) or 0.75 (last
// quarter) of lunation k.
double Wahre_Phase(double k, double Phase);
// New moon, first quarter, full moon, last quarter of the lunation containing the Julian date s,
// and the following new moon.
std::array<double, 5> Lunation_suchen(double s);

// Rows: 0 the lunation before, 1 the lunation containing the requested instant, 2 the following
// one. Columns: 0 new moon, 1 first quarter, 2 full moon, 3 last quarter. Display time.
using Phasentabelle_t = std::array<std::array<Zeitpunkt, 4>, 3>;

inline constexpr const char* GEZEIT_MITTE_STRICHE = "-------------";

struct MondphasenZustand {
    Phasentabelle_t Phasentabelle{};
    // "Springzeit", "Nippzeit" or "Mittzeit"; empty when no period applies (a delay outside
    // -2..8 days can leave gaps).
    std::string Gezeit_Art;
    std::optional<Zeitpunkt> Gezeit_Beginn;
    // The peak of a spring or neap period, or for "Mittzeit" the text GEZEIT_MITTE_STRICHE.
    std::variant<std::monostate, Zeitpunkt, std::string> Gezeit_Mitte;
    std::optional<Zeitpunkt> Gezeit_Ende;
};

// The one table and tide result, overwritten by each call.
const MondphasenZustand& Mondphasen_Zustand();
inline const Phasentabelle_t& Phasentabelle() { return Mondphasen_Zustand().Phasentabelle; }

// Fills the table so that row 1's new moon < t <= row 2's new moon (both shifted by o, in days).
void Mondphasen_suchen(Zeitpunkt t, double o);
// Needs Mondphasen_suchen for the same t just before. D: delay of the spring tide in days.
void Gezeitenalter_bestimmen(Zeitpunkt t, double D);

}  // namespace pelagrix
