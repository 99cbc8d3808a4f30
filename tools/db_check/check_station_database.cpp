// Checks a station database folder as the program reads it: every resource
// present and readable, the names belonging to the images and every value of
// every station within its valid range. The build runs it on resources/db,
// so that a damaged or missing resource fails the build, not the user.

#include <QString>
#include <iostream>
#include <memory>
#include <optional>

#include "data/stations/station_catalogue.h"
#include "data/stations/station_resources.h"
#include "data/stations/station_validity.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: klimora-check-database DIR\n";
        return 2;
    }
    using namespace klimora;
    auto database = std::make_unique<StationDatabase>();
    LoadStationDatabase(*database, QString::fromLocal8Bit(argv[1]));
    if (!database->Available) {
        std::cerr << argv[1] << ": " << database->LoadError << "\n";
        return 1;
    }
    const StationCatalogue& catalogue = database->Catalogue;
    int damaged = 0;
    for (int station = 1; station <= StationCount(catalogue); ++station) {
        if (const std::optional<std::string> fault = StationFault(*database, station)) {
            std::cerr << argv[1] << ": station " << station << " (" << catalogue.StationName[station]
                      << "): " << *fault << "\n";
            ++damaged;
        }
    }
    if (damaged > 0) {
        std::cerr << argv[1] << ": " << damaged << " of " << StationCount(catalogue)
                  << " stations hold damaged values\n";
        return 1;
    }
    std::cout << argv[1] << ": " << StationCount(catalogue) << " stations, every value valid\n";
    return 0;
}
