/*
 * Converts a measured length to meridian terties and divides by the seconds to get knots.
 * Relingslog_Berechnen checks the two texts in order and stops at the first bad one, with message
 * 1 and its focus. Otherwise it formats both results with their masks. The protocol lines are
 * built only from the texts as shown.
 */
#include "terrestrial/modRelingslog.h"

#include "core/modFormat.h"
#include "terrestrial/modRichtung.h"

namespace pelagrix {

Relingslog_Ergebnis Relingslog(double laenge, double dauer)
{
    // Example: 100 m / 0.51444 m gives about 194.4 terties; over 40 s that is about 4.86 kn.
    const double tertien = Endlicher_Wert(laenge / (1852.0 / 3600.0));
    // Relingslog_Berechnen already rejects a duration of 0, so this throw only reaches direct
    // callers.
    if (dauer == 0) throw std::domain_error("Relingslog: Dauer 0");
    return {tertien, Endlicher_Wert(tertien / dauer)};
}

Relingslog_Ausgang Relingslog_Berechnen(const std::string& laenge, const std::string& dauer)
{
    Relingslog_Ausgang a;
    double l = 0, d = 0;
    if (!Zahl_lesen(laenge, l)) {
        a.meldungen.push_back({1, " 'Länge in m'", "txtEingabe(0)"});
        return a;
    }
    // No time has no speed: a typing slip of the user's, named like any other bad entry.
    if (!Zahl_lesen(dauer, d) || d == 0) {
        a.meldungen.push_back({1, " 'Dauer in sec'", "txtEingabe(1)"});
        return a;
    }
    // tertien is assigned before fahrt is formatted. If formatting fahrt throws, tertien keeps its
    // new text while fahrt stays "---".
    try {
        a.werte = Relingslog(l, d);
        a.tertien = Format(a.werte.tertien, TERTIEN_MASKE);
        a.fahrt = Format(a.werte.fahrt, RELINGSLOG_FAHRT_MASKE);
    } catch (const std::exception&) {
        a.meldungen.push_back({100, BERECHNEN_FEHLERFALLE, ""});
    }
    return a;
}

std::vector<std::string> Relingslog_Protokollzeilen(const std::string& laenge, const std::string& dauer,
                                                    const std::string& tertien, const std::string& fahrt,
                                                    Rechenmeldungen& meldungen)
{
    // Only the terties text is tested.
    if (tertien == KEIN_WERT) {
        meldungen.push_back({2, "", ""});
        return {};
    }
    return {"Eingaben:      Länge in m              " + laenge + " m",
            "               Dauer in sec            " + dauer + " s",
            "Ergebnis:      Meridiantertien =       " + tertien,
            "               Fahrt in kn =           " + fahrt};
}

}  // namespace pelagrix
