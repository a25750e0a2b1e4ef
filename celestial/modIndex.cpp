/*
 * Works out the sextant's index correction from two sun-diameter readings in minutes, the measured
 * sun radius and, for comparison, the radius for the date, and formats the protocol from the
 * window texts.
 */
#include "celestial/modIndex.h"

#include "celestial/modSextant.h"
#include "core/modFormat.h"
#include "core/modProtokollsatz.h"

namespace pelagrix {

std::string Ablesung_Boxtext(double minuten)
{
    return Format(minuten, "00.0");
}

IndexErgebnis Index_berechnen(double V, double H, int tag, int monat)
{
    IndexErgebnis r;
    // With V 34,0 and H 30,0: Ib = 2,0 and the measured radius is (34 + 30) / 4 = 16,0.
    r.Ib = (V - H) / 2.0;
    r.radius = Sonnenradius(tag, monat);
    r.gemessen = (V + H) / 4.0;
    r.index = Format(r.Ib, "00.0'");
    r.radiusText = Format(r.radius, "00.0'");
    r.gemessenText = Format(r.gemessen, "00.0'");
    return r;
}

std::vector<std::string> Index_Protokoll(const IndexTexte& t)
{
    Protokollsatz s(46);
    s.eingabe("Vorbogen", t.vorbogen + " '")
        .eingabe("Hauptbogen", t.hauptbogen + " '")
        .ergebnis("Indexberichtigung", t.index)
        .ergebnis("Radius der Sonne", t.radius)
        .ergebnis("gemessener Radius der Sonne", t.gemessen);
    return s.zeilen();
}

}  // namespace pelagrix
