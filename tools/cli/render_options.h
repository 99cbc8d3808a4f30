#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "charts/world/world_map.h"
#include "core/constant_tables.h"
#include "loaders/chart_set.h"

namespace klimora::cli {

// What the arguments of klimora-cli render ask for.
struct RenderOptions {
    std::filesystem::path File;
    std::string Station;  // a database station's name or index instead of a file
    std::filesystem::path OutDir;
    std::optional<double> Elevation;
    std::optional<std::array<bool, kSeasonCount + 1>> Periods;
    PanelOneChart PanelOne = PanelOneChart::MonthlyMeans;
    PanelTwoChart PanelTwo = PanelTwoChart::WindRose;
    std::optional<double> Albedo;
    StationColouring MapColouring = StationColouring::LeadingStrategy;
    int WindMonth = 13;
    int SolarHalf = 1;
};

// Reads the arguments of render; on a mistake writes one line saying what is
// wrong to `errors` and returns nothing.
std::optional<RenderOptions> ParseRenderArguments(std::span<const std::string> arguments,
                                                  std::ostream& errors);

}  // namespace klimora::cli
