#pragma once

#include <QImage>

#include "charts/bioclimatic/bioclimatic_chart.h"

namespace klimora {

// Fills StrategyPercent and draws the table, the period legend, the axis
// caption and the station title.
void DrawStrategyTable(ChartCanvas& panel, BioclimaticChart& chart, const Workspace& workspace,
                       const QImage& captionPicture);

}  // namespace klimora
