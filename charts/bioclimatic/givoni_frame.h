#pragma once

#include "charts/bioclimatic/bioclimatic_chart.h"

namespace klimora {

// Draws the chart's frame into the panel and writes the vertex table and
// TitleRightX.
void DrawGivoniChart(ChartCanvas& panel, BioclimaticChart& chart, const Workspace& workspace);

// The zone letters A..J at their places, at size 12 in the foreground
// colour; drawn with the frame and again over the plotted hours so that the
// hours never hide them. The font size is restored.
void DrawZoneLetters(ChartCanvas& panel);

}  // namespace klimora
