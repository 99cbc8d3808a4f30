/*
 * Builds the wall table by summing the modelled total irradiance on eight walls 45 degrees apart,
 * hour by hour, over each day of each month. It then turns the sums of Wh/m2 into daily means in
 * kWh/m2.
 */
#include "models/irradiance/wall_irradiation.h"

#include <cmath>

#include "core/angles.h"
#include "models/irradiance/perez_sky.h"

namespace klimora {
namespace {

// EPW marks a missing irradiance with 9999.
constexpr float kMissingIrradiance = 9999.0F;
constexpr double kWattHoursPerKilowattHour = 1000.0;

double Measured(float value) {
    // NaN and infinities fail isfinite; like negatives and values of 9999 or more they count as 0.
    return std::isfinite(value) && value >= 0.0F && value < kMissingIrradiance ? value : 0.0;
}

}  // namespace

WallIrradiationTable ComputeWallIrradiation(const ClimateYear& year, const ConstantTables& tables,
                                            double albedo) {
    const Site site{year.Latitude, year.Longitude, year.TimeZone};
    std::array<WallFacing, kWallCount> walls;
    // Wall 0 faces north (azimuth 0), wall 2 east (pi/2), wall 4 south (pi).
    for (int wall = 0; wall < kWallCount; ++wall) walls[wall] = WallFacing::Towards(wall * kPi / 4.0);
    WallIrradiationTable table{};
    for (int month = 1; month <= 12; ++month) {
        std::array<double, kWallCount>& sums = table[month];
        for (int day = 1; day <= tables.MonthDays[month]; ++day) {
            const int dayOfYear = tables.MonthStart[month] + day;
            for (int hour = 1; hour <= 24; ++hour) {
                const double global = Measured(year.HourGlobal[month][day][hour]);
                const double directNormal = Measured(year.HourDirectNormal[month][day][hour]);
                const double diffuse = Measured(year.HourDiffuse[month][day][hour]);
                // A dark hour adds nothing to any wall.
                if (global == 0.0 && directNormal == 0.0 && diffuse == 0.0) continue;
                const SkyHour sky = PrepareSkyHour(global, directNormal, diffuse,
                                                   SunDirectionAt(site, dayOfYear, hour - 0.5), dayOfYear);
                for (int wall = 0; wall < kWallCount; ++wall) {
                    sums[wall] += VerticalSurfaceIrradiance(sky, walls[wall], albedo).Total();
                }
            }
        }
        for (int wall = 0; wall < kWallCount; ++wall) {
            // The year row takes the month's raw Wh sum before that sum is divided, so these two
            // lines must keep their order.
            table[13][wall] += sums[wall];
            // A 31-day month summing 93000 Wh/m2 on a wall gives 3 kWh/m2 per day.
            sums[wall] /= tables.MonthDays[month] * kWattHoursPerKilowattHour;
        }
    }
    // The whole-year mean divides by a fixed 365 days.
    for (double& sum : table[13]) sum /= 365.0 * kWattHoursPerKilowattHour;
    return table;
}

}  // namespace klimora
