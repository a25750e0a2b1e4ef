#pragma once
// The degree-minute text that the celestial windows build from whole degrees and minutes
// themselves (observed and computed altitudes, zenith distance), unlike Format_Breite and
// Format_Winkel without a hemisphere letter and with two-digit degrees. Texts are UTF-8.

#include <string>

namespace pelagrix {

// Int(|x|) in the format "00°", then the minutes Grad_zu_Minuten(x) in the format "00.0'";
// below zero a literal minus stands before the degrees: 35.44 gives 35°26,4', -0.2 gives
// -00°12,0'. Minutes that round to 60,0 carry into the degrees (35.9993 gives 36°00,0', never
// 35°60,0'), and a value that shows as zero shows without a sign (-0.0001 gives 00°00,0').
std::string Gradminuten_Text(double x);

}  // namespace pelagrix
