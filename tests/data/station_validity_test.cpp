/*
 * Checks that damage to one packed pixel of one station's data is caught for that station alone.
 * PackedDatabase packs three identical valid stations and builds their catalogue. Each case then
 * makes a fresh database, overwrites one raw pixel of station 2 through SetPixel, rebuilds the
 * catalogue from image 0 and asks StationFault for a reason. A case either expects a phrase inside
 * that reason or expects no fault, and stations 1 and 3 must stay valid either way. Values on a
 * limit, such as 5000 m and 108 %, sit beside values just past it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "builder/station_packing.h"
#include "data/stations/station_catalogue.h"
#include "data/stations/station_layout.h"
#include "data/stations/station_validity.h"

namespace klimora {
namespace {

// Three valid stations packed as the builder packs them.
std::unique_ptr<StationDatabase> PackedDatabase() {
    ConstantTables tables;
    // PackStation is given these tables, so the bands are filled before the first call.
    BuildTemperatureBands(tables);
    auto database = std::make_unique<StationDatabase>();
    ResetStationImages(*database);
    StationRecord record;
    record.Country = {7, 15};
    record.Latitude = 53.4;
    record.Longitude = -6.2;
    record.Elevation = 85;
    for (int d = 1; d <= 365; ++d) {
        record.DayTmin[d] = -2.5F;
        record.DayTmax[d] = 11.0F;
        record.DayRHmin[d] = 60;
        record.DayRHmax[d] = 100;
    }
    for (int m = 1; m <= 13; ++m) record.WindFreq[m].fill(6.0F);  // 96 %
    record.StrategyPercent[1] = 100.0F;
    // All three stations get the same record, so any difference between them in a case comes from
    // the one damaged pixel.
    for (int station = 1; station <= 3; ++station) PackStation(*database, tables, station, record);
    // The catalogue is built from image 0 once all three stations have been written into it.
    BuildStationCatalogue(database->Catalogue, {"A", "B", "C"}, database->Images[0]);
    database->Available = true;
    return database;
}

// Overwrites the raw value of one pixel: the station picks the column, and the block with k picks
// the row, in whichever image the block lives in.
void SetPixel(StationDatabase& database, const ImageBlock& block, int station, int k, std::int32_t p) {
    StationDataImage& image = database.Images[block.Image];
    image.SetP(StationColumn(station), BlockRow(block, station, k), p);
}

TEST(StationValidity, OneDamagedPixelRefusesItsStationAlone) {
    struct Case {
        const char* name;
        ImageBlock block;
        int k;
        std::int32_t p;
        const char* expected;  // empty: the station stays valid
    };
    // Wind sums start at 16 x 6 = 96 %, so one channel raised from 6 to 19 reads 109 %, from 6 to
    // 255 reads 345 %, and from 6 to 18 lands exactly on the 108 % limit.
    const Case cases[] = {
        {"latitude 86", kCatalogueBlock, kLatitudeRow, 176000,
         "the latitude reads 86 degrees, outside -85 to 85"},
        {"longitude 181", kCatalogueBlock, kLongitudeRow, 361000, "the longitude reads 181 degrees"},
        {"elevation 5001 m", kCatalogueBlock, kElevationRow, 500100,
         "the elevation reads 5001 m, outside 0 to 5000"},
        {"elevation 5000 m", kCatalogueBlock, kElevationRow, 500000, ""},
        // Whole percentages of 16 sectors may pass 100 by 8 from rounding alone.
        {"month frequencies 109 %", kWindFreqBlock, 0, PackChannels({6, 19, 6}),
         "the sum of the wind frequencies of month 2 reads 109 %, outside 0 to 108 %"},
        {"year frequencies 345 %", kWindFreqBlock, 4, PackChannels({255, 0, 0}),
         "the sum of the wind frequencies of the year reads 345 %"},
        {"month frequencies 108 %", kWindFreqBlock, 5, PackChannels({18, 6, 6}), ""},
        {"highest wind speed", kWindSpeedBlock, 0, kMaxPixelValue, ""},
        {"no band", kTminBlock, 0, 999999,
         "the lowest temperature of days 1 and 2 lies in no temperature band"},
        {"blank maximum", kTmaxBlock, 182, 0, "the highest temperature of day 365 lies in no"},
        {"top bands", kTmaxBlock, 3, kMaxPixelValue, ""},
        {"humidity 101 %", kRHminBlock, 0, PackChannels({60, 101, 60}),
         "the lowest humidity of day 2 reads 101 %"},
        {"humidity 255 %", kRHmaxBlock, 121, PackChannels({100, 255, 0}),
         "the highest humidity of day 365 reads 255"},
        {"channel past day 365", kRHmaxBlock, 121, PackChannels({100, 100, 255}), ""},
        {"strategy white pixel", kStrategyBlock, 0, kMaxPixelValue,
         "the share of strategy 1 reads 1677721.5 %, outside 0 to 100 %"},
        {"strategy 100.1 %", kStrategyBlock, 9, 1001, "the share of strategy 10 reads 100.1 %"},
    };
    for (const Case& c : cases) {
        auto database = PackedDatabase();
        // A fresh database must start with station 2 valid; the streamed reason is only evaluated
        // when the assertion fails, that is when a fault exists.
        ASSERT_FALSE(StationFault(*database, 2)) << *StationFault(*database, 2);
        SetPixel(*database, c.block, 2, c.k, c.p);
        // The catalogue is rebuilt from the damaged image so that damage to the catalogue block
        // reaches it too.
        BuildStationCatalogue(database->Catalogue, {"A", "B", "C"}, database->Images[0]);
        const auto fault = StationFault(*database, 2);
        // An empty expected phrase marks a value on or inside a limit, such as exactly 5000 m,
        // which must not refuse the station.
        if (*c.expected == '\0') {
            EXPECT_FALSE(fault) << c.name << ": " << *fault;
            continue;
        }
        ASSERT_TRUE(fault) << c.name;
        // Only a phrase is matched, so the reason may carry more text after it, as the cut-off
        // 'lies in no' case relies on.
        EXPECT_NE(fault->find(c.expected), std::string::npos) << c.name << ": " << *fault;
        EXPECT_FALSE(StationFault(*database, 1)) << c.name;
        EXPECT_FALSE(StationFault(*database, 3)) << c.name;
        // The catalogue numbers are checked on their own too, for the station list.
        const bool catalogueNumber = c.block.FirstRow == kCatalogueBlock.FirstRow;
        // Only the catalogue-block cases must make CatalogueFault report; damage in any other
        // block must leave it empty.
        EXPECT_EQ(CatalogueFault(database->Catalogue, 2).has_value(), catalogueNumber) << c.name;
    }
}

}  // namespace
}  // namespace klimora
