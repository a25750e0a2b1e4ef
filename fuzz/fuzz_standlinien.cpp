// The position-line file reader on any bytes: it reads a file whole or refuses it with message 16,
// and what it reads saves back to the same state.
#include "Eingang.h"

#include "celestial/modStandlinienDatei.h"

using namespace pelagrix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    const std::string bytes(reinterpret_cast<const char*>(daten), laenge);
    const StandlinienLesung l = Standlinien_lesen_bytes(bytes);
    if (l.meldung != 0 && l.meldung != STANDLINIENDATEI_MELDUNG) fuzz::Verletzt("unbekannte Meldung");
    if (l.meldung != 0) {
        if (!(l.datei == Standliniendatei{})) fuzz::Verletzt("abgelehnte Datei hinterlässt Zustand");
        return 0;
    }
    const StandlinienSpeicherung s = Standlinien_speichern(l.datei);
    if (!s.ok) return 0;  // a state the writer refuses names its fault; nothing is written
    const StandlinienLesung zurueck = Standlinien_lesen_bytes(s.bytes);
    if (zurueck.meldung != 0 || !(zurueck.datei == l.datei)) fuzz::Verletzt("gespeichert und gelesen ungleich");
    return 0;
}
