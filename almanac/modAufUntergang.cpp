#include "almanac/modAufUntergang.h"

#include "astro/modEphemeriden.h"
#include "astro/modMondphasen.h"
#include "core/modAllgemein.h"
#include "core/modFormat.h"
#include "core/modProtokollsatz.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace pelagrix {

namespace {

long long Abrunden_teilen(long long a, long long b)
{
    const long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

void Endlich(double x)
{
    if (!std::isfinite(x)) throw std::domain_error("Auf- und Untergang: Zwischenwert nicht endlich");
}

// Hours from the date's 0 h to the nearest whole second (halves up).
long long Sekunden(double stunden)
{
    const double s = std::floor(stunden * 3600.0 + 0.5);
    if (!std::isfinite(s) || std::fabs(s) > 1.0e12)
        throw std::domain_error("Auf- und Untergang: Zeitpunkt nicht endlich");
    return static_cast<long long>(s);
}

Zeitpunkt Tagesbeginn(const AufUntergangOrt& o)
{
    return Zeitpunkt_aus(o.jahr, o.monat, o.tag);
}

// The shown instant: rounded to the second, then 30 s on, so that dropping the seconds leaves the
// nearest minute.
Zeitpunkt Angezeigt(const AufUntergangOrt& o, double stunden)
{
    return Tagesbeginn(o) + std::chrono::seconds{Sekunden(stunden) + 30};
}

// Whole days from the date to the shown instant.
long long Tagesversatz(double stunden)
{
    return Abrunden_teilen(Sekunden(stunden) + 30, 86400);
}

std::string Uhrzeit(const AufUntergangOrt& o, double stunden, const char* maske)
{
    const Zeitpunkt_Teile p = Zeitpunkt_zerlegen(Angezeigt(o, stunden));
    return Format(DatumZeit{p.Jahr, p.Monat, p.Tag, p.Stunde, p.Minute, p.Sekunde}, maske);
}

// The engine's instant for hours from the date's 0 h UT, rounded to the second: the calendar date
// of that instant and its time of day, or only its whole hour.
void Engine_Zeitpunkt(const AufUntergangOrt& o, double stunden, bool ganzeStunde)
{
    const Zeitpunkt_Teile p = Zeitpunkt_zerlegen(Tagesbeginn(o) + std::chrono::seconds{Sekunden(stunden)});
    auto& ein = Ephem_Eingabe();
    ein.Jahr = p.Jahr;
    ein.Monat = p.Monat;
    ein.Tag = p.Tag;
    ein.UT1 = ganzeStunde ? static_cast<double>(p.Stunde)
                          : p.Stunde + p.Minute / 60.0 + p.Sekunde / 3600.0;
}

// Cosine of the semi-diurnal arc of a body of declination delta for the altitude h0.
double Halbbogen_Cosinus(double h0, double phi, double delta)
{
    const double c = (SinG(h0) - SinG(phi) * SinG(delta)) / (CosG(phi) * CosG(delta));
    if (std::isnan(c)) throw std::domain_error("Auf- und Untergang: Halbbogen nicht bestimmbar");
    return c;
}

}  // namespace

double Zonenzeit_Versatz(double lambda)
{
    return Runden(std::fabs(lambda) / 15.0, 0) * Sgn(lambda);
}

bool Anzeigeversatz_lesen(const std::string& text, double& u)
{
    double v = 0;
    if (!Zahl_lesen(text, v) || v > 12 || v < -12) return false;
    u = v;
    return true;
}

std::string AufUntergang_Titel(AufUntergangKoerper k, double u)
{
    const char* name = k == AufUntergangKoerper::Sonne ? "Sonne" : k == AufUntergangKoerper::Mond ? "Mond" : "Planeten";
    const std::string vorne = std::string(" Auf- und Untergangszeiten ") + name + " (UTC";
    if (u < 0) return vorne + Zahl_Text(u) + ") ";
    if (u > 0) return vorne + "+" + Zahl_Text(u) + ") ";
    // Only the planets' caption keeps its closing blank without an offset.
    return vorne + (k == AufUntergangKoerper::Planeten ? ") " : ")");
}

SonnenErgebnis Sonne_berechnen(const AufUntergangOrt& o)
{
    SonnenErgebnis r;
    auto& ein = Ephem_Eingabe();
    const auto& erg = Ephem_Ergebnis();
    const double lh = o.lambda / 15.0;

    ein.Jahr = o.jahr;
    ein.Monat = o.monat;
    ein.Tag = o.tag;
    ein.UT1 = 12;
    Ephem_Sonne();
    // The GHA at noon lies within a few degrees of 0; taken in (−180, 180] the two cases
    // (above 350°, below 10°) are one formula.
    double g = erg.Grt_Sonne;
    if (g > 180) g -= 360;
    r.T = 12.0 - g / 15.0;

    // "n. s" or "n. s." in the evening column depends on the last event time computed so far,
    // whichever event it belonged to.
    std::optional<double> letztesZ;
    for (const int d : {+1, -1}) {
        auto& ereignisse = d > 0 ? r.morgens : r.abends;
        for (std::size_t k = 0; k < SONNE_H0.size(); ++k) {
            SonnenEreignis& ev = ereignisse[k];
            ein.Jahr = o.jahr;
            ein.Monat = o.monat;
            ein.Tag = o.tag;
            ein.UT1 = 12;
            for (int i = 0; i < 10; ++i) {
                Ephem_Sonne();
                const double c = Halbbogen_Cosinus(SONNE_H0[k], o.phi, erg.Dekl);
                if (c > 1) {
                    ev.art = Horizontmarke::Nie;
                    break;
                }
                if (c < -1) {
                    ev.art = Horizontmarke::Immer;
                    break;
                }
                const double H = ArcCosG(c);
                const double E = r.T - d * H / 15.0;
                ev.art = Horizontmarke::Ereignis;
                ev.Z = E - lh + o.u;
                Endlich(ev.Z);
                letztesZ = ev.Z;
                if (std::fabs(E - ein.UT1) * 3600.0 < 1.0) break;
                ein.UT1 = static_cast<double>(Sekunden(E)) / 3600.0;
            }

            std::string& label = d > 0 ? r.lblSA[k] : r.lblSU[k];
            switch (ev.art) {
            case Horizontmarke::Immer: label = MARKE_IMMER; break;
            case Horizontmarke::Nie:
                label = (d > 0 || (letztesZ && Tagesversatz(*letztesZ) == 0)) ? MARKE_NIE : "n. s";
                break;
            case Horizontmarke::Ereignis:
                label = Uhrzeit(o, ev.Z, Tagesversatz(ev.Z) == 0 ? "hh:mm" : "dd. hh:nn");
                break;
            }
        }
    }

    r.lblKulm = Uhrzeit(o, r.T - lh + o.u, "hh:mm");
    r.titel = AufUntergang_Titel(AufUntergangKoerper::Sonne, o.u);
    return r;
}

MondErgebnis Mond_berechnen(const AufUntergangOrt& o)
{
    MondErgebnis r;
    const auto& erg = Ephem_Ergebnis();
    const double h0 = MOND_H0;

    // Altitude h and the place's hour angle L (not reduced) at t hours from the date's 0 h UT.
    const auto hoehe = [&](double t, bool ganzeStunde, double& h, double& L) {
        Engine_Zeitpunkt(o, t, ganzeStunde);
        Ephem_Fruehlingspunkt();
        Ephem_Mond();
        L = o.lambda + erg.Grt_Gestirn;
        double x = SinG(o.phi) * SinG(erg.Dekl) + CosG(o.phi) * CosG(erg.Dekl) * CosG(L);
        // On the meridian with the declination equal to the latitude the sum can round past 1.
        if (x > 1 && x < 1 + 1e-12) x = 1;
        if (x < -1 && x > -1 - 1e-12) x = -1;
        h = ArcSinG(x);
        Endlich(h);
    };

    const double beginn = -o.u - 1.0;
    constexpr int INTERVALLE = 26;
    for (int i = 0; i < INTERVALLE; ++i) {
        double t1 = beginn + i;
        double t2 = t1 + 1.0;
        double h1, L1, h2, L2;
        // The scan takes each end's whole hour; only the refinement uses exact instants.
        hoehe(t1, true, h1, L1);
        hoehe(t2, true, h2, L2);
        const double h1_Anfang = h1;

        const bool aufgang = h1 < h0 && h2 > h0;
        const bool untergang = h1 > h0 && h2 < h0;
        if (aufgang || untergang) {
            for (int schritt = 0; schritt < 6; ++schritt) {
                const double a = Norm360(L2 - L1);
                const double b = aufgang ? h0 - h1 : h1 - h0;
                const double c = aufgang ? h2 - h0 : h0 - h2;
                const double D = b + c;
                // a/14.3: the bracket's length in hours at the Moon's mean hour-angle rate;
                // 0.9 damps the step.
                t1 += (a / 14.3) * 0.9 * (b / D);
                t2 -= (a / 14.3) * 0.9 * (c / D);
                Endlich(t1);
                Endlich(t2);
                if ((t2 - t1) * 3600.0 < 1.0) {
                    const double Z = (t1 + t2) / 2.0 + o.u;
                    if (Tagesversatz(Z) == 0) {
                        (aufgang ? r.aufgang : r.untergang) = Z;
                        (aufgang ? r.lblMA : r.lblMU) = Uhrzeit(o, Z, "hh:nn");
                    }
                    break;
                }
                hoehe(t1, false, h1, L1);
                hoehe(t2, false, h2, L2);
            }
        }

        if (i == INTERVALLE - 1 && r.lblMA == AUFUNTERGANG_LEER && r.lblMU == AUFUNTERGANG_LEER) {
            const char* text = h1_Anfang < h0 ? TEXT_MOND_NICHT_SICHTBAR : TEXT_MOND_IMMER_SICHTBAR;
            r.lblMA = text;
            r.lblMU = text;
        }
    }
    r.titel = AufUntergang_Titel(AufUntergangKoerper::Mond, o.u);
    return r;
}

PlanetenErgebnis Planeten_berechnen(const AufUntergangOrt& o)
{
    PlanetenErgebnis r;
    const auto& erg = Ephem_Ergebnis();
    const double lh = o.lambda / 15.0;
    constexpr std::array<void (*)(), 4> operation = {Ephem_Venus, Ephem_Mars, Ephem_Jupiter, Ephem_Saturn};

    struct Auswertung {
        double G = 0, H = 0;
        Horizontmarke art = Horizontmarke::Ereignis;
    };

    for (std::size_t n = 0; n < operation.size(); ++n) {
        PlanetenZeile& z = r.zeilen[n];
        const auto auswerten = [&](double t) {
            Engine_Zeitpunkt(o, t, false);
            Ephem_Fruehlingspunkt();
            operation[n]();
            Auswertung e;
            e.G = erg.Grt_Gestirn;
            const double c = Halbbogen_Cosinus(PLANET_H0, o.phi, erg.Dekl);
            if (c > 1) e.art = Horizontmarke::Nie;
            else if (c < -1) e.art = Horizontmarke::Immer;
            else e.H = ArcCosG(c);
            return e;
        };
        const auto markentext = [](Horizontmarke s) { return s == Horizontmarke::Immer ? MARKE_IMMER : MARKE_NIE; };

        // q: the Greenwich instant that corresponds to the displayed day's midnight.
        const double q = lh - o.u;
        const Auswertung e0 = auswerten(q);
        const Auswertung e1 = auswerten(q + 24.0);
        z.art = e1.art != Horizontmarke::Ereignis ? e1.art : e0.art;
        if (z.art != Horizontmarke::Ereignis) {
            z.lblPA = z.lblPK = z.lblPU = markentext(z.art);
            continue;
        }

        // Newton-like steps on the hour angle until p moves by less than 2 s; a mark met on the
        // way ends the event with that mark when the step needs the semi-diurnal arc.
        const auto iterieren = [&](double p, auto&& schritt, bool brauchtBogen,
                                   std::optional<double>& zeit, std::string& label) {
            for (int i = 0; i < 11; ++i) {
                const Auswertung e = auswerten(p);
                if (brauchtBogen && e.art != Horizontmarke::Ereignis) {
                    label = markentext(e.art);
                    return;
                }
                const double neu = p - schritt(e) / 15.0;
                Endlich(neu);
                const bool fertig = std::fabs(neu - p) * 3600.0 < 2.0;
                p = neu;
                if (fertig) break;
            }
            zeit = p;
            label = Uhrzeit(o, p - lh + o.u, "hh:nn");
        };

        iterieren(q + 24.0 - e1.G / 15.0, [](const Auswertung& e) { return e.G > 180 ? e.G - 360 : e.G; }, false,
                  z.kulmination, z.lblPK);

        const double s = 360.0 - e0.H;
        const double pAuf = e0.G > s ? q + 24.0 + (s - e1.G) / 15.0 : q + (s - e0.G) / 15.0;
        iterieren(pAuf, [](const Auswertung& e) { return e.G - (360.0 - e.H); }, true, z.aufgang, z.lblPA);

        const double pUnter = e1.G > e1.H ? q + 24.0 - (e1.G - e1.H) / 15.0 : q - (e0.G - e1.H) / 15.0;
        iterieren(pUnter, [](const Auswertung& e) { return e.G - e.H; }, true, z.untergang, z.lblPU);

        r.titel = AufUntergang_Titel(AufUntergangKoerper::Planeten, o.u);
    }
    return r;
}

std::vector<std::string> AufUntergang_Protokoll(const AufUntergangTexte& t)
{
    const std::string luecke18(18, ' ');
    const std::string luecke11(11, ' ');

    Protokollsatz s(40);
    s.eingabe("Datum", t.datum).eingabe("Breite", t.breite).eingabe("Länge", t.laenge);
    s.text("");
    s.text(t.titel + std::string(8, ' '));

    Protokollsatz zeilen(33);
    switch (t.koerper) {
    case AufUntergangKoerper::Sonne: {
        const char* dm[] = {"astronomische Dämmerung", "nautische Dämmerung", "bürgerliche Dämmerung"};
        zeilen.text(Protokollsatz::auffuellen("", 31) + "Beginn                  Ende");
        for (int k = 4; k >= 2; --k) zeilen.zeile(dm[4 - k], t.lblSA[k] + luecke18 + t.lblSU[k]);
        zeilen.text(Protokollsatz::auffuellen("", 31) + "Aufgang                Untergang");
        zeilen.zeile("sichtbarer Auf-/Untergang", t.lblSA[1] + luecke18 + t.lblSU[1]);
        zeilen.zeile("wahrer Auf-/Untergang", t.lblSA[0] + luecke18 + t.lblSU[0]);
        zeilen.text(Protokollsatz::auffuellen("Kulmination", 44) + t.lblKulm);
        break;
    }
    case AufUntergangKoerper::Mond:
        zeilen.text(Protokollsatz::auffuellen("", 31) + "Aufgang                Untergang");
        zeilen.zeile("Mondauf-/untergang", t.lblMA + luecke18 + t.lblMU);
        break;
    case AufUntergangKoerper::Planeten:
        zeilen.text(Protokollsatz::auffuellen("", 22) + "Aufgang       Kulmination       Untergang");
        for (std::size_t n = 0; n < PLANETEN_NAMEN.size(); ++n)
            zeilen.text(Protokollsatz::auffuellen(PLANETEN_NAMEN[n], 23) + t.lblPA[n] + luecke11 + t.lblPK[n]
                        + luecke11 + t.lblPU[n]);
        break;
    }
    std::vector<std::string> alle = s.zeilen();
    alle.insert(alle.end(), zeilen.zeilen().begin(), zeilen.zeilen().end());
    return alle;
}

}  // namespace pelagrix
