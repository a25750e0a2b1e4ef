/*
 * Computes and draws the star chart for a place, a date, a time and a zone. Sternkarte_berechnen
 * runs a fixed chain over one shared Sternkatalog, and each step reads what the previous one
 * wrote. First the catalogue of stars and constellation line records is filled and the time
 * arguments are derived. Then the stars are precessed, their Greenwich hour angles set, and Sun,
 * Moon and four planets taken from the ephemeris engine, whose shared input and result records are
 * overwritten. Last, altitude, azimuth and chart coordinates follow. The remaining functions read
 * the input boxes and turn a computed catalogue into chart elements in a ±90 square with the
 * zenith at its centre. They also find a clicked object and describe the mouse position.
 */
#include "almanac/modSternkarte.h"

#include "astro/modEphemeriden.h"
#include "astro/modGenauerAlmanach.h"
#include "core/modAllgemein.h"
#include "core/modFormat.h"
#include "core/modKalender.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace pelagrix {

namespace {

// Removes whole turns as Int counts them in x/360: 725 gives 725 − 720 = 5.
double Reduziert(double x) { return x - 360.0 * Int(x / 360.0); }

// Rounding can carry the argument of an arcsine or arccosine a hair beyond 1 for an object
// exactly in the zenith or on the meridian; that is a valid place, not a failure.
double Begrenzt(double x) { return std::clamp(x, -1.0, 1.0); }

// Quotient rounded toward minus infinity. For −7/4, C++ gives −1 with remainder −3; the signs
// differ, so the result is −2.
long long Boden_div(long long a, long long b)
{
    const long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The NJ number that Karte_Praezession treats as the pole star.
constexpr short NJ_NORDSTERN = 9;

// Whole degrees and minutes to the mask's decimals; minutes that round to 60 carry into the degrees.
std::string Grad_Minuten_Text(double grad, double h, const char* minutenmaske, short stellen)
{
    // The caller passes the whole degrees and the altitude separately; the minutes come from h.
    // When they round to 60 at the given decimals, one degree is added and the minutes shown are
    // zero instead of 60.
    double m = Grad_zu_Minuten(h);
    if (Runden(std::fabs(m), stellen) >= 60.0) {
        grad += 1.0;
        m = 0.0;
    }
    return Format(grad, "00°") + Format(m, minutenmaske);
}

// The element builders set only the fields of their kind; the rest keep Kartenelement's defaults.
// objekt is the catalogue slot the element belongs to, 0 for frame and grid.
Kartenelement Kreis(Kartenebene ebene, double x, double y, double r, int farbe, bool gefuellt,
                    int fuellfarbe, int objekt)
{
    Kartenelement e;
    e.Art = Elementart::Kreis;
    e.Ebene = ebene;
    e.X1 = x;
    e.Y1 = y;
    e.Radius = r;
    e.Farbe = farbe;
    e.Gefuellt = gefuellt;
    e.Fuellfarbe = fuellfarbe;
    e.Objekt = objekt;
    return e;
}

Kartenelement Linie(Kartenebene ebene, double x1, double y1, double x2, double y2, int farbe, int objekt)
{
    Kartenelement e;
    e.Art = Elementart::Linie;
    e.Ebene = ebene;
    e.X1 = x1;
    e.Y1 = y1;
    e.X2 = x2;
    e.Y2 = y2;
    e.Farbe = farbe;
    e.Objekt = objekt;
    return e;
}

Kartenelement Beschriftung(Kartenebene ebene, double x, double y, std::string text, int farbe,
                           int punkte, bool fett, int objekt)
{
    Kartenelement e;
    e.Art = Elementart::Text;
    e.Ebene = ebene;
    e.X1 = x;
    e.Y1 = y;
    e.Text = std::move(text);
    e.Farbe = farbe;
    e.Punktgroesse = punkte;
    e.Fett = fett;
    e.Objekt = objekt;
    return e;
}

// Strictly above the horizon: an entry at altitude exactly 0 is neither drawn nor found by a
// click.
bool Sichtbar(const SternkartenEintrag& e) { return e.Hoehe > 0.0; }

// End of a constellation segment. A star exactly on the horizon belongs to the figure but has no
// chart position of its own (100, 100); its end goes onto the rim instead of off the chart.
Kartenpunkt Linienende(const SternkartenEintrag& e)
{
    if (e.Hoehe > 0.0) return {e.X, e.Y};
    // The same azimuth turn as Kartenposition, at the rim radius 90.
    const double theta = Norm360(e.Azimut + 360.0 + 90.0);
    return {CosG(theta) * 90.0, SinG(theta) * 90.0};
}

// The slots of Sun, Moon, planets and stars; the line-only records lie outside this range.
bool Stern_index(int i) { return i >= STERNKARTE_ERSTER_KOERPER && i <= STERNKARTE_LETZTER_STERN; }

std::string Ausgefuellt(std::string t)
{
    // Unfilled places of a box, shown as '_', count as zeros, so a partly typed time or angle
    // still reads as a number.
    std::replace(t.begin(), t.end(), '_', '0');
    return t;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

void Sternkatalog_fuellen(Sternkatalog& k)
{
    // Each slot is reset before it is filled, so nothing is left from an earlier chart. Stars get
    // all catalogue fields; line records get their position, names and line fields only.
    for (const KatalogStern& s : Sternkartensterne()) {
        SternkartenEintrag& e = k[s.Index];
        e = SternkartenEintrag{};
        e.Name = s.Name;
        e.Sternwinkel = s.Sternwinkel;
        e.Dekl = s.Dekl;
        e.Helligkeit = s.Helligkeit;
        e.NJ_Nummer = s.NJ_Nummer;
        e.Buchstabe = s.Buchstabe;
        e.Genitiv = s.Genitiv;
        e.Sternbild = s.Sternbild;
    }
    for (const KatalogLinie& l : Sternkartenlinien()) {
        SternkartenEintrag& e = k[l.Index];
        e = SternkartenEintrag{};
        e.Sternwinkel = l.Sternwinkel;
        e.Dekl = l.Dekl;
        e.Genitiv = l.Genitiv;
        e.Sternbild = l.Sternbild;
        e.LinieVon = l.LinieVon;
        e.LinieAnzahl = l.LinieAnzahl;
        e.LinieSchluss = l.LinieSchluss;
    }
}

namespace {

void Eingabe_setzen(const KartenZeit& z)
{
    // Only date and UT1 are set; the engine's other inputs keep what they held.
    EphemEingabe& ein = Ephem_Eingabe();
    ein.Jahr = z.Jahr;
    ein.Monat = z.Monat;
    ein.Tag = z.Tag;
    ein.UT1 = z.UT1;
}

}  // namespace

KartenZeit Karte_Zeitargumente(const SternkartenEingabe& e)
{
    KartenZeit z;
    z.Jahr = e.Jahr;
    z.Monat = e.Monat;
    z.Tag = e.Tag;
    // Zone time in hours minus the zone: 21:30 at zone +2 gives UT1 19.5.
    z.UT1 = e.Sekunden / 3600.0 - e.Zone;

    // The engine's day number (no century term, valid 1900-03-01 .. 2100-02-28).
    const long long j = e.Jahr, m = e.Monat;
    // Check for 2000-01-01: Boden_div(10, 12) is 0, 14000/4 gives 3500 and 275/9 gives 30, so
    // 734000 − 3500 + 30 = 730530. Adding day 1 and 1721013.5 gives JD 2451544.5 at 0 h UT.
    const double kalender =
        static_cast<double>(367 * j - Boden_div(7 * (j + Boden_div(m + 9, 12)), 4) + Boden_div(275 * m, 9));
    z.JD = kalender + z.Tag + 1721013.5 + z.UT1 / 24.0;
    // d counts days from MJD 51544.5, and T counts Julian centuries of 36525 days.
    z.MJD = z.JD - 2400000.5;
    z.d = z.MJD - 51544.5;
    z.T = z.d / 36525.0;
    // Mean longitude L and mean anomaly g in degrees. The Sun's longitude adds the two sine terms
    // in g, and eps falls slowly with d.
    z.L = Reduziert(280.46 + 0.9856474 * z.d);
    z.g = Reduziert(357.528 + 0.9856003 * z.d);
    z.Sonne_Laenge = z.L + 1.915 * SinG(z.g) + 0.02 * SinG(2.0 * z.g);
    z.eps = 23.439 - 0.0000004 * z.d;
    // The day's 0 h UT is taken as MJD − UT1/24; each hour of UT1 adds 15.04107°.
    z.Grt_Fruehlingspunkt =
        Reduziert(100.07554 + 0.985647348 * (z.MJD - z.UT1 / 24.0 - 33282.0) + 15.04107 * z.UT1);
    z.m = 1.2812323 * z.T + 0.0003879 * z.T * z.T;
    z.n = 0.556753 * z.T - 0.0001185 * z.T * z.T;
    // The engine needs the date and UT1 before Ephem_Fruehlingspunkt runs, so Eingabe_setzen comes
    // first; the approximate value is then replaced.
    if (Almanach_genau()) {
        // The precise almanac's Aries turns the whole sky; the navigational stars get their
        // precise places in Karte_Praezession.
        Eingabe_setzen(z);
        Ephem_Fruehlingspunkt();
        z.Grt_Fruehlingspunkt = Ephem_Ergebnis().Grt_Fruehlingspunkt;
    }
    return z;
}

// Works in place on the stored places. It relies on Sternkatalog_fuellen having just reset them; a
// second call on the same catalogue would precess twice.
void Karte_Praezession(Sternkatalog& k, const KartenZeit& z)
{
    const double T = z.T;
    for (int i = STERNKARTE_ERSTER_STERN; i <= STERNKARTE_LETZTES_STERNBILD; ++i) {
        SternkartenEintrag& e = k[i];
        const bool nordstern = e.NJ_Nummer == NJ_NORDSTERN;
        // The pole star moves visibly within a century: it takes the engine's moving place so that
        // the centre of a chart for the pole coincides with the navigator's star 9.
        const double sha0 = nordstern ? 322.04 - 0.096667 * T : e.Sternwinkel;
        const double dec0 = nordstern ? 89.26416667 - 0.00027778 * T : e.Dekl;
        const Sternort ort = Ephem_Sternort(sha0, dec0, T, z.eps, z.Sonne_Laenge, nordstern);
        e.Sternwinkel = ort.Sternwinkel;
        e.Dekl = ort.Dekl;
    }
    // erg is bound once and read after each Ephem_Fixstern call, which refreshes the engine's
    // result record. SternNr is the only input changed inside the loop.
    if (!Almanach_genau()) return;
    // With the precise almanac a navigational star stands where the ephemerides put it.
    Eingabe_setzen(z);
    const EphemErgebnis& erg = Ephem_Ergebnis();
    for (int i = STERNKARTE_ERSTER_STERN; i <= STERNKARTE_LETZTES_STERNBILD; ++i) {
        SternkartenEintrag& e = k[i];
        // Only rows with an NJ number from 1 to FIXSTERN_ANZAHL are replaced. Other stars and line
        // records keep the place from Ephem_Sternort.
        if (e.NJ_Nummer < 1 || e.NJ_Nummer > FIXSTERN_ANZAHL) continue;
        Ephem_Eingabe().SternNr = e.NJ_Nummer;
        Ephem_Fixstern();
        e.Sternwinkel = erg.Sternwinkel;
        e.Dekl = erg.Dekl_Stern;
    }
}

void Karte_Grt(Sternkatalog& k, const KartenZeit& z)
{
    // GHA = GHA of Aries + sidereal hour angle: 100 + 300 = 400 becomes 40.
    for (int i = STERNKARTE_ERSTER_STERN; i <= STERNKARTE_LETZTES_STERNBILD; ++i)
        k[i].Grt = Reduziert(z.Grt_Fruehlingspunkt + k[i].Sternwinkel);
}

void Karte_Planeten(Sternkatalog& k, const KartenZeit& z)
{
    // The Sun row has no routine and reads Grt_Sonne after Ephem_Sonne. The others need
    // Ephem_Fruehlingspunkt before their own routine and read Grt_Gestirn. Every row then takes
    // erg.Dekl.
    EphemEingabe& ein = Ephem_Eingabe();
    ein.Jahr = z.Jahr;
    ein.Monat = z.Monat;
    ein.Tag = z.Tag;
    ein.UT1 = z.UT1;
    const EphemErgebnis& erg = Ephem_Ergebnis();

    struct Koerper {
        const char* Name;
        const char* Helligkeit;
        void (*Rechnung)();
    };
    static constexpr Koerper KOERPER[] = {
        {"Sonne", "-26,7", nullptr},          {"Mond", "bis -12,7", &Ephem_Mond},
        {"Venus", "-4 bis -3", &Ephem_Venus}, {"Mars", "-3 bis +2", &Ephem_Mars},
        {"Jupiter", "ca. -2", &Ephem_Jupiter}, {"Saturn", "bis 0,7", &Ephem_Saturn},
    };
    for (int i = 0; i < 6; ++i) {
        SternkartenEintrag& e = k[STERNKARTE_ERSTER_KOERPER + i];
        e = SternkartenEintrag{};
        const Koerper& kp = KOERPER[i];
        if (kp.Rechnung == nullptr) {
            Ephem_Sonne();
            e.Grt = erg.Grt_Sonne;
        } else {
            Ephem_Fruehlingspunkt();
            kp.Rechnung();
            e.Grt = erg.Grt_Gestirn;
        }
        e.Dekl = erg.Dekl;
        e.Name = kp.Name;
        e.Helligkeit_Text = kp.Helligkeit;
        // Numbers 81..86 lie above the stars' 1..80. Elemente_Navigationsnamen (NJ_Nummer > 0)
        // labels these bodies, while Objekt_Info prints no NJ number for them.
        e.NJ_Nummer = static_cast<short>(81 + i);
    }
}

Horizontort Hoehe_Azimut(double grt, double dekl, double phi, double lambda)
{
    Horizontort o;
    // Local hour angle from GHA and east longitude. The sine of the altitude is clamped to ±1
    // before the arcsine.
    const double t = Norm360(grt + lambda);
    o.Hoehe = ArcSinG(Begrenzt(SinG(phi) * SinG(dekl) + CosG(phi) * CosG(dekl) * CosG(t)));
    // The arccosine of x/ρ gives 0..180 and the sign of y picks the side. For t = 270 and φ = δ =
    // 0: y = 1, x = 0, a = 90, so the azimuth is 90 (east). A negative y yields −a, which becomes
    // 180..360 below.
    const double y = -SinG(t);
    const double x = CosG(phi) * TanG(dekl) - SinG(phi) * CosG(t);
    if (y > 0.0 || y < 0.0) {
        const double rho = std::sqrt(x * x + y * y);
        const double a = ArcCosG(Begrenzt(x / rho));
        o.Azimut = y > 0.0 ? a : -a;
    } else {
        // On the upper meridian: south of the zenith the azimuth is 180, north of it (x > 0,
        // between zenith and pole) it is 0.
        o.Azimut = x > 0.0 ? 0.0 : 180.0;
    }
    if (o.Azimut < 0.0) o.Azimut += 360.0;
    // Keeps 0 ≤ Azimut < 360: a sum that rounds to exactly 360 becomes 0.
    if (o.Azimut >= 360.0) o.Azimut = 0.0;
    return o;
}

void Karte_Hoehe_Azimut(Sternkatalog& k, double phi, double lambda)
{
    for (int i = STERNKARTE_ERSTER_KOERPER; i <= STERNKARTE_LETZTES_STERNBILD; ++i) {
        const Horizontort o = Hoehe_Azimut(k[i].Grt, k[i].Dekl, phi, lambda);
        k[i].Hoehe = o.Hoehe;
        k[i].Azimut = o.Azimut;
    }
}

Kartenpunkt Kartenposition(double hoehe, double azimut)
{
    // On or below the horizon both coordinates get STERNKARTE_UNSICHTBAR, which
    // Gestirne_einkreisen looks for.
    if (hoehe <= 0.0) return {STERNKARTE_UNSICHTBAR, STERNKARTE_UNSICHTBAR};
    // The distance from the centre is the zenith distance. The angle az + 90 puts north at +Y and
    // east at −X: azimuth 90 at altitude 30 gives (−60, 0).
    const double zeta = 90.0 - hoehe;
    const double theta = Norm360(azimut + 360.0 + 90.0);
    return {CosG(theta) * zeta, SinG(theta) * zeta};
}

void Karte_Positionen(Sternkatalog& k)
{
    for (int i = STERNKARTE_ERSTER_KOERPER; i <= STERNKARTE_LETZTES_STERNBILD; ++i) {
        const Kartenpunkt p = Kartenposition(k[i].Hoehe, k[i].Azimut);
        k[i].X = p.X;
        k[i].Y = p.Y;
    }
}

// The order is required. Filling resets the places, precession must precede the hour angles, and
// the bodies set their own Grt afterwards because Karte_Grt covers only star slots. Altitude and
// position come last.
Sternkarte Sternkarte_berechnen(const SternkartenEingabe& e)
{
    Sternkarte s;
    s.Eingabe = e;
    Sternkatalog_fuellen(s.Katalog);
    s.Zeit = Karte_Zeitargumente(e);
    Karte_Praezession(s.Katalog, s.Zeit);
    Karte_Grt(s.Katalog, s.Zeit);
    Karte_Planeten(s.Katalog, s.Zeit);
    Karte_Hoehe_Azimut(s.Katalog, e.phi, e.lambda);
    Karte_Positionen(s.Katalog);
    for (int i = STERNKARTE_ERSTER_KOERPER; i <= STERNKARTE_LETZTES_STERNBILD; ++i) {
        const SternkartenEintrag& r = s.Katalog[i];
        // All entries are checked after the chain; the first non-finite one throws with its slot
        // number.
        if (!std::isfinite(r.Hoehe) || !std::isfinite(r.Azimut) || !std::isfinite(r.X) || !std::isfinite(r.Y))
            throw std::domain_error("Sternkarte: Ort nicht endlich (Eintrag " + std::to_string(i) + ")");
    }
    return s;
}

// ---------------------------------------------------------------------------------------------

SternkartenLesung Sternkarte_Eingaben_lesen(const std::string& datum, const std::string& uhrzeit,
                                            const std::string& breite, const std::string& vzPhi,
                                            const std::string& laenge, const std::string& vzLambda,
                                            const std::string& utc)
{
    SternkartenLesung l;
    // The texts are kept with zeros in place of '_', so the window can show what was actually
    // read.
    l.Uhrzeit = Ausgefuellt(uhrzeit);
    l.Breite = Ausgefuellt(breite);
    l.Laenge = Ausgefuellt(laenge);
    // Records the field and its name for the message and returns the reading as far as it got;
    // fields read before the failure stay set.
    auto fehler = [&l](SternkartenFeld f, const char* name) {
        l.Fehler = f;
        l.Feldname = name;
        return l;
    };

    SternkartenEingabe& e = l.Eingabe;
    Datum d;
    if (!Datum_lesen(datum, d)) return fehler(SternkartenFeld::Datum, " 'Datum'");
    e.Jahr = d.jahr;
    e.Monat = d.monat;
    e.Tag = d.tag;
    int sekunden = 0;
    if (!Uhrzeit_lesen(l.Uhrzeit, sekunden)) return fehler(SternkartenFeld::Uhrzeit, " 'Uhrzeit'");
    e.Sekunden = sekunden;
    // A filled masked box always reads as a number; anything else is not a valid angle either.
    double phi = UNGUELTIGER_WINKEL, lambda = UNGUELTIGER_WINKEL;
    try {
        phi = Winkel_lesen(l.Breite, vzPhi, 90.0);
    } catch (const std::invalid_argument&) {
    }
    if (phi == UNGUELTIGER_WINKEL) return fehler(SternkartenFeld::Breite, " 'Breite'");
    try {
        lambda = Winkel_lesen(l.Laenge, vzLambda, 180.0);
    } catch (const std::invalid_argument&) {
    }
    if (lambda == UNGUELTIGER_WINKEL) return fehler(SternkartenFeld::Laenge, " 'Länge'");
    e.phi = phi;
    e.lambda = lambda;
    double zone = 0.0;
    // The zone must read as a number from −12 to +12, both ends included.
    if (!Zahl_lesen(utc, zone) || zone < -12.0 || zone > 12.0) return fehler(SternkartenFeld::UTC, " 'UTC'");
    e.Zone = zone;
    return l;
}

// ---------------------------------------------------------------------------------------------

Himmelszustand Himmel_nach_Sonnenhoehe(double h)
{
    // Checked in order, the last condition that holds wins.
    Himmelszustand s;
    // For h = −8 the second test sets civil twilight, the third (≤ −6) overwrites it with
    // nautical, and the fourth fails, so the result is nautical twilight. h = 0 gives "Tag".
    if (h >= 0.0) s = {Farbe_RGB(128, 128, 255), FARBE_SCHWARZ, "Tag"};
    if (h < 0.0) s = {Farbe_RGB(128, 128, 128), FARBE_SCHWARZ, "Bürgerliche Dämmerung"};
    if (h <= -6.0) s = {Farbe_RGB(64, 64, 64), FARBE_SCHWARZ, "Nautische Dämmerung"};
    if (h <= -12.0) s = {FARBE_SCHWARZ, Farbe_RGB(64, 64, 64), "Nacht"};
    return s;
}

double Sternradius(double helligkeit)
{
    // Magnitudes carry one decimal; rounding first leaves no value between the classes.
    const double M = Runden(helligkeit, 1);
    // 1.46 rounds to 1.5 and gets 0.6; anything below 0.5, negative magnitudes included, gets 1.0.
    if (M > 4.4) return 0.2;
    if (M >= 3.5) return 0.3;
    if (M >= 2.5) return 0.4;
    if (M >= 1.5) return 0.6;
    if (M >= 0.5) return 0.8;
    return 1.0;
}

std::vector<Kartenelement> Elemente_Grundkarte(const Sternkatalog& k)
{
    // The first body slot is the Sun, as Karte_Planeten fills it.
    const Himmelszustand h = Himmel_nach_Sonnenhoehe(k[STERNKARTE_ERSTER_KOERPER].Hoehe);
    constexpr auto E = Kartenebene::Grundkarte;
    return {
        Kreis(E, 0.0, 0.0, 90.0, h.Randfarbe, true, h.Fuellfarbe, 0),
        Linie(E, 0.0, -90.0, 0.0, 90.0, h.Randfarbe, 0),
        Linie(E, -90.0, 0.0, 90.0, 0.0, h.Randfarbe, 0),
        Beschriftung(E, -2.0, 89.0, "N", FARBE_GRUEN, 10, true, 0),
        Beschriftung(E, -2.0, -83.0, "S", FARBE_GRUEN, 10, true, 0),
        Beschriftung(E, -87.0, 2.0, "E", FARBE_GRUEN, 10, true, 0),
        Beschriftung(E, 83.0, 2.0, "W", FARBE_GRUEN, 10, true, 0),
    };
}

std::vector<Beschriftungsfeld> Sternkarte_Beschriftungen(const std::vector<Kartenelement>& elemente, double seite,
                                                         const std::function<Textmass(const Kartenelement&)>& mass)
{
    // s turns chart units into pixels across −RAND..RAND, and the Y axis is flipped for the
    // screen. The last two values are the element's offset from the centre in screen orientation;
    // a label exactly at the centre, which has none, gets (1, 0).
    const double s = seite / (2 * STERNKARTE_RAND);
    std::vector<Beschriftungswunsch> wuensche;
    for (const Kartenelement& e : elemente) {
        if (e.Art != Elementart::Text) continue;
        const Textmass m = mass(e);
        const bool mitte = e.X1 == 0 && e.Y1 == 0;
        wuensche.push_back({{(e.X1 + STERNKARTE_RAND) * s, (STERNKARTE_RAND - e.Y1) * s, m.breite, m.hoehe},
                            mitte ? 1.0 : e.X1, mitte ? 0.0 : -e.Y1});
    }
    return Beschriftungen_platzieren(wuensche, {0, 0, seite, seite});
}

std::vector<Kartenelement> Elemente_Horizontgitter()
{
    constexpr auto E = Kartenebene::Horizontgitter;
    std::vector<Kartenelement> v{
        Kreis(E, 0.0, 0.0, 30.0, FARBE_ROT, false, 0, 0),
        Kreis(E, 0.0, 0.0, 60.0, FARBE_ROT, false, 0, 0),
    };
    // Twelve spokes every 30° of azimuth. The +90 matches Kartenposition, so 0° points to the top.
    for (int a = 0; a <= 330; a += 30) {
        const double x = CosG(a + 90.0) * 90.0, y = SinG(a + 90.0) * 90.0;
        v.push_back(Linie(E, 0.0, 0.0, x, y, FARBE_ROT, 0));
        v.push_back(Beschriftung(E, x, y, std::to_string(a) + "°", FARBE_ROT, 6, false, 0));
    }
    return v;
}

std::vector<Kartenelement> Elemente_Sternbildlinien(const Sternkatalog& k)
{
    std::vector<Kartenelement> v;
    for (int r = STERNKARTE_ERSTE_LINIE; r <= STERNKARTE_LETZTE_LINIE; ++r) {
        const SternkartenEintrag& rec = k[r];
        // A segment needs both ends in the body and star slots and neither below the horizon. An
        // end at exactly 0 goes to the rim via Linienende.
        auto segment = [&](int a, int b) {
            if (!Stern_index(a) || !Stern_index(b)) return;
            if (k[a].Hoehe < 0.0 || k[b].Hoehe < 0.0) return;
            const Kartenpunkt p = Linienende(k[a]), q = Linienende(k[b]);
            v.push_back(Linie(Kartenebene::Sternbildlinien, p.X, p.Y, q.X, q.Y, FARBE_GRUEN, r));
        };
        // Consecutive slots from LinieVon to letzter are joined. LinieVon 10 with LinieAnzahl 4
        // gives 10–11, 11–12 and 12–13; a LinieSchluss of 10 adds 13–10.
        const int letzter = rec.LinieVon + rec.LinieAnzahl - 1;
        for (int i = rec.LinieVon; i < letzter; ++i) segment(i, i + 1);
        if (rec.LinieSchluss != 0) segment(letzter, rec.LinieSchluss);
    }
    return v;
}

std::vector<Kartenelement> Elemente_Sternbildnamen(const Sternkatalog& k)
{
    std::vector<Kartenelement> v;
    for (int r = STERNKARTE_ERSTES_STERNBILD; r <= STERNKARTE_LETZTES_STERNBILD; ++r)
        if (Sichtbar(k[r]))
            v.push_back(Beschriftung(Kartenebene::Sternbildnamen, k[r].X, k[r].Y, k[r].Sternbild, FARBE_GRUEN,
                                     6, false, r));
    return v;
}

std::vector<Kartenelement> Elemente_Navigationsnamen(const Sternkatalog& k)
{
    std::vector<Kartenelement> v;
    // The bodies carry NJ numbers 81..86 and are labelled too; stars without an NJ number get no
    // name.
    for (int i = STERNKARTE_ERSTER_KOERPER; i <= STERNKARTE_LETZTER_STERN; ++i)
        if (k[i].NJ_Nummer > 0 && Sichtbar(k[i]))
            v.push_back(Beschriftung(Kartenebene::Navigationsnamen, k[i].X, k[i].Y, k[i].Name, FARBE_GELB, 6,
                                     false, i));
    return v;
}

std::vector<Kartenelement> Elemente_Objekte(const Sternkatalog& k)
{
    struct Koerperbild {
        int Rand, Fuellung;
        double Radius;
    };
    // The rows follow the slot order of Karte_Planeten: Sun, Moon, Venus, Mars, Jupiter, Saturn.
    // Stars get a radius from Sternradius, magenta with an NJ number and white without.
    static constexpr Koerperbild KOERPER[] = {
        {FARBE_GELB, FARBE_GELB, 3.0},    {FARBE_SCHWARZ, FARBE_WEISS, 2.3}, {FARBE_SCHWARZ, FARBE_ROT, 1.8},
        {FARBE_SCHWARZ, FARBE_ROT, 1.2}, {FARBE_SCHWARZ, FARBE_ROT, 1.5},   {FARBE_SCHWARZ, FARBE_ROT, 0.8},
    };
    constexpr auto E = Kartenebene::Objekte;
    std::vector<Kartenelement> v;
    for (int i = STERNKARTE_ERSTER_KOERPER; i <= STERNKARTE_LETZTER_STERN; ++i) {
        const SternkartenEintrag& e = k[i];
        if (!Sichtbar(e)) continue;
        if (i <= STERNKARTE_LETZTER_KOERPER) {
            const Koerperbild& b = KOERPER[i - STERNKARTE_ERSTER_KOERPER];
            v.push_back(Kreis(E, e.X, e.Y, b.Radius, b.Rand, true, b.Fuellung, i));
        } else {
            const int farbe = e.NJ_Nummer > 0 ? FARBE_MAGENTA : FARBE_WEISS;
            v.push_back(Kreis(E, e.X, e.Y, Sternradius(e.Helligkeit), farbe, true, farbe, i));
        }
    }
    return v;
}

std::vector<Kartenelement> Sternkarte_zeichnen(const Sternkatalog& k, const Kartenebenen& ebenen)
{
    std::vector<Kartenelement> v = Elemente_Grundkarte(k);
    auto anhaengen = [&v](std::vector<Kartenelement> w) { v.insert(v.end(), w.begin(), w.end()); };
    if (ebenen.Horizontgitter) anhaengen(Elemente_Horizontgitter());
    if (ebenen.Sternbilder) anhaengen(Elemente_Sternbildlinien(k));
    if (ebenen.Sternbildnamen) anhaengen(Elemente_Sternbildnamen(k));
    if (ebenen.Navigationssterne) anhaengen(Elemente_Navigationsnamen(k));
    anhaengen(Elemente_Objekte(k));
    return v;
}

// ---------------------------------------------------------------------------------------------

std::optional<Objektauswahl> Objekt_suchen(const Sternkatalog& k, double x, double y)
{
    // Half-width of the search square in chart units, with open bounds. While more than one
    // visible object lies inside, it shrinks by 2/3: 1.5, 1.0, 0.667 and so on.
    double a = 1.5;
    // Objects at one and the same point never separate; the tolerance then shrinks to nothing and
    // the count drops to 0, which ends the search after some hundred rounds at most.
    for (;;) {
        int anzahl = 0, gefunden = 0;
        for (int i = STERNKARTE_ERSTER_KOERPER; i <= STERNKARTE_LETZTER_STERN; ++i) {
            const SternkartenEintrag& e = k[i];
            if (!Sichtbar(e)) continue;
            if (e.X > x - a && e.X < x + a && e.Y > y - a && e.Y < y + a) {
                ++anzahl;
                gefunden = i;
            }
        }
        if (anzahl == 0) return std::nullopt;
        // The tolerance at which the object stood alone is returned; Auswahl_markieren draws rings
        // at 1, 2 and 3 times it.
        if (anzahl == 1) return Objektauswahl{gefunden, a};
        a = a * 2.0 / 3.0;
    }
}

std::vector<Kartenelement> Auswahl_markieren(const Sternkatalog& k, const Objektauswahl& a)
{
    const SternkartenEintrag& e = k[a.Index];
    std::vector<Kartenelement> v;
    for (int f = 1; f <= 3; ++f)
        v.push_back(Kreis(Kartenebene::Markierung, e.X, e.Y, f * a.Toleranz, FARBE_ROT, false, 0, a.Index));
    return v;
}

std::vector<Kartenelement> Gestirne_einkreisen(const Sternkatalog& k, const std::vector<int>& indizes)
{
    std::vector<Kartenelement> v;
    for (int i : indizes) {
        if (i < STERNKARTE_ERSTER_KOERPER || i > STERNKARTE_LETZTER_STERN) continue;
        const SternkartenEintrag& e = k[std::size_t(i)];
        // Entries on or below the horizon sit at STERNKARTE_UNSICHTBAR and get no ring.
        if (e.X == STERNKARTE_UNSICHTBAR && e.Y == STERNKARTE_UNSICHTBAR) continue;
        // Orange: apart from the magenta of the navigational stars and the red of a click.
        v.push_back(Kreis(Kartenebene::Markierung, e.X, e.Y, STERNKARTE_RING, FARBE_RING, false, 0, i));
    }
    return v;
}

std::array<std::string, 6> Objekt_Info(const SternkartenEintrag& e)
{
    std::array<std::string, 6> t;
    t[0] = e.Name + "\n" + e.Buchstabe + " " + e.Genitiv;
    t[1] = e.Sternbild;
    // Bodies carry the magnitude text set in Karte_Planeten; stars have their number formatted to
    // one decimal.
    t[2] = (e.Helligkeit_Text.empty() ? Format(e.Helligkeit, "0.0") : e.Helligkeit_Text) + " mag";
    t[3] = "Azimut =  " + Format(Runden(e.Azimut, 1), "0.0°");
    // The degree part is the whole degrees of |Hoehe|; the minutes come from Hoehe itself.
    t[4] = "Höhe = " + Grad_Minuten_Text(Int(std::fabs(e.Hoehe)), e.Hoehe, "00.0'", 1);
    // Only the stars' numbers 1..80 are shown; the bodies' 81..86 are not.
    if (e.NJ_Nummer >= 1 && e.NJ_Nummer <= 80) t[5] = "Nummer im NJ: " + std::to_string(e.NJ_Nummer);
    return t;
}

std::optional<Mausanzeige> Maus_bewegt(double x, double y)
{
    // The inverse of Kartenposition. Outside the disc, at the exact centre, or for NaN (which
    // fails h >= 0) nothing is shown. For (−60, 0): r 60, h 30, theta 180, y ≥ 0, so the azimuth
    // is 90.
    const double r = std::sqrt(x * x + y * y);
    const double h = 90.0 - r;
    if (!(h >= 0.0) || !(r > 0.0)) return std::nullopt;
    const double theta = ArcCosG(Begrenzt(x / r));
    const double az = y >= 0.0 ? Norm360(theta - 90.0) : Norm360(270.0 - theta);

    Mausanzeige m;
    m.Hoehe = h;
    m.Azimut = az;
    m.Text = "Höhe   " + Grad_Minuten_Text(Int(h), h, "00'", 0) + "\n" + "Azimut " +
             Format(Runden(az, 1), "0.0°");
    // Three spokes of length r, 120° apart, the first through the pointer.
    m.Fadenkreuz = {{
        {0.0, 0.0, x, y},
        {0.0, 0.0, CosG(210.0 + az) * r, SinG(210.0 + az) * r},
        {0.0, 0.0, CosG(az - 30.0) * r, SinG(az - 30.0) * r},
    }};
    return m;
}

// The two captions without values.
std::string Mausanzeige_leer() { return "Höhe   \nAzimut "; }

// The crosshair as Maus_bewegt draws it for azimuth 0 at the rim: the first spoke straight up to
// north.
std::array<Kartenlinie, 3> Fadenkreuz_Anfang()
{
    return {{
        {0.0, 0.0, 0.0, 90.0},
        {0.0, 0.0, CosG(210.0) * 90.0, SinG(210.0) * 90.0},
        {0.0, 0.0, CosG(-30.0) * 90.0, SinG(-30.0) * 90.0},
    }};
}

}  // namespace pelagrix
