#pragma once

namespace klimora {

// A place on the earth: latitude and longitude in degrees (north and east
// positive) and the standard time zone of its clocks in hours east of UTC.
struct Site {
    double LatitudeDeg = 0.0;
    double LongitudeDeg = 0.0;
    double TimeZoneHours = 0.0;
};

// Unit vector from the observer towards the sun in the local frame: east,
// north and up (Up is the sine of the altitude, negative below the horizon).
struct SunDirection {
    double East = 0.0;
    double North = 0.0;
    double Up = 0.0;
};

// The sun's declination and the equation of time at one moment, from the
// fractional-year series of NOAA's general solar position calculations
// (within about 0.1 degree and 30 seconds of the ephemeris).
struct SolarTerms {
    double DeclinationRad = 0.0;
    double EquationOfTimeMinutes = 0.0;
};

// dayOfYear 1..365, localHour the standard time of day in hours (0..24).
SolarTerms SolarTermsAt(int dayOfYear, double localHour);

// Apparent solar time in hours at a standard time of day: the clock time
// moved by the site's longitude within its time zone (4 minutes a degree)
// and by the equation of time.
double SolarTimeHours(const Site& site, const SolarTerms& terms, double localHour);

// Direction of the sun seen from the site at a standard time of day.
SunDirection SunDirectionAt(const Site& site, int dayOfYear, double localHour);

}  // namespace klimora
