#pragma once

#include "core/app_state.h"
#include "core/climate_year.h"
#include "core/constant_tables.h"

namespace klimora {

// Synthesises the hourly dry-bulb temperature and relative humidity of all
// 365 days (hours 1..24) from the daily extremes of the year and each day's
// sunrise at the year's latitude. Records every day's sunrise in
// sun.SunriseDay and leaves sun.DayOfYear at 365. The other hourly series,
// hour slot 0 and the daily series are left as they are.
void SynthesiseHourlyYear(ClimateYear& year, SolarState& sun, const ConstantTables& tables);

}  // namespace klimora
