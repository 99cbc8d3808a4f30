#pragma once

#include <QString>

#include "charts/canvas/chart_canvas.h"

namespace klimora {

// Text placement on a chart panel. Each prints through the canvas at the
// current font; top is the top edge of the text.
void PrintAt(ChartCanvas& canvas, float left, float top, const QString& text);
void PrintRightAligned(ChartCanvas& canvas, float right, float top, const QString& text);
void PrintCentredOn(ChartCanvas& canvas, float centreX, float top, const QString& text);
// Centred on (centreX, centreY) in both directions.
void PrintCentredAt(ChartCanvas& canvas, float centreX, float centreY, const QString& text);

// A chart title: bold, size 10, centred on the panel's outer width; the font
// is left at size 8, not bold.
void PrintTitle(ChartCanvas& canvas, float top, const QString& text);
// A title made of a lead, a place name and a tail, bold, size 10, centred
// like PrintTitle; when it would run past either edge of the drawable area,
// the name is cut short and ends in an ellipsis so that the whole title stays
// inside. The font is left at size 8, not bold.
void PrintFittedTitle(ChartCanvas& canvas, float top, const QString& lead, const QString& name,
                      const QString& tail);
// The title top that equals the height of the title's own text.
float TitleHeight(ChartCanvas& canvas, const QString& text);

// Dotted one-pixel lines (every other pixel from the first end) in the
// foreground colour; the pen style is restored to solid.
void DottedLine(ChartCanvas& canvas, float x1, float y1, float x2, float y2);

}  // namespace klimora
