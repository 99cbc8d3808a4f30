/*
 * Prints a weather file's year statistics from exactly one file argument, or that file's rejection
 * messages on standard error.
 */
#include "tools/cli/stats_command.h"

#include <iostream>
#include <memory>

#include "data/epw/epw_reader.h"
#include "data/epw/year_statistics.h"
#include "data/startup_without_database.h"
#include "tools/cli/message_lines.h"

namespace klimora::cli {

bool IsStationStats(std::span<const std::string> arguments) {
    // Only the exact pair --station X qualifies; with three or more arguments RunStats prints its
    // usage.
    return arguments.size() == 2 && arguments[0] == "--station";
}

int RunStats(std::span<const std::string> arguments) {
    if (arguments.size() != 1) {
        std::cerr << "Usage: klimora-cli stats FILE.epw | stats --station NAME_OR_INDEX\n";
        return 1;
    }
    const auto workspace = std::make_unique<Workspace>();
    StartUpWithoutDatabase(*workspace);
    if (!ReadEpwFile(*workspace, arguments[0])) {
        PrintMessageLines(workspace->State, std::cerr);
        return 1;
    }
    WriteYearStatistics(std::cout, workspace->Year);
    return 0;
}

}  // namespace klimora::cli
