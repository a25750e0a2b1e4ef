#pragma once
// Sextant altitude correction: Hoehe_beschicken (also used by the sight reduction of the
// position-line window), the result texts of the window frmSextanten and its protocol record.
// Standard library only; texts are UTF-8.

#include <string>
#include <vector>

namespace pelagrix {

// The Sun's semi-diameter of a day in minutes of arc, 16 + 0.3·CosG(30·(monat − 1) + tag): the day
// number is used as an angle in degrees and the year is not used (also the index-correction and
// ephemerides windows).
double Sonnenradius(int tag, int monat);

// Dip of the sea horizon in minutes, 1.779·√Ah (Ah in metres).
double Kimmtiefe(double augeshoehe);
// Astronomical refraction in minutes at the apparent zenith distance z in degrees:
// 0.968' at 45°, 28.70' at 89.5°, 33.75' at 90°.
double Refraktion(double zenitdistanz);

struct Hoehenbeschickung {
    double Ka = 0;          // altitude above the visible horizon, degrees
    double hb = 0;          // observed altitude, degrees
    double Kimmtiefe = 0;   // dip K, minutes
    double Refraktion = 0;  // refraction R, minutes
    double Parallaxe = 0;   // parallax in altitude P, degrees
};

// The altitude correction from the sextant reading Hs (degrees) with the index correction Ib, the
// semi-diameter SD (signed, negative for the upper limb) and the horizontal parallax HP (all in
// minutes) and the height of eye Ah (metres):
//   Ka = Hs + Ib/60; h1 = Ka − K/60 + SD/120; R at z = 90 − h1; h2 = h1 − R/60;
//   P = HP·CosG(h2)/60; hb = h2 + P + SD/120.
// Half the semi-diameter goes in before the refraction and half after the parallax, so the
// refraction is taken at the altitude of the limb's half-way point.
// Throws std::domain_error when a value is not finite (a negative height of eye).
Hoehenbeschickung Hoehe_beschicken(double Hs, double Ib, double Ah, double SD, double HP);

// ---- The window frmSextanten -------------------------------------------------------------------

enum class Sextantkoerper { Sonne, Mond, Planeten, Fixsterne };

// "Sonne", "Mond", "Planeten", "Fixsterne": the window's body text.
const char* Sextant_Koerpertext(Sextantkoerper k);
// Caption of the result frame: " Ergebnisse Sonne: " …
std::string Sextant_Rahmentitel(Sextantkoerper k);

// The check of a read sextant box, v = dd,mmm (minutes/100 in the fraction): minutes below 60,
// that is the fraction rounded to three decimals at most 0.599. 00°00,0' is a reading.
bool Ablesung_gueltig(double gradMinutenZahl);

// The text the index box is rewritten with once it reads as a number: one decimal ("2" is "2,0").
std::string Indexberichtigung_Boxtext(double ib);

// Semi-diameter (minutes, negative for the upper limb) and horizontal parallax of a body: Sun from
// the date's day and month, Moon 0.272493·HP, planets the typed HP without a semi-diameter, stars
// nothing. The limb counts for Sun and Moon only; hp is read for Moon and planets only.
struct Halbmesser {
    double SD = 0;
    double HP = 0;
};
Halbmesser Sextant_Halbmesser(Sextantkoerper k, bool oberrand, int tag, int monat, double hp);

struct SextantErgebnis {
    double SD = 0, HP = 0;
    Hoehenbeschickung werte;
    // lblIndex, lblKimm, lblGb, lblHb (lblSextant shows the completed box text)
    std::string index, kimm, gb, hb;
};

// "&Berechnen" once the boxes are read: Hs in degrees, Ib and hp in minutes, Ah in metres, the
// Sun's day and month. Throws std::domain_error like Hoehe_beschicken.
SextantErgebnis Sextant_berechnen(Sextantkoerper k, bool oberrand, double Hs, double Ib, double Ah, double hp,
                                  int tag, int monat);

// ---- Protocol record ---------------------------------------------------------------------------

// The texts as they stand in the window.
struct SextantTexte {
    Sextantkoerper koerper = Sextantkoerper::Sonne;
    bool oberrand = false;
    std::string augeshoehe;           // "Augeshöhe" box
    std::string horizontalparallaxe;  // HP box
    std::string datum;                // date box
    // result labels
    std::string sextant, index, kimm, gb, hb;
};

inline constexpr const char* SEXTANT_PROTOKOLLTITEL = "Sextantenbeschickung";
// The lines after the heading.
std::vector<std::string> Sextant_Protokoll(const SextantTexte& t);

}  // namespace pelagrix
