/*
 * Holds what the sight-planning window computes apart from its widgets. The star magnitudes are
 * read once from the chart catalogue, and an hour count after a date becomes a date and a second
 * of day. A twilight planning instant is derived from Sonne_berechnen's rows, and the star list is
 * built with its best-three and best-four marks. Sternauswahl_berechnen produces the
 * Auswahlergebnis that Auswahltext and Sternauswahl_Protokoll read; Sternkartenindex maps a body
 * of that list to its slot in the star chart's catalogue.
 */
#include "almanac/modSternauswahlfenster.h"

#include "almanac/modSternkartenkatalog.h"
#include "celestial/modStandlinie.h"
#include "celestial/modWinkeltext.h"
#include "core/modFormat.h"
#include "core/modProtokollsatz.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelagrix {

const Sternhelligkeiten& Katalog_Sternhelligkeiten()
{
    // Built on the first call only. Every slot starts as NaN, and a catalogue row whose NJ_Nummer
    // lies outside 1..size is skipped.
    static const Sternhelligkeiten h = [] {
        Sternhelligkeiten t;
        t.fill(std::numeric_limits<double>::quiet_NaN());
        for (const KatalogStern& s : Sternkartensterne())
            if (s.NJ_Nummer >= 1 && s.NJ_Nummer <= int(t.size())) t[std::size_t(s.NJ_Nummer - 1)] = s.Helligkeit;
        return t;
    }();
    return h;
}

Tageszeit Tageszeit_nach(const Datum& datum, double stunden)
{
    // Rounds to whole seconds first. Integer division truncates toward zero, so a negative rest is
    // moved into the day before: −1 h gives −3600 s, tage 0 and rest −3600, corrected to tage −1
    // and rest 82800.
    const long long sekunden = std::llround(stunden * 3600.0);
    long long tage = sekunden / 86400;
    long long rest = sekunden % 86400;
    if (rest < 0) {
        rest += 86400;
        --tage;
    }
    return {Datum_aus_Tagesnummer(Tagesnummer(datum) + tage), int(rest)};
}

Sternauswahlort Auswahlort(const Datum& datum, int sekunden, double zone, double phi, double lambda)
{
    Sternauswahlort o;
    o.phi = phi;
    o.lambda = lambda;
    o.jahr = datum.jahr;
    o.monat = datum.monat;
    o.tag = datum.tag;
    // As the star chart reads it: the engine takes an hour outside 0..24 as the day before or after.
    o.UT = sekunden / 3600.0 - zone;
    return o;
}

std::optional<Tageszeit> Daemmerung_Planungszeit(const AufUntergangOrt& ort, Daemmerung d)
{
    const SonnenErgebnis s = Sonne_berechnen(ort);
    // Rows 2 and 3 of a side are the Sun altitudes −6° and −12° of SONNE_H0, civil and nautical
    // twilight.
    const auto& seite = d == Daemmerung::Morgen ? s.morgens : s.abends;
    // A row marked "d. s." or "n. s." has no time and is passed on as an empty value.
    auto zeit = [](const SonnenEreignis& e) -> std::optional<double> {
        if (e.art != Horizontmarke::Ereignis) return std::nullopt;
        return e.Z;
    };
    const std::optional<double> mitte = Daemmerungsmitte(zeit(seite[2]), zeit(seite[3]));
    if (!mitte) return std::nullopt;
    // Z counts zone hours from the date's 0 h and may leave the day; Tageszeit_nach carries it
    // into the right date.
    return Tageszeit_nach({ort.jahr, ort.monat, ort.tag}, *mitte);
}

std::string Keine_Daemmerung_Text(Daemmerung d)
{
    return d == Daemmerung::Morgen ? "Keine Morgendämmerung an diesem Tag und Ort – Uhrzeit unverändert"
                                   : "Keine Abenddämmerung an diesem Tag und Ort – Uhrzeit unverändert";
}

