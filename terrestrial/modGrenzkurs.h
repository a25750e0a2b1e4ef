#pragma once
// Limiting courses of another vessel from its true bearing and the navigation lights seen:
// the vessel's heading lies between the two. Sidelights show from right ahead to 22.5° abaft
// the beam, the stern light over 135° astern; the fade zones at the sector edges are left
// out (3° either side of right ahead, 5° either side of the sidelight/stern-light boundary).
// Qt-free; texts are UTF-8.

#include "terrestrial/modRechenmeldung.h"
#include "terrestrial/modZeichnung.h"

#include <string>
#include <vector>

namespace pelagrix {

// The option buttons Sektor(1) ... Sektor(6).
enum class Sektorenlicht { Rot = 1, Gruen, RotUndGruen, Hecklicht, RotHecklicht, GruenHecklicht };

struct Grenzkurse {
    double erster = 0, zweiter = 0;  // each in [0, 360)
};

// Any bearing; the results are reduced into one turn.
Grenzkurse Grenzkurse_berechnen(double peilung, Sektorenlicht licht);

inline constexpr const char* GRENZKURS_MASKE = "##0.0 °";

// Caption of the option button ("Seitenlicht &rot") and the text of the protocol record.
const char* Sektor_Beschriftung(Sektorenlicht licht);
const char* Sektor_Protokolltext(Sektorenlicht licht);

// The drawing area: -5 ... 5 both ways with the axes only (after loading and every change).
Zeichnung Grenzkurs_Leere_Zeichnung();
// The axes and for each limiting course an arrow of length 4 from the origin (pen width 2,
// head half-angle 35°) with "1. GK" / "2. GK" at the end of the head's second stroke.
Zeichnung Grenzkurs_Zeichnung(const Grenzkurse& k);

struct Grenzkurs_Ausgang {
    // 1 with " 'rwP zum Gegner'" (focus "txtEingabe(0)") or 100: the results stay "---" and
    // the drawing shows the axes only.
    Rechenmeldungen meldungen;
    std::string erster = KEIN_WERT, zweiter = KEIN_WERT;  // lblErgebnis(0), (1): "##0.0 °"
    Grenzkurse kurse;
    Zeichnung zeichnung = Grenzkurs_Leere_Zeichnung();
};

// "&Berechnen" on the bearing text and the lights chosen.
Grenzkurs_Ausgang Grenzkurs_Berechnen(const std::string& peilung, Sektorenlicht licht);

// Protocol record: title, and the lines after the heading line from the bearing text and the
// two results as shown. Without a result (the first reads "---") no lines and message 2.
inline constexpr const char* GRENZKURS_TITEL = "Grenzkursberechnung";
std::vector<std::string> Grenzkurs_Protokollzeilen(Sektorenlicht licht, const std::string& peilung,
                                                   const std::string& erster, const std::string& zweiter,
                                                   Rechenmeldungen& meldungen);

}  // namespace pelagrix
