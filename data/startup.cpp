#include "data/startup.h"

#include "data/stations/station_resources.h"
#include "models/solar_geometry.h"

namespace klimora {

void StartUp(Workspace& workspace, WindowStartUpSteps& window, StationDatabaseUse database) {
    ConstantTables& tables = workspace.Tables;
    BuildAngleConstants(tables);
    BuildUnitTexts(tables);
    workspace.State.SeasonCount = kSeasonCount;  // all period boxes start checked
    window.PresetOptions();
    window.PresetFileDialog();
    window.LayOutPanels(tables);
    BuildCalendarTables(tables);
    BuildSaturationCoefficients(tables);
    FillDeclinationTable(tables.Declination);
    BuildColourAndStrategyTables(tables);
    window.CreateToolbar();
    BuildTemperatureBands(tables);
    if (database == StationDatabaseUse::Load) OpenStationDatabase(workspace.Database, kBuiltInDatabaseDir);
    window.PresetStationPicker();
    BuildAlbedoTable(tables);
    window.FillAlbedoList(tables);
    workspace.State.ZoomState = 1;
}

void StartUp(Workspace& workspace, StationDatabaseUse database) {
    WindowStartUpSteps noWindow;
    StartUp(workspace, noWindow, database);
}

}  // namespace klimora
