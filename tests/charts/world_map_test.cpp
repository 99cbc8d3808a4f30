/*
 * Draws the world map onto a ChartCanvas and checks single pixels against positions worked out
 * independently. It covers station dots in leading-strategy or temperature-band colours, land,
 * sea, graticule and frame, the ring around the loaded year's place, and the sea-only map with a
 * message when land outlines fail to load. Hit testing and tooltips are checked against the same
 * dot positions. ExpectedPixel repeats the map's layout of 1.5 pixels per degree. LoneStations
 * picks stations far from any other, so probes at their dots see only their own marks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "charts/world/map_stations.h"
#include "charts/world/world_map.h"
#include "core/rounding.h"
#include "data/stations/station_catalogue.h"
#include "data/stations/station_decoding.h"
#include "data/stations/station_resources.h"
#include "tests/charts/chart_test_support.h"

namespace klimora {
namespace {

// The map spans 540 x 270 pixels from (39, 30): 1.5 pixels per degree.
QPoint ExpectedPixel(double lat, double lon) {
    // Longitude runs left to right and latitude top down, both rounded half to even: longitude 1
    // gives 39 + 181 × 1.5 = 310.5, which rounds to 310, and latitude 0 gives row 165.
    return {RoundHalfEvenTo<int>(39.0 + (lon + 180.0) * 1.5),
            RoundHalfEvenTo<int>(30.0 + (90.0 - lat) * 1.5)};
}

// Station numbers are 1-based indexes into the catalogue's coordinate arrays.
QPoint StationPixel(const StationCatalogue& catalogue, int station) {
    return ExpectedPixel(catalogue.StationLat[station], catalogue.StationLon[station]);
}

// Stations whose dot no other dot comes near, so that its pixels are its own.
std::vector<int> LoneStations(const StationCatalogue& catalogue, int wanted) {
    std::vector<int> lone;
    const int count = StationCount(catalogue);
    // Stations are tried in catalogue order, and the search stops once `wanted` are found, so
    // fewer come back when too few stations are isolated.
    for (int station = 1; station <= count && static_cast<int>(lone.size()) < wanted; ++station) {
        const QPoint pixel = StationPixel(catalogue, station);
        bool alone = true;
        for (int other = 1; other <= count && alone; ++other) {
            const QPoint distance = StationPixel(catalogue, other) - pixel;
            // A station is alone when every other dot is more than 12 pixels away in |dx| + |dy|;
            // the station itself, at distance zero, is skipped. The margin exceeds the 3-pixel
            // probes and the 5-pixel hit-test offsets used below.
            alone = other == station || distance.manhattanLength() > 12;
        }
        if (alone) lone.push_back(station);
    }
    return lone;
}

class WorldMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        workspace_ = test::StartedWorkspace();
        ASSERT_TRUE(ReadPendingStationImages(workspace_->Database)) << workspace_->Database.LoadError;
        // Up to six lone stations are taken; the tests use the first and the last, and need at
        // least three.
        lone_ = LoneStations(Catalogue(), 6);
        ASSERT_GE(lone_.size(), 3U);
    }
    const StationCatalogue& Catalogue() const { return workspace_->Database.Catalogue; }
    ChartCanvas Draw(StationColouring colouring, const LandOutlines& land) {
        ChartCanvas panel;
        // Each call draws on a fresh canvas, so nothing from one colouring carries into the next.
        DrawWorldMap(*workspace_, {colouring}, land, panel);
        return panel;
    }

    std::unique_ptr<Workspace> workspace_;
    std::vector<int> lone_;
    // Loaded from the default location when the fixture is constructed, before SetUp runs.
    const LandOutlines land_ = LoadLandOutlines();
};

TEST_F(WorldMapTest, EachStationIsADotOfItsLeadingStrategyAtItsCoordinates) {
    const ChartCanvas panel = Draw(StationColouring::LeadingStrategy, land_);
    for (const int station : lone_) {
        const QPoint pixel = StationPixel(Catalogue(), station);
        const int strategy = LeadingStrategy(workspace_->Database, station);
        // Strategy numbers start at 1 and index ZoneColor directly.
        ASSERT_GE(strategy, 1) << station;
        const Colour colour = workspace_->Tables.ZoneColor[strategy];
        // The centre and both diagonal neighbours carry the fill colour, the pixels two steps out
        // along the axes the black outline, and the pixel three steps right lies outside the dot.
        for (const QPoint inside : {QPoint(0, 0), QPoint(1, 1), QPoint(-1, -1)}) {
            EXPECT_EQ(panel.Point(pixel.x() + inside.x(), pixel.y() + inside.y()), colour) << station;
        }
        for (const QPoint outline : {QPoint(2, 0), QPoint(-2, 0), QPoint(0, 2), QPoint(0, -2)}) {
            EXPECT_EQ(panel.Point(pixel.x() + outline.x(), pixel.y() + outline.y()), kBlack) << station;
        }
        EXPECT_NE(panel.Point(pixel.x() + 3, pixel.y()), kBlack) << station;
    }
}

TEST_F(WorldMapTest, TemperatureColouringUsesTheBandOfTheAnnualMean) {
    const ChartCanvas panel = Draw(StationColouring::AnnualMeanTemperature, land_);
    const std::vector<float> means = StoredAnnualMeanTemperatures(workspace_->Database, workspace_->Tables);
    for (const int station : lone_) {
        const float mean = means[static_cast<std::size_t>(station)];
        const QPoint pixel = StationPixel(Catalogue(), station);
        EXPECT_EQ(panel.Point(pixel.x(), pixel.y()), TemperatureBandColour(TemperatureBand(mean))) << station;
    }
    // Band edges: each band holds its lower limit.
    const std::pair<double, int> bands[] = {{-40.0, 0}, {-15.01, 0}, {-15.0, 1}, {-0.01, 3},
                                            {0.0, 4},   {24.99, 8},  {25.0, 9},  {45.0, 9}};
    // A value just below an edge stays in the lower band (-15.01 gives 0, -15.0 gives 1);
    // everything below -15 shares band 0 and everything from 25 up shares band 9, as -40 and 45
    // show.
    for (const auto& [temperature, band] : bands) EXPECT_EQ(TemperatureBand(temperature), band) << temperature;
}

TEST_F(WorldMapTest, LandSeaAndGraticuleLieWhereTheirCoordinatesGive) {
    const ChartCanvas panel = Draw(StationColouring::LeadingStrategy, land_);
    struct Probe {
        const char* name;
        double lat, lon;
        Colour colour;
    };
    // Each probe lies well inside a landmass or ocean, so the coarseness of the outlines cannot
    // change its colour.
    const Probe probes[] = {
        {"Sahara", 22.0, 12.0, world_map::kLand},     {"Antarctica", -80.0, 80.0, world_map::kLand},
        {"Pacific", -40.0, -130.0, world_map::kSea},  {"Indian Ocean", -30.0, 75.0, world_map::kSea},
        {"Greenland", 75.0, -40.0, world_map::kLand},
    };
    for (const Probe& probe : probes) {
        const QPoint pixel = ExpectedPixel(probe.lat, probe.lon);
        EXPECT_EQ(panel.Point(pixel.x(), pixel.y()), probe.colour) << probe.name;
    }
    // Meridian 0 and the equator: dotted, every other pixel, over land and sea.
    const QPoint origin = ExpectedPixel(0.0, 0.0);
    // Longitude 0 gives 39 + 180 × 1.5 = 309 and latitude 0 gives 30 + 90 × 1.5 = 165.
    EXPECT_EQ(origin, QPoint(309, 165));
    int dotted = 0;
    // Rows 31 to 298 lie inside the frame: 268 pixels, of which a line dotted every other pixel
    // colours about 134; the threshold of 120 leaves room for marks drawn over it.
    for (int y = 31; y < 299; ++y) dotted += panel.Point(309, y) == world_map::kGraticule;
    EXPECT_GE(dotted, 120);
    dotted = 0;
    // Columns 40 to 578 give 539 pixels, about 269 of them dotted, so 230 leaves a similar margin.
    for (int x = 40; x < 579; ++x) dotted += panel.Point(x, 165) == world_map::kGraticule;
    EXPECT_GE(dotted, 230);
    // The frame.
    EXPECT_EQ(panel.Point(39, 100), kBlack);
    // The frame lies at x = 39 and 39 + 540 = 579, and at y = 30 and 30 + 270 = 300.
    EXPECT_EQ(panel.Point(579, 100), kBlack);
    EXPECT_EQ(panel.Point(200, 30), kBlack);
    EXPECT_EQ(panel.Point(200, 300), kBlack);
}

TEST_F(WorldMapTest, TheLoadedPlaceIsRingedWhereItsCoordinatesGive) {
    // A place in the empty South Pacific: the ring is the only mark there.
    workspace_->Year.StationTitle = "Test place";
    workspace_->Year.Latitude = -50.0F;
    workspace_->Year.Longitude = -126.0F;
    const ChartCanvas panel = Draw(StationColouring::LeadingStrategy, land_);
    // Longitude -126 and latitude -50 give the centre (120, 240).
    const QPoint centre = ExpectedPixel(-50.0, -126.0);
    for (const QPoint direction : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        // The ring is white at radius 8, with black at radii 7 and 9, while radius 4 inside it
        // still shows the sea.
        const QPoint ring = centre + 8 * direction;
        EXPECT_EQ(panel.Point(ring.x(), ring.y()), kWhite);
        EXPECT_EQ(panel.Point(ring.x() + direction.x(), ring.y() + direction.y()), kBlack);
        EXPECT_EQ(panel.Point(ring.x() - direction.x(), ring.y() - direction.y()), kBlack);
        const QPoint inside = centre + 4 * direction;
        EXPECT_EQ(panel.Point(inside.x(), inside.y()), world_map::kSea);
    }
    // No year: no ring.
    workspace_->Year.StationTitle.clear();
    workspace_->Year.Latitude = 0.0F;
    workspace_->Year.Longitude = 0.0F;
    const ChartCanvas empty = Draw(StationColouring::LeadingStrategy, land_);
    const QPoint origin = ExpectedPixel(0.0, 0.0);
    // With an empty title no ring is drawn, even at the position 0, 0 the year now holds; the
    // probe sits near where the ring's outer black edge would be.
    EXPECT_NE(empty.Point(origin.x() + 9, origin.y() + 1), kBlack);
}

TEST_F(WorldMapTest, OutlinesThatCannotBeLoadedLeaveTheSeaWithTheirMessage) {
    const LandOutlines missing = LoadLandOutlines(QStringLiteral("/nonexistent/land.bin"));
    const ChartCanvas panel = Draw(StationColouring::LeadingStrategy, missing);
    // Land is counted over the whole inside of the frame, and black ink in rows 34 to 63 near the
    // top, where the message text appears.
    int land = 0, ink = 0;
    for (int y = 31; y < 300; ++y) {
        for (int x = 40; x < 579; ++x) land += panel.Point(x, y) == world_map::kLand;
    }
    for (int y = 34; y < 64; ++y) {
        for (int x = 44; x < 579; ++x) ink += panel.Point(x, y) == kBlack;
    }
    EXPECT_EQ(land, 0);
    EXPECT_GT(ink, 200);
    // The stations are still drawn.
    const QPoint pixel = StationPixel(Catalogue(), lone_.back());
    // The dot's outline pixel, two right of its centre, is still black.
    EXPECT_EQ(panel.Point(pixel.x() + 2, pixel.y()), kBlack);
}

TEST_F(WorldMapTest, HitTestFindsTheNearestDotWithinFourPixels) {
    // StationAtPanelPixel takes panel coordinates, which lie kPanelFrame pixels right of and below
    // the canvas coordinates StationPixel gives.
    const QPoint frame(kPanelFrame, kPanelFrame);
    for (const int station : lone_) {
        const QPoint dot = StationPixel(Catalogue(), station) + frame;
        // The hits and misses fit a round reach of 4: (-2, 3) is about 3.6 away and hits, while
        // (-4, 4) is about 5.7 away and misses, though neither of its coordinates exceeds 4.
        for (const QPoint offset : {QPoint(0, 0), QPoint(4, 0), QPoint(-2, 3), QPoint(0, -4)}) {
            EXPECT_EQ(StationAtPanelPixel(workspace_->Database, dot + offset), station) << station;
        }
        for (const QPoint offset : {QPoint(5, 0), QPoint(-4, 4), QPoint(0, -5)}) {
            EXPECT_EQ(StationAtPanelPixel(workspace_->Database, dot + offset), 0) << station;
        }
    }
    // Off the map, and with no database, nothing is hit.
    EXPECT_EQ(StationAtPanelPixel(workspace_->Database, QPointF(2, 2)), 0);
    // (2, 2) lies in the panel margin outside the map; an empty default database then finds
    // nothing even at a real dot.
    StationDatabase none;
    EXPECT_EQ(StationAtPanelPixel(none, StationPixel(Catalogue(), lone_[0]) + frame), 0);
}

TEST_F(WorldMapTest, TooltipNamesStationCountryAndLeadingStrategy) {
    const int station = lone_[0];
    const int group = Catalogue().StationGroup[station];
    const int strategy = LeadingStrategy(workspace_->Database, station);
    const QString tooltip = StationTooltip(*workspace_, station);
    // Only the prefix up to the bracket after the strategy name is compared; the country is looked
    // up by the region and country of the station's group.
    EXPECT_TRUE(tooltip.startsWith(QString::fromStdString(
        Catalogue().StationName[station] + ", " +
        Catalogue().CountryName[RegionOfGroup(group)][CountryOfGroup(group)] + "\nLeading strategy: " +
        workspace_->Tables.StrategyName[strategy] + " (")))
        << tooltip.toStdString();
}

}  // namespace
}  // namespace klimora
