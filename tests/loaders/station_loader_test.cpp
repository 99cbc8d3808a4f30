/*
 * Checks LoadStation, which copies one catalogue station into the workspace year and draws the
 * chart set. Each test first prepares a Workspace, either with StartUp or with
 * StartUpWithoutDatabase followed by OpenStationDatabase on a chosen folder, and only then calls
 * LoadStation with a fresh ChartSet. A successful load sets the state's mode, station and file
 * indices, the title, the displayed wind tables and the stored strategy percentages, and the solar
 * panel follows charts->Solar.HalfYear. A refused load returns false, leaves a message and keeps
 * the previously loaded year and station index.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <memory>

#include "data/startup.h"
#include "data/startup_without_database.h"
#include "data/stations/station_catalogue.h"
#include "data/stations/station_decoding.h"
#include "data/stations/station_layout.h"
#include "data/stations/station_resources.h"
#include "loaders/station_loader.h"
#include "tests/charts/text_probe.h"
#include "tests/support/test_paths.h"

namespace klimora {
namespace {

TEST(StationLoader, LoadsAStationWithItsStoredPercentagesAndWindTables) {
    auto workspace = std::make_unique<Workspace>();
    StartUp(*workspace);
    ASSERT_TRUE(workspace->Database.Available) << workspace->Database.LoadError;
    EXPECT_FALSE(workspace->Database.PendingImagesFolder.empty()) << "start-up reads the catalogue alone";
    auto charts = std::make_unique<ChartSet>();
    const int last = StationCount(workspace->Database.Catalogue);
    // LoadStation must leave this hour untouched: the last check of each pass expects it still to
    // read 800 after all three loads.
    workspace->Year.HourGlobal[6][1][12] = 800.0F;  // left by an earlier file year
    // The first station, station 1137 (or the last one when the catalogue is shorter), and the
    // last station. With a short catalogue the same station may be loaded twice, and that must
    // still succeed.
    for (const int station : {1, 1137 <= last ? 1137 : last, last}) {
        ASSERT_TRUE(LoadStation(*workspace, *charts, station)) << station;
        const ClimateYear& year = workspace->Year;
        EXPECT_EQ(workspace->State.ModeTag, mode_tag::kStationYear);
        EXPECT_EQ(workspace->State.StationIndex, station);
        EXPECT_EQ(workspace->State.FileIndex, station);
        EXPECT_EQ(year.StationTitle, StationTitleOf(workspace->Database.Catalogue, station));
        EXPECT_EQ(year.WindSpeedTab, year.StnWindSpeed);
        EXPECT_EQ(year.WindFreqTab, year.StnWindFreq);
        EXPECT_EQ(year.WindCalmTab, year.StnWindCalm);
        EXPECT_EQ(charts->Bioclimatic.StrategyPercent, StoredStrategyPercent(workspace->Database, station));
        EXPECT_EQ(workspace->State.TypDayMode, "Semanal");
        // On 15 July, hour 14 must not be colder than hour 3, with 0.001 of slack for float
        // rounding.
        EXPECT_GT(year.HourDBT[7][15][14], year.HourDBT[7][15][3] - 1e-3F);
        EXPECT_FLOAT_EQ(year.HourGlobal[6][1][12], 800.0F);
    }
    // The title is the catalogue name, a space, and entry 2 of the station's country codes in
    // parentheses, so a name N with code C gives "N (C)".
    EXPECT_EQ(StationTitleOf(workspace->Database.Catalogue, 1),
              workspace->Database.Catalogue.StationName[1] + " (" +
                  workspace->Database.Catalogue.CountryCode[1][2] + ")");
}

TEST(StationLoader, DrawsTheHalfYearTheSolarOptionsShow) {
    auto workspace = std::make_unique<Workspace>();
    StartUp(*workspace);
    ASSERT_TRUE(workspace->Database.Available) << workspace->Database.LoadError;
    auto charts = std::make_unique<ChartSet>();
    // Switching to 2, then 1, then back to 2 shows that the panel is redrawn from the current
    // option on each load rather than kept from the first.
    for (const int half : {2, 1, 2}) {
        charts->Solar.HalfYear = half;
        ASSERT_TRUE(LoadStation(*workspace, *charts, 1));
        EXPECT_EQ(workspace->State.SolarHalf, half);
        const char* const title = half == 1 ? "December to June" : "June to December";
        EXPECT_TRUE(test::ShowsTextAt(charts->Panels[ChartSet::kSolarPanel], 420.0F, 53.0F, title, 10, true))
            << title;
    }
}

TEST(StationLoader, RefusesAMissingStationAndKeepsTheLoadedYear) {
    auto workspace = std::make_unique<Workspace>();
    StartUp(*workspace);
    auto charts = std::make_unique<ChartSet>();
    ASSERT_TRUE(LoadStation(*workspace, *charts, 1));
    // A full copy of the year, so the later comparisons would see any change a refused load makes.
    const ClimateYear before = workspace->Year;
    // Station numbers run from 1 to StationCount, so 0, a negative number and one past the count
    // are each refused.
    for (const int station : {0, -3, StationCount(workspace->Database.Catalogue) + 1}) {
        EXPECT_FALSE(LoadStation(*workspace, *charts, station)) << station;
        EXPECT_EQ(workspace->State.MessageText(), " Select the Station");
        EXPECT_EQ(workspace->State.StationIndex, 1);
        EXPECT_EQ(workspace->Year.DayTmax, before.DayTmax);
        EXPECT_EQ(workspace->Year.StationTitle, before.StationTitle);
    }
    // With the database marked unavailable, even a valid station is refused, and the message is
    // LoadError word for word.
    workspace->Database.Available = false;
    workspace->Database.LoadError = "The station database could not be loaded: test.";
    EXPECT_FALSE(LoadStation(*workspace, *charts, 1));
    EXPECT_EQ(workspace->State.MessageText(), workspace->Database.LoadError);
}

// One white pixel among the stored strategy percentages reads 1677721.5 %:
// that station is refused with one message, the loaded year stays and the
// other stations still load.
TEST(StationLoader, RefusesAStationWithADamagedValueAndLoadsTheOthers) {
    // The database is copied into a fresh folder so that the pixel change never touches the source
    // resources.
    const std::filesystem::path folder = test::FreshTempDir("db-white-strategy-pixel");
    std::filesystem::copy(test::SourceDir() / "resources" / "db", folder);
    const QString image3 = QString::fromStdString((folder / "image3.png").string());
    QImage picture(image3);
    // Whites out the pixel in station 2's column on the strategy block row chosen by BlockRow,
    // then saves the image back over the copy.
    picture.setPixel(StationColumn(2), BlockRow(kStrategyBlock, 2, 0), qRgb(255, 255, 255));
    ASSERT_TRUE(picture.save(image3, "png"));

    auto workspace = std::make_unique<Workspace>();
    StartUpWithoutDatabase(*workspace);
    // Opening the damaged copy still succeeds; the value is rejected only when station 2 is
    // loaded.
    OpenStationDatabase(workspace->Database, QString::fromStdString(folder.string()));
    ASSERT_TRUE(workspace->Database.Available) << workspace->Database.LoadError;
    auto charts = std::make_unique<ChartSet>();
    ASSERT_TRUE(LoadStation(*workspace, *charts, 1));
    const ClimateYear before = workspace->Year;
    EXPECT_FALSE(LoadStation(*workspace, *charts, 2));
    const std::string message = workspace->State.MessageText();
    EXPECT_EQ(workspace->State.MsgCount, 1);
    EXPECT_NE(message.find(StationTitleOf(workspace->Database.Catalogue, 2) + " cannot be loaded"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("the share of strategy 1 reads 1677721.5 %, outside 0 to 100 %"),
              std::string::npos)
        << message;
    EXPECT_EQ(workspace->State.StationIndex, 1);
    EXPECT_EQ(workspace->Year.StationTitle, before.StationTitle);
    EXPECT_EQ(workspace->Year.DayTmax, before.DayTmax);
    EXPECT_TRUE(workspace->Database.Available);
    // The refusal does not mark the database unavailable, so station 3 still loads afterwards.
    EXPECT_TRUE(LoadStation(*workspace, *charts, 3));
}

}  // namespace
}  // namespace klimora
