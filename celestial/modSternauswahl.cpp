/*
 * Chooses three or four bodies whose position lines spread round the horizon. Sternliste_berechnen
 * writes the almanac engine's instant and reduces the Moon, the four planets and every star to
 * computed altitude and azimuth. It keeps those within the altitude limits and sorts them by
 * azimuth. A set's cost adds how far each azimuth gap misses 360°/k, weighted degrees outside a
 * preferred altitude band and weighted capped magnitudes, all divided by k. Beste_Auswahl tries
 * every combination, while Auswahl_Kosten and Auswahl_besser score given sets with the same terms
 * and rounding, ties going to the smaller sorted body numbers.
 */
#include "celestial/modSternauswahl.h"

#include "astro/modEphemeriden.h"
#include "celestial/modHoeheAzimut.h"
#include "celestial/modStandlinie.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace pelagrix {

namespace {

// Sternliste_berechnen reads one magnitude per star 1 … FIXSTERN_ANZAHL from this array, so its
// size must match.
static_assert(std::tuple_size_v<Sternhelligkeiten> == FIXSTERN_ANZAHL);

// Position 2 of the body list, the Moon's lower limb; its entry is named "Mond".
constexpr int GESTIRN_MOND = 2;
// Kept in the list order of positions 4 to 7, so PLANETENHELLIGKEIT[p] belongs to position 4 + p.
constexpr std::array<double, 4> PLANETENHELLIGKEIT = {HELLIGKEIT_VENUS, HELLIGKEIT_MARS, HELLIGKEIT_JUPITER,
                                                       HELLIGKEIT_SATURN};

// What the cost needs of one body; the per-body terms are computed once so that the search and
// Auswahl_Kosten add exactly the same numbers in the same order.
struct Kostenglied {
    double Zn = 0;
    double hoehe = 0;       // degrees outside the preferred band
    double helligkeit = 0;  // capped magnitude
    int gestirn = 0;
};

Kostenglied Glied(const Auswahlgestirn& g)
{
    Kostenglied k;
    k.Zn = g.Zn;
    // The term is zero inside the band; a body 5 degrees below AUSWAHL_HOEHE_UNTEN scores 5, and
    // one 2 degrees above AUSWAHL_HOEHE_OBEN scores 2.
    k.hoehe = std::max({0.0, AUSWAHL_HOEHE_UNTEN - g.Hc, g.Hc - AUSWAHL_HOEHE_OBEN});
    k.helligkeit = std::clamp(g.helligkeit, AUSWAHL_HELLIGKEIT_MIN, AUSWAHL_HELLIGKEIT_MAX);
    k.gestirn = g.gestirn;
    return k;
}

// Round the horizon: the order of the gaps. Equal Zn go by gestirn so the order is unique.
bool Azimutfolge(const Kostenglied& a, const Kostenglied& b)
{
    return a.Zn != b.Zn ? a.Zn < b.Zn : a.gestirn < b.gestirn;
}

// The cost of k bodies already in Azimutfolge.
double Kosten(const Kostenglied* const* p, int k)
{
    // Needs k ≥ 1 and the pointers in ascending Zn, which both callers ensure.
    const double ideal = 360.0 / k;
    double s = 0, h = 0, m = 0;
    // Each neighbouring gap is measured against the ideal spacing; for k = 3 and Zn 0, 90, 180,
    // the gaps of 90 and 90 each miss 120 by 30.
    for (int i = 0; i + 1 < k; ++i) s += std::fabs(p[i + 1]->Zn - p[i]->Zn - ideal);
    // The gap from the last body round to the first closes the circle; here 360 − 180 = 180 misses
    // 120 by 60, so s = 120, while Zn 10, 130, 250 give s = 0.
    s += std::fabs(360.0 - (p[k - 1]->Zn - p[0]->Zn) - ideal);
    for (int i = 0; i < k; ++i) {
        h += p[i]->hoehe;
        m += p[i]->helligkeit;
    }
    // Dividing by k makes the cost an average per body.
    return (s + AUSWAHL_GEWICHT_HOEHE * h + AUSWAHL_GEWICHT_HELLIGKEIT * m) / k;
}

// Costs equal to nine decimals compare equal, so sets whose sums differ only by rounding go to the
// tie-break on body numbers.
long long Gerundet(double kosten) { return std::llround(kosten * 1e9); }

// Sorted gestirn numbers of a set.
template <class It, class Nr>
std::array<int, 4> Nummern(It anfang, It ende, Nr nr)
{
    std::array<int, 4> n;
    // Unused slots hold INT_MAX, so a four-body set sorts before a three-body set that shares its
    // first three numbers.
    n.fill(std::numeric_limits<int>::max());
    int i = 0;
    for (It it = anfang; it != ende && i < 4; ++it) n[static_cast<std::size_t>(i++)] = nr(*it);
    std::sort(n.begin(), n.begin() + i);
    return n;
}

double Satzkosten(const std::vector<Auswahlgestirn>& satz)
{
    const int k = static_cast<int>(satz.size());
    // Other set sizes throw before the fixed arrays of four are indexed.
    if (k < 3 || k > 4) throw std::invalid_argument("Auswahl_Kosten: 3 oder 4 Gestirne");
    std::array<Kostenglied, 4> g;
    std::array<const Kostenglied*, 4> p;
    for (int i = 0; i < k; ++i) {
        g[static_cast<std::size_t>(i)] = Glied(satz[static_cast<std::size_t>(i)]);
        p[static_cast<std::size_t>(i)] = &g[static_cast<std::size_t>(i)];
    }
    // Insertion by hand: four elements, and std::sort on a part of a fixed array draws a
    // false bounds warning from GCC 12.
    for (int i = 1; i < k; ++i)
        for (int j = i; j > 0 && Azimutfolge(*p[static_cast<std::size_t>(j)], *p[static_cast<std::size_t>(j - 1)]); --j)
            std::swap(p[static_cast<std::size_t>(j)], p[static_cast<std::size_t>(j - 1)]);
    return Kosten(p.data(), k);
}

}  // namespace

