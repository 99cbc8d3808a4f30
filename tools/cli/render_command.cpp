#include <QString>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "app/loaders/bioclimatic_redraw.h"
#include "app/loaders/file_loader.h"
#include "app/loaders/panel_redraws.h"
#include "app/loaders/station_loader.h"
#include "data/startup.h"
#include "tools/cli/render_command.h"
#include "tools/cli/station_argument.h"

namespace klimora::cli {
namespace {

struct RenderOptions {
    std::filesystem::path File;
    std::string Station;  // a database station's name or index instead of a file
    std::filesystem::path OutDir;
    std::optional<double> Elevation;
    std::optional<std::array<bool, kSeasonCount + 1>> Periods;
    PanelOneChart PanelOne = PanelOneChart::MonthlyMeans;
    int WindMonth = 13;
    int SolarHalf = 1;
};

// The chart-1 options that --panel1 names.
constexpr std::array<std::pair<std::string_view, PanelOneChart>, 4> kPanelOneNames{{
    {"monthly", PanelOneChart::MonthlyMeans},
    {"dbt-range", PanelOneChart::DailyTemperatureRange},
    {"rh-range", PanelOneChart::DailyHumidityRange},
    {"irradiation", PanelOneChart::DailyIrradiation},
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

// Reads the arguments; on a mistake prints what is wrong and returns nothing.
std::optional<RenderOptions> ParseArguments(std::span<const std::string> arguments) {
    RenderOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--out" && hasValue) {
            options.OutDir = arguments[++i];
        } else if (argument == "--station" && hasValue) {
            options.Station = arguments[++i];
        } else if (argument == "--elevation" && hasValue) {
            options.Elevation = ParseNumber(arguments[++i]);
            if (!options.Elevation || *options.Elevation < kMinElevation ||
                *options.Elevation > kMaxElevation) {
                std::cerr << "klimora-cli render: --elevation takes metres from 0 to 5000, not '"
                          << arguments[i] << "'\n";
                return std::nullopt;
            }
        } else if (argument == "--periods" && hasValue) {
            options.Periods = ParsePeriods(arguments[++i]);
            if (!options.Periods) {
                std::cerr << "klimora-cli render: --periods takes 'none' or numbers 1..5 separated by commas "
                             "(1..4 the quarters, 5 the whole year), not '"
                          << arguments[i] << "'\n";
                return std::nullopt;
            }
        } else if (argument == "--panel1" && hasValue) {
            const std::optional<PanelOneChart> chart = ParsePanelOne(arguments[++i]);
            if (!chart) {
                std::cerr
                    << "klimora-cli render: --panel1 takes monthly, dbt-range, rh-range or irradiation, not '"
                    << arguments[i] << "'\n";
                return std::nullopt;
            }
            options.PanelOne = *chart;
        } else if (argument == "--month" && hasValue) {
            const std::optional<int> month = ParseMonth(arguments[++i]);
            if (!month) {
                std::cerr << "klimora-cli render: --month takes 1..12, or 13 for the year, not '"
                          << arguments[i] << "'\n";
                return std::nullopt;
            }
            options.WindMonth = *month;
        } else if (argument == "--half" && hasValue) {
            const std::string& half = arguments[++i];
            if (half != "1" && half != "2") {
                std::cerr
                    << "klimora-cli render: --half takes 1 (December to June) or 2 (June to December), not '"
                    << half << "'\n";
                return std::nullopt;
            }
            options.SolarHalf = half == "1" ? 1 : 2;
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
    return options;
}

bool SavePanel(const ChartCanvas& panel, const std::filesystem::path& file) {
    if (panel.Image().save(QString::fromStdString(file.string()), "PNG")) return true;
    std::cerr << "klimora-cli render: cannot write " << file.string() << "\n";
    return false;
}

void PrintPercentages(const Workspace& workspace, const ChartSet& charts) {
    // The chart alone shows no percentages; they are computed without it.
    const StrategyTable percent = workspace.State.SeasonCount != 0
                                      ? charts.Bioclimatic.StrategyPercent
                                      : ComputeStrategyPercentages(workspace.Year, workspace.Tables);
    std::cout << "strategy,name,percent\n";
    for (int i = 1; i <= kStrategyCount; ++i) {
        std::cout << static_cast<char>('A' + i - 1) << ',' << workspace.Tables.StrategyName[i] << ','
                  << QString::number(percent[i], 'f', 1).toStdString() << '\n';
    }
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
    std::cerr << workspace.State.MessageText() << "\n";
    return false;
}

}  // namespace

int RunRender(std::span<const std::string> arguments) {
    const std::optional<RenderOptions> options = ParseArguments(arguments);
    if (!options) return 1;
    auto workspace = std::make_unique<Workspace>();
    StartUp(*workspace, options->Station.empty() ? StationDatabaseUse::Skip : StationDatabaseUse::Load);
    auto charts = std::make_unique<ChartSet>();
    if (options->Periods) charts->Bioclimatic.PeriodChecked = *options->Periods;
    charts->PanelOne = options->PanelOne;
    charts->Solar.HalfYear = options->SolarHalf;
    workspace->State.SeasonCount = CountCheckedPeriods(charts->Bioclimatic);
    if (!LoadYear(*workspace, *charts, *options)) return 1;
    if (options->Elevation) {
        SetElevation(workspace->Year, *options->Elevation);
        ApplyBioclimaticOptions(*workspace, *charts);
    }
    if (options->WindMonth != 13) {
        charts->WindRose.MonthSelector = static_cast<std::int16_t>(options->WindMonth);
        DrawWindRosePanel(*workspace, *charts);
    }
    std::error_code error;
    std::filesystem::create_directories(options->OutDir, error);
    for (const auto& [panel, name] :
         {std::pair{ChartSet::kBioclimaticPanel, "bioclimatic.png"},
          std::pair{ChartSet::kWindRosePanel, "wind-rose.png"},
          std::pair{ChartSet::kMonthlyPanel, "dbt-rh.png"}, std::pair{ChartSet::kSolarPanel, "solar.png"}}) {
        if (!SavePanel(charts->Panels[panel], options->OutDir / name)) return 1;
    }
    PrintPercentages(*workspace, *charts);
    return 0;
}

}  // namespace klimora::cli
