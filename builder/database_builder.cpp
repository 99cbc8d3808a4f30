/*
 * Builds the station database from weather files: each file is read, on several threads with a
 * workspace each, into a station record or a reason for leaving it out. Usable stations are sorted
 * by region, country, name and file name, packed into the database images at indices from 1, and
 * saved with their names. The report gathers the skipped files with reasons, the count of clipped
 * values, one line per station and the station count of each region.
 */
#include "builder/database_builder.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>
#include <thread>

#include "builder/station_naming.h"
#include "builder/station_packing.h"
#include "charts/bioclimatic/bioclimatic_chart.h"
#include "charts/bioclimatic/bioclimatic_hours.h"
#include "data/epw/epw_reader.h"
#include "data/epw/text_lines.h"
#include "data/epw/weather_text.h"
#include "data/startup_without_database.h"
#include "data/stations/station_regions.h"
#include "data/stations/station_resources.h"

namespace klimora {
namespace {

struct BuiltStation {
    std::string Name;
    std::string FileName;
    StationRecord Record;
};

// Carriage returns become blanks and outer blanks are trimmed, so a reader message fits on one
// report line.
std::string ReaderMessage(const AppState& state) {
    std::string message = state.MessageText();
    std::replace(message.begin(), message.end(), '\r', ' ');
    return std::string(TrimBlanks(message));
}

StationRecord RecordOfYear(const ClimateYear& year, const ConstantTables& tables, const EpwLocation& location,
                           CountryNumber country) {
    StationRecord record;
    record.Country = country;
    record.Latitude = location.Latitude;
    record.Longitude = location.Longitude;
    record.Elevation = location.Elevation;
    record.DayTmin = year.DayTmin;
    record.DayTmax = year.DayTmax;
    record.DayRHmin = year.DayRHmin;
    record.DayRHmax = year.DayRHmax;
    record.WindSpeed = year.WindSpeedTab;
    record.WindFreq = year.WindFreqTab;
    // Daily ranges and wind tables are copied from the year; the strategy percentages are computed
    // from its hours.
    record.StrategyPercent = ComputeStrategyPercentages(year, tables);
    return record;
}

// Reads one file into a station, or says why it is left out.
std::optional<BuiltStation> ReadStation(Workspace& workspace, const std::filesystem::path& file,
                                        std::string& reason) {
    std::string text;
    // The full year is read only after the text, the header location and a catalogue country have
    // all been found; each failing step leaves its own reason.
    if (!ReadWeatherText(file, text, reason)) return std::nullopt;
    const auto location = ReadEpwLocation(text, file.filename().string(), reason);
    if (!location) return std::nullopt;
    const auto country = FindCatalogueCountry(location->CountryCode, location->Longitude);
    if (!country) {
        reason = "country " + location->CountryCode + " is not in the catalogue";
        return std::nullopt;
    }
    if (!ReadEpwText(workspace, text, file.filename().string())) {
        reason = ReaderMessage(workspace.State);
        return std::nullopt;
    }
    return BuiltStation{StationDisplayName(location->City, location->State, location->CountryCode),
                        file.filename().string(),
                        RecordOfYear(workspace.Year, workspace.Tables, *location, *country)};
}

// What became of one source: its station, or why it is left out.
struct SourceOutcome {
    std::optional<BuiltStation> Station;
    std::string Reason;
};

// Reads every source into its station on `threads` threads (0: one per
// core), each with a workspace of its own. Threads take the next unread
// source in turn; every outcome lands at its source's place, so the result
// is the same whatever the number of threads.
std::vector<SourceOutcome> ReadSources(const std::vector<std::filesystem::path>& files, int threads) {
    std::vector<SourceOutcome> outcomes(files.size());
    std::atomic<std::size_t> next{0};
    const auto readInTurn = [&] {
        auto workspace = std::make_unique<Workspace>();
        StartUpWithoutDatabase(*workspace);
        // next++ hands each index to exactly one thread; a thread stops at the first index it
        // fetches past the end.
        for (std::size_t i = next++; i < files.size(); i = next++) {
            // Each source starts from an empty year: nothing of the last one stays.
            workspace->Year = ClimateYear{};
            outcomes[i].Station = ReadStation(*workspace, files[i], outcomes[i].Reason);
        }
    };
    // With threads 0 the core count is used, and max with 1 covers hardware_concurrency returning
    // 0.
    const std::size_t count =
        threads > 0 ? static_cast<std::size_t>(threads) : std::max(1U, std::thread::hardware_concurrency());
    {
        // The helpers join at the end of this block, before the outcomes are handed on.
        std::vector<std::jthread> helpers;
        // The calling thread reads too, so at most count - 1 helpers start, and never more than
        // files - 1; with one file, one thread or no files, none starts.
        for (std::size_t t = 1; t < std::min(count, files.size()); ++t) helpers.emplace_back(readInTurn);
        readInTurn();
    }
    return outcomes;
}

void SortIntoCatalogueOrder(std::vector<BuiltStation>& stations) {
    // The stable sort keeps source order among stations whose keys are all equal.
    std::stable_sort(stations.begin(), stations.end(), [](const BuiltStation& a, const BuiltStation& b) {
        const auto key = [](const BuiltStation& s) {
            return std::tie(s.Record.Country.Region, s.Record.Country.Country, s.Name, s.FileName);
        };
        return key(a) < key(b);
    });
}

std::string StationLine(int index, const BuiltStation& station) {
    const CountryNumber& country = station.Record.Country;
    // Region and country numbers start at 1, hence the - 1 when indexing the region and country
    // tables.
    const RegionEntry& region = Regions()[country.Region - 1];
    std::ostringstream line;
    line << index << "  " << region.Name << "  " << region.Countries[country.Country - 1].Code << "  "
         << station.Name << "  (" << station.FileName << ")";
    return line.str();
}

}  // namespace

bool BuildStationDatabase(const std::vector<std::filesystem::path>& files, const QString& folder,
                          DatabaseBuildReport& report, std::string& error, int threads) {
    std::vector<SourceOutcome> outcomes = ReadSources(files, threads);
    std::vector<BuiltStation> stations;
    // Outcomes stay in source order, so the skipped list follows the order of files.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (outcomes[i].Station) {
            stations.push_back(std::move(*outcomes[i].Station));
        } else {
            report.Skipped.push_back({files[i].filename().string(), outcomes[i].Reason});
        }
    }
    // Zero stations, or more than kStationCount, fail before anything is packed or saved.
    if (stations.empty() || stations.size() > kStationCount) {
        error = std::to_string(stations.size()) + " usable files; a database holds 1 to " +
                std::to_string(kStationCount) + " stations";
        return false;
    }
    SortIntoCatalogueOrder(stations);
    auto tables = std::make_unique<ConstantTables>();
    // The packer gets tables of its own with only the temperature bands built.
    BuildTemperatureBands(*tables);
    auto database = std::make_unique<StationDatabase>();
    ResetStationImages(*database);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        // Indices start at 1 and follow the sorted order; the same number opens the station's
        // report line.
        const int index = static_cast<int>(i) + 1;
        report.ClippedValues += PackStation(*database, *tables, index, stations[i].Record);
        report.StationLines.push_back(StationLine(index, stations[i]));
        ++report.StationsPerRegion[stations[i].Record.Country.Region];
        names.push_back(stations[i].Name);
    }
    // The build succeeds only if the save does; a failed save leaves its message in error.
    return SaveStationDatabase(*database, names, folder, error);
}

}  // namespace klimora
