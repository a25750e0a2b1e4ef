/*
 * Computes distance, speed or time span from text boxes, in sea miles and knots or, for inland
 * waters, in kilometres and km/h. A time span is typed as hh:mm and read as the number hh,mm
 * before it is turned into hours. The time-span task rounds once to whole seconds and, with ETA
 * on, adds them to the start date and time to get the arrival. Distanz_Beschriftung supplies the
 * captions and the result mask for each mode, and Distanz_Protokollzeilen rebuilds the protocol
 * from the shown boxes. Unreadable spans, non-finite values and out-of-range dates end in message
 * 100.
 */
#include "terrestrial/modDistanz.h"

#include "core/modAllgemein.h"
#include "core/modFormat.h"
#include "core/modKalender.h"
#include "core/modProtokollsatz.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pelagrix {

namespace {

constexpr std::int64_t TAG = 86400;

DatumZeit Datumzeit_aus_Sekunden(std::int64_t s)
{
    // This is floor division, because C++ division truncates toward zero. For example, s = −1
    // gives day −1 and rest 86399, which is 23:59:59 of the previous day.
    const std::int64_t tage = (s >= 0 ? s : s - (TAG - 1)) / TAG;
    const std::int64_t rest = s - tage * TAG;
    const Datum d = Datum_aus_Tagesnummer(tage);
    DatumZeit dz;
    dz.jahr = d.jahr;
    dz.monat = d.monat;
    dz.tag = d.tag;
    dz.stunde = static_cast<int>(rest / 3600);
    dz.minute = static_cast<int>(rest % 3600 / 60);
    dz.sekunde = static_cast<int>(rest % 60);
    return dz;
}

std::string Vervollstaendigt(std::string t)
{
    // Unfilled mask positions shown as '_' count as zeros, so "1_:3_" becomes "10:30".
    std::replace(t.begin(), t.end(), '_', '0');
    return t;
}

// The time-span box "hh:mm" as the number hh,mm. A text that is no number is a failure (trap).
double Zeitspanne_lesen(const std::string& t)
{
    std::string s = t;
    // The colon becomes a decimal comma, so "02:30" reads as 2.30, meaning two hours and thirty
    // minutes rather than 2.3 hours.
    std::replace(s.begin(), s.end(), ':', ',');
    double v = 0;
    if (!Zahl_lesen(s, v)) throw std::invalid_argument("Zeitspanne unlesbar");
    return v;
}

double Endlich(double x)
{
    if (!std::isfinite(x)) throw std::domain_error("nicht endlich");
    return x;
}

}  // namespace

DistanzBeschriftung Distanz_Beschriftung(bool binnen, Distanzmodus modus)
{
    const std::string strecke = binnen ? "km  " : "sm";
    const std::string fahrt = binnen ? "km/h" : "kn";
    switch (modus) {
    case Distanzmodus::Distanz:
        return {"Fahrt", fahrt, "Zeitspanne", "Distanz", binnen ? "##0.00 km" : "##0.00 sm", fahrt};
    case Distanzmodus::Fahrt:
        return {"Distanz", strecke, "Zeitspanne", "Fahrt", binnen ? "##0.00 km/h" : "##0.00 kn", fahrt};
    case Distanzmodus::Zeitspanne:
        break;
    }
    // The time-span mode has no numeric mask because its result is written by Zeitspanne_Text, not
    // by Format.
    return {"Distanz", strecke, "Fahrt", "Zeitspanne", "", fahrt};
}

std::int64_t Zeitspanne_Sekunden(double stunden)
{
    // The 9e15 bound keeps the value below 2^53, where a double still holds exact integers, so the
    // cast to int64 cannot overflow. NaN also fails the negated test.
    const double s = Runden(Endlich(stunden) * 3600.0, 0);
    if (!(std::fabs(s) < 9.0e15)) throw std::overflow_error("Zeitspanne zu groß");
    return static_cast<std::int64_t>(s);
}

std::string Zeitspanne_Text(std::int64_t sekunden)
{
    const std::string vz = sekunden < 0 ? "-" : "";
    // A negative span prints its magnitude behind a minus sign, so −5400 s gives "-01:30:00 h".
    const std::int64_t b = sekunden < 0 ? -sekunden : sekunden;
    return vz + Format(static_cast<double>(b / 3600), "00:") + Format(static_cast<double>(b % 3600 / 60), "00:")
        + Format(static_cast<double>(b % 60), "00 h");
}

