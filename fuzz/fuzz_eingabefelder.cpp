// The readers of the tool windows' typed boxes (times of day, dates, zone offsets, table entries,
// list indices, the Skarvel adding machine's entries) on any text: each either reads a value
// within its range, which shows again as the text it came from, or refuses and leaves its output
// alone; the adding machine never shows an impossible value and a refused key changes nothing.
#include "Eingang.h"

#include "almanac/modAufUntergang.h"
#include "almanac/modSternkarte.h"
#include "celestial/modDatumUhrzeit.h"
#include "celestial/modStandlinie.h"
#include "core/modAllgemein.h"
#include "core/modFormat.h"
#include "terrestrial/modKursbeschickung.h"
#include "terrestrial/modRichtung.h"
#include "utilities/modOptionenpruefung.h"
#include "utilities/modSkarvel.h"
#include "utilities/modZeit.h"

#include <cmath>
#include <stdexcept>

using namespace pelagrix;

namespace {

// Text counts as impossible when it holds "nan" or "inf", or a minute or second field of 60, as in
// "12°60,0'" or "10:60".
bool Zeigt_Unmoegliches(const std::string& s)
{
    return s.find("nan") != std::string::npos || s.find("inf") != std::string::npos
           || s.find("60,0'") != std::string::npos || s.find(":60") != std::string::npos;
}

void Tageszeiten(const std::string& text)
{
    // The -7 sentinels lie outside every valid result, so a reader that refuses the text but still
    // writes its outputs is caught below.
    std::int64_t s = -7;
    int c = -7;
    const bool gelesen = Tageszeit_lesen(text, s);
    // Both clock readers must accept and refuse the same texts. When they accept, they must give
    // the same second in [0, SEKUNDEN_PRO_TAG). Tageszeit_Text of that second must also reproduce
    // the input exactly, so only the text form the formatter writes may be accepted.
    if (gelesen != Uhrzeit_lesen(text, c)) fuzz::Verletzt("die zwei Uhrzeitleser uneins");
    if (!gelesen) {
        if (s != -7 || c != -7) fuzz::Verletzt("abgelehnte Uhrzeit verändert die Ausgabe");
        return;
    }
    if (s != c || s < 0 || s >= SEKUNDEN_PRO_TAG) fuzz::Verletzt("Uhrzeit außerhalb des Tages");
    if (Tageszeit_Text(s) != text) fuzz::Verletzt("gelesene Uhrzeit zeigt sich anders");
}

void Datumsfeld(const std::string& text)
{
    // The same sentinel idea as for times: a refused date must leave all three outputs at -7.
    int t = -7, m = -7, j = -7;
    if (!Datum_lesen(text, t, m, j)) {
        if (t != -7 || m != -7 || j != -7) fuzz::Verletzt("abgelehntes Datum verändert die Ausgabe");
        return;
    }
    if (j < 1 || j > 9999 || m < 1 || m > 12 || t < 1 || t > 31) fuzz::Verletzt("Datum außerhalb des Kalenders");
    const pelagrix::Datum d{j, m, t};
    // Turning the date into a day number and back must return the same day. This catches field
    // combinations such as 31.02., which pass the range check above but are not calendar days.
    const pelagrix::Datum zurueck = Datum_aus_Tagesnummer(Tagesnummer(d));
    if (zurueck.jahr != j || zurueck.monat != m || zurueck.tag != t) fuzz::Verletzt("Datum ist kein Kalendertag");
    // The accepted text must equal its dd.mm.yyyy formatting, so the reader may accept only the
    // form that mask writes.
    if (Format(Datumzeit_aus(d), "dd.mm.yyyy") != text) fuzz::Verletzt("gelesenes Datum zeigt sich anders");
}

void Zeitumrechnung(fuzz::Eingang& e)
{
    ZeitEingabe z;
    // One byte modulo 5 keeps the mode cast within 0..4. The low bit of the next byte picks W or
    // E, and the time and longitude follow as zero-terminated texts.
    z.modus = static_cast<Zeitmodus>(e.byte() % 5);
    z.buchstabe.assign(1, (e.byte() & 1) ? 'W' : 'E');
    z.uhrzeit = e.text();
    z.laenge = e.text();
    ZeitErgebnis r;
    try {
        r = Zeit_berechnen(z);
    } catch (const std::invalid_argument&) {
        return;  // a longitude that is no number at all: the command's error trap
    }
    // The time box comes back completed by the mask even when a field is at fault, so this check
    // comes before the return on fehlerfeld.
    if (r.uhrzeit != Maske_auffuellen(z.uhrzeit)) fuzz::Verletzt("Uhrzeitfeld nicht vervollständigt");
    if (r.fehlerfeld != Zeitfeld::Keins) return;
    std::int64_t s = 0;
    std::string e0 = r.ergebnis0;
    // A leading "- " is stripped; the rest must read as a time of day.
    if (e0.rfind("- ", 0) == 0) e0.erase(0, 2);
    if (!Tageszeit_lesen(e0, s)) fuzz::Verletzt("Ergebnis keine Uhrzeit");
    if (Zeigt_Unmoegliches(r.ergebnis1)) fuzz::Verletzt("Zeitunterschied zeigt Unmögliches");
    if (r.tageslabel != "" && r.tageslabel != "- 1 Tag" && r.tageslabel != "+ 1 Tag") fuzz::Verletzt("Tageslabel");
}

void Sternkartenfelder(fuzz::Eingang& e)
{
    const std::string datum = e.text(), uhrzeit = e.text(), breite = e.text(), laenge = e.text(), utc = e.text();
    // The hemisphere letters come from the low bits of two further bytes.
    const SternkartenLesung l = Sternkarte_Eingaben_lesen(datum, uhrzeit, breite, (e.byte() & 1) ? "S" : "N", laenge,
                                                          (e.byte() & 1) ? "W" : "E", utc);
    // Only a reading without a faulty field is checked. The negated comparisons such as !(x <= 90)
    // also catch NaN, which fails every comparison.
    if (l.Fehler != SternkartenFeld::Keins) return;
    const SternkartenEingabe& s = l.Eingabe;
    if (s.Jahr < 100 || s.Monat < 1 || s.Monat > 12 || s.Tag < 1 || s.Tag > 31) fuzz::Verletzt("Sternkarte: Datum");
    if (!(s.Sekunden >= 0 && s.Sekunden < 86400)) fuzz::Verletzt("Sternkarte: Uhrzeit");
    if (!(std::fabs(s.phi) <= 90) || !(std::fabs(s.lambda) <= 180) || !(std::fabs(s.Zone) <= 12))
        fuzz::Verletzt("Sternkarte: Ort oder Zone außerhalb");
}

void Zahlenfelder(fuzz::Eingang& e)
{
    const std::string text = e.text();
    // The list length comes from one byte, so it ranges from 0 to 255.
    const int anzahl = e.byte();
    const bool numerisch = Ist_numerisch(text);

    double u = -77;
    if (Anzeigeversatz_lesen(text, u)) {
        // An accepted offset must come from numeric text and lie within ±12 hours.
        if (!numerisch || !(std::fabs(u) <= 12)) fuzz::Verletzt("Anzeigeversatz außerhalb");
    } else if (u != -77) {
        fuzz::Verletzt("abgelehnter Anzeigeversatz verändert die Ausgabe");
    }

    const double w = Tabellenwert_lesen(text);
    // NaN must appear exactly for non-numeric text, and no infinity ever: "abc" gives NaN, while
    // "3" gives a finite value.
    if (std::isnan(w) == numerisch || std::isinf(w)) fuzz::Verletzt("Tabellenwert");

    try {
        // Empty text must read without an exception, and non-empty non-numeric text must throw
        // invalid_argument. A value that reads must be whole and within -32768..32767.
        const double g = Ganze_Zahl_lesen(text);
        if (!text.empty() && !numerisch) fuzz::Verletzt("Nichtzahl als ganze Zahl gelesen");
        if (g != std::trunc(g) || g < -32768 || g > 32767) fuzz::Verletzt("ganze Zahl außerhalb");
    } catch (const std::invalid_argument&) {
        if (text.empty() || numerisch) fuzz::Verletzt("Zahl als Nichtzahl abgelehnt");
    } catch (const std::out_of_range&) {
        // a value beyond the working range of the course tools: the command's error trap
    }

    // The result is -1 for no choice, or an index below anzahl; only numeric text may select. With
    // anzahl 0, only -1 passes.
    const int i = Listenauswahl(text, anzahl);
    if (i < -1 || i >= anzahl) fuzz::Verletzt("Listenauswahl außerhalb der Liste");
    if (i >= 0 && !numerisch) fuzz::Verletzt("Listenauswahl aus einer Nichtzahl");
}

void Skarvel_pruefen(fuzz::Eingang& e)
{
    Skarvel s((e.byte() & 1) ? Skarvelmodus::Uhrzeiten : Skarvelmodus::Winkel);
    // At most 64 keys are pressed, fewer when the input runs out. Each key is a code modulo 5
    // followed by its entry text.
    for (int schritt = 0; schritt < 64 && !e.leer(); ++schritt) {
        const auto taste = static_cast<SkarvelTaste>(e.byte() % 5);
        const std::string eintrag = e.text();
        // The copy taken before the key lets a refused key be compared field by field. The sum
        // test counts two NaNs as equal, because NaN never compares equal to itself.
        const Skarvel vorher = s;
        const SkarvelMeldung m = s.taste(taste, eintrag);
        if (m != SkarvelMeldung::Keine) {
            if (s.band() != vorher.band() || !(s.anzeige() == vorher.anzeige()) || s.position() != vorher.position()
                || s.vorzeichen() != vorher.vorzeichen() || s.eintrag() != eintrag
                || !(s.summe() == vorher.summe() || (std::isnan(s.summe()) && std::isnan(vorher.summe()))))
                fuzz::Verletzt("abgelehnte Taste verändert die Maschine");
            continue;
        }
        // After an accepted key, the position stays within 0..PLAETZE, and the band holds at least
        // one and at most position + 1 entries.
        if (s.position() < 0 || s.position() > Skarvel::PLAETZE) fuzz::Verletzt("Skarvel: Position");
        if (s.band().empty() || s.band().size() > static_cast<std::size_t>(s.position()) + 1)
            fuzz::Verletzt("Skarvel: Band und Position uneins");
        // The entry box shows what was typed, except after an "=" that closed a chain and put the
        // total there.
        const bool summeEingetragen = taste == SkarvelTaste::Gleich && s.position() != vorher.position();
        if (Zeigt_Unmoegliches(s.anzeige().wert) || Zeigt_Unmoegliches(s.anzeige().op)
            || (summeEingetragen && Zeigt_Unmoegliches(s.eintrag())))
            fuzz::Verletzt("Skarvel zeigt Unmögliches");
        // In angle mode a displayed total never reaches a full turn, so "360°" in the display
        // counts as a broken rule.
        if (s.modus() == Skarvelmodus::Winkel && s.anzeige().wert.find("360°") != std::string::npos)
            fuzz::Verletzt("Skarvel: Summe über einer Umdrehung");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    fuzz::Eingang e(daten, laenge);
    // The first byte modulo 6 picks the check. The clock and date checks take the remaining bytes
    // as one text; the others read further pieces from e.
    switch (e.byte() % 6) {
    case 0: Tageszeiten(e.rest()); break;
    case 1: Datumsfeld(e.rest()); break;
    case 2: Zeitumrechnung(e); break;
    case 3: Sternkartenfelder(e); break;
    case 4: Zahlenfelder(e); break;
    case 5: Skarvel_pruefen(e); break;
    }
    // The result is always 0; a broken rule ends the run through Verletzt instead.
    return 0;
}
