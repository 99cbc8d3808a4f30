/*
 * Checks the daily ranges chart: DailyAxisOf builds a temperature axis from the 365 daily minima
 * and maxima, and DrawDailyRangesChart paints one bar per day for temperature, humidity or
 * irradiation onto a ChartCanvas. Pixel checks use the chart's geometry: the top tick at y 40, 17
 * pixels per tick, day d at x 63 + 1.47 d and the base at row 381. The fixture starts a workspace
 * with an all-zero year and a station title. Each test fills only the daily or hourly arrays it
 * needs before calling Draw, and expected labels are printed on a fresh canvas and compared region
 * by region.
 */
#include <gtest/gtest.h>

#include <vector>

#include "charts/monthly/daily_ranges_chart.h"
#include "tests/charts/chart_test_support.h"

namespace klimora {
namespace {

using test::Pictures;

// Bar colours: red and blue for the upper and lower halves of a temperature bar, orange and navy
// for irradiation.
constexpr Colour kRed = RGB(200, 0, 0);
constexpr Colour kBlue = RGB(0, 0, 200);
constexpr Colour kOrange = RGB(255, 100, 0);
constexpr Colour kNavy = RGB(0, 0, 128);

// The loop fills days 1..365 and leaves index 0 as it was.
void SetEveryDay(ClimateYear& year, float minimum, float maximum) {
    for (int day = 1; day <= 365; ++day) {
        year.DayTmin[day] = minimum;
        year.DayTmax[day] = maximum;
    }
}

TEST(DailyTemperatureAxis, RangeFromTheDailySeriesAndTheSmallestQuarterStepCoveringIt) {
    struct Case {
        float Lowest, Highest;
        float Low, High, Step;
    };
    // In every case lo is the floor of the lowest value less one and hi is the floor of the
    // highest plus one, so -3.2 gives -5 and 34.7 gives 35. A range of 37 takes step 2, since 20
    // steps of 2 cover 40, and a range of 11 takes 0.75.
    for (const Case& c : std::vector<Case>{{-3.2F, 34.7F, -5, 35, 2.0F},
                                           {0.5F, 35.2F, -1, 36, 2.0F},
                                           {10.0F, 19.5F, 9, 20, 0.75F},
                                           {12.0F, 30.0F, 11, 31, 1.0F},
                                           {0.0F, 0.0F, -1, 1, 0.5F}}) {
        auto workspace = test::StartedWorkspace();
        // Every day sits at the midpoint, so only day 200's minimum and day 17's maximum carry the
        // extremes.
        const float middle = (c.Lowest + c.Highest) / 2;
        SetEveryDay(workspace->Year, middle, middle);
        workspace->Year.DayTmin[200] = c.Lowest;
        workspace->Year.DayTmax[17] = c.Highest;
        const DailyTemperatureAxis axis = DailyAxisOf(workspace->Year);
        EXPECT_EQ(axis.Low, c.Low) << c.Lowest;
        EXPECT_EQ(axis.High, c.High) << c.Highest;
        EXPECT_EQ(axis.Step, c.Step) << c.Lowest << ".." << c.Highest;
    }
}

// A database year leaves the hourly extremes of the last file read in the
// year; the chart must follow the station's own days.
TEST(DailyTemperatureAxis, DatabaseYearIgnoresTheExtremesOfAnEarlierFile) {
    auto workspace = test::StartedWorkspace();
    workspace->State.ModeTag = mode_tag::kStationYear;
    // Year extremes far outside the days would widen the axis if they were used.
    workspace->Year.YearTmax = 50.0F;
    workspace->Year.YearTmin = -30.0F;
    SetEveryDay(workspace->Year, 0.0F, 20.0F);
    const DailyTemperatureAxis axis = DailyAxisOf(workspace->Year);
    EXPECT_EQ(axis.High, 21.0F);
    EXPECT_EQ(axis.Low, -1.0F);
    // The days' range 0..20 gives lo -1 and hi 21, a span of 22 degrees; 20 steps of 1.25 make 25,
    // while steps of 1.0 would only make 20.
    EXPECT_EQ(axis.Step, 1.25F);
}

class DailyChartDrawn : public ::testing::Test {
protected:
    void SetUp() override {
        workspace_ = test::StartedWorkspace();
        workspace_->Year.StationTitle = "Testville";
    }
    // panel_ lives for the whole test, so a second Draw paints onto the same canvas.
    void Draw(DailyRangeKind kind) { DrawDailyRangesChart(*workspace_, kind, panel_, Pictures()); }

