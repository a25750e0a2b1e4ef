#pragma once
// Distance, speed and time (windows frmDistanz in sm and kn, frmDistanz2 in km and
// km/h for inland skippers), with the estimated time of arrival, without Qt. Texts are UTF-8.

#include "terrestrial/modRechenmeldung.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pelagrix {

// "D&istanz", "Fa&hrt", "&Zeitspanne": what is sought.
enum class Distanzmodus { Distanz = 1, Fahrt = 2, Zeitspanne = 3 };

// The captions that change with the mode .
struct DistanzBeschriftung {
    std::string lblLabel1;     // caption of txtEingabe(0)
    std::string label1;        // unit beside txtEingabe(0)
    std::string lblLabel2;     // caption of the second row (time span or speed)
    std::string lblText1;      // caption of the result
    std::string format;        // result mask; empty in mode Zeitspanne (hh:mm:ss h)
    std::string einheitFahrt;  // unit beside txtEingabe(1) (mode Zeitspanne)
};
DistanzBeschriftung Distanz_Beschriftung(bool binnen, Distanzmodus modus);

// A time span in whole seconds as shown: hours (two digits at least, no upper limit), minutes and
// seconds, never 60 ("03:40:00 h"); a negative span gets one leading "-".
std::string Zeitspanne_Text(std::int64_t sekunden);

// t hours rounded to the nearest second (halves away from zero). Throws when t is not finite or
// too large to count in seconds.
std::int64_t Zeitspanne_Sekunden(double stunden);

struct DistanzEingaben {
    bool binnen = false;                     // frmDistanz2
    Distanzmodus modus = Distanzmodus::Distanz;
    std::string eingabe0;                    // txtEingabe(0): speed (Distanz) or distance
    std::string zeitspanne = "__:__";        // mskEingabe(0), modes Distanz and Fahrt
    std::string fahrt;                       // txtEingabe(1), mode Zeitspanne
    bool eta = false;                        // chkETA
    std::string startdatum = "__.__.____";   // mskEingabe(2)
    std::string startzeit = "__:__:__";      // mskEingabe(1)
};

struct DistanzAusgang {
    DistanzEingaben eingaben;    // afterwards: the boxes read so far completed with "0"
    Rechenmeldungen meldungen;   // message 1 ends the command; 100 is the error trap
    bool berechnet = false;      // false: lblAusgabe and lblETA stay as they are
    std::string ausgabe;         // lblAusgabe: "15,00 sm", "6,00 kn", "02:30:00 h"
    std::string eta;             // lblETA "02.05.2024 - 00:30:00"; empty without ETA
    double wert = 0;             // distance, speed or hours (unrounded)
    std::int64_t sekunden = 0;   // mode Zeitspanne: the span rounded to the second
};

DistanzAusgang Distanz_Berechnen(const DistanzEingaben& eingaben);

// ---- the protocol record -------------------------------------------------------------------------

// "Distanz", "Fahrt" or "Zeit" (the heading adds " - Berechnung vom …").
std::string Distanz_Protokolltitel(Distanzmodus modus);

struct DistanzAnzeige {
    DistanzEingaben eingaben;    // the boxes as shown, chkETA as checked
    std::string ausgabe = KEIN_WERT;
    std::string eta = KEIN_WERT;
};

// The lines after the heading; empty with message 2 when lblAusgabe reads "---".
std::vector<std::string> Distanz_Protokollzeilen(const DistanzAnzeige& a, Rechenmeldungen& meldungen);

}  // namespace pelagrix
