#pragma once

#include <span>
#include <string>

namespace klimora::cli {

// klimora-cli render FILE.epw --out DIR [--elevation M] [--periods LIST]
// [--panel1 monthly|dbt-range|rh-range|irradiation] [--month 1..13] [--half 1|2]:
// loads the file, writes the charts as PNG pictures into DIR and prints the
// ten strategy percentages as CSV; a rejected file or a bad argument prints
// a message on standard error and fails.
int RunRender(std::span<const std::string> arguments);

}  // namespace klimora::cli
