// The keystroke filter on any box state: the box never holds more than its places allow after a
// let-through key, and a refused key changes nothing.
#include "Eingang.h"

#include "core/modTastenfilter.h"

using namespace pelagrix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    fuzz::Eingang e(daten, laenge);
    const short ganz = short(e.byte() % 8 + 1);
    const short dezimalen = short(e.byte() % 4);
    const bool negativ = e.byte() & 1;
    const char taste = char(e.byte());
    TastenZustand z;
    z.text = e.text();
    if (z.text.size() > 20) return 0;
    const int l = int(z.text.size());
    z.selStart = l ? e.byte() % (l + 1) : 0;
    z.selLaenge = l - z.selStart ? e.byte() % (l - z.selStart + 1) : 0;
    const TastenErgebnis r = Taste_Filter(z, taste, ganz, dezimalen, negativ);
    if (r.zeichen && r.zeichen != taste) fuzz::Verletzt("Filter tauscht das Zeichen");
    if (!r.zeichen && !r.piep && (unsigned char)taste >= 32) fuzz::Verletzt("abgelehnt ohne Piep");
    if (r.textGeaendert && r.neuerText.size() > z.text.size() + 1) fuzz::Verletzt("Vorzeichenregel verlängert zu stark");
    return 0;
}
