#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace klimora {

// Index conventions: every table is declared from 0 and used from 1 (month
// 1..12 with 13 for the whole year, day of month 1..31, day of year 1..365,
// hour 1..24 with hour slot 0 of HourDBT for the extrapolated midnight value,
// ten-minute step 0..144, wind sector 0..15 with 0 = north).
using HourlySeries = std::array<std::array<std::array<float, 25>, 32>, 13>;
using DailyFloatSeries = std::array<float, 366>;
using DailyInt16Series = std::array<std::int16_t, 366>;
using MonthlyFloatTable = std::array<float, 13>;
using MonthlyInt16Table = std::array<std::int16_t, 13>;
using MonthlyInt32Table = std::array<std::int32_t, 13>;
using WindTable = std::array<std::array<float, 16>, 14>;
using WindCalmTable = std::array<float, 14>;
using TenMinuteTable = std::array<std::array<float, 145>, 366>;

constexpr int kMinElevation = 0;
constexpr int kMaxElevation = 5000;

// The one loaded weather year: station header, hourly series, the daily,
// monthly and wind tables derived from them, and the weekly typical day.
// Plain data; loaders build a new year aside and assign it on success.
struct ClimateYear {
    // Station header. Country is the file's country field (empty for a
    // database station, whose title carries its country code).
    std::string StationTitle;
    std::string Country;
    float Latitude = 0.0F;
    double LatitudeRad = 0.0;
    // Degrees east, and the standard time zone in hours east of UTC.
    float Longitude = 0.0F;
    float TimeZone = 0.0F;
    std::int16_t Elevation = 0;
    float PressureKPa = 0.0F;
    float PressurePa = 0.0F;

    // Hourly series [month][day of month][hour].
    HourlySeries HourDBT{};
    HourlySeries HourRH{};
    HourlySeries HourGlobal{};
    HourlySeries HourDiffuse{};
    HourlySeries HourDirectNormal{};
    HourlySeries HourWindDir{};
    HourlySeries HourWindSpeed{};

    // Daily series [day of year].
    DailyFloatSeries DayTmax{};
    DailyFloatSeries DayTmin{};
    DailyInt16Series DayRHmax{};
    DailyInt16Series DayRHmin{};

    // Monthly tables [month] and annual extremes.
    MonthlyFloatTable MonTmaxAbs{};
    MonthlyFloatTable MonTminAbs{};
    MonthlyFloatTable MonTmaxMean{};
    MonthlyFloatTable MonTminMean{};
    MonthlyFloatTable MonTMean{};
    MonthlyInt16Table MonRHmaxMean{};
    MonthlyInt16Table MonRHminMean{};
    MonthlyInt32Table MonRHMean{};
    float YearTmax = 0.0F;
    float YearTmin = 0.0F;

    // Whether the hourly irradiance series hold the year's own values (a file
    // year); a database year has none.
    bool HasHourlyIrradiance = false;
    // The hourly records read from a file (0 for a database year).
    std::int32_t HoursRead = 0;

    // Wind tables [month 1..13][sector 0..15]: the share (%) of the counted
    // hours with wind from each sector and the mean speed (m/s) of those
    // hours; WindCalmTab [month 1..13] is the share of calm hours, so that
    // the sectors and the calm make 100 % (an hour exactly on the boundary
    // of two sectors counts in both).
    WindTable WindSpeedTab{};
    WindTable WindFreqTab{};
    WindCalmTable WindCalmTab{};

    // Wind tables of the last decoded database station, copied into
    // WindSpeedTab, WindFreqTab and WindCalmTab by the station loader.
    WindTable StnWindSpeed{};
    WindTable StnWindFreq{};
    WindCalmTable StnWindCalm{};

    // Weekly typical day [day of year][ten-minute step].
    TenMinuteTable WeekTenMin{};
};

// Atmospheric pressure in kPa of the standard atmosphere at an elevation in
// metres, computed in double and stored as float.
float PressureKPaAt(int elevation);

// Sets Elevation clamped to 0..5000 m and recomputes both pressures; every
// writer of the elevation goes through here.
void SetElevation(ClimateYear& year, double elevation);

// Sets Latitude and recomputes LatitudeRad.
void SetLatitude(ClimateYear& year, float latitude);

}  // namespace klimora
