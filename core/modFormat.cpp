/*
 * Turns doubles, texts and date-time fields into display strings through masks, and reads numbers
 * written with a decimal comma. A number first goes through Dezimalziffern, which rounds it into
 * an integer digit string and a fraction digit string. Those digits are then laid onto the mask's
 * '0' and '#' places, and every other mask character is copied as it stands. A mask starting with
 * '!' instead pads the plain Zahl_Text form of the value. Date masks are cut into runs of one
 * letter, and the fields around an 'mm' run decide whether it means month or minute.
 */
#include "core/modFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace pelagrix {

namespace {

// |wert| rounded half away from zero to n decimals on its 15-significant-digit form,
// as integer digits and exactly n fraction digits.
void Dezimalziffern(double wert, int n, std::string& ganz, std::string& bruch)
{
    const double a = std::fabs(wert);
    std::vector<int> ziffern;  // ziffern[i] has the weight 10^(exp - i)
    int exp = 0;
    // Zero and a non-finite value leave ziffern empty with exp 0, so every place below comes out
    // as 0.
    if (a != 0.0 && std::isfinite(a)) {
        char buf[64];
        // Precision 14 in scientific form gives 15 significant digits. For example, 1234.5 gives
        // "1.23450000000000e+03": the digits before 'e' fill ziffern, skipping the '.', and exp
        // becomes 3.
        auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14);
        std::string s(buf, res.ptr);
        const auto e = s.find('e');
        exp = std::atoi(s.c_str() + e + 1);
        for (std::size_t i = 0; i < e; ++i)
            if (s[i] >= '0' && s[i] <= '9') ziffern.push_back(s[i] - '0');
    }
    // Keep the digits with weight >= 10^-n.
    const int letzte = exp + n;  // index of the last kept digit
    // letzte below -1 means even the first digit lies under 10^(-n-1), so the value rounds to
    // zero. For example, 0.004 with n = 1 has exp -3 and letzte -2.
    if (letzte < -1) {
        ziffern.clear();
    } else if (letzte + 1 < static_cast<int>(ziffern.size())) {
        // The digit after the last kept one decides the rounding. letzte = -1 keeps no digit at
        // all: 0.06 with n = 1 has exp -2, rounds up from the 6, and the carry inserts a 1 at exp
        // -1, giving 0,1.
        const bool auf = ziffern[letzte + 1] >= 5;
        ziffern.resize(letzte + 1);
        if (auf) {
            int i = letzte;
            while (i >= 0 && ziffern[i] == 9) ziffern[i--] = 0;
            if (i >= 0) {
                ++ziffern[i];
            } else {
                ziffern.insert(ziffern.begin(), 1);
                ++exp;
            }
        }
    }
    // Lay the digits out on the places 10^k, k from max(exp,0) down to -n.
    ganz.clear();
    bruch.clear();
    const int oben = std::max(exp, 0);
    for (int k = oben; k >= -n; --k) {
        // i is the digit index of place 10^k. Places outside the digit list, such as the leading
        // zeros of 0.05, are 0.
        const int i = exp - k;
        const int z = (i >= 0 && i < static_cast<int>(ziffern.size())) ? ziffern[i] : 0;
        (k >= 0 ? ganz : bruch) += static_cast<char>('0' + z);
    }
    // Drop leading zeros of the integer part; "0" stays "0" only if it was the only place.
    const auto erste = ganz.find_first_not_of('0');
    // An integer part of only zeros becomes empty. Format takes that as zero, and it lets '#'
    // places stay blank.
    ganz = erste == std::string::npos ? std::string() : ganz.substr(erste);
}

// One mask position that receives output. Placeholders are stored in mask order, so all integer
// places come before the '.' entry and the fraction places after it.
struct Platzhalter {
    char art;       // '0' or '#', or '.' for the decimal point
    std::size_t pos;  // position in the mask
};

}  // namespace

