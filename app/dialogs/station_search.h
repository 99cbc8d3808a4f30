#pragma once

#include <QStringList>
#include <optional>

#include "data/stations/station_catalogue.h"

namespace klimora {

// The items of the station picker's lists: a country reads "DZA) Algeria (3)",
// with its number of stations; a station is its name after a space.
QStringList CountryItems(const StationCatalogue& catalogue, int region);
QStringList StationItems(const StationCatalogue& catalogue, int region, int country);

// The typing search of the station list. Typing a letter selects the first
// station whose name starts with it; typing the same letter again steps to
// the next station while its name still starts with that letter, and any
// other key returns to the first match. The state is reset whenever a
// country is chosen.
class StationTypingSearch {
public:
    void Reset() { *this = StationTypingSearch(); }

    // The list position (0-based) to select after the key, or nothing when
    // the selection stays where it is. `selected` is the current position.
    std::optional<int> Press(QChar key, const StationCatalogue& catalogue, StationRange stations,
                             int selected);

private:
    std::optional<int> FirstMatch(QChar key, const StationCatalogue& catalogue, StationRange stations);
    std::optional<int> NextMatch(QChar key, const StationCatalogue& catalogue, StationRange stations,
                                 int selected);

    int lastMatch_ = 0;  // station index of the first match, 0 = none
    int run_ = 0;        // how many stations past the first match the selection stands
    int firstMatchPosition_ = 0;
};

}  // namespace klimora
