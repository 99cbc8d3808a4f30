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

// The title a chart shows at `top`, bold and size 10, centred on the panel:
// lead, the name (or its first characters and an ellipsis) and tail. Returns
// how many characters of the name it shows, or -1 when no such title is
// there. The title must lie wholly inside the drawable area.
inline int FittedTitleKeeps(const ChartCanvas& canvas, float top, const QString& lead, const QString& name,
                            const QString& tail) {
    ChartCanvas measure;
    measure.FontSize = 10.0F;
    measure.FontBold = true;
    for (qsizetype kept = name.size(); kept >= 0; --kept) {
        const QString title =
            kept == name.size() ? lead + name + tail : lead + name.left(kept) + QChar(0x2026) + tail;
        const float width = measure.TextWidth(title);
        const float left = canvas.Width() / 2 - width / 2;
        if (left < 0 || left + width > canvas.Width() - 2 * kPanelFrame) continue;
        if (ShowsTextAt(canvas, left, top, title, 10.0F, true)) return static_cast<int>(kept);
    }
    return -1;
}

}  // namespace klimora::test
