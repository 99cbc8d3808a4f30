#pragma once

#include "core/workspace.h"
#include "loaders/chart_set.h"

namespace klimora {

// The two halves of a bioclimatic redraw into panel 0, between which the
// loaders set ModeTag and the station title: the frame with its vertex
// table and the zone raster, then the hours and the strategy table.
void DrawBioclimaticFrameAndRaster(Workspace& workspace, ChartSet& charts);
void PlotBioclimaticHoursAndTable(Workspace& workspace, ChartSet& charts);

// The Apply of the bioclimatic options: counts the checked period boxes into
// SeasonCount and redraws the chart with the percentages computed from the
// hourly year (also for a database station).
void ApplyBioclimaticOptions(Workspace& workspace, ChartSet& charts);

}  // namespace klimora
