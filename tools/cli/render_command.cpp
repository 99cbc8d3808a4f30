#include <QString>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "charts/bioclimatic/bioclimatic_hours.h"
#include "charts/canvas/chart_png.h"
#include "data/startup.h"
#include "loaders/bioclimatic_redraw.h"
#include "loaders/file_loader.h"
#include "loaders/panel_redraws.h"
#include "loaders/station_loader.h"
#include "tools/cli/message_lines.h"
#include "tools/cli/render_command.h"
#include "tools/cli/station_argument.h"
#include "tools/cli/surfaces_command.h"

namespace klimora::cli {
namespace {

struct RenderOptions {
    std::filesystem::path File;
    std::string Station;  // a database station's name or index instead of a file
    std::filesystem::path OutDir;
    std::optional<double> Elevation;
    std::optional<std::array<bool, kSeasonCount + 1>> Periods;
    PanelOneChart PanelOne = PanelOneChart::MonthlyMeans;
    PanelTwoChart PanelTwo = PanelTwoChart::WindRose;
    std::optional<double> Albedo;
    StationColouring MapColouring = StationColouring::LeadingStrategy;
    int WindMonth = 13;
    int SolarHalf = 1;
};

// The chart-1 options that --panel1 names.
constexpr std::array<std::pair<std::string_view, PanelOneChart>, 6> kPanelOneNames{{
    {"monthly", PanelOneChart::MonthlyMeans},
    {"dbt-range", PanelOneChart::DailyTemperatureRange},
    {"rh-range", PanelOneChart::DailyHumidityRange},
    {"irradiation", PanelOneChart::DailyIrradiation},
    {"monthly-typical-day", PanelOneChart::MonthlyTypicalDay},
    {"world-map", PanelOneChart::WorldMap},
}};

std::optional<PanelOneChart> ParsePanelOne(const std::string& text) {
    for (const auto& [name, chart] : kPanelOneNames) {
        if (text == name) return chart;
    }
    return std::nullopt;
}

std::optional<int> ParseMonth(const std::string& text) {
    int month = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), month);
    if (error != std::errc() || end != text.data() + text.size() || month < 1 || month > 13)
        return std::nullopt;
    return month;
}

std::optional<double> ParseNumber(const std::string& text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "none", or period numbers 1..5 separated by commas.
std::optional<std::array<bool, kSeasonCount + 1>> ParsePeriods(const std::string& text) {
    std::array<bool, kSeasonCount + 1> checked{};
    if (text == "none") return checked;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        if (item.size() != 1 || item[0] < '1' || item[0] > '0' + kSeasonCount) return std::nullopt;
        checked[item[0] - '0'] = true;
        start = comma + 1;
    }
    return checked;
}

// An option that takes a value: its name, what it accepts (for the message
// on a mistake) and how it stores a value, false when the value is refused.
struct ValueOption {
    std::string_view name;
    std::string_view accepts;
    bool (*store)(RenderOptions& options, const std::string& value);
};

