/*
 * Averages each hour of the day over a month's days to give every month's mean day of temperature
 * and humidity; each month's day count comes from the constant tables.
 */
#include "charts/typical_day/monthly_day_profiles.h"

#include <cmath>

namespace klimora {
namespace {

// The mean of one hour over the days of a month; 0 when no day has a value.
double HourMean(const HourlySeries& series, int month, int days, int hour) {
    double sum = 0.0;
    int count = 0;
    for (int day = 1; day <= days; ++day) {
        const float value = series[month][day][hour];
        // Non-finite values are skipped, so they neither add to the sum nor count.
        if (!std::isfinite(value)) continue;
        sum += value;
        ++count;
    }
    return count > 0 ? sum / count : 0.0;
}

DayProfile MeanDay(const HourlySeries& series, int month, int days) {
    DayProfile profile{};
    for (int hour = 1; hour <= 24; ++hour) profile[hour] = HourMean(series, month, days, hour);
    // The midnight that opens the day takes hour 24's mean, so a plotted curve starts and ends on
    // the same value.
    profile[0] = profile[24];
    return profile;
}

}  // namespace

MonthlyDayProfiles ComputeMonthlyDayProfiles(const ClimateYear& year, const ConstantTables& tables) {
    MonthlyDayProfiles profiles;
    for (int month = 1; month <= 12; ++month) {
        profiles.Temperature[month] = MeanDay(year.HourDBT, month, tables.MonthDays[month]);
        profiles.Humidity[month] = MeanDay(year.HourRH, month, tables.MonthDays[month]);
    }
    return profiles;
}

}  // namespace klimora
