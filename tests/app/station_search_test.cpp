/*
 * Tests the station picker's list texts and the typing search that moves through one country's
 * stations. SmallCatalogue builds a small catalogue by hand. CountryStations gives one country's
 * range of stations, and StationTypingSearch::Press takes a key, the catalogue, that range, the
 * current selection and whether the key continues the last search. It returns a position within
 * the range, or nothing when the selection should stay.
 */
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
    // Index 0 is left empty, so stations are counted from 1 like FirstStation and LastStation.
    catalogue.StationName = {"", "Algiers", "Annaba", "Batna", "Constantine", "Tamanrasset", "Tanta"};
    catalogue.FirstStation[1][1] = 1;
    catalogue.LastStation[1][1] = 5;
    catalogue.FirstStation[1][2] = 6;
    catalogue.LastStation[1][2] = 6;
    return catalogue;
}

TEST(StationPickerItemsTest, CountriesShowCodeAndNameStationsALeadingSpace) {
    const StationCatalogue catalogue = SmallCatalogue();
    // The count in parentheses comes from each country's station range; Ethiopia has none set, so
    // it shows 0.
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
    std::string keys;             // '|' stands for a pause that starts a new search
    std::vector<int> selections;  // the selection after each key, -1 = unchanged
};

TEST(StationTypingSearchTest, TypedLettersBuildAPrefixAndARepeatedLetterSteps) {
    const StationCatalogue catalogue = SmallCatalogue();
    // Traces: "aaa" gives Algiers 0, Annaba 1, then wraps back to 0; in "al|an" the 'a' after the
    // pause starts after Algiers and lands on Annaba 1; in "tt", Tamanrasset is the only T in
    // country 1, so the repeat stays at 4.
    const SearchCase cases[] = {
        {"same letter steps to the next A, then back to the first", 1, "aaa", {0, 1, 0}},
        {"upper and lower case are the same key", 1, "aA", {0, 1}},
        {"letters typed together build a prefix", 1, "ann", {0, 1, 1}},
        {"a longer prefix keeps a selection that still matches", 1, "tam", {4, 4, 4}},
        {"a prefix no station starts with changes nothing", 1, "ax", {0, -1}},
        {"after a pause a new search starts after the selection", 1, "al|an", {0, 0, 1, 1}},
        {"after a pause the same letter wraps to the top", 1, "b|b", {2, 2}},
        {"a search starts with a letter only", 1, "1 @[", {-1, -1, -1, -1}},
        {"first letter further down the list", 1, "c", {3}},
        {"a letter no station starts with", 1, "z", {-1}},
        {"the run wraps at the last station of the country", 1, "tt", {4, 4}},
        {"a country of one station", 2, "tt", {0, 0}},
        {"a country without stations", 3, "a", {-1}},
    };
    for (const SearchCase& search : cases) {
        SCOPED_TRACE(search.name);
        StationTypingSearch typing;
        // Each case searches the stations of its own country in region 1.
        const StationRange range = CountryStations(catalogue, 1, search.country);
        int selected = -1;
        bool continues = false;
        std::size_t keyIndex = 0;
        for (const char key : search.keys) {
            if (key == '|') {
                // A pause makes the next key begin a new search.
                continues = false;
                continue;
            }
            const auto position = typing.Press(QChar(key), catalogue, range, selected, continues);
            // Every later key continues the search until the next pause.
            continues = true;
            // The selection moves only when Press returns a position, so -1 in the table means
            // nothing was returned.
            if (position) selected = *position;
            EXPECT_EQ(position.value_or(-1), search.selections[keyIndex]) << "key " << keyIndex;
            ++keyIndex;
            if (position) {
                EXPECT_GE(*position, 0);
                // A returned position always lies within the country's stations.
                EXPECT_LT(*position, range.Count());
            }
        }
        EXPECT_EQ(keyIndex, search.selections.size());
    }
}

TEST(StationTypingSearchTest, ResetForgetsThePrefix) {
    const StationCatalogue catalogue = SmallCatalogue();
    const StationRange range = CountryStations(catalogue, 1, 1);
    StationTypingSearch typing;
    EXPECT_EQ(typing.Press('a', catalogue, range, -1, false), 0);
    typing.Reset();
    // With the prefix forgotten, 'b' finds Batna at 2 even though continues is true, rather than
    // extending "ab".
    EXPECT_EQ(typing.Press('b', catalogue, range, 0, true), 2);
}

}  // namespace
}  // namespace klimora
