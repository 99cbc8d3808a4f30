#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/app_state.h"

namespace klimora {

// Solar geometry in local solar time (hour 12 is solar noon). Angles are
// radians, declinations are stored in degrees, azimuth runs from north
// through east (north 0, east pi/2, south pi, west 3 pi/2).

using DeclinationTable = std::array<float, 366>;

// Arc sine in radians, -pi/2..pi/2. The argument is clamped to [-1, 1] in
// place (NaN becomes -1); +-1 and 0 give exact results without a square root.
float ArcSen(float& z);

// Arc cosine in radians, 0..pi, with the same in-place clamp as ArcSen.
float ArcCos(float& z);

// The first whole hour at or after a time in hours: 6.0 gives 6, 5.5 gives 6,
// 6.5 gives 7.
std::int16_t FirstWholeHourFrom(float hours);

// Fills entries 1..365 with the sun's apparent declination of each day in
// degrees, rounded to four decimals; entry 0 holds 0.
void FillDeclinationTable(DeclinationTable& declination);

// Computes the sun data of day sun.DayOfYear (1..365) at a latitude into
// sun.Day and records its sunrise in sun.SunriseDay. Under midnight sun the
// day is 24 hours long from 0 to 24; in polar night sunrise and sunset are 12.
void ComputeDaySun(SolarState& sun, const DeclinationTable& declination, double latitudeRad);

// Altitude and azimuth of the sun, radians.
struct SkyPosition {
    float Altitude = 0.0F;
    float Azimuth = 0.0F;
};

// The sun's position at solar time t (hours) on a day of the given
// declination. At t = sunrise it returns the sunrise azimuth with altitude 0
// (beyond 66 degrees of latitude the true altitude at that time); later
// times use the hour angle, afternoon azimuths mirrored to the west.
SkyPosition SunPosition(float t, double declinationRad, double latitudeRad, float sunrise);

// The trigonometric terms of one day at one latitude, for callers that ask
// for many positions of the same day; the result is the same as above.
struct SunDayTerms {
    SunDayTerms(double declinationRad, double latitudeRad);
    double SinPhi, CosPhi, TanPhi;
    double SinDelta, CosDelta, TanDelta;
    bool Polar;  // beyond 66 degrees of latitude
};
SkyPosition SunPosition(float t, const SunDayTerms& day, float sunrise);

// SunPosition at each of many times of one day, computed several at a time:
// positions[i] is exactly SunPosition(times[i], day, sunrise).
void SunPositions(std::span<const float> times, const SunDayTerms& day, float sunrise,
                  std::span<SkyPosition> positions);

}  // namespace klimora
