#pragma once

#include <string>
#include <string_view>

namespace klimora {

// The display name of a station from the city, state and country fields of
// a weather file's location line: underscores and dots become spaces, "/"
// becomes " - ", runs of spaces shrink to one, a name written all in
// capitals is put in title case, airfield and agency codes (AFB, AP, FAA,
// NDB, AWOS, ...) and other words without a vowel are written in capitals
// while every other word keeps its spelling, and for countries whose stations carry a
// state or province code (Australia, Brazil, Canada, the United States) the
// code follows after " - ", as in "Sable Island - NS".
std::string StationDisplayName(std::string_view city, std::string_view state, std::string_view countryCode);

}  // namespace klimora
