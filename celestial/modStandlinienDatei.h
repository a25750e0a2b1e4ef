#pragma once
// The position-line file "*.o2h" of the window frmOrt_2H: the inputs of the lines shown, one value
// a line, code page 1252 with CR LF. Writing and reading work on bytes and lines; opening the file
// and the dialogs are the window's. A file is read completely or not at all: the reader returns
// every line's inputs or message 16, never a part of them. Standard library only; texts are UTF-8.

#include "celestial/modStandlinie.h"

#include <string>
#include <vector>

namespace pelagrix {

// The inputs of the lines shown (1, 2 or 3 entries, line 1 first).
struct Standliniendatei {
    std::vector<StandlinienEingaben> linien;

    bool operator==(const Standliniendatei&) const = default;
};

inline constexpr int STANDLINIENDATEI_ZEILEN_JE_LINIE = 10;
// The longest text a numeric box of the window holds.
inline constexpr int STANDLINIENDATEI_TEXTLAENGE = 7;

// ---- code page 1252 ----------------------------------------------------------------------------

// Bytes of code page 1252 as UTF-8. The five bytes the code page leaves unassigned become
// U+0081, U+008D, U+008F, U+0090 and U+009D.
std::string Cp1252_zu_Utf8(const std::string& bytes);
// UTF-8 as code page 1252. False when a character has no byte there (or the text is not UTF-8);
// fehlend then names each such character once, as „Ω“ (U+03A9).
bool Utf8_zu_Cp1252(const std::string& text, std::string& bytes, std::string& fehlend);
// Lines ended by CR LF, LF or CR; a final line end adds no empty line.
std::vector<std::string> Textzeilen_trennen(const std::string& text);

// ---- the file --------------------------------------------------------------------------------------

// Why a state cannot be a file, empty when it can: 1 to 3 lines, each box text fitting its mask,
// the letters N/S and E/W, a body position from −1 to 87, the numeric texts without control
// characters and at most STANDLINIENDATEI_TEXTLAENGE characters long.
std::string Standliniendatei_pruefen(const Standliniendatei& d);

// The file's lines: the number of lines, then ten lines for each.
std::vector<std::string> Standlinien_Zeilen(const Standliniendatei& d);

struct StandlinienSpeicherung {
    bool ok = false;
    std::string bytes;   // the whole file, code page 1252, every line ended by CR LF
    std::string fehler;  // why nothing may be written
};
// Standlinien_speichern without the file itself. Refuses a state that could not be read back the
// same, naming the fault (a character code page 1252 cannot carry, a text too long).
StandlinienSpeicherung Standlinien_speichern(const Standliniendatei& d);

inline constexpr int STANDLINIENDATEI_MELDUNG = 16;  // "Gespeicherte Standlinie kann nicht eingelesen werden."

struct StandlinienLesung {
    int meldung = 0;  // 0 or 16
    Standliniendatei datei;  // complete when meldung is 0, empty otherwise
};
// Standlinien_lesen from the file's lines (UTF-8). Exactly 1 + 10·n lines for n = 1, 2, 3.
StandlinienLesung Standlinien_lesen(const std::vector<std::string>& zeilen);
// The same from the file's bytes.
StandlinienLesung Standlinien_lesen_bytes(const std::string& bytes);

// The name proposed for saving: line 1's date as yyyymmdd, empty when it is no valid date.
std::string Standlinien_Dateivorschlag(const std::string& datumLinie1);
// The window's caption after a file was saved or read: dateiname without its folder.
std::string Standlinien_Fenstertitel(const std::string& dateiname);

}  // namespace pelagrix
