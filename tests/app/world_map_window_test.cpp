/*
 * Drives the main window through the station picker, the toolbar and the monthly panel's options
 * to check the world map chosen for chart 1. The tests check that clicking near a station's dot
 * loads that station, that hovering shows its tooltip and a pointing cursor, and that the
 * temperature option recolours the dots. The fixture skips every test when the station database
 * failed to load. It places dots from catalogue latitude and longitude with WorldMapPosition and
 * ToPixel, plus the panel frame. ShowTheMapAfterLoading loads through the picker first and only
 * then applies the map option, so every map test starts from a loaded station.
 */
#include <QToolTip>

#include "charts/world/map_stations.h"
#include "charts/world/world_map.h"
#include "data/startup.h"
#include "data/stations/station_catalogue.h"
#include "data/stations/station_decoding.h"
#include "loaders/panel_redraws.h"
#include "loaders/station_loader.h"
#include "tests/app/window_fixture.h"

namespace klimora {
namespace {

class WorldMapWindowTest : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Without a database there is no catalogue to pick from, so the test is skipped and the
        // load error is reported.
        if (!Space().Database.Available) GTEST_SKIP() << Space().Database.LoadError;
    }
    const StationCatalogue& Catalogue() { return Space().Database.Catalogue; }

    // Loads a station, then chooses the world map in the chart-1 options.
    void ShowTheMapAfterLoading(int station) {
        LoadThroughThePicker(station);
        Window().PressToolbarButton(ChartSet::kMonthlyPanel);
        Click(Window().MonthlyOptions()->Option(static_cast<int>(PanelOneChart::WorldMap)));
        Click(Window().MonthlyOptions()->ApplyButton());
    }
    void LoadThroughThePicker(int station) {
        Window().OpenStationPicker();
        // The picker is driven as a user would drive it: region bar, then country row, then the
        // station's offset within its country's range.
        const int group = Catalogue().StationGroup[station];
        Window().Picker()->RegionBar()->setValue(RegionOfGroup(group));
        // CountryOfGroup counts from 1 while list rows count from 0, hence the - 1.
        Window().Picker()->CountryList()->setCurrentRow(CountryOfGroup(group) - 1);
        const StationRange range = CountryStations(Catalogue(), RegionOfGroup(group), CountryOfGroup(group));
        // The row is the offset within the country: if the range starts at station 3, station 5 is
        // row 2.
        Window().Picker()->StationList()->setCurrentRow(station - range.First);
        Click(Window().Picker()->ApplyButton());
        // Any message raised by the load fails the test here, before the index is checked.
        ASSERT_TRUE(messages_.empty());
        ASSERT_EQ(Space().State.StationIndex, station);
    }
    // Where a station's dot is in the panel widget (frame included).
    QPoint DotInWidget(int station) {
        const QPointF position = WorldMapPosition(Catalogue().StationLat[station], Catalogue().StationLon[station]);
        // ToPixel rounds the map position, and kPanelFrame shifts it from canvas to widget
        // coordinates.
        return {ToPixel(static_cast<float>(position.x())) + kPanelFrame,
                ToPixel(static_cast<float>(position.y())) + kPanelFrame};
    }
    // A station whose dot has no other within 12 pixels.
    int LoneStation(int after) {
        // Scans upward from after + 1 and compares each candidate with every station, so it costs
        // catalogue size squared; it returns 0 when no station qualifies.
        for (int station = after + 1; station <= StationCount(Catalogue()); ++station) {
            bool alone = true;
            for (int other = 1; other <= StationCount(Catalogue()) && alone; ++other) {
                // Distance is Manhattan: a dot 8 pixels across and 5 down is 13 away, so it does
                // not count as crowding the station.
                alone = other == station || (DotInWidget(other) - DotInWidget(station)).manhattanLength() > 12;
            }
            if (alone) return station;
        }
        return 0;
    }
};

