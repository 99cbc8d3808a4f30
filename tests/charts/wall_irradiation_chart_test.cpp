/*
 * Tests the wall irradiation chart against ComputeWallIrradiation: the bar lengths and value
 * labels per wall, the scale that sets the longest bar, and the table of every month. Each test
 * builds the same sunny year and passes the same albedo to both the computation and the drawing,
 * so the drawn values can be checked against the computed table.
 */
#include <gtest/gtest.h>

#include "charts/canvas/number_format.h"
#include "charts/surfaces/wall_irradiation_chart.h"
#include "tests/charts/chart_test_support.h"
#include "tests/charts/text_probe.h"

namespace klimora {
namespace {

using namespace wall_rose;

// These must equal the colours the chart uses to fill the bars and the selected table row.
constexpr Colour kBarOrange = RGB(255, 100, 0);
constexpr Colour kSelectedRow = RGB(255, 255, 192);
constexpr double kAlbedo = 0.24;

// A year at 45 degrees north on its zone meridian with the same clear hour
// all year round: the walls differ by the sun's path alone.
std::unique_ptr<Workspace> SunnyYear() {
    auto workspace = test::StartedWorkspace();
    ClimateYear& year = workspace->Year;
    SetLatitude(year, 45.0F);
    year.Longitude = 15.0F;
    year.TimeZone = 1.0F;
    year.HasHourlyIrradiance = true;
    year.StationTitle = "Sunnyvale";
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            for (int hour = 1; hour <= 24; ++hour) {
                year.HourGlobal[month][day][hour] = 400.0F;
                year.HourDirectNormal[month][day][hour] = 600.0F;
                year.HourDiffuse[month][day][hour] = 100.0F;
            }
        }
    }
    return workspace;
}

// Reads the pixel at a given distance along a wall's bar, measured the same way Along measures it.
Colour PointAlong(const ChartCanvas& panel, int wall, double distance) {
    const QPointF point = Along(wall, distance);
    return panel.Point(static_cast<float>(point.x()), static_cast<float>(point.y()));
}

TEST(WallIrradiationChart, BarsAndTheirValuesShowTheComputedTable) {
    const auto workspace = SunnyYear();
    const WallIrradiationTable table = ComputeWallIrradiation(workspace->Year, workspace->Tables, kAlbedo);
    const double scale = ScaleOf(table);
    // Makes sure June's values are not near zero, so its bars are long enough for the pixel checks
    // below.
    ASSERT_GT(table[6][4], 0.5);
    ChartCanvas measure;
    measure.FontSize = 8.0F;
    // Month 13 is the whole year's entry, alongside one summer month and one winter month.
    for (const int month : {6, 12, 13}) {
        SCOPED_TRACE(month);
        ChartCanvas panel;
        DrawWallIrradiationChart(*workspace, month, kAlbedo, panel);
        for (int wall = 0; wall < kWallCount; ++wall) {
            SCOPED_TRACE(wall);
            const double length = BarLength(table[month][wall], scale);
            // A two-pixel margin at each end allows for rounding at the bar's tips. Three pixels
            // beyond either end, the colour must no longer be orange.
            for (double along = kBarBase + 2; along <= kBarBase + length - 2; along += 1.0) {
                ASSERT_EQ(PointAlong(panel, wall, along), kBarOrange) << along;
            }
            EXPECT_NE(PointAlong(panel, wall, kBarBase + length + 3), kBarOrange);
            EXPECT_NE(PointAlong(panel, wall, kBarBase - 3), kBarOrange);
            const QString value = FormatFixed(table[month][wall], 2);
            // The value is centred kValueGap beyond the bar's tip, with two decimals in regular
            // size 8.
            const QPointF centre = Along(wall, kBarBase + length + kValueGap);
            EXPECT_TRUE(test::ShowsTextAt(panel, static_cast<float>(centre.x()) - measure.TextWidth(value) / 2,
                                          static_cast<float>(centre.y()) - measure.TextHeight(value) / 2, value,
                                          8.0F, false));
        }
    }
}

TEST(WallIrradiationChart, LongestBarBelongsToTheLargestValueOfAnyMonth) {
    const auto workspace = SunnyYear();
    const WallIrradiationTable table = ComputeWallIrradiation(workspace->Year, workspace->Tables, kAlbedo);
    double largest = 0.0;
    for (int month = 1; month <= 13; ++month) {
        for (const double value : table[month]) largest = std::max(largest, value);
    }
    // The scale is the largest value over months 1 to 13 and all walls, and that value draws a bar
    // of exactly kLongestBar. An all-zero table falls back to a scale of 1.
    EXPECT_EQ(ScaleOf(table), largest);
    EXPECT_EQ(BarLength(largest, ScaleOf(table)), kLongestBar);
    EXPECT_EQ(ScaleOf(WallIrradiationTable{}), 1.0);
}

TEST(WallIrradiationChart, TableListsEveryMonthAndMarksTheOneShown) {
    const auto workspace = SunnyYear();
    const WallIrradiationTable table = ComputeWallIrradiation(workspace->Year, workspace->Tables, kAlbedo);
    ChartCanvas panel;
    DrawWallIrradiationChart(*workspace, 3, kAlbedo, panel);
    ChartCanvas measure;
    measure.FontSize = 7.0F;
    for (int month = 1; month <= 13; ++month) {
        for (int wall = 0; wall < kWallCount; ++wall) {
            const QString value = FormatFixed(table[month][wall], 2);
            // Values are right-aligned to their wall's column at the row's top, in regular size 7.
            EXPECT_TRUE(test::ShowsTextAt(panel, wall_table::ColumnRight(wall) - measure.TextWidth(value),
                                          wall_table::RowTop(month), value, 7.0F, false))
                << month << " " << wall;
        }
    }
    // One pixel inside ColumnRight(-1) lies in each row's background, which is shaded only for the
    // shown month, 3.
    const float left = wall_table::ColumnRight(-1) - 1;
    EXPECT_EQ(panel.Point(left, wall_table::RowTop(3) + 1), kSelectedRow);
    EXPECT_EQ(panel.Point(left, wall_table::RowTop(4) + 1), kWhite);
}

}  // namespace
}  // namespace klimora
