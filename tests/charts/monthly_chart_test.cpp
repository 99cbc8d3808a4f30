/*
 * Checks the monthly chart and the statistics behind it. MonthlyAxisOf turns the monthly extremes
 * into an axis; DrawMonthlyChart paints twelve 33-pixel columns from x 136 with stacked
 * temperature bars, printed values, humidity markers, a title and captions;
 * DeriveMonthlyStatistics fills the monthly tables from the daily arrays. Pixel positions follow
 * the axis: y 382 stands for lo and 340 pixels span the range, so 40 degrees give 8.5 pixels a
 * degree and humidity gets 3.4 pixels a percent. Expected text is reprinted on a fresh canvas and
 * compared by region. DrawMonthlyChart rederives the tables only for a station year, and it clears
 * the panel and resets pen and font on each draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "charts/canvas/number_format.h"
#include "charts/monthly/monthly_chart.h"
#include "tests/charts/chart_test_support.h"

namespace klimora {
namespace {

using test::Pictures;

// Every month spans minimum..maximum except the two months that carry the
// year's extremes.
void SetMonthlyExtremes(ClimateYear& year, float lowest, float highest) {
    // Each month's five values lie one or two degrees inside lowest..highest until March's
    // absolute minimum and July's absolute maximum are set to the extremes.
    for (int month = 1; month <= 12; ++month) {
        year.MonTminAbs[month] = lowest + 1.0F;
        year.MonTmaxAbs[month] = highest - 1.0F;
        year.MonTminMean[month] = lowest + 2.0F;
        year.MonTmaxMean[month] = highest - 2.0F;
        year.MonTMean[month] = (lowest + highest) / 2.0F;
    }
    year.MonTminAbs[3] = lowest;
    year.MonTmaxAbs[7] = highest;
}

TEST(MonthlyChart, TemperatureAxisReachesOneWholeDegreeBeyondTheExtremes) {
    struct Case {
        float Lowest, Highest;
        float Low, High, Step;
    };
    // In each case lo is the floor of the lowest value less one, hi is the floor of the highest
    // plus one, and the step is a twentieth of the range. So -0.5..17.5 gives -2..18 with 20 / 20
    // = 1, and 10..30 gives 9..31 with 22 / 20 = 1.1.
    for (const Case& c : std::vector<Case>{{-3.2F, 34.7F, -5, 35, 2.0F},
                                           {10.0F, 30.0F, 9, 31, 1.1F},
                                           {-0.5F, 17.5F, -2, 18, 1.0F},
                                           {0.0F, 0.0F, -1, 1, 0.1F}}) {
        auto workspace = test::StartedWorkspace();
        SetMonthlyExtremes(workspace->Year, c.Lowest, c.Highest);
        // With both extremes at 0 the helper would put the minima above the maxima, so this case
        // uses an empty ClimateYear instead.
        if (c.Lowest == 0.0F && c.Highest == 0.0F) workspace->Year = ClimateYear{};
        const MonthlyTemperatureAxis axis = MonthlyAxisOf(workspace->Year);
        EXPECT_EQ(axis.Low, c.Low) << c.Lowest;
        EXPECT_EQ(axis.High, c.High) << c.Highest;
        // 1.1 and 0.1 have no exact float form, so the step is compared to within a few ulps.
        EXPECT_FLOAT_EQ(axis.Step, c.Step) << c.Lowest << ".." << c.Highest;
    }
}

// Draws the chart of a year whose extremes run from -3.2 to 34.7 degrees,
// so that lo = -5, hi = 35 and 8.5 pixels stand for a degree.
class MonthlyChartDrawn : public ::testing::Test {
protected:
    void SetUp() override {
        workspace_ = test::StartedWorkspace();
        workspace_->Year.StationTitle = "Testville";
        SetMonthlyExtremes(workspace_->Year, -3.2F, 34.7F);
        for (int month = 1; month <= 12; ++month) {
            workspace_->Year.MonRHmaxMean[month] = 90;
            workspace_->Year.MonRHminMean[month] = 40;
        }
    }
    // Draw fills panel_ from the workspace and the shared pictures; tests change the year before
    // calling it.
    void Draw() { DrawMonthlyChart(*workspace_, panel_, Pictures()); }

    std::unique_ptr<Workspace> workspace_;
    ChartCanvas panel_;
};

TEST_F(MonthlyChartDrawn, BarEndsSitAtTheirRoundedTemperaturePositions) {
    Draw();
    // July's column: x 334 to 367, centre 350.5; its grey bar runs from the
    // absolute maximum 34.7 (y 382 - 39.7 * 8.5 = 44.55, shown at 45) down to
    // the minimum of -2.2 (y 382 - 2.8 * 8.5 = 358.2, shown at 358).
    const float edge = 350.5F - 14.0F;
    // edge is 336.5, which rounds to the even 336, the column of the bar's black outline.
    EXPECT_EQ(panel_.Point(edge, 45), kBlack);
    EXPECT_EQ(panel_.Point(edge, 44), kWhite);
    EXPECT_EQ(panel_.Point(edge, 200), kBlack);
    EXPECT_EQ(panel_.Point(edge, 358), kBlack);
    EXPECT_EQ(panel_.Point(edge, 359), kWhite);
    EXPECT_EQ(panel_.Point(edge + 2, 50), RGB(200, 200, 200));
    // The red bar from the mean maximum 32.7 (y 61.55, shown at 62) to the
    // mean 15.75 (y 202.125, shown at 202); blue below it.
    EXPECT_EQ(panel_.Point(edge + 2, 61), RGB(200, 200, 200));
    EXPECT_EQ(panel_.Point(edge, 62), kBlack);
    // Rows 100 and 230 lie above and below the mean at 202, inside the red and blue parts of the
    // bar.
    EXPECT_EQ(panel_.Point(edge + 2, 100), RGB(200, 0, 0));
    EXPECT_EQ(panel_.Point(edge + 2, 230), RGB(0, 0, 200));
}

TEST_F(MonthlyChartDrawn, AxisLabelsReadTheTopAndBottomValuesAtTheirTicks) {
    Draw();
    struct Label {
        QString Text;
        float Anchor;  // right edge for the left axis, left edge for the right one
        bool RightAligned;
        float TickY;
    };
    // Left labels end at x 136, the first column's edge, and right labels start at 532 = 136 + 12
    // × 33. On a 2-degree step, 23.0 sits six ticks of 17 pixels below 35.0.
    for (const Label& label : std::vector<Label>{{"35.0  ", 136, true, 42},
                                                 {"-5.0  ", 136, true, 382},
                                                 {"23.0  ", 136, true, 42 + 17 * 6},
                                                 {"   100", 532, false, 42},
                                                 {"   0", 532, false, 382}}) {
        ChartCanvas expected;
        const float left = label.RightAligned ? label.Anchor - expected.TextWidth(label.Text) : label.Anchor;
        expected.CurrentX = left;
        expected.CurrentY = label.TickY - expected.TextHeight(label.Text) / 2;
        expected.PrintText(label.Text);
        // Only the band beside each axis is compared: columns 95..134 on the left or 534..575 on
        // the right.
        const int from = label.RightAligned ? 95 : 534;
        const int to = label.RightAligned ? 134 : 575;
        const int y = static_cast<int>(label.TickY);
        EXPECT_TRUE(test::SameRegion(expected, panel_, from, y - 7, to, y + 7)) << label.Text.toStdString();
        // Requiring ink stops two blank regions from passing as equal.
        EXPECT_GT(test::InkIn(panel_, from, y - 7, to, y + 7), 10) << label.Text.toStdString();
    }
}

// The first column right of `after` that holds black in rows top..bottom
// of the panel, or -1.
int FirstInkColumnAfter(const ChartCanvas& panel, int after, int top, int bottom) {
    // Looks at most 19 columns to the right, so a point any further off counts as missing.
    for (int x = after + 1; x < after + 20; ++x) {
        for (int y = top; y <= bottom; ++y) {
            if (panel.Point(x, y) == kBlack) return x;
        }
    }
    return -1;
}

TEST_F(MonthlyChartDrawn, BarValuesShowTheirDecimalPointApartFromTheDigitBeforeIt) {
    // Month m carries the digit m - 1 before the point in all five values;
    // the year reaches beyond them (month 11) so that the humidity markers
    // on the bottom line stay out of the way.
    workspace_->Year.MonTmaxAbs[11] = 39.5F;
    workspace_->Year.MonTminAbs[11] = -39.5F;
    for (int month = 1; month <= 10; ++month) {
        const float digit = static_cast<float>(month - 1);
        ClimateYear& year = workspace_->Year;
        year.MonRHmaxMean[month] = 0;
        year.MonRHminMean[month] = 0;
        year.MonTmaxAbs[month] = 20.5F + digit;
        year.MonTmaxMean[month] = 10.5F + digit;
        year.MonTMean[month] = 0.5F + digit;
        year.MonTminMean[month] = -10.5F - digit;
        year.MonTminAbs[month] = -20.5F - digit;
    }
    Draw();
    const MonthlyTemperatureAxis axis = MonthlyAxisOf(workspace_->Year);
    for (int month = 1; month <= 10; ++month) {
        // Month m's column starts at 136 + 33 (m - 1), and its centre is 16.5 further right.
        const float centre = 136.0F + 33.0F * static_cast<float>(month - 1) + 16.5F;
        const ClimateYear& year = workspace_->Year;
        struct Value {
            float Temperature;
            bool Above;  // printed below the top end of its bar
        };
        for (const Value v : {Value{year.MonTmaxAbs[month], true}, Value{year.MonTminAbs[month], false},
                              Value{year.MonTmaxMean[month], true}, Value{year.MonTMean[month], false},
                              Value{year.MonTminMean[month], false}}) {
            const QString text = FormatFixed(v.Temperature, 1, 2);
            // The value is centred using 1.5 pixels for each character plus two, so a
            // four-character text starts 9 pixels left of the centre.
            const float left = centre - static_cast<float>(text.size() + 2) * 6.0F / 4.0F;
            const auto barY = static_cast<float>(axis.BarY(v.Temperature));
            // The digits before the point printed alone: where they end, and
            // the rows they ink, which the point's rows lie within.
            ChartCanvas digits;
            digits.FontSize = 6.0F;
            digits.FontBold = true;
            // Values printed below the top of their bar start 0.6 pixels under it; the others
            // start 9 pixels above their bar's position.
            const float top = v.Above ? barY + 0.6F : barY - 9.0F;
            digits.CurrentX = left;
            digits.CurrentY = top;
            // Only the digits before the point are printed, in the chart's 6-point bold, to find
            // where they stop on the panel.
            digits.PrintText(text.left(text.indexOf('.')));
            int digitsEnd = -1, inkTop = 1000, inkBottom = -1;
            // Scans a 30 by 12 window from the text's corner for the last black column and the
            // rows that hold ink.
            for (int x = ToPixel(left); x < ToPixel(left) + 30; ++x) {
                for (int y = ToPixel(top); y < ToPixel(top) + 12; ++y) {
                    if (digits.Point(x, y) != kBlack) continue;
                    digitsEnd = x;
                    inkTop = std::min(inkTop, y);
                    inkBottom = std::max(inkBottom, y);
                }
            }
            ASSERT_GT(digitsEnd, 0) << text.toStdString();
            // The point must be the first black column 2 to 4 pixels after the digits, which
            // leaves at least one white column between them.
            const int point = FirstInkColumnAfter(panel_, digitsEnd, inkTop, inkBottom);
            EXPECT_GE(point, digitsEnd + 2) << text.toStdString() << ": no white column before the point";
            EXPECT_LE(point, digitsEnd + 4) << text.toStdString() << ": the point is missing";
        }
    }
}

TEST_F(MonthlyChartDrawn, TitleKeepsNineteenCharactersOfTheName) {
    const std::string nineteen = "Nineteen Characters";
    ASSERT_EQ(nineteen.size(), 19U);
    // Returns a copy of panel_ drawn with the given name, so that the three titles can be
    // compared.
    const auto titleOf = [&](const std::string& name) {
        workspace_->Year.StationTitle = name;
        Draw();
        return panel_;
    };
    const ChartCanvas whole = titleOf(nineteen);
    // The title lies in rows 0..38 across the panel's width.
    EXPECT_TRUE(test::SameRegion(whole, titleOf(nineteen + "X"), 0, 0, 617, 38))
        << "a twentieth character is cut";
    EXPECT_FALSE(test::SameRegion(whole, titleOf(nineteen.substr(0, 18)), 0, 0, 617, 38))
        << "the nineteenth character is shown";
}

TEST_F(MonthlyChartDrawn, MeanHumidityIsTheMidpointRoundedHalfToEven) {
    struct Case {
        std::int16_t Maximum, Minimum;
        std::int32_t Mean;
    };
    // The midpoints 67.5, 68.5, 68, 49.5 and 48.5 round to 68, 68, 68, 50 and 48: every half goes
    // to its even neighbour.
    const std::vector<Case> cases{{80, 55, 68}, {81, 56, 68}, {81, 55, 68}, {62, 37, 50}, {61, 36, 48}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        workspace_->Year.MonRHmaxMean[i + 1] = cases[i].Maximum;
        workspace_->Year.MonRHminMean[i + 1] = cases[i].Minimum;
    }
    Draw();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const int month = static_cast<int>(i) + 1;
        // Drawing stores the rounded mean back into MonRHMean.
        EXPECT_EQ(workspace_->Year.MonRHMean[month], cases[i].Mean) << "month " << month;
        // The grey curve's marker: white inside, black outline 2 pixels out.
        const float centre = 136.0F + 33.0F * static_cast<float>(month - 1) + 16.5F;
        // Humidity rises 3.4 pixels a percent from y 382, so a mean of 68 sits at 150.8.
        const float y = 382.0F - 3.4F * static_cast<float>(cases[i].Mean);
        EXPECT_EQ(panel_.Point(centre, y), kWhite) << "month " << month;
        EXPECT_EQ(panel_.Point(centre, y - 2), kBlack) << "month " << month;
        EXPECT_EQ(panel_.Point(centre, y + 2), kBlack) << "month " << month;
    }
}

// With a range of 20 degrees the temperature caption starts at row
// round(2.8 * 17 + 125) + 1 = 174; the humidity caption at
// round(2.8 * 17 + 134) + 1 = 182 + 1 = 183. Both are copied in the
// foreground colour.
TEST_F(MonthlyChartDrawn, AxisCaptionsAreCopiedInTheForegroundAtTheScaleDependentRow) {
    // 0.5..18.5 gives lo -1 and hi 19.
    SetMonthlyExtremes(workspace_->Year, 0.5F, 18.5F);
    ASSERT_EQ(MonthlyAxisOf(workspace_->Year).Range, 20.0F);
    const Colour foreground = RGB(0, 90, 0);
    panel_.ForeColor = foreground;
    Draw();
    struct Caption {
        PictureRect Source;
        int Left, Top;
    };
    for (const Caption& caption : std::vector<Caption>{{caption_rect::kMonthlyTemperature, 93, 174},
                                                       {caption_rect::kMonthlyHumidity, 561, 183}}) {
        int copied = 0;
        for (int row = caption.Source.Top; row <= caption.Source.Bottom; ++row) {
            for (int column = caption.Source.Left; column <= caption.Source.Right; ++column) {
                // Only the glyph's black pixels are checked, and each must come out in ForeColor
                // rather than black.
                if (PicturePoint(Pictures().CaptionGlyphImage, column, row) != kBlack) continue;
                const int x = caption.Left + column - caption.Source.Left;
                const int y = caption.Top + row - caption.Source.Top;
                EXPECT_EQ(panel_.Point(x, y), foreground) << x << ", " << y;
                ++copied;
            }
        }
        EXPECT_GT(copied, 50);
        // The 12 by 6 strip just above Top must be empty, so the caption starts exactly at that
        // row.
        EXPECT_EQ(test::InkIn(panel_, caption.Left, caption.Top - 6, caption.Left + 11, caption.Top - 1), 0)
            << "nothing of the caption above row " << caption.Top;
    }
}

TEST(MonthlyStatistics, DatabaseYearDerivesItsMonthlyTablesFromTheDays) {
    auto workspace = test::StartedWorkspace();
    ClimateYear& year = workspace->Year;
    // January: maxima 1..31 and minima -1..-31; humidity maxima alternate 70
    // and 71 (mean 70.48 -> 70); February: 14 days at 71 and 14 at 70 give
    // 70.5, which rounds to the even 70; its minima 41 and 42 give 41.5 -> 42.
    for (int day = 1; day <= 31; ++day) {
        year.DayTmax[day] = static_cast<float>(day);
        year.DayTmin[day] = -static_cast<float>(day);
        year.DayRHmax[day] = static_cast<std::int16_t>(day % 2 == 0 ? 71 : 70);
        year.DayRHmin[day] = 30;
    }
    // Days 32..59 are February's 28 days: 14 before day 46 and 14 from day 46 on.
    for (int day = 32; day <= 59; ++day) {
        year.DayTmax[day] = 5.0F;
        year.DayTmin[day] = 5.0F;
        year.DayRHmax[day] = static_cast<std::int16_t>(day < 46 ? 71 : 70);
        year.DayRHmin[day] = static_cast<std::int16_t>(day < 46 ? 41 : 42);
    }
    // This runs without a station mode tag and still derives the tables, so the derivation does
    // not depend on the mode.
    DeriveMonthlyStatistics(year, workspace->Tables);
    EXPECT_EQ(year.MonTmaxAbs[1], 31.0F);
    EXPECT_EQ(year.MonTminAbs[1], -31.0F);
    // The mean of 1..31 is 16, and maxima averaging 16 with minima averaging -16 give a mean of 0.
    EXPECT_FLOAT_EQ(year.MonTmaxMean[1], 16.0F);
    EXPECT_FLOAT_EQ(year.MonTminMean[1], -16.0F);
    EXPECT_FLOAT_EQ(year.MonTMean[1], 0.0F);
    EXPECT_EQ(year.MonRHmaxMean[1], 70);
    EXPECT_EQ(year.MonRHminMean[1], 30);
    EXPECT_EQ(year.MonTmaxAbs[2], 5.0F);
    EXPECT_EQ(year.MonRHmaxMean[2], 70);
    EXPECT_EQ(year.MonRHminMean[2], 42);
    EXPECT_EQ(year.MonTmaxAbs[3], 0.0F) << "March's days are all zero";
}

TEST(MonthlyStatistics, OnlyADatabaseYearIsRederivedAndRedrawingChangesNothing) {
    auto workspace = test::StartedWorkspace();
    ClimateYear& year = workspace->Year;
    for (int day = 1; day <= 365; ++day) {
        year.DayTmax[day] = 25.0F;
        year.DayTmin[day] = 12.0F;
        year.DayRHmax[day] = 80;
        year.DayRHmin[day] = 45;
    }
    year.MonTmaxAbs[1] = 99.0F;  // a file year's own table, left as read
    ChartCanvas panel;
    // With the default mode tag a file year's table is kept as it was read.
    DrawMonthlyChart(*workspace, panel, Pictures());
    EXPECT_EQ(year.MonTmaxAbs[1], 99.0F);

    workspace->State.ModeTag = mode_tag::kStationYear;
    // Leftover ink, a large bold font and a wide pen check that each draw starts from a cleared
    // panel and a default pen.
    panel.FilledBox(300, 300, 310, 310, RGB(1, 2, 3));
    panel.FontSize = 12.0F;
    panel.FontBold = true;
    panel.DrawWidth = 4;
    DrawMonthlyChart(*workspace, panel, Pictures());
    EXPECT_EQ(year.MonTmaxAbs[1], 25.0F);
    EXPECT_EQ(year.MonRHMean[1], 62) << "62.5 rounds to the even 62";
    const QImage first = panel.Image();
    // A second draw of the same year gives an identical image, so nothing carries over between
    // draws.
    DrawMonthlyChart(*workspace, panel, Pictures());
    EXPECT_EQ(panel.Image(), first);
    EXPECT_NE(panel.Point(305, 305), RGB(1, 2, 3)) << "the panel is cleared first";
    EXPECT_EQ(panel.FontSize, 8.0F);
    EXPECT_FALSE(panel.FontBold);
    EXPECT_EQ(panel.DrawWidth, 1);
}

}  // namespace
}  // namespace klimora
