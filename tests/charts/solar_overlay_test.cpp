/*
 * Tests the overlay that colours the sun's paths by the temperature of typical days, together with
 * the legend and the titles it writes. It also tests the range bars of SolarOptions, LeadingNumber
 * and the day lists of the two half-years. TypicalDays gives every day a fixed morning and
 * afternoon value, so the colour class of each drawn step can be predicted. DrawSolarOverlay
 * updates the SolarOptions passed to it. With KeepRange unset it writes the range found in the
 * year, and with KeepRange set the texts stay as given and decide the range. Pixels and text are
 * located relative to SolarChartGeometry.
 */
#include "charts/solar/solar_overlay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "charts/solar/solar_chart.h"
#include "data/startup.h"
#include "tests/charts/text_probe.h"

namespace klimora {
namespace {

// These are the lowest and highest class colours, which values below or above the range take.
constexpr Colour kColdestClass = RGB(0, 0, 32);
constexpr Colour kWarmestClass = RGB(48, 0, 0);

// A started workspace whose typical day is `morning` before noon (steps
// below 72), `afternoon` after it and their mean at noon, on every day.
std::unique_ptr<Workspace> TypicalDays(float latitude, float morning, float afternoon) {
    auto workspace = std::make_unique<Workspace>();
    StartUp(*workspace);
    SetLatitude(workspace->Year, latitude);
    workspace->Year.StationTitle = "Lisboa";
    for (int day = 1; day <= 365; ++day) {
        auto& row = workspace->Year.WeekTenMin[day];
        // Steps 0 to 144 are ten-minute steps covering a whole day, so step 72 is noon and gets
        // the mean of the two halves.
        for (int step = 0; step <= 144; ++step) row[step] = step < 72 ? morning : afternoon;
        row[72] = (morning + afternoon) / 2.0F;
    }
    return workspace;
}

// Because KeepRange is set here, the range is read from these two texts rather than from the year.
SolarOptions KeptRange(const char* upper, const char* lower) {
    SolarOptions options;
    options.KeepRange = true;
    options.UpperText = upper;
    options.LowerText = lower;
    return options;
}

// Both temperatures lie beyond the kept range of 0 to 36, so every step away from noon must take
// an end class, and swapping morning and afternoon must swap the two sides.
TEST(SolarOverlay, TemperaturesBeyondTheRangeTakeTheEndClassesMorningAndAfternoonMirrored) {
    struct Case {
        float morning, afternoon;
        Colour east, west;  // colour of the morning (east) and afternoon (west) paths
    };
    const Case cases[] = {{-40.0F, 45.0F, kColdestClass, kWarmestClass},
                          {45.0F, -40.0F, kWarmestClass, kColdestClass}};
    for (const float latitude : {38.7F, -33.9F, 0.0F, 85.0F}) {
        for (const Case& c : cases) {
            auto workspace = TypicalDays(latitude, c.morning, c.afternoon);
            SolarOptions options = KeptRange("36", "0");
            ChartCanvas canvas;
            DrawSolarOverlay(*workspace, options, canvas);
            const PolarGeometry g = SolarChartGeometry(canvas);
            int east = 0, west = 0;
            for (int y = 0; y < kChartPanelHeight - 4; ++y) {
                for (int x = 0; x < g.PolarCX + g.PolarR + 20; ++x) {
                    const Colour pixel = canvas.Point(x, y);
                    if (pixel == kWhite || pixel == kBlack) continue;  // background and text
                    // No step is drawn more than 2 px (plus the pen) beyond the horizon.
                    ASSERT_LE(std::hypot(x - g.PolarCX, y - g.PolarCY), g.PolarR + 3.5) << x << "," << y;
                    // A 10 px band around the noon line is skipped, because there the noon steps
                    // carry the mean value.
                    if (std::abs(x - g.PolarCX) <= 10) continue;  // the noon steps, where the halves meet
                    const bool isEast = x > g.PolarCX;
                    EXPECT_EQ(pixel, isEast ? c.east : c.west) << latitude << " at " << x << "," << y;
                    (isEast ? east : west) += 1;
                }
            }
            // More than 5000 pixels per side keeps the colour checks from passing on an empty
            // overlay.
            EXPECT_GT(east, 5000) << latitude;
            EXPECT_GT(west, 5000) << latitude;
            // Each path starts at its sunrise point on the horizon: the
            // equinox sun rises due east.
            EXPECT_EQ(canvas.Point(static_cast<float>(g.PolarCX + g.PolarR), static_cast<float>(g.PolarCY)),
                      c.east);
        }
    }
}

TEST(SolarOverlay, AutomaticRangeFollowsTheYearAndColdValuesTakeTheLowestClass) {
    // Typical days between 10.2 and 35.7: range 10..36, one degree per class,
    // so the legend spans 36 down to 18 and 10.2 falls below it.
    auto workspace = TypicalDays(38.7F, 10.2F, 35.7F);
    SolarOptions options;
    ChartCanvas canvas;
    DrawSolarOverlay(*workspace, options, canvas);
    // The options are passed by reference, so the range found in the year is read back from them.
    EXPECT_FALSE(options.KeepRange) << "an automatic range is not a kept one";
    EXPECT_EQ(options.UpperBar, 36);
    EXPECT_EQ(options.LowerBar, 10);
    EXPECT_EQ(options.UpperText, "36");
    EXPECT_EQ(options.LowerText, "10");
    const PolarGeometry g = SolarChartGeometry(canvas);
    // The equinox sunrise point, due east on the horizon, is a morning step at 10.2, below the
    // lowest labelled class, so it takes the coldest colour.
    EXPECT_EQ(canvas.Point(static_cast<float>(g.PolarCX + g.PolarR), static_cast<float>(g.PolarCY)),
              kColdestClass);
    // The legend's right edge is at CX + 1.4R + 45 and its top is 108 px above the centre; labels
    // are drawn 6 px to the right of the edge.
    const float legendRight = static_cast<float>(g.PolarCX + 1.4 * g.PolarR + 45.0);
    const float top = static_cast<float>(g.PolarCY - 108);
    // The nine labels are odd numbers: k = 0 puts 35 at top + 12, and k = 8 puts 19 at top + 204.
    for (int k = 0; k < 9; ++k) {
        const QString label = QString::number(35 - 2 * k);
        const float y = top + 12.0F * static_cast<float>(2 * k + 1) - canvas.TextHeight(label) / 2.0F;
        EXPECT_TRUE(test::ShowsTextAt(canvas, legendRight + 6.0F, y, label, 8, false)) << label.toStdString();
    }
    // Another year gets its own range, unless the limits are kept.
    auto colder = TypicalDays(38.7F, -20.0F, 0.0F);
    // Reusing the same options with KeepRange unset replaces the range: a year from −20 to 0 gives
    // the texts −20 and 1.
    DrawSolarOverlay(*colder, options, canvas);
    EXPECT_EQ(options.UpperText, "1");
    EXPECT_EQ(options.LowerText, "-20");
    // Once the range is kept, drawing the warmer year leaves the −20 to 1 texts unchanged.
    options.KeepRange = true;
    DrawSolarOverlay(*workspace, options, canvas);
    EXPECT_EQ(options.UpperText, "1");
    EXPECT_EQ(options.LowerText, "-20");
}

TEST(SolarOverlay, LegendLabelsBelowTenHaveNoLeadingZeroAndTitlesShowLatitudeAndHalfYear) {
    struct Case {
        const char* upper;
        const char* lower;
        int half;
        float latitude;
        const char* firstLabel;  // of the second box from the top
        const char* lastLabel;   // of the lowest box
        const char* halfTitle;
    };
    // Unreadable texts still give a legend: "12x" and "abc" label the boxes from 11 down to −5.
    const Case cases[] = {{"8", "-10", 1, -33.9F, "7", "-9", "December to June"},
                          {"46", "10", 2, 38.72F, "44", "12", "June to December"},
                          {"12x", "abc", 1, 0.0F, "11", "-5", "December to June"}};
    for (const Case& c : cases) {
        auto workspace = TypicalDays(c.latitude, 5.0F, 6.0F);
        workspace->State.SolarHalf = static_cast<std::int16_t>(c.half);
        SolarOptions options = KeptRange(c.upper, c.lower);
        ChartCanvas canvas;
        DrawSolarOverlay(*workspace, options, canvas);
        const PolarGeometry g = SolarChartGeometry(canvas);
        const float labelX = static_cast<float>(g.PolarCX + 1.4 * g.PolarR + 45.0 + 6.0);
        const float top = static_cast<float>(g.PolarCY - 108);
        const float half = canvas.TextHeight("0") / 2.0F;
        // These are the first and ninth of the label positions checked in the previous test, 12
        // and 204 px below the legend top.
        EXPECT_TRUE(test::ShowsTextAt(canvas, labelX, top + 12.0F - half, c.firstLabel, 8, false)) << c.upper;
        EXPECT_TRUE(test::ShowsTextAt(canvas, labelX, top + 204.0F - half, c.lastLabel, 8, false)) << c.upper;
        // The latitude is printed with two decimals, so −33.9 appears as −33.90.
        const QString latitude = "Latitude: " + QString::number(c.latitude, 'f', 2);
        EXPECT_TRUE(test::ShowsTextAt(canvas, 420.0F, 35.0F, latitude, 10, true)) << latitude.toStdString();
        EXPECT_TRUE(test::ShowsTextAt(canvas, 420.0F, 53.0F, c.halfTitle, 10, true)) << c.halfTitle;
        // After drawing, the canvas is back at 8-point normal text, so the bold 10-point titles do
        // not affect later text.
        EXPECT_EQ(canvas.FontSize, 8.0F);
        EXPECT_FALSE(canvas.FontBold);
    }
    // The title is centred over the panel.
    auto workspace = TypicalDays(38.7F, 5.0F, 6.0F);
    SolarOptions options;
    ChartCanvas canvas;
    DrawSolarOverlay(*workspace, options, canvas);
    // The title font is set before measuring, so TextWidth matches the width of the title as
    // drawn.
    canvas.FontSize = 10.0F;
    canvas.FontBold = true;
    const QString title = "Dry Bulb Temperature plotted in Solar Chart - Lisboa  Klimora 1.0";
    EXPECT_TRUE(test::ShowsTextAt(canvas, canvas.Width() / 2.0F - canvas.TextWidth(title) / 2.0F, 10.0F,
                                  title, 10, true));
}

TEST(SolarOverlay, TitleCutsALongStationNameWithAnEllipsisToStayInsideThePanel) {
    const QString lead = "Dry Bulb Temperature plotted in Solar Chart - ", tail = "  Klimora 1.0";
    const QString longName = "Santa Cruz de la Sierra Viru Viru International Airport (BOL)";
    for (const QString& name : {QString("Lisboa"), longName}) {
        auto workspace = TypicalDays(38.7F, 5.0F, 6.0F);
        workspace->Year.StationTitle = name.toStdString();
        SolarOptions options;
        ChartCanvas canvas;
        DrawSolarOverlay(*workspace, options, canvas);
        // FittedTitleKeeps reports how many characters of the name the title keeps: a long name
        // must be cut but not dropped, and a short one must stay whole.
        const int kept = test::FittedTitleKeeps(canvas, 10.0F, lead, name, tail);
        if (name == longName) {
            EXPECT_GT(kept, 0);
            EXPECT_LT(kept, name.size());
        } else {
            EXPECT_EQ(kept, name.size());
        }
    }
}

TEST(SolarOptions, RangeBarsKeepEighteenDegreesApartAndWriteTheTextBoxes) {
    struct Case {
        int upperBefore, lowerBefore;
        bool setUpper;
        int value;
        int upperAfter, lowerAfter;
    };
    const Case cases[] = {
        {0, 0, true, 10, 10, -8},         // upper 10 with lower 0 pulls the lower bar down
        {10, -8, false, 5, 23, 5},        // then lower 5 pushes the upper bar up
        {30, 0, true, 25, 25, 0},         // wide enough: the other bar stays
        {0, 0, true, 70, 50, 0},          // clamped to the bar's range
        {-30, -50, true, -45, -32, -50},  // the lower bar cannot follow below -50
        {50, 40, false, 45, 50, 32},      // nor the upper above 50
    };
    for (const Case& c : cases) {
        SolarOptions options;
        options.UpperBar = c.upperBefore;
        options.LowerBar = c.lowerBefore;
        if (c.setUpper) {
            options.SetUpperBar(c.value);
        } else {
            options.SetLowerBar(c.value);
        }
        EXPECT_EQ(options.UpperBar, c.upperAfter) << c.value;
        EXPECT_EQ(options.LowerBar, c.lowerAfter) << c.value;
        EXPECT_EQ(options.UpperText, QString::number(c.upperAfter));
        EXPECT_EQ(options.LowerText, QString::number(c.lowerAfter));
        // Each setter writes both texts and sets KeepRange, so the next draw uses the bars as
        // given.
        EXPECT_TRUE(options.KeepRange);
    }
}

TEST(SolarOptions, AnAutomaticRangeBeyondTheBarsIsClampedAndStillCoversTheYear) {
    // A year between 5.3 and 9.6 with both bars at 0 ends at 23 and 5.
    auto mild = TypicalDays(38.7F, 5.3F, 9.6F);
    SolarOptions options;
    ChartCanvas canvas;
    DrawSolarOverlay(*mild, options, canvas);
    EXPECT_EQ(options.UpperText, "23");
    EXPECT_EQ(options.LowerText, "5");

    auto scorching = TypicalDays(38.7F, 20.0F, 63.0F);
    SolarOptions hot;
    DrawSolarOverlay(*scorching, hot, canvas);
    // 63 is clamped to the top bar limit of 50, and the lower bar stays at the year's 20.
    EXPECT_EQ(hot.UpperBar, 50);
    EXPECT_EQ(hot.LowerBar, 20);
    const PolarGeometry g = SolarChartGeometry(canvas);
    const auto west = static_cast<float>(g.PolarCX - g.PolarR + 1), middle = static_cast<float>(g.PolarCY);
    // Just inside the western horizon at the centre row lies an afternoon step at 63, which is
    // above the clamped range and so takes the warmest class.
    EXPECT_EQ(canvas.Point(west, middle), kWarmestClass);
}

TEST(LeadingNumber, ReadsTheNumberATextStartsWith) {
    // The parsed prefix stops where a number ends ("7e" gives 7); an empty text, a bare sign, a
    // non-numeric text and an overflowing exponent all give 0.
    const std::pair<const char*, double> cases[] = {
        {"23", 23.0}, {" -4.5 ", -4.5}, {"12abc", 12.0}, {"abc", 0.0}, {"", 0.0},      {"-", 0.0},
        {".5", 0.5},  {"1e2", 100.0},   {"7e", 7.0},     {"+8", 8.0},  {"1e999", 0.0}, {"3.", 3.0}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(LeadingNumber(text), expected) << text;
}

// The first half is days 356 to 365 and then 1 to 173 (183 days); the second is days 173 to 356
// (184 days). The solstice days 173 and 356 belong to both halves.
TEST(SolarHalfYearDays, RunFromTheDecemberSolsticeToTheJuneSolsticeAndBack) {
    auto workspace = std::make_unique<Workspace>();
    StartUp(*workspace);
    std::vector<int> first;
    for (int day = 356; day <= 365; ++day) first.push_back(day);
    for (int day = 1; day <= 173; ++day) first.push_back(day);
    std::vector<int> second;
    for (int day = 173; day <= 356; ++day) second.push_back(day);
    EXPECT_EQ(SolarHalfYearDays(workspace->Tables, 1), first);
    EXPECT_EQ(SolarHalfYearDays(workspace->Tables, 2), second);
}

}  // namespace
}  // namespace klimora
