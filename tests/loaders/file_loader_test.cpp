/*
 * Drives LoadWeatherFile and ApplyBioclimaticOptions on a real Munich weather year and checks what
 * they leave in the workspace and the chart set. Loaded pairs a started workspace with a chart
 * set, and each test loads the file before it looks at state, percentages or panel pixels. One
 * test shows that a refused file leaves the year, the percentages and the panel images as they
 * were. The last shows that a new elevation and season choice redraw the bioclimatic chart.
 */
#include "loaders/file_loader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "charts/bioclimatic/bioclimatic_hours.h"
#include "data/startup.h"
#include "loaders/bioclimatic_redraw.h"
#include "tests/support/test_paths.h"

namespace klimora {
namespace {

struct Loaded {
    std::unique_ptr<Workspace> workspace = std::make_unique<Workspace>();
    std::unique_ptr<ChartSet> charts = std::make_unique<ChartSet>();

    // StartUp prepares the workspace before any load, and every test relies on that.
    Loaded() { StartUp(*workspace); }

    ChartCanvas& Bioclimatic() { return charts->Panels[ChartSet::kBioclimaticPanel]; }
};

std::filesystem::path MunichFile() {
    return test::SharedWeatherDir() / "DEU_BY_Munich-Theresienwiese.108650_TMYx.epw";
}

TEST(FileLoader, DrawsTheBioclimaticChartOfARealYear) {
    KLIMORA_REQUIRE_SHARED_WEATHER();
    Loaded l;
    ASSERT_TRUE(LoadWeatherFile(*l.workspace, *l.charts, MunichFile())) << l.workspace->State.MessageText();
    EXPECT_EQ(l.workspace->State.ModeTag, mode_tag::kFileYear);
    EXPECT_EQ(l.workspace->State.FileName, MunichFile().filename().string());
    const BioclimaticChart& chart = l.charts->Bioclimatic;
    // The chart's percentages must equal the ones computed straight from the loaded year and
    // tables.
    EXPECT_EQ(chart.StrategyPercent, ComputeStrategyPercentages(l.workspace->Year, l.workspace->Tables));
    int counted = 0;
    // Strategy indices run from 1 to kStrategyCount.
    for (int i = 1; i <= kStrategyCount; ++i) counted += chart.ZoneCount[i];
    EXPECT_GT(counted, 8000) << "a temperate year lies almost wholly inside the chart";
    // Heating dominates in Munich: the first row of the table is highlighted.
    EXPECT_GT(chart.StrategyPercent[1], 30.0F);
    EXPECT_EQ(LargestStrategies(chart.StrategyPercent)[0], 1);
}

int PixelsOf(const ChartCanvas& panel, Colour colour) {
    int count = 0;
    // Only the inside of the frame is scanned: the frame width is taken off both sides of each
    // dimension.
    for (int y = 0; y < kChartPanelHeight - 2 * kPanelFrame; ++y) {
        for (int x = 0; x < kChartPanelWidth - 2 * kPanelFrame; ++x) count += panel.Point(x, y) == colour;
    }
    return count;
}

// Panel 1 shows the chart of the selected chart-1 option, known by the
// colour only it uses; the wind rose opens on the whole year.
TEST(FileLoader, DrawsTheYearsWindRoseAndTheSelectedPanelOneChart) {
    KLIMORA_REQUIRE_SHARED_WEATHER();
    struct Case {
        PanelOneChart Option;
        Colour OwnColour;  // monthly grey bars, daily dark-red bars, orange irradiation
    };
    for (const Case& c : std::vector<Case>{{PanelOneChart::MonthlyMeans, RGB(200, 200, 200)},
                                           {PanelOneChart::DailyTemperatureRange, RGB(200, 0, 0)},
                                           {PanelOneChart::DailyHumidityRange, RGB(255, 0, 0)},
                                           {PanelOneChart::DailyIrradiation, RGB(255, 100, 0)}}) {
        Loaded l;
        // Both options are set before loading, so the load must pick up the panel-one choice and
        // move the month selector from 4 back to 13, the whole year.
        l.charts->PanelOne = c.Option;
        l.charts->WindRose.MonthSelector = 4;
        ASSERT_TRUE(LoadWeatherFile(*l.workspace, *l.charts, MunichFile()));
        const ChartCanvas& panelOne = l.charts->Panels[ChartSet::kMonthlyPanel];
        EXPECT_GT(PixelsOf(panelOne, c.OwnColour), 300) << static_cast<int>(c.Option);
        // Grey (200, 200, 200) belongs to the monthly-means bars, so no other chart may draw any
        // of it.
        if (c.Option != PanelOneChart::MonthlyMeans) {
            EXPECT_EQ(PixelsOf(panelOne, RGB(200, 200, 200)), 0) << static_cast<int>(c.Option);
        }
        EXPECT_EQ(l.workspace->State.WindMonth, 13);
        EXPECT_EQ(l.charts->WindRose.MonthSelector, 13);
        EXPECT_TRUE(l.charts->WindRose.MonthSelectorVisible);
    }
}

TEST(FileLoader, ARejectedFileLeavesTheYearAndTheChartsAsTheyWere) {
    KLIMORA_REQUIRE_SHARED_WEATHER();
    Loaded l;
    ASSERT_TRUE(LoadWeatherFile(*l.workspace, *l.charts, MunichFile()));
    // A pixel is painted on the wind-rose panel so that any redraw of that panel during the failed
    // load would show.
    l.charts->Panels[ChartSet::kWindRosePanel].PSet(100, 100, RGB(9, 8, 7));
    // The year is copied before the failed load so that it can be compared afterwards.
    const auto yearBefore = std::make_unique<ClimateYear>(l.workspace->Year);
    const QImage panelBefore = l.Bioclimatic().Image();
    const StrategyTable percentBefore = l.charts->Bioclimatic.StrategyPercent;

    const auto bad = test::FreshTempDir("file-loader") / "bad.epw";
    // The file holds only a LOCATION line, ending in the non-number 'abc'.
    std::ofstream(bad) << "LOCATION,Nowhere,,,,,12.5,3,1,abc\n";
    EXPECT_FALSE(LoadWeatherFile(*l.workspace, *l.charts, bad));
    EXPECT_FALSE(l.workspace->State.MessageText().empty());
    EXPECT_EQ(l.workspace->Year.HourDBT, yearBefore->HourDBT);
    EXPECT_EQ(l.workspace->Year.StationTitle, yearBefore->StationTitle);
    EXPECT_EQ(l.Bioclimatic().Image(), panelBefore);
    EXPECT_EQ(l.charts->Bioclimatic.StrategyPercent, percentBefore);
    EXPECT_EQ(l.charts->Panels[ChartSet::kWindRosePanel].Point(100, 100), RGB(9, 8, 7));
}

TEST(FileLoader, ApplyRedrawsAtTheNewElevationWithComputedPercentages) {
    KLIMORA_REQUIRE_SHARED_WEATHER();
    Loaded l;
    ASSERT_TRUE(LoadWeatherFile(*l.workspace, *l.charts, MunichFile()));
    // The zone vertex heights are kept to show that the chart is redrawn for the new elevation.
    const auto vertexYBefore = l.charts->Bioclimatic.ZoneVertexY;
    SetElevation(l.workspace->Year, 5000);
    // Two of the six periods are checked, and SeasonCount must report 2.
    l.charts->Bioclimatic.PeriodChecked = {false, false, true, false, false, true};
    ApplyBioclimaticOptions(*l.workspace, *l.charts);
    EXPECT_EQ(l.workspace->State.ModeTag, mode_tag::kBioclimaticRedrawn);
    EXPECT_EQ(l.workspace->State.SeasonCount, 2);
    EXPECT_NE(l.charts->Bioclimatic.ZoneVertexY, vertexYBefore);
    EXPECT_EQ(l.charts->Bioclimatic.StrategyPercent,
              ComputeStrategyPercentages(l.workspace->Year, l.workspace->Tables));
}

}  // namespace
}  // namespace klimora
