#pragma once

#include <cstdint>

#include "charts/canvas/chart_canvas.h"
#include "charts/canvas/picture_resources.h"
#include "core/workspace.h"

namespace klimora {

// The scales shared by every rose of a year: the largest frequency (%) and
// the largest mean speed (m/s) over all months and sectors, each rounded to
// two decimals and raised by 0.01.
struct WindScales {
    double MaxFrequency = 0.01;
    double MaxSpeed = 0.01;
};

WindScales WindScalesOf(const ClimateYear& year);

// The wind rose panel's own controls: the month selector (1..12, 13 for the
// year) that the panel carries below the rose.
struct WindRoseState {
    std::int16_t MonthSelector = 13;
    bool MonthSelectorVisible = false;
};

// The colour of a mean wind speed on the speed colour bar.
Colour WindSpeedColour(const QImage& windLegend, const WindScales& scales, double speed);

// Clears the panel and draws the wind rose of the selector's month, with its
// scales, the speed colour bar, the calm share and the twelve monthly
// thumbnails (each with its calm share where it fits). Sets
// WindMonth from the selector and makes the selector visible.
void DrawWindRose(Workspace& workspace, WindRoseState& state, ChartCanvas& panel,
                  const PictureResources& pictures);

}  // namespace klimora
