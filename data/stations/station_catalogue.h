#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/station_database.h"

namespace klimora {

// The stations of one country: First..Last, empty when the country has none
// (then First is 0 and Last is -1, so a loop from First to Last runs zero
// times and never touches station 0).
struct StationRange {
    int First = 0;
    int Last = -1;

    bool Empty() const { return First < 1 || Last < First; }
    int Count() const { return Empty() ? 0 : Last - First + 1; }
    // The station at a 0-based row of the country's list; none when the row
    // lies outside the range.
    std::optional<int> At(int row) const {
        if (row < 0 || row >= Count()) return std::nullopt;
        return First + row;
    }
};

// Number of stations the catalogue holds (0 when the database is not loaded).
int StationCount(const StationCatalogue& catalogue);

StationRange CountryStations(const StationCatalogue& catalogue, int region, int country);

// Builds the catalogue: the region and country tables, the station names
// (index i = names[i - 1]) and the catalogue numbers of every station read
// from image 0, then the station range of every country.
void BuildStationCatalogue(StationCatalogue& catalogue, const std::vector<std::string>& names,
                           const StationDataImage& image0);

// Region (hundreds digit) and country number (last two digits) of a group code.
int RegionOfGroup(int group);
int CountryOfGroup(int group);
// True when the group names an existing region and one of its countries.
bool IsValidGroup(int group);

}  // namespace klimora
