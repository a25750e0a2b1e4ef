#pragma once
// The operations as the benchmark and the counting tool run them: same instants, same calls.

#include "astro/modEphemeriden.h"
#include "astro/modMondphasen.h"

#include <string_view>

namespace pelagrix::bench {

inline void Zeit_setzen()
{
    EphemEingabe& e = Ephem_Eingabe();
    e.Jahr = 2024;
    e.Monat = 6;
    e.Tag = 21;
    e.UT1 = 12.0;
}

inline Zeitpunkt Tidenzeit() { return Zeitpunkt_aus(2024, 6, 21, 12); }
inline constexpr double VERSATZ = 2.0 / 24.0;
inline constexpr double VERSPAETUNG = 1.5;

// Prepares what the operation needs and returns it as a callable of its own.
inline void (*Operation(std::string_view name))()
{
    Zeit_setzen();
    Ephem_Fruehlingspunkt();
    if (name == "Sonne") return &Ephem_Sonne;
    if (name == "Fruehlingspunkt") return &Ephem_Fruehlingspunkt;
    if (name == "Mond") return &Ephem_Mond;
    if (name == "Venus") return &Ephem_Venus;
    if (name == "Mars") return &Ephem_Mars;
    if (name == "Jupiter") return &Ephem_Jupiter;
    if (name == "Saturn") return &Ephem_Saturn;
    if (name == "Fixstern_29") {
        Ephem_Eingabe().SternNr = 29;
        return &Ephem_Fixstern;
    }
    if (name == "Fixstern_9") {
        Ephem_Eingabe().SternNr = 9;
        return &Ephem_Fixstern;
    }
    if (name == "Mondphasen_suchen")
        return [] { Mondphasen_suchen(Tidenzeit(), VERSATZ); };
    if (name == "Gezeitenalter_bestimmen") {
        Mondphasen_suchen(Tidenzeit(), VERSATZ);
        return [] { Gezeitenalter_bestimmen(Tidenzeit(), VERSPAETUNG); };
    }
    return nullptr;
}

}  // namespace pelagrix::bench
