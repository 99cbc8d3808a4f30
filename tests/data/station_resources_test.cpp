/*
 * Tests writing a station database folder, loading it back and reporting damage.
 * WriteSmallDatabase packs three stations and saves the images and the names file into a fresh
 * folder. Each test then loads that folder as it is, or after damaging it, with
 * LoadStationDatabase, or opens it with OpenStationDatabase, which reads the catalogue first and
 * defers the data images until ReadPendingStationImages is called. On a load failure the database
 * must be unavailable, hold one message, write nothing to stderr, and keep an empty catalogue that
 * still has its region names.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "builder/station_packing.h"
#include "data/startup.h"
#include "data/stations/station_catalogue.h"
#include "data/stations/station_decoding.h"
#include "data/stations/station_regions.h"
#include "data/stations/station_resources.h"
#include "data/stations/station_validity.h"
#include "tests/support/test_paths.h"

namespace klimora {
namespace {

// The names include spaces, a hyphen and a non-ASCII letter, so that saving and loading must keep
// the exact text of the names file.
const std::vector<std::string> kNames = {"Algiers", "Sable Island - NS", "Zürich"};

// Tmin cycles from −20 to 19 across the year and Tmax sits 8.5 above it. Only strategy 5 is set,
// to 42.4.
StationRecord Record(CountryNumber country, double latitude) {
    StationRecord record;
    record.Country = country;
    record.Latitude = latitude;
    record.Longitude = -63.5;
    record.Elevation = 12;
    for (int d = 1; d <= 365; ++d) {
        record.DayTmin[d] = static_cast<float>(d % 40 - 20);
        record.DayTmax[d] = record.DayTmin[d] + 8.5F;
        record.DayRHmin[d] = 30;
        record.DayRHmax[d] = 90;
    }
    record.StrategyPercent[5] = 42.4F;
    return record;
}

// Writes a three-station database into a fresh folder and returns it.
QString WriteSmallDatabase(const std::string& name) {
    ConstantTables tables;
    BuildTemperatureBands(tables);
    auto database = std::make_unique<StationDatabase>();
    ResetStationImages(*database);
    // The countries give groups 101, 401 and 730 in rising order, so each country's stations form
    // one range.
    PackStation(*database, tables, 1, Record({1, 1}, 36.7));
    PackStation(*database, tables, 2, Record({4, 1}, 43.9));
    PackStation(*database, tables, 3, Record({7, 30}, 47.4));
    const QString folder = QString::fromStdString(test::FreshTempDir(name).string());
    std::string error;
    // Returns the folder even when saving fails. The caller's load then reports the problem, while
    // this check marks the test as failed.
    EXPECT_TRUE(SaveStationDatabase(*database, kNames, folder, error)) << error;
    return folder;
}

void WriteText(const QString& path, const std::string& text) {
    // Written in binary mode so that "\r\n" reaches the file unchanged.
    std::ofstream(path.toStdString(), std::ios::binary) << text;
}

// Rewrites a file with its bytes changed by the given edit.
void EditBytes(const QString& path, const std::function<void(QByteArray&)>& edit) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    edit(bytes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

TEST(StationResources, SavedDatabaseLoadsBackWithItsCatalogue) {
    const QString folder = WriteSmallDatabase("db-roundtrip");
    auto database = std::make_unique<StationDatabase>();
    LoadStationDatabase(*database, folder);
    ASSERT_TRUE(database->Available) << database->LoadError;
    EXPECT_TRUE(database->LoadError.empty());
    const StationCatalogue& catalogue = database->Catalogue;
    ASSERT_EQ(StationCount(catalogue), 3);
    EXPECT_EQ(catalogue.StationName[2], "Sable Island - NS");
    EXPECT_EQ(catalogue.StationName[3], "Zürich");
    // Country {7, 30} is stored as group 7 × 100 + 30.
    EXPECT_EQ(catalogue.StationGroup[3], 730);
    EXPECT_NEAR(catalogue.StationLat[2], 43.9F, 1e-4);
    EXPECT_EQ(CountryStations(catalogue, 4, 1).First, 2);
    EXPECT_EQ(CountryStations(catalogue, 7, 30).Last, 3);
    EXPECT_FLOAT_EQ(StoredStrategyPercent(*database, 3)[5], 42.4F);

    // The same database written again gives byte-identical files.
    const QString again = WriteSmallDatabase("db-roundtrip-again");
    // Saving the same stations twice must give identical bytes, so the saved files depend only on
    // the data.
    for (const QString& file : {StationImageFileName(0), StationImageFileName(3), kStationNamesFileName}) {
        QFile a(QDir(folder).filePath(file));
        QFile b(QDir(again).filePath(file));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), b.readAll()) << file.toStdString();
    }
}

TEST(StationResources, DamagedResourcesLeaveTheDatabaseUnavailableWithOneMessage) {
    struct Case {
        std::string name;
        std::function<void(const QString&)> damage;
        std::string expected;
    };
    const auto file = [](const QString& folder, const QString& name) { return QDir(folder).filePath(name); };
    const Case cases[] = {
        {"missing-image", [&](const QString& f) { QFile::remove(file(f, StationImageFileName(2))); },
         "image2.png is missing"},
        {"missing-names", [&](const QString& f) { QFile::remove(file(f, kStationNamesFileName)); },
         "station-names.txt is missing"},
        {"garbage-image", [&](const QString& f) { WriteText(file(f, StationImageFileName(3)), "not a png"); },
         "image3.png cannot be read: it is not a PNG picture"},
        {"cut-image",
         [&](const QString& f) {
             // Cuts away the second half of the file, so its chunks end early.
             EditBytes(file(f, StationImageFileName(1)), [](QByteArray& b) { b.chop(b.size() / 2); });
         },
         "image1.png cannot be read: it is cut short"},
        {"image-without-end",
         [&](const QString& f) {
             // A PNG file ends with a 12-byte IEND chunk, so this removes exactly that chunk.
             EditBytes(file(f, StationImageFileName(1)), [](QByteArray& b) { b.chop(12); });
         },
         "image1.png cannot be read: it is cut short"},
        {"changed-byte",
         [&](const QString& f) {
             // Flipping bits in a middle byte leaves the length intact but breaks the CRC of the
             // chunk that holds that byte.
             EditBytes(file(f, StationImageFileName(3)), [](QByteArray& b) { b[b.size() / 2] ^= 0x5A; });
         },
         "image3.png cannot be read: it is damaged (a checksum does not match)"},
        {"wrong-size",
         [&](const QString& f) {
             QImage small(10, 10, QImage::Format_RGB888);
             small.fill(Qt::black);
             small.save(file(f, StationImageFileName(1)), "png");
         },
         "image1.png is 10 x 10 pixels instead of 1138 x 737"},
        {"alpha-image",
         [&](const QString& f) {
             QImage image(file(f, StationImageFileName(0)));
             // Saving from ARGB32 writes an alpha channel, which the loader refuses.
             image.convertToFormat(QImage::Format_ARGB32).save(file(f, StationImageFileName(0)), "png");
         },
         "image0.png is not a 24-bit image"},
        {"extra-name", [&](const QString& f) { WriteText(file(f, kStationNamesFileName), "A\nB\nC\nD\n"); },
         "station 4 has no valid region and country"},
        {"missing-name", [&](const QString& f) { WriteText(file(f, kStationNamesFileName), "A\nB\n"); },
         "the images hold more stations than station-names.txt names"},
        {"empty-name", [&](const QString& f) { WriteText(file(f, kStationNamesFileName), "A\n\nC\n"); },
         "station 2 has an empty name"},
        {"no-names", [&](const QString& f) { WriteText(file(f, kStationNamesFileName), ""); },
         "station-names.txt holds 0 names"},
    };
    // Each case damages its own fresh copy. Available is preset to true so the load has to clear
    // it.
    for (const Case& c : cases) {
        const QString folder = WriteSmallDatabase(c.name);
        c.damage(folder);
        auto database = std::make_unique<StationDatabase>();
        database->Available = true;
        // The message is Klimora's alone: no library writes its own text.
        testing::internal::CaptureStderr();
        LoadStationDatabase(*database, folder);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.name;
        EXPECT_FALSE(database->Available) << c.name;
        EXPECT_NE(database->LoadError.find(c.expected), std::string::npos)
            << c.name << ": " << database->LoadError;
        // The failed load empties the station list but keeps the built-in region names, and every
        // country range comes back empty.
        EXPECT_EQ(StationCount(database->Catalogue), 0) << c.name;
        EXPECT_EQ(database->Catalogue.RegionName[1], "Africa") << c.name;
        EXPECT_TRUE(CountryStations(database->Catalogue, 1, 1).Empty()) << c.name;
    }
}

// A black pixel is p = 0, so K = 0, which names no band pair. Column 2 is station 2, and row 369
// of image 1 holds its highest temperatures for days 1 and 2. Only that station is refused, while
// the database stays available and stations 1 and 3 report no fault.
TEST(StationResources, ADamagedValueRefusesItsStationAndLeavesTheDatabaseAvailable) {
    const QString folder = WriteSmallDatabase("db-damaged-value");
    const QString path = QDir(folder).filePath(StationImageFileName(1));
    QImage image(path);
    image.setPixel(2, 369, qRgb(0, 0, 0));
    image.save(path, "png");
    auto database = std::make_unique<StationDatabase>();
    LoadStationDatabase(*database, folder);
    ASSERT_TRUE(database->Available) << database->LoadError;
    const auto fault = StationFault(*database, 2);
    ASSERT_TRUE(fault);
    EXPECT_NE(fault->find("the highest temperature of days 1 and 2 lies in no temperature band"),
              std::string::npos)
        << *fault;
    EXPECT_FALSE(StationFault(*database, 1));
    EXPECT_FALSE(StationFault(*database, 3));
}

// Opening reads image 0 and the names; the data images wait for the first
// station that needs them, and a damaged one is reported then.
TEST(StationResources, OpeningReadsTheCatalogueAloneAndTheDataImagesWhenNeeded) {
    const QString intact = WriteSmallDatabase("db-open-intact");
    auto database = std::make_unique<StationDatabase>();
    OpenStationDatabase(*database, intact);
    ASSERT_TRUE(database->Available) << database->LoadError;
    EXPECT_EQ(StationCount(database->Catalogue), 3);
    EXPECT_EQ(database->PendingImagesFolder, intact.toStdString());
    // Image 0 is read at opening, so only images 1 onwards must still be empty.
    for (int n = 1; n < kStationImageCount; ++n) EXPECT_TRUE(database->Images[n].Rgb.empty()) << n;
    EXPECT_FLOAT_EQ(StoredStrategyPercent(*database, 3)[5], 0.0F) << "nothing is decoded from pending images";
    // The second pass finds nothing pending and still succeeds, so calling it again reads nothing
    // twice.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(ReadPendingStationImages(*database)) << database->LoadError;
        EXPECT_TRUE(database->PendingImagesFolder.empty());
        EXPECT_FLOAT_EQ(StoredStrategyPercent(*database, 3)[5], 42.4F);
        EXPECT_TRUE(database->Images[2].Rgb.empty()) << "image 2 carries no station quantity";
    }

    const QString damaged = WriteSmallDatabase("db-open-damaged");
    WriteText(QDir(damaged).filePath(StationImageFileName(3)), "not a png");
    // Reopening the same object replaces its state with the new folder. The broken image 3 is not
    // read yet, so opening still succeeds.
    OpenStationDatabase(*database, damaged);
    ASSERT_TRUE(database->Available) << "the catalogue alone is intact";
    EXPECT_EQ(database->Catalogue.StationName[2], "Sable Island - NS");
    // The deferred read fails once and clears the catalogue. A further call still fails instead of
    // retrying.
    EXPECT_FALSE(ReadPendingStationImages(*database));
    EXPECT_FALSE(database->Available);
    EXPECT_NE(database->LoadError.find("image3.png cannot be read"), std::string::npos)
        << database->LoadError;
    EXPECT_EQ(StationCount(database->Catalogue), 0);
    EXPECT_FALSE(ReadPendingStationImages(*database));
}

TEST(StationResources, CrLfNamesAreReadWithoutTheCarriageReturn) {
    const QString folder = WriteSmallDatabase("db-crlf");
    WriteText(QDir(folder).filePath(kStationNamesFileName), "A\r\nB\r\nC\r\n");
    auto database = std::make_unique<StationDatabase>();
    LoadStationDatabase(*database, folder);
    ASSERT_TRUE(database->Available) << database->LoadError;
    EXPECT_EQ(database->Catalogue.StationName[3], "C");
}

// Start-up loads the database built into the program: every station sits in
// a country range of its own group, and every country's range is empty or
// holds only its stations.
TEST(StationResources, StartUpLoadsTheBuiltInDatabase) {
    auto workspace = std::make_unique<Workspace>();
    StartUp(*workspace);
    const StationDatabase& database = workspace->Database;
    ASSERT_TRUE(database.Available) << database.LoadError;
    const StationCatalogue& catalogue = database.Catalogue;
    std::ifstream names(test::SourceDir() / "resources" / "db" / "station-names.txt");
    int lines = 0;
    // Each line of the names file is one station name.
    for (std::string line; std::getline(names, line);) ++lines;
    EXPECT_EQ(StationCount(catalogue), lines);
    int covered = 0;
    for (int r = 1; r <= kRegionCount; ++r) {
        for (int c = 1; c <= catalogue.RegionCountries[r]; ++c) {
            const StationRange range = CountryStations(catalogue, r, c);
            for (int i = range.First; i <= range.Last; ++i) {
                ASSERT_EQ(catalogue.StationGroup[i], 100 * r + c) << i;
                ++covered;
            }
        }
    }
    // A station can match only its own group, so no station is counted twice. Equality with the
    // count therefore means that each station lies in its country's range.
    EXPECT_EQ(covered, StationCount(catalogue));
}

}  // namespace
}  // namespace klimora
