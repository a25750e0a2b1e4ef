/*
 * Turns the true bearing to another vessel and the lights seen into the two limiting courses that
 * bound that vessel's heading, then into formatted texts, an arrow drawing and protocol lines.
 * Grenzkurs_Berechnen reads the bearing, calls Grenzkurse_berechnen and Grenzkurs_Zeichnung, and
 * on any exception resets the whole output, so the results read "---" and the drawing shows the
 * axes only. The protocol lines take the texts as shown, not the numbers.
 */
#include "terrestrial/modGrenzkurs.h"

#include "core/modAllgemein.h"
#include "core/modFormat.h"
#include "terrestrial/modRichtung.h"

namespace pelagrix {

Grenzkurse Grenzkurse_berechnen(double P, Sektorenlicht licht)
{
    double a = 0, b = 0;
    switch (licht) {
    // Adding 180 turns our bearing of the other vessel into its bearing of us. The 3° keeps clear
    // of the fade zone at right ahead, and 72.5 and 62.5 are the 67.5° sidelight/stern-light
    // boundary moved 5° either way. Example: P = 30 with red gives 213 and −42.5, and the
    // reduction turns −42.5 into 317.5.
    case Sektorenlicht::Rot: a = P + 180 + 3; b = P - 72.5; break;
    case Sektorenlicht::Gruen: a = P - 180 - 3; b = P + 72.5; break;
    case Sektorenlicht::RotUndGruen: a = P + 180 - 3; b = P + 180 + 3; break;
    case Sektorenlicht::Hecklicht: a = P - 62.5; b = P + 62.5; break;
    case Sektorenlicht::RotHecklicht: a = P - 72.5; b = P - 62.5; break;
    case Sektorenlicht::GruenHecklicht: a = P + 72.5; b = P + 62.5; break;
    }
    return {Richtung_ohne_Rest(Norm360(Endlicher_Wert(a))), Richtung_ohne_Rest(Norm360(Endlicher_Wert(b)))};
}

const char* Sektor_Beschriftung(Sektorenlicht licht)
{
    switch (licht) {
    case Sektorenlicht::Rot: return "Seitenlicht &rot";
    case Sektorenlicht::Gruen: return "Seitenlicht &grün";
    case Sektorenlicht::RotUndGruen: return "ro&t und grün";
    case Sektorenlicht::Hecklicht: return "&Hecklicht weiß";
    case Sektorenlicht::RotHecklicht: return "rot/Hecklicht";
    case Sektorenlicht::GruenHecklicht: return "grün/Hecklicht";
    }
    // Reached only for a value outside the six enumerators.
    return "";
}

const char* Sektor_Protokolltext(Sektorenlicht licht)
{
    switch (licht) {
    case Sektorenlicht::Rot: return "Seitenlicht rot";
    case Sektorenlicht::Gruen: return "Seitenlicht grün";
    case Sektorenlicht::RotUndGruen: return "rot und grün";
    case Sektorenlicht::Hecklicht: return "Hecklicht weiß";
    case Sektorenlicht::RotHecklicht: return "Seitenlicht rot/Hecklicht weiß";
    case Sektorenlicht::GruenHecklicht: return "Seitenlicht grün/Hecklicht weiß";
    }
    return "";
}

// A fixed window of ±5 on both axes, so the arrows of length 4 fit inside it.
Zeichnung Grenzkurs_Leere_Zeichnung()
{
    Zeichnung z;
    z.links = -5;
    z.rechts = 5;
    z.oben = 5;
    z.unten = -5;
    z.achsen();
    return z;
}

Zeichnung Grenzkurs_Zeichnung(const Grenzkurse& k)
{
    Zeichnung z = Grenzkurs_Leere_Zeichnung();
    const double kurse[2] = {k.erster, k.zweiter};
    const char* const namen[2] = {"1. GK", "2. GK"};
    for (int i = 0; i < 2; ++i) {
        // Converts a course, counted clockwise from north, into an angle counted counterclockwise
        // from the x-axis (90 − course, kept in one turn). Course 0 gives 90 and points up; course
        // 90 gives 0 and points right.
        const double a = Norm360(360.0 - kurse[i] + 90.0);
        const Zeichenpunkt ende{4.0 * CosG(a), 4.0 * SinG(a)};
        z.linie({0, 0}, ende, Zeichenfarbe::Schwarz, 2);
        const Zeichenpunkt stand = Pfeil(z, ende.x, ende.y, a, 35, Zeichenfarbe::Schwarz, 2);
        z.text(stand, namen[i], Zeichenfarbe::Schwarz, {CosG(a), SinG(a)});
    }
    return z;
}

Grenzkurs_Ausgang Grenzkurs_Berechnen(const std::string& peilung, Sektorenlicht licht)
{
    Grenzkurs_Ausgang a;
    double P = 0;
    // An unreadable bearing stops before any calculation, and the defaults keep "---" and the
    // empty drawing.
    if (!Zahl_lesen(peilung, P)) {
        a.meldungen.push_back({1, " 'rwP zum Gegner'", "txtEingabe(0)"});
        return a;
    }
    try {
        const Grenzkurse k = Grenzkurse_berechnen(P, licht);
        a.zeichnung = Grenzkurs_Zeichnung(k);
        a.erster = Format(k.erster, GRENZKURS_MASKE);
        a.zweiter = Format(k.zweiter, GRENZKURS_MASKE);
        a.kurse = k;
    } catch (const std::exception&) {
        // Starting from a fresh output discards a partly set drawing or text, so a failure never
        // shows half a result.
        a = Grenzkurs_Ausgang{};
        a.meldungen.push_back({100, BERECHNEN_FEHLERFALLE, ""});
    }
    return a;
}

std::vector<std::string> Grenzkurs_Protokollzeilen(Sektorenlicht licht, const std::string& peilung,
                                                   const std::string& erster, const std::string& zweiter,
                                                   Rechenmeldungen& meldungen)
{
    // The first result text is the test: "---" means nothing was computed.
    if (erster == KEIN_WERT) {
        meldungen.push_back({2, "", ""});
        return {};
    }
    return {Sektor_Protokolltext(licht),
            "Eingaben:      rwP zum Gegner          " + peilung + " °",
            "Ergebnis:      1. Grenzkurs =          " + erster,
            "               2. Grenzkurs =          " + zweiter};
}

}  // namespace pelagrix
