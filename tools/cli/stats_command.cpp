#include "tools/cli/stats_command.h"

#include <iostream>
#include <memory>

#include "data/epw_reader.h"
#include "data/startup.h"
#include "data/text_lines.h"
#include "data/year_statistics.h"

namespace klimora::cli {

int RunStats(std::span<const std::string> arguments) {
    if (arguments.size() != 1) {
        std::cerr << "Usage: klimora-cli stats FILE.epw\n";
        return 1;
    }
    const auto workspace = std::make_unique<Workspace>();
    StartUp(*workspace);
    if (!ReadEpwFile(*workspace, arguments[0])) {
        const AppState& state = workspace->State;
        for (int line = 1; line <= state.MsgCount; ++line)
            std::cerr << TrimBlanks(state.MsgLines[line]) << '\n';
        return 1;
    }
    WriteYearStatistics(std::cout, workspace->Year);
    return 0;
}

}  // namespace klimora::cli
