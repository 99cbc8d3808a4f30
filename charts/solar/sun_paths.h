#pragma once

#include <vector>

#include "charts/solar/solar_chart.h"
#include "core/workspace.h"

namespace klimora {

// One plotted step of a morning sun path: the chart coordinates the pen takes
// for it in the morning and, mirrored across the meridian, in the afternoon,
// and its ten-minute step of the day.
struct SunPathPoint {
    float MorningX = 0.0F;
    float AfternoonX = 0.0F;
    float Y = 0.0F;
    int Step = 0;
};

struct DaySunPath {
    int Day = 0;
    std::vector<SunPathPoint> Points;
};

// The sun's path of a day from sunrise to just past noon, every 0.01 hours,
// leaving out the steps beyond 2 pixels outside the horizon. Computes the
// day's sun data into workspace.State.Sun on the way.
DaySunPath MorningSunPath(Workspace& workspace, const PolarGeometry& g, int day);

}  // namespace klimora
