#include "celestial/modMittagsbreite.h"

#include "astro/modEphemeriden.h"
#include "celestial/modWinkeltext.h"
#include "core/modAllgemein.h"
#include "core/modFormat.h"
#include "core/modProtokollsatz.h"

#include <cmath>
#include <stdexcept>

namespace pelagrix {

double Meridiandurchgang_Sonne(const Datum& d)
{
    auto& ein = Ephem_Eingabe();
    ein.Tag = d.tag;
    ein.Monat = d.monat;
    ein.Jahr = d.jahr;
    ein.UT1 = 12;
    Ephem_Sonne();
    const double G = Ephem_Ergebnis().Grt_Sonne;
    if (G > 350) return 0.5 + (24.0 - G / 15.0) / 24.0;
    if (G < 10) return 0.5 - G / 15.0 / 24.0;
    return 0.5 - (G > 180 ? G - 360.0 : G) / 15.0 / 24.0;
}

MittagsbreiteErgebnis Mittagsbreite_berechnen(const Datum& d, double lambda, double h0, bool nordmeridian)
{
    MittagsbreiteErgebnis r;
    // The zenith distance is named N when the Sun stands in the south part of the meridian.
    r.z = 90.0 - h0;
    const char* name = nordmeridian ? "S" : "N";
    r.zenitdistanz = Gradminuten_Text(std::fabs(r.z)) + " " + name;

    // Shown to the minute: 30 s added, then the seconds dropped.
    r.T = Meridiandurchgang_Sonne(d);
    r.moz = Format(Datumzeit_aus(Zeitpunkt_aus(d, r.T + 30.0 / 86400.0)), "hh:mm");

    // The day prefix follows the time rounded to the second.
    r.kulmination = Zeitpunkt_aus(d, r.T - lambda / 15.0 / 24.0);
    r.tagesversatz = static_cast<int>(Tagesnummer(r.kulmination.datum) - Tagesnummer(d));
    const std::string zeit = Format(Datumzeit_aus(r.kulmination), "hh:mm:ss");
    r.utc = r.tagesversatz < 0 ? "-1d " + zeit : r.tagesversatz > 0 ? "+1d " + zeit : zeit;

    // The declination at the culmination as shown, on its UTC date.
    auto& ein = Ephem_Eingabe();
    ein.UT1 = r.kulmination.sekunden / 3600.0;
    ein.Tag = r.kulmination.datum.tag;
    ein.Monat = r.kulmination.datum.monat;
    ein.Jahr = r.kulmination.datum.jahr;
    Ephem_Sonne();
    r.delta = Ephem_Ergebnis().Dekl;

    // Same names add, contrary names subtract.
    r.phi = (nordmeridian ? -r.z : r.z) + r.delta;
    if (!std::isfinite(r.phi)) throw std::domain_error("Mittagsbreite_berechnen: Ergebnis nicht endlich");
    r.deklination = Format_Breite(r.delta);
    r.breite = Format_Breite(r.phi);
    return r;
}

std::vector<std::string> Mittagsbreite_Protokoll(const MittagsbreiteTexte& t)
{
    Protokollsatz s(41);
    s.eingabe("Datum", t.datum)
        .eingabe("Länge", t.laenge + t.laengeVz)
        .eingabe("Kulminationshöhe", t.hoehe)
        .ergebnis("Zenitdistanz     =", t.zenitdistanz)
        .ergebnis("T der Sonne (MOZ) =", t.moz)
        .ergebnis("Kulminationszeit (UTC) =", t.utc)
        .ergebnis("Deklination =", t.deklination)
        .ergebnis("Breite =", t.breite);
    return s.zeilen();
}

}  // namespace pelagrix
