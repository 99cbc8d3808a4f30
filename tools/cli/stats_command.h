#pragma once

#include <span>
#include <string>

namespace klimora::cli {

// klimora-cli stats FILE.epw: reads the file and prints its statistics as
// CSV; a rejected file prints its message on standard error and fails.
int RunStats(std::span<const std::string> arguments);

// Whether the arguments of stats name a station of the built-in database
// (--station NAME_OR_INDEX), whose statistics come from a whole station load.
bool IsStationStats(std::span<const std::string> arguments);

}  // namespace klimora::cli
