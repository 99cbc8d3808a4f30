/*
 * Tests the main window's loading at start, its recent-years menu, reopening the last year in a
 * fresh window, paths typed into the file dialog, the settings Qt's own file dialog writes, and
 * chart file names. The window tests derive from WindowTest, which records shell messages in
 * messages_, so every failure check reads that vector. SetUp empties the remembered entries before
 * the base builds the window. NextStart builds a second workspace and window over the same
 * settings, playing the part of the program's next start.
 */
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include "app/window/place_text.h"
#include "app/window/save_names.h"
#include "tests/app/window_fixture.h"
#include "tests/support/test_paths.h"

namespace klimora {
namespace {

const char* const kMunich = "DEU_BY_Munich-Theresienwiese.108650_TMYx.epw";
const char* const kHobart = "AUS_TAS.Hobart-Ellerslie.Road.949700_RMY.epw";

// Joins the shared weather folder and a file name into a QString, the form the window, dialog and
// workspace paths are compared in.
QString SharedYear(const char* name) {
    return QString::fromStdString((test::SharedWeatherDir() / name).string());
}

// Each test starts with nothing remembered (the test run keeps its settings
// in a folder of its own).
class RecentYearsTest : public test::WindowTest {
protected:
    void SetUp() override {
        // Done before the base SetUp so the window built there finds no entries left by an earlier
        // test.
        QSettings(QSettings::IniFormat, QSettings::UserScope, "Klimora", "Klimora").clear();
        WindowTest::SetUp();
    }

    // A second window over a workspace of its own, as at the next start.
    struct NextStart {
        // Declared before window, so the workspace exists when the window is built from it and is
        // destroyed after it, as members go in reverse order.
        std::unique_ptr<Workspace> workspace = std::make_unique<Workspace>();
        std::unique_ptr<MainWindow> window;
        std::vector<ShellMessage> messages;
        NextStart() {
            window = std::make_unique<MainWindow>(*workspace);
            // The sink keeps this object's address, so a NextStart is used only where it was
            // built.
            window->SetMessageSink([this](const ShellMessage& message) { messages.push_back(message); });
        }
    };

