/*
 * Drives the main window through its test fixture: clicks, key presses, scroll bars and sliders
 * act on the widgets, and each test then checks the widgets, the shared application state reached
 * through Space(), and the pixels of the chart canvases reached through Window().Charts(). Many
 * tests first call LoadAStation. Until a year is loaded, actions, apply buttons and the month
 * selector stay disabled. The tests that skip the load check the window as it starts. Option
 * panels follow an open, then Apply or Cancel, cycle, and several tests check which changes take
 * effect at once and which wait for Apply. Message boxes are read back from the fixture's
 * messages_ list, whose entries carry a title, an icon and a text.
 */
#include <QApplication>
#include <QClipboard>
#include <functional>

#include "tests/app/window_fixture.h"
#include "tests/support/test_paths.h"

namespace klimora {
namespace {

using test::WindowTest;

// The state before any load: SeasonCount 5, ZoomState 1, and four panels of 622 by 415 pixels at
// the layout's origins. Every toolbar button, option panel and loader dialog is hidden.
TEST_F(WindowTest, StartsWithEmptyPanelsAndHiddenControls) {
    EXPECT_EQ(Window().windowTitle(), "Klimora");
    // A normal application window, shown in the task bar.
    EXPECT_EQ(Window().windowType(), Qt::Window);
    EXPECT_FALSE(Window().windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(Space().State.SeasonCount, 5);
    EXPECT_EQ(Space().State.ZoomState, 1);
    for (int panel = 0; panel < 4; ++panel) {
        SCOPED_TRACE(panel);
        EXPECT_FALSE(Window().Panel(panel)->isHidden());
        EXPECT_EQ(Window().Panel(panel)->pos(), Window().Layout().PanelOrigin(panel));
        EXPECT_EQ(Window().Panel(panel)->size(), QSize(622, 415));
        EXPECT_TRUE(Window().ToolbarButtonAt(panel)->isHidden());
        EXPECT_TRUE(Window().OptionPanelAt(panel)->isHidden());
        // The drawable area is white: nothing is drawn before the first load.
        EXPECT_EQ(Window().Charts().Panels[panel].Point(300, 200), kWhite);
    }
    EXPECT_TRUE(Window().MonthSelector()->isHidden());
    EXPECT_TRUE(Window().Zoom()->isHidden());
    EXPECT_TRUE(Window().Picker()->isHidden());
    EXPECT_TRUE(Window().FileDialog()->isHidden());
    // Monthly means is the selection of panel one's chart even while its option panel is hidden.
    EXPECT_EQ(Window().MonthlyOptions()->Selected(), PanelOneChart::MonthlyMeans);
}

// The same nine actions and five apply buttons are checked before and after the load, so one list
// proves both the disabled and the enabled state.
TEST_F(WindowTest, WhatNeedsAYearWaitsForTheFirstLoad) {
    // The wind options come first, then the four option panels, giving five apply buttons.
    std::vector<QAbstractButton*> applyButtons = {Window().WindOptions()->ApplyButton()};
    for (int panel = 0; panel < 4; ++panel) applyButtons.push_back(Window().OptionPanelAt(panel)->ApplyButton());
    // The loops below would pass on an empty list, so the count is asserted first and the test
    // stops if it differs.
    ASSERT_EQ(Window().YearActions().size(), 9);  // the chart under the mouse, four to copy, four to save
    // The action's text goes into the failure message, so a failing action is named.
    for (const QAction* action : Window().YearActions()) EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    for (const QAbstractButton* apply : applyButtons) EXPECT_FALSE(apply->isEnabled());
    EXPECT_FALSE(Window().MonthSelector()->isEnabled());
    // The empty panels say how to load a year.
    for (int panel = 0; panel < 4; ++panel) {
        EXPECT_TRUE(Window().Panel(panel)->Hint().contains("File > Import file (Ctrl+O)"));
        EXPECT_TRUE(Window().Panel(panel)->Hint().contains("File > EPW database (Ctrl+D)"));
    }
    // Closing a panel before the first load shows no month selector on the
    // empty wind panel.
    Window().OpenOptions(0);
    Click(Window().OptionPanelAt(0)->CancelButton());
    EXPECT_TRUE(PanelsShown());
    EXPECT_TRUE(Window().MonthSelector()->isHidden());

    // After the load the hints are cleared. The title becomes "Klimora - " plus the station title,
    // and the status line starts with "Database station " plus the same title.
    LoadAStation();
    for (const QAction* action : Window().YearActions()) EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    for (const QAbstractButton* apply : applyButtons) EXPECT_TRUE(apply->isEnabled());
    EXPECT_TRUE(Window().MonthSelector()->isEnabled());
    EXPECT_FALSE(Window().MonthSelector()->isHidden());
    for (int panel = 0; panel < 4; ++panel) EXPECT_TRUE(Window().Panel(panel)->Hint().isEmpty());
    // The place is read from the loaded year, so these checks hold whichever station LoadAStation
    // picks.
    const QString place = QString::fromStdString(Space().Year.StationTitle);
    EXPECT_EQ(Window().windowTitle(), "Klimora - " + place);
    EXPECT_TRUE(Window().StatusLine()->text().startsWith("Database station " + place));
}

// Runs for each selector value from 1 through 13.
TEST_F(WindowTest, MonthSelectorHidesNothingOfTheRose) {
    LoadAStation();
    QScrollBar* selector = Window().MonthSelector();
    // QRect corners are inclusive, so this box spans x 193..227 and y 380..396.
    const QRect monthBox(QPoint(193, 380), QPoint(227, 396));
    const QRect onPanel = selector->geometry();
    // The selector must lie inside the panel's 622 by 415 area and must not overlap the month box.
    EXPECT_TRUE(QRect(0, 0, 622, 415).contains(onPanel));
    EXPECT_FALSE(onPanel.intersects(monthBox));
    for (int month = 1; month <= 13; ++month) {
        SCOPED_TRACE(month);
        selector->setValue(month);
        const ChartCanvas& rose = Window().Charts().Panels[ChartSet::kWindRosePanel];
        // The rose draws nothing where the selector stands...
        int inked = 0;
        // right() and bottom() are inclusive, so the <= bounds cover every pixel of the selector's
        // geometry.
        for (int y = onPanel.top(); y <= onPanel.bottom(); ++y) {
            for (int x = onPanel.left(); x <= onPanel.right(); ++x) inked += rose.Point(x, y) == kWhite ? 0 : 1;
        }
        EXPECT_EQ(inked, 0);
        // ...and the month box stays in sight with its name in it.
        int monthInk = 0;
        // Only pixels inside a two-pixel border are counted: rows 382 to 394 and columns 195 to
        // 224.
        for (int y = monthBox.top() + 2; y < monthBox.bottom() - 1; ++y) {
            for (int x = monthBox.left() + 2; x < monthBox.right() - 1; ++x) {
                monthInk += rose.Point(x, y) == kWhite ? 0 : 1;
            }
        }
        EXPECT_GT(monthInk, 0);
    }
}

// The window is shrunk to 700 by 450 so that the central scroll area scrolls. Each of six panels
// and dialogs is then opened at each of the four scroll corners, and it must lie wholly inside the
// viewport.
TEST_F(WindowTest, PanelsAndDialogsOpenInsideTheScrolledViewport) {
    LoadAStation();
    Window().resize(700, 450);
    // Lets pending resize and layout events run, so the scroll bar maxima read below are current.
    QApplication::processEvents();
    auto* scroll = qobject_cast<QScrollArea*>(Window().centralWidget());
    ASSERT_NE(scroll, nullptr);
    QWidget* viewport = scroll->viewport();
    struct Opener {
        const char* name;
        std::function<void()> open;
        QWidget* panel;
    };
    // Toolbar buttons and OpenOptions are mixed, so both routes of opening are covered. Toolbar
    // button 2 opens WindOptions rather than OptionPanelAt(2).
    const Opener openers[] = {
        {"bioclimatic options", [&] { Window().PressToolbarButton(0); }, Window().OptionPanelAt(0)},
        {"monthly options", [&] { Window().OpenOptions(1); }, Window().OptionPanelAt(1)},
        {"wind options", [&] { Window().PressToolbarButton(2); }, Window().WindOptions()},
        {"solar options", [&] { Window().OpenOptions(3); }, Window().OptionPanelAt(3)},
        {"station picker", [&] { Window().OpenStationPicker(); }, Window().Picker()},
        {"file dialog", [&] { Window().OpenFileDialog(); }, Window().FileDialog()},
    };
    // Scrolled to each corner of the desk in turn.
    for (const bool right : {false, true}) {
        for (const bool down : {false, true}) {
            for (const Opener& opener : openers) {
                SCOPED_TRACE(std::string(opener.name) + (right ? " right" : " left") + (down ? " down" : " up"));
                scroll->horizontalScrollBar()->setValue(right ? scroll->horizontalScrollBar()->maximum() : 0);
                scroll->verticalScrollBar()->setValue(down ? scroll->verticalScrollBar()->maximum() : 0);
                opener.open();
                ASSERT_FALSE(opener.panel->isHidden());
                // mapTo gives the panel's top-left corner in viewport coordinates. Together with
                // the panel's size, that is the rectangle actually shown.
                const QRect shown(opener.panel->mapTo(viewport, QPoint(0, 0)), opener.panel->size());
                EXPECT_TRUE(viewport->rect().contains(shown)) << shown.x() << "," << shown.y();
                // Cancel closes each opener before the next one opens, so each is measured alone
                // at the current scroll position.
                Click(qobject_cast<OptionPanel*>(opener.panel)->CancelButton());
            }
        }
    }
}

// The slider is set to 750 before the load, but the load replaces the elevation with the station's
// own. The box and the status line must then show the loaded value.
TEST_F(WindowTest, ElevationBoxShowsTheElevationTheChartUses) {
    BioclimaticOptionsPanel* options = Window().BioclimaticOptions();
    options->ElevationSlider()->setValue(750);
    LoadAStation();
    // Guards the premise: if the station lay at 750 m, the checks below would pass even if the box
    // never updated.
    EXPECT_NE(Space().Year.Elevation, 750);
    EXPECT_EQ(options->ElevationBox()->text(), QString::number(Space().Year.Elevation));
    EXPECT_TRUE(Window().StatusLine()->text().contains(QString("Elevation %1 m").arg(Space().Year.Elevation)));
}

// Apply in chart-only mode saves SeasonCount 0. Leaving chart-only mode after reopening must then
// check all five boxes rather than restore the empty saved set.
TEST_F(WindowTest, LeavingChartOnlyModeNeverLeavesNoPeriodChecked) {
    LoadAStation();
    BioclimaticOptionsPanel* options = Window().BioclimaticOptions();
    Window().PressToolbarButton(0);
    Click(options->ChartOnlyLabel());
    Click(options->ApplyButton());
    // ASSERT because the rest of the test depends on chart-only mode having been saved with no
    // periods.
    ASSERT_EQ(Space().State.SeasonCount, 0);

    // Opened again with the chart alone: every box was saved empty.
    Window().PressToolbarButton(0);
    Click(options->ChartOnlyLabel());
    EXPECT_FALSE(options->ChartOnly());
    EXPECT_EQ(options->CheckedCount(), 5);
    EXPECT_EQ(Space().State.SeasonCount, 5);
    // Cancel puts back the chart-only mode with the boxes.
    Click(options->CancelButton());
    EXPECT_TRUE(options->ChartOnly());
    EXPECT_EQ(options->CheckedCount(), 0);
}

TEST_F(WindowTest, AlbedoListShowsEveryRowWithGrassOnTop) {
    const QListWidget* list = Window().WindOptions()->AlbedoList();
    ASSERT_EQ(list->count(), kAlbedoCount);
    EXPECT_EQ(list->currentRow(), 11);
    EXPECT_EQ(list->item(11)->text(), "  Grass ................................  0.24");
    EXPECT_EQ(list->item(0)->text(), "  Fresh asphalt ...................  0.04");
    // The selected item is the ground albedo of the wall irradiation chart.
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(Window().Charts().GroundAlbedo, 0.24);
    EXPECT_TRUE(Window().WindOptions()->WallOption()->isEnabled());
}

// Cancel restores the boxes that were checked when the panel opened, not fixed defaults. The first
// Cancel returns to five boxes. After an Apply with four boxes, the next Cancel returns to those
// four: box 2 unchecked, box 3 checked.
TEST_F(WindowTest, BioclimaticCancelRestoresTheBoxesCheckedWhenOpened) {
    LoadAStation();
    BioclimaticOptionsPanel* options = Window().BioclimaticOptions();
    Window().PressToolbarButton(0);
    ASSERT_FALSE(options->isHidden());
    // Unchecking boxes 1 and 5 out of five leaves three checked.
    ClickBox(options->PeriodBox(1));
    ClickBox(options->PeriodBox(5));
    EXPECT_EQ(options->CheckedCount(), 3);
    Click(options->CancelButton());
    EXPECT_TRUE(options->isHidden());
    EXPECT_EQ(options->CheckedCount(), 5);
    EXPECT_EQ(Space().State.SeasonCount, 5);

    // Apply keeps the choice and counts it; the next Cancel returns to it.
    Window().PressToolbarButton(0);
    ClickBox(options->PeriodBox(2));
    Click(options->ApplyButton());
    EXPECT_EQ(Space().State.SeasonCount, 4);
    Window().PressToolbarButton(0);
    ClickBox(options->PeriodBox(3));
    Click(options->CancelButton());
    // SeasonCount keeps the value applied before, since Cancel discards the click on box 3.
    EXPECT_EQ(Space().State.SeasonCount, 4);
    EXPECT_FALSE(options->PeriodBox(2)->isChecked());
    EXPECT_TRUE(options->PeriodBox(3)->isChecked());
}

// Runs before any load. The toggle works from both its label and its icon, and it changes
// SeasonCount at once, without Apply.
TEST_F(WindowTest, ChartOnlyToggleClearsAndRestoresThePeriodBoxes) {
    BioclimaticOptionsPanel* options = Window().BioclimaticOptions();
    Window().OpenOptions(0);
    // The open-time state had five boxes, so leaving chart-only mode below checks five, not the
    // four left after this click.
    ClickBox(options->PeriodBox(4));  // unchecked after the panel opened: not saved
    Click(options->ChartOnlyLabel());
    EXPECT_TRUE(options->ChartOnly());
    EXPECT_EQ(options->CheckedCount(), 0);
    EXPECT_EQ(Space().State.SeasonCount, 0);
    Click(options->ChartOnlyIcon());
    EXPECT_FALSE(options->ChartOnly());
    EXPECT_EQ(options->CheckedCount(), 5);
    EXPECT_EQ(Space().State.SeasonCount, 5);
}

// Each slider value sets Elevation and both pressures at once, and PressurePa must be PressureKPa
// times 1000.
TEST_F(WindowTest, ElevationSliderSetsElevationAndPressureAtOnce) {
    QScrollBar* slider = Window().BioclimaticOptions()->ElevationSlider();
    EXPECT_EQ(slider->singleStep(), 250);
    for (const int elevation : {1500, 5000, 0}) {
        SCOPED_TRACE(elevation);
        slider->setValue(elevation);
        EXPECT_EQ(Space().Year.Elevation, elevation);
        // EXPECT_FLOAT_EQ tolerates a difference of up to four units in the last place.
        EXPECT_FLOAT_EQ(Space().Year.PressureKPa, PressureKPaAt(elevation));
        EXPECT_FLOAT_EQ(Space().Year.PressurePa, PressureKPaAt(elevation) * 1000.0F);
        EXPECT_EQ(Window().BioclimaticOptions()->ElevationBox()->text(), QString::number(elevation));
    }
}

// Clicking a chart's label selects that chart's option and records its index in LastChosen.
TEST_F(WindowTest, MonthlyOptionLabelsSelectTheirOptions) {
    MonthlyOptionsPanel* options = Window().MonthlyOptions();
    Window().PressToolbarButton(1);
    for (int option = 0; option < MonthlyOptionsPanel::kOptionCount; ++option)
        EXPECT_TRUE(options->Option(option)->isEnabled()) << option;
    for (const auto chart : {PanelOneChart::WorldMap, PanelOneChart::MonthlyTypicalDay}) {
        Click(options->Label(static_cast<int>(chart)));
        EXPECT_EQ(options->Selected(), chart);
        EXPECT_EQ(options->LastChosen(), static_cast<int>(chart));
    }
    // Label 6 has no option, so the selection stays the one chosen just before.
    Click(options->Label(6));  // "Weekly Typical Day" has no option of its own
    EXPECT_EQ(options->Selected(), PanelOneChart::MonthlyTypicalDay);
    Click(options->Option(2));
    EXPECT_EQ(options->LastChosen(), 2);
    Click(options->CancelButton());
    EXPECT_EQ(options->Selected(), PanelOneChart::DailyHumidityRange);
}

// Changes on the solar panel are staged until Apply. After Cancel, half option 0 is checked again,
// the upper bar returns to its loaded value, and the hand-set box and KeepRange are cleared.
TEST_F(WindowTest, SolarOptionsTakeEffectOnApplyAndCancelPutsThemBack) {
    LoadAStation();
    SolarOptionsPanel* options = Window().SolarOptions();
    const SolarOptions& record = Window().Charts().Solar;
    const int loadedUpper = options->UpperBar()->value();
    Window().PressToolbarButton(3);
    Click(options->HalfOption(1));
    // Moving a bar checks the hand-set box, as the check two lines down shows.
    options->UpperBar()->setValue(loadedUpper + 5);
    EXPECT_EQ(Space().State.SolarHalf, 1) << "a click alone changes nothing drawn";
    EXPECT_TRUE(options->HandSetBox()->isChecked());
    Click(options->CancelButton());
    EXPECT_TRUE(options->isHidden());
    EXPECT_TRUE(options->HalfOption(0)->isChecked());
    // HalfYear is 1, the same value SolarHalf keeps while the staged choice is discarded.
    EXPECT_EQ(record.HalfYear, 1);
    EXPECT_EQ(options->UpperBar()->value(), loadedUpper);
    EXPECT_FALSE(options->HandSetBox()->isChecked());
    EXPECT_FALSE(record.KeepRange);

    Window().PressToolbarButton(3);
    Click(options->HalfOption(1));
    Click(options->ApplyButton());
    EXPECT_TRUE(options->isHidden());
    // Applying half option 1 sets SolarHalf to 2, while option 0 went with 1 above.
    EXPECT_EQ(Space().State.SolarHalf, 2);
}

// Runs before any load. A single typed digit marks the range as hand-set and copies the box's text
// into the solar record.
TEST_F(WindowTest, ATypedLimitIsKept) {
    SolarOptionsPanel* options = Window().SolarOptions();
    Window().PressToolbarButton(3);
    ASSERT_FALSE(options->HandSetBox()->isChecked());
    QTest::keyClicks(options->UpperBox(), "4");
    EXPECT_TRUE(options->HandSetBox()->isChecked());
    EXPECT_TRUE(Window().Charts().Solar.KeepRange);
    EXPECT_EQ(Window().Charts().Solar.UpperText, options->UpperBox()->text());
}

TEST_F(WindowTest, LegendBarsKeepEighteenDegreesBetweenThem) {
    SolarOptionsPanel* options = Window().SolarOptions();
    Window().PressToolbarButton(3);
    struct BarMove {
        bool upper;
        int value;
        int expectedUpper;
        int expectedLower;
    };
    // Starting from 0 and 0: the upper bar at 10 pulls the lower to -8, the
    // lower at 5 then pushes the upper to 23; wide ranges stay as set.
    const BarMove moves[] = {{true, 10, 10, -8}, {false, 5, 23, 5}, {true, 40, 40, 5}, {false, -20, 40, -20}};
    // When the bars come closer than 18 degrees, the other bar moves to keep exactly 18 between
    // them: 10 - 18 = -8, and 5 + 18 = 23. The text boxes and the solar record follow every move
    // at once.
    for (const BarMove& move : moves) {
        SCOPED_TRACE(move.value);
        (move.upper ? options->UpperBar() : options->LowerBar())->setValue(move.value);
        EXPECT_EQ(options->UpperBar()->value(), move.expectedUpper);
        EXPECT_EQ(options->LowerBar()->value(), move.expectedLower);
        EXPECT_EQ(options->UpperBox()->text(), QString::number(move.expectedUpper));
        EXPECT_EQ(options->LowerBox()->text(), QString::number(move.expectedLower));
        EXPECT_TRUE(options->HandSetBox()->isChecked());
        EXPECT_EQ(Window().Charts().Solar.Upper(), move.expectedUpper);
        EXPECT_EQ(Window().Charts().Solar.Lower(), move.expectedLower);
    }
}

// OpenOptions hides the charts while a panel is open. Even panels close with Apply and odd panels
// with Cancel, so both ways of closing must bring the charts back.
TEST_F(WindowTest, OptionsMenuHidesChartsUntilThePanelCloses) {
    LoadAStation();
    for (int panel = 0; panel < 4; ++panel) {
        SCOPED_TRACE(panel);
        Window().OpenOptions(panel);
        EXPECT_FALSE(PanelsShown());
        EXPECT_FALSE(Window().OptionPanelAt(panel)->isHidden());
        Click(panel % 2 == 0 ? Window().OptionPanelAt(panel)->ApplyButton()
                             : Window().OptionPanelAt(panel)->CancelButton());
        EXPECT_TRUE(Window().OptionPanelAt(panel)->isHidden());
        EXPECT_TRUE(PanelsShown());
    }
}

// Runs before any load. Another toolbar button hides the panel that was open, and the charts stay
// shown throughout, unlike after OpenOptions.
TEST_F(WindowTest, ToolbarButtonsShowOnePanelAtATime) {
    Window().PressToolbarButton(2);
    EXPECT_FALSE(Window().WindOptions()->isHidden());
    Window().PressToolbarButton(1);
    EXPECT_TRUE(Window().WindOptions()->isHidden());
    EXPECT_FALSE(Window().OptionPanelAt(1)->isHidden());
    Window().PressToolbarButton(3);
    EXPECT_TRUE(Window().OptionPanelAt(1)->isHidden());
    EXPECT_FALSE(Window().OptionPanelAt(3)->isHidden());
    EXPECT_TRUE(PanelsShown());
}

// Toolbar buttons start hidden, so each one is shown before it is pressed. The press alone opens
// the panel, while the release only restores the normal picture.
TEST_F(WindowTest, ToolbarButtonShowsItsPressedPictureWhileHeld) {
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        ToolbarButton* button = Window().ToolbarButtonAt(index);
        button->show();
        const QImage normal = button->pixmap().toImage();
        ASSERT_FALSE(normal.isNull());
        QTest::mousePress(button, Qt::LeftButton);
        EXPECT_TRUE(button->ShowsPressedPicture());
        EXPECT_NE(button->pixmap().toImage(), normal);
        // Button 2 opens the wind options, and every other button opens the option panel of its
        // own index.
        QWidget* opened =
            index == 2 ? static_cast<QWidget*>(Window().WindOptions()) : Window().OptionPanelAt(index);
        EXPECT_FALSE(opened->isHidden());
        QTest::mouseRelease(button, Qt::LeftButton);
        EXPECT_FALSE(button->ShowsPressedPicture());
        EXPECT_EQ(button->pixmap().toImage(), normal);
    }
}

// Runs before any load. The first click leaves the zoom hidden, and the second click on the same
// panel enlarges it and records the panel in ZoomPanel.
TEST_F(WindowTest, SecondClickOnAPanelEnlargesItAndAClickOnThePictureReturns) {
    ChartPanel* panel = Window().Panel(2);
    Click(panel);
    EXPECT_TRUE(Window().Zoom()->isHidden());
    EXPECT_TRUE(PanelsShown());
    Click(panel);
    ASSERT_FALSE(Window().Zoom()->isHidden());
    EXPECT_FALSE(PanelsShown());
    EXPECT_EQ(Space().State.ZoomPanel, 2);
    EXPECT_EQ(Window().Zoom()->Snapshot().convertToFormat(QImage::Format_RGB32),
              Window().Charts().Panels[2].Image().convertToFormat(QImage::Format_RGB32));
    // The enlarged picture keeps the panel's proportions and stays on the desk.
    const QRect zoomed = Window().Zoom()->geometry();
    // 622 / 415 is about 1.4988, and the 0.01 tolerance allows for whole-pixel sizes of the zoom.
    EXPECT_NEAR(static_cast<double>(zoomed.width()) / zoomed.height(), 622.0 / 415.0, 0.01);
    EXPECT_GE(zoomed.top(), 0);
    Click(Window().Zoom());
    EXPECT_TRUE(Window().Zoom()->isHidden());
    EXPECT_TRUE(PanelsShown());
}

// Copying a panel also sets PanelIdx to that panel.
TEST_F(WindowTest, CopyPutsThePanelOnTheClipboard) {
    for (int panel = 0; panel < 4; ++panel) {
        SCOPED_TRACE(panel);
        Window().CopyToClipboard(panel);
        const QImage copied = QGuiApplication::clipboard()->image();
        EXPECT_EQ(copied.size(), QSize(622, 415));
        // Both sides are converted to RGB32, so the images compare by pixels and not by storage
        // format.
        EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
                  Window().Charts().Panels[panel].Image().convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(Space().State.PanelIdx, panel);
    }
}

// A good path writes the panel with no message, and a path under a folder that does not exist
// gives one message naming that path.
TEST_F(WindowTest, SaveChartWritesThePanelOrSaysWhyNot) {
    const auto folder = test::FreshTempDir("save-chart");
    const QString path = QString::fromStdString((folder / "wind.png").string());
    Window().SavePanelAs(2, path);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32),
              Window().Charts().Panels[2].Image().convertToFormat(QImage::Format_RGB32));

