/*
 * Tests for the station catalogue, for decoding a station's pixels into a ClimateYear and for
 * packing a record and decoding it back. The helpers build a StationDatabase of blank images,
 * write single pixels with SetP, and then build or rebuild the catalogue from the names and image
 * 0. The catalogue is read from image 0 only when it is built, so pixels that feed it must be set
 * before BuildStationCatalogue or RebuildCatalogue runs. DecodeStation and StoredStrategyPercent
 * read the images directly at call time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "builder/station_packing.h"
#include "data/stations/station_catalogue.h"
#include "data/stations/station_decoding.h"
#include "data/stations/station_layout.h"
#include "data/stations/station_resources.h"

namespace klimora {
namespace {

std::string Numbered(char prefix, int i) {
    std::string name(1, prefix);
    name += std::to_string(i);
    return name;
}

// A database of blank images with `count` stations named S1, S2 ... whose
// catalogue group pixels are set from `groups` (station i gets groups[i-1]).
std::unique_ptr<StationDatabase> GeneratedDatabase(const std::vector<int>& groups) {
    auto database = std::make_unique<StationDatabase>();
    ResetStationImages(*database);
    std::vector<std::string> names;
    for (std::size_t i = 1; i <= groups.size(); ++i) {
        const int station = static_cast<int>(i);
        names.push_back(Numbered('S', static_cast<int>(i)));
        StationDataImage& image0 = database->Images[0];
        // The group pixel holds the group times 100, so group 101 is stored as 10100.
        const int y = BlockRow(kCatalogueBlock, station, kGroupRow);
        image0.SetP(StationColumn(station), y, 100 * groups[i - 1]);
    }
    // Runs after every group pixel is set, because the catalogue copies the groups out of image 0
    // at this point.
    BuildStationCatalogue(database->Catalogue, names, database->Images[0]);
    // DecodeStation refuses a database that is not marked available, so generated databases are
    // marked by hand.
    database->Available = true;
    return database;
}

// Re-reads image 0 after pixels have changed. StationName is indexed from 1, with slot 0 unused,
// so the names are passed back without their first element. The copy is made before the catalogue
// is rewritten.
void RebuildCatalogue(StationDatabase& database) {
    const auto& names = database.Catalogue.StationName;
    BuildStationCatalogue(database.Catalogue, std::vector<std::string>(names.begin() + 1, names.end()),
                          database.Images[0]);
}

void SetP(StationDatabase& database, int image, int x, int y, std::int32_t p) {
    database.Images[image].SetP(x, y, p);
}

ConstantTables BandTables() {
    ConstantTables tables;
    BuildTemperatureBands(tables);
    return tables;
}

// Stations 1 to 1136 use columns 1 to 1136 with base row 0, and stations from 1137 start again at
// column 1 with base row 5. Latitude is p/1000 − 90 (123456 gives 33.456), longitude is p/1000 −
// 180 (28250 gives −151.75), and elevation is p/100 rounded half to even (12350 gives 124, 12250
// gives 122).
TEST(StationCatalogue, CatalogueRowsDecodeAtTheStationsColumnAndHalf) {
    struct Case {
        int station;
        int column;
        int baseRow;
        std::array<std::int32_t, 4> p;  // group, latitude, longitude, elevation rows
        int group;
        float latitude;
        float longitude;
        int elevation;
    };
    const Case cases[] = {
        {1136, 1136, 0, {71500, 90000, 0, 12350}, 715, 0.0F, -180.0F, 124},
        {1137, 1, 5, {10150, 0, 180000, 12250}, 102, -90.0F, 0.0F, 122},  // 101.5 rounds to even
        {2271, 1135, 5, {71450, 123456, 360000, 0}, 714, 33.456F, 180.0F, 0},
        {1, 1, 0, {10100, 175000, 28250, 500000}, 101, 85.0F, -151.75F, 5000},
    };
    for (const Case& c : cases) {
        // Creates stations up to c.station so that the station under test exists. The four rows
        // from baseRow + 1 then overwrite what GeneratedDatabase wrote, and the rebuild reads
        // them.
        std::vector<int> groups(static_cast<std::size_t>(c.station), 101);
        auto database = GeneratedDatabase(groups);
        for (int row = 0; row < 4; ++row) SetP(*database, 0, c.column, c.baseRow + 1 + row, c.p[row]);
        RebuildCatalogue(*database);
        const StationCatalogue& catalogue = database->Catalogue;
        EXPECT_EQ(catalogue.StationGroup[c.station], c.group) << c.station;
        EXPECT_FLOAT_EQ(catalogue.StationLat[c.station], c.latitude) << c.station;
        EXPECT_FLOAT_EQ(catalogue.StationLon[c.station], c.longitude) << c.station;
        EXPECT_EQ(catalogue.StationElev[c.station], c.elevation) << c.station;
    }
}

// A group is 100 × region + country, so 212 is region 2, country 12. Each country's stations must
// be consecutive so that they form one range.
TEST(StationCatalogue, GroupsGiveRegionCountryAndContiguousRanges) {
    // Africa ends with Zimbabwe (12) and Asia starts with Mongolia (12): the
    // same country number on both sides of a region boundary.
    auto database = GeneratedDatabase({101, 101, 102, 112, 112, 212, 212, 213, 715});
    const StationCatalogue& catalogue = database->Catalogue;
    struct Case {
        int region;
        int country;
        int first;
        int last;
    };
    // An absent country gives the empty range {0, −1}, as do region 0 and region 8 further down.
    const Case cases[] = {{1, 1, 1, 2},  {1, 2, 3, 3},  {1, 12, 4, 5}, {2, 12, 6, 7},
                          {2, 13, 8, 8}, {7, 15, 9, 9}, {1, 3, 0, -1}, {4, 3, 0, -1}};
    for (const Case& c : cases) {
        const StationRange range = CountryStations(catalogue, c.region, c.country);
        EXPECT_EQ(range.First, c.first) << c.region << "/" << c.country;
        EXPECT_EQ(range.Last, c.last) << c.region << "/" << c.country;
        EXPECT_EQ(range.Empty(), c.first == 0);
    }
    EXPECT_EQ(catalogue.CountryName[7][15], "Ireland");
    EXPECT_EQ(catalogue.RegionName[7], "Europe");
    EXPECT_EQ(catalogue.CountryCode[2][8], "PRK");
    EXPECT_EQ(catalogue.CountryName[2][8], "Korea");
    EXPECT_EQ(catalogue.RegionCountries[5], 8);
    EXPECT_EQ(catalogue.StationName[9], "S9");
    EXPECT_TRUE(CountryStations(catalogue, 0, 1).Empty());
    EXPECT_TRUE(CountryStations(catalogue, 8, 1).Empty());
}

// A row of the picker's station list names a station only inside its
// country's range; a row past the end or of an empty country names none.
TEST(StationCatalogue, ListRowsMapToStationsOnlyInsideTheRange) {
    struct Case {
        StationRange range;
        int row;
        std::optional<int> station;
    };
    // At(row) gives First + row only while that lies within First..Last. With {4, 5}, row 1 gives
    // 5, while row 2 and row −1 give nothing.
    const Case cases[] = {{{4, 5}, 0, 4},
                          {{4, 5}, 1, 5},
                          {{4, 5}, 2, std::nullopt},
                          {{4, 5}, -1, std::nullopt},
                          {{0, -1}, 0, std::nullopt},
                          {{9, 9}, 0, 9}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.range.At(c.row), c.station) << c.range.First << ".." << c.range.Last << " row " << c.row;
    }
}

// A pixel is K followed by two three-digit values, with K = 4 × (band1 − 1) + band2 and
// temperature = band base + V/10. For Tmin, 6123045 has K = 6, so bands 2 and 2, and V1 = 123
// gives −15.3 from a base of −27.6. For 1000999, band 1 spans −48.4 to −48.4 + 99.9 = 51.5.
TEST(StationDecoding, TemperaturePixelsUnpackIntoBands) {
    const ConstantTables tables = BandTables();
    struct Case {
        std::int32_t p;
        bool maximum;
        float first;
        float second;
    };
    const Case cases[] = {
        {6123045, false, -15.3F, -23.1F},  // K = 6: bands 2 and 2
        {16243243, true, 51.0F, 51.0F},    // K = 16: bands 4 and 4
        {1000999, false, -48.4F, 51.5F},   // K = 1: band 1 limits
        {13999000, true, 126.6F, -46.5F},  // K = 13: bands 4 and 1
    };
    for (const Case& c : cases) {
        auto database = GeneratedDatabase({101});
        const ImageBlock& block = c.maximum ? kTmaxBlock : kTminBlock;
        // Each row holds a pair of consecutive days, so the offset of 5 moves from days 1–2 to
        // days 11–12.
        SetP(*database, 1, 1, block.FirstRow[0] + 5, c.p);  // days 11 and 12
        ClimateYear year;
        ASSERT_TRUE(DecodeStation(*database, tables, 1, year));
        const DailyFloatSeries& days = c.maximum ? year.DayTmax : year.DayTmin;
        EXPECT_NEAR(days[11], c.first, 1e-4) << c.p;
        EXPECT_NEAR(days[12], c.second, 1e-4) << c.p;
    }
}

// The wind speed is the channel value × 0.2, so 17 gives 3.4. The month-13 row fills only R, so G
// and B give nothing for month 12. Day 365 uses 9100999: K = 9 means band 3, and V1 = 100 adds
// 10.0 to that band's base. Each RH pixel holds three days, and row 121 covers days 364 to 366, so
// only two are kept.
TEST(StationDecoding, SecondHalfStationsReadTheirOwnRowsAndLastPixelsFillOnlyRealDays) {
    const ConstantTables tables = BandTables();
    auto database = GeneratedDatabase(std::vector<int>(1137, 101));
    const int column = 1;                                               // station 1137
    SetP(*database, 0, column, 92 + 4, PackChannels({17, 0, 0}));       // sector 0, year group
    SetP(*database, 0, column, 92 + 79, PackChannels({10, 20, 30}));    // sector 15, months 13 only R
    SetP(*database, 0, column, 254 + 5, PackChannels({7, 8, 9}));       // frequency, sector 1, months 1..3
    SetP(*database, 1, column, 185, 6123045);                           // Tmin days 1, 2
    SetP(*database, 1, column, 367, 9100999);                           // Tmin day 365 only
    SetP(*database, 3, column, 124 + 121, PackChannels({40, 50, 60}));  // RHmin days 364, 365
    SetP(*database, 3, column, 370 + 121, PackChannels({90, 95, 99}));  // RHmax days 364, 365
    // The same rows of the first half belong to station 1 and must not leak.
    SetP(*database, 0, column, 11 + 4, PackChannels({99, 0, 0}));

    ClimateYear year;
    year.DayTmin.fill(-7.0F);
    ASSERT_TRUE(DecodeStation(*database, tables, 1137, year));
    EXPECT_FLOAT_EQ(year.StnWindSpeed[13][0], 3.4F);
    EXPECT_FLOAT_EQ(year.StnWindSpeed[13][15], 2.0F);
    EXPECT_FLOAT_EQ(year.StnWindSpeed[12][15], 0.0F);
    EXPECT_FLOAT_EQ(year.StnWindFreq[1][1], 7.0F);
    EXPECT_FLOAT_EQ(year.StnWindFreq[2][1], 8.0F);
    EXPECT_FLOAT_EQ(year.StnWindFreq[3][1], 9.0F);
    // The calm share is what the stored sector shares leave of 100 %.
    EXPECT_FLOAT_EQ(year.StnWindCalm[1], 93.0F);
    EXPECT_FLOAT_EQ(year.StnWindCalm[3], 91.0F);
    EXPECT_FLOAT_EQ(year.StnWindCalm[13], 100.0F);
    EXPECT_NEAR(year.DayTmin[1], -15.3F, 1e-4);
    EXPECT_NEAR(year.DayTmin[2], -23.1F, 1e-4);
    EXPECT_NEAR(year.DayTmin[365], -6.8F + 10.0F, 1e-4);
    EXPECT_EQ(year.DayRHmin[364], 40);
    EXPECT_EQ(year.DayRHmin[365], 50);
    EXPECT_EQ(year.DayRHmax[364], 90);
    EXPECT_EQ(year.DayRHmax[365], 95);
    EXPECT_EQ(year.Elevation, 0);
    // An elevation of 0 gives the standard sea-level pressure of 101.325 kPa.
    EXPECT_FLOAT_EQ(year.PressureKPa, 101.325F);

    // Station 1136 is the last of the first half: column 1136, first-half rows.
    auto full = GeneratedDatabase(std::vector<int>(1136, 101));
    SetP(*full, 0, 1136, 11 + 4, PackChannels({17, 0, 0}));
    ClimateYear other;
    ASSERT_TRUE(DecodeStation(*full, tables, 1136, other));
    EXPECT_FLOAT_EQ(other.StnWindSpeed[13][0], 3.4F);
}

// Station 0, station −1, station 3 (past the two generated stations) and station 2272 are all
// refused, and stored percentages come back as zero. DayTmax[1] keeps its 12.5 through every
// refused call, so a refusal leaves the year untouched.
TEST(StationDecoding, RefusesWhatIsNotAStation) {
    const ConstantTables tables = BandTables();
    auto database = GeneratedDatabase({101, 102});
    ClimateYear year;
    year.DayTmax[1] = 12.5F;
    for (int station : {0, -1, 3, 2272}) {
        EXPECT_FALSE(DecodeStation(*database, tables, station, year)) << station;
        EXPECT_FLOAT_EQ(StoredStrategyPercent(*database, station)[1], 0.0F) << station;
    }
    database->Available = false;
    EXPECT_FALSE(DecodeStation(*database, tables, 1, year));
    EXPECT_FLOAT_EQ(year.DayTmax[1], 12.5F);
}

// Uses the built-in database. The means vector is indexed from 1, with slot 0 unused, and each
// entry is the average over 365 days of (Tmin + Tmax)/2 for that station.
TEST(StationDecoding, AnnualMeansAreTheMeanDailyMidpointsOfEachDecodedStation) {
    const ConstantTables tables = BandTables();
    const auto database = std::make_unique<StationDatabase>();
    LoadStationDatabase(*database, kBuiltInDatabaseDir);
    ASSERT_TRUE(database->Available) << database->LoadError;
    const std::vector<float> means = StoredAnnualMeanTemperatures(*database, tables);
    const int count = StationCount(database->Catalogue);
    ASSERT_EQ(means.size(), static_cast<std::size_t>(count) + 1);
    // The first and last of each half of the images, and one between.
    for (const int station : {1, 500, kStationsPerHalf, kStationsPerHalf + 1, count}) {
        // Skips the second-half stations when the built-in database holds fewer of them.
        if (station > count) continue;
        auto year = std::make_unique<ClimateYear>();
        ASSERT_TRUE(DecodeStation(*database, tables, station, *year));
        double sum = 0.0;
        for (int day = 1; day <= 365; ++day) sum += (year->DayTmin[day] + year->DayTmax[day]) / 2.0;
        EXPECT_NEAR(means[static_cast<std::size_t>(station)], sum / 365.0, 1e-4) << station;
    }
    database->Available = false;
    // An unavailable database gives no means at all.
    EXPECT_TRUE(StoredAnnualMeanTemperatures(*database, tables).empty());
}

// Strategy percentages are stored in tenths in image 3. Strategies 1 to 10 of a first-half station
// sit in rows 493 to 502, and a second-half station sits 11 rows lower. So station 1137 reads
// column 1, rows 504 to 513. Station 1 shares column 1 but not those rows, so it reads 0.
TEST(StationDecoding, StoredPercentagesAreTenthsAtTheStationsColumn) {
    auto database = GeneratedDatabase(std::vector<int>(1137, 101));
    SetP(*database, 3, 1136, 493, 123);
    SetP(*database, 3, 1136, 502, 1000);
    SetP(*database, 3, 1, 504, 5);
    SetP(*database, 3, 1, 513, 333);
    const auto last = StoredStrategyPercent(*database, 1136);
    const auto next = StoredStrategyPercent(*database, 1137);
    EXPECT_FLOAT_EQ(last[1], 12.3F);
    EXPECT_FLOAT_EQ(last[10], 100.0F);
    EXPECT_FLOAT_EQ(next[1], 0.5F);
    EXPECT_FLOAT_EQ(next[10], 33.3F);
    EXPECT_FLOAT_EQ(StoredStrategyPercent(*database, 1)[1], 0.0F);
}

// A record with every quantity varying by day, month and sector, reaching
// the limits of what the pixels hold.
StationRecord VariedRecord(int seed) {
    // Each quantity sweeps its range. A phase of 0 to 999 puts Tmin exactly across −48.4 to 51.5
    // and Tmax up to 29 degrees above it. Wind speed reaches 255 × 0.2 = 51.0. RHmin runs 0 to 100
    // and RHmax 41 to 100. Strategies run 0.0 to 100.0 in tenths. Country {7, 15} gives group 715.
    StationRecord record;
    record.Country = {7, 15};
    record.Latitude = -84.999 + seed * 0.5;
    record.Longitude = 179.999 - seed * 0.75;
    record.Elevation = 3 * seed;
    for (int d = 1; d <= 365; ++d) {
        const int phase = (d * 37 + seed) % 1000;
        record.DayTmin[d] = static_cast<float>(-48.4 + phase * 0.1);           // -48.4 .. 51.5
        record.DayTmax[d] = static_cast<float>(record.DayTmin[d] + (d % 30));  // up to 80.5
        record.DayRHmin[d] = static_cast<std::int16_t>((d + seed) % 101);
        record.DayRHmax[d] = static_cast<std::int16_t>(100 - (d * 3 + seed) % 60);
    }
    for (int m = 1; m <= 13; ++m) {
        for (int k = 0; k < 16; ++k) {
            record.WindSpeed[m][k] = static_cast<float>(((m * 16 + k + seed) % 256) * 0.2);
            record.WindFreq[m][k] = static_cast<float>((m * 7 + k * 3 + seed) % 101);
        }
    }
    for (int i = 1; i <= kStrategyCount; ++i)
        record.StrategyPercent[i] = static_cast<float>((i * 97 + seed) % 1001) / 10.0F;
    return record;
}

TEST(StationPacking, DecodingGivesThePackedRecordBack) {
    const ConstantTables tables = BandTables();
    // Starts from blank images with no names. Packing comes first and the catalogue is built
    // afterwards, because the catalogue is read from the packed image 0.
    auto database = GeneratedDatabase({});
    std::vector<std::string> names;
    // Covers the first and last stations of each half and their neighbours.
    const std::vector<int> stations = {1, 2, 1136, 1137, 1138, 2271};
    for (int i = 1; i <= kStationCount; ++i) names.push_back(Numbered('N', i));
    for (int station : stations) {
        EXPECT_EQ(PackStation(*database, tables, station, VariedRecord(station % 97)), 0) << station;
    }
    BuildStationCatalogue(database->Catalogue, names, database->Images[0]);
    for (int station : stations) {
        const StationRecord record = VariedRecord(station % 97);
        ClimateYear year;
        ASSERT_TRUE(DecodeStation(*database, tables, station, year));
        EXPECT_EQ(database->Catalogue.StationGroup[station], 715);
        // Latitude and longitude are stored in thousandths, so half a step of rounding, 0.0005,
        // fits within 0.0006.
        EXPECT_NEAR(year.Latitude, record.Latitude, 0.0006) << station;
        EXPECT_NEAR(database->Catalogue.StationLon[station], record.Longitude, 0.0006) << station;
        EXPECT_EQ(year.Elevation, record.Elevation) << station;
        for (int d = 1; d <= 365; ++d) {
            ASSERT_NEAR(year.DayTmin[d], record.DayTmin[d], 1e-4) << station << " day " << d;
            ASSERT_NEAR(year.DayTmax[d], record.DayTmax[d], 1e-4) << station << " day " << d;
            ASSERT_EQ(year.DayRHmin[d], record.DayRHmin[d]) << station << " day " << d;
            ASSERT_EQ(year.DayRHmax[d], record.DayRHmax[d]) << station << " day " << d;
        }
        for (int m = 1; m <= 13; ++m) {
            for (int k = 0; k < 16; ++k) {
                ASSERT_NEAR(year.StnWindSpeed[m][k], record.WindSpeed[m][k], 1e-5) << station << " " << m;
                ASSERT_EQ(year.StnWindFreq[m][k], record.WindFreq[m][k]) << station << " " << m;
            }
        }
        const auto percent = StoredStrategyPercent(*database, station);
        for (int i = 1; i <= kStrategyCount; ++i) EXPECT_FLOAT_EQ(percent[i], record.StrategyPercent[i]);
    }
}

// Steps through every tenth from the band 1 base to the band 4 base + 99.9. The second value,
// −value/4, is generally not a whole tenth, so it is allowed 0.05 of rounding. Every pixel must
// stay within kMaxPixelValue.
TEST(StationPacking, EveryTemperatureInTheBandsIsRepresentableAndPixelsStayIn24Bits) {
    const ConstantTables tables = BandTables();
    for (const bool maximum : {false, true}) {
        const auto& bases = maximum ? tables.TmaxBandBase : tables.TminBandBase;
        const int steps = static_cast<int>(std::lround((bases[4] + 99.9 - bases[1]) * 10.0));
        for (int step = 0; step <= steps; ++step) {
            const double value = bases[1] + step / 10.0;
            int clipped = 0;
            const std::int32_t p = PackTemperaturePair(bases, value, -value / 4.0, clipped);
            const DecimalPair pair = UnpackDecimal(p);
            ASSERT_LE(p, kMaxPixelValue);
            // K = 16 with both values near the top gives a number above 16777215, so only a pair
            // in bands 4 and 4 can be clipped.
            if (clipped != 0) {
                // Only a pair whose both values lie in the top band can overflow.
                ASSERT_EQ(pair.Band1, 4);
                ASSERT_EQ(pair.Band2, 4);
                continue;
            }
            ASSERT_NEAR(BandTemperature(bases, pair.Band1, pair.V1), value, 1e-4) << value;
            ASSERT_NEAR(BandTemperature(bases, pair.Band2, pair.V2), -value / 4.0, 0.05 + 1e-4) << value;
        }
    }
    struct Clip {
        double first;
        double second;
        std::int32_t p;
    };
    // −60 lies below band 1 and is packed as V1 = 000, that is −48.4. The value 20 gives V2 = 684,
    // because −48.4 + 68.4 = 20. A pair above the top band is capped at the largest 24-bit pixel.
    const Clip clips[] = {{-60.0, 20.0, 1000684},    // below band 1 -> band 1 base
                          {120.0, 110.0, 16777215},  // both above band 3 -> K = 16, capped
                          {200.0, 200.0, 16777215}};
    for (const Clip& c : clips) {
        int clipped = 0;
        EXPECT_EQ(PackTemperaturePair(tables.TminBandBase, c.first, c.second, clipped), c.p) << c.first;
        EXPECT_GT(clipped, 0) << c.first;
    }
}

}  // namespace
}  // namespace klimora
