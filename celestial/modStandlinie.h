#pragma once
// Sight reduction of one position line of the window frmOrt_2H: the body list, the reading of a
// line's boxes and the five steps from the ephemeris to the intercept. Uses the almanac engine,
// Hoehe_beschicken and the navigational triangle; standard library only; texts are UTF-8.

#include "core/modKalender.h"

#include <array>
#include <string>
#include <vector>

namespace pelagrix {

// ---- the body list -------------------------------------------------------------------------------

// Positions in cmbGestirn: 0/1 Sun lower/upper limb, 2/3 Moon lower/upper limb, 4 Venus, 5 Mars,
// 6 Jupiter, 7 Saturn, 8..87 the stars 1..80. −1: nothing selected.
inline constexpr int GESTIRN_KEINES = -1;
inline constexpr int GESTIRN_ERSTER_STERN = 8;
inline constexpr int GESTIRN_ANZAHL = 88;

// The 88 list texts in list order.
const std::vector<std::string>& Gestirnliste();
// The list text of a position, empty for −1 or a position outside the list.
std::string Gestirntext(int gestirn);

// ---- boxes of a line -------------------------------------------------------------------------------

// The inputs of one line as its boxes hold them (masked boxes with their literals and "_").
struct StandlinienEingaben {
    int gestirn = GESTIRN_KEINES;  // cmbGestirn(b)
    std::string datum;             // mskEingabe(b)    "##.##.####"
    std::string uhrzeit;           // mskEingabe(b+1)  "##:##:##"
    std::string breite;            // mskEingabe(b+2)  "##°##\,#'"
    std::string breiteVz = "N";    // txtVzPhi(b)
    std::string laenge;            // mskEingabe(b+3)  "###°##\,#'"
    std::string laengeVz = "E";    // txtVzLambda(b)
    std::string sextant;           // mskEingabe(b+4)  "##°##\,#'"
    std::string augeshoehe;        // txtEingabe(b)
    std::string index;             // txtEingabe(b+1)

    bool operator==(const StandlinienEingaben&) const = default;
};

// The empty texts of the masked boxes.
inline const std::string LEER_DATUM = "__.__.____";
inline const std::string LEER_UHRZEIT = "__:__:__";
inline const std::string LEER_BREITE = "__°__,_'";
inline const std::string LEER_LAENGE = "___°__,_'";

// Whether a text fits a masked box whose empty text is `leer`: a digit or "_" where `leer` has
// "_", the same character everywhere else.
bool Passt_in_Maske(const std::string& text, const std::string& leer);

// A date box text "dd.mm.yyyy" that names a calendar day (years 1 to 9999); nothing is completed.
// The time box is read by Uhrzeit_lesen (core/modKalender.h).
bool Datum_lesen(const std::string& text, int& tag, int& monat, int& jahr);
// Every "_" replaced by "0", as a masked box is completed before it is read.
std::string Vervollstaendigen(const std::string& text);

// ---- messages --------------------------------------------------------------------------------------

// The box a message puts the focus into.
enum class Standlinienfeld { Keines, Datum, Uhrzeit, Breite, Laenge, Sextant, Augeshoehe, Index };

struct Standlinienmeldung {
    int nummer = 0;      // 1, 7, 8 or 100
    std::string text;    // message 1: the field text (" 'Datum'"); 100: the step (" Step_drei")
    Standlinienfeld fokus = Standlinienfeld::Keines;

