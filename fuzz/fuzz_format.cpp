// The format masks with any value and any mask: a text always comes back, never "nan" or "inf"
// for a finite value.
#include "Eingang.h"

#include "core/modFormat.h"

#include <cmath>

using namespace pelagrix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    fuzz::Eingang e(daten, laenge);
    const double wert = e.zahl();
    const std::string maske = e.text();
    const std::string text = e.rest();
    if (maske.size() > 200) return 0;
    const std::string s = Format(wert, maske);
    // A mask may carry the letters as literal text; only a mask without them must never show them.
    const bool buchstabenfrei = maske.find_first_of("aAfFiInN") == std::string::npos;
    if (buchstabenfrei && std::isfinite(wert) && std::fabs(wert) < 1e15
        && (s.find("nan") != std::string::npos || s.find("inf") != std::string::npos))
        fuzz::Verletzt("Format zeigt nan/inf");
    Format(text, maske);
    DatumZeit dz{int(e.byte()) * 40, int(e.byte() % 13), int(e.byte() % 32), int(e.byte() % 24), int(e.byte() % 60),
                 int(e.byte() % 60)};
    Format(dz, maske);
    return 0;
}
