#pragma once

#include "charts/bioclimatic/bioclimatic_chart.h"

namespace klimora {

// Paints the zones from the vertex table of the last DrawGivoniChart.
void PaintZoneRaster(BioclimaticChart& chart, const Workspace& workspace);

// Paints the ten zones of the vertex table onto a raster.
void PaintZones(ChartCanvas& raster, const givoni::ZoneVertices& vertices, const ConstantTables& tables,
                const Psychrometrics& psy);

}  // namespace klimora
