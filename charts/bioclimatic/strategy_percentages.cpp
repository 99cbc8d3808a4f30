/*
 * Turns hour counts per zone into per-strategy percentages and picks the three largest, which the
 * strategy table shows and highlights.
 */
#include "charts/bioclimatic/strategy_percentages.h"

#include <cmath>

#include "core/rounding.h"

namespace klimora {
namespace {

// taken holds the indices already picked, with 0 in open places. Starting at -999 lets any value
// win, so some index is always returned. When laterWinsTie is set, a tie goes to the higher index.
int LargestAmong(const StrategyTable& percent, const std::array<int, 3>& taken, bool laterWinsTie) {
    int best = 0;
    float bestValue = -999.0F;
    for (int i = 1; i <= kStrategyCount; ++i) {
        if (i == taken[0] || i == taken[1]) continue;
        if (percent[i] > bestValue || (laterWinsTie && percent[i] == bestValue)) {
            best = i;
            bestValue = percent[i];
        }
    }
    return best;
}

}  // namespace

StrategyTable PercentagesFromCounts(const ZoneCounts& counts) {
    StrategyTable p{};
    for (int i = 1; i <= kStrategyCount; ++i) p[i] = counts[i];
    p[2] += p[3];
    p[8] += p[7];
    p[9] += p[8];
    double total = 0.0;
    for (int i = 1; i <= kStrategyCount; ++i) total += p[i];
    if (total <= 0.0) return StrategyTable{};
    for (int i = 1; i <= kStrategyCount; ++i) {
        // Example: 1234 out of a total of 8760 is 14.0867 percent, which is stored as 14.1.
        const auto share = static_cast<float>(100.0 * p[i] / total);
        p[i] = static_cast<float>(RoundHalfEven(10.0 * share) / 10.0);
    }
    return p;
}

std::array<int, 3> LargestStrategies(const StrategyTable& percent) {
    std::array<int, 3> largest{};
    largest[0] = LargestAmong(percent, largest, false);
    largest[1] = LargestAmong(percent, largest, true);
    largest[2] = LargestAmong(percent, largest, true);
    if (percent[largest[2]] == 0.0F) largest[2] = 0;
    if (percent[largest[1]] == 0.0F) largest[1] = 0;
    return largest;
}

}  // namespace klimora
