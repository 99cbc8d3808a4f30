/*
 * Computes the window's pixel geometry: the left column from the screen width, panel and toolbar
 * origins in a two-by-two grid, the desk size, and the rectangles used to keep a box on screen and
 * to enlarge a chart.
 */
#include "app/window/window_layout.h"

#include <algorithm>
#include <cmath>

#include "charts/canvas/chart_canvas.h"
#include "core/rounding.h"

namespace klimora {

WindowLayout WindowLayout::ForScreen(double screenWidthTwips, double scaleY) {
    const double screenWidth = screenWidthTwips / scaleY;
    // Places the first column so it ends 5 units left of the screen's centre line.
    const double left = screenWidth / 2.0 - 5.0 - kChartPanelWidth;
    WindowLayout layout;
    const int leftOfButtons = 36;
    // At least 36 keeps the left toolbar buttons, placed at ColumnLeft - 36, from going left of 0.
    layout.ColumnLeft = std::max(RoundHalfEvenTo<int>(left), leftOfButtons);
    return layout;
}

QPoint WindowLayout::PanelOrigin(int panel) const {
    // Panels 0 and 1 form the left column and panels 2 and 3 the right; even panels are in the top
    // row. For example, panel 3 gives column 1, row 1.
    const int column = panel >= 2 ? 1 : 0;
    const int row = panel % 2;
    return {ColumnLeft + column * kColumnStep, row == 0 ? kPanelTop : kLowerPanelTop};
}

QPoint WindowLayout::ToolbarButtonOrigin(int button) const {
    // Buttons 0 and 1 stand left of the left column, buttons 2 and 3 at ColumnLeft + 1260; even
    // buttons are at the top.
    const int left = button >= 2 ? ColumnLeft + 1260 : ColumnLeft - 36;
    const int top = button % 2 == 0 ? 51 : 475;
    return {left, top};
}

int WindowLayout::CentredLeft(int width) const {
    return RoundHalfEvenTo<int>(CentreLine() - width / 2.0);
}

QSize WindowLayout::DeskSize() const {
    const int right = ToolbarButtonOrigin(2).x() + kToolbarButtonWidth + 5;
    const int bottom = kLowerPanelTop + kChartPanelHeight + 11;
    // Wide enough for twice the centre line and for the right buttons plus a 5-unit margin.
    return {std::max(2 * CentreLine(), right), bottom};
}

QRect KeptInside(QRect rect, QRect visible) {
    // The min keeps the right edge inside and the max keeps the left edge inside; the left edge
    // wins when the rect is wider. Example: visible 0 to 99, rect left 90 and width 30 gives
    // min(90, 70) = 70.
    rect.moveLeft(std::max(std::min(rect.left(), visible.right() + 1 - rect.width()), visible.left()));
    rect.moveTop(std::max(std::min(rect.top(), visible.bottom() + 1 - rect.height()), visible.top()));
    return rect;
}

QRect ZoomedRect(QSize form, QSize panel, double scaleX, double scaleY) {
    const double formWidth = form.width();
    const double usableWidth = formWidth - scaleX;
    const double usableHeight = form.height() - scaleY;
    // Example with both scales 0: a 1000x800 form and a 500x400 panel give scale 2, a 900x720
    // rect, left 50 and top 40.
    const double scale = std::min(usableWidth / panel.width(), usableHeight / panel.height());
    const double width = 0.9 * scale * panel.width();
    const double height = 0.9 * scale * panel.height();
    const double left = (formWidth - width) / 2.0;
    const double top = (usableHeight - height) / 2.0 - scaleY;
    return {RoundHalfEvenTo<int>(left), RoundHalfEvenTo<int>(top), RoundHalfEvenTo<int>(width),
            RoundHalfEvenTo<int>(height)};
}

QRect WholePixelZoom(QRect zoomed, QSize form, QSize panel) {
    const int factor = std::min(form.width() / panel.width(), form.height() / panel.height());
    // Example: a 1000x800 form and a 400x300 panel give factor 2, so an 800x600 rect at (100,
    // 100). Below 2 the fractional fit is kept.
    if (factor < 2) return zoomed;
    const QSize size = panel * factor;
    return {QPoint((form.width() - size.width()) / 2, std::max((form.height() - size.height()) / 2, 0)), size};
}

}  // namespace klimora
