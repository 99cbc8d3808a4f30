#pragma once

#include <span>
#include <string>

namespace klimora::cli {

// klimora-cli stats --station NAME_OR_INDEX: prints a database station's
// statistics as stats FILE.epw prints a file's. Other arguments are those of
// stats FILE.epw (RunStats).
int RunStationStats(std::span<const std::string> arguments);

}  // namespace klimora::cli
