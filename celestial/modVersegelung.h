#pragma once
// Running fix: the dialog frmVersegelung carries a DR position forward by a course and a distance
// run by mid-latitude sailing ("Übernehmen"), for the line of frmOrt_2H whose "&V" opened it. The
// same sailing takes the fix of frmOrt_2H from its DR position. Standard library only; texts are
// UTF-8.

#include <string>
#include <vector>

namespace pelagrix {

// Mid-latitude sailing from (phi1, lambda1) by the course K (degrees, not reduced) and the distance
// d (sm): Δφ' = d·cos K, φm = φ1 + Δφ'/120, Δλ' = d·sin K / cos φm. The new longitude lies in
// [−180°, 180°]: a run past the date line comes back by one turn, and close to the pole, where one
// turn may not be enough, by as many as it takes. The latitude is not checked against ±90°.
struct Versegelt {
    double phi = 0, lambda = 0;
};
Versegelt Mittelbreite_versegeln(double phi1, double lambda1, double kurs, double distanz);

// The dialog's boxes as they stand.
struct VersegelungEingaben {
    std::string breite;          // mskEingabe(0) "##°##\,#'"
    std::string breiteVz = "N";  // txtVzPhi(0)
    std::string laenge;          // mskEingabe(1) "###°##\,#'"
    std::string laengeVz = "E";  // txtVzLambda(1)
    std::string kurs;            // txtEingabe(0)
    std::string distanz;         // txtEingabe(1)

    bool operator==(const VersegelungEingaben&) const = default;
};

enum class Versegelungsfeld { Keines, Breite, Laenge, Kurs, Distanz };

struct Versegelungsmeldung {
    int nummer = 0;    // 1, 5 or 100
    std::string text;  // message 1: the field text; 100: " cmdBerechnen_Click"
    Versegelungsfeld fokus = Versegelungsfeld::Keines;  // Keines: the focus stays

    bool operator==(const Versegelungsmeldung&) const = default;
};

struct VersegelungErgebnis {
    VersegelungEingaben eingaben;  // the masked boxes read so far completed ("_" to "0")
    std::vector<Versegelungsmeldung> meldungen;  // 5 comes before a result; 1 and 100 end it
    // true: the four texts go into the target line of frmOrt_2H and the dialog closes.
    bool uebernommen = false;
    double phi = 0, lambda = 0;
    std::string breite, breiteVz, laenge, laengeVz;  // e.g. 54°27,1' N 010°12,1' E
};

// "Übernehmen".
VersegelungErgebnis Versegelung_uebernehmen(const VersegelungEingaben& eingaben);

}  // namespace pelagrix
