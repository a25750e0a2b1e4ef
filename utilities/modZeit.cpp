#include "utilities/modZeit.h"

#include "core/modAllgemein.h"
#include "core/modFormat.h"
#include "core/modKalender.h"

#include <cmath>
#include <stdexcept>

namespace pelagrix {

// --- times of day --------------------------------------------------------------------------------

bool Tageszeit_lesen(const std::string& text, std::int64_t& sekunden)
{
    int s = 0;
    if (!Uhrzeit_lesen(text, s)) return false;
    sekunden = s;
    return true;
}

std::string Tageszeit_Text(std::int64_t sekunden)
{
    std::int64_t s = sekunden % SEKUNDEN_PRO_TAG;
    if (s < 0) s += SEKUNDEN_PRO_TAG;
    DatumZeit dz;
    dz.stunde = static_cast<int>(s / 3600);
    dz.minute = static_cast<int>(s / 60 % 60);
    dz.sekunde = static_cast<int>(s % 60);
    return Format(dz, "hh:mm:ss");
}

std::int64_t Sekunden_runden(double sekunden)
{
    if (!std::isfinite(sekunden)) throw std::domain_error("Sekunden_runden: kein endlicher Wert");
    return std::llround(sekunden);
}

std::string Maske_auffuellen(const std::string& text)
{
    std::string s = text;
    for (auto& c : s)
        if (c == '_') c = '0';
    return s;
}

// --- the conversion window -----------------------------------------------------------------------

Zeitbeschriftung Zeit_Beschriftung(Zeitmodus modus)
{
    switch (modus) {
    case Zeitmodus::ZZ_nach_UTC: return {"Zonenzeit", "UTC", "Zeitunterschied", true, true};
    case Zeitmodus::UTC_nach_ZZ: return {"UTC", "Zonenzeit", "Zeitunterschied", true, true};
    case Zeitmodus::LiZ: return {"", "Lambda in Zeit", "", false, false};
    case Zeitmodus::UTC_nach_MOZ: return {"UTC", "Mittlere Ortszeit", "Lambda in Zeit", true, true};
    case Zeitmodus::MOZ_nach_UTC: return {"MOZ", "UTC", "Lambda in Zeit", true, true};
    }
    return {};
}

double Zonenunterschied(double laenge)
{
    return Sgn(laenge) * Runden(std::fabs(laenge) / 15.0, 0);
}

namespace {

// Seconds of time of a longitude: 15° are one hour, 1° four minutes.
double Laenge_in_Sekunden(double laenge) { return laenge * 240.0; }

// |Longitude| in time, "- " in front when the correction is negative. A time that shows as
// 00:00:00 carries no sign.
std::string Zeitbetrag(double sekunden, bool minus)
{
    const std::int64_t s = Sekunden_runden(std::fabs(sekunden));
    return (minus && s != 0 ? "- " : "") + Tageszeit_Text(s);
}

}  // namespace

ZeitErgebnis Zeit_berechnen(const ZeitEingabe& e)
{
    ZeitErgebnis r;
    r.uhrzeit = Maske_auffuellen(e.uhrzeit);
    r.laenge = e.laenge;

    // The time box is checked in every mode, also where it is hidden.
    std::int64_t uhrzeit = 0;
    if (!Tageszeit_lesen(r.uhrzeit, uhrzeit)) {
        r.fehlerfeld = Zeitfeld::Uhrzeit;
        r.feldname = " 'Uhrzeit'";
        r.fehlerfalle = e.modus == Zeitmodus::LiZ;
        return r;
    }

    r.laenge = Maske_auffuellen(e.laenge);
    const double lambda = Winkel_lesen(r.laenge, e.buchstabe, 180.0);
    if (lambda == UNGUELTIGER_WINKEL) {
        r.fehlerfeld = Zeitfeld::Laenge;
        r.feldname = " 'Länge'";
        return r;
    }
    const bool west = e.buchstabe == "W";

    // Seconds since the start of the day before: the typed time lies on day 1 (0-based).
    double t = static_cast<double>(SEKUNDEN_PRO_TAG + uhrzeit);
    const double f = Laenge_in_Sekunden(lambda);

    switch (e.modus) {
    case Zeitmodus::ZZ_nach_UTC: {
        const double zd = -Zonenunterschied(lambda);
        r.ergebnis1 = Format(zd, "0 h");
        t += zd * 3600.0;
        break;
    }
    case Zeitmodus::UTC_nach_ZZ: {
        const double zd = Zonenunterschied(lambda);
        r.ergebnis1 = Format(zd, "0 h");
        t += zd * 3600.0;
        break;
    }
    case Zeitmodus::LiZ:
        r.ergebnis0 = Zeitbetrag(f, west);
        return r;
    case Zeitmodus::UTC_nach_MOZ:
        r.ergebnis1 = Zeitbetrag(f, west);
        t += f;
        break;
    case Zeitmodus::MOZ_nach_UTC:
        // The correction that takes local mean time back to UTC: negative east of Greenwich.
        r.ergebnis1 = Zeitbetrag(f, !west);
        t -= f;
        break;
    }

    const std::int64_t gerundet = Sekunden_runden(t);
    r.ergebnis0 = Tageszeit_Text(gerundet);
    const std::int64_t tag = gerundet >= 0 ? gerundet / SEKUNDEN_PRO_TAG : -1;
    r.tageslabelSetzen = true;
    r.tageslabel = tag < 1 ? "- 1 Tag" : (tag > 1 ? "+ 1 Tag" : "");
    return r;
}

}  // namespace pelagrix
