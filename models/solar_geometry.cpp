#include "models/solar_geometry.h"

#include <cassert>
#include <cmath>
#include <vector>

#include "core/angles.h"
#include "core/rounding.h"
#include "models/batch_trigonometry.h"

namespace klimora {
namespace {

// The declinations are evaluated once per day at 06:15 UT of the non-leap
// year 1994; at that instant the low-precision solar theory below reproduces
// the reference declination rows of the application within 0.055 degrees.
constexpr double kJulianDayOf1994January1 = 2449353.5;
constexpr double kHoursAfterMidnight = 6.25;
constexpr double kJulianDayOfJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;

double Sine(double degrees) {
    return std::sin(degrees * kDegToRad);
}
double Cosine(double degrees) {
    return std::cos(degrees * kDegToRad);
}

// The sun's apparent declination in degrees at a Julian day (Meeus,
// Astronomical Algorithms, ch. 25, low accuracy: about 0.01 degree).
double ApparentDeclination(double julianDay) {
    const double t = (julianDay - kJulianDayOfJ2000) / kDaysPerCentury;
    const double meanLongitude = 280.46646 + t * (36000.76983 + t * 0.0003032);
    const double meanAnomaly = 357.52911 + t * (35999.05029 - t * 0.0001537);
    const double centre = (1.914602 - t * (0.004817 + t * 0.000014)) * Sine(meanAnomaly) +
                          (0.019993 - t * 0.000101) * Sine(2.0 * meanAnomaly) +
                          0.000289 * Sine(3.0 * meanAnomaly);
    const double ascendingNode = 125.04 - 1934.136 * t;
    const double apparentLongitude = meanLongitude + centre - 0.00569 - 0.00478 * Sine(ascendingNode);
    const double meanObliquity =
        23.0 + (26.0 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0;
    const double obliquity = meanObliquity + 0.00256 * Cosine(ascendingNode);
    return std::asin(Sine(obliquity) * Sine(apparentLongitude)) * kRadToDeg;
}

// Clamps z to [-1, 1] in place; anything that is not >= -1 (NaN too) is -1.
void ClampUnit(float& z) {
    if (!(z >= -1.0F)) z = -1.0F;
    if (z > 1.0F) z = 1.0F;
}

// The hour angle in degrees at solar time t, rounded to float as the sun's
// position uses it (negative in the morning).
float HourAngle(float t) {
    return static_cast<float>(15.0 * (static_cast<double>(t) - 12.0));
}

// Whether a float in ArcSen or ArcCos takes the general path through the arc
// tangent (the clamps and exact values take the scalar functions).
bool InsideUnitInterval(float z) {
    return z > -1.0F && z < 1.0F && z != 0.0F;
}

// The batch path of SunPosition: each step is computed with the batch
// functions and kept only where their error bound cannot change a float that
// SunPosition rounds to; the others are marked for the scalar function.
class SunPositionBatch {
public:
    SunPositionBatch(std::span<const float> times, const SunDayTerms& day)
        : Times(times), Day(day), Size(times.size()), Scalar(Size, 0), CosOpposite(Size), Work(Size),
          Altitude(Size), Azimuth(Size) {
        ComputeCosOpposite();
        ComputeAltitudes();
        ComputeAzimuths();
    }

    std::span<const float> Times;
    const SunDayTerms& Day;
    std::size_t Size;
    std::vector<char> Scalar;  // 1 where SunPosition itself must give the step
    std::vector<double> CosOpposite, Work;
    std::vector<float> Altitude, Azimuth;

private:
    void ComputeCosOpposite() {
        for (std::size_t i = 0; i < Size; ++i) Work[i] = (HourAngle(Times[i]) + 180.0) * kDegToRad;
        BatchCos(Work, CosOpposite);
    }

    // sin(altitude) as SunPosition rounds it, then its arc sine.
    void ComputeAltitudes() {
        const double product = Day.CosPhi * Day.CosDelta;
        const double base = Day.SinPhi * Day.SinDelta;
        std::vector<float> sinAltitude(Size);
        for (std::size_t i = 0; i < Size; ++i) {
            const double c = CosOpposite[i];
            const double value = base - product * c;
            const double bound =
                std::fabs(product) * BatchErrorBound(c) + RoundingBound(std::fabs(base) + std::fabs(product * c));
            sinAltitude[i] = static_cast<float>(value);
            if (!RoundsToSameFloat(value, bound) || !InsideUnitInterval(sinAltitude[i])) Scalar[i] = 1;
            const double x = sinAltitude[i];
            Work[i] = Scalar[i] ? 0.0 : x / std::sqrt(1.0 - x * x);
        }
        BatchAtan(Work, Work);
        for (std::size_t i = 0; i < Size; ++i) {
            if (!RoundsToSameFloat(Work[i], BatchErrorBound(Work[i]))) Scalar[i] = 1;
            Altitude[i] = static_cast<float>(Work[i]);
        }
    }

    // cos(azimuth) as SunPosition rounds it, then its arc cosine.
    void ComputeAzimuths() {
        std::vector<double> cosAltitude(Size);
        for (std::size_t i = 0; i < Size; ++i) Work[i] = Altitude[i];
        BatchCos(Work, cosAltitude);
        const double poleTerm = Day.CosPhi * Day.TanDelta;
        for (std::size_t i = 0; i < Size; ++i) {
            const double c = CosOpposite[i];
            const double ca = cosAltitude[i];
            const double sum = poleTerm + Day.SinPhi * c;
            const double numerator = Day.CosDelta * sum;
            const double value = numerator / ca;
            const double numeratorBound =
                std::fabs(Day.CosDelta) * (std::fabs(Day.SinPhi) * BatchErrorBound(c) +
                                           RoundingBound(std::fabs(poleTerm) + std::fabs(Day.SinPhi * c)));
            const double caBound = BatchErrorBound(ca);
            const bool caKnown = caBound < std::fabs(ca) / 2.0;
            const double bound = (numeratorBound + std::fabs(value) * 2.0 * caBound) / std::fabs(ca) +
                                 RoundingBound(std::fabs(value));
            const auto cosAzimuth = static_cast<float>(value);
            if (!caKnown || !RoundsToSameFloat(value, bound) || !InsideUnitInterval(cosAzimuth)) Scalar[i] = 1;
            const double x = cosAzimuth;
            Work[i] = Scalar[i] ? 0.0 : -x / std::sqrt(1.0 - x * x);
        }
        BatchAtan(Work, Work);
        for (std::size_t i = 0; i < Size; ++i) {
            const double azimuth = Work[i] + kPi / 2.0;
            if (!RoundsToSameFloat(azimuth, BatchErrorBound(Work[i]) + RoundingBound(azimuth))) Scalar[i] = 1;
            Azimuth[i] = static_cast<float>(azimuth);
            if (HourAngle(Times[i]) > 0.0F) Azimuth[i] = static_cast<float>(2.0 * kPi - Azimuth[i]);
        }
    }
};

}  // namespace

std::int16_t FirstWholeHourFrom(float hours) {
    // Round half to even, then one up when that fell below the time.
    auto hour = static_cast<float>(RoundHalfEven(hours));
    if (hour < hours) hour += 1.0F;
    return static_cast<std::int16_t>(hour);
}

float ArcSen(float& z) {
    ClampUnit(z);
    if (z == 1.0F) return static_cast<float>(kPi / 2.0);
    if (z == 0.0F) return 0.0F;
    if (z == -1.0F) return static_cast<float>(-kPi / 2.0);
    const double x = z;
    return static_cast<float>(std::atan(x / std::sqrt(1.0 - x * x)));
}

float ArcCos(float& z) {
    ClampUnit(z);
    if (z == 0.0F) return static_cast<float>(kPi / 2.0);
    if (z == -1.0F) return static_cast<float>(kPi);
    if (z == 1.0F) return 0.0F;
    const double x = z;
    return static_cast<float>(std::atan(-x / std::sqrt(1.0 - x * x)) + kPi / 2.0);
}

void FillDeclinationTable(DeclinationTable& declination) {
    declination[0] = 0.0F;
    for (int day = 1; day <= 365; ++day) {
        const double julianDay = kJulianDayOf1994January1 + (day - 1) + kHoursAfterMidnight / 24.0;
        const double degrees = ApparentDeclination(julianDay);
        declination[day] = static_cast<float>(RoundHalfEven(degrees * 10000.0) / 10000.0);
    }
}

void ComputeDaySun(SolarState& sun, const DeclinationTable& declination, double latitudeRad) {
    assert(sun.DayOfYear >= 0 && sun.DayOfYear <= 365);
    DaySun& day = sun.Day;
    const double delta = declination[sun.DayOfYear] * kDegToRad;
    day.CosSunsetHourAngle = static_cast<float>(-std::tan(latitudeRad) * std::tan(delta));
    const float sunsetHourAngle = ArcCos(day.CosSunsetHourAngle);
    day.DayLength = static_cast<float>(2.0 * sunsetHourAngle * kRadToDeg / 15.0);
    const float half = day.DayLength / 2.0F;
    day.Sunrise = 12.0F - half;
    day.Sunset = 12.0F + half;
    day.SunriseHour = FirstWholeHourFrom(day.Sunrise);
    day.SunsetHour = static_cast<std::int16_t>(24 - day.SunriseHour);
    sun.SunriseDay[sun.DayOfYear] = day.Sunrise;
}

SunDayTerms::SunDayTerms(double declinationRad, double latitudeRad)
    : SinPhi(std::sin(latitudeRad)),
      CosPhi(std::cos(latitudeRad)),
      TanPhi(std::tan(latitudeRad)),
      SinDelta(std::sin(declinationRad)),
      CosDelta(std::cos(declinationRad)),
      TanDelta(std::tan(declinationRad)),
      Polar(std::abs(latitudeRad) >= 66.0 * kDegToRad) {}

SkyPosition SunPosition(float t, double declinationRad, double latitudeRad, float sunrise) {
    return SunPosition(t, SunDayTerms(declinationRad, latitudeRad), sunrise);
}

SkyPosition SunPosition(float t, const SunDayTerms& day, float sunrise) {
    SkyPosition position;
    if (t > sunrise) {
        const float hourAngle = HourAngle(t);
        // cos(H + 180 deg) = -cos H.
        const double cosOpposite = std::cos((hourAngle + 180.0) * kDegToRad);
        float sinAltitude =
            static_cast<float>(day.SinPhi * day.SinDelta - day.CosPhi * day.CosDelta * cosOpposite);
        position.Altitude = ArcSen(sinAltitude);
        float cosAzimuth =
            static_cast<float>(day.CosDelta * (day.CosPhi * day.TanDelta + day.SinPhi * cosOpposite) /
                               std::cos(static_cast<double>(position.Altitude)));
        position.Azimuth = ArcCos(cosAzimuth);
        if (hourAngle > 0.0F) position.Azimuth = static_cast<float>(2.0 * kPi - position.Azimuth);
        return position;
    }
    // At sunrise itself: on the horizon, except at polar latitudes where the
    // clamped sunrise (0 or 12) need not be a horizon crossing.
    if (day.Polar) {
        const double hourAngle = 15.0 * (static_cast<double>(t) - 12.0) * kDegToRad;
        float sinAltitude =
            static_cast<float>(day.SinDelta * day.SinPhi + day.CosDelta * day.CosPhi * std::cos(hourAngle));
        position.Altitude = ArcSen(sinAltitude);
    }
    float cosAzimuth =
        static_cast<float>(day.CosPhi * day.SinDelta + day.TanPhi * day.TanDelta * day.SinPhi * day.CosDelta);
    position.Azimuth = ArcCos(cosAzimuth);
    return position;
}

void SunPositions(std::span<const float> times, const SunDayTerms& day, float sunrise,
                  std::span<SkyPosition> positions) {
    assert(times.size() == positions.size());
    const SunPositionBatch batch(times, day);
    for (std::size_t i = 0; i < times.size(); ++i) {
        positions[i] = batch.Scalar[i] || !(times[i] > sunrise) ? SunPosition(times[i], day, sunrise)
                                                                 : SkyPosition{batch.Altitude[i], batch.Azimuth[i]};
    }
}

}  // namespace klimora
