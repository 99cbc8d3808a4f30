#include "loaders/file_loader.h"

#include "data/epw/epw_reader.h"
#include "data/synthesis/typical_day.h"
#include "loaders/bioclimatic_redraw.h"
#include "loaders/panel_redraws.h"

namespace klimora {
namespace {

bool ReadYear(Workspace& workspace, const std::filesystem::path& file) {
    if (!ReadEpwFile(workspace, file)) return false;
    workspace.State.FileName = file.filename().string();
    return true;
}

// Cleared only once the new year is in, so that a rejected file leaves every
// chart of the loaded year on screen.
void ClearPanelsOfTheOldYear(ChartSet& charts) {
    for (const int panel : {ChartSet::kWindRosePanel, ChartSet::kSolarPanel, ChartSet::kCopyBuffer}) {
        charts.Panels[panel].Cls();
    }
}

void DrawBioclimaticChart(Workspace& workspace, ChartSet& charts) {
    workspace.State.ModeTag = mode_tag::kFileYear;
    DrawBioclimaticFrameAndRaster(workspace, charts);
    PlotBioclimaticHoursAndTable(workspace, charts);
}

// A new year opens on the wind rose of the whole year.
void DrawWindRoseOfTheYear(Workspace& workspace, ChartSet& charts) {
    charts.WindRose.MonthSelector = 13;
    workspace.State.WindMonth = 13;
    DrawPanelTwo(workspace, charts);
}

}  // namespace

bool LoadWeatherFile(Workspace& workspace, ChartSet& charts, const std::filesystem::path& file) {
    if (!ReadYear(workspace, file)) return false;
    ClearPanelsOfTheOldYear(charts);
    DrawBioclimaticChart(workspace, charts);
    DrawWindRoseOfTheYear(workspace, charts);
    ComputeWeeklyTypicalDay(workspace.Year, workspace.State, workspace.Tables);
    DrawPanelOne(workspace, charts);
    // The import ends as the Apply button of the solar options does.
    ApplySolarOptions(workspace, charts);
    return true;
}

}  // namespace klimora
