/*
 * Drives MainWindow through the WindowTest fixture. The tests import weather files by the file
 * dialog, by a drop or by keyboard; pick database stations; and apply or cancel the chart option
 * panels. Most of them compare each panel's image pixel for pixel with a HeadlessLoad, which runs
 * the same loader and draw functions on a workspace and chart set of its own. The window must
 * therefore draw exactly what those functions draw from the same state. messages_ holds the
 * message boxes the fixture recorded, and tests that need the station database skip when it did
 * not load.
 */
#include <QDropEvent>
#include <QMimeData>
#include <fstream>
#include <functional>

#include "data/startup.h"
#include "loaders/file_loader.h"
#include "loaders/panel_redraws.h"
#include "loaders/station_loader.h"
#include "tests/app/window_fixture.h"
#include "tests/data/epw_fixture.h"
#include "tests/support/test_paths.h"

namespace klimora {
namespace {

using test::WindowTest;

// Munich is the file used by most tests; Hobart is used only by the drop test.
const char* const kMunich = "DEU_BY_Munich-Theresienwiese.108650_TMYx.epw";
const char* const kHobart = "AUS_TAS.Hobart-Ellerslie.Road.949700_RMY.epw";

// The same load run headless on a workspace of its own: what every panel of
// the window must show afterwards.
struct HeadlessLoad {
    // Owning a separate workspace and chart set keeps the reference draws apart from the window's
    // state.
    std::unique_ptr<Workspace> workspace = std::make_unique<Workspace>();
    std::unique_ptr<ChartSet> charts = std::make_unique<ChartSet>();
    // StartUp prepares the workspace before a test calls any loader on it.
    HeadlessLoad() { StartUp(*workspace); }
};

// Reads the current image of one of the window's four panels.
QImage PanelImage(const MainWindow& window, int panel) {
    return window.Charts().Panels[panel].Image();
}

// Snapshots all four panels so that a later state can be compared with this one in a single check.
std::array<QImage, 4> AllPanels(const MainWindow& window) {
    return {PanelImage(window, 0), PanelImage(window, 1), PanelImage(window, 2), PanelImage(window, 3)};
}

// A panel counts as blank when its image equals that of a default-constructed ChartCanvas.
bool IsBlank(const QImage& image) {
    const ChartCanvas empty;
    return image == empty.Image();
}

class WindowLoadingTest : public WindowTest {
protected:
    // Chooses a file in the dialog by clicking it, then presses OK.
    void ImportThroughTheDialog(const std::filesystem::path& folder, const QString& name) {
        Window().OpenFileDialog();
        EpwFileDialog* dialog = Window().FileDialog();
        ASSERT_FALSE(dialog->isHidden());
        ASSERT_TRUE(dialog->SetDirectory(QString::fromStdString(folder.string())));
        // The row is looked up by name, and the assertion stops here if the file is not listed.
        const int row = static_cast<int>(dialog->FileNames().indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString();
        QListWidget* files = dialog->FileList();
        // Scrolling first brings the row into view, so that its visual rectangle is a point that
        // can be clicked.
        files->scrollToItem(files->item(row));
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                          files->visualItemRect(files->item(row)).center());
        // FileIndex is one more than the clicked row, so a successful click is checked before OK
        // is pressed.
        ASSERT_EQ(Space().State.FileIndex, row + 1);
        Click(dialog->ApplyButton());
    }
};

// A successful import sets the file-year mode and the source code 2, shows the month selector at
// 13, and leaves all four panels and toolbar buttons visible.
TEST_F(WindowLoadingTest, FileImportedThroughTheDialogDrawsAllFourCharts) {
    KLIMORA_REQUIRE_SHARED_WEATHER();
    ImportThroughTheDialog(test::SharedWeatherDir(), kMunich);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(Space().State.ModeTag, mode_tag::kFileYear);
    EXPECT_EQ(Space().State.SourceCode, 2);
    EXPECT_EQ(Space().State.WindMonth, 13);
    EXPECT_EQ(Window().MonthSelector()->value(), 13);
    EXPECT_FALSE(Window().MonthSelector()->isHidden());
    EXPECT_TRUE(Window().FileDialog()->isHidden());
    EXPECT_TRUE(PanelsShown());
    for (int button = 0; button < 4; ++button) EXPECT_FALSE(Window().ToolbarButtonAt(button)->isHidden());

    HeadlessLoad reference;
    // SourceCode is set to 2 as in the window's state, because the reference images can only match
    // if both draws use the same source.
    reference.workspace->State.SourceCode = 2;
    ASSERT_TRUE(LoadWeatherFile(*reference.workspace, *reference.charts, test::SharedWeatherDir() / kMunich));
    for (int panel = 0; panel < 4; ++panel) {
        SCOPED_TRACE(panel);
        EXPECT_FALSE(IsBlank(PanelImage(Window(), panel)));
        EXPECT_EQ(PanelImage(Window(), panel), reference.charts->Panels[panel].Image());
    }
}

// The second import fails, so the window must keep the Munich title and images and report the
// failure once, with the Information icon.
TEST_F(WindowLoadingTest, RejectedFileKeepsThePreviousChartsAndShowsItsMessage) {
    KLIMORA_REQUIRE_SHARED_WEATHER();
    ImportThroughTheDialog(test::SharedWeatherDir(), kMunich);
    ASSERT_TRUE(messages_.empty());
    const std::array<QImage, 4> before = AllPanels(Window());
    const std::string title = Space().Year.StationTitle;

    const auto folder = test::FreshTempDir("rejected-file");
    // The file has a LOCATION header line followed by a line that is not a weather record.
    std::ofstream(folder / "broken.epw")
        << "LOCATION,Nowhere,,XXX,src,0,1.0,2.0,0,10\nnot a weather record\n";
    ImportThroughTheDialog(folder, "broken.epw");
    ASSERT_EQ(messages_.size(), 1U);
    EXPECT_EQ(messages_[0].Title, " Klimora 1.0");
    EXPECT_EQ(messages_[0].Icon, QMessageBox::Information);
    EXPECT_FALSE(messages_[0].Text.isEmpty());
    EXPECT_EQ(Space().Year.StationTitle, title);
    EXPECT_TRUE(PanelsShown());
    for (int panel = 0; panel < 4; ++panel) EXPECT_EQ(PanelImage(Window(), panel), before[panel]) << panel;
}

TEST_F(WindowLoadingTest, CancelOfTheDialogsShowsTheLoadedChartsAgain) {
    KLIMORA_REQUIRE_SHARED_WEATHER();
    ImportThroughTheDialog(test::SharedWeatherDir(), kMunich);
    // The loop runs the file dialog and then the station picker: opening either one hides the
    // panels, and its Cancel must bring the panels and buttons back with both dialogs hidden.
    for (const bool picker : {false, true}) {
        SCOPED_TRACE(picker);
        picker ? Window().OpenStationPicker() : Window().OpenFileDialog();
        EXPECT_FALSE(PanelsShown());
        Click(picker ? Window().Picker()->CancelButton() : Window().FileDialog()->CancelButton());
        EXPECT_TRUE(Window().Picker()->isHidden());
        EXPECT_TRUE(Window().FileDialog()->isHidden());
        EXPECT_TRUE(PanelsShown());
        for (int button = 0; button < 4; ++button) EXPECT_FALSE(Window().ToolbarButtonAt(button)->isHidden());
    }
}

// With nothing loaded, OK with no file chosen gives the message " Select the file.", and the
// panels stay blank while the toolbar buttons stay hidden.
TEST_F(WindowLoadingTest, OkWithoutAFileSaysSoAndDrawsNothing) {
    Window().OpenFileDialog();
    Click(Window().FileDialog()->ApplyButton());
    ASSERT_EQ(messages_.size(), 1U);
    EXPECT_EQ(messages_[0].Text, " Select the file.");
    EXPECT_TRUE(PanelsShown());
    for (int button = 0; button < 4; ++button) EXPECT_TRUE(Window().ToolbarButtonAt(button)->isHidden());
    for (int panel = 0; panel < 4; ++panel) EXPECT_TRUE(IsBlank(PanelImage(Window(), panel)));
}

TEST_F(WindowLoadingTest, MonthSelectorRedrawsTheRoseOnceALoadHasFinished) {
    KLIMORA_REQUIRE_SHARED_WEATHER();
    ImportThroughTheDialog(test::SharedWeatherDir(), kMunich);
    const QImage year = PanelImage(Window(), 2);
    // Setting the selector alone must update WindMonth and redraw panel 2.
    Window().MonthSelector()->setValue(1);
    EXPECT_EQ(Space().State.WindMonth, 1);
    EXPECT_NE(PanelImage(Window(), 2), year);

    HeadlessLoad reference;
    reference.workspace->State.SourceCode = 2;
    ASSERT_TRUE(LoadWeatherFile(*reference.workspace, *reference.charts, test::SharedWeatherDir() / kMunich));
    // Only panel 2 is redrawn on the reference, so the window's reaction to the selector must
    // equal a single DrawPanelTwo.
    reference.charts->WindRose.MonthSelector = 1;
    DrawPanelTwo(*reference.workspace, *reference.charts);
    EXPECT_EQ(PanelImage(Window(), 2), reference.charts->Panels[2].Image());
}

// Wall irradiation needs a file year. After a file load it is drawn with the chosen albedo and
// follows the month selector; after a station load it is disabled and panel 2 falls back to the
// wind rose until the next file.
TEST_F(WindowLoadingTest, WallIrradiationIsOfferedForFileYearsOnlyAndFollowsItsOptions) {
    KLIMORA_REQUIRE_SHARED_WEATHER();
    if (!Space().Database.Available) GTEST_SKIP() << Space().Database.LoadError;
    WindOptionsPanel* options = Window().WindOptions();
    ImportThroughTheDialog(test::SharedWeatherDir(), kMunich);
    ASSERT_TRUE(options->WallOption()->isEnabled());
    ASSERT_TRUE(options->AlbedoList()->isEnabled());

    // The walls over fresh snow, then the month selector's March.
    Window().PressToolbarButton(2);
    Click(options->WallOption());
    // The last albedo row is compared against a reference drawn with a ground albedo of 0.85.
    options->AlbedoList()->setCurrentRow(kAlbedoCount - 1);
    Click(options->ApplyButton());
    HeadlessLoad reference;
    reference.workspace->State.SourceCode = 2;
    ASSERT_TRUE(LoadWeatherFile(*reference.workspace, *reference.charts, test::SharedWeatherDir() / kMunich));
    reference.charts->PanelTwo = PanelTwoChart::WallIrradiation;
    reference.charts->GroundAlbedo = 0.85;
    DrawPanelTwo(*reference.workspace, *reference.charts);
    EXPECT_EQ(PanelImage(Window(), 2), reference.charts->Panels[2].Image());
    // Moving the selector to 3 with the wall chart chosen must redraw the wall chart for that
    // month.
    Window().MonthSelector()->setValue(3);
    reference.charts->WindRose.MonthSelector = 3;
    DrawPanelTwo(*reference.workspace, *reference.charts);
    EXPECT_EQ(PanelImage(Window(), 2), reference.charts->Panels[2].Image());

    // A database year has no hourly irradiance: the choice goes back to the
    // wind rose and is disabled until the next file.
    LoadAStation();
    EXPECT_FALSE(options->WallOption()->isEnabled());
    EXPECT_FALSE(options->AlbedoList()->isEnabled());
    EXPECT_TRUE(options->WindOption()->isChecked());
    EXPECT_EQ(Window().Charts().PanelTwo, PanelTwoChart::WindRose);
    HeadlessLoad station;
    // The rose names the source of the last file opened.
    station.workspace->State.SourceCode = Space().State.SourceCode;
    // The reference loads the same station index the window ended on.
    ASSERT_TRUE(LoadStation(*station.workspace, *station.charts, Space().State.StationIndex));
    EXPECT_EQ(PanelImage(Window(), 2), station.charts->Panels[2].Image());
    // Importing a file again re-enables both wall controls.
    ImportThroughTheDialog(test::SharedWeatherDir(), kMunich);
    EXPECT_TRUE(options->WallOption()->isEnabled());
    EXPECT_TRUE(options->AlbedoList()->isEnabled());
}

TEST_F(WindowLoadingTest, MonthlyTypicalDayIsDrawnForFileAndDatabaseYears) {
    KLIMORA_REQUIRE_SHARED_WEATHER();
    if (!Space().Database.Available) GTEST_SKIP() << Space().Database.LoadError;
    MonthlyOptionsPanel* options = Window().MonthlyOptions();
    // The chart enum value doubles as the index of its option in the monthly options panel.
    const int typicalDay = static_cast<int>(PanelOneChart::MonthlyTypicalDay);
    ImportThroughTheDialog(test::SharedWeatherDir(), kMunich);
    Window().PressToolbarButton(1);
    ASSERT_TRUE(options->Option(typicalDay)->isEnabled());
    Click(options->Option(typicalDay));
    Click(options->ApplyButton());
    HeadlessLoad reference;
    reference.workspace->State.SourceCode = 2;
    // PanelOne is set before the load, so the reference draws the typical day as part of
    // LoadWeatherFile.
    reference.charts->PanelOne = PanelOneChart::MonthlyTypicalDay;
    ASSERT_TRUE(LoadWeatherFile(*reference.workspace, *reference.charts, test::SharedWeatherDir() / kMunich));
    EXPECT_EQ(PanelImage(Window(), 1), reference.charts->Panels[1].Image());

    // A station load keeps the choice and draws its synthesised hours.
    LoadAStation();
    // Unlike the wall option, the typical-day option stays enabled after a station load.
    EXPECT_TRUE(options->Option(typicalDay)->isEnabled());
    HeadlessLoad station;
    station.charts->PanelOne = PanelOneChart::MonthlyTypicalDay;
    ASSERT_TRUE(LoadStation(*station.workspace, *station.charts, Space().State.StationIndex));
    EXPECT_EQ(PanelImage(Window(), 1), station.charts->Panels[1].Image());
}

// Dropping a Hobart file must load it as a file year with no message and draw panel 0.
TEST_F(WindowLoadingTest, DroppedEpwFileIsOpenedThroughTheFileLoader) {
    KLIMORA_REQUIRE_SHARED_WEATHER();
    QMimeData data;
    data.setUrls(
        {QUrl::fromLocalFile(QString::fromStdString((test::SharedWeatherDir() / kHobart).string()))});
    // The drop carries a single local-file URL.
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Delivered straight to the window's handler: the application only
    // routes drops while a drag is under way.
    static_cast<QObject&>(Window()).event(&drop);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(Space().State.ModeTag, mode_tag::kFileYear);
    EXPECT_EQ(Space().State.FileName, kHobart);
    EXPECT_FALSE(IsBlank(PanelImage(Window(), 0)));
}

// Only names ending in .epw, in any letter case, are listed, so c.Epw.txt and notes.txt are left
// out. A missing folder or drive makes the call return false and leaves the current folder and
// list as they were.
TEST_F(WindowLoadingTest, FileDialogListsEpwFilesInAnyCaseAndStaysOnUnreadableFolders) {
    const auto folder = test::FreshTempDir("file-dialog");
    for (const char* name : {"b.epw", "A.EPW", "c.Epw.txt", "notes.txt"}) std::ofstream(folder / name) << "x";
    std::filesystem::create_directory(folder / "sub");
    EpwFileDialog* dialog = Window().FileDialog();
    ASSERT_TRUE(dialog->SetDirectory(QString::fromStdString(folder.string())));
    // A.EPW sorts before b.epw, so the order ignores letter case.
    EXPECT_EQ(dialog->FileNames(), QStringList({"A.EPW", "b.epw"}));
    EXPECT_FALSE(dialog->DirectoryList()->findItems("sub", Qt::MatchExactly).isEmpty());

    const QString current = dialog->Directory();
    EXPECT_FALSE(dialog->SetDirectory(QString::fromStdString((folder / "missing").string())));
    EXPECT_FALSE(dialog->ChooseDrive("/no-such-drive-here"));
    EXPECT_EQ(dialog->Directory(), current);
    EXPECT_EQ(dialog->FileNames(), QStringList({"A.EPW", "b.epw"}));

    // Activating a folder moves the lists into it.
    QListWidgetItem* sub = dialog->DirectoryList()->findItems("sub", Qt::MatchExactly).front();
    // Emitting itemActivated directly stands in for a double-click or Enter on the folder row.
    emit dialog->DirectoryList()->itemActivated(sub);
    EXPECT_TRUE(dialog->Directory().endsWith("/sub"));
    EXPECT_TRUE(dialog->FileNames().isEmpty());
}

// A folder of three small weather files, each named after its city, and
// one subfolder.
std::filesystem::path FolderOfThreeYears() {
    const auto folder = test::FreshTempDir("keyboard-files");
    for (const char* city : {"Alpha", "Beta", "Gamma"}) {
        test::EpwFixture fixture;
        fixture.City = city;
        // Each file is the fixture's text with only City changed, so a loaded file's station title
        // is its city name.
        std::ofstream(folder / (std::string(city) + ".epw")) << fixture.Text();
    }
    std::filesystem::create_directory(folder / "more");
    return folder;
}

TEST_F(WindowLoadingTest, TheHighlightedFileIsTheOneLoaded) {
    const auto folder = FolderOfThreeYears();
    EpwFileDialog* dialog = Window().FileDialog();
    QListWidget* files = dialog->FileList();
    struct Case {
        const char* name;
        std::function<void()> choose;  // moves the highlight after a click on Alpha
        bool enterOpens;               // Enter in the list, else the OK button
        const char* expectedTitle;
    };
    const Case cases[] = {
        {"arrow keys and OK", [&] { QTest::keyClick(files, Qt::Key_Down); QTest::keyClick(files, Qt::Key_Down); },
         false, "Gamma"},
        {"typed letter and OK", [&] { QTest::keyClick(files, 'b'); }, false, "Beta"},
        {"arrow key and Enter", [&] { QTest::keyClick(files, Qt::Key_Down); }, true, "Beta"},
        {"click alone and Enter", [] {}, true, "Alpha"},
    };
    // Each case reopens the dialog, resets the folder and first clicks Alpha, so the highlight
    // always starts on row 0 before the case moves it.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Window().OpenFileDialog();
        ASSERT_TRUE(dialog->SetDirectory(QString::fromStdString(folder.string())));
        ASSERT_EQ(dialog->FileNames(), QStringList({"Alpha.epw", "Beta.epw", "Gamma.epw"}));
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(0)).center());
        test.choose();
        if (test.enterOpens) {
            QTest::keyClick(files, Qt::Key_Return);
        } else {
            Click(dialog->ApplyButton());
        }
        EXPECT_TRUE(messages_.empty());
        EXPECT_TRUE(dialog->isHidden());
        // The window title repeats the station title with the suffix " (TST)".
        EXPECT_EQ(Space().Year.StationTitle, test.expectedTitle);
        EXPECT_EQ(Window().windowTitle(), QString("Klimora - %1 (TST)").arg(test.expectedTitle));
        // Clearing messages_ makes each case check only the messages it caused itself.
        messages_.clear();
    }

    // The status line names the file and what was read from it.
    const QString status = Window().StatusLine()->text();
    EXPECT_TRUE(status.contains(QString::fromStdString((folder / "Alpha.epw").string()))) << status.toStdString();
    EXPECT_TRUE(status.contains("Latitude 45.00\u00B0 N")) << status.toStdString();
    EXPECT_TRUE(status.contains("Longitude 10.00\u00B0 E")) << status.toStdString();
    EXPECT_TRUE(status.contains("Elevation 250 m")) << status.toStdString();
    EXPECT_TRUE(status.contains("8760 hours read")) << status.toStdString();

    // Enter on a folder enters it.
    Window().OpenFileDialog();
    ASSERT_TRUE(dialog->SetDirectory(QString::fromStdString(folder.string())));
    QListWidget* folders = dialog->DirectoryList();
    folders->setCurrentItem(folders->findItems("more", Qt::MatchExactly).front());
    // Enter on a folder row moves into the folder and leaves the dialog open.
    QTest::keyClick(folders, Qt::Key_Return);
    EXPECT_TRUE(dialog->Directory().endsWith("/more"));
    EXPECT_FALSE(dialog->isHidden());
}

