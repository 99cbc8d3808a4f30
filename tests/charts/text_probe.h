#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "charts/canvas/chart_canvas.h"

namespace klimora::test {

// Whether a canvas shows exactly `text` printed at (x, y) in the given font:
// the text's box holds the same black pixels as the text printed alone on a
// blank canvas. The box must hold nothing else.
inline ::testing::AssertionResult ShowsTextAt(const ChartCanvas& canvas, float x, float y,
                                              const QString& text, float fontSize, bool bold) {
    ChartCanvas reference(static_cast<int>(canvas.Width()), static_cast<int>(canvas.Height()));
    reference.FontSize = fontSize;
    reference.FontBold = bold;
    reference.CurrentX = x;
    reference.CurrentY = y;
    reference.PrintText(text);
    const int left = ToPixel(x) - 2, top = ToPixel(y);
    const int right = left + static_cast<int>(reference.TextWidth(text)) + 4;
    const int bottom = top + static_cast<int>(reference.TextHeight(text));
    int inked = 0;
    for (int py = top; py < bottom; ++py) {
        for (int px = left; px <= right; ++px) {
            const bool expected = reference.Point(px, py) == kBlack;
            inked += expected ? 1 : 0;
            if (expected != (canvas.Point(px, py) == kBlack)) {
                return ::testing::AssertionFailure() << "'" << text.toStdString() << "' at (" << x << ", "
                                                     << y << ") differs at (" << px << ", " << py << ")";
            }
        }
    }
    if (inked == 0) return ::testing::AssertionFailure() << "no ink for '" << text.toStdString() << "'";
    return ::testing::AssertionSuccess();
}

}  // namespace klimora::test
