#pragma once

#include <array>
#include <string_view>

#include "core/climate_year.h"
#include "core/constant_tables.h"

namespace klimora {

// The eight vertical walls, clockwise from the one facing north.
constexpr int kWallCount = 8;
inline constexpr std::array<std::string_view, kWallCount> kWallNames{"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

// Mean daily irradiation on each wall in kWh/m2 per day, by month 1..12 and
// 13 for the whole year; row 0 unused.
using WallIrradiationTable = std::array<std::array<double, kWallCount>, 14>;

// Computes the table from a file year's hourly global, diffuse and direct
// normal irradiance, its latitude, longitude and time zone, over ground of
// the given albedo. Each EPW value is the total of the hour ending at its
// record's hour, so the sun is taken at the middle of that hour. Values that
// are missing (9999 or more, negative or not a number) count as 0.
WallIrradiationTable ComputeWallIrradiation(const ClimateYear& year, const ConstantTables& tables,
                                            double albedo);

}  // namespace klimora
