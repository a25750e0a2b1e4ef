#pragma once
// Trigonometric evaluations (SinG, CosG, TanG, AtnG, ArcSinG) per engine operation, for the
// instants the benchmark uses. astro_trigzaehlung measures them with a counting build of the
// engine and fails when this table no longer matches; bench_astro divides by them.

namespace pelagrix::bench {

struct Trigzahl {
    const char* Name;
    int Anzahl;
};

inline constexpr Trigzahl TRIGZAHLEN[] = {
    {"Sonne", 9},
    {"Fruehlingspunkt", 4},
    {"Mond", 60},
    {"Venus", 29},
    {"Mars", 39},
    {"Jupiter", 61},
    {"Saturn", 87},
    {"Fixstern_29", 13},
    {"Fixstern_9", 18},
    {"Mondphasen_suchen", 331},
    {"Gezeitenalter_bestimmen", 0},
};

}  // namespace pelagrix::bench