DistanzAusgang Distanz_Berechnen(const DistanzEingaben& eingaben)
{
    DistanzAusgang r;
    r.eingaben = eingaben;
    auto& e = r.eingaben;
    auto& m = r.meldungen;
    const DistanzBeschriftung b = Distanz_Beschriftung(e.binnen, e.modus);
    try {
        if (e.modus == Distanzmodus::Distanz || e.modus == Distanzmodus::Fahrt) {
            const bool distanz = e.modus == Distanzmodus::Distanz;
            double erster = 0;
            if (!Zahl_lesen(e.eingabe0, erster)) {
                m.push_back({1, distanz ? " 'Fahrt'" : " 'Distanz'", "txtEingabe(0)"});
                return r;
            }
            e.zeitspanne = Vervollstaendigt(e.zeitspanne);
            double v = Zeitspanne_lesen(e.zeitspanne);
            // The fraction is the minutes, so anything above .59 (such as 1:75) is impossible;
            // rounding to three places removes binary residue first. A zero span is rejected only
            // in speed mode, where it would be the divisor.
            if (Runden(v - Fix(v), 3) > 0.59 || (!distanz && v == 0)) {
                m.push_back({1, " 'Zeit'", "mskEingabe(0)"});
                return r;
            }
            // For example, 02:30 reads as 2.30, which becomes 2.5 hours; at 12 kn that gives a
            // distance of 30.
            const double stunden = GradMin_zu_Grad(v);
            r.wert = Endlich(distanz ? stunden * erster : erster / stunden);
            r.ausgabe = Format(r.wert, b.format);
            r.berechnet = true;
            return r;
        }

        double distanz = 0, fahrt = 0;
        if (!Zahl_lesen(e.eingabe0, distanz)) {
            m.push_back({1, " 'Distanz'", "txtEingabe(0)"});
            return r;
        }
        // A speed of zero would make the span infinite, so it is treated like an unreadable box.
        if (!Zahl_lesen(e.fahrt, fahrt) || fahrt == 0) {
            m.push_back({1, " 'Fahrt'", "txtEingabe(1)"});
            return r;
        }
        std::int64_t tage = 0, uhrzeit = 0;
        if (e.eta) {
            Datum start;
            // The start date is checked before the start time, so when both are wrong the message
            // and focus go to the date.
            if (!Datum_lesen(e.startdatum, start)) {
                m.push_back({1, " 'Startdatum'", "mskEingabe(2)"});
                return r;
            }
            e.startzeit = Vervollstaendigt(e.startzeit);
            int sekunden = 0;
            if (!Uhrzeit_lesen(e.startzeit, sekunden)) {
                m.push_back({1, " 'Startzeit'", "mskEingabe(1)"});
                return r;
            }
            tage = Tagesnummer(start);
            uhrzeit = sekunden;
        }
        r.wert = Endlich(distanz / fahrt);
        // Rounded to the second once: the span and the arrival (with its date) follow that value.
        r.sekunden = Zeitspanne_Sekunden(r.wert);
        if (e.eta) {
            const std::int64_t grenze = 400000LL * 366 * TAG;  // far beyond 9999, still exact
            // The span is bounded before the addition, so day seconds plus span stay far from
            // int64 overflow.
            if (r.sekunden > grenze || r.sekunden < -grenze) throw std::overflow_error("ETA außerhalb");
            const DatumZeit ankunft = Datumzeit_aus_Sekunden(tage * TAG + uhrzeit + r.sekunden);
            // Arrival years outside 100 to 9999 are thrown as failures and end in the error trap.
            if (ankunft.jahr < 100 || ankunft.jahr > 9999) throw std::overflow_error("ETA außerhalb");
            r.eta = Format(ankunft, "dd.mm.yyyy - hh:mm:ss");
        }
        r.ausgabe = Zeitspanne_Text(r.sekunden);
        r.berechnet = true;
    } catch (const std::exception&) {
        m.push_back({100, BERECHNEN_FEHLERFALLE, ""});
        r.berechnet = false;
        r.ausgabe.clear();
        r.eta.clear();
    }
    return r;
}

std::string Distanz_Protokolltitel(Distanzmodus modus)
{
    switch (modus) {
    case Distanzmodus::Distanz: return "Distanz";
    case Distanzmodus::Fahrt: return "Fahrt";
    case Distanzmodus::Zeitspanne: break;
    }
    return "Zeit";
}

std::vector<std::string> Distanz_Protokollzeilen(const DistanzAnzeige& a, Rechenmeldungen& meldungen)
{
    // While the result still shows the placeholder, no protocol is built and message 2 is reported
    // instead.
    if (a.ausgabe == KEIN_WERT) {
        meldungen.push_back({2, "", ""});
        return {};
    }
    const auto& e = a.eingaben;
    const std::string strecke = e.binnen ? "km" : "sm";
    const std::string fahrt = e.binnen ? "km/h" : "kn";
    Protokollsatz s(40);
    switch (e.modus) {
    case Distanzmodus::Distanz:
        s.eingabe("Fahrt [" + fahrt + "]", e.eingabe0 + " " + fahrt);
        s.eingabe("Zeitspanne [hh:mm]", e.zeitspanne + " h");
        s.ergebnis("Distanz =", a.ausgabe);
        break;
    case Distanzmodus::Fahrt:
        s.eingabe("Distanz [" + strecke + "]", e.eingabe0 + " " + strecke);
        s.eingabe("Zeitspanne [hh:mm]", e.zeitspanne + " h");
        s.ergebnis("Fahrt =", a.ausgabe);
        break;
    case Distanzmodus::Zeitspanne:
        s.eingabe("Distanz [" + strecke + "]", e.eingabe0 + " " + strecke);
        s.eingabe("Fahrt [" + fahrt + "]", e.fahrt + " " + fahrt);
        s.ergebnis("Zeitspanne =", a.ausgabe);
        // The ETA lines appear only in the time-span protocol, and only when ETA was switched on.
        if (e.eta) {
            s.text("Startzeit:     " + e.startdatum + " - " + e.startzeit);
            s.text("ETA:           " + a.eta);
        }
        break;
    }
    return s.zeilen();
}

}  // namespace pelagrix
