#pragma once

#include <span>
#include <string>
#include <string_view>

namespace klimora::cli {

// One subcommand of klimora-cli, as --help shows it and as klimora-cli runs
// it. Run gets the arguments after the subcommand's name and returns the
// process exit status.
struct Command {
    std::string_view name;
    std::string_view usage;    // the synopsis line shown by --help
    std::string_view summary;  // what the subcommand does
    // Runs the subcommand in klimora-cli itself; null when the charts
    // program runs every call of it.
    int (*run)(std::span<const std::string> arguments);
    // Whether these arguments need the charts program (klimora-cli-charts),
    // which links Qt: drawing charts, the built-in station database and its
    // builder. Loading Qt's libraries costs more than reading a year, so
    // klimora-cli itself links none.
    bool (*needsChartsProgram)(std::span<const std::string> arguments);
};

}  // namespace klimora::cli
