#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/constant_tables.h"

namespace klimora {

using StrategyTable = std::array<float, kStrategyCount + 1>;
using ZoneCounts = std::array<std::int16_t, kStrategyCount + 1>;

// Percent of time per strategy (1..10, one decimal) from the hour counts per
// zone. Strategy B also counts the hours of zone C, H those of G, and I those
// of G and H. A year with no counted hour gives 0 for every strategy.
StrategyTable PercentagesFromCounts(const ZoneCounts& counts);

// The strategies with the three largest percentages, largest first; 0 where
// a place is dropped because its value is 0 (the first is always kept).
std::array<int, 3> LargestStrategies(const StrategyTable& percent);

// Whether any strategy has a share of time; a year with no counted hour has
// nothing to show or rank.
inline bool HasCountedHours(const StrategyTable& percent) {
    return std::any_of(percent.begin() + 1, percent.end(), [](float share) { return share != 0.0F; });
}

}  // namespace klimora
