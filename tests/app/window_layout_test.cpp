#include "app/window/window_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace klimora {
namespace {

struct ScreenCase {
    int screenWidth;
    int expectedLeft;
};

TEST(WindowLayoutTest, ColumnsAreCentredOnTheScreenTenPixelsApart) {
    // L = W / 2 - 5 - 622; a screen too narrow for the grid puts it at the
    // left edge of the desk, and the left toolbar buttons never leave it.
    const ScreenCase cases[] = {{1280, 13}, {1600, 173}, {1920, 333}, {1024, 0}, {800, 0}};
    for (const ScreenCase& screen : cases) {
        SCOPED_TRACE(screen.screenWidth);
        const WindowLayout layout = WindowLayout::ForScreen(screen.screenWidth * 15.0, 15.0);
        EXPECT_EQ(layout.ColumnLeft, screen.expectedLeft);
        EXPECT_EQ(layout.PanelOrigin(0), QPoint(screen.expectedLeft, 11));
        EXPECT_EQ(layout.PanelOrigin(1), QPoint(screen.expectedLeft, 435));
        EXPECT_EQ(layout.PanelOrigin(2), QPoint(screen.expectedLeft + 632, 11));
        EXPECT_EQ(layout.PanelOrigin(3), QPoint(screen.expectedLeft + 632, 435));
        const int leftButtons = std::max(screen.expectedLeft - 36, 0);
        EXPECT_EQ(layout.ToolbarButtonOrigin(0), QPoint(leftButtons, 51));
        EXPECT_EQ(layout.ToolbarButtonOrigin(1), QPoint(leftButtons, 475));
        EXPECT_EQ(layout.ToolbarButtonOrigin(2), QPoint(screen.expectedLeft + 1260, 51));
        EXPECT_EQ(layout.ToolbarButtonOrigin(3), QPoint(screen.expectedLeft + 1260, 475));
        // Every toolbar button lies on the desk.
        const QSize desk = layout.DeskSize();
        EXPECT_GE(layout.ToolbarButtonOrigin(0).x(), 0);
        EXPECT_LE(layout.ToolbarButtonOrigin(3).x() + WindowLayout::kToolbarButtonWidth, desk.width());
        EXPECT_GE(desk.height(), 435 + 415);
    }
}

TEST(WindowLayoutTest, DialogsAreCentredOnTheCentreLine) {
    const WindowLayout layout = WindowLayout::ForScreen(1280 * 15.0, 15.0);
    EXPECT_EQ(layout.CentreLine(), 640);
    EXPECT_EQ(layout.CentredLeft(456), 640 - 228);
    EXPECT_EQ(layout.CentredLeft(289), 496);  // 495.5 rounds to even
    EXPECT_EQ(layout.CentredLeft(241), 520);  // 519.5 rounds to even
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
    for (const ZoomCase& zoom : cases) {
        SCOPED_TRACE(zoom.form.width());
        EXPECT_EQ(ZoomedRect(zoom.form, {622, 415}, 15.0, 15.0), zoom.expected);
    }
}

}  // namespace
}  // namespace klimora