    // Reads the recent menu's action texts in menu order, which is newest first.
    QStringList RecentLabels() const {
        QStringList labels;
        for (const QAction* action : window_->RecentMenu()->actions()) labels << action->text();
        return labels;
    }
};

TEST_F(RecentYearsTest, TheFileOnTheCommandLineIsLoaded) {
    KLIMORA_REQUIRE_SHARED_WEATHER();
    Window().OpenAtStart({SharedYear(kMunich)});
    // The streamed text is built only when the assertion fails, which is exactly when messages_
    // has a front element.
    ASSERT_TRUE(messages_.empty()) << messages_.front().Text.toStdString();
    EXPECT_EQ(Space().Year.StationTitle, "Munich-Theresienwiese");
    EXPECT_EQ(Space().State.FilePath, SharedYear(kMunich).toStdString());
    EXPECT_EQ(Window().windowTitle(), WindowTitleFor(&Space().Year));
    EXPECT_TRUE(Window().windowTitle().startsWith("Klimora - Munich-Theresienwiese"))
        << Window().windowTitle().toStdString();
    EXPECT_TRUE(PanelsShown());
    EXPECT_FALSE(Window().ToolbarButtonAt(0)->isHidden());
    // Loading a file also points the file dialog at that file's folder.
    EXPECT_EQ(Window().FileDialog()->Directory(), QString::fromStdString(test::SharedWeatherDir().string()));

    // A path that is no file is reported and the loaded year stays.
    Window().OpenAtStart({SharedYear(kMunich) + ".missing"});
    // ASSERT, so front() below is read only when exactly one message exists.
    ASSERT_EQ(messages_.size(), 1U);
    EXPECT_TRUE(messages_.front().Text.contains("does not exist")) << messages_.front().Text.toStdString();
    EXPECT_EQ(Space().Year.StationTitle, "Munich-Theresienwiese");
    EXPECT_TRUE(PanelsShown());
}

TEST_F(RecentYearsTest, OpenRecentListsTheLastTenYearsNewestFirst) {
    KLIMORA_REQUIRE_SHARED_WEATHER();
    EXPECT_FALSE(Window().RecentMenu()->isEnabled()) << "nothing loaded yet";
    // Eleven stations plus two distinct files make thirteen entries; only kMaximum remain: the two
    // files (Hobart reopened, so ahead of Munich), then stations 11 down to 4, with stations 3 to
    // 1 dropped.
    RecentSources recent;
    for (int station = 1; station <= 11; ++station) {
        recent.Remember(RecentSource::DatabaseStation(station, QStringLiteral("Station %1").arg(station)));
    }
    Window().OpenFile(SharedYear(kHobart));
    Window().OpenFile(SharedYear(kMunich));
    Window().OpenFile(SharedYear(kHobart));  // again: moves to the top, not listed twice
    ASSERT_TRUE(messages_.empty());
    const QStringList expected = {kHobart,      kMunich,      "Station 11", "Station 10", "Station 9",
                                  "Station 8",  "Station 7",  "Station 6",  "Station 5",  "Station 4"};
    EXPECT_EQ(RecentLabels(), expected);
    EXPECT_EQ(recent.List().size(), RecentSources::kMaximum);
    // Opening a file also remembers its folder as the last one.
    EXPECT_EQ(recent.LastFolder(), QString::fromStdString(test::SharedWeatherDir().string()));

    // Choosing an entry loads it.
    Window().RecentMenu()->actions().at(1)->trigger();
    ASSERT_TRUE(messages_.empty());
    EXPECT_EQ(Space().Year.StationTitle, "Munich-Theresienwiese");
    EXPECT_EQ(RecentLabels().front(), kMunich);

    // A station whose number no longer carries its title is not loaded.
    Window().RecentMenu()->actions().at(2)->trigger();
    ASSERT_EQ(messages_.size(), 1U);
    EXPECT_TRUE(messages_.front().Text.contains("Station 11")) << messages_.front().Text.toStdString();
    EXPECT_EQ(Space().Year.StationTitle, "Munich-Theresienwiese");
}

TEST_F(RecentYearsTest, TheNextStartReopensTheLastYearWhenItIsStillThere) {
    KLIMORA_REQUIRE_SHARED_WEATHER();
    // The last part opens a station, which needs the database.
    if (!Space().Database.Available) GTEST_SKIP() << Space().Database.LoadError;
    // A file, copied so that it can vanish.
    const QTemporaryDir folder;
    const QString copy = folder.filePath(kMunich);
    ASSERT_TRUE(QFile::copy(SharedYear(kMunich), copy));
    Window().OpenFile(copy);
    ASSERT_TRUE(messages_.empty());
    {
        NextStart next;
        next.window->OpenAtStart({});
        EXPECT_TRUE(next.messages.empty());
        EXPECT_EQ(next.workspace->Year.StationTitle, "Munich-Theresienwiese");
        // The next start also restores the file's folder, compared in canonical form.
        EXPECT_EQ(next.window->FileDialog()->Directory(), QDir(folder.path()).canonicalPath());
    }
    ASSERT_TRUE(QFile::remove(copy));
    {
        NextStart next;
        next.window->OpenAtStart({});
        EXPECT_TRUE(next.messages.empty()) << "a vanished file is passed over in silence";
        // An empty title means no year was loaded.
        EXPECT_TRUE(next.workspace->Year.StationTitle.empty());
    }

    // A station.
    Window().OpenStation(5);
    ASSERT_TRUE(messages_.empty());
    const std::string title = Space().Year.StationTitle;
    NextStart next;
    next.window->OpenAtStart({});
    EXPECT_TRUE(next.messages.empty());
    EXPECT_EQ(next.workspace->State.ModeTag, mode_tag::kStationYear);
    EXPECT_EQ(next.workspace->State.StationIndex, 5);
    EXPECT_EQ(next.workspace->Year.StationTitle, title);
}

TEST_F(RecentYearsTest, APathTypedIntoTheFileDialogOpensItsFolderOrItsFile) {
    KLIMORA_REQUIRE_SHARED_WEATHER();
    const QString weather = QString::fromStdString(test::SharedWeatherDir().string());
    Window().OpenFileDialog();
    QLineEdit* box = Window().FileDialog()->PathBox();
    // Selecting all first makes each typed text replace the box's contents; Return then submits
    // it.
    const auto type = [box](const QString& text) {
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    };
    // A trailing slash names a folder: it is shown in the dialog and nothing is loaded.
    type(weather + "/");
    EXPECT_EQ(Window().FileDialog()->Directory(), QDir(weather).canonicalPath());
    EXPECT_TRUE(Window().FileDialog()->FileNames().contains(kMunich));
    type(kMunich);  // relative to the folder shown
    ASSERT_TRUE(messages_.empty()) << messages_.front().Text.toStdString();
    EXPECT_EQ(Space().Year.StationTitle, "Munich-Theresienwiese");
    EXPECT_TRUE(Window().FileDialog()->isHidden());

    Window().OpenFileDialog();
    // A missing file is reported, the loaded year stays, and the box falls back to the shown
    // folder's canonical path.
    type(weather + "/none.epw");
    ASSERT_EQ(messages_.size(), 1U);
    EXPECT_TRUE(messages_.front().Text.contains("does not exist")) << messages_.front().Text.toStdString();
    EXPECT_EQ(Space().Year.StationTitle, "Munich-Theresienwiese");
    EXPECT_EQ(box->text(), QDir(weather).canonicalPath());
}

TEST(QtSettings, QtsFileDialogWritesNoSettingsFileOfItsOwn) {
    const QTemporaryDir nativeFolder;
    // Native user settings go to the temporary folder, so the check sees only files written during
    // this test.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nativeFolder.path());
    const QString qtFile = nativeFolder.filePath("QtProject.conf");
    const auto showDialog = [] {
        QFileDialog dialog(nullptr, "Save chart as PNG", QDir::tempPath());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        QCoreApplication::processEvents();
    };
    showDialog();
    // First shows that the non-native dialog writes QtProject.conf when nothing prevents it.
    ASSERT_TRUE(QFile::exists(qtFile)) << "the dialog kept its state in " << qtFile.toStdString();
    ASSERT_TRUE(QFile::remove(qtFile));
    // After this call a second dialog must leave no such file.
    KeepQtSettingsUnwritten();
    showDialog();
    EXPECT_FALSE(QFile::exists(qtFile));
    // Klimora's own settings are kept as before.
    RecentSources recent;
    recent.Remember(RecentSource::DatabaseStation(7, "Seven"));
    EXPECT_EQ(recent.List().front().Label, "Seven");
}

TEST(ChartFileNames, NameThePlaceAndTheChartAndEndInPng) {
    EXPECT_EQ(ChartFileName("Munich-Theresienwiese (DEU)", 2), "Munich-Theresienwiese (DEU) - wind rose.png");
    EXPECT_EQ(ChartFileName("Munich-Theresienwiese (DEU)", 0),
              "Munich-Theresienwiese (DEU) - bioclimatic chart.png");
    // Surrounding spaces are trimmed and each of / : ? " becomes a dash: " A/B: C?\"D\" " gives
    // "A-B- C--D-".
    EXPECT_EQ(ChartFileName(" A/B: C?\"D\" ", 3), "A-B- C--D- - solar chart.png");
    // With no place name only the chart name is used; indices 0 to 3 give bioclimatic, temperature
    // and humidity, wind rose and solar chart.
    EXPECT_EQ(ChartFileName("", 1), "temperature and humidity.png");
    const std::pair<const char*, const char*> typed[] = {
        {"/tmp/rose", "/tmp/rose.png"}, {"/tmp/rose.PNG", "/tmp/rose.PNG"}, {"/tmp/v2.5", "/tmp/v2.5.png"}};
    for (const auto& [path, saved] : typed) EXPECT_EQ(WithPngSuffix(path), saved) << path;
}

}  // namespace
}  // namespace klimora
