#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/station_database.h"

namespace klimora {

// One country of the built-in database: its display name and three-letter code.
struct CountryEntry {
    std::string_view Name;
    std::string_view Code;
};

// One region with its countries in country-number order (country c is
// Countries[c - 1]).
struct RegionEntry {
    std::string_view Name;
    std::span<const CountryEntry> Countries;
};

// The seven regions r = 1..7 (region r is Regions()[r - 1]).
std::span<const RegionEntry> Regions();

// Fills RegionName, RegionCountries, CountryName and CountryCode.
void FillRegionTables(StationCatalogue& catalogue);

// Region and country number of a station in the catalogue.
struct CountryNumber {
    int Region = 0;
    int Country = 0;

    // The three-digit group code: hundreds digit = region, last two = country.
    int Group() const { return 100 * Region + Country; }
    auto operator<=>(const CountryNumber&) const = default;
};

// The catalogue country of a station from the three-letter country code of a
// weather file and the station's longitude (Russia east of 60 E belongs to
// Asia, otherwise to Europe; Romania's ROU is the catalogue's ROM; a
// country's catalogue name in place of its code is taken too). Empty for a
// country the catalogue does not hold.
std::optional<CountryNumber> FindCatalogueCountry(std::string_view code, double longitude);

}  // namespace klimora