const std::array<ValueOption, 10> kValueOptions{{
    {"--out", "a folder",
     [](RenderOptions& options, const std::string& value) {
         options.OutDir = value;
         return true;
     }},
    {"--station", "a station name or index",
     [](RenderOptions& options, const std::string& value) {
         options.Station = value;
         return true;
     }},
    {"--elevation", "metres from 0 to 5000",
     [](RenderOptions& options, const std::string& value) {
         options.Elevation = ParseNumber(value);
         return options.Elevation && *options.Elevation >= kMinElevation &&
                *options.Elevation <= kMaxElevation;
     }},
    {"--periods", "'none' or numbers 1..5 separated by commas (1..4 the quarters, 5 the whole year)",
     [](RenderOptions& options, const std::string& value) {
         options.Periods = ParsePeriods(value);
         return options.Periods.has_value();
     }},
    {"--panel1", "monthly, dbt-range, rh-range, irradiation, monthly-typical-day or world-map",
     [](RenderOptions& options, const std::string& value) {
         const std::optional<PanelOneChart> chart = ParsePanelOne(value);
         if (chart) options.PanelOne = *chart;
         return chart.has_value();
     }},
    {"--panel2", "wind-rose or surfaces",
     [](RenderOptions& options, const std::string& value) {
         if (value != "wind-rose" && value != "surfaces") return false;
         options.PanelTwo = value == "surfaces" ? PanelTwoChart::WallIrradiation : PanelTwoChart::WindRose;
         return true;
     }},
    {"--albedo", "a ground albedo from 0 to 1",
     [](RenderOptions& options, const std::string& value) {
         options.Albedo = ParseAlbedo(value);
         return options.Albedo.has_value();
     }},
    {"--map-colour", "strategy or temperature",
     [](RenderOptions& options, const std::string& value) {
         if (value != "strategy" && value != "temperature") return false;
         options.MapColouring =
             value == "strategy" ? StationColouring::LeadingStrategy : StationColouring::AnnualMeanTemperature;
         return true;
     }},
    {"--month", "1..12, or 13 for the year",
     [](RenderOptions& options, const std::string& value) {
         const std::optional<int> month = ParseMonth(value);
         if (month) options.WindMonth = *month;
         return month.has_value();
     }},
    {"--half", "1 (December to June) or 2 (June to December)",
     [](RenderOptions& options, const std::string& value) {
         if (value != "1" && value != "2") return false;
         options.SolarHalf = value == "1" ? 1 : 2;
         return true;
     }},
}};

const ValueOption* FindValueOption(const std::string& argument) {
    for (const ValueOption& option : kValueOptions) {
        if (argument == option.name) return &option;
    }
    return nullptr;
}

// Reads the arguments; on a mistake prints what is wrong and returns nothing.
std::optional<RenderOptions> ParseArguments(std::span<const std::string> arguments) {
    RenderOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const ValueOption* option = FindValueOption(argument);
        if (option && i + 1 < arguments.size()) {
            const std::string& value = arguments[++i];
            if (!option->store(options, value)) {
                std::cerr << "klimora-cli render: " << option->name << " takes " << option->accepts
                          << ", not '" << value << "'\n";
                return std::nullopt;
            }
        } else if (options.File.empty() && !argument.starts_with("--")) {
            options.File = argument;
        } else {
            std::cerr << "klimora-cli render: unexpected argument '" << argument << "'\n";
            return std::nullopt;
        }
    }
    if (options.File.empty() == options.Station.empty() || options.OutDir.empty()) {
        std::cerr << "klimora-cli render: needs a weather file or --station NAME_OR_INDEX, and --out DIR\n";
        return std::nullopt;
    }
    if (options.PanelTwo == PanelTwoChart::WallIrradiation && !options.Station.empty()) {
        std::cerr << "klimora-cli render: --panel2 surfaces needs a weather file: a database station has no "
                     "hourly irradiance\n";
        return std::nullopt;
    }
    return options;
}

bool SavePanel(const ChartCanvas& panel, const std::filesystem::path& file) {
    const std::optional<std::string> fault =
        SaveChartPng(panel.RetainedImage(), QString::fromStdString(file.string()));
    if (!fault) return true;
    std::cerr << "klimora-cli render: cannot write " << file.string() << ": " << *fault << "\n";
    return false;
}

// Why a folder cannot hold the pictures, in the words of "--out DIR ...".
std::string OutputFolderFault(const std::filesystem::path& folder, std::error_code error) {
    std::error_code ignored;
    if (std::filesystem::exists(folder, ignored)) return "is a file, not a folder";
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return "cannot be created: no permission";
    if (error == std::errc::not_a_directory) return "cannot be created: a part of its path is a file";
    if (error == std::errc::read_only_file_system) return "cannot be created: the file system is read-only";
    if (error == std::errc::no_space_on_device) return "cannot be created: the disk is full";
    return "cannot be created (" + error.message() + ")";
}