    bool operator==(const Standlinienmeldung&) const = default;
};

// ---- the five steps --------------------------------------------------------------------------------

// Step_eins: the body's GHA, declination and horizontal parallax (minutes) for the instant in the
// engine's input (Jahr, Monat, Tag, UT1, written by the caller). Leaves the GHA in Grt_Sonne and
// the declination in Dekl. Throws std::domain_error for a position outside the list or a
// non-finite value.
struct Ephemeride {
    double GHA = 0, delta = 0, HP = 0;
    std::string deklination;   // lblErgebnis(b)    Format_Breite
    std::string stundenwinkel; // lblErgebnis(b+1)  Format_Winkel
};
Ephemeride Step_eins(int gestirn);

// Step_zwei: t = Norm360(λ + GHA), λ east positive.
struct Ortsstundenwinkel {
    double t = 0;
    std::string text;  // lblErgebnis(b+2)
};
Ortsstundenwinkel Step_zwei(double lambda, double GHA);

// Step_drei: the observed altitude from the reading Hs (degrees), the index correction Ib
// (minutes), the height of eye Ah (metres), with the semi-diameter of Sun or Moon by the limb and
// the HP of Step_eins. Throws std::domain_error for a negative height of eye.
struct BeobachteteHoehe {
    double SD = 0, hb = 0;
    std::string text;  // lblErgebnis(b+3)
};
BeobachteteHoehe Step_drei(int gestirn, double Hs, double Ib, double Ah, int tag, int monat, double HP);

// Step_vier: computed altitude and azimuth (rounded to 0.1°). hr < 0 is message 8; the texts then
// stay "---". Throws std::domain_error for a non-finite value.
struct BerechneteHoehe {
    int meldung = 0;  // 0 or 8
    double hr = 0, Az = 0;
    std::string hoehe = "---";   // lblErgebnis(b+4)
    std::string azimut = "---";  // lblErgebnis(b+6)
};
BerechneteHoehe Step_vier(double phi, double delta, double t);

// Step_fuenf: the intercept Δh = hb − hr in degrees, both rounded first to the tenth of a minute
// their labels show. The text is that of whole tenths of a minute, so it never shows 60 minutes
// and a zero intercept shows without sign.
struct Hoehendifferenz {
    double dh = 0;
    std::string text;  // lblErgebnis(b+5)
};
Hoehendifferenz Step_fuenf(double hb, double hr);

// ---- "Rechne" --------------------------------------------------------------------------------------

// The working values of the window's last reduction; "Rechne" stores φk, λk, Δhk = 60·dh and Azk
// from them whatever the outcome, so a reduction that stops early leaves earlier values in place.
struct Standlinienwerte {
    double phi = 0, lambda = 0;  // DR position, degrees, north and east positive
    double dh = 0;               // intercept, degrees
    double Az = 0;               // azimuth, degrees
};

struct StandlinienErgebnis {
    // The boxes afterwards: the masked boxes read so far completed ("_" to "0"), the index
    // correction rewritten in the format "0.0" once it read as a number.
    StandlinienEingaben eingaben;
    // In order: 7 (the reduction goes on), then 1, 8 or 100, each of which ends it.
    std::vector<Standlinienmeldung> meldungen;
    // true: the line shows all its results; false: it has none to make a fix from.
    bool berechnet = false;
    // Message 8 or a failed step: the line's results and the position are reset as after an
    // edit of the line's date box, and the plot window closes.
    bool zuruecksetzen = false;
    // lblErgebnis(b) … lblErgebnis(b+6): δ, Grt, t, hb, hr, Δh, Az. After a failed step those of
    // the steps that finished stay shown, the rest read "---"; after message 8 all read "---".
    std::array<std::string, 7> ergebnisse{"---", "---", "---", "---", "---", "---", "---"};
    Standlinienwerte werte;

    // What "Rechne" stores for the line.
    double deltaH_Minuten() const { return 60.0 * werte.dh; }
};

// Standlinie_berechnen of one line: the checks in the window's order, the engine's instant, then
// Step_eins … Step_fuenf. `vorher` are the window's working values before the command.
// Overwrites the engine's input and results.
// `fehlschritt`, for tests only: the step of that name (" Step_drei") fails as a non-finite value
// would make it fail.
StandlinienErgebnis Standlinie_berechnen(const StandlinienEingaben& eingaben, const Standlinienwerte& vorher = {},
                                         const std::string& fehlschritt = {});

}  // namespace pelagrix
