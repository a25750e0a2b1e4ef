#pragma once
// The place and time a star chart shows, in one line for the caption of its picture.

#include "almanac/modSternkarte.h"

#include <string>

namespace pelagrix {

// "54°10,0'N 010°05,0'E, 15.06.2025 22:00:00 (UTC+2)" (UTF-8); the time is the chart's local
// time of the zone given, rounded to the second.
std::string Sternkarte_Kennwerte(const SternkartenEingabe& e);

}  // namespace pelagrix
