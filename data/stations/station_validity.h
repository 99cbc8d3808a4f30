#pragma once

#include <optional>
#include <string>

#include "core/constant_tables.h"
#include "core/station_database.h"

namespace klimora {

// What is wrong with a station's values, in words, or nothing when every one
// is valid. The pixels of a damaged database decode to numbers no weather
// year has; a station showing one is refused rather than drawn.

// The catalogue numbers read from image 0: latitude within 85 degrees of the
// equator (as for weather files), longitude -180..180, elevation
// kMinElevation..kMaxElevation.
std::optional<std::string> CatalogueFault(const StationCatalogue& catalogue, int station);

// The catalogue numbers and every quantity of the data images: wind
// frequencies of each month summing to at most 100 % (and the rounding of
// each sector to a whole percentage), daily
// temperatures in the bands 1..4, daily humidities 0..100 % and strategy
// percentages 0..100 %. The data images must have been read.
std::optional<std::string> StationFault(const StationDatabase& database, int station);

}  // namespace klimora
