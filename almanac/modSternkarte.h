#pragma once
// The sky above a place and instant for the star-chart window: apparent places of the chart's
// catalogue, altitude and azimuth, the projection onto the chart, the drawing as a list of plain
// elements, the object under a click and the texts shown for it, the mouse read-out.
// Uses the almanac engine for Sun, Moon and planets (its input and results are overwritten);
// standard library only; texts are UTF-8.
//
// Chart coordinates: one unit is one degree of zenith distance, the zenith at (0, 0), the horizon
// the circle of radius 90, x to the right, y up; north is up and east to the left. The visible
// square runs from -91 to +91 in both directions. Colours are 0xRRGGBB.

#include "almanac/modSternkartenkatalog.h"

#include "core/modBeschriftung.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pelagrix {

// ---------------------------------------------------------------------------------------------
// Catalogue of one display

struct SternkartenEintrag {
    std::string Name;
    double Sternwinkel = 0;       // SHA, degrees: mean place until apparent places replace it
    double Dekl = 0;              // degrees, north positive
    double Helligkeit = 0;        // magnitude of a star
    std::string Helligkeit_Text;  // Sun, Moon and planets: a descriptive text instead
    short NJ_Nummer = 0;          // 1..80 navigational star, 81..86 Sun .. Saturn, 0 otherwise
    std::string Buchstabe, Genitiv, Sternbild;
    double Grt = 0;               // Greenwich hour angle of the date
    double Hoehe = 0, Azimut = 0;
    double X = 100, Y = 100;      // chart position; 100, 100 when at or below the horizon
    short LinieVon = 0, LinieAnzahl = 0, LinieSchluss = 0;
};

// Indices 0..280, index 0 unused (see modSternkartenkatalog.h for the ranges).
using Sternkatalog = std::array<SternkartenEintrag, STERNKARTE_EINTRAEGE>;

// Writes the constant data of records 7..280 (mean places, names, chains), overwriting the
// apparent places of an earlier display. Records 0..6 are left alone.
void Sternkatalog_fuellen(Sternkatalog& k);

// ---------------------------------------------------------------------------------------------
// Steps of a display

// The instant as the window reads it: date, seconds of the time of day, zone offset in hours.
struct SternkartenEingabe {
    int Jahr = 2000, Monat = 1, Tag = 1;
    double Sekunden = 0;  // 0 .. 86399
    double Zone = 0;      // -12 .. +12; UT1 = Sekunden / 3600 - Zone
    double phi = 0;       // latitude, north positive
    double lambda = 0;    // longitude, east positive
};

// Time arguments of a display, computed as the engine computes them.
struct KartenZeit {
    double Jahr = 0, Monat = 0, Tag = 0, UT1 = 0;
    double JD = 0, MJD = 0;
    double d = 0;             // days since 2000 January 1.5
    double T = 0;             // Julian centuries since J2000.0
    double L = 0, g = 0;      // the Sun's mean longitude and anomaly, [0, 360)
    double Sonne_Laenge = 0;  // the Sun's ecliptic longitude, not reduced
    double eps = 0;           // obliquity of the ecliptic
    double Grt_Fruehlingspunkt = 0;
    double m = 0, n = 0;      // precession quantities
};

KartenZeit Karte_Zeitargumente(const SternkartenEingabe& e);
// Apparent places of the date for records 7..267 (stars and label positions): first-order
// precession, nutation for the pole star only, annual aberration.
void Karte_Praezession(Sternkatalog& k, const KartenZeit& z);
void Karte_Grt(Sternkatalog& k, const KartenZeit& z);
// Slots 1..6 from the engine.
void Karte_Planeten(Sternkatalog& k, const KartenZeit& z);
void Karte_Hoehe_Azimut(Sternkatalog& k, double phi, double lambda);
// Chart positions X, Y of records 1..267.
void Karte_Positionen(Sternkatalog& k);

struct Horizontort {
    double Hoehe = 0;
    double Azimut = 0;  // [0, 360)
};
Horizontort Hoehe_Azimut(double grt, double dekl, double phi, double lambda);

struct Kartenpunkt {
    double X = 0, Y = 0;
};
inline constexpr double STERNKARTE_UNSICHTBAR = 100.0;
// Zenith-centred equidistant projection; (100, 100) when hoehe <= 0.
Kartenpunkt Kartenposition(double hoehe, double azimut);

// A whole display: all steps in the window's order.
struct Sternkarte {
    SternkartenEingabe Eingabe;
    KartenZeit Zeit;
    Sternkatalog Katalog;
};
// Throws std::domain_error when a place comes out not finite.
Sternkarte Sternkarte_berechnen(const SternkartenEingabe& e);

// ---------------------------------------------------------------------------------------------
// Reading the window's boxes

enum class SternkartenFeld { Keins, Datum, Uhrzeit, Breite, Laenge, UTC };

struct SternkartenLesung {
    SternkartenFeld Fehler = SternkartenFeld::Keins;
    std::string Feldname;  // for message 1: " 'Datum'", " 'Uhrzeit'", " 'Breite'", " 'Länge'", " 'UTC'"
    // The boxes' texts with every "_" replaced by "0", to be written back (also on a failure
    // further down the list).
    std::string Uhrzeit, Breite, Laenge;
    SternkartenEingabe Eingabe;
};

// datum "dd.mm.yyyy", uhrzeit "hh:mm:ss", breite "##°##,#'", laenge "###°##,#'", the hemisphere
// letters, utc the zone offset with the decimal comma. Checked in this order; the first failure
// is reported.
SternkartenLesung Sternkarte_Eingaben_lesen(const std::string& datum, const std::string& uhrzeit,
                                            const std::string& breite, const std::string& vzPhi,
                                            const std::string& laenge, const std::string& vzLambda,
                                            const std::string& utc);

