#pragma once
// Small rules on directions shared by the course, bearing, current and limiting-course tools.
// Qt-free.

#include <stdexcept>
#include <string>

namespace pelagrix {

// A whole number as the course tools read one: rounded half to even (0.5 -> 0, 1.5 -> 2,
// 2.5 -> 2). The working values of those tools are 16-bit whole degrees: a value outside
// -32768 ... 32767 throws std::out_of_range (the command's error trap reports it).
double Ganze_Zahl(double wert);

// The text of a course or correction field read as a whole number: an empty text counts 0;
// a text that is not numeric (a lone "+" or "-") throws std::invalid_argument.
double Ganze_Zahl_lesen(const std::string& text);

// The fields of the course and bearing chains: a direction box read as a whole degree through
// N(x), a correction box (deviation, variation, leeway) as a whole number.
double Richtungsfeld_lesen(const std::string& text);
inline double Korrekturfeld_lesen(const std::string& text) { return Ganze_Zahl_lesen(text); }

// The variation of the options ("Mw Wert") where it replaces the box: a whole number; a text that
// is not numeric throws std::invalid_argument.
double Missweisung_aus_Einstellung(const std::string& wert);

// N(x) of the course chain: Norm360, then rounded to a whole degree (half to even).
// 359.5 and above therefore give 360, as the rule says.
double Kurs_runden(double kurs);

// A direction in [0, 360) that lies below 360 only by a floating-point residue (such as
// 359.99999999999997, mathematically 0) becomes 0; any other value is returned unchanged.
// A genuine 359.6 stays 359.6 (and shows as "360" through a mask that rounds).
double Richtung_ohne_Rest(double richtung);

// A nautical direction (degrees clockwise from north) as the mathematical angle of the
// drawings (degrees counter-clockwise from the x axis): Norm360(90 + (360 - K)).
double Mathematischer_Winkel(double kurs);

// Throws std::domain_error when the value is NaN or infinite: a computation that produced it
// has failed (square root or arcsine out of range, division by zero).
double Endlicher_Wert(double wert);

}  // namespace pelagrix
