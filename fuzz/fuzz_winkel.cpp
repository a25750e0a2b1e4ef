// The readers of typed angles and numbers: any text either reads or is refused, never anything else.
#include "Eingang.h"

#include "core/modAllgemein.h"
#include "core/modFormat.h"

#include <cmath>
#include <stdexcept>

using namespace pelagrix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    fuzz::Eingang e(daten, laenge);
    const double grenze = std::fmod(std::fabs(e.zahl()), 400.0);
    const std::string buchstabe = (e.byte() & 1) ? "S" : "N";
    std::string text = e.rest();

    double v = 0;
    if (Zahl_lesen(text, v) && !std::isfinite(v)) fuzz::Verletzt("Zahl_lesen liefert keine endliche Zahl");
    if (Zahl_lesen(text, v) != Ist_numerisch(text)) fuzz::Verletzt("Zahl_lesen und Ist_numerisch uneins");
    try {
        const double w = Winkel_lesen(text, buchstabe, std::isfinite(grenze) ? grenze : 90.0);
        if (w != UNGUELTIGER_WINKEL && !std::isfinite(w)) fuzz::Verletzt("Winkel_lesen nicht endlich");
    } catch (const std::invalid_argument&) {
        // an unreadable text is the command's failure, reported by its trap
    }
    std::string kopie = text;
    Maske_bereinigen(kopie);
    return 0;
}
