#pragma once

#include "charts/canvas/chart_canvas.h"
#include "charts/canvas/picture_resources.h"
#include "core/workspace.h"

namespace klimora {

enum class DailyRangeKind { Temperature, Humidity, Irradiation };

// The temperature axis of the daily chart: whole degrees one beyond the
// extremes of the daily series, and a tick step from 0.5 upwards in
// quarters whose 20 steps cover that range. The scale is chosen with the
// step, 17 pixels per step from High at the top tick, so that every value
// is drawn exactly at the height of its tick label.
struct DailyTemperatureAxis {
    float Low = -1.0F;
    float High = 1.0F;
    float Step = 0.5F;

    double Y(double temperature) const;
};

DailyTemperatureAxis DailyAxisOf(const ClimateYear& year);

// Clears the panel and draws one bar per day for the given kind: the daily
// dry-bulb temperature range, the daily humidity range, or the daily
// maximum of global irradiation with its direct share.
void DrawDailyRangesChart(const Workspace& workspace, DailyRangeKind kind, ChartCanvas& panel,
                          const PictureResources& pictures);

}  // namespace klimora
