/*
 * Checks the solar chart that a weather-file load ends with: the selected half-year, a legend
 * range fitted to the loaded year's typical days, and a horizon frame drawn over the overlay. It
 * also checks that a rejected file leaves the chart image as it was and that ApplySolarOptions
 * redraws for a newly chosen half-year. Each test builds a Loaded, whose constructor runs StartUp
 * on a fresh workspace, then passes its workspace and chart set to LoadWeatherFile. The checks
 * read the year's WeekTenMin table and probe the solar canvas for pixels and text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>

#include "charts/solar/solar_chart.h"
#include "core/rounding.h"
#include "data/startup.h"
#include "loaders/file_loader.h"
#include "loaders/panel_redraws.h"
#include "tests/charts/text_probe.h"
#include "tests/support/test_paths.h"

namespace klimora {
namespace {

std::filesystem::path MunichFile() {
    return test::SharedWeatherDir() / "DEU_BY_Munich-Theresienwiese.108650_TMYx.epw";
}

struct Loaded {
    std::unique_ptr<Workspace> workspace = std::make_unique<Workspace>();
    std::unique_ptr<ChartSet> charts = std::make_unique<ChartSet>();

    Loaded() { StartUp(*workspace); }
    // The canvas of the solar panel, the one whose image, pixels and text the tests probe.
    ChartCanvas& Solar() { return charts->Panels[ChartSet::kSolarPanel]; }
};

TEST(SolarPanel, AFileLoadEndsWithTheTypicalDayAndTheSolarChartOfTheSelectedHalfYear) {
    KLIMORA_REQUIRE_SHARED_WEATHER();
    Loaded l;
    // Set before the load, which carries it into State.SolarHalf and the "June to December" title.
    l.charts->Solar.HalfYear = 2;
    ASSERT_TRUE(LoadWeatherFile(*l.workspace, *l.charts, MunichFile())) << l.workspace->State.MessageText();
    const ClimateYear& year = l.workspace->Year;
    EXPECT_EQ(l.workspace->State.TypDayMode, "Semanal");
    EXPECT_EQ(l.workspace->State.SolarHalf, 2);
    EXPECT_EQ(l.workspace->State.PanelIdx, ChartSet::kSolarPanel);
    // The legend's automatic range encloses the typical days of the year.
    float lowest = year.WeekTenMin[1][0], highest = lowest;
    for (int day = 1; day <= 365; ++day) {
        for (const float value : year.WeekTenMin[day]) {
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    }
    EXPECT_GT(highest - lowest, 15.0F) << "Munich's typical days span summer and winter";
    EXPECT_FALSE(l.charts->Solar.KeepRange);
    // The upper bar is the floor of the highest typical value plus one, e.g. 24.3 gives 25.
    EXPECT_EQ(l.charts->Solar.UpperBar, static_cast<int>(std::floor(highest)) + 1);
    EXPECT_LE(l.charts->Solar.LowerBar, std::floor(lowest));
    EXPECT_TRUE(test::ShowsTextAt(l.Solar(), 420.0F, 53.0F, "June to December", 10, true));
    // The horizon is drawn over the overlay: the frame came last.
    const PolarGeometry g = SolarChartGeometry(l.Solar());
    // The pixel at the bottom of the horizon circle, centre y plus radius, is black, so the frame
    // was drawn after the overlay.
    EXPECT_EQ(l.Solar().Point(static_cast<float>(g.PolarCX), static_cast<float>(g.PolarCY + g.PolarR)),
              kBlack);
}

// The lowest and highest typical-day temperature of the year, days 1..365.
std::pair<float, float> TypicalDayExtremes(const ClimateYear& year) {
    float lowest = year.WeekTenMin[1][0], highest = lowest;
    for (int day = 1; day <= 365; ++day) {
        for (const float value : year.WeekTenMin[day]) {
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    }
    return {lowest, highest};
}

TEST(SolarPanel, EveryLoadSetsTheLegendRangeOfItsOwnYearUnlessTheLimitsAreKept) {
    KLIMORA_REQUIRE_SHARED_WEATHER();
    // Each warm year follows a load of two other years, so a range left from those would fail the
    // checks below.
    const char* const warmYears[] = {"AUS_QLD.Willis.Island.942990_RMY.epw",
                                     "USA_AZ_Phoenix-Sky.Harbor.Intl.AP.722780_TMY3.epw",
                                     "USA_FL_Miami.Intl.AP.722020_TMY3.epw"};
    Loaded l;
    // Apply before any load, then a hot year and a cold one before each.
    ApplySolarOptions(*l.workspace, *l.charts);
    for (const char* name : warmYears) {
        SCOPED_TRACE(name);
        for (const char* before : {"EGY_Al.Minya.623870_ETMY.epw", "USA_AK_Anchorage-Merrill.Field.702735_TMY3.epw"}) {
            ASSERT_TRUE(LoadWeatherFile(*l.workspace, *l.charts, test::SharedWeatherDir() / before));
        }
        ASSERT_TRUE(LoadWeatherFile(*l.workspace, *l.charts, test::SharedWeatherDir() / name));
        const ClimateYear& year = l.workspace->Year;
        // Day 365 was computed: it lies within the year's hourly extremes.
        for (const float value : year.WeekTenMin[365]) {
            EXPECT_GE(value, year.YearTmin);
            EXPECT_LE(value, year.YearTmax);
        }
        // The range encloses the year's typical days from whole degrees
        // around them; the upper bar moves up when 18 degrees need it.
        const auto [lowest, highest] = TypicalDayExtremes(year);
        EXPECT_GT(lowest, 0.0F) << "a warm year has no typical day at 0";
        const int lower = static_cast<int>(std::floor(lowest));
        // For example, lowest 21.4 and highest 30.2 give lower 21 and upper max(31, 39) = 39.
        const int upper = std::max(static_cast<int>(std::floor(highest)) + 1, lower + 18);
        EXPECT_EQ(l.charts->Solar.Lower(), lower);
        EXPECT_EQ(l.charts->Solar.Upper(), upper);
        EXPECT_FALSE(l.charts->Solar.KeepRange);
        // The legend's top label is the first class boundary below the upper limit.
        const PolarGeometry g = SolarChartGeometry(l.Solar());
        // The legend has 18 classes; with 21 to 39 the width is 1 and the top label is "38", while
        // a span of 36 gives width 2.
        const int width = std::max(1, RoundHalfEvenTo<int>((upper - lower) / 18.0));
        const QString label = QString::number(upper - width);
        // Vertical position of the top label: 108 above the centre, plus 12, less half the label's
        // height.
        const float top = static_cast<float>(g.PolarCY - 108) + 12.0F - l.Solar().TextHeight(label) / 2.0F;
        EXPECT_TRUE(test::ShowsTextAt(l.Solar(), static_cast<float>(g.PolarCX + 1.4 * g.PolarR + 51.0), top, label,
                                      8, false))
            << label.toStdString();
    }
    // Kept limits stay through the next load.
    l.charts->Solar.KeepRange = true;
    const QString upper = l.charts->Solar.UpperText, lower = l.charts->Solar.LowerText;
    ASSERT_TRUE(LoadWeatherFile(*l.workspace, *l.charts, MunichFile()));
    EXPECT_EQ(l.charts->Solar.UpperText, upper);
    EXPECT_EQ(l.charts->Solar.LowerText, lower);
}

TEST(SolarPanel, ARejectedFileLeavesTheSolarChartAndApplyShowsTheClickedHalfYear) {
    KLIMORA_REQUIRE_SHARED_WEATHER();
    Loaded l;
    ASSERT_TRUE(LoadWeatherFile(*l.workspace, *l.charts, MunichFile()));
    const QImage before = l.Solar().Image();
    const auto bad = test::FreshTempDir("solar-panel") / "bad.epw";
    // A one-line file that the loader rejects.
    std::ofstream(bad) << "LOCATION,Nowhere,,,,,12.5,3,1,abc\n";
    EXPECT_FALSE(LoadWeatherFile(*l.workspace, *l.charts, bad));
    // The failed load leaves every pixel of the solar chart unchanged.
    EXPECT_EQ(l.Solar().Image(), before);

    l.charts->Solar.HalfYear = 2;
    ApplySolarOptions(*l.workspace, *l.charts);
    EXPECT_EQ(l.workspace->State.SolarHalf, 2);
    // Apply redraws the loaded year for the chosen half-year.
    EXPECT_NE(l.Solar().Image(), before);
    EXPECT_TRUE(test::ShowsTextAt(l.Solar(), 420.0F, 53.0F, "June to December", 10, true));
}

}  // namespace
}  // namespace klimora