std::string Format(double wert, const std::string& maske)
{
    if (!std::isfinite(wert)) return std::string();
    // The value goes through its shortest comma text and is padded like any text.
    if (!maske.empty() && maske[0] == '!') return Format(Zahl_Text(wert), maske);

    std::vector<Platzhalter> ph;
    bool punkt = false;
    int intStellen = 0, dezStellen = 0;
    bool minusImText = false;
    // Only the first '.' is the decimal point; a later '.' is copied as a literal. A '-' is copied
    // too, and it suppresses the computed sign.
    for (std::size_t i = 0; i < maske.size(); ++i) {
        const char c = maske[i];
        if (c == '0' || c == '#') {
            ph.push_back({c, i});
            (punkt ? dezStellen : intStellen)++;
        } else if (c == '.' && !punkt) {
            ph.push_back({'.', i});
            punkt = true;
        } else if (c == '-') {
            minusImText = true;
        }
    }
    // A mask without any placeholder is returned unchanged and the value is ignored.
    if (ph.empty()) return maske;

    std::string ganz, bruch;
    // Rounding is done to as many decimals as the mask has fraction places.
    Dezimalziffern(wert, dezStellen, ganz, bruch);
    const bool istNull = ganz.empty() && bruch.find_first_not_of('0') == std::string::npos;

    // Integer digits right-aligned on the integer placeholders; surplus digits go to the first.
    std::vector<std::string> intAusgabe(intStellen);
    {
        // With mask "#0.00" and 1234.5, ganz is "1234". '4' and '3' fill the two places, and the
        // surplus "12" is put in front of the first, giving "1234,50".
        int z = static_cast<int>(ganz.size()) - 1;
        // '0' placeholders force leading zeros, '#' only show significant digits
        for (int k = intStellen - 1; k >= 0; --k) {
            if (z >= 0) {
                intAusgabe[k] = std::string(1, ganz[z--]);
            } else {
                const auto& p = ph[k];
                // ph[k] is the k-th integer placeholder, because those come first in ph.
                intAusgabe[k] = p.art == '0' ? "0" : "";
            }
        }
        if (z >= 0 && intStellen > 0) intAusgabe[0] = ganz.substr(0, z + 1) + intAusgabe[0];
    }
    // Fraction digits left-aligned; trailing zeros on '#' places are dropped.
    std::vector<std::string> dezAusgabe(dezStellen);
    {
        // letzteNoetige is the last fraction place that must show: a '0' place, or any place
        // holding a nonzero digit. Every place up to it shows its digit, even a zero on a '#'. So
        // "0.#0" with 1.05 gives "1,05", while "0.0#" with 3.1 gives "3,1".
        int letzteNoetige = -1;
        for (int k = 0; k < dezStellen; ++k) {
            // The offset intStellen + 1 skips the '.' entry. This line runs only when dezStellen >
            // 0, which needs a '.' in the mask.
            const auto& p = ph[intStellen + 1 + k];
            if (p.art == '0' || bruch[k] != '0') letzteNoetige = k;
        }
        for (int k = 0; k < dezStellen; ++k) dezAusgabe[k] = k <= letzteNoetige ? std::string(1, bruch[k]) : "";
    }

    std::string out;
    // A value that rounds to zero, such as -0.04 with "0.0", shows as "0,0" without a sign.
    const bool negativ = wert < 0 && !istNull && !minusImText;
    bool vorzeichenGesetzt = !negativ;
    std::size_t iPh = 0;
    int intIdx = 0, dezIdx = 0;
    for (std::size_t i = 0; i < maske.size(); ++i) {
        if (iPh < ph.size() && ph[iPh].pos == i) {
            const auto& p = ph[iPh++];
            // The sign goes in front of the first placeholder, after any literal text before it:
            // "ab 0.0" with -1.5 gives "ab -1,5".
            if (!vorzeichenGesetzt) {
                out += '-';
                vorzeichenGesetzt = true;
            }
            if (p.art == '.') {
                out += ',';
            } else if (iPh - 1 < static_cast<std::size_t>(intStellen)) {
                out += intAusgabe[intIdx++];
            } else {
                out += dezAusgabe[dezIdx++];
            }
        } else {
            out += maske[i];
        }
    }
    return out;
}

std::string Format(const std::string& text, const std::string& maske)
{
    if (maske.empty() || maske[0] != '!') return text;
    // Every mask character after '!' counts as one place, so "!@@@@@" is 5 wide.
    const std::size_t breite = maske.size() - 1;
    // Width counts characters, not UTF-8 bytes. A longer text is written whole: a waypoint name
    // must not lose its end in a protocol line.
    std::size_t zeichen = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++zeichen;
    if (zeichen >= breite) return text;
    return text + std::string(breite - zeichen, ' ');
}

const char* Monatskuerzel(int monat)
{
    static const char* const namen[] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                        "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    // A month outside 1..12 gives an empty string rather than an out-of-range read.
    if (monat < 1 || monat > 12) return "";
    return namen[monat - 1];
}

