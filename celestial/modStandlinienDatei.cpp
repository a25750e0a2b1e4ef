/*
 * Turns a window's position-line inputs into the bytes of a code-page-1252 file and back. Saving
 * builds a count line and ten text lines per position line. It then encodes them and refuses the
 * state if a character has no byte or the inputs fail Standliniendatei_pruefen. Reading decodes
 * the bytes to UTF-8, splits them into lines, checks the count and the exact line total, parses
 * each block and runs the same check saving uses. Every reading fault yields message 16 with no
 * lines. The UTF-8 helpers in the unnamed namespace serve both directions and the text checks.
 */
#include "celestial/modStandlinienDatei.h"

#include "core/modCp1252.h"

#include <cstdio>

namespace pelagrix {

namespace {

// Encodes one code point in one to four UTF-8 bytes chosen by its size; U+00B0 (°) is below 0x800
// and gives 0xC2 0xB0.
void Utf8_anhaengen(std::string& s, char32_t c)
{
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The code points of a UTF-8 text; false for a malformed sequence.
bool Utf8_lesen(const std::string& s, std::u32string& aus)
{
    aus.clear();
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int folge = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            folge = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            folge = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            folge = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A lead byte that announces more continuation bytes than remain ends the text
        // mid-sequence; a lone 0xC3 as the last byte has folge 1, and i + 1 equals the size.
        if (i + folge >= s.size() && folge > 0) return false;
        for (int k = 1; k <= folge; ++k) {
            const unsigned char f = static_cast<unsigned char>(s[i + k]);
            // Each continuation byte must have the form 10xxxxxx, and its six low bits are shifted
            // in after the bits of the lead byte.
            if ((f & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (f & 0x3F);
        }
        aus.push_back(cp);
        i += folge + 1;
    }
    return true;
}

// Covers C0 controls, DEL and the C1 range U+0080 to U+009F, where Cp1252_zu_Utf8 puts the five
// unassigned bytes, so such bytes in a numeric text fail Text_pruefen.
bool Steuerzeichen(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// A number line: blanks, an optional minus, one to three digits, blanks.
bool Ganzzahl_lesen(const std::string& zeile, int& wert)
{
    // Only spaces are trimmed, so a tab makes the line fail the digit check; a line of blanks only
    // holds no number.
    std::size_t a = zeile.find_first_not_of(' ');
    if (a == std::string::npos) return false;
    const std::size_t e = zeile.find_last_not_of(' ');
    std::string s = zeile.substr(a, e - a + 1);
    bool minus = false;
    if (!s.empty() && s[0] == '-') {
        minus = true;
        s.erase(0, 1);
    }
    // A bare "-" or four digits fail, which keeps the value between −999 and 999; " 12 " reads 12
    // and "-1 " reads −1.
    if (s.empty() || s.size() > 3) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    wert = minus ? -v : v;
    return true;
}

// Returns the first fault of a numeric box text, prefixed by the field name, or an empty text when
// there is none; the length is counted in code points, not bytes.
std::string Text_pruefen(const std::string& text, const char* feld)
{
    std::u32string cps;
    if (!Utf8_lesen(text, cps)) return std::string(feld) + ": kein gültiger Text";
    if (cps.size() > static_cast<std::size_t>(STANDLINIENDATEI_TEXTLAENGE))
        return std::string(feld) + ": mehr als " + std::to_string(STANDLINIENDATEI_TEXTLAENGE) + " Zeichen";
    for (char32_t c : cps)
        if (Steuerzeichen(c)) return std::string(feld) + ": Steuerzeichen";
    return std::string();
}

std::string Linie_pruefen(const StandlinienEingaben& l)
{
    // The order of the checks decides which fault is named when several apply; −1 (nothing
    // selected) is a valid position.
    if (l.gestirn < GESTIRN_KEINES || l.gestirn >= GESTIRN_ANZAHL) return "Gestirn außerhalb der Liste";
    if (!Passt_in_Maske(l.datum, LEER_DATUM)) return "Datum passt nicht in die Maske";
    if (!Passt_in_Maske(l.uhrzeit, LEER_UHRZEIT)) return "Uhrzeit passt nicht in die Maske";
    if (!Passt_in_Maske(l.breite, LEER_BREITE)) return "Breite passt nicht in die Maske";
    if (l.breiteVz != "N" && l.breiteVz != "S") return "Breite ohne N oder S";
    if (!Passt_in_Maske(l.laenge, LEER_LAENGE)) return "Länge passt nicht in die Maske";
    if (l.laengeVz != "E" && l.laengeVz != "W") return "Länge ohne E oder W";
    if (!Passt_in_Maske(l.sextant, LEER_BREITE)) return "Sextantenablesung passt nicht in die Maske";
    // These two boxes are judged only as text; their numeric meaning is left to the reduction.
    std::string f = Text_pruefen(l.augeshoehe, "Augeshöhe");
    if (f.empty()) f = Text_pruefen(l.index, "Indexberichtigung");
    return f;
}

}  // namespace

std::string Cp1252_zu_Utf8(const std::string& bytes)
{
    std::string s;
    s.reserve(bytes.size());
    // Each byte yields at least one UTF-8 byte, so the input size is a lower bound for the result.
    for (unsigned char b : bytes) Utf8_anhaengen(s, Cp1252_Zeichen(b));
    return s;
}

bool Utf8_zu_Cp1252(const std::string& text, std::string& bytes, std::string& fehlend)
{
    bytes.clear();
    fehlend.clear();
    std::u32string cps;
    if (!Utf8_lesen(text, cps)) {
        fehlend = "kein gültiger UTF-8-Text";
        return false;
    }
    // gemeldet holds the characters already named, so a character that repeats in the text appears
    // once in fehlend; bytes still collects every encodable character, and the result is false
    // whenever one is missing.
    std::u32string gemeldet;
    for (char32_t c : cps) {
        const int b = Cp1252_Byte(c);
        if (b >= 0) {
            bytes += static_cast<char>(b);
        } else if (gemeldet.find(c) == std::u32string::npos) {
            gemeldet.push_back(c);
            char code[16];
            // %04X pads to four hex digits, so the text reads U+03A9 rather than U+3A9.
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            if (!fehlend.empty()) fehlend += ", ";
            fehlend += "„";
            Utf8_anhaengen(fehlend, c);
            fehlend += "“ (" + std::string(code) + ")";
        }
    }
    return fehlend.empty();
}

std::vector<std::string> Textzeilen_trennen(const std::string& text)
{
    std::vector<std::string> zeilen;
    std::string zeile;
    // offen marks characters seen since the last line end, and only then is a final unterminated
    // line added; "a\r\n" gives one line, while "a\r\n\r\n" gives "a" and an empty line.
    bool offen = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            zeilen.push_back(zeile);
            zeile.clear();
            offen = false;
            // A CR followed by LF counts as one line end; a lone CR or a lone LF is one too.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            zeile += c;
            offen = true;
        }
    }
    if (offen) zeilen.push_back(zeile);
    return zeilen;
}

std::string Standliniendatei_pruefen(const Standliniendatei& d)
{
    if (d.linien.empty() || d.linien.size() > 3) return "1 bis 3 Standlinien";
    for (std::size_t k = 0; k < d.linien.size(); ++k) {
        const std::string f = Linie_pruefen(d.linien[k]);
        // Only the first faulty line is named, and its number in the message counts from 1.
        if (!f.empty()) return std::to_string(k + 1) + ". Standlinie: " + f;
    }
    return std::string();
}

std::vector<std::string> Standlinien_Zeilen(const Standliniendatei& d)
{
    std::vector<std::string> z;
    // The count line carries no blanks; the reader trims them in any case.
    z.push_back(std::to_string(d.linien.size()));
    for (const auto& l : d.linien) {
        // A number with the blank of its sign before it and one blank after it.
        z.push_back((l.gestirn >= 0 ? " " : "") + std::to_string(l.gestirn) + " ");
        z.push_back(l.datum);
        z.push_back(l.uhrzeit);
        z.push_back(l.breite);
        z.push_back(l.breiteVz);
        z.push_back(l.laenge);
        z.push_back(l.laengeVz);
        z.push_back(l.sextant);
        z.push_back(l.augeshoehe);
        z.push_back(l.index);
    }
    return z;
}

StandlinienSpeicherung Standlinien_speichern(const Standliniendatei& d)
{
    StandlinienSpeicherung s;
    std::string text;
    // Every line, the last included, ends in CR LF, so two position lines give 21 lines.
    for (const auto& z : Standlinien_Zeilen(d)) text += z + "\r\n";
    std::string fehlend;
    // The encoding is checked before the inputs, so a text with a character outside the code page
    // reports that even when it also breaks a mask; on either fault bytes is emptied so that
    // nothing partial can be written.
    if (!Utf8_zu_Cp1252(text, s.bytes, fehlend)) {
        s.bytes.clear();
        s.fehler = "Zeichen, die die Datei nicht aufnehmen kann: " + fehlend;
        return s;
    }
    s.fehler = Standliniendatei_pruefen(d);
    if (!s.fehler.empty()) {
        s.bytes.clear();
        return s;
    }
    s.ok = true;
    return s;
}

StandlinienLesung Standlinien_lesen(const std::vector<std::string>& zeilen)
{
    // This one result, with message 16 and an empty datei, is returned for every fault, so the
    // caller never sees part of a file.
    StandlinienLesung fehler;
    fehler.meldung = STANDLINIENDATEI_MELDUNG;

    int n = 0;
    if (zeilen.empty() || !Ganzzahl_lesen(zeilen[0], n) || n < 1 || n > 3) return fehler;
    // For n = 3 exactly 31 lines must be present, so an extra empty line at the end rejects the
    // file.
    if (zeilen.size() != static_cast<std::size_t>(1 + STANDLINIENDATEI_ZEILEN_JE_LINIE * n)) return fehler;

    StandlinienLesung r;
    for (int k = 0; k < n; ++k) {
        // z points to the first of the ten lines of block k, at 1 + 10·k; z[0] to z[9] follow the
        // order Standlinien_Zeilen writes.
        const std::string* z = &zeilen[1 + static_cast<std::size_t>(STANDLINIENDATEI_ZEILEN_JE_LINIE * k)];
        StandlinienEingaben l;
        // The body line is the only one parsed here, so " 5 " and "5" both read 5; the other nine
        // lines are taken as text and judged by the check below.
        if (!Ganzzahl_lesen(z[0], l.gestirn)) return fehler;
        l.datum = z[1];
        l.uhrzeit = z[2];
        l.breite = z[3];
        l.breiteVz = z[4];
        l.laenge = z[5];
        l.laengeVz = z[6];
        l.sextant = z[7];
        l.augeshoehe = z[8];
        l.index = z[9];
        r.datei.linien.push_back(l);
    }
    // Masks, letters, the body range and text lengths are verified only after all blocks are read,
    // with the same check saving uses.
    if (!Standliniendatei_pruefen(r.datei).empty()) return fehler;
    return r;
}

StandlinienLesung Standlinien_lesen_bytes(const std::string& bytes)
{
    // Three lines of ten short values: anything much larger is not such a file, and is refused
    // before it is decoded.
    if (bytes.size() > 4096) {
        StandlinienLesung fehler;
        fehler.meldung = STANDLINIENDATEI_MELDUNG;
        return fehler;
    }
    // Decoding comes first so that splitting and checking work on UTF-8.
    return Standlinien_lesen(Textzeilen_trennen(Cp1252_zu_Utf8(bytes)));
}

std::string Standlinien_Dateivorschlag(const std::string& datumLinie1)
{
    int t = 0, m = 0, j = 0;
    // An incomplete or impossible date proposes no name; tag 7, monat 1, jahr 931 gives
    // "09310107", with the year padded to four digits.
    if (!Datum_lesen(datumLinie1, t, m, j)) return std::string();
    char s[16];
    std::snprintf(s, sizeof s, "%04d%02d%02d", j, m, t);
    return s;
}

std::string Standlinien_Fenstertitel(const std::string& dateiname)
{
    // Both separators are accepted, so "ordner/b.o2h" gives a caption ending in "b.o2h"; a name
    // without a separator is used whole.
    const std::size_t p = dateiname.find_last_of("/\\");
    return "Ort aus 2 oder 3 Höhen - " + (p == std::string::npos ? dateiname : dateiname.substr(p + 1));
}

}  // namespace pelagrix
