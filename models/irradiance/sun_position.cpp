/*
 * Locates the sun for a site and a clock time. SolarTermsAt evaluates a Fourier series in the
 * fractional year for the declination and the equation of time. SolarTimeHours shifts the clock
 * time by the equation of time and by the site's longitude and time zone. SunDirectionAt turns the
 * resulting hour angle, the declination and the latitude into an east, north, up unit vector.
 */
#include "models/irradiance/sun_position.h"

#include <cmath>

#include "core/angles.h"

namespace klimora {
namespace {

// 1440 minutes of a day over 2 pi radians; it turns the series, which is in radians, into minutes.
constexpr double kMinutesPerRadian = 229.18;

}  // namespace

SolarTerms SolarTermsAt(int dayOfYear, double localHour) {
    const double gamma = 2.0 * kPi / 365.0 * (dayOfYear - 1 + (localHour - 12.0) / 24.0);
    // The multiple angles from one sine and cosine (this runs for every hour
    // of a year).
    const double c1 = std::cos(gamma);
    const double s1 = std::sin(gamma);
    const double c2 = 2.0 * c1 * c1 - 1.0;
    const double s2 = 2.0 * s1 * c1;
    // Triple angles from the double ones: cos 3g = c1 (2 c2 - 1) and sin 3g = s1 (2 c2 + 1).
    const double c3 = c1 * (2.0 * c2 - 1.0);
    const double s3 = s1 * (2.0 * c2 + 1.0);
    SolarTerms terms;
    terms.EquationOfTimeMinutes =
        kMinutesPerRadian * (0.000075 + 0.001868 * c1 - 0.032077 * s1 - 0.014615 * c2 - 0.040849 * s2);
    terms.DeclinationRad = 0.006918 - 0.399912 * c1 + 0.070257 * s1 - 0.006758 * c2 + 0.000907 * s2 -
                           0.002697 * c3 + 0.00148 * s3;
    return terms;
}

double SolarTimeHours(const Site& site, const SolarTerms& terms, double localHour) {
    const double offsetMinutes =
        terms.EquationOfTimeMinutes + 4.0 * site.LongitudeDeg - 60.0 * site.TimeZoneHours;
    return localHour + offsetMinutes / 60.0;
}

SunDirection SunDirectionAt(const Site& site, int dayOfYear, double localHour) {
    const SolarTerms terms = SolarTermsAt(dayOfYear, localHour);
    // Hour angle: zero at solar noon, positive in the afternoon.
    const double hourAngle = (SolarTimeHours(site, terms, localHour) - 12.0) * 15.0 * kDegToRad;
    const double phi = site.LatitudeDeg * kDegToRad;
    const double sinDelta = std::sin(terms.DeclinationRad);
    const double cosDelta = std::cos(terms.DeclinationRad);
    const double cosH = std::cos(hourAngle);
    return {-cosDelta * std::sin(hourAngle), std::cos(phi) * sinDelta - std::sin(phi) * cosDelta * cosH,
            std::sin(phi) * sinDelta + std::cos(phi) * cosDelta * cosH};
}

}  // namespace klimora
