/*
 * Builds the moon-phase window's results and its protocol lines. A phase search around the date's
 * noon runs first; the instants are then read from the engine's phase table, so Mondphasen_suchen
 * must precede Phasentabelle. Each instant is formatted to the minute, and the caption carries the
 * offset rounded by Runden_gerade.
 */
#include "almanac/modMondphasenfenster.h"

#include "core/modFormat.h"
#include "core/modProtokollsatz.h"

#include <cmath>

namespace pelagrix {

// Only an exact half looks at parity: 2.5 gives 2 and 3.5 gives 4. For −2.5 the floor is −3, rest
// 0.5 and fmod(−3, 2) is −1, so the result is −2.
double Runden_gerade(double x)
{
    const double unten = std::floor(x);
    const double rest = x - unten;
    if (rest > 0.5) return unten + 1;
    if (rest < 0.5) return unten;
    return std::fmod(unten, 2.0) == 0 ? unten : unten + 1;
}

std::string Versatz_Titel(const std::string& name, double versatzStunden)
{
    const std::string vorne = " " + name + " (UTC";
    const std::string r = Zahl_Text(Runden_gerade(versatzStunden));
    // The sign comes from the typed offset, not from its rounded value.
    if (versatzStunden < 0) return vorne + r + ") ";
    if (versatzStunden > 0) return vorne + "+" + r + ") ";
    return vorne + ") ";
}

MondphasenfensterErgebnis Mondphasenfenster_berechnen(int jahr, int monat, int tag, double versatzStunden)
{
    MondphasenfensterErgebnis r;
    r.titel = Versatz_Titel("Mondphasen", versatzStunden);
    // The offset goes to the search as a fraction of a day, so 6 h becomes 0.25.
    Mondphasen_suchen(Zeitpunkt_aus(jahr, monat, tag, 12), versatzStunden / 24.0);
    const auto& p = Phasentabelle();
    // In order of MONDPHASEN_BESCHRIFTUNG: row 1, columns 0 to 3, fills the first four labels, and
    // row 2, column 0, the next new moon.
    r.zeiten = {p[1][0], p[1][1], p[1][2], p[1][3], p[2][0]};
    for (std::size_t i = 0; i < r.zeiten.size(); ++i) {
        const Zeitpunkt_Teile z = Zeitpunkt_zerlegen(r.zeiten[i]);
        r.lblErgebnis[i] = Format(DatumZeit{z.Jahr, z.Monat, z.Tag, z.Stunde, z.Minute, z.Sekunde},
                                  "dd.mm.yyyy   hh:mm");
    }
    return r;
}

std::vector<std::string> Mondphasenfenster_Protokoll(const std::string& titel, const std::array<std::string, 5>& werte)
{
    Protokollsatz s(33);
    s.text("").text(titel + std::string(8, ' '));
    for (std::size_t i = 0; i < werte.size(); ++i) s.zeile(MONDPHASEN_BESCHRIFTUNG[i], werte[i]);
    return s.zeilen();
}

}  // namespace pelagrix
