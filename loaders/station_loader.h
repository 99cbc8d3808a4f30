#pragma once

#include "core/workspace.h"
#include "loaders/chart_set.h"

namespace klimora {

// The title of a database station in the charts: its name followed by its
// country code in parentheses, as in "Algiers (DZA)".
std::string StationTitleOf(const StationCatalogue& catalogue, int station);

// Loads database station `station` (1..n) as the current year and redraws
// every chart: decodes the station, synthesises its hourly temperature and
// humidity, draws the bioclimatic chart with the stored percentages, copies
// the station's wind tables and draws the wind rose, computes the weekly
// typical day, draws the solar chart of the first half-year and panel 1. The
// first load reads the database's pending data images. When the database is
// not available, the index is not one of its stations or the station's
// values are damaged, the message is left in the state and the year and
// panels stay as they were; returns false.
bool LoadStation(Workspace& workspace, ChartSet& charts, int station);

}  // namespace klimora
