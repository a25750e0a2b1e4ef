#pragma once
// The arithmetic of practice tasks, without Qt: the level, the task number's random source and
// the comparison of an answer with the program's result. The windows' practice mode
// (core/Uebung.h) and the class sheet build on it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace pelagrix {

enum class Uebungsstufe {
    Grundlagen = 0,  // the common case
    Pruefung = 1,    // the awkward cases as well (across 000°, south and west, the next day)
};

// Everything random in a task comes from here, seeded by the task number and the level, so that
// "Aufgabe 4711" is the same task on every machine and in every session. The generator is written
// out (SplitMix64) rather than taken from <random>, whose distributions differ between libraries.
class Aufgabenzufall {
public:
    Aufgabenzufall(std::uint32_t nummer, Uebungsstufe stufe)
        : m_zustand(0x5DEECE66DULL * (std::uint64_t(nummer) + 1) + (stufe == Uebungsstufe::Pruefung ? 0x9E3779B9ULL : 0))
    {
    }

    // Uniform in [0, 1).
    double gleich()
    {
        return double(naechster() >> 11) * (1.0 / 9007199254740992.0);
    }
    // Uniform in [von, bis], on a grid of `schritt` (0.1 for a figure with one decimal).
    double zahl(double von, double bis, double schritt)
    {
        const auto stufen = static_cast<std::int64_t>(std::floor((bis - von) / schritt + 1e-9));
        return von + double(ganz(0, static_cast<int>(stufen))) * schritt;
    }
    // A whole number in [von, bis].
    int ganz(int von, int bis)
    {
        const std::uint64_t n = std::uint64_t(std::int64_t(bis) - von + 1);
        return von + static_cast<int>(naechster() % n);
    }
    bool ja(double wahrscheinlichkeit = 0.5) { return gleich() < wahrscheinlichkeit; }
    template <class T>
    const T& eins(const std::vector<T>& auswahl)
    {
        return auswahl[static_cast<std::size_t>(ganz(0, int(auswahl.size()) - 1))];
    }

private:
    std::uint64_t naechster()
    {
        std::uint64_t z = (m_zustand += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    std::uint64_t m_zustand;
};

// How an answer is compared with the result; the tolerance is in the kind's unit.
enum class Antwortart {
    Kurs,     // degrees on the circle: 359° and 001° are 2° apart (tolerance in °)
    Winkel,   // degrees and minutes, signed by the letter (tolerance in ')
    Zahl,     // a plain figure: sm, kn, m, ... (tolerance in the figure's unit)
    Zeit,     // a time of day hh:mm or hh:mm:ss; 23:59 and 00:01 are 2 min apart (tolerance in min)
};

// The distance between two values of a kind, in the tolerance's unit. Kurs and Zahl take
// degrees/figures, Winkel signed decimal degrees, Zeit hours.
inline double Antwortabstand(Antwortart art, double soll, double ist)
{
    switch (art) {
    case Antwortart::Kurs: {
        const double d = std::fmod(std::fabs(soll - ist), 360.0);
        return std::min(d, 360.0 - d);
    }
    case Antwortart::Winkel:
        return std::fabs(soll - ist) * 60.0;
    case Antwortart::Zahl:
        return std::fabs(soll - ist);
    case Antwortart::Zeit: {
        const double d = std::fmod(std::fabs(soll - ist), 24.0);
        return std::min(d, 24.0 - d) * 60.0;
    }
    }
    return INFINITY;
}

// Right when within the tolerance (a hair's breadth more, so that a figure typed as shown counts).
inline bool Antwort_richtig(Antwortart art, double soll, double ist, double toleranz)
{
    return std::isfinite(soll) && std::isfinite(ist) && Antwortabstand(art, soll, ist) <= toleranz + 1e-9;
}

}  // namespace pelagrix
