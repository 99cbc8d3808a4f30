#pragma once

#include "charts/canvas/chart_canvas.h"
#include "charts/canvas/picture_resources.h"
#include "core/workspace.h"

namespace klimora {

// The temperature axis of the monthly chart: whole degrees one beyond the
// monthly extremes, High at the top of the frame and Low at its bottom, in
// 20 steps of Step.
struct MonthlyTemperatureAxis {
    float Low = -1.0F;
    float High = 1.0F;
    float Range = 2.0F;
    float Step = 0.1F;

    // The y of a temperature, unrounded.
    double Y(double temperature) const;
    // The y of a bar's end: Y rounded half to even.
    double BarY(double temperature) const;
};

MonthlyTemperatureAxis MonthlyAxisOf(const ClimateYear& year);

// Fills the monthly temperature and humidity tables of a database year from
// its daily extremes.
void DeriveMonthlyStatistics(ClimateYear& year, const ConstantTables& tables);

// Clears the panel and draws the monthly mean temperature and humidity
// chart. For a database year the monthly tables are derived first; the
// monthly mean humidity is set to the midpoint of the mean extremes.
void DrawMonthlyChart(Workspace& workspace, ChartCanvas& panel, const PictureResources& pictures);

}  // namespace klimora
