/*
 * Reads the tide window's time box, finds the tide period for an instant and builds the protocol
 * lines. Alter_der_Gezeit_berechnen first runs the moon-phase search and the tide-age step, then
 * reads their outcome from the shared Mondphasen_Zustand, so that order must be kept. Times are
 * shown to the minute as "dd.mm.yyyy hh:mm".
 */
#include "almanac/modAlterGezeit.h"

#include "almanac/modMondphasenfenster.h"
#include "core/modFormat.h"
#include "core/modProtokollsatz.h"

#include <variant>

namespace pelagrix {

namespace {

std::string Als_Text(Zeitpunkt t)
{
    const Zeitpunkt_Teile z = Zeitpunkt_zerlegen(t);
    return Format(DatumZeit{z.Jahr, z.Monat, z.Tag, z.Stunde, z.Minute, z.Sekunde}, "dd.mm.yyyy hh:mm");
}

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool Gezeit_Uhrzeit_lesen(std::string& text, int& stunde, int& minute)
{
    // The blanks are changed in the caller's string before validation. For example, "_9:05"
    // becomes "09:05" and yields 9 and 5.
    for (char& c : text)
        if (c == '_') c = '0';
    if (text.size() != 5 || text[2] != ':' || !Ziffer(text[0]) || !Ziffer(text[1]) || !Ziffer(text[3])
        || !Ziffer(text[4]))
        return false;
    const int h = (text[0] - '0') * 10 + (text[1] - '0');
    const int m = (text[3] - '0') * 10 + (text[4] - '0');
    // For example, "25:10" fails here, and stunde and minute keep their previous values.
    if (h > 23 || m > 59) return false;
    stunde = h;
    minute = m;
    return true;
}

AlterGezeitErgebnis Alter_der_Gezeit_berechnen(const AlterGezeitEingabe& e)
{
    AlterGezeitErgebnis r;
    r.titel = Versatz_Titel("Alter der Gezeit", e.versatzStunden);
    const Zeitpunkt t = Zeitpunkt_aus(e.jahr, e.monat, e.tag, e.stunde, e.minute);
    Mondphasen_suchen(t, e.versatzStunden / 24.0);
    // The spring delay is passed in days, so 1 d 12 h becomes 1.5.
    Gezeitenalter_bestimmen(t, e.verspaetungTage + e.verspaetungStunden / 24.0);

    const MondphasenZustand& z = Mondphasen_Zustand();
    const std::string vorne = "Am " + e.datumText + " um " + e.zeitText + " ist ";
    // All three instants default to "---". The early return below leaves them that way.
    r.lblErgebnis6 = r.lblErgebnis7 = r.lblErgebnis8 = "---";
    if (z.Gezeit_Art.empty() || !z.Gezeit_Beginn || !z.Gezeit_Ende) {
        r.lblErgebnis5 = vorne + GEZEIT_OHNE_PERIODE;
        return r;
    }
    r.art = z.Gezeit_Art;
    r.beginn = z.Gezeit_Beginn;
    r.ende = z.Gezeit_Ende;
    r.lblErgebnis5 = vorne + r.art;
    r.lblErgebnis6 = Als_Text(*r.beginn);
    r.lblErgebnis8 = Als_Text(*r.ende);
    // The peak is either an instant, which is formatted, or a ready-made text. If it holds
    // neither, lblErgebnis7 stays "---".
    if (const auto* m = std::get_if<Zeitpunkt>(&z.Gezeit_Mitte)) {
        r.mitte = *m;
        r.lblErgebnis7 = Als_Text(*m);
    } else if (const auto* s = std::get_if<std::string>(&z.Gezeit_Mitte)) {
        r.lblErgebnis7 = *s;
    }
    return r;
}

std::vector<std::string> Alter_der_Gezeit_Protokoll(const AlterGezeitTexte& t)
{
    Protokollsatz s(33);
    s.text("")
        .text("Bezugsort: " + t.bezugsort + "  Springverspätung " + t.tageText + " d " + t.stundenText + " h")
        .text(t.titel + std::string(8, ' '))
        .text(t.satz)
        .zeile("Beginn", t.beginn)
        .zeile("Mitte", t.mitte)
        .zeile("Ende", t.ende);
    return s.zeilen();
}

}  // namespace pelagrix
