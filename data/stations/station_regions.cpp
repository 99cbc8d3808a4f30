/*
 * Holds the built-in list of seven regions and their countries, and maps a weather file's country
 * field to a region and country number. Numbers are 1-based positions in these tables, so the
 * order of entries fixes every number and group these functions give. FillRegionTables copies the
 * tables into the catalogue's 1-based arrays. FindCatalogueCountry turns a country name into its
 * code and renames ROU to ROM. It then places RUS by longitude, and otherwise takes the first
 * region, in table order, that lists the code.
 */
#include "data/stations/station_regions.h"

#include <array>

namespace klimora {
namespace {

// A country's number is its position here plus one, so inserting or reordering entries renumbers
// every later country of the region.
constexpr std::array<CountryEntry, 12> kAfrica{{
    {"Algeria", "DZA"},
    {"Egypt", "EGY"},
    {"Ethiopia", "ETH"},
    {"Ghana", "GHA"},
    {"Kenya", "KEN"},
    {"Libya", "LBY"},
    {"Madagascar", "MDG"},
    {"Morocco", "MAR"},
    {"Senegal", "SEN"},
    {"South Africa", "ZAF"},
    {"Tunisia", "TUN"},
    {"Zimbabwe", "ZWE"},
}};

// Korea appears twice, KOR before PRK, so a name lookup of "Korea" yields KOR. Russia is also
// listed under Europe.
constexpr std::array<CountryEntry, 22> kAsia{{
    {"Bangladesh", "BGD"}, {"China", "CHN"},      {"India", "IND"},    {"Iran", "IRN"},
    {"Japan", "JPN"},      {"Kazakhstan", "KAZ"}, {"Korea", "KOR"},    {"Korea", "PRK"},
    {"Kuwait", "KWT"},     {"Macau", "MAC"},      {"Maldives", "MDV"}, {"Mongolia", "MNG"},
    {"Nepal", "NPL"},      {"Pakistan", "PAK"},   {"Russia", "RUS"},   {"Saudi Arabia", "SAU"},
    {"Sri Lanka", "LKA"},  {"Taiwan", "TWN"},     {"Thailand", "THA"}, {"United Arab Emirates", "ARE"},
    {"Uzbekistan", "UZB"}, {"Viet Nam", "VNM"},
}};

constexpr std::array<CountryEntry, 10> kSouthAmerica{{
    {"Argentina", "ARG"},
    {"Bolivia", "BOL"},
    {"Brazil", "BRA"},
    {"Chile", "CHL"},
    {"Colombia", "COL"},
    {"Ecuador", "ECU"},
    {"Paraguay", "PRY"},
    {"Peru", "PER"},
    {"Uruguay", "URY"},
    {"Venezuela", "VEN"},
}};

constexpr std::array<CountryEntry, 4> kNorthAmerica{{
    {"Canada", "CAN"},
    {"Mexico", "MEX"},
    {"United States of America", "USA"},
    {"Virgin Isl. (USA)", "VIR"},
}};

constexpr std::array<CountryEntry, 8> kCentralAmerica{{
    {"Belize", "BLZ"},
    {"Cuba", "CUB"},
    {"El Salvador", "SLV"},
    {"Guatemala", "GTM"},
    {"Honduras", "HND"},
    {"Martinique", "MTQ"},
    {"Nicaragua", "NIC"},
    {"Puerto Rico", "PRI"},
}};

constexpr std::array<CountryEntry, 10> kOceania{{
    {"Australia", "AUS"},
    {"Brunei Darussalam", "BRN"},
    {"Fiji", "FJI"},
    {"Guam", "GUM"},
    {"Malaysia", "MYS"},
    {"Marshall Islands", "MHL"},
    {"New Zealand", "NZL"},
    {"Palau", "PLW"},
    {"Philippines", "PHL"},
    {"Singapore", "SGP"},
}};

constexpr std::array<CountryEntry, 34> kEurope{{
    {"Austria", "AUT"},        {"Belarus", "BLR"},
    {"Belgium", "BEL"},        {"Bosnia and Herzegowina", "BIH"},
    {"Bulgaria", "BGR"},       {"Cyprus", "CYP"},
    {"Czech Republic", "CZE"}, {"Denmark", "DNK"},
    {"Finland", "FIN"},        {"France", "FRA"},
    {"Germany", "DEU"},        {"Greece", "GRC"},
    {"Hungary", "HUN"},        {"Iceland", "ISL"},
    {"Ireland", "IRL"},        {"Israel", "ISR"},
    {"Italy", "ITA"},          {"Lithuania", "LTU"},
    {"Netherlands", "NLD"},    {"Norway", "NOR"},
    {"Poland", "POL"},         {"Portugal", "PRT"},
    {"Romania", "ROM"},        {"Russia", "RUS"},
    {"Serbia", "SRB"},         {"Slovakia", "SVK"},
    {"Slovenia", "SVN"},       {"Spain", "ESP"},
    {"Sweden", "SWE"},         {"Switzerland", "CHE"},
    {"Syria", "SYR"},          {"Turkey", "TUR"},
    {"Ukraine", "UKR"},        {"United Kingdom", "GBR"},
}};

// Region numbers follow this order: Africa 1, Asia 2, South America 3, North America 4, Central
// America and Caribe 5, Oceania 6, Europe 7.
constexpr std::array<RegionEntry, kRegionCount> kRegions{{
    {"Africa", kAfrica},
    {"Asia", kAsia},
    {"South America", kSouthAmerica},
    {"North America", kNorthAmerica},
    {"Central America and Caribe", kCentralAmerica},
    {"Oceania", kOceania},
    {"Europe", kEurope},
}};

// These must match Asia's and Europe's positions in kRegions.
constexpr int kAsiaRegion = 2;
constexpr int kEuropeRegion = 7;
// Degrees east; only a longitude strictly above it counts as Asia, so 60.0 itself goes to Europe.
constexpr double kRussiaAsiaFromLongitude = 60.0;

// Region is 1-based and unchecked, so it must lie in 1..kRegionCount. The country is the position
// of the first entry with the code, plus one; FindInRegion(2, "JPN") gives {2, 5}, group 205.
std::optional<CountryNumber> FindInRegion(int region, std::string_view code) {
    const auto countries = kRegions[region - 1].Countries;
    for (std::size_t c = 0; c < countries.size(); ++c) {
        if (countries[c].Code == code) return CountryNumber{region, static_cast<int>(c) + 1};
    }
    return std::nullopt;
}

// Some files carry the country's name ("New Zealand") where the code
// belongs: the code of the first catalogue country of that name, otherwise
// the field as it is.
std::string_view CodeOfCountryName(std::string_view field) {
    // Regions are searched in table order and the first name match wins, so "Russia" gives RUS
    // from the Asia entry.
    for (const RegionEntry& region : kRegions) {
        for (const CountryEntry& country : region.Countries) {
            if (country.Name == field) return country.Code;
        }
    }
    return field;
}

}  // namespace

std::span<const RegionEntry> Regions() {
    return kRegions;
}

// Both region and country indices start at 1 in the catalogue arrays; this never writes index 0.
void FillRegionTables(StationCatalogue& catalogue) {
    for (int r = 1; r <= kRegionCount; ++r) {
        const RegionEntry& region = kRegions[r - 1];
        catalogue.RegionName[r] = region.Name;
        catalogue.RegionCountries[r] = static_cast<std::int16_t>(region.Countries.size());
        for (std::size_t c = 0; c < region.Countries.size(); ++c) {
            catalogue.CountryName[r][c + 1] = region.Countries[c].Name;
            catalogue.CountryCode[r][c + 1] = region.Countries[c].Code;
        }
    }
}

std::optional<CountryNumber> FindCatalogueCountry(std::string_view code, double longitude) {
    // Names are replaced before the ROU rename, so a field "Romania" becomes ROM straight from the
    // table.
    code = CodeOfCountryName(code);
    if (code == "ROU") code = "ROM";
    // RUS is listed in both Asia and Europe, and the general search would always stop in Asia. For
    // example, longitude 37.6 gives Europe's 24th entry, {7, 24}, group 724, while 82.9 gives
    // Asia's 15th, {2, 15}, group 215.
    if (code == "RUS")
        return FindInRegion(longitude > kRussiaAsiaFromLongitude ? kAsiaRegion : kEuropeRegion, code);
    // A code found in no region gives an empty result.
    for (int r = 1; r <= kRegionCount; ++r) {
        if (auto found = FindInRegion(r, code)) return found;
    }
    return std::nullopt;
}

}  // namespace klimora
