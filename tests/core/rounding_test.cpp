/*
 * Checks that half values round to the even neighbour in either sign and for a narrow target type,
 * and that the angle tables hold pi and the degree factors computed from 4 · atan(1).
 */
#include "core/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "core/angles.h"
#include "core/constant_tables.h"

namespace klimora {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbourInEitherSign) {
    struct Case {
        double value;
        int rounded;
    };
    const Case cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},   {-0.5, 0}, {-1.5, -2},
                          {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {67.5, 68}, {68.5, 68}};
    for (const Case& c : cases) {
        EXPECT_EQ(RoundHalfEvenTo<int>(c.value), c.rounded) << c.value;
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
    }
    // -32767.5 goes to the even -32768, the smallest std::int16_t value, so the result still fits.
    EXPECT_EQ(RoundHalfEvenTo<std::int16_t>(-32767.5), -32768);
}

TEST(AngleConstants, TablesHoldFourArctanOneAndItsDegreeFactors) {
    ConstantTables tables;
    BuildAngleConstants(tables);
    const double fourArctanOne = 4.0 * std::atan(1.0);
    // Compared exactly, so the tables must compute pi and both factors from this same expression.
    EXPECT_EQ(tables.Pi, fourArctanOne);
    EXPECT_EQ(tables.DegToRad, fourArctanOne / 180.0);
    EXPECT_EQ(tables.RadToDeg, 180.0 / fourArctanOne);
    EXPECT_EQ(kDegToRad, tables.DegToRad);
}

}  // namespace
}  // namespace klimora
