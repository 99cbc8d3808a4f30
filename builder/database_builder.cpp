#include "builder/database_builder.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>

#include "builder/station_naming.h"
#include "builder/station_packing.h"
#include "charts/bioclimatic/bioclimatic_chart.h"
#include "charts/bioclimatic/bioclimatic_hours.h"
#include "data/epw/epw_reader.h"
#include "data/epw/weather_text.h"
#include "data/startup.h"
#include "data/stations/station_regions.h"
#include "data/stations/station_resources.h"

namespace klimora {
namespace {

// The fields of a weather file's location line that the database keeps.
struct Location {
    std::string City;
    std::string State;
    std::string CountryCode;
    double Latitude = 0.0;
    double Longitude = 0.0;
    double Elevation = 0.0;
};

struct BuiltStation {
    std::string Name;
    std::string FileName;
    StationRecord Record;
};

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', start)) {
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::optional<double> Number(std::string_view field) {
    field = Trimmed(field);
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    double value = 0.0;
    const auto [end, status] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (status != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

// LOCATION,city,state,country,source,WMO,latitude,longitude,time zone,elevation
std::optional<Location> ParseLocation(std::string_view text) {
    const auto fields = SplitFields(text.substr(0, text.find('\n')));
    if (fields.size() < 10 || Trimmed(fields[0]) != "LOCATION") return std::nullopt;
    const auto latitude = Number(fields[6]);
    const auto longitude = Number(fields[7]);
    const auto elevation = Number(fields[9]);
    if (!latitude || !longitude || !elevation) return std::nullopt;
    return Location{std::string(Trimmed(fields[1])),
                    std::string(Trimmed(fields[2])),
                    std::string(Trimmed(fields[3])),
                    *latitude,
                    *longitude,
                    *elevation};
}

std::string ReaderMessage(const AppState& state) {
    std::string message = state.MessageText();
    std::replace(message.begin(), message.end(), '\r', ' ');
    return std::string(Trimmed(message));
}

StationRecord RecordOfYear(const ClimateYear& year, const ConstantTables& tables, const Location& location,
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
    record.StrategyPercent = ComputeStrategyPercentages(year, tables);
    return record;
}

// Reads one file into a station, or says why it is left out.
std::optional<BuiltStation> ReadStation(Workspace& workspace, const std::filesystem::path& file,
                                        std::string& reason) {
    std::string text;
    if (!ReadWeatherText(file, text, reason)) return std::nullopt;
    const auto location = ParseLocation(text);
    if (!location) {
        reason = "the LOCATION line is malformed";
        return std::nullopt;
    }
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

void SortIntoCatalogueOrder(std::vector<BuiltStation>& stations) {
    std::stable_sort(stations.begin(), stations.end(), [](const BuiltStation& a, const BuiltStation& b) {
        const auto key = [](const BuiltStation& s) {
            return std::tie(s.Record.Country.Region, s.Record.Country.Country, s.Name, s.FileName);
        };
        return key(a) < key(b);
    });
}

std::string StationLine(int index, const BuiltStation& station) {
    const CountryNumber& country = station.Record.Country;
    const RegionEntry& region = Regions()[country.Region - 1];
    std::ostringstream line;
    line << index << "  " << region.Name << "  " << region.Countries[country.Country - 1].Code << "  "
         << station.Name << "  (" << station.FileName << ")";
    return line.str();
}

}  // namespace

bool BuildStationDatabase(const std::vector<std::filesystem::path>& files, const QString& folder,
                          DatabaseBuildReport& report, std::string& error) {
    auto workspace = std::make_unique<Workspace>();
    StartUp(*workspace);
    std::vector<BuiltStation> stations;
    for (const auto& file : files) {
        std::string reason;
        if (auto station = ReadStation(*workspace, file, reason)) {
            stations.push_back(std::move(*station));
        } else {
            report.Skipped.push_back({file.filename().string(), reason});
        }
    }
    if (stations.empty() || stations.size() > kStationCount) {
        error = std::to_string(stations.size()) + " usable files; a database holds 1 to " +
                std::to_string(kStationCount) + " stations";
        return false;
    }
    SortIntoCatalogueOrder(stations);
    auto database = std::make_unique<StationDatabase>();
    ResetStationImages(*database);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        report.ClippedValues += PackStation(*database, workspace->Tables, index, stations[i].Record);
        report.StationLines.push_back(StationLine(index, stations[i]));
        ++report.StationsPerRegion[stations[i].Record.Country.Region];
        names.push_back(stations[i].Name);
    }
    return SaveStationDatabase(*database, names, folder, error);
}

}  // namespace klimora