// ---------------------------------------------------------------------------------------------
// Drawing model

inline constexpr int Farbe_RGB(int r, int g, int b) { return (r << 16) | (g << 8) | b; }
inline constexpr int FARBE_SCHWARZ = Farbe_RGB(0, 0, 0);
inline constexpr int FARBE_WEISS = Farbe_RGB(255, 255, 255);
inline constexpr int FARBE_ROT = Farbe_RGB(255, 0, 0);
inline constexpr int FARBE_GRUEN = Farbe_RGB(0, 255, 0);
inline constexpr int FARBE_GELB = Farbe_RGB(255, 255, 0);
inline constexpr int FARBE_MAGENTA = Farbe_RGB(255, 0, 255);

struct Himmelszustand {
    int Fuellfarbe = 0;
    int Randfarbe = 0;
    std::string Text;  // "Tag", "Bürgerliche Dämmerung", "Nautische Dämmerung", "Nacht"
};
Himmelszustand Himmel_nach_Sonnenhoehe(double hSonne);

// Radius of a star's disc by its magnitude (taken to one decimal).
double Sternradius(double helligkeit);

enum class Elementart { Kreis, Linie, Text };
enum class Kartenebene {
    Grundkarte,        // sky disc, axes, N S E W
    Horizontgitter,
    Sternbildlinien,
    Sternbildnamen,
    Navigationsnamen,
    Objekte,           // stars, Sun, Moon, planets
    Markierung,        // the rings round a clicked object
};

struct Kartenelement {
    Elementart Art = Elementart::Linie;
    Kartenebene Ebene = Kartenebene::Grundkarte;
    double X1 = 0, Y1 = 0;  // circle: centre; line: start; text: top left corner
    double X2 = 0, Y2 = 0;  // line: end
    double Radius = 0;      // circle
    int Farbe = 0;          // line, outline or text colour
    bool Gefuellt = false;  // circle
    int Fuellfarbe = 0;
    std::string Text;
    int Punktgroesse = 0;   // text
    bool Fett = false;
    int Objekt = 0;         // catalogue index of the object or record drawn, 0 for the frame
};

struct Kartenebenen {
    bool Horizontgitter = false;     // "Horizontgitter"
    bool Sternbilder = false;        // "Sternbilder"
    bool Sternbildnamen = false;     // "Namen der Sternbilder"
    bool Navigationssterne = false;  // "Navigationssterne"
};

// The whole chart in drawing order: frame, the chosen layers, the objects.
std::vector<Kartenelement> Sternkarte_zeichnen(const Sternkatalog& k, const Kartenebenen& ebenen);
// The chart's visible square runs from -STERNKARTE_RAND to +STERNKARTE_RAND both ways.
inline constexpr double STERNKARTE_RAND = 91.0;
// The boxes of the chart's texts, in their order, on a chart of seite x seite pixels: each at its
// corner or, where it would leave the chart or cover a text before it, moved the least (away from
// the zenith, preferably). The frame's letters come first and so keep their places.
std::vector<Beschriftungsfeld> Sternkarte_Beschriftungen(const std::vector<Kartenelement>& elemente, double seite,
                                                         const std::function<Textmass(const Kartenelement&)>& mass);
// Single layers, for drawing one on top of the present chart when its box is checked.
std::vector<Kartenelement> Elemente_Grundkarte(const Sternkatalog& k);
std::vector<Kartenelement> Elemente_Horizontgitter();
std::vector<Kartenelement> Elemente_Sternbildlinien(const Sternkatalog& k);
std::vector<Kartenelement> Elemente_Sternbildnamen(const Sternkatalog& k);
std::vector<Kartenelement> Elemente_Navigationsnamen(const Sternkatalog& k);
std::vector<Kartenelement> Elemente_Objekte(const Sternkatalog& k);

// ---------------------------------------------------------------------------------------------
// Mouse

struct Objektauswahl {
    int Index = 0;        // 1..230
    double Toleranz = 0;  // the half-width of the square that caught it alone
};
// The object under a click at (x, y): tolerance 1.5, shrunk by 2/3 while more than one object
// lies within it; nothing when none does. Objects below the horizon are never picked.
std::optional<Objektauswahl> Objekt_suchen(const Sternkatalog& k, double x, double y);
// Three red rings of radii a, 2a, 3a round the picked object.
std::vector<Kartenelement> Auswahl_markieren(const Sternkatalog& k, const Objektauswahl& a);

// A ring round each of the given objects (catalogue indices 1..230) that stands above the
// horizon: the bodies a sight plan has chosen. Layer Markierung, so a click's rings join them.
inline constexpr double STERNKARTE_RING = 3.5;
inline constexpr int FARBE_RING = Farbe_RGB(255, 140, 0);
std::vector<Kartenelement> Gestirne_einkreisen(const Sternkatalog& k, const std::vector<int>& indizes);

// lblInfo(0) .. lblInfo(5) for a clicked object.
std::array<std::string, 6> Objekt_Info(const SternkartenEintrag& e);

struct Kartenlinie {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

struct Mausanzeige {
    double Hoehe = 0, Azimut = 0;
    std::string Text;                       // Label7
    std::array<Kartenlinie, 3> Fadenkreuz;  // Line1 .. Line3
};
// The read-out for the mouse at (x, y); nothing when the point lies outside the horizon or no
// direction can be given (the centre).
std::optional<Mausanzeige> Maus_bewegt(double x, double y);
// Label7 before the first movement.
std::string Mausanzeige_leer();
// The crosshair's arms when "Fadenkreuz" is checked, before the mouse moves.
std::array<Kartenlinie, 3> Fadenkreuz_Anfang();

}  // namespace pelagrix
