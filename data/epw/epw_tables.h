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
// and speed. An hour on the boundary of two sectors counts in both, and a
// direction above 348.75 degrees (999 marks a missing one) in sector 0.
void DeriveWindTables(ClimateYear& year, const ConstantTables& tables);

}  // namespace klimora
