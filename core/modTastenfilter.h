#pragma once
// The keystroke rule of the numeric input boxes, as a pure function over the box state.

#include <string>

namespace pelagrix {

struct TastenZustand {
    std::string text;        // box text (ASCII: digits, sign, comma)
    int selStart = 0;        // 0-based
    int selLaenge = 0;
};

struct TastenErgebnis {
    char zeichen = 0;          // character to let through, 0 when the key is refused
    bool piep = false;         // a refused key or a sign rewrite beeps
    bool textGeaendert = false;  // the sign rule rewrote the text (caret to the start)
    std::string neuerText;
};

TastenErgebnis Taste_Filter(const TastenZustand& box, char taste, short ganzStellen, short dezimalen,
                            bool negativErlaubt);

}  // namespace pelagrix
