#pragma once
// Format masks and number reading with the German decimal comma, whatever the system locale.
// Qt-free; texts are UTF-8.

#include <string>

namespace pelagrix {

// Number masks: "0" digit always shown, "#" digit shown only when significant, "." the decimal
// comma, anything else literal. The last digit is rounded half away from zero on the value's
// 15-significant-digit decimal form. A negative value gets a leading "-" unless the mask carries
// a literal "-"; a value that shows as zero shows without sign.
// Text masks: "!" followed by n "@" write the text left-aligned, padded with blanks to n
// (a longer text is kept whole).
std::string Format(double wert, const std::string& maske);
std::string Format(const std::string& text, const std::string& maske);

// A date and time to the second. Fields are not checked.
struct DatumZeit {
    int jahr = 0, monat = 1, tag = 1;
    int stunde = 0, minute = 0, sekunde = 0;
};

// Date masks: "dd" day, "mm" month (minutes after "hh" or before "ss"), "mmm" the German month
// abbreviation, "yyyy" year, "hh" hours, "nn" minutes, "ss" seconds, "s" seconds without zero.
std::string Format(const DatumZeit& dz, const std::string& maske);

// Month abbreviations "Jan" … "Dez" (index 1..12).
const char* Monatskuerzel(int monat);

// The numeric rule of every input box: optional sign, digits with at most one comma, at least one
// digit ("12," and ",5" read). Returns false and leaves wert alone for anything else.
bool Zahl_lesen(const std::string& text, double& wert);
bool Ist_numerisch(const std::string& text);

// Plain decimal text with comma and as few decimals as needed (settings values, "2,5").
std::string Zahl_Text(double wert);

}  // namespace pelagrix
