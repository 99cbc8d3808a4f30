/*
 * Tests the station database builder end to end, using synthetic EPW years written as plain or xz
 * files, real shared weather files, and the database committed under resources/db. Each test
 * builds into a fresh temporary folder and reloads the result with LoadStationDatabase. It then
 * checks the catalogue, the build report, the decoded years or the raw bytes of the output files.
 * GeneratedEpw and Compressed make the inputs, and WriteFixture gives each place its own seed in
 * list order. FileBytes reads outputs for the byte comparisons and returns an empty array when a
 * file cannot be opened.
 */
#include <gtest/gtest.h>

#include <lzma.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include "builder/database_builder.h"
#include "charts/bioclimatic/bioclimatic_chart.h"
#include "charts/bioclimatic/bioclimatic_hours.h"
#include "data/epw/epw_reader.h"
#include "data/startup.h"
#include "data/stations/station_catalogue.h"
#include "data/stations/station_decoding.h"
#include "data/stations/station_resources.h"
#include "tests/support/test_paths.h"

namespace klimora {
namespace {

// The file name's extension decides whether WriteFixture compresses it; location is written
// verbatim after LOCATION, in the header.
struct FixturePlace {
    std::string file;
    std::string location;  // city,state,country,source,WMO,lat,lon,zone,elevation
};

// A whole hourly year: temperature and humidity waves through the day and
// the year, the wind turning through the sectors; `seed` shifts them.
std::string GeneratedEpw(const std::string& location, int seed) {
    std::ostringstream text;
    // The header rows carry zero counts and one data period from 1/1 to 12/31; only the LOCATION
    // line differs between fixtures.
    text << "LOCATION," << location << "\n"
         << "DESIGN CONDITIONS,0\nTYPICAL/EXTREME PERIODS,0\nGROUND TEMPERATURES,0\n"
         << "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0\nCOMMENTS 1,generated\nCOMMENTS 2,generated\n"
         << "DATA PERIODS,1,1,Data,Sunday,1/ 1,12/31\n";
    // Non-leap month lengths: 365 days of 24 hours give 8760 data rows, and hourOfYear runs from 0
    // to 8759.
    const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int hourOfYear = 0;
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= days[m - 1]; ++d) {
            for (int h = 1; h <= 24; ++h, ++hourOfYear) {
                // season peaks at 0.55 of the year, near hour 4818; daily peaks at h = 15, where
                // (15 - 9) / 24 is a quarter turn.
                const double season = std::cos(2 * 3.14159265 * (hourOfYear / 8760.0 - 0.55));
                const double daily = std::sin(2 * 3.14159265 * (h - 9) / 24.0);
                // Rounded to a tenth of a degree; with seed 0 the warmest hour reads 12 + 10 + 5 =
                // 27.0.
                const double dbt = std::round((12 + seed + 10 * season + 5 * daily) * 10) / 10;
                // Humidity moves against temperature: 35 + seed % 7 at h = 15 and 85 + seed % 7 at
                // h = 3.
                const int rh = 60 - static_cast<int>(std::lround(25 * daily)) + seed % 7;
                // Direction steps 7 degrees an hour, so every sector gets hours, and each later
                // place is turned a further 40 degrees.
                const int direction = (hourOfYear * 7 + seed * 40) % 360;
                // Speed climbs from 0.0 to 8.9 in 0.1 steps and restarts every 90 hours.
                const double speed = ((hourOfYear + seed) % 90) / 10.0;
                text << "1999," << m << "," << d << "," << h << ",60,?9," << dbt << ",99.9," << rh
                     << ",999999,9999,9999,9999,0,0,0,999999,999999,999999,9999," << direction << "," << speed
                     << ",99,99,9999,99999,9,999999999,999,.999,999,99,999,999,99\n";
            }
        }
    }
    return text.str();
}

std::string Compressed(const std::string& text) {
    // The buffer leaves room for the input plus 1024 bytes, and the string is then cut to the size
    // the encoder reports.
    std::string packed(text.size() + 1024, '\0');
    std::size_t size = 0;
    // Preset 1 with a CRC64 check and the default allocator.
    lzma_easy_buffer_encode(1, LZMA_CHECK_CRC64, nullptr, reinterpret_cast<const std::uint8_t*>(text.data()),
                            text.size(), reinterpret_cast<std::uint8_t*>(packed.data()), &size,
                            packed.size());
    packed.resize(size);
    return packed;
}

