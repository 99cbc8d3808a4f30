#pragma once

#include "core/workspace.h"

namespace klimora {

// The start-up steps that belong to the window. The shell implements them;
// headless programs and tests pass none.
class WindowStartUpSteps {
public:
    virtual ~WindowStartUpSteps() = default;
    // Checks every period box of the bioclimatic options and selects the
    // first option of the chart-1 options.
    virtual void PresetOptions() {}
    // Sets up the file dialog's drive, directory and pattern.
    virtual void PresetFileDialog() {}
    // Reads ScaleX and ScaleY from the screen and lays out the panels.
    virtual void LayOutPanels(ConstantTables& /*tables*/) {}
    // Creates the toolbar buttons and sets the window's text style.
    virtual void CreateToolbar() {}
    // Fills the station picker's country list for region 1.
    virtual void PresetStationPicker() {}
    // Fills the albedo list and selects its 12th item.
    virtual void FillAlbedoList(const ConstantTables& /*tables*/) {}
};

// Builds the shared state of a new workspace: what every workspace starts
// with (StartUpWithoutDatabase), then the window's own steps in their order,
// opening the built-in station database (its catalogue; the other data
// images are read by the first station load) before the station picker is
// filled. A program that only reads weather files calls
// StartUpWithoutDatabase instead.
void StartUp(Workspace& workspace, WindowStartUpSteps& window);
void StartUp(Workspace& workspace);

}  // namespace klimora
