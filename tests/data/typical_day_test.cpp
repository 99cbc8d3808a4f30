#include "data/synthesis/typical_day.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/startup.h"
#include "data/synthesis/daily_shape.h"
#include "models/solar_geometry.h"

namespace klimora {
namespace {

// A started workspace whose year has hourly temperatures
// day-of-year / 16 + hourly(hour) for every day, at a latitude.
template <typename Hourly>
std::unique_ptr<Workspace> YearOf(float latitude, Hourly hourly) {
    auto workspace = std::make_unique<Workspace>();
    StartUp(*workspace);
    SetLatitude(workspace->Year, latitude);
    const ConstantTables& tables = workspace->Tables;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= tables.MonthDays[month]; ++day) {
            const int n = tables.MonthStart[month] + day;
            for (int hour = 1; hour <= 24; ++hour) {
                workspace->Year.HourDBT[month][day][hour] = static_cast<float>(n) / 16.0F + hourly(hour);
            }
        }
    }
    return workspace;
}

float SunriseOf(const Workspace& workspace, int day) {
    SolarState sun;
    sun.DayOfYear = static_cast<std::int16_t>(day);
    ComputeDaySun(sun, workspace.Tables.Declination, workspace.Year.LatitudeRad);
    return sun.Day.Sunrise;
}

TEST(WeeklyTypicalDay, AveragesTheWeekAndShapesItForTheSunriseOfItsLastDay) {
    // Hours 1..24 at 1..24 degrees above n / 16: midnight extrapolates to 0
    // above it, so the week's mean runs from c to c + 24 (c = (7w - 3) / 16).
    auto workspace = YearOf(60.0F, [](int hour) { return static_cast<float>(hour); });
    ComputeWeeklyTypicalDay(workspace->Year, workspace->State, workspace->Tables);
    const ClimateYear& year = workspace->Year;
    EXPECT_EQ(year.HourDBT[3][1][0], 60.0F / 16.0F);  // 2 x hour 1 - hour 2
    for (const int week : {5, 12, 20, 33, 40, 47}) {
        const float low = static_cast<float>(7 * week - 3) / 16.0F;
        const float sunrise = SunriseOf(*workspace, 7 * week);
        // At 60 N the first day of a week rises visibly earlier or later.
        ASSERT_GT(std::abs(sunrise - SunriseOf(*workspace, 7 * week - 6)), 0.05F) << week;
        for (int day = 7 * week - 6; day <= 7 * week; ++day) {
            const auto& row = year.WeekTenMin[day];
            for (int hour = 0; hour <= 24; ++hour) {
                const float t = hour < sunrise ? static_cast<float>(hour) + 24.0F : static_cast<float>(hour);
                EXPECT_NEAR(row[6 * hour], low + 24.0F * DailyShape(t, sunrise), 2e-5)
                    << "day " << day << " hour " << hour;
            }
            for (int step = 1; step < 144; step += 6) {
                const float rise = (row[step + 5] - row[step - 1]) / 6.0F;
                for (int q = step; q < step + 5; ++q) EXPECT_NEAR(row[q] - row[q - 1], rise, 1e-4) << q;
            }
            EXPECT_EQ(row, year.WeekTenMin[7 * week]);
        }
    }
    EXPECT_EQ(workspace->State.TypDayMode, "Semanal");
    EXPECT_EQ(workspace->State.Sun.DayOfYear, 364);
}

TEST(WeeklyTypicalDay, FlatWeeksGiveTheirMeanAndDay365TheMeanOfTheLastSevenDays) {
    // Each day constant at n / 16: every week is flat at its middle day's
    // value, and day 365 at that of days 359..365, whatever its row held.
    auto workspace = YearOf(-33.9F, [](int) { return 0.0F; });
    workspace->Year.WeekTenMin[365].fill(7.5F);
    ComputeWeeklyTypicalDay(workspace->Year, workspace->State, workspace->Tables);
    const ClimateYear& year = workspace->Year;
    for (int day = 1; day <= 364; ++day) {
        const float mean = static_cast<float>(7 * ((day + 6) / 7) - 3) / 16.0F;
        for (const float value : year.WeekTenMin[day]) ASSERT_EQ(value, mean) << "day " << day;
    }
    for (const float value : year.WeekTenMin[365]) EXPECT_EQ(value, 362.0F / 16.0F);
    EXPECT_EQ(year.HourDBT[12][31][0], 365.0F / 16.0F);
    EXPECT_EQ(workspace->State.Sun.DayOfYear, 364);
}

TEST(WeeklyTypicalDay, Day365IsShapedForItsOwnSunrise) {
    auto workspace = YearOf(60.0F, [](int hour) { return static_cast<float>(hour); });
    ComputeWeeklyTypicalDay(workspace->Year, workspace->State, workspace->Tables);
    const auto& row = workspace->Year.WeekTenMin[365];
    const float sunrise = SunriseOf(*workspace, 365);
    for (int hour = 0; hour <= 24; ++hour) {
        const float t = hour < sunrise ? static_cast<float>(hour) + 24.0F : static_cast<float>(hour);
        EXPECT_NEAR(row[6 * hour], 362.0F / 16.0F + 24.0F * DailyShape(t, sunrise), 2e-5) << hour;
    }
}

}  // namespace
}  // namespace klimora
