#pragma once

#include <array>

#include "core/climate_year.h"
#include "core/constant_tables.h"
#include "core/station_database.h"
#include "data/stations/station_regions.h"

namespace klimora {

// Everything the database stores about one station, in the units of the
// year it came from.
struct StationRecord {
    CountryNumber Country;
    double Latitude = 0.0;
    double Longitude = 0.0;
    double Elevation = 0.0;
    DailyFloatSeries DayTmin{};
    DailyFloatSeries DayTmax{};
    DailyInt16Series DayRHmin{};
    DailyInt16Series DayRHmax{};
    WindTable WindSpeed{};  // [month 1..13][sector], m/s
    WindTable WindFreq{};   // [month 1..13][sector], % of the hours
    std::array<float, kStrategyCount + 1> StrategyPercent{};
};

// Replaces the images by the four blank images of the database layout.
void ResetStationImages(StationDatabase& database);

// Writes station `station` (1..kStationCount) into the images, as the exact
// inverse of the decoding: decoding it gives the record back within the
// quantisation (0.001 degree, 1 m, 0.1 degC, 1 %, 0.2 m/s, 1 % of the hours,
// 0.1 %). Values beyond what a pixel can hold are clipped to the nearest
// representable one; the result counts them.
int PackStation(StationDatabase& database, const ConstantTables& tables, int station,
                const StationRecord& record);

// The decimal-packed pixel of two temperatures, each in the lowest band of
// `bandBase` that holds it; `clipped` counts values that had to be clipped.
std::int32_t PackTemperaturePair(const std::array<float, 5>& bandBase, double first, double second,
                                 int& clipped);

}  // namespace klimora
