/*
 * The entry point of klimora-cli. It looks for the first argument's name in kCommands. It then
 * asks that command's needsChartsProgram whether these arguments need Qt. If so, it hands the
 * unchanged argv to the charts program; otherwise it calls run in this process. With no argument,
 * --help or -h, it prints help built from the same table, and an unknown name fails with a message
 * on standard error.
 */
#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "tools/cli/charts_program.h"
#include "tools/cli/command.h"
#include "tools/cli/stats_command.h"
#include "tools/cli/surfaces_command.h"

// klimora-cli: runs the commands that only read a weather file itself, with
// no Qt loaded, and hands every other to the charts program (charts_main.cpp).

namespace klimora::cli {
namespace {

// For commands whose need of the charts program is the same whatever the arguments.
bool Always(std::span<const std::string>) {
    return true;
}
bool Never(std::span<const std::string>) {
    return false;
}

// Every subcommand; each lives in a file of its own beside this one, and
// charts_main.cpp runs those that need the charts program.
const std::array kCommands{
    Command{"stats", "stats FILE.epw | stats --station NAME_OR_INDEX",
            "Reads an EPW weather file and prints, as CSV, its station header, the monthly temperature and\n"
            "      humidity table and the yearly wind table (frequency and mean speed of the 16 sectors).",
            &RunStats, &IsStationStats},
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
        nullptr, &Always},
    Command{
        "surfaces", "surfaces FILE.epw [--albedo A]",
        "Reads an EPW weather file and prints, as CSV, the mean daily solar irradiation (kWh/m2 per day)\n"
        "      on vertical walls facing N, NE, E, SE, S, SW, W and NW for each month and the year (Perez\n"
        "      sky, ground reflection with albedo A from 0 to 1, default 0.2).",
        &RunSurfaces, &Never},
    Command{"db", "db build --out DIR FILE.epw[.xz]... | db list",
            "Builds the station database from weather files into DIR (four data images and the station\n"
            "      names), printing one line per station and a summary; or lists the built-in database's\n"
            "      stations as CSV (index, region, country code, name, latitude, longitude, elevation).",
            nullptr, &Always},
};

// The help is built from kCommands in table order, so a new entry shows up here without further
// code. The summaries carry their own line breaks and six-space indents, which line up under the
// first line.
void PrintHelp(std::ostream& out) {
    out << "Usage: klimora-cli COMMAND [ARGUMENTS]\n\n"
           "Reads weather years and draws Klimora's charts without a window.\n\n"
           "Commands:\n";
    for (const Command& command : kCommands) {
        out << "  " << command.usage << "\n      " << command.summary << "\n";
    }
    out << "  --help\n      Shows this text.\n";
}

}  // namespace
}  // namespace klimora::cli

int main(int argc, char* argv[]) {
    using klimora::cli::kCommands;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty() || arguments[0] == "--help" || arguments[0] == "-h") {
        klimora::cli::PrintHelp(std::cout);
        // No argument at all is a usage error, so the help comes with status 1; asking for help
        // explicitly succeeds with 0.
        return arguments.empty() ? 1 : 0;
    }
    for (const auto& command : kCommands) {
        if (arguments[0] == command.name) {
            // subspan(1) drops the subcommand's name, so run sees only its own arguments.
            const auto commandArguments = std::span(arguments).subspan(1);
            // The two entries whose run is null, render and db, use Always, so a null run is never
            // called. The full argv goes on so that the charts program finds the subcommand name
            // again as its first argument.
            if (command.needsChartsProgram(commandArguments)) return klimora::cli::RunChartsProgram(argv);
            return command.run(commandArguments);
        }
    }
    // An unknown name is reported on standard error and ends with status 1, as a bad command line
    // does.
    std::cerr << "klimora-cli: unknown command '" << arguments[0] << "' (see klimora-cli --help)\n";
    return 1;
}
