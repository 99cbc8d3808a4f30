#include "data/epw/epw_tables.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/rounding.h"

namespace klimora {
namespace {

constexpr int kSectorCount = 16;
constexpr int kWholeYear = 13;

using SectorHours = std::array<int, kSectorCount>;

// Sums are formed in double and stored as float.
float Added(float sum, double value) {
    return static_cast<float>(static_cast<double>(sum) + value);
}
float Divided(float sum, double divisor) {
    return static_cast<float>(static_cast<double>(sum) / divisor);
}

// Daily humidity extremes summed over a month.
struct MonthHumiditySums {
    std::int32_t Max = 0;
    std::int32_t Min = 0;
};

void ResetExtremesAndSums(ClimateYear& year) {
    for (int day = 1; day <= 365; ++day) {
        year.DayTmax[day] = -999.0F;
        year.DayTmin[day] = 999.0F;
        year.DayRHmax[day] = -999;
        year.DayRHmin[day] = 999;
    }
    for (int month = 1; month <= 12; ++month) {
        year.MonTmaxAbs[month] = -999.0F;
        year.MonTminAbs[month] = 999.0F;
        year.MonTmaxMean[month] = 0.0F;
        year.MonTminMean[month] = 0.0F;
        year.MonTMean[month] = 0.0F;
        year.MonRHMean[month] = 0;
        year.MonRHmaxMean[month] = 0;
        year.MonRHminMean[month] = 0;
    }
    year.YearTmin = 99.0F;
    year.YearTmax = -99.0F;
}

void AddHour(ClimateYear& year, int month, int dayOfYear, float temperature, float humidity) {
    if (temperature < year.YearTmin) year.YearTmin = temperature;
    if (temperature > year.YearTmax) year.YearTmax = temperature;
    if (temperature > year.DayTmax[dayOfYear]) year.DayTmax[dayOfYear] = temperature;
    if (temperature < year.DayTmin[dayOfYear]) year.DayTmin[dayOfYear] = temperature;
    if (humidity > year.DayRHmax[dayOfYear])
        year.DayRHmax[dayOfYear] = RoundHalfEvenTo<std::int16_t>(humidity);
    if (humidity < year.DayRHmin[dayOfYear])
        year.DayRHmin[dayOfYear] = RoundHalfEvenTo<std::int16_t>(humidity);
    year.MonRHMean[month] =
        RoundHalfEvenTo<std::int32_t>(static_cast<double>(year.MonRHMean[month]) + humidity);
    year.MonTMean[month] = Added(year.MonTMean[month], temperature);
}

void AddDay(ClimateYear& year, int month, int dayOfYear, MonthHumiditySums& humidity) {
    if (year.DayTmax[dayOfYear] > year.MonTmaxAbs[month]) year.MonTmaxAbs[month] = year.DayTmax[dayOfYear];
    if (year.DayTmin[dayOfYear] < year.MonTminAbs[month]) year.MonTminAbs[month] = year.DayTmin[dayOfYear];
    year.MonTmaxMean[month] = Added(year.MonTmaxMean[month], year.DayTmax[dayOfYear]);
    year.MonTminMean[month] = Added(year.MonTminMean[month], year.DayTmin[dayOfYear]);
    humidity.Max += year.DayRHmax[dayOfYear];
    humidity.Min += year.DayRHmin[dayOfYear];
}

void FinishMonth(ClimateYear& year, int month, int days, const MonthHumiditySums& humidity) {
    const double hours = 24.0 * days;
    year.MonTmaxMean[month] = Divided(year.MonTmaxMean[month], days);
    year.MonTminMean[month] = Divided(year.MonTminMean[month], days);
    year.MonRHmaxMean[month] = RoundHalfEvenTo<std::int16_t>(static_cast<double>(humidity.Max) / days);
    year.MonRHminMean[month] = RoundHalfEvenTo<std::int16_t>(static_cast<double>(humidity.Min) / days);
    year.MonRHMean[month] = RoundHalfEvenTo<std::int32_t>(static_cast<double>(year.MonRHMean[month]) / hours);
    year.MonTMean[month] = Divided(year.MonTMean[month], hours);
}

// Sector 0 takes 348.75..360 and 0..11.25; sector k takes
// 22.5 k - 11.25 .. 22.5 k + 11.25, both ends included.
bool InSector(double direction, int sector) {
    if (sector == 0) return direction >= 348.75 || direction <= 11.25;
    return direction >= 22.5 * sector - 11.25 && direction <= 22.5 * sector + 11.25;
}

// EPW marks a missing wind speed with 999 and a missing direction with a
// value outside 0..360.
constexpr float kMissingWindSpeed = 999.0F;
bool IsKnownSpeed(float speed) {
    return speed >= 0.0F && speed < kMissingWindSpeed;
}
bool IsKnownDirection(float direction) {
    return direction >= 0.0F && direction <= 360.0F;
}

// The hours of a month (or of the year) that count in the wind table: the
// calm ones and those of each sector; Counted holds every counted hour once.
struct WindHours {
    SectorHours Sectors{};
    int Calm = 0;
    int Counted = 0;
};

void AddWindHour(ClimateYear& year, int month, float direction, float speed, WindHours& monthHours,
                 WindHours& yearHours) {
    const bool calm = speed == 0.0F;
    if (!IsKnownSpeed(speed) || (!calm && !IsKnownDirection(direction))) return;
    for (WindHours* hours : {&monthHours, &yearHours}) {
        ++hours->Counted;
        hours->Calm += calm ? 1 : 0;
    }
    if (calm) return;
    const auto addIfInSector = [&](int sector) {
        if (!InSector(direction, sector)) return;
        ++monthHours.Sectors[sector];
        ++yearHours.Sectors[sector];
        year.WindSpeedTab[month][sector] = Added(year.WindSpeedTab[month][sector], speed);
        year.WindSpeedTab[kWholeYear][sector] = Added(year.WindSpeedTab[kWholeYear][sector], speed);
    };
    // Besides sector 0, only the sector whose centre is nearest and its two
    // neighbours can hold the direction. The guess only narrows the search,
    // so truncating it is enough: the neighbours cover a guess one off.
    const int nearest = static_cast<int>(direction / 22.5 + 0.5);  // NOLINT(bugprone-incorrect-roundings)
    addIfInSector(0);
    for (int sector = std::max(1, nearest - 1); sector <= std::min(kSectorCount - 1, nearest + 1); ++sector) {
        addIfInSector(sector);
    }
}

float ShareOf(int hours, int counted) {
    return static_cast<float>(static_cast<double>(hours) / counted * 100.0);
}

// Turns the speed sums of a month (or of the year) into means and the hour
// counts into shares of the counted hours; sectors without hours keep 0, and
// so does everything when no hour was counted.
void AverageSectors(ClimateYear& year, int month, const WindHours& hours) {
    if (hours.Counted == 0) return;
    for (int sector = 0; sector < kSectorCount; ++sector) {
        if (hours.Sectors[sector] == 0) continue;
        year.WindFreqTab[month][sector] = ShareOf(hours.Sectors[sector], hours.Counted);
        year.WindSpeedTab[month][sector] = Divided(year.WindSpeedTab[month][sector], hours.Sectors[sector]);
    }
    year.WindCalmTab[month] = ShareOf(hours.Calm, hours.Counted);
}

}  // namespace

void DeriveDailyAndMonthlyTables(ClimateYear& year, const ConstantTables& tables) {
    ResetExtremesAndSums(year);
    int dayOfYear = 0;
    for (int month = 1; month <= 12; ++month) {
        MonthHumiditySums humidity;
        const int days = tables.MonthDays[month];
        for (int day = 1; day <= days; ++day) {
            ++dayOfYear;
            for (int hour = 1; hour <= 24; ++hour) {
                AddHour(year, month, dayOfYear, year.HourDBT[month][day][hour],
                        year.HourRH[month][day][hour]);
            }
            AddDay(year, month, dayOfYear, humidity);
        }
        FinishMonth(year, month, days, humidity);
    }
}

void DeriveWindTables(ClimateYear& year, const ConstantTables& tables) {
    for (int month = 1; month <= kWholeYear; ++month) {
        year.WindSpeedTab[month].fill(0.0F);
        year.WindFreqTab[month].fill(0.0F);
    }
    year.WindCalmTab.fill(0.0F);
    WindHours yearHours;
    for (int month = 1; month <= 12; ++month) {
        WindHours monthHours;
        const int days = tables.MonthDays[month];
        for (int day = 1; day <= days; ++day) {
            for (int hour = 1; hour <= 24; ++hour) {
                AddWindHour(year, month, year.HourWindDir[month][day][hour],
                            year.HourWindSpeed[month][day][hour], monthHours, yearHours);
            }
        }
        AverageSectors(year, month, monthHours);
    }
    AverageSectors(year, kWholeYear, yearHours);
}

}  // namespace klimora
