#pragma once

#include <QImage>
#include <QPoint>
#include <array>
#include <cstdint>
#include <optional>

#include "charts/bioclimatic/bioclimatic_geometry.h"
#include "charts/bioclimatic/strategy_percentages.h"
#include "charts/canvas/chart_canvas.h"
#include "core/workspace.h"

namespace klimora {

// Period boxes of the bioclimatic options: 1..4 the quarters, 5 the whole year.
constexpr int kWholeYearPeriod = 5;

using SmoothedTable = std::array<std::array<float, 25>, 367>;

// The bioclimatic chart's options and working state. The window keeps its
// period boxes in step with PeriodChecked; a redraw reads them from here.
struct BioclimaticChart {
    // Options: the five period boxes (1..5), all checked at start.
    std::array<bool, kSeasonCount + 1> PeriodChecked{false, true, true, true, true, true};

    // Written by DrawGivoniChart.
    std::array<std::int16_t, 23> ZoneVertexX{};
    std::array<std::int16_t, 23> ZoneVertexY{};
    std::int16_t TitleRightX = 0;

    // The zones painted in their colours, read back to classify the hours.
    ChartCanvas ZoneRaster;

    // Written by PlotBioclimaticHours and DrawStrategyTable.
    ZoneCounts ZoneCount{};
    StrategyTable StrategyPercent{};
    // Hours of the year that lie off the chart (above 28 g/kg, or beyond
    // its temperature range): neither plotted nor counted.
    int HoursOffChart = 0;
    SmoothedTable SmoothedDBT{};
    SmoothedTable SmoothedRH{};

    // Set when the raster held a colour of no zone: the pixel where the
    // classification stopped. The raster then shows two circles around it.
    std::optional<QPoint> RasterFault;
};

// The number of checked period boxes.
std::int16_t CountCheckedPeriods(const BioclimaticChart& chart);

}  // namespace klimora
