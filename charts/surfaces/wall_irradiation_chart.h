#pragma once

#include <QPointF>

#include "charts/canvas/chart_canvas.h"
#include "core/workspace.h"
#include "models/irradiance/wall_irradiation.h"

namespace klimora {

// The rose of the wall irradiation chart: eight bars pointing the way their
// walls face (north up), each starting outside the compass at BarBase from
// the centre and LongestBar long for the largest value of the table.
namespace wall_rose {
inline constexpr float kCentreX = 190.0F;
inline constexpr float kCentreY = 212.0F;
inline constexpr float kCompassRadius = 38.0F;
inline constexpr float kBarBase = 46.0F;
inline constexpr float kLongestBar = 94.0F;
inline constexpr float kBarHalfWidth = 8.0F;
// The value of a bar is printed centred this far beyond its end, clear of
// the bar's corners also on the diagonals.
inline constexpr float kValueGap = 17.0F;

// The value that a bar of LongestBar stands for: the largest of every month
// and the year, so that the months compare; 1 for a table of zeros.
double ScaleOf(const WallIrradiationTable& table);
double BarLength(double value, double scale);
// The point at a distance from the centre towards the way a wall faces.
QPointF Along(int wall, double distance);
}  // namespace wall_rose

// The table of the twelve months and the year beside the rose: values
// right-aligned at a wall's column edge, one row per month from the top.
namespace wall_table {
float ColumnRight(int wall);
float RowTop(int month);
}  // namespace wall_table

// Clears the panel and draws the mean daily irradiation on the eight
// vertical walls for a month 1..12 or the year (13) as a rose of bars, with
// the table of every month, over ground of the given albedo.
void DrawWallIrradiationChart(const Workspace& workspace, int month, double albedo, ChartCanvas& panel);

}  // namespace klimora
