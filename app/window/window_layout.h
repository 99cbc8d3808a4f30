#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace klimora {

// Where the window's pieces stand, in pixels of the desk that carries them.
// The two panel columns are centred on the screen, 10 pixels apart.
struct WindowLayout {
    static constexpr int kPanelTop = 11;
    static constexpr int kLowerPanelTop = 435;
    static constexpr int kColumnStep = 632;
    static constexpr int kOptionPanelTop = 104;
    static constexpr int kToolbarButtonWidth = 30;
    static constexpr int kToolbarButtonHeight = 96;

    int ColumnLeft = 0;  // L, the left edge of panels 0 and 1

    // L = W / 2 - 5 - 622 for a screen W pixels wide, W = width in twips /
    // ScaleY; on a screen too narrow for the grid and the left toolbar
    // buttons, the grid starts right of the buttons and the desk scrolls.
    static WindowLayout ForScreen(double screenWidthTwips, double scaleY);

    int CentreLine() const { return ColumnLeft + 627; }
    QPoint PanelOrigin(int panel) const;
    // Buttons 0 and 1 stand left of the left column, 2 and 3 right of the
    // right one; none covers a chart panel.
    QPoint ToolbarButtonOrigin(int button) const;
    // The left edge of a dialog or option panel centred on the centre line.
    int CentredLeft(int width) const;
    // The size the desk needs to show every panel and toolbar button.
    QSize DeskSize() const;
};

// The rectangle moved into the visible area: unchanged when it lies inside,
// else shifted as little as possible; one larger than the area keeps its top
// left corner in view.
QRect KeptInside(QRect rect, QRect visible);

// Where the enlarged picture of a chart panel stands on a form of the given
// size in pixels: the panel scaled to 90 % of the largest size that fits.
QRect ZoomedRect(QSize form, QSize panel, double scaleX, double scaleY);

// The enlarged picture at a whole number of pixels per chart pixel: the
// largest whole multiple of the panel that fits the form, centred (never
// above its top), when that is at least twice the panel; otherwise the
// given rectangle.
QRect WholePixelZoom(QRect zoomed, QSize form, QSize panel);

}  // namespace klimora
