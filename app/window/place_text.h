#pragma once

#include <QString>

#include "core/app_state.h"
#include "core/climate_year.h"

namespace klimora {

// The window title: "Klimora" before a year is loaded, then the loaded
// place, as in "Klimora - Munich-Theresienwiese (DEU)".
QString WindowTitleFor(const ClimateYear* year);

// The status line of a loaded year: where it came from (the file's path or
// the database station), latitude, longitude, elevation and, for a file,
// the hours read.
QString StatusLineFor(const ClimateYear& year, const AppState& state);

}  // namespace klimora