// Folders and files are both sorted without regard to letter case, with ".." first among the
// folders. The full long name is kept in the tooltip of its row.
TEST_F(WindowLoadingTest, FileDialogSortsAsAFileManagerAndShowsLongNamesWhole) {
    const auto folder = test::FreshTempDir("file-order");
    for (const char* name : {"beta", "Alpha", "gamma", "Delta"}) std::filesystem::create_directory(folder / name);
    const std::string longName = "USA_TX_Houston-Bush.Intercontinental.AP.722430_TMYx.2007-2021.epw";
    for (const std::string& name : {std::string("b.epw"), std::string("C.epw"), longName}) {
        std::ofstream(folder / name) << "x";
    }
    EpwFileDialog* dialog = Window().FileDialog();
    ASSERT_TRUE(dialog->SetDirectory(QString::fromStdString(folder.string())));
    QStringList folders;
    for (int row = 0; row < dialog->DirectoryList()->count(); ++row) folders << dialog->DirectoryList()->item(row)->text();
    EXPECT_EQ(folders, QStringList({"..", "Alpha", "beta", "Delta", "gamma"}));
    EXPECT_EQ(dialog->FileNames(), QStringList({"b.epw", "C.epw", QString::fromStdString(longName)}));
    EXPECT_EQ(dialog->FileList()->item(2)->toolTip(), QString::fromStdString(longName));
}

