/*
 * Turns a command-line station argument into a 1-based database index. Text made only of digits is
 * read as an index and checked against the catalogue's range. Any other text must match exactly
 * one catalogue name. Every failure writes one line to `errors` and yields 0.
 */
#include "tools/cli/station_argument.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <vector>

#include "data/stations/station_catalogue.h"

namespace klimora::cli {
namespace {

// The scan runs 1..StationCount inclusive and compares names exactly, keeping every match so that
// duplicate names can be listed.
std::vector<int> StationsNamed(const StationCatalogue& catalogue, std::string_view name) {
    std::vector<int> found;
    for (int i = 1; i <= StationCount(catalogue); ++i) {
        if (catalogue.StationName[i] == name) found.push_back(i);
    }
    return found;
}

// Digits only, with no sign, so "-3" or "+3" goes to the name lookup.
bool IsIndex(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

int StationFromArgument(const StationDatabase& database, std::string_view nameOrIndex, std::ostream& errors) {
    if (!database.Available) {
        errors << database.LoadError << "\n";
        return 0;
    }
    const int count = StationCount(database.Catalogue);
    if (IsIndex(nameOrIndex)) {
        int index = 0;
        // A digit string too large for int, such as 99999999999, leaves index at 0, so the range
        // check below rejects it.
        std::from_chars(nameOrIndex.data(), nameOrIndex.data() + nameOrIndex.size(), index);
        if (index >= 1 && index <= count) return index;
        errors << "no station " << nameOrIndex << ": the database holds stations 1 to " << count << "\n";
        return 0;
    }
    const std::vector<int> found = StationsNamed(database.Catalogue, nameOrIndex);
    if (found.size() == 1) return found.front();
    if (found.empty()) {
        errors << "no station is named '" << nameOrIndex << "' (see klimora-cli db list)\n";
    } else {
        errors << "several stations are named '" << nameOrIndex << "'; give one of their indexes:";
        for (int i : found) errors << " " << i;
        errors << "\n";
    }
    return 0;
}

}  // namespace klimora::cli
