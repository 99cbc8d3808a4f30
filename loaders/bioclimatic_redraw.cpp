/*
 * Redraws the bioclimatic chart in panel 0 in two halves: first the Givoni frame and the zone
 * raster, then the hours and the strategy table. ApplyBioclimaticOptions updates SeasonCount
 * before the first half.
 */
#include "loaders/bioclimatic_redraw.h"
#include "charts/bioclimatic/bioclimatic_hours.h"
#include "charts/bioclimatic/givoni_frame.h"
#include "charts/bioclimatic/strategy_table.h"
#include "charts/bioclimatic/zone_raster.h"

namespace klimora {

void DrawBioclimaticFrameAndRaster(Workspace& workspace, ChartSet& charts) {
    DrawGivoniChart(charts.Panels[ChartSet::kBioclimaticPanel], charts.Bioclimatic, workspace);
    PaintZoneRaster(charts.Bioclimatic, workspace);
}

void PlotBioclimaticHoursAndTable(Workspace& workspace, ChartSet& charts) {
    PlotBioclimaticHours(charts.Panels[ChartSet::kBioclimaticPanel], charts.Bioclimatic, workspace,
                         charts.Pictures.CaptionGlyphImage);
}

void ApplyBioclimaticOptions(Workspace& workspace, ChartSet& charts) {
    workspace.State.SeasonCount = CountCheckedPeriods(charts.Bioclimatic);
    DrawBioclimaticFrameAndRaster(workspace, charts);
    // ModeTag is set between the halves, after the frame is drawn and before the hours are
    // plotted.
    workspace.State.ModeTag = mode_tag::kBioclimaticRedrawn;
    PlotBioclimaticHoursAndTable(workspace, charts);
}

}  // namespace klimora
