#pragma once

#include <array>
#include <vector>

#include "core/climate_year.h"
#include "core/constant_tables.h"
#include "core/station_database.h"

namespace klimora {

// Decodes database station `station` into the year: the header (elevation
// with both pressures, latitude, longitude; no hourly irradiance), the daily
// temperature and humidity extremes of all 365 days and the station wind
// tables StnWindSpeed and StnWindFreq with the calm shares StnWindCalm
// (what the sector shares leave of 100 %).
// Returns false and leaves the year untouched when the database is not
// available, its data images are still pending or the index is not one of
// its stations. The values are decoded as they are: StationFault tells
// whether they are valid.
bool DecodeStation(const StationDatabase& database, const ConstantTables& tables, int station,
                   ClimateYear& year);

// The ten strategy percentages stored for the station (index 1..10), one
// decimal each; all zero when the station does not exist or the data images
// are still pending.
std::array<float, kStrategyCount + 1> StoredStrategyPercent(const StationDatabase& database, int station);

// Every station's annual mean dry-bulb temperature as its charts count it:
// the mean over the 365 days of the midpoint of each day's stored extremes,
// at the station's index (index 0 unused); empty when the database's station
// images are not available. Reads the images row by row, as they are stored.
std::vector<float> StoredAnnualMeanTemperatures(const StationDatabase& database, const ConstantTables& tables);

// Temperature of one half of a decimal-packed pixel: tenths above the base
// of band 1..4 (a band outside 1..4 is taken as the nearest valid one), as
// the float nearest its decimal value.
float BandTemperature(const std::array<float, 5>& bandBase, int band, int tenths);

}  // namespace klimora
