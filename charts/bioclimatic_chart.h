#pragma once

#include <QImage>
#include <QPoint>
#include <array>
#include <cstdint>
#include <optional>

#include "charts/bioclimatic_geometry.h"
#include "charts/chart_canvas.h"
#include "charts/strategy_percentages.h"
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
    SmoothedTable SmoothedDBT{};
    SmoothedTable SmoothedRH{};

    // Set when the raster held a colour of no zone: the pixel where the
    // classification stopped. The raster then shows two circles around it.
    std::optional<QPoint> RasterFault;
};

// The number of checked period boxes.
std::int16_t CountCheckedPeriods(const BioclimaticChart& chart);

// Draws the chart's frame into the panel and writes the vertex table and
// TitleRightX.
void DrawGivoniChart(ChartCanvas& panel, BioclimaticChart& chart, const Workspace& workspace);

// Paints the zones from the vertex table of the last DrawGivoniChart.
void PaintZoneRaster(BioclimaticChart& chart, const Workspace& workspace);

// Plots and classifies the hours of the year, then draws the strategy
// table. The caption picture is the CaptionGlyphImage.
void PlotBioclimaticHours(ChartCanvas& panel, BioclimaticChart& chart, const Workspace& workspace,
                          const QImage& captionPicture);

// Fills StrategyPercent and draws the table, the period legend, the axis
// caption and the station title.
void DrawStrategyTable(ChartCanvas& panel, BioclimaticChart& chart, const Workspace& workspace,
                       const QImage& captionPicture);

// Building blocks of the operations above.

// Paints the ten zones of the vertex table onto a raster.
void PaintZones(ChartCanvas& raster, const givoni::ZoneVertices& vertices, const ConstantTables& tables,
                const Psychrometrics& psy);

// The zone 1..10 whose colour lies under pixel (x, y) of the raster, 0 for
// white or black (no zone), -1 for any other colour.
int ZoneAt(const ChartCanvas& raster, const ConstantTables& tables, float x, float y);

// The ten strategy percentages of the hourly year at its elevation, with the
// chart's classification but nothing drawn that anyone sees. For building
// the stored percentages of the station database.
StrategyTable ComputeStrategyPercentages(const ClimateYear& year, const ConstantTables& tables);

}  // namespace klimora