    const QString missing = QString::fromStdString((folder / "missing" / "chart.png").string());
    Window().SavePanelAs(1, missing);
    ASSERT_EQ(messages_.size(), 1U);
    EXPECT_EQ(messages_[0].Title, " Klimora 1.0");
    EXPECT_TRUE(messages_[0].Text.contains(missing + ": its folder does not exist")) << messages_[0].Text.toStdString();

    // A write cut short, as on a full disk: the message names the file and
    // why, and the file saved before stays as it was.
    {
        // The limit lives only in this block, so the reads of the file below run without it.
        const test::FileSizeLimit limit(1000);
        Window().SavePanelAs(3, path);
    }
    ASSERT_EQ(messages_.size(), 2U);
    EXPECT_TRUE(messages_[1].Text.contains(path + ": the file would be larger")) << messages_[1].Text.toStdString();
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32),
              Window().Charts().Panels[2].Image().convertToFormat(QImage::Format_RGB32));
    // Only wind.png remains, so the cut-short write leaves no other file in the folder.
    EXPECT_EQ(test::FolderEntries(folder), std::vector<std::string>{"wind.png"});
}

TEST_F(WindowTest, AboutBoxHasItsTitleIconAndLines) {
    Window().ShowAbout();
    ASSERT_EQ(messages_.size(), 1U);
    EXPECT_EQ(messages_[0].Title, " About Klimora");
    EXPECT_EQ(messages_[0].Icon, QMessageBox::Information);
    const QStringList lines = messages_[0].Text.split(QChar(10));
    // The text is split on line feeds, so six lines that each end in a line feed give seven
    // pieces, the last of them empty.
    ASSERT_EQ(lines.size(), 7);  // six lines, each ended by a line feed
    EXPECT_EQ(lines[0], "This software plots some of the information contained in");
    EXPECT_EQ(lines[5], "original information.");
    EXPECT_TRUE(lines[6].isEmpty());
}

