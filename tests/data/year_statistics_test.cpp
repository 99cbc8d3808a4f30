/*
 * Checks the CSV that WriteYearStatistics writes for a year. It holds a header row with the
 * station title and site numbers, a blank line, a header and twelve month rows of nine columns,
 * another blank line, and a wind table for the whole year with sixteen sectors and a calm row. The
 * first test reads a fixture year, parses every number back and compares it exactly with the
 * year's fields. The second sets a few fields directly to check that floats are written in their
 * shortest form.
 */
#include "data/epw/year_statistics.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "data/epw/epw_reader.h"
#include "data/startup.h"
#include "data/stations/station_decoding.h"
#include "tests/data/epw_fixture.h"

namespace klimora {
namespace {

// Every number of the tables reads back to the value in the year.
TEST(YearStatistics, TablesReadBackToTheYearsValues) {
    auto workspace = std::make_unique<Workspace>();
    StartUp(*workspace);
    test::EpwFixture fixture;
    // Each hour's values vary with month, day and hour, so a number written in the wrong column or
    // row is unlikely to match by chance.
    fixture.Hour = [](int month, int day, int hour) {
        return test::HourValues{.DryBulb = month * 1.7 - hour / 3.0 + day % 5,
                                .Humidity = 30.0 + (month * 7 + hour * 3 + day) % 61,
                                .WindDirection = 10.0 * ((day * hour) % 36),
                                .WindSpeed = hour / 7.0};
    };
    ASSERT_TRUE(ReadEpwText(*workspace, fixture.Text(), "fixture.epw")) << workspace->State.MessageText();
    ClimateYear& year = workspace->Year;
    // A title with quotes and a comma forces CSV quoting: the whole field is wrapped in quotes and
    // each inner quote doubled, as the expected prefix shows.
    year.StationTitle = "Rio \"Centro\", RJ";
    std::stringstream out;
    WriteYearStatistics(out, year);

    std::string row;
    std::getline(out, row);
    EXPECT_EQ(row, "StationTitle,Latitude,Elevation,PressureKPa,PressurePa");
    std::getline(out, row);
    const std::string title = "\"Rio \"\"Centro\"\", RJ\",";
    ASSERT_EQ(row.substr(0, title.size()), title);
    const std::vector<std::string> header = test::SplitAtCommas(row.substr(title.size()));
    EXPECT_EQ(std::stof(header[0]), year.Latitude);
    EXPECT_EQ(std::stoi(header[1]), year.Elevation);
    EXPECT_EQ(std::stof(header[2]), year.PressureKPa);
    EXPECT_EQ(std::stof(header[3]), year.PressurePa);

    std::getline(out, row);
    EXPECT_EQ(row, "");
    std::getline(out, row);
    // The monthly header has nine names, matching the nine columns of each month row.
    EXPECT_EQ(test::SplitAtCommas(row).size(), 9U);
    for (int month = 1; month <= 12; ++month) {
        ASSERT_TRUE(std::getline(out, row));
        const std::vector<std::string> c = test::SplitAtCommas(row);
        ASSERT_EQ(c.size(), 9U) << row;
        EXPECT_EQ(std::stoi(c[0]), month);
        // Exact float equality holds only because each number is written in a form that reads back
        // to the same float.
        EXPECT_EQ(std::stof(c[1]), year.MonTmaxAbs[month]);
        EXPECT_EQ(std::stof(c[2]), year.MonTminAbs[month]);
        EXPECT_EQ(std::stof(c[3]), year.MonTmaxMean[month]);
        EXPECT_EQ(std::stof(c[4]), year.MonTminMean[month]);
        EXPECT_EQ(std::stof(c[5]), year.MonTMean[month]);
        EXPECT_EQ(std::stoi(c[6]), year.MonRHmaxMean[month]);
        EXPECT_EQ(std::stoi(c[7]), year.MonRHminMean[month]);
        EXPECT_EQ(std::stoi(c[8]), year.MonRHMean[month]);
    }
    std::getline(out, row);
    EXPECT_EQ(row, "");
    std::getline(out, row);
    EXPECT_EQ(row, "Month,Sector,WindFreqTab,WindSpeedTab");
    // Only the year, month 13, is written in the wind table, with one row for each sector 0 to 15.
    for (int sector = 0; sector < 16; ++sector) {
        ASSERT_TRUE(std::getline(out, row));
        const std::vector<std::string> c = test::SplitAtCommas(row);
        ASSERT_EQ(c.size(), 4U) << row;
        EXPECT_EQ(c[0], "13");
        EXPECT_EQ(std::stoi(c[1]), sector);
        EXPECT_EQ(std::stof(c[2]), year.WindFreqTab[13][sector]);
        EXPECT_EQ(std::stof(c[3]), year.WindSpeedTab[13][sector]);
    }
    ASSERT_TRUE(std::getline(out, row));
    const std::vector<std::string> calm = test::SplitAtCommas(row);
    ASSERT_EQ(calm.size(), 4U) << row;
    EXPECT_EQ(calm[0], "13");
    EXPECT_EQ(calm[1], "calm");
    EXPECT_EQ(std::stof(calm[2]), year.WindCalmTab[13]);
    // The calm row carries 0 in the speed column.
    EXPECT_EQ(calm[3], "0");
    // The calm row is the last line of the output.
    EXPECT_FALSE(std::getline(out, row));
}

// Numbers are written in the shortest form that reads back to the same
// float; a database temperature is the float nearest its tenths, so it
// reads as written in the database.
TEST(YearStatistics, NumbersAreWrittenInTheirShortestForm) {
    ClimateYear year;
    year.MonTmaxAbs[1] = 11.18F;
    const std::array<float, 5> bandBase{0.0F, -48.4F, -27.6F, -6.8F, 14.0F};
    year.MonTminAbs[1] = BandTemperature(bandBase, 1, 487);  // -48.4 + 48.7
    year.MonTmaxMean[1] = BandTemperature(bandBase, 4, 2);   // 14.0 + 0.2
    std::stringstream out;
    WriteYearStatistics(out, year);
    std::string row;
    // Reads on until the row of month 1.
    while (std::getline(out, row) && !row.starts_with("1,")) {
    }
    const std::vector<std::string> c = test::SplitAtCommas(row);
    ASSERT_GE(c.size(), 4U) << row;
    EXPECT_EQ(c[1], "11.18");
    // The band sum -48.4 + 48.7 must appear as 0.3, with no trailing digits.
    EXPECT_EQ(c[2], "0.3");
    EXPECT_EQ(c[3], "14.2");
}

}  // namespace
}  // namespace klimora
