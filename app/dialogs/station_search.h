#pragma once

#include <QStringList>
#include <optional>

#include "data/stations/station_catalogue.h"

namespace klimora {

// The items of the station picker's lists: a country reads "DZA) Algeria (3)",
// with its number of stations; a station is its name after a space.
QStringList CountryItems(const StationCatalogue& catalogue, int region);
QStringList StationItems(const StationCatalogue& catalogue, int region, int country);

// The typing search of the station list, as Qt's lists search: letters
// typed in quick succession build a prefix ("ber" goes to Bergamo), and the
// same letter repeated steps through the stations starting with it. A new
// search starts after the selected station and wraps to the top; a longer
// prefix may keep the selection where it is. A search must start with a
// letter; a prefix no station starts with leaves the selection alone. The
// state is reset whenever a country is chosen.
class StationTypingSearch {
public:
    void Reset() { *this = StationTypingSearch(); }

    // The list position (0-based) to select after the key, or nothing when
    // the selection stays where it is. `selected` is the current position;
    // `continuesTyping` tells that the key follows the previous one closely
    // enough to extend the prefix.
    std::optional<int> Press(QChar key, const StationCatalogue& catalogue, StationRange stations, int selected,
                             bool continuesTyping);

private:
    QString prefix_;
};

}  // namespace klimora
