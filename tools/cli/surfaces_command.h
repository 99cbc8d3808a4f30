#pragma once

#include <span>
#include <string>

namespace klimora::cli {

// klimora-cli surfaces FILE.epw [--albedo A]: prints the mean daily
// irradiation on the eight vertical walls as CSV.
int RunSurfaces(std::span<const std::string> arguments);

}  // namespace klimora::cli
