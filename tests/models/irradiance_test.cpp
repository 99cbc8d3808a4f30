#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/angles.h"
#include "core/climate_year.h"
#include "core/constant_tables.h"
#include "models/irradiance/perez_sky.h"
#include "models/irradiance/sun_position.h"
#include "models/irradiance/wall_irradiation.h"

namespace klimora {
namespace {

// The direction of a sun at an altitude and an azimuth (clockwise from north).
SunDirection SunAt(double altitudeDeg, double azimuthDeg) {
    const double alt = altitudeDeg * kDegToRad;
    const double az = azimuthDeg * kDegToRad;
    return {std::cos(alt) * std::sin(az), std::cos(alt) * std::cos(az), std::sin(alt)};
}

const WallFacing kNorthWall = WallFacing::Towards(0.0);
const WallFacing kEastWall = WallFacing::Towards(90.0 * kDegToRad);
const WallFacing kSouthWall = WallFacing::Towards(180.0 * kDegToRad);
const WallFacing kWestWall = WallFacing::Towards(270.0 * kDegToRad);

TEST(NoaaSunPosition, DeclinationAndEquationOfTimeOnKnownDays) {
    // Solstices and the extremes of the equation of time (about -14.2 min
    // on 11 February, +16.4 min on 3 November).
    EXPECT_NEAR(SolarTermsAt(172, 12.0).DeclinationRad / kDegToRad, 23.44, 0.1);
    EXPECT_NEAR(SolarTermsAt(355, 12.0).DeclinationRad / kDegToRad, -23.44, 0.1);
    EXPECT_NEAR(SolarTermsAt(80, 12.0).DeclinationRad / kDegToRad, 0.0, 0.5);
    EXPECT_NEAR(SolarTermsAt(42, 12.0).EquationOfTimeMinutes, -14.2, 0.3);
    EXPECT_NEAR(SolarTermsAt(307, 12.0).EquationOfTimeMinutes, 16.4, 0.3);
}

TEST(NoaaSunPosition, SolarNoonFollowsLongitudeTimeZoneAndEquationOfTime) {
    // 3 November at 15 E in zone +1: solar noon is 16.4 minutes before 12:00.
    const Site central{45.0, 15.0, 1.0};
    const SolarTerms terms = SolarTermsAt(307, 12.0);
    const double noon = 12.0 - terms.EquationOfTimeMinutes / 60.0;
    EXPECT_NEAR(SolarTimeHours(central, terms, noon), 12.0, 1e-9);
    const SunDirection atNoon = SunDirectionAt(central, 307, noon);
    EXPECT_NEAR(atNoon.East, 0.0, 2e-4);
    EXPECT_LT(atNoon.North, 0.0);  // due south
    // Altitude at noon = 90 - latitude + declination.
    EXPECT_NEAR(std::asin(atNoon.Up) / kDegToRad, 90.0 - 45.0 + terms.DeclinationRad / kDegToRad, 0.01);
    // Ten degrees further west the sun culminates 40 minutes later.
    const SunDirection west = SunDirectionAt({45.0, 5.0, 1.0}, 307, noon + 40.0 / 60.0);
    EXPECT_NEAR(west.East, 0.0, 2e-4);
    // Morning sun in the east, afternoon sun in the west; a unit vector.
    EXPECT_GT(SunDirectionAt(central, 172, 8.0).East, 0.0);
    EXPECT_LT(SunDirectionAt(central, 172, 17.0).East, 0.0);
    const SunDirection any = SunDirectionAt(central, 100, 9.25);
    EXPECT_NEAR(any.East * any.East + any.North * any.North + any.Up * any.Up, 1.0, 1e-12);
}

TEST(PerezSky, ExtraterrestrialIrradianceAndAirmass) {
    EXPECT_NEAR(ExtraterrestrialIrradiance(1), 1414.9, 0.1);    // perihelion
    EXPECT_NEAR(ExtraterrestrialIrradiance(183), 1321.37, 0.05);  // aphelion
    EXPECT_NEAR(RelativeAirmass(0.0), 0.99972, 1e-4);
    EXPECT_NEAR(RelativeAirmass(60.0 * kDegToRad), 1.9943, 1e-4);
    EXPECT_NEAR(RelativeAirmass(90.0 * kDegToRad), 37.92, 0.05);
}

// Sky cases worked by hand from the published model: clearness
// e = ((Dh + I)/Dh + 1.041 z^3) / (1 + 1.041 z^3), brightness
// D = Dh m / I0, the bin of e, then F1 = max(0, f11 + f12 D + f13 z) and
// F2 = f21 + f22 D + f23 z.
TEST(PerezSky, BrighteningCoefficientsOfClearOvercastAndLowSuns) {
    struct Case {
        const char* sky;
        double diffuse, directNormal, zenithDeg;
        int day;
        double f1, f2;
    };
    const Case cases[] = {
        // z 30, m 1.15399, I0 1322.49: e 7.960 (bin 8), D 0.08726.
        {"clear", 100.0, 800.0, 30.0, 172, 0.518567, 0.167268},
        // z 60, m 1.99429, I0 1414.91: e 1 (bin 1), D 0.42284.
        {"overcast", 300.0, 0.0, 60.0, 1, 0.175706, -0.052594},
        // z 80, m 5.58604, I0 1377.80: e 1.978 (bin 5), D 0.32435.
        {"low sun", 80.0, 300.0, 80.0, 80, 0.240409, 0.077549},
    };
    for (const Case& c : cases) {
        const double i0 = ExtraterrestrialIrradiance(c.day);
        const PerezBrightening f = PerezCoefficients(c.diffuse, c.directNormal, c.zenithDeg * kDegToRad, i0);
        EXPECT_NEAR(f.F1, c.f1, 1e-5) << c.sky;
        EXPECT_NEAR(f.F2, c.f2, 1e-5) << c.sky;
    }
    // No diffuse light, or a sun on the horizon: an isotropic sky.
    const PerezBrightening dark = PerezCoefficients(0.0, 500.0, 30.0 * kDegToRad, 1367.0);
    EXPECT_EQ(dark.F1, 0.0);
    EXPECT_EQ(dark.F2, 0.0);
    const PerezBrightening horizon = PerezCoefficients(50.0, 0.0, 90.0 * kDegToRad, 1367.0);
    EXPECT_EQ(horizon.F1, 0.0);
    EXPECT_EQ(horizon.F2, 0.0);
}

TEST(PerezSky, ClearSkyOnTheSunlitAndTheShadedWall) {
    // Sun due south at 60 degrees: the south wall sees it at 60 degrees of
    // incidence (cos 0.5); the north wall has it behind.
    const SkyHour hour = PrepareSkyHour(500.0, 800.0, 100.0, SunAt(60.0, 180.0), 172);
    const VerticalIrradiance south = VerticalSurfaceIrradiance(hour, kSouthWall, 0.2);
    EXPECT_NEAR(south.Beam, 400.0, 1e-9);
    // 100 ((1 - F1)/2 + F1 0.5/cos 30 + F2) with F1 0.518567, F2 0.167268.
    EXPECT_NEAR(south.SkyDiffuse, 70.7379, 1e-3);
    EXPECT_NEAR(south.GroundReflected, 50.0, 1e-9);
    const VerticalIrradiance north = VerticalSurfaceIrradiance(hour, kNorthWall, 0.2);
    EXPECT_EQ(north.Beam, 0.0);
    // Behind the wall the circumsolar part is lost: 100 ((1 - F1)/2 + F2).
    EXPECT_NEAR(north.SkyDiffuse, 40.7985, 1e-3);
    EXPECT_NEAR(north.Total(), 40.7985 + 50.0, 1e-3);
}

TEST(PerezSky, OvercastSkyOnTheWallFacingTheSunAndAway) {
    // Sun due east at 30 degrees of altitude (zenith 60) behind clouds.
    const SkyHour hour = PrepareSkyHour(300.0, 0.0, 300.0, SunAt(30.0, 90.0), 1);
    const VerticalIrradiance east = VerticalSurfaceIrradiance(hour, kEastWall, 0.24);
    EXPECT_EQ(east.Beam, 0.0);
    // 300 ((1 - F1)/2 + F1 cos 30 / cos 60 + F2) with F1 0.175706, F2 -0.052594.
    EXPECT_NEAR(east.SkyDiffuse, 199.1656, 1e-3);
    EXPECT_NEAR(east.GroundReflected, 36.0, 1e-9);
    EXPECT_NEAR(VerticalSurfaceIrradiance(hour, kWestWall, 0.24).SkyDiffuse, 107.8660, 1e-3);
}

TEST(PerezSky, WallWithTheSunBehindItGetsTheHorizontalDiffuseAndReflectedPartsOnly) {
    // Whatever the beam, a wall facing away from the sun receives the
    // diffuse horizontal irradiance transposed without its circumsolar part
    // plus the ground reflection.
    for (const double directNormal : {0.0, 200.0, 900.0}) {
        const SkyHour hour = PrepareSkyHour(600.0, directNormal, 150.0, SunAt(40.0, 200.0), 150);
        const PerezBrightening& f = hour.Brightening;
        const VerticalIrradiance away = VerticalSurfaceIrradiance(hour, WallFacing::Towards(20.0 * kDegToRad), 0.3);
        EXPECT_EQ(away.Beam, 0.0);
        EXPECT_NEAR(away.SkyDiffuse, std::max(0.0, 150.0 * ((1.0 - f.F1) / 2.0 + f.F2)), 1e-9);
        EXPECT_NEAR(away.GroundReflected, 0.3 * 600.0 / 2.0, 1e-9);
    }
}

TEST(PerezSky, SunBelowTheHorizonGivesNoBeamAndAnIsotropicSky) {
    // A sunrise hour whose middle is still before sunrise.
    const SkyHour hour = PrepareSkyHour(40.0, 150.0, 30.0, SunAt(-2.0, 90.0), 100);
    const VerticalIrradiance east = VerticalSurfaceIrradiance(hour, kEastWall, 0.2);
    EXPECT_EQ(east.Beam, 0.0);
    EXPECT_NEAR(east.SkyDiffuse, 15.0, 1e-12);
    EXPECT_NEAR(east.GroundReflected, 4.0, 1e-12);
}

TEST(PerezSky, GroundReflectionIsHalfTheAlbedoTimesTheGlobal) {
    const SkyHour hour = PrepareSkyHour(640.0, 700.0, 120.0, SunAt(50.0, 150.0), 120);
    const double zero = VerticalSurfaceIrradiance(hour, kSouthWall, 0.0).Total();
    for (const double albedo : {0.04, 0.24, 0.85}) {
        const VerticalIrradiance wall = VerticalSurfaceIrradiance(hour, kSouthWall, albedo);
        EXPECT_NEAR(wall.GroundReflected, albedo * 320.0, 1e-9);
        EXPECT_NEAR(wall.Total() - zero, albedo * 320.0, 1e-9);
    }
}

struct YearFixture {
    std::unique_ptr<ClimateYear> year = std::make_unique<ClimateYear>();
    ConstantTables tables;

