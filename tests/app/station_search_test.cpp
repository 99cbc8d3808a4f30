#include "app/dialogs/station_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace klimora {
namespace {

// Region 1 with two countries: country 1 holds stations 1..5, country 2
// holds station 6, whose name starts like the last one of country 1;
// country 3 has no station.
StationCatalogue SmallCatalogue() {
    StationCatalogue catalogue;
    catalogue.RegionName[1] = "Africa";
    catalogue.RegionCountries[1] = 3;
    catalogue.CountryCode[1][1] = "DZA";
    catalogue.CountryName[1][1] = "Algeria";
    catalogue.CountryCode[1][2] = "EGY";
    catalogue.CountryName[1][2] = "Egypt";
    catalogue.CountryCode[1][3] = "ETH";
    catalogue.CountryName[1][3] = "Ethiopia";
    catalogue.StationName = {"", "Algiers", "Annaba", "Batna", "Constantine", "Tamanrasset", "Tanta"};
    catalogue.FirstStation[1][1] = 1;
    catalogue.LastStation[1][1] = 5;
    catalogue.FirstStation[1][2] = 6;
    catalogue.LastStation[1][2] = 6;
    return catalogue;
}

TEST(StationPickerItemsTest, CountriesShowCodeAndNameStationsALeadingSpace) {
    const StationCatalogue catalogue = SmallCatalogue();
    EXPECT_EQ(CountryItems(catalogue, 1),
              QStringList({"DZA) Algeria (5)", "EGY) Egypt (1)", "ETH) Ethiopia (0)"}));
    EXPECT_EQ(StationItems(catalogue, 1, 1),
              QStringList({" Algiers", " Annaba", " Batna", " Constantine", " Tamanrasset"}));
    EXPECT_EQ(StationItems(catalogue, 1, 2), QStringList({" Tanta"}));
    EXPECT_TRUE(StationItems(catalogue, 1, 3).isEmpty());
}

struct SearchCase {
    const char* name;
    int country;
    std::string keys;
    std::vector<int> selections;  // the selection after each key, -1 = unchanged
};

TEST(StationTypingSearchTest, KeysStepThroughStationsOfTheTypedLetter) {
    const StationCatalogue catalogue = SmallCatalogue();
    const SearchCase cases[] = {
        {"same letter steps to the next A, then back to the first", 1, "aaa", {0, 1, 0}},
        {"upper and lower case are the same key", 1, "aA", {0, 1}},
        {"another letter returns to the first match", 1, "ab", {0, 0}},
        {"later keys compare with the station after the run", 1, "abb", {0, 0, 0}},
        {"digits, spaces and signs change nothing", 1, "1 @[", {-1, -1, -1, -1}},
        {"first letter further down the list", 1, "c", {3}},
        {"a letter no station starts with", 1, "z", {-1}},
        {"the run stops at the last station of the country", 1, "ttt", {4, 4, 4}},
        {"a country of one station", 2, "tt", {0, 0}},
        {"a country without stations", 3, "a", {-1}},
    };
    for (const SearchCase& search : cases) {
        SCOPED_TRACE(search.name);
        StationTypingSearch typing;
        const StationRange range = CountryStations(catalogue, 1, search.country);
        int selected = -1;
        for (std::size_t i = 0; i < search.keys.size(); ++i) {
            const auto position = typing.Press(QChar(search.keys[i]), catalogue, range, selected);
            if (position) selected = *position;
            EXPECT_EQ(position.value_or(-1), search.selections[i]) << "key " << i;
            if (position) {
                EXPECT_GE(*position, 0);
                EXPECT_LT(*position, range.Count());
            }
        }
    }
}

TEST(StationTypingSearchTest, ResetForgetsTheFirstMatch) {
    const StationCatalogue catalogue = SmallCatalogue();
    const StationRange range = CountryStations(catalogue, 1, 1);
    StationTypingSearch typing;
    EXPECT_EQ(typing.Press('a', catalogue, range, -1), 0);
    typing.Reset();
    EXPECT_EQ(typing.Press('b', catalogue, range, 0), 2);
}

}  // namespace
}  // namespace klimora
