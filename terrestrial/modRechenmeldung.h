#pragma once
// What a Qt-free calculation of a terrestrial window asks its window to show: the catalogue
// messages of the catalogue in the order they are due, each with the control that gets the focus.

#include <string>
#include <vector>

namespace pelagrix {

struct Rechenmeldung {
    int nummer = 0;      // catalogue number: 1 … 17, or 100 for the error trap
    std::string text;    // message 1: the field text (" 'Breite'"); 100: the handler (" cmdBerechnen_Click")
    std::string fokus;   // the control named as in the Part ("mskEingabe(2)"), empty: focus stays

    bool operator==(const Rechenmeldung&) const = default;
};

using Rechenmeldungen = std::vector<Rechenmeldung>;

// The handler name of the error trap of "&Berechnen" (message 100).
inline const std::string BERECHNEN_FEHLERFALLE = " cmdBerechnen_Click";

// A result label without a result.
inline const std::string KEIN_WERT = "---";

}  // namespace pelagrix