class StationPickerTest : public WindowTest {
protected:
    // Every test in this fixture skips when the station database failed to load, after the base
    // setup has run.
    void SetUp() override {
        WindowTest::SetUp();
        if (!Space().Database.Available) GTEST_SKIP() << Space().Database.LoadError;
    }
    const StationCatalogue& Catalogue() { return Space().Database.Catalogue; }
};

// OK with no country gives " Select the Country"; OK with a country but no station gives " Select
// the Station" with no icon. The picker stays open and nothing is drawn.
TEST_F(StationPickerTest, IncompleteChoiceIsReportedAndNothingIsCleared) {
    Window().OpenStationPicker();
    StationPicker* picker = Window().Picker();
    ASSERT_FALSE(picker->isHidden());
    Click(picker->ApplyButton());
    // CountryWithStations gives a list row; the catalogue numbers countries from 1, hence country
    // + 1 wherever the catalogue is queried.
    picker->CountryList()->setCurrentRow(CountryWithStations());
    Click(picker->ApplyButton());
    ASSERT_EQ(messages_.size(), 2U);
    EXPECT_EQ(messages_[0].Text, " Select the Country");
    EXPECT_EQ(messages_[1].Text, " Select the Station");
    EXPECT_EQ(messages_[1].Title, " Klimora 1.0");
    EXPECT_EQ(messages_[1].Icon, QMessageBox::NoIcon);
    EXPECT_FALSE(picker->isHidden());
    for (int panel = 0; panel < 4; ++panel) EXPECT_TRUE(IsBlank(PanelImage(Window(), panel)));
}