TEST_F(WorldMapWindowTest, ClickNearADotLoadsThatStationAndTheMapRingsIt) {
    // Two lone stations are needed, so that the click near the second dot cannot be claimed by a
    // neighbour and differs from the station already shown.
    const int first = LoneStation(0);
    const int second = LoneStation(first);
    ASSERT_NE(second, 0);
    ShowTheMapAfterLoading(first);
    ChartPanel* panel = Window().Panel(ChartSet::kMonthlyPanel);

    // The click lands 3 right of and 2 above the dot: off centre, while every other dot is more
    // than 12 pixels away.
    QTest::mouseClick(panel, Qt::LeftButton, {}, DotInWidget(second) + QPoint(3, -2));
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(Space().State.StationIndex, second);
    EXPECT_EQ(Space().State.ModeTag, mode_tag::kStationYear);
    EXPECT_TRUE(PanelsShown());
    EXPECT_TRUE(Window().Zoom()->isHidden()) << "a click on a dot loads; it does not enlarge";

    // Every panel as the station loader draws it with the map chosen.
    auto workspace = std::make_unique<Workspace>();
    // A fresh workspace loaded without the window, with the same chart choice, gives reference
    // images; the window's four panels must match them exactly.
    StartUp(*workspace);
    auto charts = std::make_unique<ChartSet>();
    charts->PanelOne = PanelOneChart::WorldMap;
    ASSERT_TRUE(LoadStation(*workspace, *charts, second));
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(Window().Charts().Panels[index].Image(), charts->Panels[index].Image());
    }
}

TEST_F(WorldMapWindowTest, HoveringADotShowsItsTooltipOnlyWhileTheMapIsShown) {
    const int station = LoneStation(0);
    ASSERT_NE(station, 0);
    LoadThroughThePicker(station);
    ChartPanel* panel = Window().Panel(ChartSet::kMonthlyPanel);
    // The monthly chart: no station answers there.
    EXPECT_EQ(MapStationAt(Space(), Window().Charts(), ChartSet::kMonthlyPanel, DotInWidget(station)), 0);

    ShowTheMapAfterLoading(station);
    // Moving one pixel off the dot is enough to trigger the hover handling that sets the tooltip
    // and the cursor.
    QTest::mouseMove(panel, DotInWidget(station) + QPoint(1, 1));
    EXPECT_EQ(MapStationAt(Space(), Window().Charts(), ChartSet::kMonthlyPanel, DotInWidget(station)), station);
    EXPECT_EQ(QToolTip::text(), StationTooltip(Space(), station));
    EXPECT_EQ(panel->cursor().shape(), Qt::PointingHandCursor);
    // Other panels never answer, whatever lies under the mouse there.
    EXPECT_EQ(MapStationAt(Space(), Window().Charts(), ChartSet::kWindRosePanel, DotInWidget(station)), 0);
}

TEST_F(WorldMapWindowTest, TemperatureBoxRecoloursTheMapOnApply) {
    const int station = LoneStation(0);
    ShowTheMapAfterLoading(station);
    // Captured before the option change, so any recolouring shows as a different image.
    const QImage byStrategy = Window().Charts().Panels[ChartSet::kMonthlyPanel].Image();
    Window().PressToolbarButton(ChartSet::kMonthlyPanel);
    Window().MonthlyOptions()->MapByTemperature()->setChecked(true);
    Click(Window().MonthlyOptions()->ApplyButton());
    const ChartCanvas& panel = Window().Charts().Panels[ChartSet::kMonthlyPanel];
    EXPECT_NE(panel.Image(), byStrategy);
    // Canvas points exclude the widget frame, so kPanelFrame is taken back off.
    const QPoint dot = DotInWidget(station) - QPoint(kPanelFrame, kPanelFrame);
    // The expected colour is the band of the station's stored annual mean temperature.
    const float mean = StoredAnnualMeanTemperatures(Space().Database, Space().Tables)[station];
    EXPECT_EQ(panel.Point(dot.x(), dot.y()), TemperatureBandColour(TemperatureBand(mean)));
}

}  // namespace
}  // namespace klimora