    YearFixture() { BuildCalendarTables(tables); }

    void Fill(float global, float directNormal, float diffuse) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= 31; ++d) {
                for (int h = 1; h <= 24; ++h) {
                    year->HourGlobal[m][d][h] = global;
                    year->HourDirectNormal[m][d][h] = directNormal;
                    year->HourDiffuse[m][d][h] = diffuse;
                }
            }
        }
    }
};

TEST(WallIrradiation, ReflectionOnlyYearGivesTheSameDailySumOnEveryWall) {
    // 200 W/m2 global, no diffuse nor beam, albedo 0.2: 20 W/m2 on every
    // wall for 24 hours, 0.48 kWh/m2 per day in every month and the year.
    YearFixture fixture;
    fixture.year->Latitude = 38.0F;
    fixture.Fill(200.0F, 0.0F, 0.0F);
    const WallIrradiationTable table = ComputeWallIrradiation(*fixture.year, fixture.tables, 0.2);
    for (int month = 1; month <= 13; ++month) {
        for (int wall = 0; wall < kWallCount; ++wall) EXPECT_NEAR(table[month][wall], 0.48, 1e-12);
    }
}

TEST(WallIrradiation, MissingValuesCountAsZero) {
    YearFixture fixture;
    fixture.Fill(9999.0F, 9999.0F, 9999.0F);
    fixture.year->HourGlobal[3][4][12] = -5.0F;
    fixture.year->HourDirectNormal[3][4][12] = std::nanf("");
    const WallIrradiationTable table = ComputeWallIrradiation(*fixture.year, fixture.tables, 0.5);
    for (int month = 1; month <= 13; ++month) {
        for (int wall = 0; wall < kWallCount; ++wall) EXPECT_EQ(table[month][wall], 0.0);
    }
}

