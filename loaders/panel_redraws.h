#pragma once

#include <QPoint>

#include "core/workspace.h"
#include "loaders/chart_set.h"

namespace klimora {

// Draws panel 1 by the selected chart-1 option: the monthly chart, one of
// the three daily-range charts, the monthly typical day or the world map.
void DrawPanelOne(Workspace& workspace, ChartSet& charts);

// The database station whose dot on the world map lies within a few pixels
// of a position in a panel (frame included), when that panel is panel 1 and
// shows the world map; 0 otherwise.
int MapStationAt(const Workspace& workspace, const ChartSet& charts, int panel, QPoint position);

// Draws panel 2 for the month selector's month: the wind rose, or the
// irradiation on vertical walls when that is chosen and the year has its own
// hourly irradiance (a database year has none: it gets the wind rose).
void DrawPanelTwo(Workspace& workspace, ChartSet& charts);

// Redraws the solar chart (panel 3) for the half-year in the AppState.
void RedrawSolarPanel(Workspace& workspace, ChartSet& charts);

// The Apply button of the solar options: the selected half-year becomes the
// shown one and the solar chart is redrawn.
void ApplySolarOptions(Workspace& workspace, ChartSet& charts);

}  // namespace klimora
