#pragma once

#include <iosfwd>
#include <string_view>

#include "core/station_database.h"

namespace klimora::cli {

// The station a command-line argument names: its index 1..n, or its exact
// name when exactly one station carries it. Returns 0 after printing why to
// `errors` when the argument names no station or more than one.
int StationFromArgument(const StationDatabase& database, std::string_view nameOrIndex, std::ostream& errors);

}  // namespace klimora::cli
