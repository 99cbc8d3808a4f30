#include <QString>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "charts/bioclimatic/bioclimatic_hours.h"
#include "charts/canvas/chart_font.h"
#include "charts/canvas/chart_png.h"
#include "data/startup.h"
#include "data/startup_without_database.h"
#include "loaders/bioclimatic_redraw.h"
#include "loaders/file_loader.h"
#include "loaders/panel_redraws.h"
#include "loaders/station_loader.h"
#include "tools/cli/message_lines.h"
#include "tools/cli/render_command.h"
#include "tools/cli/render_options.h"
#include "tools/cli/station_argument.h"

namespace klimora::cli {
namespace {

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
    const std::optional<RenderOptions> options = ParseRenderArguments(arguments, std::cerr);
    if (!options) return 1;
    // The chart fonts load on a thread of their own while the year is read;
    // the first text drawn would otherwise wait for them.
    const std::jthread fontLoading(LoadChartFonts);
    auto workspace = std::make_unique<Workspace>();
    // The world map shows the database's stations whatever year it marks.
    const bool needsDatabase = !options->Station.empty() || options->PanelOne == PanelOneChart::WorldMap;
    if (needsDatabase) {
        StartUp(*workspace);
    } else {
        StartUpWithoutDatabase(*workspace);
    }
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
