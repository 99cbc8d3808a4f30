/*
 * Checks two steps of the strategy chart. First, hour counts per zone become one-decimal
 * percentages per strategy, where one zone's hours can count toward several strategies. Second,
 * the three largest strategies are picked for display. Each test runs a table of named cases and
 * prints the case name on failure.
 */
#include "charts/bioclimatic/strategy_percentages.h"

#include <gtest/gtest.h>

#include <vector>

namespace klimora {
namespace {

struct PercentCase {
    const char* what;
    std::vector<std::pair<int, int>> counts;   // zone, hours
    std::vector<std::pair<int, float>> shown;  // strategy, percent (others 0)
};

TEST(StrategyPercentages, OverlapsRoundingAndEmptyYears) {
    // One hour in 400 is 0.25 %, which shows as 0.2, and 399 hours give 99.75, which shows as
    // 99.8: both ties round to the even digit.
    const PercentCase cases[] = {
        {"all in C", {{3, 100}}, {{2, 50.0F}, {3, 50.0F}}},
        {"all in G", {{7, 90}}, {{7, 33.3F}, {8, 33.3F}, {9, 33.3F}}},
        {"H also counts under I", {{8, 10}, {5, 10}}, {{5, 33.3F}, {8, 33.3F}, {9, 33.3F}}},
        {"one hour in 400 rounds half to even", {{1, 1}, {5, 399}}, {{1, 0.2F}, {5, 99.8F}}},
        {"no hour counted", {}, {}},
    };
    for (const PercentCase& c : cases) {
        ZoneCounts counts{};
        for (const auto& [zone, hours] : c.counts) counts[zone] = static_cast<std::int16_t>(hours);
        StrategyTable expected{};
        for (const auto& [strategy, percent] : c.shown) expected[strategy] = percent;
        const StrategyTable shown = PercentagesFromCounts(counts);
        // Index 0 is compared too, so it must stay 0 in every case.
        for (int i = 0; i <= kStrategyCount; ++i)
            EXPECT_FLOAT_EQ(shown[i], expected[i]) << c.what << ", strategy " << i;
    }
}

struct LargestCase {
    const char* what;
    StrategyTable percent;
    std::array<int, 3> largest;
};

TEST(StrategyPercentages, ThreeLargestWithTiesAndZeros) {
    // An all-zero table still names strategy 1 first, and a 0 in second or third place means no
    // strategy is shown there.
    const LargestCase cases[] = {
        {"all zero keeps only A", {}, {1, 0, 0}},
        {"tie for first: lower index first", {0, 40, 0, 0, 0, 40, 0, 0, 0, 20, 0}, {1, 5, 9}},
        {"tie for second: higher index wins", {0, 10, 50, 0, 10, 0, 10, 0, 0, 0, 0}, {2, 6, 4}},
        {"zero third is dropped", {0, 0, 0, 0, 0, 80, 20, 0, 0, 0, 0}, {5, 6, 0}},
        {"zero second and third are dropped", {0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0}, {7, 0, 0}},
    };
    for (const LargestCase& c : cases) {
        EXPECT_EQ(LargestStrategies(c.percent), c.largest) << c.what;
    }
}

}  // namespace
}  // namespace klimora
