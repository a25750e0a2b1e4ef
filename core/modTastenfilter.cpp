/*
 * Decides from a box's text, its selection and the key pressed whether the key goes through, is
 * refused with a beep, or is replaced by a rewritten text. The box is limited to ganzStellen
 * integer digits and dezimalen decimals. Signs go through Vorzeichen; every other key goes through
 * the checks in Taste_Filter.
 */
#include "core/modTastenfilter.h"

namespace pelagrix {

namespace {

TastenErgebnis annehmen(char c) { return {c, false, false, {}}; }
TastenErgebnis ablehnen() { return {0, true, false, {}}; }
TastenErgebnis umschreiben(std::string t) { return {0, true, true, std::move(t)}; }

// "+" and "-" share one rule with the roles of the two signs swapped.
TastenErgebnis Vorzeichen(const TastenZustand& b, char taste)
{
    const char anderes = taste == '+' ? '-' : '+';
    const std::string& t = b.text;
    const int s = b.selStart, n = b.selLaenge;
    // A key equal to the sign already there goes through only when a selection starts at 0, so it
    // types over the old sign.
    if (!t.empty() && t[0] == taste) return (s < 1 && n > 0) ? annehmen(taste) : ablehnen();
    if (!t.empty() && t[0] == anderes) {
        if (s < 1 && n > 0) return annehmen(taste);
        // With the caret elsewhere, the other sign is swapped in place, so "-12" with '+' becomes
        // "+12".
        return umschreiben(std::string(1, taste) + t.substr(1));
    }
    if (s < 1) return annehmen(taste);
    // With no sign yet, a key at the start is inserted there; elsewhere the sign is put in front,
    // so "12" becomes "-12".
    return umschreiben(std::string(1, taste) + t);
}

}  // namespace

TastenErgebnis Taste_Filter(const TastenZustand& b, char taste, short ganzStellen, short dezimalen,
                            bool negativErlaubt)
{
    const std::string& t = b.text;
    const int L = static_cast<int>(t.size());
    const int s = b.selStart, n = b.selLaenge;
    const auto komma = t.find(',');
    // p is the count of characters up to and including the comma, so "12,5" has p = 3; 0 means
    // there is no comma.
    const int p = komma == std::string::npos ? 0 : static_cast<int>(komma) + 1;
    const bool ziffer = taste >= '0' && taste <= '9';
    const bool steuer = static_cast<unsigned char>(taste) < 32;

    // A selection of the whole text is replaced, so only the kind of key matters. An empty box
    // also counts as fully selected (0 of 0).
    if (n == L) {
        if (steuer || ziffer || taste == '+') return annehmen(taste);
        if (taste == ',' && dezimalen > 0) return annehmen(taste);
        if (taste == '-' && negativErlaubt) return annehmen(taste);
        return ablehnen();
    }
    if (steuer) return annehmen(taste);
    if (taste == '+') return Vorzeichen(b, '+');
    if (taste == '-') return negativErlaubt ? Vorzeichen(b, '-') : ablehnen();
    if (taste == ',') {
        // An existing comma may be typed again only over a selection that covers it (index p - 1).
        // Without a comma, the digits after the caret must fit the decimals: "12345" with the
        // caret at 3 and two decimals gives "123,45".
        if (p > 0) return (n > 0 && s < p && s + n >= p) ? annehmen(taste) : ablehnen();
        if (dezimalen > 0 && dezimalen >= L - s - n) return annehmen(taste);
        return ablehnen();
    }
    if (ziffer) {
        // Without a comma, the whole text, a sign included, plus the new digit must fit
        // ganzStellen.
        if (p == 0) return L + 1 <= ganzStellen ? annehmen(taste) : ablehnen();
        if (s < p) {
            if (s + n >= p) return L - n < ganzStellen ? annehmen(taste) : ablehnen();
            // p - n is the new integer length: the p - 1 integer characters, less the selection,
            // plus the new digit.
            return p - n <= ganzStellen ? annehmen(taste) : ablehnen();
        }
        return (L - p) - n + 1 <= dezimalen ? annehmen(taste) : ablehnen();
    }
    return ablehnen();
}

}  // namespace pelagrix
