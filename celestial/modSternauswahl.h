#pragma once
// Sight planning: the bodies that stand well for a sextant altitude at one instant, and the three
// and four of them whose position lines give the best fix. Uses the almanac engine (its input and
// results are overwritten) and the sight reduction's steps, so each Hc and Zn is the figure
// "Berechnete Höhe und Azimut" shows for the same body, place and instant.
// Standard library only; texts are UTF-8.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pelagrix {

// Altitude band of the list: lower bodies suffer from refraction, higher ones are hard to swing.
inline constexpr double STERNAUSWAHL_HOEHE_MIN = 15.0;
inline constexpr double STERNAUSWAHL_HOEHE_MAX = 70.0;

// Fixed magnitudes for bodies whose brightness the list does not compute: typical values of the
// planets near opposition or greatest elongation, and the Moon (any phase worth shooting is
// brighter than every star; the choice caps magnitudes anyway, see Auswahl_Kosten).
inline constexpr double HELLIGKEIT_VENUS = -4.0;
inline constexpr double HELLIGKEIT_MARS = 0.5;
inline constexpr double HELLIGKEIT_JUPITER = -2.2;
inline constexpr double HELLIGKEIT_SATURN = 0.7;
inline constexpr double HELLIGKEIT_MOND = -10.0;

// Visual magnitudes of the navigational stars 1..80 (index nr - 1). The caller hands them in:
// they belong to a star catalogue this library does not hold.
using Sternhelligkeiten = std::array<double, 80>;

struct Sternauswahlort {
    double phi = 0;     // DR latitude, north positive
    double lambda = 0;  // DR longitude, east positive
    int jahr = 2000, monat = 1, tag = 1;
    double UT = 0;      // decimal hours
};

// One row of the list.
struct Auswahlgestirn {
    // Position in the body list of the position-line window (modStandlinie.h): 2 Moon (lower
    // limb), 4..7 Venus..Saturn, 8..87 the stars 1..80. Also the body's id for ties.
    int gestirn = 0;
    std::string name;  // "Mond", "Venus", …, or the star's list text
    double Hc = 0;     // degrees, as Berechnete_Hoehe gives it
    double Zn = 0;     // degrees, as Azimut gives it (rounded to 0.1)
    double helligkeit = 0;
};

// Every body between STERNAUSWAHL_HOEHE_MIN and STERNAUSWAHL_HOEHE_MAX (both included): the 80
// stars (each with its magnitude from `helligkeit`), the four planets and the Moon, sorted by Zn,
// equal Zn by gestirn. GHA from Step_eins, t from Step_zwei, Hc and Zn from Berechnete_Hoehe and
// Azimut. Throws std::domain_error when the engine gives a non-finite value.
std::vector<Auswahlgestirn> Sternliste_berechnen(const Sternauswahlort& ort, const Sternhelligkeiten& helligkeit);

// ---- the choice --------------------------------------------------------------------------------
//
// The rule, in this one place. The cost of a set of k bodies (k = 3 or 4), lower is better:
//
//   Kosten = S + 2·H + 3·M
//
//   S  spread: the k azimuth gaps g (round the horizon, in order of Zn, summing to 360°) against
//      the ideal gap 360°/k: S = Σ|g − 360°/k| / k. Three bodies 120° apart, four 90° apart: 0.
//   H  altitude: the mean number of degrees by which the bodies stand outside 20°..60°.
//   M  brightness: the mean magnitude, each capped to −1.5..3.0 so that the Moon and Venus do not
//      outweigh geometry and a faint star is not punished without end.
//
// So 1° of uneven spread weighs as much as ½° outside the preferred band or a third of a
// magnitude: geometry decides first, altitude next, brightness between sets of equal geometry.
// Costs are compared rounded to 1e-9, so sets that differ only by rounding are a tie; ties go to
// the set whose gestirn numbers, sorted ascending, come first lexicographically. The result
// depends only on the set of bodies, never on the order of the list.

inline constexpr double AUSWAHL_HOEHE_UNTEN = 20.0;
inline constexpr double AUSWAHL_HOEHE_OBEN = 60.0;
inline constexpr double AUSWAHL_HELLIGKEIT_MIN = -1.5;
inline constexpr double AUSWAHL_HELLIGKEIT_MAX = 3.0;
inline constexpr double AUSWAHL_GEWICHT_HOEHE = 2.0;
inline constexpr double AUSWAHL_GEWICHT_HELLIGKEIT = 3.0;

// The cost above of one set of 3 or 4 bodies in any order.
double Auswahl_Kosten(const std::vector<Auswahlgestirn>& satz);

// true when set a is the better choice than set b (same size): lower rounded cost, then the
// smaller sorted gestirn numbers.
bool Auswahl_besser(const std::vector<Auswahlgestirn>& a, const std::vector<Auswahlgestirn>& b);

// The best k (3 or 4) bodies of the list, as indices into it in ascending order; empty when the
// list has fewer than k bodies. The list may be in any order.
std::vector<int> Beste_Auswahl(const std::vector<Auswahlgestirn>& liste, int k);

// ---- twilight ----------------------------------------------------------------------------------

// The planning instant of a twilight: the middle between the Sun at −6° (civil) and at −12°
// (nautical) of the same morning or evening, both in the same time scale. Without one of the two
// (the Sun stays above −12° or below −6° all day: summer or winter near the pole) there is no
// such instant: nullopt.
std::optional<double> Daemmerungsmitte(std::optional<double> buergerlich, std::optional<double> nautisch);

}  // namespace pelagrix
