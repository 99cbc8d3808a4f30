#include "tools/cli/stats_command.h"

#include <iostream>
#include <memory>

#include "charts/monthly/monthly_chart.h"
#include "data/epw/epw_reader.h"
#include "data/epw/year_statistics.h"
#include "data/startup.h"
#include "loaders/station_loader.h"
#include "tools/cli/message_lines.h"
#include "tools/cli/station_argument.h"

namespace klimora::cli {

namespace {

// The statistics of a database station: its decoded year as the station
// loader leaves it, with the monthly table derived from the daily series.
int RunStationStats(const std::string& nameOrIndex) {
    const auto workspace = std::make_unique<Workspace>();
    StartUp(*workspace);
    const int station = StationFromArgument(workspace->Database, nameOrIndex, std::cerr);
    const auto charts = std::make_unique<ChartSet>();
    if (station == 0 || !LoadStation(*workspace, *charts, station)) return 1;
    DeriveMonthlyStatistics(workspace->Year, workspace->Tables);
    WriteYearStatistics(std::cout, workspace->Year);
    return 0;
}

}  // namespace

int RunStats(std::span<const std::string> arguments) {
    if (arguments.size() == 2 && arguments[0] == "--station") return RunStationStats(arguments[1]);
    if (arguments.size() != 1) {
        std::cerr << "Usage: klimora-cli stats FILE.epw | stats --station NAME_OR_INDEX\n";
        return 1;
    }
    const auto workspace = std::make_unique<Workspace>();
    StartUp(*workspace, StationDatabaseUse::Skip);
    if (!ReadEpwFile(*workspace, arguments[0])) {
        PrintMessageLines(workspace->State, std::cerr);
        return 1;
    }
    WriteYearStatistics(std::cout, workspace->Year);
    return 0;
}

}  // namespace klimora::cli
