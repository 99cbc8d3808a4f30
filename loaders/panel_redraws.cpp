#include "loaders/panel_redraws.h"

#include "charts/monthly/daily_ranges_chart.h"
#include "charts/monthly/monthly_chart.h"
#include "charts/solar/solar_overlay.h"
#include "charts/wind/wind_rose.h"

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
        case PanelOneChart::WorldMap:
        case PanelOneChart::MonthlyTypicalDay:
            return;
    }
}

void DrawWindRosePanel(Workspace& workspace, ChartSet& charts) {
    DrawWindRose(workspace, charts.WindRose, charts.Panels[ChartSet::kWindRosePanel], charts.Pictures);
}

void RedrawSolarPanel(Workspace& workspace, ChartSet& charts) {
    workspace.State.PanelIdx = ChartSet::kSolarPanel;
    RedrawSolarChart(workspace, charts.Solar, charts.Panels[ChartSet::kSolarPanel]);
}

void ApplySolarOptions(Workspace& workspace, ChartSet& charts) {
    workspace.State.SolarHalf = static_cast<std::int16_t>(charts.Solar.HalfYear == 2 ? 2 : 1);
    RedrawSolarPanel(workspace, charts);
}

}  // namespace klimora
