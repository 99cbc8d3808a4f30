/*
 * Redraws chart panels 1 to 3 from the current workspace. Panel 1 follows the PanelOne option.
 * Panel 2 shows the wind rose, or wall irradiation for a year with hourly irradiance. Panel 3
 * shows the solar chart. The panel 2 and panel 3 routines also write back into workspace.State the
 * month, half-year or panel index they use. ApplySolarOptions sets SolarHalf before it calls
 * RedrawSolarPanel.
 */
#include "loaders/panel_redraws.h"

#include <algorithm>

#include "charts/monthly/daily_ranges_chart.h"
#include "charts/monthly/monthly_chart.h"
#include "charts/solar/solar_overlay.h"
#include "charts/surfaces/wall_irradiation_chart.h"
#include "charts/typical_day/typical_day_chart.h"
#include "charts/wind/wind_rose.h"
#include "charts/world/map_stations.h"
#include "charts/world/world_map.h"
#include "data/stations/station_resources.h"

namespace klimora {

void DrawPanelOne(Workspace& workspace, ChartSet& charts) {
    ChartCanvas& panel = charts.Panels[ChartSet::kMonthlyPanel];
    // Recorded before drawing. MapStationAt tests clicks against this record rather than against
    // the PanelOne option, so hit tests follow the chart on screen even after the option changes
    // without a redraw.
    charts.PanelOneDrawn = charts.PanelOne;
    switch (charts.PanelOne) {
        case PanelOneChart::MonthlyMeans:
            return DrawMonthlyChart(workspace, panel, charts.Pictures);
        case PanelOneChart::DailyTemperatureRange:
            return DrawDailyRangesChart(workspace, DailyRangeKind::Temperature, panel, charts.Pictures);
        case PanelOneChart::DailyHumidityRange:
            return DrawDailyRangesChart(workspace, DailyRangeKind::Humidity, panel, charts.Pictures);
        case PanelOneChart::DailyIrradiation:
            return DrawDailyRangesChart(workspace, DailyRangeKind::Irradiation, panel, charts.Pictures);
        case PanelOneChart::WorldMap:
            // The dots need every station's stored values; a fault makes the
            // database unavailable and the map says why.
            ReadPendingStationImages(workspace.Database);
            return DrawWorldMap(workspace, charts.WorldMap, charts.Land, panel);
        case PanelOneChart::MonthlyTypicalDay:
            return DrawMonthlyTypicalDayChart(workspace, panel);
    }
}

int MapStationAt(const Workspace& workspace, const ChartSet& charts, int panel, QPoint position) {
    // Any other panel, or panel 1 showing another chart, gives 0, the no-station value.
    if (panel != ChartSet::kMonthlyPanel || charts.PanelOneDrawn != PanelOneChart::WorldMap) return 0;
    return StationAtPanelPixel(workspace.Database, position);
}

void DrawPanelTwo(Workspace& workspace, ChartSet& charts) {
    // A year without hourly irradiance falls through to the wind rose even when wall irradiation
    // is chosen.
    if (charts.PanelTwo == PanelTwoChart::WallIrradiation && workspace.Year.HasHourlyIrradiance) {
        // The month selector serves both charts of the panel.
        const auto month = std::clamp<std::int16_t>(charts.WindRose.MonthSelector, 1, 13);
        workspace.State.WindMonth = month;
        charts.WindRose.MonthSelectorVisible = true;
        return DrawWallIrradiationChart(workspace, month, charts.GroundAlbedo,
                                        charts.Panels[ChartSet::kWindRosePanel]);
    }
    DrawWindRose(workspace, charts.WindRose, charts.Panels[ChartSet::kWindRosePanel], charts.Pictures);
}

void RedrawSolarPanel(Workspace& workspace, ChartSet& charts) {
    workspace.State.PanelIdx = ChartSet::kSolarPanel;
    RedrawSolarChart(workspace, charts.Solar, charts.Panels[ChartSet::kSolarPanel]);
}

void ApplySolarOptions(Workspace& workspace, ChartSet& charts) {
    // Any HalfYear other than 2, such as 0 or 3, selects the first half-year.
    workspace.State.SolarHalf = static_cast<std::int16_t>(charts.Solar.HalfYear == 2 ? 2 : 1);
    RedrawSolarPanel(workspace, charts);
}

}  // namespace klimora
