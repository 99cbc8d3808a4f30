#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>

#include "charts/solar/solar_chart.h"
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
    ChartCanvas& Solar() { return charts->Panels[ChartSet::kSolarPanel]; }
};

TEST(SolarPanel, AFileLoadEndsWithTheTypicalDayAndTheSolarChartOfTheSelectedHalfYear) {
    KLIMORA_REQUIRE_SHARED_WEATHER();
    Loaded l;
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
    EXPECT_TRUE(l.charts->Solar.KeepRange);
    EXPECT_EQ(l.charts->Solar.UpperBar, static_cast<int>(std::floor(highest)) + 1);
    EXPECT_LE(l.charts->Solar.LowerBar, std::floor(lowest));
    EXPECT_TRUE(test::ShowsTextAt(l.Solar(), 420.0F, 53.0F, "June to December", 10, true));
    // The horizon is drawn over the overlay: the frame came last.
    const PolarGeometry g = SolarChartGeometry(l.Solar());
    EXPECT_EQ(l.Solar().Point(static_cast<float>(g.PolarCX), static_cast<float>(g.PolarCY + g.PolarR)),
              kBlack);
}

TEST(SolarPanel, ARejectedFileLeavesTheSolarChartAndApplyShowsTheClickedHalfYear) {
    KLIMORA_REQUIRE_SHARED_WEATHER();
    Loaded l;
    ASSERT_TRUE(LoadWeatherFile(*l.workspace, *l.charts, MunichFile()));
    const QImage before = l.Solar().Image();
    const auto bad = test::FreshTempDir("solar-panel") / "bad.epw";
    std::ofstream(bad) << "LOCATION,Nowhere,,,,,12.5,3,1,abc\n";
    EXPECT_FALSE(LoadWeatherFile(*l.workspace, *l.charts, bad));
    EXPECT_EQ(l.Solar().Image(), before);

    l.charts->Solar.HalfYear = 2;
    ApplySolarOptions(*l.workspace, *l.charts);
    EXPECT_EQ(l.workspace->State.SolarHalf, 2);
    EXPECT_NE(l.Solar().Image(), before);
    EXPECT_TRUE(test::ShowsTextAt(l.Solar(), 420.0F, 53.0F, "June to December", 10, true));
}

}  // namespace
}  // namespace klimora
