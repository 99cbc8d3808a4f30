#pragma once

#include "core/app_state.h"
#include "core/climate_year.h"
#include "core/constant_tables.h"
#include "core/station_database.h"

namespace klimora {

// Everything the loaders and charts share: exactly one year, one state and
// the start-up tables. It is passed explicitly to whoever needs it, so tests
// can build as many independent workspaces as they like. It is large (the
// hourly series alone are about 250 kB each): allocate it on the heap.
struct Workspace {
    ClimateYear Year;
    AppState State;
    ConstantTables Tables;
    StationDatabase Database;
};

}  // namespace klimora