std::vector<std::filesystem::path> WriteFixture(const std::filesystem::path& dir,
                                                const std::vector<FixturePlace>& places) {
    std::vector<std::filesystem::path> files;
    int seed = 0;
    for (const FixturePlace& place : places) {
        const std::string text = GeneratedEpw(place.location, seed++);
        const auto file = dir / place.file;
        // Only names ending in .xz are compressed, so usa-kake-2.epw.xz exercises the archive path
        // beside plain files.
        std::ofstream(file, std::ios::binary) << (file.extension() == ".xz" ? Compressed(text) : text);
        files.push_back(file);
    }
    return files;
}

QString Folder(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DatabaseBuilder, GroupsNamesAndOrdersStationsAndReportsWhatItLeavesOut) {
    const auto dir = test::FreshTempDir("builder-fixture");
    // Ten of these places are accepted; mmr, broken and polar are skipped, which together with the
    // two unreadable sources below makes five skipped entries.
    const std::vector<FixturePlace> places = {
        {"usa-zeta.epw", "Zeta Field,NY,USA,T,1,40.9,-72.6,-5.0,20.0"},
        {"usa-alpha.epw", "ALPHA_TOWN,AK,USA,T,2,61.2,-149.9,-9.0,40.0"},
        {"usa-kake-1.epw", "Kake,AK,USA,T,3,56.97,-133.95,-9.0,52.0"},
        {"usa-kake-2.epw.xz", "Kake,AK,USA,T,4,56.96,-133.9,-9.0,3.0"},
        {"rus-west.epw", "Moskva,-,RUS,T,5,55.75,37.6,3.0,156.0"},
        {"rus-east.epw", "Vladivostok,-,RUS,T,6,43.1,131.9,10.0,183.0"},
        {"rou.epw", "BUCURESTI/BANEASA,-,ROU,T,7,44.5,26.1,2.0,90.0"},
        {"mmr.epw", "Yangon,YA,MMR,T,8,16.9,96.1,6.5,33.0"},
        {"broken.epw", "Nowhere,-,ITA,T,9,forty,9.0,1.0,100.0"},
        {"polar.epw", "Alert,NU,CAN,T,10,88.5,-62.3,-5.0,30.0"},
        {"dza.epw", "Algiers,-,DZA,T,11,36.7,3.2,1.0,25.0"},
        {"below-sea.epw", "Sodom,-,ISR,T,12,31.0,35.4,2.0,-390.0"},
        // A quoted city holding a comma is one field, as the reader takes it.
        {"aus-quoted.epw", "\"Sydney, Kingsford Smith\",NSW,AUS,T,13,-33.95,151.18,10.0,6.0"},
    };
    auto files = WriteFixture(dir, places);
    // Sources that cannot be read: a damaged archive and a file that is gone.
    std::ofstream(dir / "damaged.epw.xz", std::ios::binary) << "\xFD"
                                                               "7zXZ not really";
    files.push_back(dir / "damaged.epw.xz");
    // Listed but never written, so opening it fails.
    files.push_back(dir / "vanished.epw");
    DatabaseBuildReport report;
    std::string error;
    // Built on one thread; the second build below uses three.
    ASSERT_TRUE(BuildStationDatabase(files, Folder(dir / "db"), report, error, 1)) << error;

    auto database = std::make_unique<StationDatabase>();
    LoadStationDatabase(*database, Folder(dir / "db"));
    ASSERT_TRUE(database->Available) << database->LoadError;
    const StationCatalogue& catalogue = database->Catalogue;
    // Names come out tidied (ALPHA_TOWN, BUCURESTI/BANEASA) and ordered by group, then by name
    // within a group; a state shows only where the fixture gives one other than -.
    const std::vector<std::string> expected = {"Algiers",
                                               "Vladivostok",
                                               "Alpha Town - AK",
                                               "Kake - AK",
                                               "Kake - AK",
                                               "Zeta Field - NY",
                                               "Sydney, Kingsford Smith - NSW",
                                               "Sodom",
                                               "Bucuresti - Baneasa",
                                               "Moskva"};
    ASSERT_EQ(StationCount(catalogue), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(catalogue.StationName[i + 1], expected[i]) << i;
    // The four USA stations share 403, and CountryStations(catalogue, 4, 3) spans exactly them as
    // stations 3 to 6.
    const int groups[] = {101, 215, 403, 403, 403, 403, 601, 716, 723, 724};
    for (std::size_t i = 0; i < std::size(groups); ++i)
        EXPECT_EQ(catalogue.StationGroup[i + 1], groups[i]) << i;
    EXPECT_EQ(CountryStations(catalogue, 4, 3).First, 3);
    EXPECT_EQ(CountryStations(catalogue, 4, 3).Last, 6);
    EXPECT_NEAR(catalogue.StationLat[4], 56.97F, 1e-4);  // the two Kakes keep file order by name
    EXPECT_EQ(catalogue.StationElev[8], 0);              // below sea level is stored as 0
    // Vladivostok's longitude of 131.9 puts it in group 215, apart from Moskva at 724.
    EXPECT_NEAR(catalogue.StationLon[2], 131.9F, 1e-3);
    EXPECT_NEAR(catalogue.StationLat[7], -33.95F, 1e-4);
    // Per region: the four USA stations in region 4, Sydney alone in region 6, and Sodom,
    // Bucuresti and Moskva in region 7.
    EXPECT_EQ(report.StationsPerRegion[4], 4);
    EXPECT_EQ(report.StationsPerRegion[6], 1);
    EXPECT_EQ(report.StationsPerRegion[7], 3);
    ASSERT_EQ(report.StationLines.size(), expected.size());
    // StationLines follows catalogue order, so index 3 is station 4, the first Kake.
    EXPECT_NE(report.StationLines[3].find("Kake - AK"), std::string::npos);

    std::map<std::string, std::string> skipped;
    for (const SkippedFile& file : report.Skipped) skipped[file.File] = file.Reason;
    ASSERT_EQ(skipped.size(), 5U);
    EXPECT_FALSE(skipped["damaged.epw.xz"].empty());
    EXPECT_FALSE(skipped["vanished.epw"].empty());
    // Only the MMR reason is checked as whole text; the others are checked for a fragment naming
    // the cause, such as the latitude column for forty, or 85 for Alert at 88.5.
    EXPECT_EQ(skipped["mmr.epw"], "country MMR is not in the catalogue");
    EXPECT_NE(skipped["broken.epw"].find("column 7 (latitude)"), std::string::npos) << skipped["broken.epw"];
    EXPECT_NE(skipped["polar.epw"].find("85"), std::string::npos) << skipped["polar.epw"];

    // The same files in another order, read on three threads, give the same bytes.
    std::reverse(files.begin(), files.end());
    // The list is reversed and read on three threads, and must still give the same lines and
    // identical files, so the output depends on neither input order nor thread count.
    DatabaseBuildReport again;
    ASSERT_TRUE(BuildStationDatabase(files, Folder(dir / "again"), again, error, 3)) << error;
    EXPECT_EQ(again.StationLines, report.StationLines);
    // Compares the four station image files and the names file one by one, naming the file that
    // differs.
    for (const QString& name : {StationImageFileName(0), StationImageFileName(1), StationImageFileName(2),
                                StationImageFileName(3), kStationNamesFileName}) {
        EXPECT_EQ(FileBytes(Folder(dir / "db") + "/" + name), FileBytes(Folder(dir / "again") + "/" + name))
            << name.toStdString();
    }
}

// Each real year, packed and decoded, agrees with the year the reader gives
// within the quantisation of its pixels, and its stored percentages are the
// ones the chart computes for the file.
TEST(DatabaseBuilder, RealYearsSurviveTheDatabaseWithinItsQuantisation) {
    KLIMORA_REQUIRE_SHARED_WEATHER();
    const char* names[] = {"USA_AK_Anchorage-Merrill.Field.702735_TMY3.epw",
                           "USA_AZ_Phoenix-Sky.Harbor.Intl.AP.722780_TMY3.epw",
                           "AUS_TAS.Hobart-Ellerslie.Road.949700_RMY.epw",
                           "POL_Bialystok.122950_IMGW.epw",
                           "USA_CO_Leadville-Lake.County.AP.724673_TMY3.epw",
                           "BRA_AC_Cruzeiro.do.Sul.Intl.AP.827040_TMYx.2007-2021.epw"};
    // One started workspace supplies the tables for decoding and reads each source file as the
    // reference year.
    auto reference = std::make_unique<Workspace>();
    StartUp(*reference);
    for (const char* name : names) {
        const auto file = test::SharedWeatherDir() / name;
        const auto dir = test::FreshTempDir("builder-real");
        DatabaseBuildReport report;
        std::string error;
        // Each file builds its own one-station database, so the decoded station is always index 1.
        ASSERT_TRUE(BuildStationDatabase({file}, Folder(dir), report, error)) << name << ": " << error;
        auto database = std::make_unique<StationDatabase>();
        LoadStationDatabase(*database, Folder(dir));
        ASSERT_TRUE(database->Available) << database->LoadError;
        ClimateYear decoded;
        ASSERT_TRUE(DecodeStation(*database, reference->Tables, 1, decoded));
        // The file is read after decoding, so reference->Year holds this file's year for the
        // comparisons below.
        ASSERT_TRUE(ReadEpwFile(*reference, file)) << name;
        const ClimateYear& year = reference->Year;
        EXPECT_NEAR(decoded.Latitude, year.Latitude, 5e-4) << name;
        EXPECT_EQ(decoded.Elevation, year.Elevation) << name;
        EXPECT_FLOAT_EQ(decoded.PressureKPa, year.PressureKPa) << name;
        for (int d = 1; d <= 365; ++d) {
            // Temperatures may differ by 0.05 plus a 1e-4 margin for float error; humidities must
            // match exactly after capping.
            ASSERT_NEAR(decoded.DayTmin[d], year.DayTmin[d], 0.05 + 1e-4) << name << " day " << d;
            ASSERT_NEAR(decoded.DayTmax[d], year.DayTmax[d], 0.05 + 1e-4) << name << " day " << d;
            // Humidities above 100 % in a source year are stored as 100 %.
            ASSERT_EQ(decoded.DayRHmin[d], std::min<int>(year.DayRHmin[d], 100)) << name << " day " << d;
            ASSERT_EQ(decoded.DayRHmax[d], std::min<int>(year.DayRHmax[d], 100)) << name << " day " << d;
        }
        // The wind tables have 13 rows of 16 sectors; speeds may differ by 0.1 and frequencies by
        // 0.5.
        for (int m = 1; m <= 13; ++m) {
            for (int k = 0; k < 16; ++k) {
                ASSERT_NEAR(decoded.StnWindSpeed[m][k], year.WindSpeedTab[m][k], 0.1 + 1e-4)
                    << name << " " << m;
                ASSERT_NEAR(decoded.StnWindFreq[m][k], year.WindFreqTab[m][k], 0.5 + 1e-4)
                    << name << " " << m;
            }
        }
        // The stored strategy percentages must match, to 1e-4, what ComputeStrategyPercentages
        // gives for the year the reader returns.
        const StrategyTable computed = ComputeStrategyPercentages(year, reference->Tables);
        const auto stored = StoredStrategyPercent(*database, 1);
        for (int i = 1; i <= kStrategyCount; ++i)
            EXPECT_NEAR(stored[i], computed[i], 1e-4) << name << " " << i;
    }
}

// The committed database is exactly what the builder makes of the shared
// source years.
TEST(DatabaseBuilder, CommittedDatabaseIsRebuiltByteForByte) {
    // When SharedDir is empty, sources stays empty and the test is skipped.
    const std::filesystem::path sources =
        test::SharedDir().empty() ? std::filesystem::path() : test::SharedDir() / "db-sources";
    if (sources.empty() || !std::filesystem::is_directory(sources))
        GTEST_SKIP() << "../shared/db-sources absent";
    std::vector<std::filesystem::path> files;
    // Only .xz entries are taken, and directory_iterator gives them in no set order; the first
    // test shows that order does not change the output.
    for (const auto& entry : std::filesystem::directory_iterator(sources)) {
        if (entry.path().extension() == ".xz") files.push_back(entry.path());
    }
    const auto dir = test::FreshTempDir("builder-rebuild");
    DatabaseBuildReport report;
    std::string error;
    ASSERT_TRUE(BuildStationDatabase(files, Folder(dir), report, error)) << error;
    const QString committed = Folder(test::SourceDir() / "resources" / "db");
    for (const QString& name : {StationImageFileName(0), StationImageFileName(1), StationImageFileName(2),
                                StationImageFileName(3), kStationNamesFileName}) {
        const QByteArray expected = FileBytes(committed + "/" + name);
        // A committed file that is missing or empty fails outright rather than matching an empty
        // build output.
        ASSERT_FALSE(expected.isEmpty()) << name.toStdString();
        EXPECT_TRUE(FileBytes(Folder(dir) + "/" + name) == expected) << name.toStdString() << " differs";
    }
}

}  // namespace
}  // namespace klimora