TEST(WallIrradiation, BeamFavoursTheEquatorFacingWallAndMirrorsEastAndWest) {
    // A constant beam at a site on its zone meridian, where the hour middles
    // fall symmetrically about solar noon up to the equation of time.
    YearFixture fixture;
    fixture.year->Latitude = 45.0F;
    fixture.year->Longitude = 15.0F;
    fixture.year->TimeZone = 1.0F;
    fixture.Fill(0.0F, 500.0F, 0.0F);
    const WallIrradiationTable north = ComputeWallIrradiation(*fixture.year, fixture.tables, 0.0);
    const auto& year = north[13];
    EXPECT_GT(year[4], year[2]);  // S above E
    EXPECT_GT(year[2], year[0]);  // E above N
    EXPECT_NEAR(year[2] / year[6], 1.0, 0.02);
    EXPECT_NEAR(year[1] / year[7], 1.0, 0.02);
    // North walls see the sun only in summer (mornings and evenings).
    EXPECT_GT(north[6][0], 0.3);
    EXPECT_EQ(north[12][0], 0.0);
    // South of the equator the roles of N and S swap.
    fixture.year->Latitude = -45.0F;
    const WallIrradiationTable south = ComputeWallIrradiation(*fixture.year, fixture.tables, 0.0);
    EXPECT_NEAR(south[13][0], year[4], 0.02 * year[4]);
    EXPECT_EQ(south[6][4], 0.0);
}

}  // namespace
}  // namespace klimora