// Double-clicking the first row of a country loads that country's first station as a station year.
TEST_F(StationPickerTest, DoubleClickOnAStationLoadsIt) {
    Window().OpenStationPicker();
    StationPicker* picker = Window().Picker();
    const int country = CountryWithStations();
    picker->CountryList()->setCurrentRow(country);
    QListWidget* stations = picker->StationList();
    const QPoint first = stations->visualItemRect(stations->item(0)).center();
    // A double-click arrives as a click followed by a double-click event.
    QTest::mouseClick(stations->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(stations->viewport(), Qt::LeftButton, {}, first);
    EXPECT_TRUE(messages_.empty());
    EXPECT_TRUE(picker->isHidden());
    EXPECT_EQ(Space().State.StationIndex, CountryStations(Catalogue(), 1, country + 1).First);
    EXPECT_EQ(Space().State.ModeTag, mode_tag::kStationYear);
}

// The picker is used without opening it. Moving the region bar sets RegionNo, names the region,
// empties the station list and refills the countries as "code) name (count".
TEST_F(StationPickerTest, RegionBarRefillsTheCountriesAndEmptiesTheStations) {
    StationPicker* picker = Window().Picker();
    EXPECT_EQ(picker->CountryList()->count(), Catalogue().RegionCountries[1]);
    picker->CountryList()->setCurrentRow(CountryWithStations());
    EXPECT_GT(picker->StationList()->count(), 0);
    picker->RegionBar()->setValue(2);
    EXPECT_EQ(Space().State.RegionNo, 2);
    EXPECT_EQ(picker->RegionBox()->text(), QString::fromStdString(Catalogue().RegionName[2]));
    EXPECT_EQ(picker->StationList()->count(), 0);
    EXPECT_TRUE(picker->CountryList()->item(0)->text().startsWith(
        QString::fromStdString(Catalogue().CountryCode[2][1] + ") " + Catalogue().CountryName[2][1] + " (")));
}

// Every country shows how many stations it has; one without stations is
// disabled, and if it is chosen all the same, OK asks for a station.
TEST_F(StationPickerTest, CountriesShowTheirStationCountAndEmptyOnesAreDisabled) {
    Window().OpenStationPicker();
    StationPicker* picker = Window().Picker();
    int emptyCountry = 0;
    // Catalogue countries run from 1, while list rows run from 0.
    for (int country = 1; country <= Catalogue().RegionCountries[1]; ++country) {
        const int count = CountryStations(Catalogue(), 1, country).Count();
        const QListWidgetItem* item = picker->CountryList()->item(country - 1);
        EXPECT_TRUE(item->text().endsWith(QStringLiteral(" (%1)").arg(count))) << item->text().toStdString();
        EXPECT_EQ(item->flags().testFlag(Qt::ItemIsEnabled), count > 0) << item->text().toStdString();
        // Only the first country without stations is remembered.
        if (count == 0 && emptyCountry == 0) emptyCountry = country;
    }
    ASSERT_GT(emptyCountry, 0) << "region 1 has a country without stations";
    // A click on the disabled item chooses nothing.
    QListWidget* countries = picker->CountryList();
    const QPoint place = countries->visualItemRect(countries->item(emptyCountry - 1)).center();
    QTest::mouseClick(countries->viewport(), Qt::LeftButton, {}, place);
    // The click must not move the current country onto the disabled row.
    EXPECT_NE(picker->CountryPosition(), emptyCountry - 1);
    // Reached all the same, it lists no station and OK asks for one.
    picker->ChooseCountry(emptyCountry - 1);
    EXPECT_EQ(picker->StationList()->count(), 0);
    Click(picker->ApplyButton());
    ASSERT_EQ(messages_.size(), 1U);
    EXPECT_EQ(messages_[0].Text, " Select the Station");
    EXPECT_FALSE(picker->isHidden());
}

TEST_F(StationPickerTest, TypedLettersGoToTheStationTheyBegin) {
    int bergamo = 0;
    for (int station = 1; station <= StationCount(Catalogue()); ++station) {
        // The loop keeps the last station whose name starts with "Bergamo".
        if (Catalogue().StationName[station].starts_with("Bergamo")) bergamo = station;
    }
    if (bergamo == 0) GTEST_SKIP() << "no Bergamo in this database";
    const int group = Catalogue().StationGroup[bergamo];
    const int region = RegionOfGroup(group);
    const int country = CountryOfGroup(group);
    Window().OpenStationPicker();
    StationPicker* picker = Window().Picker();
    picker->RegionBar()->setValue(region);
    picker->CountryList()->setCurrentRow(country - 1);
    // Station positions in the list are offsets from the country's first catalogue station.
    const int first = Catalogue().FirstStation[region][country];
    // "b" alone goes to the first station starting with B; "ber" to Bergamo.
    int firstB = first;
    while (!Catalogue().StationName[firstB].starts_with("B")) ++firstB;
    ASSERT_LT(firstB, bergamo) << "the test needs a B station before Bergamo";
    // Typed letters search by prefix: "b" finds the first B station, and adding "er" within the
    // typing window moves on to Bergamo.
    QTest::keyClick(picker->StationList(), 'b');
    EXPECT_EQ(picker->StationPosition(), firstB - first);
    QTest::keyClicks(picker->StationList(), "er");
    EXPECT_EQ(picker->StationPosition(), bergamo - first);
}

TEST_F(StationPickerTest, TypingAndEnterLoadTheStationIntoEveryPanel) {
    Window().OpenStationPicker();
    StationPicker* picker = Window().Picker();
    const int country = CountryWithStations();
    picker->CountryList()->setCurrentRow(country);
    const StationRange range = CountryStations(Catalogue(), 1, country + 1);
    ASSERT_FALSE(range.Empty());
    // Typing the first letter of the country's last station selects the
    // first station with that letter.
    const QChar letter = QString::fromStdString(Catalogue().StationName[range.Last]).at(0);
    int expected = range.First;
    while (QString::fromStdString(Catalogue().StationName[expected]).at(0).toUpper() != letter.toUpper())
        ++expected;
    picker->StationList()->setFocus();
    QTest::keyClick(picker->StationList(), letter.toLower().toLatin1());
    ASSERT_EQ(picker->StationPosition(), expected - range.First);
    // Typing '7' must leave the highlight where it was.
    QTest::keyClick(picker->StationList(), '7');
    ASSERT_EQ(picker->StationPosition(), expected - range.First);
    QTest::keyClick(picker->StationList(), Qt::Key_Return);

    EXPECT_TRUE(messages_.empty());
    EXPECT_TRUE(picker->isHidden());
    EXPECT_EQ(Space().State.ModeTag, mode_tag::kStationYear);
    EXPECT_EQ(Space().State.StationIndex, expected);
    EXPECT_EQ(Space().Year.StationTitle, StationTitleOf(Catalogue(), expected));
    EXPECT_TRUE(PanelsShown());
    // Monthly options 1 to 3 are disabled for a station year.
    for (int option = 1; option <= 3; ++option)
        EXPECT_FALSE(Window().MonthlyOptions()->Option(option)->isEnabled());

    HeadlessLoad reference;
    // The reference keeps the default SourceCode, because no file has been opened in this test.
    ASSERT_TRUE(LoadStation(*reference.workspace, *reference.charts, expected));
    for (int panel = 0; panel < 4; ++panel) {
        SCOPED_TRACE(panel);
        EXPECT_FALSE(IsBlank(PanelImage(Window(), panel)));
        EXPECT_EQ(PanelImage(Window(), panel), reference.charts->Panels[panel].Image());
    }
}

// Loads a station and then checks that each option panel's Apply redraws only its own chart.
// Cancel on any panel must restore both the images and the applied options, and the next station
// load must keep the applied solar half-year.
TEST_F(StationPickerTest, ApplyAndCancelOfEachOptionPanelRedrawTheirCharts) {
    Window().OpenStationPicker();
    Window().Picker()->CountryList()->setCurrentRow(CountryWithStations());
    Window().Picker()->StationList()->setCurrentRow(0);
    Click(Window().Picker()->ApplyButton());
    ASSERT_TRUE(messages_.empty());
    const std::array<QImage, 4> loaded = AllPanels(Window());

    // Bioclimatic Apply with only the first period redraws panel 0 alone.
    Window().PressToolbarButton(0);
    // Clicking periods 2 to 5 unticks them, so that only the first period is left.
    for (int period = 2; period <= 5; ++period) ClickBox(Window().BioclimaticOptions()->PeriodBox(period));
    Click(Window().BioclimaticOptions()->ApplyButton());
    EXPECT_NE(PanelImage(Window(), 0), loaded[0]);
    EXPECT_EQ(PanelImage(Window(), 1), loaded[1]);
    EXPECT_EQ(PanelImage(Window(), 3), loaded[3]);

    // Solar Apply of the other half-year redraws panel 3 for it; Cancel
    // after other choices leaves every chart as it was and the options as
    // they were applied.
    Window().PressToolbarButton(3);
    // Half-year option 1 corresponds to HalfYear 2 on the reference.
    Click(Window().SolarOptions()->HalfOption(1));
    Click(Window().SolarOptions()->ApplyButton());
    HeadlessLoad reference;
    ASSERT_TRUE(LoadStation(*reference.workspace, *reference.charts, Space().State.StationIndex));
    reference.charts->Solar.HalfYear = 2;
    ApplySolarOptions(*reference.workspace, *reference.charts);
    EXPECT_EQ(PanelImage(Window(), 3), reference.charts->Panels[3].Image());
    EXPECT_NE(PanelImage(Window(), 3), loaded[3]);
    const std::array<QImage, 4> applied = AllPanels(Window());
    // Each panel's options are opened and cancelled. For panel 3, the half-year and lower bar are
    // changed first, so that Cancel has something to discard.
    for (int panel = 0; panel < 4; ++panel) {
        SCOPED_TRACE(panel);
        Window().OpenOptions(panel);
        if (panel == 3) {
            Click(Window().SolarOptions()->HalfOption(0));
            Window().SolarOptions()->LowerBar()->setValue(-20);
        }
        Click(Window().OptionPanelAt(panel)->CancelButton());
        EXPECT_EQ(AllPanels(Window()), applied);
    }
    EXPECT_TRUE(Window().SolarOptions()->HalfOption(1)->isChecked());
    // The lower bar must keep the applied value, not the -20 set before Cancel.
    EXPECT_EQ(Window().Charts().Solar.LowerBar, reference.charts->Solar.LowerBar);

    // The next station load draws the half-year the options show.
    Window().OpenStationPicker();
    // Row 0 of the same country reloads the same station, so panel 3 must again equal the
    // half-year 2 reference.
    Window().Picker()->CountryList()->setCurrentRow(CountryWithStations());
    Window().Picker()->StationList()->setCurrentRow(0);
    Click(Window().Picker()->ApplyButton());
    ASSERT_TRUE(messages_.empty());
    EXPECT_EQ(Space().State.SolarHalf, 2);
    EXPECT_EQ(PanelImage(Window(), 3), reference.charts->Panels[3].Image());

    // Chart-1 Apply with the monthly chart redraws the same monthly chart.
    Window().PressToolbarButton(1);
    Click(Window().MonthlyOptions()->ApplyButton());
    EXPECT_EQ(PanelImage(Window(), 1), loaded[1]);

    // The wind options redraw the rose of the selector's month.
    Window().MonthSelector()->setValue(7);
    const QImage july = PanelImage(Window(), 2);
    EXPECT_NE(july, loaded[2]);
    Window().PressToolbarButton(2);
    Click(Window().WindOptions()->ApplyButton());
    EXPECT_EQ(PanelImage(Window(), 2), july);
    EXPECT_TRUE(Window().WindOptions()->isHidden());
}

}  // namespace
}  // namespace klimora
