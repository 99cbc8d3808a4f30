/*
 * Redraws the chart panels from the workspace. Panel one draws the chart named in charts.PanelOne,
 * and the wind rose panel draws the wind rose; each draws into its own canvas with the shared
 * pictures.
 */
#include "app/loaders/panel_redraws.h"

#include "charts/daily_ranges_chart.h"
#include "charts/monthly_chart.h"
#include "charts/wind_rose.h"

namespace klimora {

void DrawPanelOne(Workspace& workspace, ChartSet& charts) {
    ChartCanvas& panel = charts.Panels[ChartSet::kMonthlyPanel];
    switch (charts.PanelOne) {
        case PanelOneChart::MonthlyMeans:
            return DrawMonthlyChart(workspace, panel, charts.Pictures);
        case PanelOneChart::DailyTemperatureRange:
            return DrawDailyRangesChart(workspace, DailyRangeKind::Temperature, panel, charts.Pictures);
        case PanelOneChart::DailyHumidityRange:
            return DrawDailyRangesChart(workspace, DailyRangeKind::Humidity, panel, charts.Pictures);
        case PanelOneChart::DailyIrradiation:
            return DrawDailyRangesChart(workspace, DailyRangeKind::Irradiation, panel, charts.Pictures);
        // These two choices draw nothing in this function.
        case PanelOneChart::WorldMap:
        case PanelOneChart::MonthlyTypicalDay:
            return;
    }
}

void DrawWindRosePanel(Workspace& workspace, ChartSet& charts) {
    DrawWindRose(workspace, charts.WindRose, charts.Panels[ChartSet::kWindRosePanel], charts.Pictures);
}

}  // namespace klimora
