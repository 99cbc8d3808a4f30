#include "data/synthesis/hourly_synthesis.h"

#include <algorithm>
#include <array>

#include "data/synthesis/daily_shape.h"
#include "models/solar_geometry.h"

namespace klimora {
namespace {

// Humidity as a cubic of the temperature shape f: y(f) = a + b f + c f^2 + d f^3,
// near 1 at the coldest hour (humidity at its maximum) and near 0 at the
// warmest (humidity at its minimum).
struct HumidityCubic {
    float A;
    float B;
    float C;
    double D;

    double operator()(double f) const { return A + B * f + C * f * f + D * f * f * f; }
};

// From the hour of the day's minimum temperature to the hour of its maximum.
constexpr HumidityCubic kWarmingHumidity{1.00062F, -1.00745F, 0.0F, 0.0};
// All other hours.
constexpr HumidityCubic kCoolingHumidity{1.0011F, -0.58994F, -0.80439F, 0.39796};

constexpr int kMinDailyRH = 5;
constexpr int kMaxDailyRH = 99;

struct DayExtremes {
    float Tmin = 0.0F;
    float Trange = 0.0F;
    int RHmin = 0;
    int RHrange = 0;
};

DayExtremes ExtremesOfDay(const ClimateYear& year, int n) {
    const int rhMax = std::clamp<int>(year.DayRHmax[n], kMinDailyRH, kMaxDailyRH);
    const int rhMin = std::clamp<int>(year.DayRHmin[n], kMinDailyRH, kMaxDailyRH);
    // The humidity runs up from the lower of the two, so that a day whose
    // stored extremes are swapped still stays within them.
    return {year.DayTmin[n], year.DayTmax[n] - year.DayTmin[n], std::min(rhMin, rhMax),
            std::abs(rhMax - rhMin)};
}

using DayShape = std::array<float, 25>;

// The daily shape at hours 1..24 for a sunrise hour hs, the hours before
// sunrise taken as the previous night's tail (t + 24).
DayShape ShapeOfDay(int hs) {
    DayShape shape{};
    for (int h = 1; h <= 24; ++h) shape[h] = DailyShape(static_cast<float>(h < hs ? h + 24 : h), hs);
    return shape;
}

// The shape depends only on the whole sunrise hour, so a year needs at most
// 25 of them: each is computed once, when a day first needs it.
class DayShapes {
public:
    const DayShape& ForSunrise(float sunrise) {
        const int hs = FirstWholeHourFrom(sunrise);
        if (hs < 0 || hs > 24) {
            other_ = ShapeOfDay(hs);
            return other_;
        }
        if (!known_[hs]) {
            shapes_[hs] = ShapeOfDay(hs);
            known_[hs] = true;
        }
        return shapes_[hs];
    }

private:
    std::array<DayShape, 25> shapes_{};
    std::array<bool, 25> known_{};
    DayShape other_{};
};

// The hours of a day: temperature along the daily shape from the day's
// minimum to its maximum, then humidity from the same shape, with the
// warming cubic between the coldest and the warmest hour (ties keep the
// earliest).
void SynthesiseDay(const DayExtremes& day, const DayShape& shape, std::array<float, 25>& dbt,
                   std::array<float, 25>& rh) {
    float lowest = 9999.0F;
    float highest = -9999.0F;
    int coldestHour = 0;
    int warmestHour = 0;
    for (int h = 1; h <= 24; ++h) {
        const float temperature = static_cast<float>(day.Tmin + static_cast<double>(day.Trange) * shape[h]);
        if (temperature < lowest) {
            lowest = temperature;
            coldestHour = h;
        }
        if (temperature > highest) {
            highest = temperature;
            warmestHour = h;
        }
        dbt[h] = temperature;
    }
    for (int h = 1; h <= 24; ++h) {
        const bool warming = coldestHour <= h && h <= warmestHour;
        const HumidityCubic& cubic = warming ? kWarmingHumidity : kCoolingHumidity;
        rh[h] = static_cast<float>(day.RHmin + day.RHrange * cubic(shape[h]));
    }
}

}  // namespace

void SynthesiseHourlyYear(ClimateYear& year, SolarState& sun, const ConstantTables& tables) {
    for (int n = 1; n <= 365; ++n) {
        sun.DayOfYear = static_cast<std::int16_t>(n);
        ComputeDaySun(sun, tables.Declination, year.LatitudeRad);
    }
    DayShapes shapes;
    int n = 0;
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= tables.MonthDays[m]; ++d) {
            ++n;
            SynthesiseDay(ExtremesOfDay(year, n), shapes.ForSunrise(sun.SunriseDay[n]), year.HourDBT[m][d],
                          year.HourRH[m][d]);
        }
    }
}

}  // namespace klimora
