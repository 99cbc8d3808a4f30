#include <QGuiApplication>
#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "data/library_messages.h"
#include "tools/cli/command.h"
#include "tools/cli/db_command.h"
#include "tools/cli/render_command.h"
#include "tools/cli/stats_command.h"
#include "tools/cli/surfaces_command.h"

namespace klimora::cli {
namespace {

// Every subcommand; each lives in a file of its own beside this one.
const std::array kCommands{
    Command{"stats", "stats FILE.epw | stats --station NAME_OR_INDEX",
            "Reads an EPW weather file and prints, as CSV, its station header, the monthly temperature and\n"
            "      humidity table and the yearly wind table (frequency and mean speed of the 16 sectors).",
            &RunStats, [](std::span<const std::string> arguments) {
                // A station's statistics come from a whole station load.
                return !arguments.empty() && arguments[0] == "--station";
            }},
    Command{
        "render",
        "render FILE.epw|--station NAME_OR_INDEX --out DIR [--elevation M] [--periods LIST] [--panel1 CHART] "
        "[--map-colour BY] [--panel2 CHART [--albedo A]] [--month N] [--half H]",
        "Loads a weather file and writes its charts as 622 x 415 PNG pictures into DIR (bioclimatic.png,\n"
        "      wind-rose.png, dbt-rh.png, solar.png), then prints the ten strategy percentages as CSV.\n"
        "      --elevation redraws the bioclimatic chart at another elevation (0..5000 m); --periods lists\n"
        "      the checked period boxes: 1..4 the quarters, 5 the whole year (default 1,2,3,4,5), or 'none'\n"
        "      for the chart alone. --panel1 chooses the temperature and humidity chart: monthly (default),\n"
        "      dbt-range, rh-range, irradiation, monthly-typical-day or world-map (the database's stations\n"
        "      and the loaded place; --map-colour strategy (default) or temperature colours the stations by\n"
        "      their leading strategy or their annual mean temperature). --panel2 chooses the chart of\n"
        "      wind-rose.png: wind-rose (default) or surfaces, the irradiation on vertical walls of a file\n"
        "      year over ground of albedo A (0..1, default 0.24). --month chooses the month of panel 2,\n"
        "      1..12 or 13 for the year (default). --half chooses the solar chart's half-year: 1 December\n"
        "      to June (default) or 2 June to December.",
        &RunRender, [](std::span<const std::string>) { return true; }},
    Command{"surfaces", "surfaces FILE.epw [--albedo A]",
            "Reads an EPW weather file and prints, as CSV, the mean daily solar irradiation (kWh/m2 per day)\n"
            "      on vertical walls facing N, NE, E, SE, S, SW, W and NW for each month and the year (Perez\n"
            "      sky, ground reflection with albedo A from 0 to 1, default 0.2).",
            &RunSurfaces, [](std::span<const std::string>) { return false; }},
    Command{"db", "db build --out DIR FILE.epw[.xz]... | db list",
            "Builds the station database from weather files into DIR (four data images and the station\n"
            "      names), printing one line per station and a summary; or lists the built-in database's\n"
            "      stations as CSV (index, region, country code, name, latitude, longitude, elevation).",
            &RunDb, [](std::span<const std::string> arguments) {
                // The builder classifies hours on the bioclimatic chart.
                return !arguments.empty() && arguments[0] == "build";
            }},
};

void PrintHelp(std::ostream& out) {
    out << "Usage: klimora-cli COMMAND [ARGUMENTS]\n\n"
           "Reads weather years and draws Klimora's charts without a window.\n\n"
           "Commands:\n";
    for (const Command& command : kCommands) {
        out << "  " << command.usage << "\n      " << command.summary << "\n";
    }
    out << "  --help\n      Shows this text.\n";
}

// Runs a subcommand, inside a headless GUI application when it draws charts.
int RunCommand(const Command& command, std::span<const std::string> arguments, int& argc, char** argv) {
    if (!command.drawsCharts(arguments)) return command.run(arguments);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    return command.run(arguments);
}

}  // namespace
}  // namespace klimora::cli

int main(int argc, char* argv[]) {
    using klimora::cli::kCommands;
    // Standard error carries klimora-cli's own messages only.
    klimora::SilenceLibraryMessages();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty() || arguments[0] == "--help" || arguments[0] == "-h") {
        klimora::cli::PrintHelp(std::cout);
        return arguments.empty() ? 1 : 0;
    }
    for (const auto& command : kCommands) {
        if (arguments[0] == command.name) {
            return klimora::cli::RunCommand(command, std::span(arguments).subspan(1), argc, argv);
        }
    }
    std::cerr << "klimora-cli: unknown command '" << arguments[0] << "' (see klimora-cli --help)\n";
    return 1;
}
