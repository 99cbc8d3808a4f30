#include "data/synthesis/typical_day.h"

#include <algorithm>

#include "data/synthesis/daily_shape.h"
#include "models/solar_geometry.h"

namespace klimora {
namespace {

constexpr int kWeeks = 52;
constexpr int kDaysInYear = 365;
constexpr int kLastStep = 144;
constexpr int kStepsPerHour = 6;

using DayHours = std::array<std::array<float, 25>, 366>;
using TenMinuteProfile = std::array<float, kLastStep + 1>;

// Writes the extrapolated midnight value into hour slot 0 of every day and
// returns the hourly temperatures 0..24 by day of year.
DayHours ExtrapolateMidnights(ClimateYear& year, const ConstantTables& tables) {
    DayHours days{};
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= tables.MonthDays[month]; ++day) {
            auto& hours = year.HourDBT[month][day];
            hours[0] = 2.0F * hours[1] - hours[2];
            std::copy(hours.begin(), hours.end(), days[tables.MonthStart[month] + day].begin());
        }
    }
    return days;
}

struct Extremes {
    float Low = 99.0F;
    float High = -99.0F;
};

// The extremes of the mean hourly temperatures of the seven days first..first+6.
Extremes SevenDayMeanExtremes(const DayHours& days, int first) {
    std::array<float, 25> mean{};
    // The middle day's hours first, then the other six in order, as the
    // week's sum has always been formed.
    const int middle = first + 3;
    for (int hour = 0; hour <= 24; ++hour) {
        mean[hour] = days[middle][hour];
        for (int day = first; day < first + 7; ++day) {
            if (day != middle) mean[hour] += days[day][hour];
        }
        mean[hour] /= 7.0F;
    }
    Extremes extremes;
    for (const float value : mean) {
        if (value < extremes.Low) extremes.Low = value;
        if (value > extremes.High) extremes.High = value;
    }
    return extremes;
}

// The daily shape between the extremes at every full hour, for a sunrise;
// the ten-minute steps between full hours are interpolated on a straight line.
TenMinuteProfile ProfileFor(const Extremes& extremes, float sunrise) {
    TenMinuteProfile profile{};
    for (int step = 0; step <= kLastStep; step += kStepsPerHour) {
        float t = static_cast<float>(step) / kStepsPerHour;
        if (t < sunrise) t += 24.0F;
        profile[step] = extremes.Low + (extremes.High - extremes.Low) * DailyShape(t, sunrise);
    }
    for (int step = kStepsPerHour; step <= kLastStep; step += kStepsPerHour) {
        const float rise = (profile[step] - profile[step - kStepsPerHour]) / kStepsPerHour;
        for (int between = step - kStepsPerHour + 1; between < step; ++between) {
            profile[between] = profile[between - 1] + rise;
        }
    }
    return profile;
}

// The profile of the seven days first..first+6 for the sunrise of the last
// of them, written into their WeekTenMin rows. Every day gets its sun data
// in turn, as the solar state is left at the last day.
void ComputeSevenDayProfile(ClimateYear& year, AppState& state, const ConstantTables& tables,
                            const DayHours& days, int first) {
    const Extremes extremes = SevenDayMeanExtremes(days, first);
    for (int day = first; day < first + 7; ++day) {
        state.Sun.DayOfYear = static_cast<std::int16_t>(day);
        ComputeDaySun(state.Sun, tables.Declination, year.LatitudeRad);
    }
    const TenMinuteProfile profile = ProfileFor(extremes, state.Sun.Day.Sunrise);
    for (int day = first; day < first + 7; ++day) {
        std::copy(profile.begin(), profile.end(), year.WeekTenMin[day].begin());
    }
}

}  // namespace

void ComputeWeeklyTypicalDay(ClimateYear& year, AppState& state, const ConstantTables& tables) {
    state.TypDayMode = "Semanal";
    const DayHours days = ExtrapolateMidnights(year, tables);
    // Day 365 is left over by the 52 weeks; it takes the profile of the last
    // seven days of the year, so that no row of the year is left stale.
    ComputeSevenDayProfile(year, state, tables, days, kDaysInYear - 6);
    for (int week = 1; week <= kWeeks; ++week) {
        ComputeSevenDayProfile(year, state, tables, days, 7 * week - 6);
    }
}

}  // namespace klimora
