#pragma once
// The star chart's own catalogue: 224 bright stars with names, designations, German constellation
// names, magnitudes and the numbers of the navigational stars, 37 constellation records (label
// position and one chain of lines) and 13 further line records.
// Constant data only, standard library only; texts are UTF-8.
//
// Index layout of a chart catalogue (index 0 unused):
//   1..6     Sun, Moon, Venus, Mars, Jupiter, Saturn (filled from the engine on each display)
//   7..230   the stars, grouped by constellation so that each chain is a run of indices
//   231..267 constellation records: label position, one chain of lines
//   268..280 second chains of constellations whose figure needs more than one

#include <array>

namespace pelagrix {

inline constexpr int STERNKARTE_ERSTER_KOERPER = 1;
inline constexpr int STERNKARTE_LETZTER_KOERPER = 6;
inline constexpr int STERNKARTE_ERSTER_STERN = 7;
inline constexpr int STERNKARTE_LETZTER_STERN = 230;
inline constexpr int STERNKARTE_ERSTES_STERNBILD = 231;
inline constexpr int STERNKARTE_LETZTES_STERNBILD = 267;
inline constexpr int STERNKARTE_ERSTE_LINIE = 231;
inline constexpr int STERNKARTE_LETZTE_LINIE = 280;
inline constexpr int STERNKARTE_EINTRAEGE = 281;  // indices 0..280

inline constexpr int STERNKARTE_STERNZAHL = STERNKARTE_LETZTER_STERN - STERNKARTE_ERSTER_STERN + 1;
inline constexpr int STERNKARTE_LINIENZAHL = STERNKARTE_LETZTE_LINIE - STERNKARTE_ERSTE_LINIE + 1;

// One star, mean place at J2000.0.
struct KatalogStern {
    short Index;            // its slot in the chart catalogue, 7..230
    const char* Name;       // proper name, "" when it has none
    double Sternwinkel;     // degrees, 360 - right ascension
    double Dekl;            // degrees, north positive
    double Helligkeit;      // visual magnitude, one decimal
    short NJ_Nummer;        // number in the engine's navigational table, 0 for other stars
    const char* Buchstabe;  // Bayer letter or Flamsteed number ("" for one star)
    const char* Genitiv;    // Latin genitive of the constellation
    const char* Sternbild;  // German constellation name
};

// A constellation or line record. The chain joins LinieVon .. LinieVon + LinieAnzahl - 1, then,
// when LinieSchluss is not 0, the last of them to LinieSchluss.
struct KatalogLinie {
    short Index;          // 231..280
    const char* Sternbild;
    const char* Genitiv;
    double Sternwinkel;   // label position, mean place J2000.0 (records 231..267 only)
    double Dekl;
    bool Hat_Position;
    short LinieVon, LinieAnzahl, LinieSchluss;
};

const std::array<KatalogStern, STERNKARTE_STERNZAHL>& Sternkartensterne();
const std::array<KatalogLinie, STERNKARTE_LINIENZAHL>& Sternkartenlinien();

}  // namespace pelagrix
