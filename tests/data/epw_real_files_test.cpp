/*
 * Reads every .epw file in the shared weather directory through ReadEpwFile and checks the
 * resulting ClimateYear against a separate comma split of the same file. A single Workspace is set
 * up with StartUp, and each file is read into it in turn. For each file the test compares latitude
 * and elevation with the first header line, then every hour with the record its date names, then
 * the monthly and yearly tables with physical bounds. The hourly check skips the eight header
 * lines and any 29 February records, so a leap-year file must still yield exactly 8760 hours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <numeric>
#include <sstream>

#include "core/rounding.h"
#include "data/epw/epw_reader.h"
#include "data/startup.h"
#include "tests/data/epw_fixture.h"
#include "tests/support/test_paths.h"

namespace klimora {
namespace {

// Checks every hourly value of the year against the record that its own
// date and hour fields name, read by a plain line-by-line parse.
void ExpectHoursMatchTheirDatedRecords(const std::filesystem::path& file, const ClimateYear& year) {
    std::ifstream in(file);
    std::string line;
    int records = 0;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        if (lineNumber <= 8 || line.empty()) continue;
        // Strips a carriage return so that files with Windows line endings give the same last
        // field.
        if (line.back() == '\r') line.pop_back();
        const std::vector<std::string> f = test::SplitAtCommas(line);
        const int month = std::stoi(f[1]);
        const int day = std::stoi(f[2]);
        const int hour = std::stoi(f[3]);
        // The year keeps no 29 February slot, so those records are neither counted nor compared.
        if (month == 2 && day == 29) continue;
        ++records;
        const float global = std::stof(f[13]);
        // Fields counted from 0: 6 dry bulb, 8 humidity, 13 global, 15 diffuse, 20 wind direction,
        // 21 wind speed.
        ASSERT_EQ(year.HourDBT[month][day][hour], std::stof(f[6])) << "line " << lineNumber;
        ASSERT_EQ(year.HourRH[month][day][hour], std::stof(f[8])) << "line " << lineNumber;
        ASSERT_EQ(year.HourGlobal[month][day][hour], global) << "line " << lineNumber;
        // Diffuse is expected capped at global; for example, diffuse 130 with global 120 reads
        // back as 120.
        ASSERT_EQ(year.HourDiffuse[month][day][hour], std::min(std::stof(f[15]), global))
            << "line " << lineNumber;
        ASSERT_EQ(year.HourWindDir[month][day][hour], std::stof(f[20])) << "line " << lineNumber;
        ASSERT_EQ(year.HourWindSpeed[month][day][hour], std::stof(f[21])) << "line " << lineNumber;
    }
    EXPECT_EQ(records, 8760);
}

// Humidity means get one unit of slack each way, while the temperature statistics must be strictly
// ordered from absolute minimum to absolute maximum.
void ExpectPlausibleTables(const ClimateYear& year) {
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        EXPECT_GT(year.MonTminAbs[month], -60.0F);
        EXPECT_LE(year.MonTminAbs[month], year.MonTminMean[month]);
        EXPECT_LE(year.MonTminMean[month], year.MonTMean[month]);
        EXPECT_LE(year.MonTMean[month], year.MonTmaxMean[month]);
        EXPECT_LE(year.MonTmaxMean[month], year.MonTmaxAbs[month]);
        EXPECT_LT(year.MonTmaxAbs[month], 55.0F);
        EXPECT_GE(year.MonRHminMean[month], 0);
        EXPECT_LE(year.MonRHminMean[month], year.MonRHMean[month] + 1);
        EXPECT_LE(year.MonRHMean[month], year.MonRHmaxMean[month] + 1);
        EXPECT_LE(year.MonRHmaxMean[month], 100);
        EXPECT_GE(year.YearTmax, year.MonTmaxAbs[month]);
        EXPECT_LE(year.YearTmin, year.MonTminAbs[month]);
    }
    // Row 13 is read here as the whole-year table.
    const auto& yearWind = year.WindFreqTab[13];
    // Real directions are whole degrees, never on a sector boundary, so
    // every counted hour is in one sector or calm.
    EXPECT_NEAR(std::accumulate(yearWind.begin(), yearWind.end(), 0.0) + year.WindCalmTab[13], 100.0, 1e-3);
    for (const float speed : year.WindSpeedTab[13]) {
        EXPECT_GE(speed, 0.0F);
        EXPECT_LT(speed, 40.0F);
    }
}

TEST(EpwRealFiles, EveryWeatherYearReadsWithPlausibleTables) {
    KLIMORA_REQUIRE_SHARED_WEATHER();
    auto workspace = std::make_unique<Workspace>();
    StartUp(*workspace);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(test::SharedWeatherDir())) {
        if (entry.path().extension() != ".epw") continue;
        ++files;
        SCOPED_TRACE(entry.path().filename().string());
        ASSERT_TRUE(ReadEpwFile(*workspace, entry.path())) << workspace->State.MessageText();
        const ClimateYear& year = workspace->Year;
        std::ifstream in(entry.path());
        std::string location;
        std::getline(in, location);
        const std::vector<std::string> header = test::SplitAtCommas(location);
        EXPECT_EQ(year.Latitude, std::stof(header[6]));
        // Header elevation is expected clamped to 0..5000 and rounded half to even; for example,
        // -12.5 gives 0 and 2500.5 gives 2500.
        EXPECT_EQ(year.Elevation, RoundHalfEvenTo<int>(std::clamp(std::stod(header[9]), 0.0, 5000.0)));
        EXPECT_FALSE(year.StationTitle.empty());
        ExpectHoursMatchTheirDatedRecords(entry.path(), year);
        ExpectPlausibleTables(year);
    }
    // Keeps an empty directory from passing with no files checked.
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace klimora
