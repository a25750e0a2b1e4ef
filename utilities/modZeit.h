#pragma once
// Time conversions between zone time, UTC and local mean time, and a longitude expressed as time.
// Qt-free; texts are UTF-8. The window frmZeit reads its boxes into ZeitEingabe, calls
// Zeit_berechnen and writes the texts of ZeitErgebnis back, nothing more.
//
// Times are counted in seconds from the start of the day before the typed time's day, so that a
// result on the previous day, the same day or the next day can be told apart. A time is rounded to
// the nearest second before it is shown, and the day label follows the rounded time: 23:59:59.8 is
// "00:00:00" with "+ 1 Tag", never "23:59:60" or "24:00:00".

#include <cstdint>
#include <string>

namespace pelagrix {

// --- times of day shared by the utilities --------------------------------------------------------

inline constexpr std::int64_t SEKUNDEN_PRO_TAG = 86400;

// A time-of-day text "hh:mm:ss" (the "_" of an unfilled position already replaced by "0"):
// hours 00-23, minutes and seconds 00-59. Returns false for anything else and leaves sekunden alone.
bool Tageszeit_lesen(const std::string& text, std::int64_t& sekunden);

// Seconds of a day (0 … 86399) as "hh:mm:ss". Values outside the day are reduced into it.
std::string Tageszeit_Text(std::int64_t sekunden);

// A number of seconds rounded to the nearest whole second, halves away from zero. Throws
// std::domain_error for NaN or infinity (the command's error trap reports it).
std::int64_t Sekunden_runden(double sekunden);

// Every "_" of a masked box's text replaced by "0".
std::string Maske_auffuellen(const std::string& text);

// --- the conversion window ----------------------------------------------------------------------

enum class Zeitmodus {
    ZZ_nach_UTC,   // "&ZZ -> UTC"
    UTC_nach_ZZ,   // "&UTC -> ZZ"
    LiZ,           // "&L i Z": longitude in time
    UTC_nach_MOZ,  // "UTC -> &MOZ"
    MOZ_nach_UTC,  // "M&OZ -> UTC"
};

// Captions of one mode. When zeitSichtbar is false the time box and its caption are hidden (their
// texts stay as they were); when ergebnis1Sichtbar is false the second result and its caption are.
struct Zeitbeschriftung {
    std::string zeitLabel;   // lblLabel1, caption of the time box
    std::string ergebnis0;   // Label1
    std::string ergebnis1;   // Label2
    bool zeitSichtbar = true;
    bool ergebnis1Sichtbar = true;
};
Zeitbeschriftung Zeit_Beschriftung(Zeitmodus modus);

struct ZeitEingabe {
    Zeitmodus modus = Zeitmodus::ZZ_nach_UTC;
    std::string uhrzeit;    // the time box as shown, "_" for an unfilled position ("__:__:__")
    std::string laenge;     // the longitude box as shown ("010°00,0'")
    std::string buchstabe;  // the E/W label: "E" or "W"
};

enum class Zeitfeld { Keins, Uhrzeit, Laenge };

struct ZeitErgebnis {
    // The boxes completed with "0", to be written back so that the user sees what was read.
    std::string uhrzeit;
    std::string laenge;

    // An invalid input: message 1 with feldname, focus into that box, nothing computed.
    Zeitfeld fehlerfeld = Zeitfeld::Keins;
    std::string feldname;  // " 'Uhrzeit'" or " 'Länge'"
    // In "L i Z" the time box is hidden and cannot take the focus: the command's error trap then
    // also shows message 100 with " cmdBerechnen_Click".
    bool fehlerfalle = false;

    // Results (only meaningful when fehlerfeld is Keins).
    std::string ergebnis0 = "---";
    std::string ergebnis1 = "---";
    bool tageslabelSetzen = false;  // "L i Z" leaves the day-change label alone
    std::string tageslabel;         // "- 1 Tag", "" or "+ 1 Tag"
};

// Zone difference in whole hours for a longitude (east positive): Sgn(λ) × Runden(|λ| / 15, 0),
// halves away from zero (7°30' gives 1). Zone time = UTC + this.
double Zonenunterschied(double laenge);

// The command "&Berechnen": checks the time box, then the longitude box, then converts. A longitude
// text that is no number at all (not a masked box's text) throws std::invalid_argument for the trap.
ZeitErgebnis Zeit_berechnen(const ZeitEingabe& eingabe);

}  // namespace pelagrix
