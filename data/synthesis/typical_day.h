#pragma once

#include "core/workspace.h"

namespace klimora {

// The weekly typical day: for each week 1..52 (days 7w-6..7w) the mean
// hourly temperatures of its seven days are reduced to their extremes, and a
// smooth ten-minute profile between them is built with the daily shape for
// the sunrise of the week's last day. Writes hour slot 0 of HourDBT (the
// midnight value extrapolated from hours 1 and 2), WeekTenMin for days 1..365
// (day 365, outside the 52 weeks, gets the profile of the year's last seven
// days) and TypDayMode; leaves the solar state at day 364.
void ComputeWeeklyTypicalDay(ClimateYear& year, AppState& state, const ConstantTables& tables);

}  // namespace klimora
