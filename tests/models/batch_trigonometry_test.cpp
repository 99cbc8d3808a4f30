/*
 * Checks the batch trigonometric functions against their std scalar counterparts, requiring each
 * result to stay within BatchErrorBound of the exact value, and checks that a batch may write over
 * its own input. RoundsToSameFloat is checked on either side of the midpoint between 1 and the
 * next float.
 */
#include "models/batch_trigonometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace klimora {
namespace {

// One batch function, its scalar reference, and the argument range from first up to, but not
// including, last.
struct Case {
    std::string name;
    void (*batch)(std::span<const double>, std::span<double>);
    double (*scalar)(double);
    double first, last;
};

// Every batch function stays within its stated bound of the scalar function,
// over dense arguments with odd counts (the lanes and the remainder), across
// zeros, poles and the large arguments of the arc tangent.
TEST(BatchTrigonometry, StaysWithinItsBoundOfTheScalarFunctions) {
    const Case cases[] = {
        {"cos", BatchCos, [](double x) { return std::cos(x); }, -7.0, 7.0},
        {"sin", BatchSin, [](double x) { return std::sin(x); }, -7.0, 7.0},
        {"tan", BatchTan, [](double x) { return std::tan(x); }, -1.6, 1.6},
        {"atan", BatchAtan, [](double x) { return std::atan(x); }, -1.0e6, 1.0e6},
        {"atan near 0", BatchAtan, [](double x) { return std::atan(x); }, -1.0e-3, 1.0e-3},
    };
    for (const Case& c : cases) {
        // An empty batch, a single value, small odd counts, and one large odd count.
        for (const std::size_t count : {0U, 1U, 2U, 3U, 5U, 100003U}) {
            std::vector<double> in(count), out(count);
            for (std::size_t i = 0; i < count; ++i) {
                // Arguments are evenly spaced from first with step (last - first) / count; count 5
                // over cos's -7 to 7 gives -7, -4.2, -1.4, 1.4 and 4.2.
                in[i] = c.first + (c.last - c.first) * static_cast<double>(i) / static_cast<double>(count);
            }
            c.batch(in, out);
            for (std::size_t i = 0; i < count; ++i) {
                const double exact = c.scalar(in[i]);
                ASSERT_LE(std::fabs(out[i] - exact), BatchErrorBound(exact))
                    << c.name << "(" << in[i] << ") of " << count;
            }
        }
    }
}

TEST(BatchTrigonometry, BatchMayRunInPlace) {
    std::vector<double> values{0.0, 0.5, 1.0, 2.0, 3.0};
    BatchCos(values, values);
    // cos 0 must come out exactly 1 even when output and input share storage.
    EXPECT_EQ(values[0], 1.0);
    EXPECT_NEAR(values[4], std::cos(3.0), BatchErrorBound(std::cos(3.0)));
}

TEST(RoundsToSameFloat, IsFalseOnlyWhereTheBoundReachesAnotherFloat) {
    const double one = 1.0;
    const double halfwayAboveOne = 1.0 + 0x1p-24;  // midway between 1 and the next float
    EXPECT_TRUE(RoundsToSameFloat(one, 0x1p-30));
    EXPECT_TRUE(RoundsToSameFloat(one, 0.0));
    // From the midpoint, any positive bound reaches the next float, so the answer is false; the
    // negative midpoint behaves the same way.
    EXPECT_FALSE(RoundsToSameFloat(halfwayAboveOne, 0x1p-40));
    EXPECT_TRUE(RoundsToSameFloat(halfwayAboveOne - 0x1p-30, 0x1p-40));
    EXPECT_FALSE(RoundsToSameFloat(halfwayAboveOne - 0x1p-30, 0x1p-29));
    EXPECT_FALSE(RoundsToSameFloat(-halfwayAboveOne, 0x1p-40));
}

}  // namespace
}  // namespace klimora