std::vector<Auswahlgestirn> Sternliste_berechnen(const Sternauswahlort& ort, const Sternhelligkeiten& helligkeit)
{
    // Step_eins reads the engine input as shared state, so the instant must be written before the
    // first body is reduced; it stays set afterwards.
    auto& ein = Ephem_Eingabe();
    ein.Jahr = ort.jahr;
    ein.Monat = ort.monat;
    ein.Tag = ort.tag;
    ein.UT1 = ort.UT;

    std::vector<Auswahlgestirn> liste;
    liste.reserve(32);
    // A body outside STERNAUSWAHL_HOEHE_MIN … MAX is dropped before its azimuth is computed; a
    // non-finite value, like any throw of Step_eins, ends the whole list.
    auto pruefen = [&](int gestirn, const char* name, double helligkeit) {
        const Ephemeride e = Step_eins(gestirn);
        const double t = Step_zwei(ort.lambda, e.GHA).t;
        Auswahlgestirn g;
        g.Hc = Berechnete_Hoehe(ort.phi, e.delta, t);
        if (!std::isfinite(g.Hc)) throw std::domain_error("Sternliste_berechnen: Höhe nicht endlich");
        if (g.Hc < STERNAUSWAHL_HOEHE_MIN || g.Hc > STERNAUSWAHL_HOEHE_MAX) return;
        g.Zn = Azimut(ort.phi, e.delta, t);
        if (!std::isfinite(g.Zn)) throw std::domain_error("Sternliste_berechnen: Azimut nicht endlich");
        g.gestirn = gestirn;
        // Only the Moon gets a fixed name; planets and stars take their list text.
        g.name = name ? std::string(name) : Gestirntext(gestirn);
        g.helligkeit = helligkeit;
        liste.push_back(std::move(g));
    };
    // Positions 0, 1 and 3 are never reduced, so neither the Sun nor the Moon's upper limb can be
    // chosen.
    pruefen(GESTIRN_MOND, "Mond", HELLIGKEIT_MOND);
    for (int p = 0; p < 4; ++p) pruefen(4 + p, nullptr, PLANETENHELLIGKEIT[static_cast<std::size_t>(p)]);
    for (int nr = 1; nr <= FIXSTERN_ANZAHL; ++nr) pruefen(GESTIRN_ERSTER_STERN + nr - 1, nullptr, helligkeit[static_cast<std::size_t>(nr - 1)]);

    // The order matches Azimutfolge, so equal azimuths keep a fixed order by position.
    std::sort(liste.begin(), liste.end(), [](const Auswahlgestirn& a, const Auswahlgestirn& b) {
        return a.Zn != b.Zn ? a.Zn < b.Zn : a.gestirn < b.gestirn;
    });
    return liste;
}

