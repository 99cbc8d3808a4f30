#pragma once

#include <span>
#include <string>
#include <string_view>

namespace klimora::cli {

// One subcommand of klimora-cli. Run gets the arguments after the
// subcommand's name and returns the process exit status.
struct Command {
    std::string_view name;
    std::string_view usage;    // the synopsis line shown by --help
    std::string_view summary;  // what the subcommand does
    int (*run)(std::span<const std::string> arguments);
    // Whether these arguments make the subcommand draw charts: text needs the
    // fonts of a GUI application, which costs more than reading a year.
    bool (*drawsCharts)(std::span<const std::string> arguments);
};

}  // namespace klimora::cli
