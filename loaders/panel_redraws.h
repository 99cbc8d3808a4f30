#pragma once

#include "core/workspace.h"
#include "loaders/chart_set.h"

namespace klimora {

// Draws panel 1 by the selected chart-1 option: the monthly chart or one of
// the three daily-range charts. The two disabled options draw nothing.
void DrawPanelOne(Workspace& workspace, ChartSet& charts);

// Draws the wind rose of the month selector's month into panel 2.
void DrawWindRosePanel(Workspace& workspace, ChartSet& charts);

// Redraws the solar chart (panel 3) for the half-year in the AppState.
void RedrawSolarPanel(Workspace& workspace, ChartSet& charts);

// The Apply button of the solar options: the selected half-year becomes the
// shown one and the solar chart is redrawn.
void ApplySolarOptions(Workspace& workspace, ChartSet& charts);

}  // namespace klimora
