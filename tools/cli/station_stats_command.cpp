#include "tools/cli/station_stats_command.h"

#include <iostream>
#include <memory>
#include <thread>

#include "charts/canvas/chart_font.h"
#include "charts/monthly/monthly_chart.h"
#include "data/epw/year_statistics.h"
#include "data/startup.h"
#include "loaders/station_loader.h"
#include "tools/cli/station_argument.h"
#include "tools/cli/stats_command.h"

namespace klimora::cli {

// The statistics of a database station: its decoded year as the station
// loader leaves it, with the monthly table derived from the daily series.
int RunStationStats(std::span<const std::string> arguments) {
    if (!IsStationStats(arguments)) return RunStats(arguments);
    // The load draws every chart: their fonts load while the station decodes.
    const std::jthread fontLoading(LoadChartFonts);
    const auto workspace = std::make_unique<Workspace>();
    StartUp(*workspace);
    const int station = StationFromArgument(workspace->Database, arguments[1], std::cerr);
    const auto charts = std::make_unique<ChartSet>();
    if (station == 0 || !LoadStation(*workspace, *charts, station)) return 1;
    DeriveMonthlyStatistics(workspace->Year, workspace->Tables);
    WriteYearStatistics(std::cout, workspace->Year);
    return 0;
}

}  // namespace klimora::cli
