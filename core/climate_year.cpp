/*
 * Keeps derived fields of a year in step: the pressures follow the elevation and the radians
 * follow the latitude.
 */
#include "core/climate_year.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/rounding.h"

namespace klimora {

float PressureKPaAt(int elevation) {
    // Elevation 0 gives 101.325 kPa. At 1000 m the base is 0.97744, which gives about 89.9 kPa.
    return static_cast<float>(101.325 * std::pow(1.0 - 0.0000225577 * elevation, 5.2559));
}

void SetElevation(ClimateYear& year, double elevation) {
    const double clamped = std::clamp(elevation, double{kMinElevation}, double{kMaxElevation});
    // Rounded to nearest with ties to even, as every conversion to an integer.
    year.Elevation = RoundHalfEvenTo<std::int16_t>(clamped);
    year.PressureKPa = PressureKPaAt(year.Elevation);
    // The value in pascals is the stored kPa float times 1000, computed in double.
    year.PressurePa = static_cast<float>(static_cast<double>(year.PressureKPa) * 1000.0);
}

void SetLatitude(ClimateYear& year, float latitude) {
    year.Latitude = latitude;
    year.LatitudeRad = kDegToRad * latitude;
}

}  // namespace klimora
