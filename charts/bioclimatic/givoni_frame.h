#pragma once

#include "charts/bioclimatic/bioclimatic_chart.h"

namespace klimora {

// Draws the chart's frame into the panel and writes the vertex table and
// TitleRightX.
void DrawGivoniChart(ChartCanvas& panel, BioclimaticChart& chart, const Workspace& workspace);

}  // namespace klimora
