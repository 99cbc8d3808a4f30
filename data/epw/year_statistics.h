#pragma once

#include <ostream>

#include "core/climate_year.h"

namespace klimora {

// Writes a year's statistics as CSV, in three tables separated by an empty
// line: the station header (StationTitle, Latitude, Elevation, PressureKPa,
// PressurePa), the monthly table (one row per month 1..12 with MonTmaxAbs,
// MonTminAbs, MonTmaxMean, MonTminMean, MonTMean, MonRHmaxMean,
// MonRHminMean, MonRHMean) and the yearly wind table (month 13, one row per
// sector 0..15 with WindFreqTab and WindSpeedTab, then the row "calm" with
// the calm share and a speed of 0). Floats are written with
// the fewest digits that read back to the same value.
void WriteYearStatistics(std::ostream& out, const ClimateYear& year);

}  // namespace klimora