double Auswahl_Kosten(const std::vector<Auswahlgestirn>& satz) { return Satzkosten(satz); }

bool Auswahl_besser(const std::vector<Auswahlgestirn>& a, const std::vector<Auswahlgestirn>& b)
{
    // Both sets are costed and rounded as the search does them, so the comparison agrees with
    // Beste_Auswahl; equal costs with equal numbers give false both ways.
    const long long ka = Gerundet(Satzkosten(a)), kb = Gerundet(Satzkosten(b));
    if (ka != kb) return ka < kb;
    auto nr = [](const Auswahlgestirn& g) { return g.gestirn; };
    return Nummern(a.begin(), a.end(), nr) < Nummern(b.begin(), b.end(), nr);
}

std::vector<int> Beste_Auswahl(const std::vector<Auswahlgestirn>& liste, int k)
{
    if (k < 3 || k > 4) throw std::invalid_argument("Beste_Auswahl: 3 oder 4 Gestirne");
    const int n = static_cast<int>(liste.size());
    // Too few bodies in view give an empty choice rather than an exception.
    if (n < k) return {};

    // Walking the bodies in Azimutfolge, every index combination i < j < … is already a set in
    // the order the cost wants.
    std::vector<int> ordnung(static_cast<std::size_t>(n));
    std::iota(ordnung.begin(), ordnung.end(), 0);
    std::vector<Kostenglied> g(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) g[static_cast<std::size_t>(i)] = Glied(liste[static_cast<std::size_t>(i)]);
    // Only the indices are sorted, leaving liste untouched; ordnung maps a rank in azimuth back to
    // a liste index.
    std::sort(ordnung.begin(), ordnung.end(), [&](int a, int b) {
        return Azimutfolge(g[static_cast<std::size_t>(a)], g[static_cast<std::size_t>(b)]);
    });
    std::vector<const Kostenglied*> q(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) q[static_cast<std::size_t>(i)] = &g[static_cast<std::size_t>(ordnung[static_cast<std::size_t>(i)])];

    long long bestKosten = std::numeric_limits<long long>::max();
    std::array<int, 4> bestNummern{};
    std::array<int, 4> best{};
    std::array<const Kostenglied*, 4> p{};
    std::array<int, 4> idx{};
    auto pruefen = [&] {
        const long long kosten = Gerundet(Kosten(p.data(), k));
        // A higher cost is dropped at once, and an equal cost replaces the best only with smaller
        // sorted numbers, so the result does not depend on the order in which combinations are
        // met.
        if (kosten > bestKosten) return;
        const auto nummern = Nummern(p.begin(), p.begin() + k, [](const Kostenglied* x) { return x->gestirn; });
        if (kosten == bestKosten && !(nummern < bestNummern)) return;
        bestKosten = kosten;
        bestNummern = nummern;
        best = idx;
    };
    for (idx[0] = 0; idx[0] < n; ++idx[0]) {
        p[0] = q[static_cast<std::size_t>(idx[0])];
        for (idx[1] = idx[0] + 1; idx[1] < n; ++idx[1]) {
            p[1] = q[static_cast<std::size_t>(idx[1])];
            for (idx[2] = idx[1] + 1; idx[2] < n; ++idx[2]) {
                p[2] = q[static_cast<std::size_t>(idx[2])];
                // For three bodies p[3] is neither set nor read, since Kosten and Nummern use only
                // the first k.
                if (k == 3) {
                    pruefen();
                    continue;
                }
                // Every combination i < j < l < m is tried, 1365 of them for 15 bodies with k = 4.
                for (idx[3] = idx[2] + 1; idx[3] < n; ++idx[3]) {
                    p[3] = q[static_cast<std::size_t>(idx[3])];
                    pruefen();
                }
            }
        }
    }

    std::vector<int> r;
    // best holds ranks in q; mapping them through ordnung gives indices into liste, which are
    // returned in ascending order rather than in azimuth order.
    for (int i = 0; i < k; ++i) r.push_back(ordnung[static_cast<std::size_t>(best[static_cast<std::size_t>(i)])]);
    std::sort(r.begin(), r.end());
    return r;
}

std::optional<double> Daemmerungsmitte(std::optional<double> buergerlich, std::optional<double> nautisch)
{
    // Either value missing gives no midpoint; 18.0 and 18.5 give 18.25.
    if (!buergerlich || !nautisch) return std::nullopt;
    return (*buergerlich + *nautisch) / 2.0;
}

}  // namespace pelagrix