namespace {

std::string ZweiStellen(int v)
{
    std::string s = std::to_string(v);
    // Only a single character is padded: 7 gives "07", and 123 stays "123".
    return s.size() < 2 ? "0" + s : s;
}

// A year before 1000 keeps its four places, so that a date written back fits the date boxes.
std::string VierStellen(int v)
{
    // The magnitude is taken as long long so that negating the smallest int cannot overflow. For
    // example, -44 gives "-0044" and 800 gives "0800".
    const long long betrag = v < 0 ? -static_cast<long long>(v) : v;
    std::string s = std::to_string(betrag);
    if (s.size() < 4) s.insert(0, 4 - s.size(), '0');
    return v < 0 ? "-" + s : s;
}

}  // namespace

std::string Format(const DatumZeit& dz, const std::string& maske)
{
    // Tokenise into runs of the same letter; "mm" means minutes right after hours or before seconds.
    struct Token {
        std::string text;
        bool feld;
    };
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < maske.size();) {
        const char c = maske[i];
        // Only these letters form fields; a run such as "dd" becomes one token. Every other
        // character becomes a one-character literal.
        if (c == 'd' || c == 'm' || c == 'y' || c == 'h' || c == 'n' || c == 's') {
            std::size_t j = i;
            while (j < maske.size() && maske[j] == c) ++j;
            tokens.push_back({maske.substr(i, j - i), true});
            i = j;
        } else {
            tokens.push_back({std::string(1, c), false});
            ++i;
        }
    }
    std::string out;
    // vorher is the previous field letter. Literal tokens skip the assignment at the loop end, so
    // it survives the ':' between "hh" and "mm".
    char vorher = 0;
    for (std::size_t t = 0; t < tokens.size(); ++t) {
        const auto& tok = tokens[t];
        if (!tok.feld) {
            out += tok.text;
            continue;
        }
        const char c = tok.text[0];
        const std::size_t n = tok.text.size();
        // naechstes is the next field letter, with literals skipped.
        char naechstes = 0;
        for (std::size_t u = t + 1; u < tokens.size(); ++u)
            if (tokens[u].feld) {
                naechstes = tokens[u].text[0];
                break;
            }
        switch (c) {
        case 'd': out += n >= 2 ? ZweiStellen(dz.tag) : std::to_string(dz.tag); break;
        // Fewer than four 'y' give the last two year digits, so 2024 with "yy" gives "24".
        case 'y': out += n >= 4 ? VierStellen(dz.jahr) : ZweiStellen(dz.jahr % 100); break;
        case 'h': out += n >= 2 ? ZweiStellen(dz.stunde) : std::to_string(dz.stunde); break;
        case 'n': out += n >= 2 ? ZweiStellen(dz.minute) : std::to_string(dz.minute); break;
        case 's': out += n >= 2 ? ZweiStellen(dz.sekunde) : std::to_string(dz.sekunde); break;
        case 'm':
            // Exactly three 'm' give the abbreviation; four fall through to the number.
            if (n == 3) {
                out += Monatskuerzel(dz.monat);
            } else if (vorher == 'h' || naechstes == 's') {
                out += n >= 2 ? ZweiStellen(dz.minute) : std::to_string(dz.minute);
            } else {
                out += n >= 2 ? ZweiStellen(dz.monat) : std::to_string(dz.monat);
            }
            break;
        }
        vorher = c;
    }
    return out;
}

bool Zahl_lesen(const std::string& text, double& wert)
{
    std::size_t i = 0;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    std::string ascii;
    int ziffern = 0, kommas = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            ascii += c;
            ++ziffern;
        } else if (c == ',' && kommas == 0) {
            ascii += '.';
            ++kommas;
        } else {
            return false;
        }
    }
    // A sign or a comma alone has no digit and is refused.
    if (ziffern == 0) return false;
    // ",5" therefore reads as 0.5, and "12," reads as 12.
    if (ascii.front() == '.') ascii.insert(ascii.begin(), '0');
    if (ascii.back() == '.') ascii.pop_back();
    double v = 0.0;
    const auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
    // A digit string out of a double's range makes from_chars report an error and is refused. wert
    // is written only after this check.
    if (res.ec != std::errc() || res.ptr != ascii.data() + ascii.size()) return false;
    wert = negativ ? -v : v;
    return true;
}

bool Ist_numerisch(const std::string& text)
{
    double v;
    return Zahl_lesen(text, v);
}

std::string Zahl_Text(double wert)
{
    if (!std::isfinite(wert)) return std::string();
    char buf[64];
    // Without a format, to_chars writes the shortest text that reads back to the same double. For
    // example, 2.5 gives "2.5", which becomes "2,5".
    auto res = std::to_chars(buf, buf + sizeof buf, wert);
    std::string s(buf, res.ptr);
    for (auto& c : s)
        if (c == '.') c = ',';
    // Negative zero shows as "0".
    if (s == "-0") s = "0";
    return s;
}

}  // namespace pelagrix
