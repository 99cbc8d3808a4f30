#pragma once

#include <array>
#include <optional>

#include "charts/bioclimatic/bioclimatic_chart.h"
#include "charts/canvas/chart_canvas.h"
#include "charts/canvas/picture_resources.h"
#include "charts/solar/solar_overlay.h"
#include "charts/wind/wind_rose.h"
#include "charts/world/world_map.h"

namespace klimora {

// The chart-1 options, in the order of their option buttons: which chart
// panel 1 shows.
enum class PanelOneChart {
    MonthlyMeans = 0,
    DailyTemperatureRange = 1,
    DailyHumidityRange = 2,
    DailyIrradiation = 3,
    WorldMap = 4,
    MonthlyTypicalDay = 5,
};

// The chart-2 options: which chart panel 2 shows.
enum class PanelTwoChart {
    WindRose = 0,
    WallIrradiation = 1,
};

// The chart panels and the charts' own working state, shared by the window
// and the command-line program. Panels 0..3 are the bioclimatic chart, the
// monthly or daily chart, the wind rose and the solar chart; panel 4 is the
// copy buffer.
struct ChartSet {
    static constexpr int kBioclimaticPanel = 0;
    static constexpr int kMonthlyPanel = 1;
    static constexpr int kWindRosePanel = 2;
    static constexpr int kSolarPanel = 3;
    static constexpr int kCopyBuffer = 4;

    std::array<ChartCanvas, 5> Panels;
    // The captions and the wind legend that the charts copy from.
    PictureResources Pictures = LoadPictureResources();
    // The bioclimatic chart's options and working tables (panel 0).
    BioclimaticChart Bioclimatic;
    // The selected chart-1 option.
    PanelOneChart PanelOne = PanelOneChart::MonthlyMeans;
    // The chart panel 1 shows: the option selected when it was last drawn.
    std::optional<PanelOneChart> PanelOneDrawn;
    // The land that the world map fills, loaded once; its Error says why
    // when the outlines are missing or damaged.
    LandOutlines Land = LoadLandOutlines();
    // How the world map colours the stations.
    WorldMapOptions WorldMap;
    // The selected chart-2 option.
    PanelTwoChart PanelTwo = PanelTwoChart::WindRose;
    // The wind rose panel's month selector, which the wall irradiation chart
    // follows too.
    WindRoseState WindRose;
    // The ground albedo in front of the walls: the albedo list's selected
    // item, grass at start.
    double GroundAlbedo = 0.24;
    // The solar chart's options: half-year buttons and temperature range.
    SolarOptions Solar;
};

}  // namespace klimora
