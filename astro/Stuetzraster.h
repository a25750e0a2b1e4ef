#pragma once
// Values that change slowly but cost much, computed exactly at grid instants a quarter of a day
// apart (TT) and interpolated between them with the cubic through the four nearest grid
// instants. The grid instants computed last are kept (64 of them, 16 days), so that the windows,
// which ask for many instants within a few days, pay for the series only once per quarter day.
//
// The result depends on the instant alone, never on what was asked before: a grid instant holds
// the same values whenever it is computed. At a grid instant the result is the computed value
// bit for bit.
//
// Private to astro/ (the precise almanac and its checks). Standard library only.

#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <limits>

namespace pelagrix {

template <int N>
class Stuetzraster {
public:
    // Distance of the grid instants, days TT, and how many are kept.
    static constexpr double SCHRITT = 0.25;
    static constexpr int PLAETZE = 64;

    // Grid numbers stay far from the ends of their type (some 700 million years either way).
    static constexpr double GRENZE = 1e12;

    using Werte = std::array<double, N>;
    using Rechnung = Werte (*)(double mjd_tt);

    explicit Stuetzraster(Rechnung rechnung) : m_rechnung(rechnung) {}

    // The values at a TT instant (MJD): Lagrange's cubic through the grid instants before and
    // after it and one more on either side.
    Werte Wert(double mjd_tt)
    {
        const double lage = mjd_tt / SCHRITT;
        // An instant without a grid number (not finite, or beyond any calendar) gives values that
        // are not finite either, as the series themselves would: the callers' checks see them.
        if (!(std::fabs(lage) < GRENZE)) {
            Werte w;
            w.fill(std::numeric_limits<double>::quiet_NaN());
            return w;
        }
        const long long nr = static_cast<long long>(std::floor(lage));
        const double u = lage - static_cast<double>(nr);
        const double g[4] = {-u * (u - 1.0) * (u - 2.0) / 6.0, (u + 1.0) * (u - 1.0) * (u - 2.0) / 2.0,
                             -(u + 1.0) * u * (u - 2.0) / 2.0, (u + 1.0) * u * (u - 1.0) / 6.0};
        // Each grid instant's values are summed in before the next one is fetched, so the sum
        // never reads a place of the store that was filled again meanwhile.
        Werte w{};
        for (int j = 0; j < 4; ++j) {
            const Werte& k = Knotenwerte(nr - 1 + j);
            for (int i = 0; i < N; ++i) w[i] += g[j] * k[i];
        }
        return w;
    }

private:
    struct Knoten {
        long long nr = LLONG_MIN;  // grid instant nr * SCHRITT (MJD, TT); LLONG_MIN: empty
        Werte w{};
    };

    const Werte& Knotenwerte(long long nr)
    {
        // The place follows from the grid number: consecutive grid instants never push each
        // other out.
        Knoten& k = m_speicher[static_cast<std::size_t>(((nr % PLAETZE) + PLAETZE) % PLAETZE)];
        if (k.nr != nr) {
            k.w = m_rechnung(static_cast<double>(nr) * SCHRITT);
            k.nr = nr;
        }
        return k.w;
    }

    Rechnung m_rechnung;
    std::array<Knoten, PLAETZE> m_speicher{};
};

}  // namespace pelagrix
