#pragma once

#include "charts/canvas/chart_canvas.h"
#include "charts/typical_day/monthly_day_profiles.h"
#include "core/workspace.h"

namespace klimora {

// The temperature axis shared by the twelve small plots: whole multiples of
// Step around every hourly mean of the year, in at most six steps.
struct TypicalDayAxis {
    double Low = 0.0;
    double High = 1.0;
    double Step = 1.0;
};

TypicalDayAxis TypicalDayAxisOf(const MonthlyDayProfiles& profiles);

// The plot rectangle of one month's small plot: four columns by three rows,
// January at the top left. Hours 0..24 run across it; the temperature axis
// and relative humidity 0..100 % run up it.
struct TypicalDayPlot {
    float Left = 0.0F;
    float Top = 0.0F;
    float Right = 0.0F;
    float Bottom = 0.0F;

    static TypicalDayPlot OfMonth(int month);
    float X(double hour) const;
    float TemperatureY(const TypicalDayAxis& axis, double temperature) const;
    float HumidityY(double humidity) const;
};

// Clears the panel and draws the mean day of each month: dry-bulb
// temperature and relative humidity over the 24 hours, with the dry-bulb
// range of the bioclimatic chart's comfort zone E shaded.
void DrawMonthlyTypicalDayChart(const Workspace& workspace, ChartCanvas& panel);

}  // namespace klimora
