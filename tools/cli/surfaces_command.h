#pragma once

#include <optional>
#include <span>
#include <string>

namespace klimora::cli {

// klimora-cli surfaces FILE.epw [--albedo A]: prints the mean daily
// irradiation on the eight vertical walls as CSV.
int RunSurfaces(std::span<const std::string> arguments);

// A ground albedo from 0 to 1, or nothing when the text is not one.
std::optional<double> ParseAlbedo(const std::string& text);

}  // namespace klimora::cli