    std::unique_ptr<Workspace> workspace_;
    ChartCanvas panel_;
};

// Days 0.5..35.2 give hi = 36, lo = -1, a range of 37 and a step of 2: the
// 20 steps cover 40 degrees, so 17 pixels stand for 2 degrees from 36 at
// y 40. A value equal to a tick's label is drawn at that tick.
TEST_F(DailyChartDrawn, TemperatureBarsMeetTheTicksOfTheirValues) {
    SetEveryDay(workspace_->Year, 10.0F, 20.0F);
    workspace_->Year.DayTmin[1] = 0.5F;
    workspace_->Year.DayTmax[2] = 35.2F;
    workspace_->Year.DayTmax[100] = 30.0F;  // tick 4, y 91
    workspace_->Year.DayTmin[100] = 16.0F;  // tick 11, y 210
    Draw(DailyRangeKind::Temperature);
    // Day 100 lands at 63 + 1.47 × 100 = 210.
    const int x = 63 + 147;  // day 100
    EXPECT_EQ(panel_.Point(x, 91), kRed);
    EXPECT_EQ(panel_.Point(x, 90), kWhite);
    EXPECT_EQ(panel_.Point(x, 149), kRed);
    EXPECT_EQ(panel_.Point(x, 150), kBlue)
        << "the midpoint of 91 and 210 is 150.5, drawn at 150 (half to even)";
    EXPECT_EQ(panel_.Point(x, 210), kBlue);
    EXPECT_EQ(panel_.Point(x, 211), kWhite);
    // Each label carries three trailing spaces, ends at the frame's left edge x 63 and is centred
    // on its tick. Only columns 30..58 within 7 rows of the tick are compared.
    for (const auto& [text, y] : std::vector<std::pair<QString, float>>{{"30.0   ", 91}, {"16.0   ", 210}}) {
        ChartCanvas expected;
        expected.CurrentX = 63 - expected.TextWidth(text);
        expected.CurrentY = y - expected.TextHeight(text) / 2;
        expected.PrintText(text);
        EXPECT_TRUE(
            test::SameRegion(expected, panel_, 30, static_cast<int>(y) - 7, 58, static_cast<int>(y) + 7))
            << text.toStdString();
    }
}

TEST_F(DailyChartDrawn, OnlyWholeAndHalfDegreeTicksAreLabelled) {
    // With hi 20 and step 0.75 the ticks read 20, 19.25, 18.5, 17.75, 17 and, at tick 21, 20 - 15
    // = 5. Whole and half degrees get a label; quarters do not.
    SetEveryDay(workspace_->Year, 10.0F, 19.5F);  // hi 20, lo 9, step 0.75
    Draw(DailyRangeKind::Temperature);
    struct Tick {
        int Index;
        bool Labelled;
    };
    for (const Tick& tick :
         std::vector<Tick>{{1, true}, {2, false}, {3, true}, {4, false}, {5, true}, {21, true}}) {
        // Tick i sits 17 pixels below tick i - 1, starting at y 40.
        const int y = 40 + 17 * (tick.Index - 1);
        EXPECT_EQ(test::InkIn(panel_, 32, y - 4, 58, y + 4) > 0, tick.Labelled) << "tick " << tick.Index;
    }
}

// Day d stands at x = 63 + 1.47 d: day 1 at 64.47, day 2 at 65.94, day 364
// at 598.08 and day 365 at 599.55, on the frame's right edge.
TEST_F(DailyChartDrawn, DayColumnsAndTheLastDayInEachKind) {
    SetEveryDay(workspace_->Year, 10.0F, 20.0F);
    for (int day = 1; day <= 365; ++day) {
        workspace_->Year.DayRHmax[day] = 80;
        workspace_->Year.DayRHmin[day] = 40;
    }
    // December and January carry the sunshine so that both ends of the year, days 1 and 2 and day
    // 365, show irradiation bars.
    for (int day = 1; day <= 31; ++day) {
        for (int hour = 10; hour <= 14; ++hour) {
            workspace_->Year.HourGlobal[12][day][hour] = 1000.0F;
            workspace_->Year.HourDiffuse[12][day][hour] = 500.0F;
            workspace_->Year.HourGlobal[1][day][hour] = 1000.0F;
            workspace_->Year.HourDiffuse[1][day][hour] = 500.0F;
        }
    }
    struct Case {
        DailyRangeKind Kind;
        int ProbeY;
        Colour Bar;
        Colour AtDay365;
    };
    // Humidity 80..40 runs from y 118 to y 246; irradiation of 1.0 rises to
    // y 102 with the direct 0.5 from 381 up to y 242.
    for (const Case& c : std::vector<Case>{{DailyRangeKind::Temperature, 250, kBlue, kBlack},
                                           {DailyRangeKind::Humidity, 200, RGB(0, 0, 255), kBlack},
                                           {DailyRangeKind::Irradiation, 200, kOrange, kOrange}}) {
        // All three kinds draw onto the same panel_, so the checks after the loop see the
        // irradiation chart.
        Draw(c.Kind);
        const int kind = static_cast<int>(c.Kind);
        // Day 1 at 64.47 rounds to 64 and day 2 at 65.94 rounds to 66, leaving column 65 white.
        // Day 364 at 598.08 gives 598 and day 365 at 599.55 gives 600, where temperature and
        // humidity read the frame's black but irradiation reads orange.
        EXPECT_EQ(panel_.Point(64, c.ProbeY), c.Bar) << kind;
        EXPECT_EQ(panel_.Point(65, c.ProbeY), kWhite) << kind;
        EXPECT_EQ(panel_.Point(66, c.ProbeY), c.Bar) << kind;
        EXPECT_EQ(panel_.Point(598, c.ProbeY), c.Bar) << kind;
        EXPECT_EQ(panel_.Point(599, c.ProbeY), kWhite) << kind;
        EXPECT_EQ(panel_.Point(600, c.ProbeY), c.AtDay365) << kind;
    }
    // Row 300 lies inside day 365's direct share, which runs from the base up to y 242.
    EXPECT_EQ(panel_.Point(600, 300), kNavy);
    EXPECT_EQ(panel_.Point(600, 101), kBlack) << "the frame above the last day's bar";
    EXPECT_EQ(panel_.Point(64, 102), kOrange);
    EXPECT_EQ(panel_.Point(64, 241), kOrange);
    EXPECT_EQ(panel_.Point(64, 242), kNavy);
}

TEST_F(DailyChartDrawn, HumidityBarsSplitAtTheirMidpoint) {
    for (int day = 1; day <= 365; ++day) {
        workspace_->Year.DayRHmax[day] = 80;  // y 118
        workspace_->Year.DayRHmin[day] = 40;  // y 246, midpoint 182
    }
    Draw(DailyRangeKind::Humidity);
    const int x = 63 + 147;
    // 80 % maps to y 118 and 40 % to y 246, which is 3.2 pixels per percent. The red upper half
    // ends at 181 and blue starts at the midpoint 182.
    for (const auto& [y, colour] : std::vector<std::pair<int, Colour>>{{117, kWhite},
                                                                       {118, RGB(255, 0, 0)},
                                                                       {181, RGB(255, 0, 0)},
                                                                       {182, RGB(0, 0, 255)},
                                                                       {246, RGB(0, 0, 255)},
                                                                       {247, kWhite}}) {
        EXPECT_EQ(panel_.Point(x, y), colour) << y;
    }
}

// When the diffuse maximum equals the global one the direct share is 0:
// navy only on rows 381 and 382 (the frame's bottom), orange above.
TEST_F(DailyChartDrawn, IrradiationWithoutDirectShareIsOrangeAboveTheBase) {
    for (int hour = 9; hour <= 15; ++hour) {
        workspace_->Year.HourGlobal[4][10][hour] = 600.0F;
        workspace_->Year.HourDiffuse[4][10][hour] = 600.0F;
    }
    Draw(DailyRangeKind::Irradiation);
    const int x = 63 + 147;  // April 10th is day 100; 0.6 kWh/m2 rises to y 214
    // The navy base covers only the frame's two bottom rows, and orange fills from 380 up to the
    // 0.6 mark at 214.
    for (const auto& [y, colour] : std::vector<std::pair<int, Colour>>{
             {213, kWhite}, {214, kOrange}, {380, kOrange}, {381, kNavy}, {382, kNavy}, {383, kWhite}}) {
        EXPECT_EQ(panel_.Point(x, y), colour) << y;
    }
}

// panel_ is reused across the three kinds, so each caption must overwrite whatever the previous
// chart left in its place.
TEST_F(DailyChartDrawn, CaptionIsCopiedWithItsOwnColoursOverWhateverWasThere) {
    struct Case {
        DailyRangeKind Kind;
        PictureRect Source;
        int Left, Top;
    };
    for (const Case& c :
         std::vector<Case>{{DailyRangeKind::Temperature, caption_rect::kDailyTemperature, 16, 147},
                           {DailyRangeKind::Humidity, caption_rect::kDailyHumidity, 16, 156},
                           {DailyRangeKind::Irradiation, caption_rect::kIrradiation, 14, 87}}) {
        Draw(c.Kind);
        for (int row = c.Source.Top; row <= c.Source.Bottom; ++row) {
            for (int column = c.Source.Left; column <= c.Source.Right; ++column) {
                // Each copied pixel must equal the glyph image's pixel at the same offset from the
                // source rectangle's corner.
                ASSERT_EQ(panel_.Point(c.Left + column - c.Source.Left, c.Top + row - c.Source.Top),
                          PicturePoint(Pictures().CaptionGlyphImage, column, row))
                    << static_cast<int>(c.Kind) << ": " << column << ", " << row;
            }
        }
    }
    // After drawing, the panel's font is back to 8-point regular.
    EXPECT_EQ(panel_.FontSize, 8.0F);
    EXPECT_FALSE(panel_.FontBold);
}

}  // namespace
}  // namespace klimora