Auswahlergebnis Sternauswahl_berechnen(const Sternauswahlort& ort)
{
    Auswahlergebnis e;
    e.liste = Sternliste_berechnen(ort, Katalog_Sternhelligkeiten());
    e.drei = Beste_Auswahl(e.liste, 3);
    e.vier = Beste_Auswahl(e.liste, 4);
    auto enthaelt = [](const std::vector<int>& v, int i) {
        for (int x : v)
            if (x == i) return true;
        return false;
    };
    // Rows follow liste one to one, so a row's index i can be looked up in the index lists drei
    // and vier.
    for (std::size_t i = 0; i < e.liste.size(); ++i) {
        const Auswahlgestirn& g = e.liste[i];
        Auswahlzeile z;
        z.gestirn = g.gestirn;
        z.name = g.name;
        z.hc = Gradminuten_Text(g.Hc);
        z.zn = Format(g.Zn, "0.0°");
        z.helligkeit = Format(g.helligkeit, "0.0");
        z.drei = enthaelt(e.drei, int(i));
        z.vier = enthaelt(e.vier, int(i));
        // A body chosen in both sets shows "3 4".
        z.wahl = z.drei && z.vier ? "3 4" : z.drei ? "3" : z.vier ? "4" : "";
        e.zeilen.push_back(std::move(z));
    }
    return e;
}

std::string Auswahltext(const Auswahlergebnis& e, bool vier)
{
    const std::vector<int>& wahl = vier ? e.vier : e.drei;
    if (wahl.empty()) return "---";
    std::string t;
    for (int i : wahl) {
        if (!t.empty()) t += ", ";
        t += e.liste[std::size_t(i)].name;
    }
    return t;
}

// Moon 2 is passed through and gestirn 4..7 become slots 3..6. Any other number is taken as a
// star: NJ number = gestirn − GESTIRN_ERSTER_STERN + 1, looked up in the catalogue, with 0 when
// the number is out of range or no row has it.
int Sternkartenindex(int gestirn)
{
    if (gestirn == 2) return 2;
    if (gestirn >= 4 && gestirn <= 7) return gestirn - 1;
    const int nr = gestirn - GESTIRN_ERSTER_STERN + 1;
    if (nr < 1 || nr > FIXSTERN_ANZAHL) return 0;
    for (const KatalogStern& s : Sternkartensterne())
        if (s.NJ_Nummer == nr) return s.Index;
    return 0;
}

std::vector<std::string> Sternauswahl_Protokoll(const SternauswahlTexte& t, const Auswahlergebnis& e)
{
    Protokollsatz s(40);
    // A zone text starting with '-' is kept as typed; any other gets a "+", so "2" becomes "UTC +2
    // h" and "0" becomes "UTC +0 h".
    s.eingabe("Datum", t.datum)
        .eingabe("Uhrzeit", t.uhrzeit)
        .eingabe("Zeitzone", "UTC " + std::string(t.zone.rfind('-', 0) == 0 ? "" : "+") + t.zone + " h")
        .eingabe("Koppelort Breite", t.breite + " " + t.breiteVz)
        .eingabe("Koppelort Länge", t.laenge + " " + t.laengeVz);
    s.text("");
    // The names of the stars carry their number and designation: the first column takes the
    // longest of this list.
    int namensbreite = 24;
    // The name column is at least 24 wide; otherwise it is the longest name plus two blanks of
    // gap. The columns after it are 12, 9 and 12 wide.
    for (const Auswahlzeile& z : e.zeilen) namensbreite = std::max(namensbreite, Protokollsatz::zeichen(z.name) + 2);
    auto zeile = [namensbreite](const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                                const std::string& e) {
        std::string z = Protokollsatz::auffuellen(a, namensbreite) + Protokollsatz::auffuellen(b, 12)
            + Protokollsatz::auffuellen(c, 9) + Protokollsatz::auffuellen(d, 12) + e;
        // A row without a mark ends with its magnitude, not with blanks.
        while (!z.empty() && z.back() == ' ') z.pop_back();
        return z;
    };
    s.text(zeile("Gestirn", "Hc", "Zn", "Helligkeit", "Wahl"));
    for (const Auswahlzeile& z : e.zeilen) {
        // The magnitudes right-aligned under the heading's middle.
        const std::string h = std::string(std::size_t(std::max(0, 5 - Protokollsatz::zeichen(z.helligkeit))), ' ')
            + z.helligkeit;
        const std::string zn = std::string(std::size_t(std::max(0, 6 - Protokollsatz::zeichen(z.zn))), ' ') + z.zn;
        s.text(zeile(z.name, z.hc, zn, h, z.wahl));
    }
    if (e.zeilen.empty()) s.text("Kein Gestirn zwischen 15° und 70°");
    s.text("");
    s.zeile("Beste drei", Auswahltext(e, false));
    s.zeile("Beste vier", Auswahltext(e, true));
    return s.zeilen();
}

}  // namespace pelagrix
