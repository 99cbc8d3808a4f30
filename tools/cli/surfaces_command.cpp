/*
 * Prints wall irradiation for one weather file. RunSurfaces takes a path and an optional albedo,
 * then reads the file into a workspace started without the station database. It hands the year to
 * ComputeWallIrradiation and prints the result as CSV, one column per wall name.
 */
#include "tools/cli/surfaces_command.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>

#include "data/epw/epw_reader.h"
#include "data/startup_without_database.h"
#include "models/irradiance/wall_irradiation.h"
#include "tools/cli/message_lines.h"

namespace klimora::cli {
namespace {

constexpr double kDefaultAlbedo = 0.2;

void WriteTable(std::ostream& out, const WallIrradiationTable& table) {
    out << "month";
    for (const std::string_view name : kWallNames) out << ',' << name;
    out << '\n';
    // Rows 1 to 12 are months and row 13 is labelled year; values print with three decimals, so
    // 2.5 becomes ,2.500.
    for (int month = 1; month <= 13; ++month) {
        out << (month == 13 ? std::string("year") : std::to_string(month));
        for (const double value : table[month]) {
            char text[32];
            std::snprintf(text, sizeof text, ",%.3f", value);
            out << text;
        }
        out << '\n';
    }
}

}  // namespace

std::optional<double> ParseAlbedo(const std::string& text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects failed parses, trailing text such as 0.3x, and values outside 0..1; the negated test
    // also rejects NaN.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= 0.0 && value <= 1.0))
        return std::nullopt;
    return value;
}

int RunSurfaces(std::span<const std::string> arguments) {
    std::optional<double> albedo = kDefaultAlbedo;
    std::string file;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // An --albedo with no value after it, a second file or any other option reaches the usage
        // branch; a later --albedo overrides an earlier one.
        if (arguments[i] == "--albedo" && i + 1 < arguments.size()) {
            albedo = ParseAlbedo(arguments[++i]);
            if (!albedo) {
                std::cerr << "klimora-cli surfaces: --albedo takes a number from 0 to 1, not '"
                          << arguments[i] << "'\n";
                return 1;
            }
        } else if (file.empty() && !arguments[i].starts_with("--")) {
            file = arguments[i];
        } else {
            std::cerr << "Usage: klimora-cli surfaces FILE.epw [--albedo A]\n";
            return 1;
        }
    }
    if (file.empty()) {
        std::cerr << "Usage: klimora-cli surfaces FILE.epw [--albedo A]\n";
        return 1;
    }
    const auto workspace = std::make_unique<Workspace>();
    StartUpWithoutDatabase(*workspace);
    if (!ReadEpwFile(*workspace, file)) {
        PrintMessageLines(workspace->State, std::cerr);
        return 1;
    }
    // albedo always holds a value here, because every failed parse has already returned.
    WriteTable(std::cout, ComputeWallIrradiation(workspace->Year, workspace->Tables, *albedo));
    return 0;
}

}  // namespace klimora::cli
