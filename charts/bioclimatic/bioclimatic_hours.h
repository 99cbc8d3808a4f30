#pragma once

#include <QImage>

#include "charts/bioclimatic/bioclimatic_chart.h"

namespace klimora {

// Plots and classifies the hours of the year, then draws the strategy
// table. The caption picture is the CaptionGlyphImage.
void PlotBioclimaticHours(ChartCanvas& panel, BioclimaticChart& chart, const Workspace& workspace,
                          const QImage& captionPicture);

// The ten strategy percentages of the hourly year at its elevation, with the
// chart's classification but nothing drawn that anyone sees. For building
// the stored percentages of the station database.
StrategyTable ComputeStrategyPercentages(const ClimateYear& year, const ConstantTables& tables);

// The zone 1..10 whose colour lies under pixel (x, y) of the raster, 0 for
// white or black (no zone), -1 for any other colour.
int ZoneAt(const ChartCanvas& raster, const ConstantTables& tables, float x, float y);

}  // namespace klimora
