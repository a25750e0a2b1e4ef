#pragma once
// Reading a figure back from a result text or an answer box, the one way for every kind of
// answer, without Qt. Kurs and Zahl take the first number of the text ("045°", "12,21 sm",
// "-3,5 kn"); Winkel takes degrees and minutes ("54°30,5' N", "-12°03,0'"), negative with a
// letter S or W or a leading minus; Zeit takes the first "hh:mm" or "hh:mm:ss" (in hours).

#include "core/modUebung.h"

#include <optional>
#include <string>

namespace pelagrix {

// The value of a UTF-8 text as its kind reads it (Winkel in signed decimal degrees, Zeit in
// hours); nothing when the text holds no such figure (an empty or incomplete answer, "---").
std::optional<double> Antwort_lesen(Antwortart art, const std::string& text);

}  // namespace pelagrix
