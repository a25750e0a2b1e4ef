/*
 * Serves the ephemerides window: the row labels each body uses, the star list, one computation and
 * the protocol text. Ephemeriden_berechnen writes date and UT1 into the almanac engine's shared
 * input, calls that body's engine routine and formats the values it reads back from the shared
 * result. The order matters there: the input must be set before the engine call, and each branch
 * puts the wanted body's GHA into Grt_Sonne before the local-hour-angle step reads it.
 * Ephemeriden_Protokoll uses only the texts already in the window, not the engine.
 */
#include "celestial/modEphemeridenfenster.h"

#include "astro/modEphemeriden.h"
#include "celestial/modMittagsbreite.h"
#include "celestial/modSextant.h"
#include "core/modAllgemein.h"
#include "core/modFormat.h"
#include "core/modProtokollsatz.h"

#include <cmath>
#include <stdexcept>

namespace pelagrix {

namespace {

// A non-finite engine value is a failure of the command (error trap), never a text.
double E(double x)
{
    // Every engine value passes through here before it is formatted or combined, so one bad value
    // aborts the whole command.
    if (!std::isfinite(x)) throw std::domain_error("Ephemeriden_berechnen: Wert nicht endlich");
    return x;
}

}  // namespace

const char* Ephemeriden_Koerpertext(Ephemeridenkoerper k)
{
    switch (k) {
    case Ephemeridenkoerper::Sonne: return "Sonne";
    case Ephemeridenkoerper::Mond: return "Mond";
    case Ephemeridenkoerper::Fixsterne: return "Fixsterne";
    case Ephemeridenkoerper::Venus: return "Venus";
    case Ephemeridenkoerper::Mars: return "Mars";
    case Ephemeridenkoerper::Jupiter: return "Jupiter";
    case Ephemeridenkoerper::Saturn: return "Saturn";
    }
    // Reached only for a value outside the enumerators; the caption then has no body name.
    return "";
}

std::string Ephemeriden_Rahmentitel(Ephemeridenkoerper k)
{
    return std::string(" Ergebnisse ") + Ephemeriden_Koerpertext(k) + " ";
}

std::array<EphemeridenZeile, 5> Ephemeriden_Zeilen(Ephemeridenkoerper k)
{
    // Rows start empty; Jupiter and Saturn keep rows 2 and 3 empty, and the Moon, Venus and Mars
    // keep row 3 empty.
    std::array<EphemeridenZeile, 5> z;
    z[0] = {"Greenw. Stundenwinkel", "Grt"};
    z[1] = {"Deklination", "δ"};
    switch (k) {
    case Ephemeridenkoerper::Sonne:
        z[2] = {"Radius", "r"};
        z[3] = {"T Sonne", "T"};
        break;
    case Ephemeridenkoerper::Mond:
    case Ephemeridenkoerper::Venus:
    case Ephemeridenkoerper::Mars: z[2] = {"Horizontalparallaxe", "HP"}; break;
    case Ephemeridenkoerper::Fixsterne:
        // Stars put SHA and Aries in rows 0–1, which moves GHA and declination down to rows 2–3.
        z[0] = {"Sternwinkel", "β"};
        z[1] = {"Frühlingspunkt", "♈"};
        z[2] = {"Greenw. Stundenwinkel", "Grt"};
        z[3] = {"Deklination", "δ"};
        break;
    case Ephemeridenkoerper::Jupiter:
    case Ephemeridenkoerper::Saturn: break;
    }
    z[4] = {"Ortsstundenwinkel", "t"};
    return z;
}

std::vector<std::string> Ephemeriden_Sternliste()
{
    std::vector<std::string> liste;
    for (const auto& s : Fixsternkatalog()) liste.emplace_back(s.Listentext);
    return liste;
}

EphemeridenErgebnis Ephemeriden_berechnen(const Datum& d, int sekunden, Ephemeridenkoerper k, int stern,
                                          bool tBerechnen, double laenge)
{
    EphemeridenErgebnis r;
    auto& ein = Ephem_Eingabe();
    auto& erg = Ephem_Ergebnis();
    ein.Tag = d.tag;
    ein.Monat = d.monat;
    ein.Jahr = d.jahr;
    // Seconds become decimal hours for the engine, e.g. 45000 s gives 12.5.
    ein.UT1 = sekunden / 3600.0;
    // Checked before any engine call and for every body, so the year message comes even when the
    // star check below returns early.
    r.meldung7 = Almanach_Jahresmeldung_faellig(ein.Jahr);

    // t of the body whose GHA stands in Grt_Sonne.
    auto ortsstundenwinkel = [&] {
        // Row 4 is filled only when t is wanted; otherwise it stays empty.
        if (tBerechnen) r.werte[4] = Format_Winkel(Norm360(E(erg.Grt_Sonne) + laenge));
    };

    switch (k) {
    case Ephemeridenkoerper::Sonne: {
        Ephem_Sonne();
        r.werte[1] = Format_Breite(E(erg.Dekl));
        r.werte[0] = Format_Winkel(E(erg.Grt_Sonne));
        // Before the passage's own engine call overwrites the Sun's GHA.
        ortsstundenwinkel();
        const double P = Meridiandurchgang_Sonne(d);
        r.zeile3Name = "T Sonne  " + Format(Datumzeit_aus(Zeitpunkt_aus(d, P).datum), "dd.mm.yyyy");
        // The 30 s added before hh:mm is shown rounds the passage to the nearest minute: 12:04:40
        // becomes 12:05:10 and shows "12:05". The date for the row name is taken from P without
        // this shift.
        r.werte[3] = Format(Datumzeit_aus(Zeitpunkt_aus(d, P + 30.0 / 86400.0)), "hh:mm");
        r.werte[2] = Format(Sonnenradius(d.tag, d.monat), "00.0'");
        break;
    }
    case Ephemeridenkoerper::Fixsterne: {
        // The 1-based star number is written before the range check, but an invalid index returns
        // before any engine call, with all rows empty.
        ein.SternNr = static_cast<short>(stern + 1);
        if (stern < 0 || stern >= FIXSTERN_ANZAHL) {
            r.meldung = 1;
            r.feldtext = " 'Fixstern'";
            return r;
        }
        Ephem_Fixstern();
        r.werte[1] = Format_Winkel(E(erg.Grt_Fruehlingspunkt));
        // The engine leaves the SHA unreduced; far outside the almanac's years (Sirrah before
        // about 1840) it passes 360 and is shown reduced, like every direction.
        r.werte[0] = Format_Winkel(Norm360(E(erg.Sternwinkel)));
        // The star's GHA is Aries' GHA plus its SHA, reduced. Both were already checked by E
        // above, and it is stored in Grt_Sonne for the t step.
        erg.Grt_Sonne = Norm360(erg.Grt_Fruehlingspunkt + erg.Sternwinkel);
        r.werte[2] = Format_Winkel(erg.Grt_Sonne);
        r.werte[3] = Format_Breite(E(erg.Dekl_Stern));
        ortsstundenwinkel();
        break;
    }
    // Moon, Venus, Mars, Jupiter and Saturn: Aries first, then the body's routine; every
    // enumerator left for the inner default is Saturn.
    default: {
        Ephem_Fruehlingspunkt();
        switch (k) {
        case Ephemeridenkoerper::Mond:
            Ephem_Mond();
            r.werte[2] = Format(E(erg.HP_Mond), "0.0'");
            break;
        case Ephemeridenkoerper::Venus:
            Ephem_Venus();
            r.werte[2] = Format(E(erg.HP_Planet), "0.0'");
            break;
        case Ephemeridenkoerper::Mars:
            Ephem_Mars();
            r.werte[2] = Format(E(erg.HP_Planet), "0.0'");
            break;
        case Ephemeridenkoerper::Jupiter: Ephem_Jupiter(); break;
        default: Ephem_Saturn(); break;
        }
        r.werte[0] = Format_Winkel(E(erg.Grt_Gestirn));
        r.werte[1] = Format_Breite(E(erg.Dekl));
        // Puts the body's GHA where the t step and the caller look for it.
        erg.Grt_Sonne = erg.Grt_Gestirn;
        ortsstundenwinkel();
        break;
    }
    }
    return r;
}

std::vector<std::string> Ephemeriden_Protokoll(const EphemeridenTexte& e)
{
    const auto& w = e.werte;
    std::string gestirn = Ephemeriden_Koerpertext(e.koerper);
    // Only a star gets the list entry after its body text.
    if (e.koerper == Ephemeridenkoerper::Fixsterne) gestirn += " - " + e.stern;

    Protokollsatz s(40);
    s.eingabe("Datum", e.datum).eingabe("Uhrzeit [UT1]", e.uhrzeit).eingabe("Gestirn:", gestirn);
    // The longitude line and the t result line below both appear only when t was computed,
    // matching row 4.
    if (e.tBerechnen) s.eingabe("Länge:", e.laenge + e.laengeVz);
    switch (e.koerper) {
    case Ephemeridenkoerper::Sonne:
        s.ergebnis("Grt =", w[0]).ergebnis("Deklination =", w[1]).ergebnis("Radius =", w[2]).ergebnis("T Sonne =", w[3]);
        break;
    case Ephemeridenkoerper::Fixsterne:
        s.ergebnis("Sternwinkel =", w[0])
            .ergebnis("Frühlingspunkt =", w[1])
            .ergebnis("Grt =", w[2])
            .ergebnis("Deklination =", w[3]);
        break;
    case Ephemeridenkoerper::Mond:
    case Ephemeridenkoerper::Venus:
    case Ephemeridenkoerper::Mars:
        s.ergebnis("Grt =", w[0]).ergebnis("Deklination =", w[1]).ergebnis("Horizontalparallaxe =", w[2]);
        break;
    case Ephemeridenkoerper::Jupiter:
    case Ephemeridenkoerper::Saturn: s.ergebnis("Grt =", w[0]).ergebnis("Deklination =", w[1]); break;
    }
    if (e.tBerechnen) s.ergebnis("Ortsstundenwinkel =", w[4]);
    return s.zeilen();
}

}  // namespace pelagrix
