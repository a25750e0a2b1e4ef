#pragma once
// Dead reckoning (window frmBesteck), without Qt. Task 1 finds the destination from a
// start, a course and a distance; task 2 course and distance between two positions; each by
// mid-latitude sailing ("Mittelbreite") or Mercator sailing ("vergrößerte Breite").
// Position inputs, reading rules and the rhumb line are those of the great-circle window (modGrosskreis).

#include "terrestrial/modGrosskreis.h"
#include "terrestrial/modRechenmeldung.h"

#include <string>
#include <vector>

namespace pelagrix {

enum class Besteckaufgabe { Zielort = 1, KursUndDistanz = 2 };          // "&1. Aufgabe", "&2. Aufgabe"
enum class Besteckverfahren { Mittelbreite, VergroesserteBreite };     // "&Mittelbreite", "&vergrößerte Breite"

// ---- the numbers --------------------------------------------------------------------------

// A destination of task 1, or what ended it: message 4 (more than 600 sm by mid latitude) or 6
// (over the pole). hinweis60: message 5 is due first (mid latitude, start north of 60°).
struct Koppelort {
    bool hinweis60 = false;
    int abbruch = 0;  // 0, 4 or 6
    double phi = 0, lambda = 0;  // λ in (−180, 180]
};
Koppelort Koppeln(Besteckverfahren v, double phi1, double lambda1, double kurs, double distanz);

// Course (in [0, 360)) and distance of task 2 by mid latitude; the checks 4 and 5 are the caller's.
Loxodrome Mittelbreite_Kurs_und_Distanz(double phi1, double lambda1, double phi2, double lambda2);

// ---- the command "&Berechnen" ------------------------------------------------------------------

struct BesteckEingaben {
    Besteckaufgabe aufgabe = Besteckaufgabe::Zielort;
    Besteckverfahren verfahren = Besteckverfahren::Mittelbreite;
    Ortseingaben orte;    // mskEingabe(0..3) with their letters; 2 and 3 are read in task 2 only
    std::string kurs;     // txtEingabe(0), task 1
    std::string distanz;  // txtEingabe(1), task 1
};

struct BesteckAusgang {
    BesteckEingaben eingaben;   // afterwards: boxes read so far completed, the course rewritten
                                // reduced into [0, 360) ("370" becomes "10")
    Rechenmeldungen meldungen;  // in order: 1, 3, 4, 6 end the command; 5 comes before a result
                                // or before 6; 100 is the error trap
    bool berechnet = false;     // false: both results stay as they are ("---")

    // lblErgebnis(0), lblErgebnis(1): "55°10,7'N" and "012°02,0'E" (task 1), "49,3 °" and "92,0 sm" (task 2).
    std::string ergebnis0, ergebnis1;

    double phi1 = 0, lambda1 = 0, phi2 = 0, lambda2 = 0, kurs = 0, distanz = 0;
};

BesteckAusgang Besteck_Berechnen(const BesteckEingaben& eingaben);

// ---- the protocol record -------------------------------------------------------------------------

// "Besteckrechnung nach Mittelbreite" or "Besteckrechnung nach vergrößerter Breite".
std::string Besteck_Protokolltitel(Besteckverfahren v);

struct BesteckAnzeige {
    BesteckEingaben eingaben;   // the boxes as shown
    std::string wegpunktStart, wegpunktZiel;  // texts of cboWegpunkt(0) and (1)
    std::string ergebnis0 = KEIN_WERT, ergebnis1 = KEIN_WERT;
};

// The lines after the heading; empty with message 2 when lblErgebnis(0) reads "---".
std::vector<std::string> Besteck_Protokollzeilen(const BesteckAnzeige& a, Rechenmeldungen& meldungen);

}  // namespace pelagrix
