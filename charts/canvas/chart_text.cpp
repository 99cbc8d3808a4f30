#include "charts/canvas/chart_text.h"

#include <algorithm>

namespace klimora {

namespace {
constexpr float kTitleFontSize = 10.0F;
constexpr float kTextFontSize = 8.0F;
}  // namespace

void PrintAt(ChartCanvas& canvas, float left, float top, const QString& text) {
    canvas.CurrentX = left;
    canvas.CurrentY = top;
    canvas.PrintText(text);
}

void PrintRightAligned(ChartCanvas& canvas, float right, float top, const QString& text) {
    PrintAt(canvas, right - canvas.TextWidth(text), top, text);
}

void PrintCentredOn(ChartCanvas& canvas, float centreX, float top, const QString& text) {
    PrintAt(canvas, centreX - canvas.TextWidth(text) / 2, top, text);
}

void PrintCentredAt(ChartCanvas& canvas, float centreX, float centreY, const QString& text) {
    PrintCentredOn(canvas, centreX, centreY - canvas.TextHeight(text) / 2, text);
}

float TitleHeight(ChartCanvas& canvas, const QString& text) {
    canvas.FontSize = kTitleFontSize;
    canvas.FontBold = true;
    const float height = canvas.TextHeight(text);
    canvas.FontBold = false;
    canvas.FontSize = kTextFontSize;
    return height;
}

void PrintTitle(ChartCanvas& canvas, float top, const QString& text) {
    canvas.FontSize = kTitleFontSize;
    canvas.FontBold = true;
    PrintCentredOn(canvas, canvas.Width() / 2, top, text);
    canvas.FontBold = false;
    canvas.FontSize = kTextFontSize;
}

namespace {

// The title with the name cut to its first kept characters and an ellipsis,
// or whole when kept is the name's length.
QString TitleKeeping(const QString& lead, const QString& name, const QString& tail, qsizetype kept) {
    if (kept >= name.size()) return lead + name + tail;
    QString shortName = name.left(kept);
    if (!shortName.isEmpty() && shortName.back().isHighSurrogate()) shortName.chop(1);
    return lead + shortName + QChar(0x2026) + tail;
}

}  // namespace

void PrintFittedTitle(ChartCanvas& canvas, float top, const QString& lead, const QString& name,
                      const QString& tail) {
    canvas.FontSize = kTitleFontSize;
    canvas.FontBold = true;
    // Centred on the outer width, the title fits while its half stays within
    // the nearer edge of the drawable area.
    const float centre = canvas.Width() / 2;
    const float widest = 2 * std::min(centre, canvas.Width() - 2 * kPanelFrame - centre);
    const auto fits = [&](qsizetype kept) {
        return canvas.TextWidth(TitleKeeping(lead, name, tail, kept)) <= widest;
    };
    // The most characters of the name that fit, found by halving.
    qsizetype low = 0, high = name.size();
    if (!fits(high)) {
        while (low + 1 < high) {
            const qsizetype middle = (low + high) / 2;
            (fits(middle) ? low : high) = middle;
        }
        high = low;
    }
    PrintCentredOn(canvas, centre, top, TitleKeeping(lead, name, tail, high));
    canvas.FontBold = false;
    canvas.FontSize = kTextFontSize;
}

void DottedLine(ChartCanvas& canvas, float x1, float y1, float x2, float y2) {
    canvas.DrawStyle = PenStyle::Dotted;
    canvas.Line(x1, y1, x2, y2);
    canvas.DrawStyle = PenStyle::Solid;
}

}  // namespace klimora
