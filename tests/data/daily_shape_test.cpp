/*
 * Checks DailyShape(t, sunrise), a curve from 0 to 1 over the 24 hours from one sunrise to the
 * next, with t in hours that may go past 24. The tests cover its fixed points, a steady rise to
 * the peak and a fall after it, and the absence of a jump where its night part takes over.
 */
#include "data/synthesis/daily_shape.h"

#include <gtest/gtest.h>

namespace klimora {
namespace {

TEST(DailyShape, IsZeroAtSunriseOneAtThePeakAndZeroAgainAtTheNextSunrise) {
    struct Case {
        float sunrise;
        float t;
        float expected;
    };
    // The peak comes 13 - 0.75 s hours after a sunrise s.
    const Case cases[] = {{6.0F, 6.0F, 0.0F},   {6.0F, 14.5F, 1.0F}, {6.0F, 30.0F, 0.0F},
                          {5.0F, 14.25F, 1.0F}, {5.0F, 29.0F, 0.0F}, {7.0F, 14.75F, 1.0F},
                          {4.0F, 4.0F, 0.0F},   {4.0F, 14.0F, 1.0F}, {8.0F, 32.0F, 0.0F}};
    for (const Case& c : cases) {
        EXPECT_NEAR(DailyShape(c.t, c.sunrise), c.expected, 1e-6) << "s " << c.sunrise << " t " << c.t;
    }
}

TEST(DailyShape, RisesToThePeakThenFallsThroughTheNightWithoutAJumpAtTheSwitch) {
    for (const float sunrise : {4.0F, 5.0F, 6.0F, 7.0F, 8.0F}) {
        // For sunrise 6, the peak falls at 6 + 13 - 4.5 = 14.5 and the switch at 18 - 1.5 = 16.5.
        const float peak = sunrise + 13.0F - 0.75F * sunrise;
        const float switchTime = 18.0F - sunrise / 4.0F;
        float previous = DailyShape(sunrise, sunrise);
        // Quarter hours are exact in binary floating point, so t lands exactly on the peak and on
        // sunrise + 24.
        for (float t = sunrise + 0.25F; t <= sunrise + 24.0F; t += 0.25F) {
            const float f = DailyShape(t, sunrise);
            EXPECT_GE(f, 0.0F) << t;
            EXPECT_LE(f, 1.0F) << t;
            if (t <= peak) {
                EXPECT_GT(f, previous) << "rising at " << t << " s " << sunrise;
            } else {
                EXPECT_LT(f, previous) << "falling at " << t << " s " << sunrise;
            }
            previous = f;
        }
        const float before = DailyShape(switchTime, sunrise);
        const float after = DailyShape(switchTime + 1e-3F, sunrise);
        EXPECT_NEAR(before, after, 0.02) << "switch at s " << sunrise;
    }
}

}  // namespace
}  // namespace klimora
