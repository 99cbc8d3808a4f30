/*
 * Builds each constant table of the workspace's Tables one after another, then sets the state's
 * season count to kSeasonCount and its zoom state to 1.
 */
#include "data/startup_without_database.h"

#include "models/solar_geometry.h"

namespace klimora {

void StartUpWithoutDatabase(Workspace& workspace) {
    ConstantTables& tables = workspace.Tables;
    BuildAngleConstants(tables);
    BuildUnitTexts(tables);
    BuildCalendarTables(tables);
    BuildSaturationCoefficients(tables);
    FillDeclinationTable(tables.Declination);
    BuildColourAndStrategyTables(tables);
    BuildTemperatureBands(tables);
    BuildAlbedoTable(tables);
    workspace.State.SeasonCount = kSeasonCount;  // all period boxes start checked
    workspace.State.ZoomState = 1;
}

}  // namespace klimora