TEST_F(WindowTest, KeyboardOpensLoadersAndEscapeCancelsAsTheButtonDoes) {
    Window().activateWindow();
    // Key clicks reach the shortcuts only once the window is active, so the test waits for that
    // before sending keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    // Ctrl+D opens the station picker and Ctrl+O the file dialog, Escape on each one's list closes
    // it, and F1 shows the about box.
    QTest::keyClick(&Window(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_FALSE(Window().Picker()->isHidden());
    QTest::keyClick(Window().Picker()->StationList(), Qt::Key_Escape);
    EXPECT_TRUE(Window().Picker()->isHidden());
    EXPECT_TRUE(PanelsShown());
    QTest::keyClick(&Window(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_FALSE(Window().FileDialog()->isHidden());
    QTest::keyClick(Window().FileDialog()->FileList(), Qt::Key_Escape);
    EXPECT_TRUE(Window().FileDialog()->isHidden());
    QTest::keyClick(&Window(), Qt::Key_F1);
    ASSERT_EQ(messages_.size(), 1U);
    EXPECT_EQ(messages_[0].Title, " About Klimora");
    messages_.clear();

    // Escape on an option panel puts the boxes back, as Cancel does.
    LoadAStation();
    BioclimaticOptionsPanel* options = Window().BioclimaticOptions();
    Window().PressToolbarButton(0);
    ClickBox(options->PeriodBox(1));
    QTest::keyClick(&Window(), Qt::Key_Escape);
    EXPECT_TRUE(options->isHidden());
    EXPECT_EQ(options->CheckedCount(), 5);
}

// Ctrl+C first copies the panel under the cursor. With the zoom open it copies the enlarged panel,
// and after Escape it copies the panel clicked last.
TEST_F(WindowTest, CopyKeyTakesTheChartUnderTheMouseOrTheLastClickedAndEscapeLeavesTheZoom) {
    LoadAStation();
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    const auto copied = [] { return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32); };
    const auto chart = [this](int panel) {
        return Window().Charts().Panels[panel].Image().convertToFormat(QImage::Format_RGB32);
    };
    QCursor::setPos(Window().Panel(2)->mapToGlobal(QPoint(300, 200)));
    QTest::keyClick(&Window(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copied(), chart(2));

    // Two clicks enlarge; Escape leaves the enlarged chart, and the first
    // click after it counts as the first of the next two.
    QCursor::setPos(Window().mapToGlobal(QPoint(1, 1)));
    Click(Window().Panel(3));
    Click(Window().Panel(3));
    ASSERT_FALSE(Window().Zoom()->isHidden());
    QTest::keyClick(&Window(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copied(), chart(3));
    QTest::keyClick(&Window(), Qt::Key_Escape);
    EXPECT_TRUE(Window().Zoom()->isHidden());
    EXPECT_TRUE(PanelsShown());
    Click(Window().Panel(1));
    EXPECT_TRUE(Window().Zoom()->isHidden());
    QTest::keyClick(&Window(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copied(), chart(1));
    Click(Window().Panel(1));
    EXPECT_FALSE(Window().Zoom()->isHidden());
}

// The zoom is 1244 by 830, twice the panel size. Shown pixel (2x+1, 2y+1) must equal chart pixel
// (x, y), which holds when each chart pixel becomes a 2 by 2 block with no smoothing. For example,
// chart pixel (5, 7) is compared with shown pixel (11, 15).
TEST_F(WindowTest, EnlargedChartRepeatsChartPixelsWithoutBlending) {
    LoadAStation();
    Click(Window().Panel(0));
    Click(Window().Panel(0));
    ASSERT_FALSE(Window().Zoom()->isHidden());
    ASSERT_EQ(Window().Zoom()->size(), QSize(1244, 830));
    const QImage shown = Window().Zoom()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage chart = Window().Charts().Panels[0].Image().convertToFormat(QImage::Format_RGB32);
    // Samples every seventh row and every fifth column of the chart.
    for (int y = 0; y < chart.height(); y += 7) {
        for (int x = 0; x < chart.width(); x += 5) {
            // ASSERT stops at the first mismatch, so a blended picture reports one pixel instead
            // of thousands.
            ASSERT_EQ(shown.pixel(2 * x + 1, 2 * y + 1), chart.pixel(x, y)) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace klimora
