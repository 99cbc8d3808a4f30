// Feeds arbitrary argument lists (arguments separated by zero bytes) to the
// reading of klimora-cli's render arguments, and the first argument to the
// reading of a station name or index against a small database. Besides
// crashes and sanitizer reports it stops on a broken promise: a refused
// list or station says why; accepted arguments name a file or
// a station (not both), an output folder and options within their ranges,
// and an accepted station is one of the database's, by its index or name.

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/stations/station_catalogue.h"
#include "data/stations/station_layout.h"
#include "tools/cli/render_options.h"
#include "tools/cli/station_argument.h"

namespace {

std::vector<std::string> Arguments(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.emplace_back();
        } else {
            arguments.back() += static_cast<char>(data[i]);
        }
    }
    return arguments;
}

// A message: text ending in a line feed (an argument it quotes may hold
// line feeds of its own).
bool IsMessage(const std::string& text) {
    return text.size() > 1 && text.back() == '\n';
}

void CheckRenderArguments(const std::vector<std::string>& arguments) {
    std::ostringstream errors;
    const auto options = klimora::cli::ParseRenderArguments(arguments, errors);
    if (!options) {
        if (!IsMessage(errors.str())) std::abort();
        return;
    }
    if (!errors.str().empty() || options->File.empty() == options->Station.empty() || options->OutDir.empty())
        std::abort();
    if (options->Elevation &&
        !(*options->Elevation >= klimora::kMinElevation && *options->Elevation <= klimora::kMaxElevation))
        std::abort();
    if (options->Albedo && !(*options->Albedo >= 0.0 && *options->Albedo <= 1.0)) std::abort();
    if (options->WindMonth < 1 || options->WindMonth > 13 || options->SolarHalf < 1 || options->SolarHalf > 2)
        std::abort();
}

const klimora::StationDatabase& SmallDatabase() {
    static const auto database = [] {
        auto made = std::make_unique<klimora::StationDatabase>();
        klimora::StationDataImage blank;
        blank.Reset(klimora::kStationImageWidth, klimora::kStationImageHeight[0]);
        klimora::BuildStationCatalogue(made->Catalogue, {"Oran", "12", "Oran", "Zürich"}, blank);
        made->Available = true;
        return made;
    }();
    return *database;
}

void CheckStationArgument(const std::string& text) {
    const klimora::StationDatabase& database = SmallDatabase();
    std::ostringstream errors;
    const int station = klimora::cli::StationFromArgument(database, text, errors);
    if (station == 0) {
        if (!IsMessage(errors.str())) std::abort();
        return;
    }
    if (station < 1 || station > klimora::StationCount(database.Catalogue) || !errors.str().empty())
        std::abort();
    int index = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    const bool byIndex = error == std::errc() && end == text.data() + text.size() && index == station;
    if (!byIndex && database.Catalogue.StationName[station] != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> arguments = Arguments(data, size);
    CheckRenderArguments(arguments);
    CheckStationArgument(arguments.front());
    return 0;
}
