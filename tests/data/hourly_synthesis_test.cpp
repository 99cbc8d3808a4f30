/*
 * Builds synthetic years from constant daily temperature and humidity extremes and checks the
 * hourly curves that SynthesiseHourlyYear draws from them. Synthesis runs StartUp, sets the
 * latitude and fills all 365 days, so a test may change days after constructing it but must do so
 * before Run. Dbt and Rh find a day's month with MonthOfDay and index the hourly tables by the
 * day's offset from MonthStart. For example, day 60 is 1 March and lands in HourDBT[3][1].
 * Expected values are built from FirstWholeHourFrom and DailyShape, so the tests follow the
 * sunrise-hour rule the synthesis uses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/workspace.h"
#include "data/startup.h"
#include "data/synthesis/daily_shape.h"
#include "data/synthesis/hourly_synthesis.h"
#include "models/solar_geometry.h"

namespace klimora {
namespace {

struct Synthesis {
    std::unique_ptr<Workspace> workspace = std::make_unique<Workspace>();

    // Humidity extremes are narrowed to int16, the type the day tables store.
    Synthesis(float latitude, float tmin, float tmax, int rhMin, int rhMax) {
        StartUp(*workspace);
        SetLatitude(workspace->Year, latitude);
        for (int n = 1; n <= 365; ++n) {
            workspace->Year.DayTmin[n] = tmin;
            workspace->Year.DayTmax[n] = tmax;
            workspace->Year.DayRHmin[n] = static_cast<std::int16_t>(rhMin);
            workspace->Year.DayRHmax[n] = static_cast<std::int16_t>(rhMax);
        }
    }
    void Run() { SynthesiseHourlyYear(workspace->Year, workspace->State.Sun, workspace->Tables); }
    ClimateYear& Year() { return workspace->Year; }
    const std::array<float, 25>& Dbt(int n) {
        const int m = MonthOfDay(workspace->Tables, n);
        return workspace->Year.HourDBT[m][n - workspace->Tables.MonthStart[m]];
    }
    const std::array<float, 25>& Rh(int n) {
        const int m = MonthOfDay(workspace->Tables, n);
        return workspace->Year.HourRH[m][n - workspace->Tables.MonthStart[m]];
    }
};

// Slot 0 is skipped so the result is an hour from 1 to 24; on ties min_element and max_element
// return the earliest hour.
int HourOfMin(const std::array<float, 25>& hours) {
    return static_cast<int>(std::min_element(hours.begin() + 1, hours.end()) - hours.begin());
}
int HourOfMax(const std::array<float, 25>& hours) {
    return static_cast<int>(std::max_element(hours.begin() + 1, hours.end()) - hours.begin());
}

TEST(HourlySynthesis, ColdestHourIsTheFirstWholeHourAfterSunrise) {
    // Latitudes and days whose sunrise falls on, just after or well before
    // a whole hour; the coldest hour is the sunrise hour, where the shape is 0.
    for (const float latitude : {0.0F, 38.7F, -33.9F, 52.5F, 60.2F}) {
        Synthesis synthesis(latitude, -3.0F, 17.0F, 30, 90);
        synthesis.Run();
        for (const int n : {1, 80, 172, 266, 355, 365}) {
            const float sunrise = synthesis.workspace->State.Sun.SunriseDay[n];
            // hs is the whole hour at which the shape is 0, which makes it the day's coldest hour.
            const int hs = FirstWholeHourFrom(sunrise);
            const auto& dbt = synthesis.Dbt(n);
            EXPECT_EQ(HourOfMin(dbt), hs) << latitude << " day " << n << " sunrise " << sunrise;
            EXPECT_NEAR(dbt[hs], -3.0F, 1e-4) << latitude << " day " << n;
            // Hourly sampling can miss the exact peak, so the largest hour may lie up to one
            // degree below tmax but never above it.
            EXPECT_LE(*std::max_element(dbt.begin() + 1, dbt.end()), 17.0F + 1e-4);
            EXPECT_GE(*std::max_element(dbt.begin() + 1, dbt.end()), 17.0F - 1.0F);
            // The small hours continue the previous night's fall.
            for (int h = 1; h < hs; ++h) {
                // Before hs the shape is evaluated at h + 24, the previous night's tail; for
                // example, h = 3 with hs = 6 uses 27, scaled by the 20-degree range.
                EXPECT_NEAR(dbt[h], -3.0F + 20.0F * DailyShape(static_cast<float>(h + 24), hs), 1e-5) << h;
                if (h > 1) {
                    // Each small hour must be strictly colder than the one before.
                    EXPECT_LT(dbt[h], dbt[h - 1]) << latitude << " day " << n << " hour " << h;
                }
            }
        }
    }
}

TEST(HourlySynthesis, EquatorSunriseAtSixPutsTheMinimumAtSixAndThePeakMidAfternoon) {
    Synthesis synthesis(0.0F, 20.0F, 30.0F, 50, 90);
    synthesis.Run();
    EXPECT_FLOAT_EQ(synthesis.workspace->State.Sun.SunriseDay[100], 6.0F);
    const auto& dbt = synthesis.Dbt(100);
    EXPECT_EQ(HourOfMin(dbt), 6);
    EXPECT_FLOAT_EQ(dbt[6], 20.0F);
    // The rising branch peaks at sunrise + 13 - 0.75 sunrise = 14:30.
    EXPECT_TRUE(HourOfMax(dbt) == 14 || HourOfMax(dbt) == 15) << HourOfMax(dbt);
    // Hours 14 and 15 lie half an hour either side of the 14:30 peak and are expected to agree
    // within 1e-4.
    EXPECT_NEAR(dbt[14], dbt[15], 1e-4);
    // The evening keeps falling, so midnight is colder than 18:00.
    EXPECT_LT(dbt[24], dbt[18]);
}

TEST(HourlySynthesis, HumidityMirrorsTemperatureAndMayOvershootTheDailyRange) {
    struct Case {
        int rhMin;
        int rhMax;
        int usedMin;
        int usedMax;
    };
    // Stored extremes outside 5..99 are used clamped; the stored values stay.
    const Case cases[] = {{30, 80, 30, 80}, {2, 100, 5, 99}, {90, 40, 40, 90}, {0, 3, 5, 5}};
    for (const Case& c : cases) {
        Synthesis synthesis(45.0F, 5.0F, 15.0F, c.rhMin, c.rhMax);
        synthesis.Run();
        // For example, {2, 100} is used as 5..99, a range of 94.
        const float range = static_cast<float>(c.usedMax - c.usedMin);
        const auto& dbt = synthesis.Dbt(200);
        const auto& rh = synthesis.Rh(200);
        // At the coldest hour the warming cubic gives y(0) = 1.00062.
        EXPECT_NEAR(rh[HourOfMin(dbt)], c.usedMin + range * 1.00062F, 1e-4) << c.rhMin << "/" << c.rhMax;
        if (range > 0) {
            EXPECT_GT(rh[HourOfMin(dbt)], c.usedMax) << c.rhMin;  // not clamped
            // The warmest hour must sit within 5 percent of the range above the low end.
            EXPECT_LT(rh[HourOfMax(dbt)], c.usedMin + 0.05F * range) << c.rhMin;
        }
        // No hour may overshoot either end by more than 1 percent of the range.
        for (int h = 1; h <= 24; ++h) {
            EXPECT_GE(rh[h], c.usedMin - 0.01F * range) << h;
            EXPECT_LE(rh[h], c.usedMax + 0.01F * range) << h;
        }
        // Clamping applies only to the values used; the stored day extremes must be unchanged.
        EXPECT_EQ(synthesis.Year().DayRHmin[200], c.rhMin);
        EXPECT_EQ(synthesis.Year().DayRHmax[200], c.rhMax);
    }
}

TEST(HourlySynthesis, FlatDayHasEqualHoursAndDaytimeHumidityOnlyAtHourOne) {
    Synthesis synthesis(40.0F, 12.5F, 12.5F, 40, 80);
    synthesis.Run();
    const auto& dbt = synthesis.Dbt(150);
    const auto& rh = synthesis.Rh(150);
    const float sunrise = synthesis.workspace->State.Sun.SunriseDay[150];
    const int hs = FirstWholeHourFrom(sunrise);
    for (int h = 1; h <= 24; ++h) {
        EXPECT_FLOAT_EQ(dbt[h], 12.5F) << h;
        // The shape argument follows the synthesis: hours before the sunrise hour take h + 24.
        const float f = DailyShape(static_cast<float>(h < hs ? h + 24 : h), hs);
        // Hour 1 alone takes the two-term curve, and every other hour takes the cubic; with
        // extremes 40 and 80 the humidity is 40 + 40 y.
        const double y = h == 1 ? 1.00062F + -1.00745F * f
                                : 1.0011F + -0.58994F * f + -0.80439F * f * f + 0.39796 * f * f * f;
        EXPECT_NEAR(rh[h], 40.0 + 40.0 * y, 1e-4) << h;
    }
}

TEST(HourlySynthesis, EveryDayLandsInItsMonthAndOtherSeriesAreKept) {
    Synthesis synthesis(-20.0F, 0.0F, 0.0F, 50, 50);
    for (int n = 1; n <= 365; ++n) {
        // Each day gets minimum n, so a day written into the wrong month or slot shows up as a
        // mismatched minimum.
        synthesis.Year().DayTmin[n] = static_cast<float>(n);
        synthesis.Year().DayTmax[n] = static_cast<float>(n) + 5.0F;
    }
    // Seeds a radiation value and the unused hour-0 slot, both of which the run must leave as they
    // are.
    synthesis.Year().HourGlobal[3][1][12] = 640.0F;
    synthesis.Year().HourDBT[3][1][0] = -1.0F;
    synthesis.Run();
    for (int n = 1; n <= 365; ++n) {
        const auto& dbt = synthesis.Dbt(n);
        ASSERT_NEAR(*std::min_element(dbt.begin() + 1, dbt.end()), n, 1e-3) << n;
        ASSERT_GT(synthesis.workspace->State.Sun.SunriseDay[n], 5.0F) << n;
    }
    // The sun state is left on the last day processed.
    EXPECT_EQ(synthesis.workspace->State.Sun.DayOfYear, 365);
    EXPECT_FLOAT_EQ(synthesis.Year().HourGlobal[3][1][12], 640.0F);
    EXPECT_FLOAT_EQ(synthesis.Year().HourDBT[3][1][0], -1.0F);
    // Slot 6 of 1 March holds that day's minimum of 60, so hour 6 is its coldest hour.
    EXPECT_FLOAT_EQ(synthesis.Year().HourDBT[3][1][6], 60.0F);  // 1 March is day 60
}

}  // namespace
}  // namespace klimora
