#include "charts/canvas/chart_text.h"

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

void DottedLine(ChartCanvas& canvas, float x1, float y1, float x2, float y2) {
    canvas.DrawStyle = PenStyle::Dotted;
    canvas.Line(x1, y1, x2, y2);
    canvas.DrawStyle = PenStyle::Solid;
}

}  // namespace klimora
