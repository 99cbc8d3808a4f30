#pragma once

#include <filesystem>

#include "core/workspace.h"
#include "loaders/chart_set.h"

namespace klimora {

// Loads a weather file into the workspace and redraws the charts from it.
// When the reader rejects the file it returns false with the message in the
// state's message lines, and the loaded year and every panel stay as they
// were.
bool LoadWeatherFile(Workspace& workspace, ChartSet& charts, const std::filesystem::path& file);

}  // namespace klimora
