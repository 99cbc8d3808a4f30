/*
 * Checks the pixel geometry that WindowLayout and its free functions compute for the main window.
 * It covers where the four chart panels and their toolbar buttons sit for a given screen width,
 * how dialogs centre on the window, how a rectangle is pushed back into a visible area, and how an
 * enlarged chart is sized. Every expected value is worked out by hand from the formulas in the
 * tests' own comments.
 */
#include "app/window/window_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace klimora {
namespace {

// Pairs a screen width in pixels with the left edge of the panel grid that it should produce.
struct ScreenCase {
    int screenWidth;
    int expectedLeft;
};

TEST(WindowLayoutTest, ColumnsAreCentredOnTheScreenTenPixelsApart) {
    // L = W / 2 - 5 - 622; a screen too narrow for the grid and the left
    // toolbar buttons starts the grid right of them.
    const ScreenCase cases[] = {{1330, 38}, {1600, 173}, {1920, 333}, {1280, 36}, {1024, 36}, {800, 36}};
    // Worked values: for 1600, 800 - 5 - 622 = 173; for 1280 the formula gives 13, but the result
    // is held at 36 so that the left buttons at L - 36 start at x 0.
    for (const ScreenCase& screen : cases) {
        SCOPED_TRACE(screen.screenWidth);
        // The first argument is the pixel width multiplied by 15.0, and the second is 15.0 itself;
        // every expected value is in pixels.
        const WindowLayout layout = WindowLayout::ForScreen(screen.screenWidth * 15.0, 15.0);
        EXPECT_EQ(layout.ColumnLeft, screen.expectedLeft);
        // The two columns are 632 apart, a 622-wide panel plus a 10-pixel gap, and the two rows
        // start at y 11 and y 435.
        EXPECT_EQ(layout.PanelOrigin(0), QPoint(screen.expectedLeft, 11));
        EXPECT_EQ(layout.PanelOrigin(1), QPoint(screen.expectedLeft, 435));
        EXPECT_EQ(layout.PanelOrigin(2), QPoint(screen.expectedLeft + 632, 11));
        EXPECT_EQ(layout.PanelOrigin(3), QPoint(screen.expectedLeft + 632, 435));
        // The left buttons sit 36 pixels left of the grid and the right buttons at L + 1260, past
        // the second column; each button is 40 pixels below the top of its row.
        const int leftButtons = screen.expectedLeft - 36;
        EXPECT_EQ(layout.ToolbarButtonOrigin(0), QPoint(leftButtons, 51));
        EXPECT_EQ(layout.ToolbarButtonOrigin(1), QPoint(leftButtons, 475));
        EXPECT_EQ(layout.ToolbarButtonOrigin(2), QPoint(screen.expectedLeft + 1260, 51));
        EXPECT_EQ(layout.ToolbarButtonOrigin(3), QPoint(screen.expectedLeft + 1260, 475));
        // Every toolbar button lies on the desk, and none covers a panel.
        const QSize desk = layout.DeskSize();
        // Each button is tested against each panel, using the 622 by 415 panel size.
        for (int button = 0; button < 4; ++button) {
            const QRect buttonRect(layout.ToolbarButtonOrigin(button),
                                   QSize(WindowLayout::kToolbarButtonWidth, WindowLayout::kToolbarButtonHeight));
            for (int panel = 0; panel < 4; ++panel) {
                EXPECT_FALSE(buttonRect.intersects(QRect(layout.PanelOrigin(panel), QSize(622, 415))))
                    << button << " over " << panel;
            }
        }
        // The outer buttons must stay on the desk horizontally, and the desk must reach the bottom
        // of the lower row, 435 + 415 = 850.
        EXPECT_GE(layout.ToolbarButtonOrigin(0).x(), 0);
        EXPECT_LE(layout.ToolbarButtonOrigin(3).x() + WindowLayout::kToolbarButtonWidth, desk.width());
        EXPECT_GE(desk.height(), 435 + 415);
    }
}

TEST(WindowLayoutTest, DialogsAreCentredOnTheCentreLine) {
    const WindowLayout layout = WindowLayout::ForScreen(1600 * 15.0, 15.0);
    EXPECT_EQ(layout.CentreLine(), 800);
    // An even dialog width centres exactly: 800 - 456 / 2 = 572.
    EXPECT_EQ(layout.CentredLeft(456), 800 - 228);
    EXPECT_EQ(layout.CentredLeft(289), 656);  // 655.5 rounds to even
    EXPECT_EQ(layout.CentredLeft(241), 680);  // 679.5 rounds to even
}

TEST(WindowLayoutTest, PanelsAreMovedIntoTheVisibleArea) {
    struct KeepCase {
        const char* name;
        QRect rect;
        QRect expected;
    };
    const QRect visible(300, 200, 640, 400);  // x 300..939, y 200..599
    const KeepCase cases[] = {
        {"inside stays", {400, 300, 100, 100}, {400, 300, 100, 100}},
        {"above and left", {0, 104, 289, 180}, {300, 200, 289, 180}},
        {"below and right", {900, 550, 100, 100}, {840, 500, 100, 100}},
        {"taller than the area", {500, 0, 100, 500}, {500, 200, 100, 500}},
    };
    // Traces: "below and right" ends at x 1000 and y 650, past 939 and 599, so it moves to 940 -
    // 100 = 840 and 600 - 100 = 500; "taller than the area" keeps its size and pins its top to
    // 200.
    for (const KeepCase& keep : cases) {
        SCOPED_TRACE(keep.name);
        EXPECT_EQ(KeptInside(keep.rect, visible), keep.expected);
    }
}

TEST(WindowLayoutTest, EnlargedChartFillsNinetyPercentOfTheLimitingSide) {
    struct ZoomCase {
        QSize form;
        QRect expected;
    };
    // Wf = width - 15, Hf = height - 15, s = min(Wf / 622, Hf / 415); the
    // picture is 0.9 s times the panel, centred across and lifted by 15.
    const ZoomCase cases[] = {
        {{1281, 1000}, {71, 97, 1139, 760}},  // width limits: 0.9 * 1266 = 1139.4
        {{1600, 700}, {338, 19, 924, 617}},   // height limits: 0.9 * 685 = 616.5
    };
    // Second case traced: the height limits, so the picture is 617 tall, x = (1600 - 924) / 2 =
    // 338 and y = (685 - 617) / 2 - 15 = 19.
    for (const ZoomCase& zoom : cases) {
        SCOPED_TRACE(zoom.form.width());
        EXPECT_EQ(ZoomedRect(zoom.form, {622, 415}, 15.0, 15.0), zoom.expected);
    }
}

// The zoom is the largest whole multiple of 622 by 415 that fits the form. For example, 2 x 622 =
// 1244 fits 1280 and gives x (1280 - 1244) / 2 = 18 and y (950 - 830) / 2 = 60. At 1920 by 1300 it
// is 3 x, with y (1300 - 1245) / 2 = 27.5, which becomes 27.
TEST(WindowLayoutTest, EnlargedChartTakesWholePixelsWhereTwiceThePanelFits) {
    struct WholeCase {
        QSize form;
        QRect expected;
    };
    const QRect fallback(1, 2, 3, 4);
    const WholeCase cases[] = {
        {{1280, 950}, {18, 60, 1244, 830}},   // twice the panel
        {{1920, 1300}, {27, 27, 1866, 1245}}, // three times
        {{1243, 950}, fallback},              // less than twice: the given rectangle
    };
    for (const WholeCase& whole : cases) {
        SCOPED_TRACE(whole.form.width());
        // The first argument comes back unchanged when not even 2 x fits, as with 1243, which is
        // one pixel short of 1244.
        EXPECT_EQ(WholePixelZoom(fallback, whole.form, {622, 415}), whole.expected);
    }
}

}  // namespace
}  // namespace klimora
