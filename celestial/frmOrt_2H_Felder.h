#pragma once
// The kinds of field of one position line, top to bottom as its input frame shows them. The three
// frames are built from this table, and a line's inputs are read and written through it.

#include "celestial/frmOrt_2H.h"
#include "core/Eingabefelder.h"
#include "core/Feldarten.h"

#include <QString>

#include <array>
#include <string>

namespace pelagrix::ortlinie {

using Linie = frmOrt_2H::Linie;

// The property that names the line of a field (0, 1, 2).
inline constexpr const char* LINIENFELD = "pelagrixOrtLinie";
using Eingaben = StandlinienEingaben;

struct Feldart {
    Standlinienfeld feld;             // Keines: the body list
    const char* beschriftung;         // caption in front of line 1
    const char* zeichen;              // short sign in front of line 1's box
    Maskenfeld* Linie::*maske;        // a masked box with its mask ...
    const QString* maskentext;
    Zahlenfeld* Linie::*zahl;         // ... or a numeric box with its unit
    const char* einheit;
    std::string Eingaben::*text;      // the box's text among the inputs
    Hemisphaere* Linie::*buchstabe;   // a hemisphere letter beside the box
    std::string Eingaben::*buchstabentext;
    bool versegelung;                 // the running-fix button "&V" beside it
};

inline const std::array<Feldart, 8>& Feldarten()
{
    using F = Standlinienfeld;
    static const std::array<Feldart, 8> tafel = {{
        {F::Datum, "Datum", "", &Linie::datum, &feld::Datum, nullptr, "", &Eingaben::datum, nullptr, nullptr, false},
        {F::Breite, "Koppelort", "φ", &Linie::breite, &feld::Breite, nullptr, "", &Eingaben::breite, &Linie::vzPhi,
         &Eingaben::breiteVz, false},
        {F::Laenge, "", "λ", &Linie::laenge, &feld::Laenge, nullptr, "", &Eingaben::laenge, &Linie::vzLambda,
         &Eingaben::laengeVz, true},
        {F::Uhrzeit, "Uhrzeit [UT1]", "", &Linie::uhrzeit, &feld::Uhrzeit_s, nullptr, "", &Eingaben::uhrzeit, nullptr,
         nullptr, false},
        {F::Keines, "Gestirn:", "", nullptr, nullptr, nullptr, "", nullptr, nullptr, nullptr, false},
        {F::Sextant, "Sextantenablesung", "", &Linie::sextant, &feld::Breite, nullptr, "", &Eingaben::sextant, nullptr,
         nullptr, false},
        {F::Augeshoehe, "Augeshöhe", "", nullptr, nullptr, &Linie::augeshoehe, "m", &Eingaben::augeshoehe, nullptr,
         nullptr, false},
        {F::Index, "Indexberichtigung", "", nullptr, nullptr, &Linie::index, "'", &Eingaben::index, nullptr, nullptr,
         false},
    }};
    return tafel;
}

// The box of a line for a field kind; nullptr for the body list.
inline QLineEdit* Box(const Linie& l, const Feldart& a)
{
    if (a.maske) return l.*a.maske;
    if (a.zahl) return l.*a.zahl;
    return nullptr;
}

inline QLineEdit* Box(const Linie& l, Standlinienfeld f)
{
    for (const Feldart& a : Feldarten())
        if (a.feld == f && f != Standlinienfeld::Keines) return Box(l, a);
    return nullptr;
}

// What a box shows: a masked box with "_" where nothing was typed.
inline QString Anzeige(const Linie& l, const Feldart& a)
{
    return a.maske ? (l.*a.maske)->anzeige() : (l.*a.zahl)->text();
}

}  // namespace pelagrix::ortlinie
