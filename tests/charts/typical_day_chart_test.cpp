/*
 * Tests the monthly typical-day chart: the per-month hourly means of temperature and humidity, the
 * temperature axis chosen from them, and the drawn curves, comfort band and month names. Each test
 * fills a started workspace's year through FillYear. The drawing tests compute the profiles and
 * axis themselves and read panel pixels at the positions TypicalDayPlot gives for each month.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "charts/typical_day/typical_day_chart.h"
#include "tests/charts/chart_test_support.h"
#include "tests/charts/text_probe.h"

namespace klimora {
namespace {

// These must equal the colours the chart draws with, since pixels are compared exactly.
constexpr Colour kTemperatureRed = RGB(200, 0, 0);
constexpr Colour kHumidityBlue = RGB(0, 0, 255);
constexpr Colour kComfortShade = RGB(255, 255, 160);

// Fills all 31 days of every month, including days a month does not have, so the profile code must
// limit each mean to the month's own length.
void FillYear(ClimateYear& year, const auto& temperatureOf, const auto& humidityOf) {
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            for (int hour = 1; hour <= 24; ++hour) {
                year.HourDBT[month][day][hour] = static_cast<float>(temperatureOf(month, day, hour));
                year.HourRH[month][day][hour] = static_cast<float>(humidityOf(month, day, hour));
            }
        }
    }
}

TEST(MonthlyDayProfiles, EachHourIsTheMeanOverTheMonthsOwnDays) {
    auto workspace = test::StartedWorkspace();
    ClimateYear& year = workspace->Year;
    // Day d of month m at hour h: 10 m + h + d; the mean of d over the
    // month's days is (days + 1) / 2. Days past the month's end must not
    // count, nor a missing value.
    FillYear(year, [](int m, int d, int h) { return 10.0 * m + h + d; },
             [](int, int d, int h) { return d > 28 ? 1000.0 : 2.0 * h; });
    // April's hour 5 then averages only days 1 to 29, whose mean is 15, so the NaN must be skipped
    // rather than counted.
    year.HourDBT[4][30][5] = std::nanf("");
    const MonthlyDayProfiles profiles = ComputeMonthlyDayProfiles(year, workspace->Tables);
    for (int month = 1; month <= 12; ++month) {
        const int days = workspace->Tables.MonthDays[month];
        for (int hour = 1; hour <= 24; ++hour) {
            double expected = 10.0 * month + hour + (days + 1) / 2.0;
            if (month == 4 && hour == 5) expected = 10.0 * month + hour + 15.0;  // days 1..29
            EXPECT_NEAR(profiles.Temperature[month][hour], expected, 1e-9) << month << " " << hour;
        }
        // Hour 0 repeats hour 24, so each curve starts and ends the day at the same value.
        EXPECT_EQ(profiles.Temperature[month][0], profiles.Temperature[month][24]);
    }
    EXPECT_NEAR(profiles.Humidity[2][7], 14.0, 1e-9);            // February: 28 days
    // January's days 29 to 31 hold 1000, so its mean is pulled far above 14, while February's 28
    // days never reach them.
    EXPECT_NEAR(profiles.Humidity[1][7], (28 * 14.0 + 3 * 1000.0) / 31, 1e-9);
}

TEST(MonthlyTypicalDayChart, TemperatureAxisTakesWholeStepsAroundTheYear) {
    struct Case {
        double Lowest, Highest;
        double Low, High, Step;
    };
    // Limits round outward to multiples of the step: 5.3..30.2 with step 5 gives 5..35, -12..8
    // gives -15..10, and a flat 20..20 widens to 19..21.
    for (const Case& c : std::vector<Case>{{20, 20, 19, 21, 1},
                                           {3.2, 8.9, 3, 9, 1},
                                           {5.3, 30.2, 5, 35, 5},
                                           {-12, 8, -15, 10, 5},
                                           {-40, 35, -40, 40, 20}}) {
        MonthlyDayProfiles profiles;
        // Every hour of every month, hour 0 included, sits at the lowest value, and one July hour
        // carries the highest.
        for (int month = 1; month <= 12; ++month) profiles.Temperature[month].fill(c.Lowest);
        profiles.Temperature[7][15] = c.Highest;
        const TypicalDayAxis axis = TypicalDayAxisOf(profiles);
        EXPECT_EQ(axis.Low, c.Low) << c.Lowest << ".." << c.Highest;
        EXPECT_EQ(axis.High, c.High) << c.Lowest << ".." << c.Highest;
        EXPECT_EQ(axis.Step, c.Step) << c.Lowest << ".." << c.Highest;
    }
}

TEST(MonthlyTypicalDayChart, ConstantYearGivesFlatCurvesAtItsValues) {
    auto workspace = test::StartedWorkspace();
    FillYear(workspace->Year, [](int, int, int) { return 12.5; }, [](int, int, int) { return 70.0; });
    ChartCanvas panel;
    DrawMonthlyTypicalDayChart(*workspace, panel);
    const TypicalDayAxis axis = TypicalDayAxisOf(ComputeMonthlyDayProfiles(workspace->Year, workspace->Tables));
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        const TypicalDayPlot plot = TypicalDayPlot::OfMonth(month);
        const float temperatureY = plot.TemperatureY(axis, 12.5);
        const float humidityY = plot.HumidityY(70.0);
        // The two curves lie more than 6 pixels apart, so neither can cover the other at the
        // sampled points or within the 3-pixel checks.
        ASSERT_GT(std::fabs(temperatureY - humidityY), 6.0F);
        for (double hour = 0.5; hour < 24.0; hour += 0.5) {
            const float x = plot.X(hour);
            EXPECT_EQ(panel.Point(x, temperatureY), kTemperatureRed) << hour;
            EXPECT_EQ(panel.Point(x, humidityY), kHumidityBlue) << hour;
            // Nothing of either curve a few pixels off its line.
            for (const float offset : {-3.0F, 3.0F}) {
                EXPECT_NE(panel.Point(x, temperatureY + offset), kTemperatureRed) << hour;
                EXPECT_NE(panel.Point(x, humidityY + offset), kHumidityBlue) << hour;
            }
        }
    }
}

TEST(MonthlyTypicalDayChart, ShadesTheComfortRangeAndNamesTheMonths) {
    // Cold nights at 10 degC and hot afternoons at 35 degC, humidity 90 %:
    // the axis runs 10..35 and the comfort range 18..29 lies inside it.
    auto workspace = test::StartedWorkspace();
    FillYear(workspace->Year, [](int, int, int h) { return h <= 12 ? 10.0 : 35.0; },
             [](int, int, int) { return 90.0; });
    ChartCanvas panel;
    DrawMonthlyTypicalDayChart(*workspace, panel);
    // Hours 1 to 12 at 10 and hours 13 to 24 at 35 give an axis of 10..35 with step 5. The assert
    // confirms this before any pixels are read against it.
    const TypicalDayAxis axis{10.0, 35.0, 5.0};
    ASSERT_EQ(TypicalDayAxisOf(ComputeMonthlyDayProfiles(workspace->Year, workspace->Tables)).Low, axis.Low);
    ChartCanvas measure;
    measure.FontSize = 8.0F;
    measure.FontBold = true;
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        const TypicalDayPlot plot = TypicalDayPlot::OfMonth(month);
        const float x = plot.X(9.0);
        // At hour 9 the band is shaded at 18.5, 23.5 and 28.5, while 16.5 and 29.5 lie outside it
        // and stay white.
        for (const double inside : {18.5, 23.5, 28.5}) {
            EXPECT_EQ(panel.Point(x, plot.TemperatureY(axis, inside)), kComfortShade) << inside;
        }
        for (const double outside : {16.5, 29.5}) {
            EXPECT_EQ(panel.Point(x, plot.TemperatureY(axis, outside)), kWhite) << outside;
        }
        const QString name = QString::fromStdString(workspace->Tables.MonthName[month]);
        // Each month name is bold size 8, centred on its plot and 14 pixels above the plot's top.
        EXPECT_TRUE(test::ShowsTextAt(panel, (plot.Left + plot.Right) / 2 - measure.TextWidth(name) / 2,
                                      plot.Top - 14, name, 8.0F, true));
    }
}

}  // namespace
}  // namespace klimora
