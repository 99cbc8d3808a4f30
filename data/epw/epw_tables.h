#pragma once

#include "core/climate_year.h"
#include "core/constant_tables.h"

namespace klimora {

// Derives, from the hourly dry-bulb temperature and relative humidity of a
// year read from a file, the daily extremes, the monthly tables and the
// annual extremes. Monthly humidity means use a running sum rounded to a
// whole number at every hour.
void DeriveDailyAndMonthlyTables(ClimateYear& year, const ConstantTables& tables);

// Derives the monthly and yearly wind tables from the hourly wind direction
// and speed. An hour with no wind (speed 0) is calm whatever its direction;
// an hour whose speed or direction is missing (999, or a direction outside
// 0..360) is left out. Shares are of the counted hours, and mean speeds
// leave calm hours out. An hour on the boundary of two sectors counts in both.
void DeriveWindTables(ClimateYear& year, const ConstantTables& tables);

}  // namespace klimora
