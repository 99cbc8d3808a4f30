/*
 * Finds the charts program from the running executable's own folder and replaces this process with
 * it through execv, returning only when that cannot happen.
 */
#include "tools/cli/charts_program.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace klimora::cli {

int RunChartsProgram(char* argv[]) {
    std::error_code error;
    // On Linux, /proc/self/exe links to this executable's absolute path.
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    if (error) {
        std::cerr << "klimora-cli: cannot find its own folder, where " KLIMORA_CHARTS_PROGRAM " is: "
                  << error.message() << "\n";
        return 1;
    }
    const std::array places{
        folder / KLIMORA_CHARTS_PROGRAM,
        (folder / KLIMORA_CHARTS_PROGRAM_INSTALL_DIR / KLIMORA_CHARTS_PROGRAM).lexically_normal()};
    for (const std::filesystem::path& place : places) {
        // A place that is absent or not executable is skipped.
        if (access(place.c_str(), X_OK) != 0) continue;
        // execv returns only on failure, so the message below runs only then.
        execv(place.c_str(), argv);
        std::cerr << "klimora-cli: cannot start " << place.string() << ": " << std::strerror(errno) << "\n";
        return 1;
    }
    // main calls this only after argv[1] has matched a subcommand.
    std::cerr << "klimora-cli: '" << argv[1]
              << "' needs " KLIMORA_CHARTS_PROGRAM ", which is missing (looked for " << places[0].string()
              << " and " << places[1].string() << ")\n";
    return 1;
}

}  // namespace klimora::cli
