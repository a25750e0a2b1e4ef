#pragma once
// The Dutchman's log: the speed from the time a floating object takes to pass a measured
// length along the rail. The length in meridian terties (one tertie is the distance run in one
// second at one knot, 1852/3600 m) divided by the seconds is the speed in knots. Qt-free.

#include "terrestrial/modRechenmeldung.h"

#include <string>
#include <vector>

namespace pelagrix {

struct Relingslog_Ergebnis {
    double tertien = 0;  // the length in meridian terties
    double fahrt = 0;    // knots
};

// A duration of 0 has no speed: std::domain_error (error trap, message 100).
Relingslog_Ergebnis Relingslog(double laengeMeter, double dauerSekunden);

// The result masks: the terties with four blanks after the decimal, so that the comma lines up
// with the speed's in the right-aligned column.
inline constexpr const char* TERTIEN_MASKE = "##0.0    ";
inline constexpr const char* RELINGSLOG_FAHRT_MASKE = "##0.00 kn";

struct Relingslog_Ausgang {
    // 1 with " 'Länge in m'" (focus "txtEingabe(0)") or " 'Dauer in sec'" ("txtEingabe(1)", also
    // for a duration of 0): the results stay "---".
    Rechenmeldungen meldungen;
    std::string tertien = KEIN_WERT, fahrt = KEIN_WERT;  // lblErgebnis(0), (1)
    Relingslog_Ergebnis werte;
};

// "&Berechnen" on the two field texts.
Relingslog_Ausgang Relingslog_Berechnen(const std::string& laenge, const std::string& dauer);

// Protocol record: title, and the lines after the heading line from the field texts and the
// results as shown (the terties with their four trailing blanks). Without a result (the first
// reads "---") no lines and message 2.
inline constexpr const char* RELINGSLOG_TITEL = "Relingslog";
std::vector<std::string> Relingslog_Protokollzeilen(const std::string& laenge, const std::string& dauer,
                                                    const std::string& tertien, const std::string& fahrt,
                                                    Rechenmeldungen& meldungen);

}  // namespace pelagrix
