#include <QGuiApplication>
#include <array>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/library_messages.h"
#include "tools/cli/db_command.h"
#include "tools/cli/render_command.h"
#include "tools/cli/station_stats_command.h"
#include "tools/cli/stats_command.h"

// klimora-cli-charts: the commands of klimora-cli that need Qt (drawing
// charts, the built-in station database, the database builder). klimora-cli
// (main.cpp) replaces itself with this program, arguments unchanged.

namespace klimora::cli {
namespace {

struct ChartsCommand {
    std::string_view name;
    int (*run)(std::span<const std::string> arguments);
    // Whether these arguments make the subcommand draw charts: text needs the
    // fonts of a GUI application, which costs more than reading a year.
    bool (*drawsCharts)(std::span<const std::string> arguments);
};

const std::array kChartsCommands{
    ChartsCommand{"render", &RunRender, [](std::span<const std::string>) { return true; }},
    // A station's statistics come from a whole station load.
    ChartsCommand{"stats", &RunStationStats, &IsStationStats},
    ChartsCommand{"db", &RunDb,
                  [](std::span<const std::string> arguments) {
                      // The builder classifies hours on the bioclimatic chart.
                      return !arguments.empty() && arguments[0] == "build";
                  }},
};

// Runs a subcommand, inside a headless GUI application when it draws charts.
int RunCommand(const ChartsCommand& command, std::span<const std::string> arguments, int& argc, char** argv) {
    if (!command.drawsCharts(arguments)) return command.run(arguments);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    return command.run(arguments);
}

}  // namespace
}  // namespace klimora::cli

int main(int argc, char* argv[]) {
    // Standard error carries klimora-cli's own messages only.
    klimora::SilenceLibraryMessages();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    for (const auto& command : klimora::cli::kChartsCommands) {
        if (!arguments.empty() && arguments[0] == command.name) {
            return klimora::cli::RunCommand(command, std::span(arguments).subspan(1), argc, argv);
        }
    }
    std::cerr
        << "klimora-cli-charts runs klimora-cli's commands that draw charts or read the station database; "
           "run klimora-cli instead (see klimora-cli --help)\n";
    return 1;
}
