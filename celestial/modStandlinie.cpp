#include "celestial/modStandlinie.h"

#include "astro/modEphemeriden.h"
#include "celestial/modDatumUhrzeit.h"
#include "celestial/modHoeheAzimut.h"
#include "celestial/modSextant.h"
#include "celestial/modWinkeltext.h"
#include "core/modAllgemein.h"
#include "core/modFormat.h"

#include <cmath>
#include <stdexcept>

namespace pelagrix {

namespace {

const char* const KOERPER[GESTIRN_ERSTER_STERN] = {
    "Sonne - Unterrand", "Sonne - Oberrand", "Mond - Unterrand", "Mond - Oberrand",
    "Venus",             "Mars",             "Jupiter",          "Saturn",
};

// A non-finite value must never reach a label: it ends the step in its error trap.
double E(double x)
{
    if (!std::isfinite(x)) throw std::domain_error("Standlinie: Wert nicht endlich");
    return x;
}

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

}  // namespace

const std::vector<std::string>& Gestirnliste()
{
    static const std::vector<std::string> liste = [] {
        std::vector<std::string> l(std::begin(KOERPER), std::end(KOERPER));
        for (const auto& s : Fixsternkatalog()) l.emplace_back(s.Listentext);
        return l;
    }();
    return liste;
}

std::string Gestirntext(int gestirn)
{
    if (gestirn < 0 || gestirn >= GESTIRN_ANZAHL) return std::string();
    return Gestirnliste()[static_cast<std::size_t>(gestirn)];
}

bool Passt_in_Maske(const std::string& text, const std::string& leer)
{
    // "°" is the only character beyond ASCII in a mask; it is compared byte by byte like the
    // literals, while digits and "_" are single bytes.
    if (text.size() != leer.size()) return false;
    for (std::size_t i = 0; i < leer.size(); ++i) {
        if (leer[i] == '_') {
            if (!Ziffer(text[i]) && text[i] != '_') return false;
        } else if (text[i] != leer[i]) {
            return false;
        }
    }
    return true;
}

std::string Vervollstaendigen(const std::string& text)
{
    std::string s = text;
    for (auto& c : s)
        if (c == '_') c = '0';
    return s;
}

bool Datum_lesen(const std::string& text, int& tag, int& monat, int& jahr)
{
    Datum d;
    if (!Datum_lesen(text, d, 1)) return false;
    tag = d.tag;
    monat = d.monat;
    jahr = d.jahr;
    return true;
}

Ephemeride Step_eins(int gestirn)
{
    auto& ein = Ephem_Eingabe();
    auto& erg = Ephem_Ergebnis();
    Ephemeride e;
    if (gestirn < 0 || gestirn >= GESTIRN_ANZAHL) throw std::domain_error("Step_eins: kein Gestirn");
    if (gestirn <= 1) {
        Ephem_Sonne();
        e.GHA = erg.Grt_Sonne;
    } else if (gestirn >= GESTIRN_ERSTER_STERN) {
        ein.SternNr = static_cast<short>(gestirn - 7);
        Ephem_Fixstern();
        const double x = erg.Grt_Fruehlingspunkt + erg.Sternwinkel;
        e.GHA = x - 360.0 * Int(x / 360.0);
        erg.Grt_Sonne = e.GHA;
        erg.Dekl = erg.Dekl_Stern;
    } else {
        Ephem_Fruehlingspunkt();
        switch (gestirn) {
        case 2:
        case 3:
            Ephem_Mond();
            e.HP = erg.HP_Mond;
            break;
        case 4:
            Ephem_Venus();
            e.HP = erg.HP_Planet;
            break;
        case 5:
            Ephem_Mars();
            e.HP = erg.HP_Planet;
            break;
        case 6: Ephem_Jupiter(); break;
        default: Ephem_Saturn(); break;
        }
        e.GHA = erg.Grt_Gestirn;
        erg.Grt_Sonne = e.GHA;
    }
    e.GHA = E(e.GHA);
    e.delta = E(erg.Dekl);
    e.HP = E(e.HP);
    e.deklination = Format_Breite(e.delta);
    e.stundenwinkel = Format_Winkel(e.GHA);
    return e;
}

Ortsstundenwinkel Step_zwei(double lambda, double GHA)
{
    Ortsstundenwinkel o;
    o.t = Norm360(E(lambda + GHA));
    o.text = Format_Winkel(o.t);
    return o;
}

BeobachteteHoehe Step_drei(int gestirn, double Hs, double Ib, double Ah, int tag, int monat, double HP)
{
    BeobachteteHoehe b;
    if (gestirn == 0 || gestirn == 1) b.SD = Sonnenradius(tag, monat);
    if (gestirn == 2 || gestirn == 3) b.SD = 0.272493 * HP;
    if (gestirn == 1 || gestirn == 3) b.SD = -b.SD;
    b.hb = E(Hoehe_beschicken(Hs, Ib, Ah, b.SD, HP).hb);
    b.text = Gradminuten_Text(b.hb);
    return b;
}

BerechneteHoehe Step_vier(double phi, double delta, double t)
{
    const HoeheAzimutErgebnis r = HoeheAzimut_berechnen(phi, delta, t);
    BerechneteHoehe b;
    b.meldung = r.meldung;
    b.hr = r.hr;
    b.Az = r.Az;
    b.hoehe = r.hrText;
    b.azimut = r.azText;
    return b;
}

Hoehendifferenz Step_fuenf(double hb, double hr)
{
    // Each altitude as its label shows it: whole degrees plus minutes to the tenth.
    auto wie_angezeigt = [](double h) {
        double m = h;
        Grad_zu_Minuten(m);
        return Fix(h) + m / 60.0;
    };
    Hoehendifferenz d;
    d.dh = E(wie_angezeigt(hb) - wie_angezeigt(hr));
    // The difference of two tenth-minute values is a whole number of tenths up to the last
    // binary places; counting in tenths keeps −60,0' from showing as "-60,0'" instead of
    // -1°00,0' and a zero from showing as "-0,0'".
    const double zehntel = Runden(d.dh * 600.0, 0);
    const double betrag = std::fabs(zehntel);
    const double grad = Int(betrag / 600.0);
    const double minuten = (betrag - grad * 600.0) / 10.0;
    if (zehntel < 0) {
        d.text = grad < 1 ? Format(minuten, "-0.0'") : Format(grad, "-0°") + Format(minuten, "00.0'");
    } else {
        d.text = grad < 1 ? Format(minuten, "0.0'") : Format(grad, "0°") + Format(minuten, "00.0'");
    }
    return d;
}

StandlinienErgebnis Standlinie_berechnen(const StandlinienEingaben& eingaben, const Standlinienwerte& vorher,
                                         const std::string& fehlschritt)
{
    StandlinienErgebnis r;
    r.eingaben = eingaben;
    r.werte = vorher;
    StandlinienEingaben& e = r.eingaben;

    auto eingabefehler = [&](const char* feldtext, Standlinienfeld fokus) {
        r.meldungen.push_back({1, feldtext, fokus});
        return r;
    };
    // A masked box is completed and written back before it is read; a text that does not fit
    // its mask is refused like an invalid value.
    auto winkel = [](std::string& box, const std::string& leer, const std::string& vz, double grenze) {
        if (!Passt_in_Maske(box, leer)) return UNGUELTIGER_WINKEL;
        box = Vervollstaendigen(box);
        return Winkel_lesen(box, vz, grenze);
    };

    if (e.gestirn < 0 || e.gestirn >= GESTIRN_ANZAHL) return eingabefehler(" 'Gestirn'", Standlinienfeld::Datum);

    int tag = 0, monat = 0, jahr = 0;
    if (!Datum_lesen(e.datum, tag, monat, jahr)) return eingabefehler(" 'Datum'", Standlinienfeld::Datum);

    int sekunden = 0;
    if (Passt_in_Maske(e.uhrzeit, LEER_UHRZEIT)) e.uhrzeit = Vervollstaendigen(e.uhrzeit);
    if (!Uhrzeit_lesen(e.uhrzeit, sekunden)) return eingabefehler(" 'Uhrzeit'", Standlinienfeld::Uhrzeit);

    const double phi = winkel(e.breite, LEER_BREITE, e.breiteVz, 90.0);
    if (phi == UNGUELTIGER_WINKEL) return eingabefehler(" 'Breite'", Standlinienfeld::Breite);
    r.werte.phi = phi;

    const double lambda = winkel(e.laenge, LEER_LAENGE, e.laengeVz, 180.0);
    if (lambda == UNGUELTIGER_WINKEL) return eingabefehler(" 'Länge'", Standlinienfeld::Laenge);
    r.werte.lambda = lambda;

    // Only the minutes of the reading are checked; its degrees have no limit.
    double hs = 0;
    if (!Passt_in_Maske(e.sextant, LEER_BREITE)) return eingabefehler(" 'Sextantenablesung'", Standlinienfeld::Sextant);
    e.sextant = Vervollstaendigen(e.sextant);
    if (!Zahl_lesen(Maske_bereinigen(std::string(e.sextant)), hs) || !Ablesung_gueltig(hs))
        return eingabefehler(" 'Sextantenablesung'", Standlinienfeld::Sextant);
    GradMin_zu_Grad(hs);

    // A height of eye below the water is a typing slip; it would only fail later in the dip.
    double ah = 0, ib = 0;
    if (!Zahl_lesen(e.augeshoehe, ah) || ah < 0) return eingabefehler(" 'Augeshöhe'", Standlinienfeld::Augeshoehe);
    if (!Zahl_lesen(e.index, ib)) return eingabefehler(" 'Indexberichtigung'", Standlinienfeld::Index);
    e.index = Indexberichtigung_Boxtext(ib);

    auto& ein = Ephem_Eingabe();
    ein.Tag = tag;
    ein.Monat = monat;
    ein.Jahr = jahr;
    ein.UT1 = sekunden / 3600.0;
    if (Almanach_Jahresmeldung_faellig(ein.Jahr)) r.meldungen.push_back({7, "", Standlinienfeld::Keines});

    // A failed step ends the reduction with its own name. What the steps before it computed stays
    // shown; the line still counts as without results, so that no fix is made from it.
    const char* schritt = " Step_eins";
    auto schrittBeginnen = [&](const char* name) {
        schritt = name;
        if (!fehlschritt.empty() && fehlschritt == name)
            throw std::domain_error("Standlinie: eingeschleuster Fehler");
    };
    try {
        schrittBeginnen(" Step_eins");
        const Ephemeride eph = Step_eins(e.gestirn);
        r.ergebnisse[0] = eph.deklination;
        r.ergebnisse[1] = eph.stundenwinkel;

        schrittBeginnen(" Step_zwei");
        const Ortsstundenwinkel t = Step_zwei(lambda, eph.GHA);
        r.ergebnisse[2] = t.text;

        schrittBeginnen(" Step_drei");
        const BeobachteteHoehe hb = Step_drei(e.gestirn, hs, ib, ah, tag, monat, eph.HP);
        r.ergebnisse[3] = hb.text;

        schrittBeginnen(" Step_vier");
        const BerechneteHoehe hr = Step_vier(phi, eph.delta, t.t);
        r.werte.Az = hr.Az;
        if (hr.meldung != 0) {
            r.meldungen.push_back({hr.meldung, "", Standlinienfeld::Keines});
            r.ergebnisse.fill("---");
            r.zuruecksetzen = true;
            return r;
        }
        r.ergebnisse[4] = hr.hoehe;
        r.ergebnisse[6] = hr.azimut;

        schrittBeginnen(" Step_fuenf");
        const Hoehendifferenz dh = Step_fuenf(hb.hb, hr.hr);
        r.werte.dh = dh.dh;
        r.ergebnisse[5] = dh.text;
    } catch (const std::exception&) {
        r.meldungen.push_back({100, schritt, Standlinienfeld::Keines});
        r.zuruecksetzen = true;
        return r;
    }
    r.berechnet = true;
    return r;
}

}  // namespace pelagrix
