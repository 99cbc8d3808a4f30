#include "data/startup.h"

#include "data/startup_without_database.h"
#include "data/stations/station_resources.h"

namespace klimora {

void StartUp(Workspace& workspace, WindowStartUpSteps& window) {
    StartUpWithoutDatabase(workspace);
    // The window's steps may overwrite the start state: the period count
    // becomes the boxes' own, the scale that of the screen.
    window.PresetOptions();
    window.PresetFileDialog();
    window.LayOutPanels(workspace.Tables);
    window.CreateToolbar();
    OpenStationDatabase(workspace.Database, kBuiltInDatabaseDir);
    window.PresetStationPicker();
    window.FillAlbedoList(workspace.Tables);
}

void StartUp(Workspace& workspace) {
    WindowStartUpSteps noWindow;
    StartUp(workspace, noWindow);
}

}  // namespace klimora
