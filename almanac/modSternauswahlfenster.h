#pragma once
// What the sight-planning window "Sternauswahl" shows and writes, apart from its widgets: the
// star magnitudes from the star chart's catalogue, the planning instants of the twilights, the
// rows of the list with the chosen bodies marked, the protocol record, and the conversions to the
// windows it hands its results on to (position lines, star chart).
// Uses the almanac engine (its input and results are overwritten); standard library only; texts
// are UTF-8.

#include "almanac/modAufUntergang.h"
#include "celestial/modSternauswahl.h"
#include "core/modKalender.h"

#include <optional>
#include <string>
#include <vector>

namespace pelagrix {

// The magnitudes of the navigational stars as the star chart's catalogue gives them (its
// NJ_Nummer column); NaN for a number no catalogue row carries.
const Sternhelligkeiten& Katalog_Sternhelligkeiten();

// ---- the instant ---------------------------------------------------------------------------------

// A date and a time of day in seconds (0 .. 86399).
struct Tageszeit {
    Datum datum;
    int sekunden = 0;
};

// Date and time of day `stunden` hours after the date's 0 h (any sign, more than a day too),
// rounded to the second.
Tageszeit Tageszeit_nach(const Datum& datum, double stunden);

// The sky of the list: zone time and offset to UT, place.
Sternauswahlort Auswahlort(const Datum& datum, int sekunden, double zone, double phi, double lambda);

enum class Daemmerung { Morgen, Abend };

// The planning instant of the morning or evening twilight of that date at that place, in the zone
// of ort.u: the middle between civil and nautical twilight as "Auf- und Untergänge" computes them.
// Nothing when one of the two does not happen (the Sun too high or too low all day).
std::optional<Tageszeit> Daemmerung_Planungszeit(const AufUntergangOrt& ort, Daemmerung d);

// The text of the window's status line when a twilight button finds no twilight.
std::string Keine_Daemmerung_Text(Daemmerung d);

// ---- the list ------------------------------------------------------------------------------------

// One row as the list shows it.
struct Auswahlzeile {
    int gestirn = 0;
    std::string name;
    std::string hc;          // "35°26,4'", the figure "Berechnete Höhe und Azimut" shows
    std::string zn;          // "123,4°"
    std::string helligkeit;  // "-1,5"
    bool drei = false;       // among the best three
    bool vier = false;       // among the best four
    std::string wahl;        // "3", "4", "3 4" or ""
};

struct Auswahlergebnis {
    std::vector<Auswahlgestirn> liste;  // sorted by Zn
    std::vector<int> drei, vier;        // indices into liste, ascending; empty when too few bodies
    std::vector<Auswahlzeile> zeilen;
};

// The list and the choice for one sky. Throws std::domain_error for a non-finite value.
Auswahlergebnis Sternauswahl_berechnen(const Sternauswahlort& ort);

// "Kochab, Arktur, Wega" in the order of the list; "---" when there is no choice.
std::string Auswahltext(const Auswahlergebnis& e, bool vier);

// ---- handing on ----------------------------------------------------------------------------------

// The slot of a body of the list (gestirn as in Auswahlgestirn) in the star chart's catalogue:
// Moon 2, Venus .. Saturn 3 .. 6, a navigational star the slot of its catalogue row; 0 when none.
int Sternkartenindex(int gestirn);

// ---- protocol ------------------------------------------------------------------------------------

inline constexpr const char* STERNAUSWAHL_PROTOKOLLTITEL = "Sternauswahl";

// The texts as they stand in the window.
struct SternauswahlTexte {
    std::string datum, uhrzeit, zone;
    std::string breite, breiteVz, laenge, laengeVz;
};

// The lines after the heading: the inputs, the list with its marks, the two choices.
std::vector<std::string> Sternauswahl_Protokoll(const SternauswahlTexte& t, const Auswahlergebnis& e);

}  // namespace pelagrix
