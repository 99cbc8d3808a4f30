#pragma once

#include "charts/canvas/chart_canvas.h"
#include "core/workspace.h"

namespace klimora {

// The place of the sun-path diagram in a chart panel: the horizon circle of
// radius PolarR around (PolarCX, PolarCY). The frame and the overlay compute
// it the same way from the panel height.
struct PolarGeometry {
    int PolarR = 0;
    int PolarCX = 0;
    int PolarCY = 0;
};
PolarGeometry SolarChartGeometry(const ChartCanvas& canvas);

// Draws the sun-path diagram of the year's latitude over what the panel
// holds (the overlay): horizon, diameters, azimuth ticks, altitude circles,
// north arrow, the seven date curves of the half-year with their labels and
// the hour lines between the solstice paths.
void DrawSolarChartFrame(const Workspace& workspace, ChartCanvas& canvas);

}  // namespace klimora