// Creates the output folder when it does not exist; on failure says why.
bool MakeOutputFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && std::filesystem::is_directory(folder, error)) return true;
    std::cerr << "klimora-cli render: --out " << folder.string() << " " << OutputFolderFault(folder, error)
              << "\n";
    return false;
}

void PrintPercentages(const Workspace& workspace, const ChartSet& charts) {
    // The chart alone shows no percentages; they are computed without it.
    const StrategyTable percent = workspace.State.SeasonCount != 0
                                      ? charts.Bioclimatic.StrategyPercent
                                      : ComputeStrategyPercentages(workspace.Year, workspace.Tables);
    // A year with no hour on the chart has no percentages: the fields stay
    // empty, as the chart's table shows dashes.
    const bool counted = HasCountedHours(percent);
    std::cout << "strategy,name,percent\n";
    for (int i = 1; i <= kStrategyCount; ++i) {
        std::cout << static_cast<char>('A' + i - 1) << ',' << workspace.Tables.StrategyName[i] << ','
                  << (counted ? QString::number(percent[i], 'f', 1).toStdString() : "") << '\n';
    }
}

// The solar chart's legend range as drawn, lower limit first.
void PrintLegendRange(const SolarOptions& solar) {
    std::cout << "legend," << QString::number(solar.Lower()).toStdString() << ','
              << QString::number(solar.Upper()).toStdString() << '\n';
}

// Loads the file, or the database station, with every chart drawn.
bool LoadYear(Workspace& workspace, ChartSet& charts, const RenderOptions& options) {
    if (!options.Station.empty()) {
        const int station = StationFromArgument(workspace.Database, options.Station, std::cerr);
        if (station == 0) return false;
        if (LoadStation(workspace, charts, station)) return true;
    } else if (LoadWeatherFile(workspace, charts, options.File)) {
        return true;
    }
    PrintMessageLines(workspace.State, std::cerr);
    return false;
}

}  // namespace

int RunRender(std::span<const std::string> arguments) {
    const std::optional<RenderOptions> options = ParseArguments(arguments);
    if (!options) return 1;
    auto workspace = std::make_unique<Workspace>();
    // The world map shows the database's stations whatever year it marks.
    const bool needsDatabase = !options->Station.empty() || options->PanelOne == PanelOneChart::WorldMap;
    StartUp(*workspace, needsDatabase ? StationDatabaseUse::Load : StationDatabaseUse::Skip);
    auto charts = std::make_unique<ChartSet>();
    charts->WorldMap.Colouring = options->MapColouring;
    if (options->Periods) charts->Bioclimatic.PeriodChecked = *options->Periods;
    charts->PanelOne = options->PanelOne;
    charts->PanelTwo = options->PanelTwo;
    if (options->Albedo) charts->GroundAlbedo = *options->Albedo;
    charts->Solar.HalfYear = options->SolarHalf;
    workspace->State.SeasonCount = CountCheckedPeriods(charts->Bioclimatic);
    if (!LoadYear(*workspace, *charts, *options)) return 1;
    if (options->Elevation) {
        SetElevation(workspace->Year, *options->Elevation);
        ApplyBioclimaticOptions(*workspace, *charts);
    }
    if (options->WindMonth != 13) {
        charts->WindRose.MonthSelector = static_cast<std::int16_t>(options->WindMonth);
        DrawPanelTwo(*workspace, *charts);
    }
    if (!MakeOutputFolder(options->OutDir)) return 1;
    for (const auto& [panel, name] :
         {std::pair{ChartSet::kBioclimaticPanel, "bioclimatic.png"},
          std::pair{ChartSet::kWindRosePanel, "wind-rose.png"},
          std::pair{ChartSet::kMonthlyPanel, "dbt-rh.png"}, std::pair{ChartSet::kSolarPanel, "solar.png"}}) {
        if (!SavePanel(charts->Panels[panel], options->OutDir / name)) return 1;
    }
    PrintPercentages(*workspace, *charts);
    PrintLegendRange(charts->Solar);
    return 0;
}

}  // namespace klimora::cli
