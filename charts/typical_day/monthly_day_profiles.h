#pragma once

#include <array>

#include "core/climate_year.h"
#include "core/constant_tables.h"

namespace klimora {

// One value per hour of the day: slot h (1..24) is the hour ending at h, and
// slot 0, the midnight that opens the day, repeats slot 24.
using DayProfile = std::array<double, 25>;

// The mean day of each month 1..12 (row 0 unused): for every hour, the mean
// over the month's days of that hour's dry-bulb temperature and relative
// humidity. A file year gives its measured hours, a database year its
// synthesised ones. Values that are not numbers are left out of a mean.
struct MonthlyDayProfiles {
    std::array<DayProfile, 13> Temperature{};
    std::array<DayProfile, 13> Humidity{};
};

MonthlyDayProfiles ComputeMonthlyDayProfiles(const ClimateYear& year, const ConstantTables& tables);

}  // namespace klimora
