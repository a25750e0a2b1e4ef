/*
 * Solves the current triangle in which the ground vector is the water vector plus the current.
 * Task 1 finds the ground vector from heading and current, task 2 the heading through the water
 * for a wanted track, and task 3 the current from the water and ground vectors. Strom_Berechnen
 * reads the four fields and rewrites the two direction fields as reduced whole degrees. It then
 * dispatches to the task and maps its Strommeldung: NichtLoesbar becomes message 11 with no
 * result, FueGNull becomes message 10 with a result. Strom_Protokollzeilen builds its lines from
 * the texts shown.
 */
#include "terrestrial/modStrom.h"

#include "core/modAllgemein.h"
#include "core/modFormat.h"
#include "terrestrial/modRichtung.h"

#include <cmath>

namespace pelagrix {

namespace {
const char* const KURS_MASKE = "000°";
const char* const FAHRT_MASKE = "#0.0 kn";
const char* const BS_MASKE = "00.0°";
}  // namespace

// This maps the difference of two directions in [0, 360) into [-180, 180]. One correction is
// enough because the difference stays within ±360. Example: KüG 5 minus KdW 355 is -350, which
// becomes +10. Exactly ±180 is left as it is.
double BS_begrenzen(double bs)
{
    if (std::fabs(bs) > 180.0) bs += bs < 0 ? 360.0 : -360.0;
    return bs;
}

Stromrechnung Stromaufgabe_1(double KdW, double FdW, double StR, double StG)
{
    Stromrechnung r;
    Stromwerte& w = r.werte;
    w.KdW = KdW;
    w.FdW = FdW;
    w.StR = StR;
    w.StG = StG;
    // E and N are the east and north components of the vector sum. Sine gives east because courses
    // run clockwise from north.
    const double E = SinG(KdW) * FdW + SinG(StR) * StG;
    const double N = CosG(KdW) * FdW + CosG(StR) * StG;
    w.FueG = Runden(Endlicher_Wert(std::sqrt(E * E + N * N)), 1);
    double kueg;
    // The arctangent alone covers only -90 to 90, so a southern N adds 180 and a negative result
    // is lifted by 360. Example: E -1, N 1 gives -45, then 315; E -1, N -1 gives 45 + 180 = 225.
    // With E and N both 0 this gives 270, which the zero-speed case below then replaces.
    if (N == 0) {
        kueg = E > 0 ? 90.0 : 270.0;
    } else {
        kueg = AtnG(E / N);
        if (N < 0) kueg += 180.0;
    }
    if (kueg < 0) kueg += 360.0;
    // An east component of a few units of the last place below zero (sine of 360°) puts the
    // track just below 360: that is north.
    kueg = Richtung_ohne_Rest(Endlicher_Wert(kueg));
    w.KueG = Int(kueg + 0.5);
    // A zero ground speed has no direction, so the heading stands in and BS comes out 0.
    if (w.FueG == 0) {
        r.meldung = Strommeldung::FueGNull;
        w.KueG = KdW;
    }
    w.BS = BS_begrenzen(w.KueG - KdW);
    return r;
}

Stromrechnung Stromaufgabe_2(double KueG, double FdW, double StR, double StG)
{
    Stromrechnung r;
    Stromwerte& w = r.werte;
    w.KueG = KueG;
    w.FdW = FdW;
    w.StR = StR;
    w.StG = StG;
    const auto unloesbar = [&r] {
        r.meldung = Strommeldung::NichtLoesbar;
        return r;
    };
    if (FdW == 0) return unloesbar();
    // This is the sine rule: the current across the track must be offset by steering off it.
    // Example: KüG 0, StR 90, StG 2, FdW 4 give x 0.5, an arcsine of 30, and so KdW 330 and BS 30.
    // When |x| exceeds 1, the current across the track is stronger than the ship's speed.
    const double x = SinG(StR - KueG) * StG / FdW;
    if (!std::isfinite(x) || std::fabs(x) > 1.0) return unloesbar();
    // The arcsine leaves residues of either sign: a heading that is 000° may come out of the
    // reduction as 359.99999999999997, which is north, not 360°.
    w.KdW = Richtung_ohne_Rest(Norm360(KueG - ArcSinG(x)));
    w.BS = KueG - w.KdW;
    // This is the law of cosines with the angle between heading and current. For the example: 16 +
    // 4 + 16·cos 240 = 12, so FüG is about 3.46 kn.
    w.FueG = std::sqrt(FdW * FdW + StG * StG + 2.0 * FdW * StG * CosG(w.KdW - StR));
    if (!std::isfinite(w.KdW) || !std::isfinite(w.BS) || !std::isfinite(w.FueG)) return unloesbar();
    if (w.FueG == 0) {
        r.meldung = Strommeldung::FueGNull;
        w.KdW = KueG;  // BS keeps its value
    }
    w.BS = BS_begrenzen(w.BS);
    return r;
}

// Task 3 is split so that Strom_Berechnen can show StG and BS before the direction is worked out.
// StG is the length of the ground vector minus the water vector.
Stromwerte Stromaufgabe_3_Rate(double KdW, double FdW, double KueG, double FueG)
{
    Stromwerte w;
    w.KdW = KdW;
    w.FdW = FdW;
    w.KueG = KueG;
    w.FueG = FueG;
    w.StG = Endlicher_Wert(std::sqrt(FdW * FdW + FueG * FueG - 2.0 * FdW * FueG * CosG(KueG - KdW)));
    w.BS = BS_begrenzen(KueG - KdW);
    return w;
}

Stromrechnung Stromaufgabe_3(double KdW, double FdW, double KueG, double FueG)
{
    Stromrechnung r;
    r.werte = Stromaufgabe_3_Rate(KdW, FdW, KueG, FueG);
    Stromwerte& w = r.werte;
    // When the two vectors are parallel, the current runs along the heading if the ground speed is
    // at least the water speed, and against it otherwise. Example: KdW 90, FdW 6, FüG 4 give StR
    // 270.
    if (w.BS == 0) {
        w.StR = FdW <= FueG ? Norm360(KdW) : Norm360(KdW + 180.0);
    } else if (std::fabs(w.BS) == 180.0) {
        w.StR = KueG;
    } else {
        // gamma is the angle between the track and the current, from the law of cosines with FdW
        // opposite it. It is applied on the side BS turns to.
        const double gamma =
            Endlicher_Wert(ArcCosG((FueG * FueG + w.StG * w.StG - FdW * FdW) / (2.0 * FueG * w.StG)));
        w.StR = Richtung_ohne_Rest(Norm360(w.BS > 0 ? KueG + gamma : KueG - gamma));
    }
    return r;
}

const Stromfenstertexte& Strom_Beschriftungen(Stromaufgabe aufgabe)
{
    static const Stromfenstertexte TEXTE[3] = {
        {{{{"Kurs d. Wasser", "KdW"},
           {"Fahrt d. Wasser", "FdW"},
           {"Stromrichtung", "StR"},
           {"Stromgeschwindigkeit", "StG"}}},
         {{{"Kurs über Grund", "KüG"}, {"Fahrt über Grund", "FüG"}, {"Beschickung Strom", "BS"}}}},
        {{{{"Kurs ü. Grund", "KüG"},
           {"Fahrt d. Wasser", "FdW"},
           {"Stromrichtung", "StR"},
           {"Stromgeschwindigkeit", "StG"}}},
         {{{"Kurs durchs Wasser", "KdW"}, {"Fahrt über Grund", "FüG"}, {"Beschickung Strom", "BS"}}}},
        {{{{"Kurs d. Wasser", "KdW"},
           {"Fahrt d. Wasser", "FdW"},
           {"Kurs ü. Grund", "KüG"},
           {"Fahrt ü. Grund", "FüG"}}},
         {{{"Stromrichtung", "StR"}, {"Stromgeschwindigkeit", "StG"}, {"Beschickung Strom", "BS"}}}},
    };
    // The enumerators must count from 1 to 3, or this index leaves the table.
    return TEXTE[static_cast<int>(aufgabe) - 1];
}

Strom_Ausgang Strom_Berechnen(Stromaufgabe aufgabe, const std::array<std::string, 4>& felder)
{
    Strom_Ausgang a;
    a.felder = felder;
    a.ergebnisse = {KEIN_WERT, KEIN_WERT, KEIN_WERT};
    std::array<double, 4> v{};
    // Only the first unreadable field is reported, by its short label and its box. All three
    // results stay "---".
    for (std::size_t i = 0; i < 4; ++i)
        if (!Zahl_lesen(felder[i], v[i])) {
            a.meldungen.push_back({1, std::string(" '") + Strom_Beschriftungen(aufgabe).felder[i].kurz + "'",
                                   "txtEingabe(" + std::to_string(i) + ")"});
            return a;
        }
    try {
        // The two directions: reduced, written back as whole degrees, and used as written.
        for (std::size_t i : {std::size_t{0}, std::size_t{2}}) {
            // Example: "-30" reduces to 330 and is written back as "330". The value is then read
            // from that text, so the computation uses exactly what is shown.
            a.felder[i] = Format(Norm360(Endlicher_Wert(v[i])), "000");
            Zahl_lesen(a.felder[i], v[i]);
        }
        Stromrechnung r;
        switch (aufgabe) {
        case Stromaufgabe::Erste: r = Stromaufgabe_1(v[0], v[1], v[2], v[3]); break;
        case Stromaufgabe::Zweite: r = Stromaufgabe_2(v[0], v[1], v[2], v[3]); break;
        case Stromaufgabe::Dritte: {
            // StG and BS are shown before the current's direction is worked out; they stay when
            // that fails.
            const Stromwerte t = Stromaufgabe_3_Rate(v[0], v[1], v[2], v[3]);
            a.ergebnisse[1] = Format(t.StG, FAHRT_MASKE);
            a.ergebnisse[2] = Format(t.BS, BS_MASKE);
            r = Stromaufgabe_3(v[0], v[1], v[2], v[3]);
            break;
        }
        }
        // The reduced direction texts remain in the fields. Any result texts set for task 3 also
        // remain.
        if (r.meldung == Strommeldung::NichtLoesbar) {
            a.meldungen.push_back({11, "", ""});
            return a;
        }
        const Stromwerte& w = r.werte;
        std::array<std::string, 3> e;
        switch (aufgabe) {
        case Stromaufgabe::Erste:
            e = {Format(w.KueG, KURS_MASKE), Format(w.FueG, FAHRT_MASKE), Format(w.BS, BS_MASKE)};
            break;
        case Stromaufgabe::Zweite:
            e = {Format(w.KdW, KURS_MASKE), Format(w.FueG, FAHRT_MASKE), Format(w.BS, BS_MASKE)};
            break;
        case Stromaufgabe::Dritte:
            e = {Format(w.StR, KURS_MASKE), Format(w.StG, FAHRT_MASKE), Format(w.BS, BS_MASKE)};
            break;
        }
        // Message 10 does not stop the result: it is shown and the drawing is enabled.
        if (r.meldung == Strommeldung::FueGNull) a.meldungen.push_back({10, "", ""});
        a.ergebnisse = e;
        a.werte = w;
        a.grafik = true;
    } catch (const std::exception&) {
        // What was shown before the failure stays (nothing is rolled back).
        a.meldungen.push_back({100, BERECHNEN_FEHLERFALLE, ""});
    }
    return a;
}

std::string Strom_Protokolltitel(Stromaufgabe aufgabe)
{
    return std::to_string(static_cast<int>(aufgabe)) + ". Stromaufgabe";
}

std::vector<std::string> Strom_Protokollzeilen(Stromaufgabe aufgabe, const std::array<std::string, 4>& f,
                                               const std::array<std::string, 3>& e,
                                               Rechenmeldungen& meldungen)
{
    // Only the first result is tested.
    if (e[0] == KEIN_WERT) {
        meldungen.push_back({2, "", ""});
        return {};
    }
    // Every label is 46 characters wide.
    const bool zweite = aufgabe == Stromaufgabe::Zweite;
    const bool dritte = aufgabe == Stromaufgabe::Dritte;
    std::vector<std::string> z;
    // Task 2 changes the first input label and task 3 the last two; each label is padded so that
    // the values line up.
    z.push_back((zweite ? "Eingaben:      Kurs über Grund      [KüG]     "
                        : "Eingaben:      Kurs durchs Wasser   [KdW]     ") + f[0] + " °");
    z.push_back("               Fahrt durchs Wasser  [FdW]     " + f[1] + " kn");
    z.push_back((dritte ? "               Kurs über Grund      [KüG]     "
                        : "               Stromrichtung        [Str]     ") + f[2] + " °");
    z.push_back((dritte ? "               Fahrt über Grund     [FüG]     "
                        : "               Stromgeschwindigkeit [Stg]     ") + f[3] + " kn");
    switch (aufgabe) {
    case Stromaufgabe::Erste:
        z.push_back("Ergebnis:      Kurs über Grund [KüG] =        " + e[0]);
        z.push_back("               Fahrt über Grund [FüG] =       " + e[1]);
        break;
    case Stromaufgabe::Zweite:
        z.push_back("Ergebnis:      Kurs durchs Wasser [KdW] =     " + e[0]);
        z.push_back("               Fahrt über Grund [FüG] =       " + e[1]);
        break;
    case Stromaufgabe::Dritte:
        z.push_back("Ergebnis:      Stromrichtung [Str] =          " + e[0]);
        z.push_back("               Stromgeschwindigkeit [Stg] =   " + e[1]);
        break;
    }
    z.push_back("               Beschickung Strom [BS] =       " + e[2]);
    return z;
}

}  // namespace pelagrix
