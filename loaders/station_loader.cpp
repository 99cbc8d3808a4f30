#include "loaders/station_loader.h"

#include "charts/bioclimatic/bioclimatic_hours.h"
#include "charts/bioclimatic/givoni_frame.h"
#include "charts/bioclimatic/strategy_table.h"
#include "charts/bioclimatic/zone_raster.h"
#include "data/stations/station_catalogue.h"
#include "data/stations/station_decoding.h"
#include "data/stations/station_resources.h"
#include "data/stations/station_validity.h"
#include "data/synthesis/hourly_synthesis.h"
#include "data/synthesis/typical_day.h"
#include "loaders/panel_redraws.h"

namespace klimora {
namespace {

// The database's data images are read on the first load that needs them; a
// station whose values are damaged is refused while the others stay usable.
bool CheckStation(Workspace& workspace, int station) {
    StationDatabase& database = workspace.Database;
    if (!database.Available) {
        workspace.State.SetMessage({database.LoadError});
        return false;
    }
    if (station < 1 || station > StationCount(database.Catalogue)) {
        workspace.State.SetMessage({" Select the Station"});
        return false;
    }
    if (!ReadPendingStationImages(database)) {
        workspace.State.SetMessage({database.LoadError});
        return false;
    }
    if (const std::optional<std::string> fault = StationFault(database, station)) {
        workspace.State.SetMessage({"The station " + StationTitleOf(database.Catalogue, station) +
                                    " cannot be loaded: the database holds a damaged value for it (" + *fault +
                                    "). The other stations and weather files can still be opened."});
        return false;
    }
    return true;
}

void ClearPanels(ChartSet& charts) {
    for (int panel = ChartSet::kBioclimaticPanel; panel <= ChartSet::kCopyBuffer; ++panel) {
        charts.Panels[panel].Cls();
    }
}

void DecodeAndSynthesise(Workspace& workspace, int station) {
    workspace.State.ModeTag = mode_tag::kLoadingStation;
    workspace.State.StationIndex = static_cast<std::int16_t>(station);
    DecodeStation(workspace.Database, workspace.Tables, station, workspace.Year);
    SynthesiseHourlyYear(workspace.Year, workspace.State.Sun, workspace.Tables);
}

void DrawBioclimaticChart(Workspace& workspace, ChartSet& charts) {
    ChartCanvas& panel = charts.Panels[ChartSet::kBioclimaticPanel];
    DrawGivoniChart(panel, charts.Bioclimatic, workspace);
    PaintZoneRaster(charts.Bioclimatic, workspace);
    workspace.State.ModeTag = mode_tag::kStationYear;
    workspace.Year.StationTitle = StationTitleOf(workspace.Database.Catalogue, workspace.State.StationIndex);
    PlotBioclimaticHours(panel, charts.Bioclimatic, workspace, charts.Pictures.CaptionGlyphImage);
}

void DrawStationWindRose(Workspace& workspace, ChartSet& charts) {
    for (int m = 1; m <= 13; ++m) {
        workspace.Year.WindSpeedTab[m] = workspace.Year.StnWindSpeed[m];
        workspace.Year.WindFreqTab[m] = workspace.Year.StnWindFreq[m];
    }
    workspace.Year.WindCalmTab = workspace.Year.StnWindCalm;
    // Not a mix-up: after a database load FileIndex holds the station index,
    // so it is non-zero and the normal view keeps the toolbar buttons shown.
    workspace.State.FileIndex = workspace.State.StationIndex;
    DrawPanelTwo(workspace, charts);
}

}  // namespace

std::string StationTitleOf(const StationCatalogue& catalogue, int station) {
    const int group = catalogue.StationGroup[station];
    return catalogue.StationName[station] + " (" +
           catalogue.CountryCode[RegionOfGroup(group)][CountryOfGroup(group)] + ")";
}

bool LoadStation(Workspace& workspace, ChartSet& charts, int station) {
    if (!CheckStation(workspace, station)) return false;
    ClearPanels(charts);
    // The wind rose shows the whole year after a station load.
    charts.WindRose.MonthSelector = 13;
    workspace.State.WindMonth = 13;
    DecodeAndSynthesise(workspace, station);
    DrawBioclimaticChart(workspace, charts);
    DrawStationWindRose(workspace, charts);
    ComputeWeeklyTypicalDay(workspace.Year, workspace.State, workspace.Tables);
    // The half-year drawn is the one the solar options show.
    ApplySolarOptions(workspace, charts);
    DrawPanelOne(workspace, charts);
    return true;
}

}  // namespace klimora
