/*
 * Turns one hour's horizontal global, direct normal and diffuse irradiance into irradiance on
 * vertical walls. PrepareSkyHour works out the hour's Perez brightening once and stores it with
 * the sun direction in a SkyHour. The brightening comes from the sky clearness and from a
 * brightness that uses the airmass and the day's extraterrestrial irradiance.
 * VerticalSurfaceIrradiance then reuses that SkyHour for each wall facing, splitting beam, sky
 * diffuse and ground-reflected parts.
 */
#include "models/irradiance/perez_sky.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/angles.h"

namespace klimora {
namespace {

constexpr double kSolarConstant = 1367.0;

// Upper limits of the sky clearness bins 1..7; bin 8 is everything above.
constexpr std::array<double, 7> kClearnessBinTops{1.065, 1.23, 1.5, 1.95, 2.8, 4.5, 6.2};

// f11, f12, f13, f21, f22, f23 of each clearness bin (Perez et al. 1990,
// all-sites composite).
constexpr std::array<std::array<double, 6>, 8> kPerezCoefficients{{
    {-0.0080, 0.5880, -0.0620, -0.0600, 0.0720, -0.0220},
    {0.1300, 0.6830, -0.1510, -0.0190, 0.0660, -0.0290},
    {0.3300, 0.4870, -0.2210, 0.0550, -0.0640, -0.0260},
    {0.5680, 0.1870, -0.2950, 0.1090, -0.1520, -0.0140},
    {0.8730, -0.3920, -0.3620, 0.2260, -0.4620, 0.0010},
    {1.1320, -1.2370, -0.4120, 0.2880, -0.8230, 0.0560},
    {1.0600, -1.6000, -0.3590, 0.2640, -1.1270, 0.1310},
    {0.6780, -0.3270, -0.2500, 0.1560, -1.3770, 0.2510},
}};

// Below 5 degrees of altitude the circumsolar ratio a / b uses the cosine
// of 85 degrees, so that it stays finite near the horizon.
const double kLowestCircumsolarCosine = std::cos(85.0 * kDegToRad);

}  // namespace

double ExtraterrestrialIrradiance(int dayOfYear) {
    // Day angle: day 1 gives b = 0, where the series sums to 1.03505 and the result is about 1415
    // W/m2.
    const double b = 2.0 * kPi * (dayOfYear - 1) / 365.0;
    return kSolarConstant * (1.00011 + 0.034221 * std::cos(b) + 0.00128 * std::sin(b) +
                             0.000719 * std::cos(2 * b) + 0.000077 * std::sin(2 * b));
}

double RelativeAirmass(double zenithRad) {
    const double zenithDeg = zenithRad / kDegToRad;
    // At a zenith of 90 degrees the cosine is 0 and the correction term 0.50572 x 6.08^-1.6364 is
    // about 0.026, so the airmass comes out near 38.
    return 1.0 / (std::cos(zenithRad) + 0.50572 * std::pow(96.07995 - zenithDeg, -1.6364));
}

PerezBrightening PerezCoefficients(double diffuse, double directNormal, double zenithRad,
                                   double extraterrestrial) {
    if (diffuse <= 0.0 || zenithRad >= kPi / 2) return {};
    const double kappaZ3 = 1.041 * zenithRad * zenithRad * zenithRad;
    // With diffuse 100, direct normal 400 and the sun at the zenith, clearness is 500 / 100 = 5.
    const double clearness = ((diffuse + directNormal) / diffuse + kappaZ3) / (1.0 + kappaZ3);
    const double brightness = diffuse * RelativeAirmass(zenithRad) / extraterrestrial;
    // upper_bound picks the first top above the clearness, so 5 lands at index 6. A value equal to
    // a top goes to the next bin, and anything above 6.2 gives index 7, the last row.
    const auto bin = std::upper_bound(kClearnessBinTops.begin(), kClearnessBinTops.end(), clearness) -
                     kClearnessBinTops.begin();
    const std::array<double, 6>& f = kPerezCoefficients[static_cast<std::size_t>(bin)];
    // F1 is floored at zero; F2 may stay negative.
    return {std::max(0.0, f[0] + f[1] * brightness + f[2] * zenithRad),
            f[3] + f[4] * brightness + f[5] * zenithRad};
}

SkyHour PrepareSkyHour(double global, double directNormal, double diffuse, const SunDirection& sun,
                       int dayOfYear) {
    SkyHour hour{global, directNormal, diffuse, sun, {}};
    if (sun.Up > 0.0) {
        // min keeps acos in its domain if rounding pushes Up just above 1; with the sun at or
        // below the horizon both coefficients stay zero.
        hour.Brightening =
            PerezCoefficients(diffuse, directNormal, std::acos(std::min(sun.Up, 1.0)),
                              ExtraterrestrialIrradiance(dayOfYear));
    }
    return hour;
}

WallFacing WallFacing::Towards(double azimuthRad) {
    return {std::sin(azimuthRad), std::cos(azimuthRad)};
}

VerticalIrradiance VerticalSurfaceIrradiance(const SkyHour& hour, const WallFacing& wall, double albedo) {
    const SunDirection& sun = hour.Sun;
    const double cosIncidence = sun.Up > 0.0 ? std::max(0.0, sun.East * wall.East + sun.North * wall.North) : 0.0;
    const PerezBrightening& f = hour.Brightening;
    const double circumsolar = cosIncidence / std::max(kLowestCircumsolarCosine, sun.Up);
    // A vertical wall sees half the sky dome and the whole horizon band.
    const double sky = hour.Diffuse * ((1.0 - f.F1) * 0.5 + f.F1 * circumsolar + f.F2);
    return {hour.DirectNormal * cosIncidence, std::max(0.0, sky), albedo * hour.Global * 0.5};
}

}  // namespace klimora
