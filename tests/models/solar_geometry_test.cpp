/*
 * Checks the declination table, the clamping arc functions, the whole-hour ceiling, the daily sun
 * terms and the sun's position through the day. FillDeclinationTable writes one value in degrees
 * for each day of the year from 1 to 365, and entry 0 stays zero. ComputeDaySun reads
 * sun.DayOfYear, which must be set first, together with the table; it fills sun.Day and records
 * the sunrise in SunriseDay for that day only. Its sunrise then feeds SunPosition, and
 * SunPositions must reproduce SunPosition bit for bit over whole mornings.
 */
#include "models/solar_geometry.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/angles.h"
#include "core/rounding.h"

namespace klimora {
namespace {

// Zero-initialises the table before filling it, so entry 0 reads 0 as the next test expects.
DeclinationTable FilledTable() {
    DeclinationTable table{};
    FillDeclinationTable(table);
    return table;
}

TEST(Declination, MatchesTheReferenceRowsWithinSixHundredthsOfADegree) {
    struct Row {
        int day;
        float degrees;
    };
    const Row rows[] = {
        {1, -23.0025F},   {2, -22.9167F},   {15, -21.1284F},  {32, -17.1119F},  {46, -12.6923F},
        {60, -7.6060F},   {74, -2.1580F},   {79, -0.1819F},   {80, 0.2134F},    {81, 0.6082F},
        {105, 9.7459F},   {121, 15.0585F},  {135, 18.8516F},  {152, 22.0434F},  {166, 23.3026F},
        {171, 23.4305F},  {172, 23.4354F},  {173, 23.4334F},  {182, 23.1071F},  {196, 21.5271F},
        {213, 18.0248F},  {227, 14.0621F},  {244, 8.2958F},   {251, 5.7091F},   {258, 3.0453F},
        {265, 0.3360F},   {266, 0.0530F},   {267, -0.3717F},  {274, -3.1654F},  {288, -8.4941F},
        {305, -14.4073F}, {319, -18.4644F}, {335, -21.7876F}, {349, -23.2590F}, {355, -23.4334F},
        {356, -23.4351F}, {365, -23.0978F}};
    const DeclinationTable table = FilledTable();
    for (const Row& row : rows) EXPECT_NEAR(table[row.day], row.degrees, 0.06) << "day " << row.day;
}

TEST(Declination, CrossesTheEquatorAndTurnsOnTheRightDays) {
    const DeclinationTable table = FilledTable();
    EXPECT_EQ(table[0], 0.0F);
    // The sign changes between days 79 and 80 and again between days 266 and 267.
    EXPECT_LT(table[79], 0.0F);
    EXPECT_GT(table[80], 0.0F);
    EXPECT_GT(table[266], 0.0F);
    EXPECT_LT(table[267], 0.0F);
    // Strict comparisons keep the earliest day of a tie as the extreme.
    int highest = 1, lowest = 1;
    for (int day = 1; day <= 365; ++day) {
        if (table[day] > table[highest]) highest = day;
        if (table[day] < table[lowest]) lowest = day;
        // Stored at four decimals.
        const double scaled = static_cast<double>(table[day]) * 10000.0;
        // Scaled by 10000, the value must sit within 0.01 of an integer; -23.0025 for day 1
        // becomes -230025.
        EXPECT_NEAR(scaled, RoundHalfEven(scaled), 0.01) << "day " << day;
        // The sun moves less than half a degree a day.
        if (day > 1) {
            EXPECT_LT(std::abs(table[day] - table[day - 1]), 0.41F) << "day " << day;
        }
    }
    // The maximum falls on day 172 and the minimum on day 356, matching the reference rows above.
    EXPECT_EQ(highest, 172);
    EXPECT_EQ(lowest, 356);
}

TEST(ArcFunctions, ClampTheirArgumentInPlaceAndReturnExactSpecialValues) {
    struct Case {
        float (*function)(float&);
        float argument;
        float result;
        float clamped;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Out-of-range arguments are clamped to 1 or -1 and give exactly pi/2, -pi/2, pi or 0. NaN is
    // clamped to -1, so ArcSen gives -pi/2 and ArcCos gives pi.
    const Case cases[] = {
        {ArcSen, 1.5F, static_cast<float>(kPi / 2), 1.0F},
        {ArcSen, -7.0F, static_cast<float>(-kPi / 2), -1.0F},
        {ArcSen, nan, static_cast<float>(-kPi / 2), -1.0F},
        {ArcSen, 0.0F, 0.0F, 0.0F},
        {ArcCos, -2.0F, static_cast<float>(kPi), -1.0F},
        {ArcCos, 3.0F, 0.0F, 1.0F},
        {ArcCos, nan, static_cast<float>(kPi), -1.0F},
        {ArcCos, 0.0F, static_cast<float>(kPi / 2), 0.0F},
    };
    for (const Case& c : cases) {
        float z = c.argument;
        EXPECT_EQ(c.function(z), c.result) << c.argument;
        EXPECT_EQ(z, c.clamped) << c.argument;
    }
    // Inside the range, the argument is left unchanged and the results track std::asin and
    // std::acos within 1e-6.
    for (float x = -0.99F; x < 1.0F; x += 0.0825F) {
        float z = x;
        EXPECT_NEAR(ArcSen(z), std::asin(x), 1e-6) << x;
        EXPECT_NEAR(ArcCos(z), std::acos(x), 1e-6) << x;
        EXPECT_EQ(z, x);
    }
}

TEST(FirstWholeHour, IsTheCeilingOfTheTime) {
    // Whole times map to themselves and any fraction rounds up: 5.49 and 5.5 give 6, 6.01 gives 7,
    // and 0 gives 0.
    const std::pair<float, int> cases[] = {{6.0F, 6},  {5.5F, 6}, {6.5F, 7},   {7.5F, 8}, {5.49F, 6},
                                           {6.01F, 7}, {0.0F, 0}, {12.0F, 12}, {4.5F, 5}};
    for (const auto& [hours, expected] : cases) EXPECT_EQ(FirstWholeHourFrom(hours), expected) << hours;
}

// Sets DayOfYear before ComputeDaySun because that call reads the day from the state; the latitude
// is passed in radians.
SolarState DaySunAt(const DeclinationTable& table, int day, double latitudeDegrees) {
    SolarState sun;
    sun.DayOfYear = static_cast<std::int16_t>(day);
    ComputeDaySun(sun, table, latitudeDegrees * kDegToRad);
    return sun;
}

TEST(ComputeDaySun, GivesEqualDaysAtTheEquatorAndPolarDaysBeyondTheCircle) {
    const DeclinationTable table = FilledTable();
    // At the equator, every day must come out at exactly 12 hours, from 6 to 18, with no rounding
    // slack.
    for (int day = 1; day <= 365; ++day) {
        const DaySun d = DaySunAt(table, day, 0.0).Day;
        EXPECT_EQ(d.DayLength, 12.0F) << day;
        EXPECT_EQ(d.Sunrise, 6.0F) << day;
        EXPECT_EQ(d.Sunset, 18.0F) << day;
        EXPECT_EQ(d.SunriseHour, 6) << day;
        EXPECT_EQ(d.SunsetHour, 18) << day;
    }
    struct Case {
        int day;
        double latitude;
        float dayLength, sunrise, sunset;
        int sunriseHour, sunsetHour;
    };
    // A polar day gives 24 hours from 0 to 24, and a polar night gives 0 hours with sunrise and
    // sunset both at 12. Crossing the equator swaps the two solstices.
    const Case cases[] = {{172, 70.0, 24.0F, 0.0F, 24.0F, 0, 24},
                          {356, 70.0, 0.0F, 12.0F, 12.0F, 12, 12},
                          {356, -70.0, 24.0F, 0.0F, 24.0F, 0, 24},
                          {172, -70.0, 0.0F, 12.0F, 12.0F, 12, 12}};
    for (const Case& c : cases) {
        const DaySun d = DaySunAt(table, c.day, c.latitude).Day;
        EXPECT_EQ(d.DayLength, c.dayLength) << c.day << " at " << c.latitude;
        EXPECT_EQ(d.Sunrise, c.sunrise) << c.day << " at " << c.latitude;
        EXPECT_EQ(d.Sunset, c.sunset) << c.day << " at " << c.latitude;
        EXPECT_EQ(d.SunriseHour, c.sunriseHour) << c.day << " at " << c.latitude;
        EXPECT_EQ(d.SunsetHour, c.sunsetHour) << c.day << " at " << c.latitude;
        // The cosine of the sunset hour angle is kept after clamping, so its magnitude is exactly
        // 1 at these latitudes.
        EXPECT_EQ(std::abs(d.CosSunsetHourAngle), 1.0F) << "stored clamped";
    }
}

TEST(ComputeDaySun, FollowsTheDayLengthAtMidLatitudesAndRecordsOnlyItsOwnSunrise) {
    const DeclinationTable table = FilledTable();
    // One state is reused for all three days, so SunriseDay collects an entry for each of them
    // while day 1 stays 0.
    SolarState sun;
    const double latitude = 48.14 * kDegToRad;
    for (int day : {172, 356, 80}) {
        sun.DayOfYear = static_cast<std::int16_t>(day);
        ComputeDaySun(sun, table, latitude);
        // Day length from the textbook hour angle of sunset.
        const double omega = std::acos(-std::tan(latitude) * std::tan(table[day] * kDegToRad));
        EXPECT_NEAR(sun.Day.DayLength, 2.0 * omega / kDegToRad / 15.0, 1e-4) << day;
        // Sunrise and sunset are symmetric about 12:00.
        EXPECT_FLOAT_EQ(sun.Day.Sunrise + sun.Day.Sunset, 24.0F) << day;
        EXPECT_EQ(sun.Day.SunriseHour, static_cast<int>(std::ceil(sun.Day.Sunrise))) << day;
        EXPECT_EQ(sun.SunriseDay[day], sun.Day.Sunrise) << day;
    }
    EXPECT_EQ(sun.SunriseDay[1], 0.0F);  // untouched days keep their entry
}

TEST(SunPosition, StartsOnTheHorizonAtSunriseAndMirrorsTheAfternoon) {
    const DeclinationTable table = FilledTable();
    for (const double latitudeDegrees : {0.0, 38.7, -33.9, 60.0}) {
        for (const int day : {15, 105, 172, 258, 356}) {
            const SolarState sun = DaySunAt(table, day, latitudeDegrees);
            const double phi = latitudeDegrees * kDegToRad, delta = table[day] * kDegToRad;
            const float sunrise = sun.Day.Sunrise;
            // At the sunrise time the altitude is exactly 0, and the azimuth, measured from north,
            // is acos(sin delta / cos phi). At the equator with delta 0 this is pi/2, due east.
            const SkyPosition rise = SunPosition(sunrise, delta, phi, sunrise);
            EXPECT_EQ(rise.Altitude, 0.0F);
            EXPECT_NEAR(rise.Azimuth, std::acos(std::sin(delta) / std::cos(phi)), 1e-5);
            EXPECT_LT(rise.Azimuth, kPi);  // east of the meridian
            // One step later the sun has risen, a little further round.
            const SkyPosition next = SunPosition(sunrise + 0.01F, delta, phi, sunrise);
            EXPECT_GT(next.Altitude, 0.0F);
            // A hundredth of an hour after sunrise, the sun is up but still below 0.3 degrees.
            EXPECT_LT(next.Altitude, 0.3 * kDegToRad);
            EXPECT_NEAR(next.Azimuth, rise.Azimuth, 0.5 * kDegToRad);
            for (const float x : {0.25F, 1.5F, 3.0F, 5.0F}) {
                if (12.0F - x <= sunrise) continue;  // the sun is still down
                const SkyPosition morning = SunPosition(12.0F - x, delta, phi, sunrise);
                const SkyPosition afternoon = SunPosition(12.0F + x, delta, phi, sunrise);
                // The morning hour angle, 15 degrees per hour before noon, feeds the spherical
                // altitude formula.
                const double hourAngle = -15.0 * x * kDegToRad;
                const double expected = std::asin(std::sin(phi) * std::sin(delta) +
                                                  std::cos(phi) * std::cos(delta) * std::cos(hourAngle));
                EXPECT_NEAR(morning.Altitude, expected, 2e-6)
                    << latitudeDegrees << " day " << day << " x " << x;
                // The afternoon altitude must match exactly, and its azimuth must mirror the
                // morning one about south, as 2 pi minus it.
                EXPECT_EQ(afternoon.Altitude, morning.Altitude);
                EXPECT_FLOAT_EQ(afternoon.Azimuth, static_cast<float>(2.0 * kPi - morning.Azimuth));
                EXPECT_LE(morning.Azimuth, kPi);
            }
        }
    }
}

TEST(SunPosition, PointsSouthAtNoonNorthOfTheTropicsAndUsesTrueAltitudeNearThePole) {
    const DeclinationTable table = FilledTable();
    const double phi = 45.0 * kDegToRad, delta = table[172] * kDegToRad;
    // At 45 N on day 172, the noon sun stands due south (azimuth pi) at 90 - 45 + delta, about
    // 68.4 degrees.
    const SkyPosition noon = SunPosition(12.0F, delta, phi, 4.0F);
    EXPECT_NEAR(noon.Azimuth, kPi, 1e-6);
    EXPECT_NEAR(noon.Altitude, kPi / 2 - phi + delta, 1e-6);
    // Midnight sun at 70 N: sunrise is 0 and the sun stands above the northern horizon.
    const SkyPosition midnight = SunPosition(0.0F, delta, 70.0 * kDegToRad, 0.0F);
    // With sunrise at 0, the midnight sun stands due north at delta + phi - 90, about 3.4 degrees.
    EXPECT_NEAR(midnight.Altitude, delta + 70.0 * kDegToRad - kPi / 2, 1e-6);
    EXPECT_NEAR(midnight.Azimuth, 0.0, 1e-6);
}

// The batch gives exactly SunPosition's floats at every 0.01-hour step of
// every morning (sunrise and the step past noon included), from the equator
// through the tropics and the polar circle to the accepted limit.
TEST(SunPositions, EqualSunPositionAtEveryStepOfEveryMorning) {
    const DeclinationTable table = FilledTable();
    // The latitudes span the equator, both tropics, the polar circles from just inside to 66
    // degrees, and 85 degrees.
    for (const double latitude : {0.0, 1.5, -12.3, 23.44, -23.5, 35.0, -48.16, 60.0, 65.99, -66.0, 70.5, 85.0}) {
        const double phi = latitude * kDegToRad;
        for (int day = 1; day <= 365; ++day) {
            SolarState sun;
            sun.DayOfYear = static_cast<std::int16_t>(day);
            ComputeDaySun(sun, table, phi);
            const float sunrise = sun.Day.Sunrise;
            // One SunDayTerms per day, built from the declination in radians, is shared by the
            // batch call and the scalar call.
            const SunDayTerms terms(table[day] * kPi / 180.0, phi);
            std::vector<float> times;
            // The times are accumulated in float, so both calls receive the same rounded times.
            for (float t = sunrise; t <= 12.01F; t += 0.01F) times.push_back(t);
            std::vector<SkyPosition> positions(times.size());
            SunPositions(times, terms, sunrise, positions);
            for (std::size_t i = 0; i < times.size(); ++i) {
                const SkyPosition expected = SunPosition(times[i], terms, sunrise);
                // Bit patterns are compared so that a differing zero sign or last bit fails;
                // EXPECT_EQ on floats would let +0 and -0 through as equal.
                ASSERT_EQ(std::bit_cast<std::uint32_t>(positions[i].Altitude),
                          std::bit_cast<std::uint32_t>(expected.Altitude))
                    << "latitude " << latitude << " day " << day << " t " << times[i];
                ASSERT_EQ(std::bit_cast<std::uint32_t>(positions[i].Azimuth),
                          std::bit_cast<std::uint32_t>(expected.Azimuth))
                    << "latitude " << latitude << " day " << day << " t " << times[i];
            }
        }
    }
}

}  // namespace
}  // namespace klimora
