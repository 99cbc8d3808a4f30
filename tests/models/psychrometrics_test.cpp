/*
 * Checks the Psychrometrics functions against reference values at sea level, the split of the ice
 * and water curves below 0 degC, and their dependence on the year's pressure as SetElevation
 * changes it. Inverse pairs must round trip from -24 to 44 degC at elevations up to 5000 m, and
 * the wet-bulb and dry-bulb searches must land on their own lines across the chart. Inputs outside
 * the searches' domain must give NaN rather than a number. Each test builds an Air, whose
 * constructor fills the saturation coefficients and sets the elevation before any function is
 * called.
 */
#include "models/psychrometrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace klimora {
namespace {

// Holds the year and tables that psy is built on. They are declared first so they exist when psy
// is initialised, and later changes to the year's pressure reach psy without rebuilding it.
struct Air {
    ClimateYear year;
    ConstantTables tables;
    Psychrometrics psy{year, tables};

    explicit Air(double elevation) {
        BuildSaturationCoefficients(tables);
        SetElevation(year, elevation);
    }
};

// A labelled call, its expected value, and the allowed error.
struct Reference {
    const char* what;
    float (*evaluate)(const Psychrometrics&);
    double expected;
    double tolerance;
};

TEST(Psychrometrics, ReferenceValuesAtSeaLevel) {
    const auto air = std::make_unique<Air>(0);
    const Reference cases[] = {
        {"FPvsPa(20)", [](const Psychrometrics& p) { return p.FPvsPa(20); }, 2338.8, 0.5},
        {"FPvsPa(0) over water", [](const Psychrometrics& p) { return p.FPvsPa(0); }, 611.2, 0.1},
        {"FPvsPa(-10) over ice", [](const Psychrometrics& p) { return p.FPvsPa(-10); }, 259.9, 0.2},
        {"FTSat(0)", [](const Psychrometrics& p) { return p.FTSat(0); }, 3.79, 0.01},
        {"FTSat(20)", [](const Psychrometrics& p) { return p.FTSat(20); }, 14.75, 0.01},
        {"FTSat(25)", [](const Psychrometrics& p) { return p.FTSat(25); }, 20.16, 0.01},
        {"FTSat(44)", [](const Psychrometrics& p) { return p.FTSat(44); }, 61.7, 0.1},
        {"FUR(20, 7.35)", [](const Psychrometrics& p) { return p.FUR(20, 7.35F); }, 0.504, 0.001},
        {"FTax1(20, 0.5)", [](const Psychrometrics& p) { return p.FTax1(20, 0.5F); }, 7.29, 0.01},
        {"FTax(25, 18)", [](const Psychrometrics& p) { return p.FTax(25, 18); }, 10.07, 0.01},
        {"FTBU(20, 4)", [](const Psychrometrics& p) { return p.FTBU(20, 4); }, 10.43, 0.01},
        {"FTBS(20, 10.43, 0.01)", [](const Psychrometrics& p) { return p.FTBS(20, 10.43F, 0.01F); }, 29.86,
         0.01},
        {"FVE(20, 10)", [](const Psychrometrics& p) { return p.FVE(20, 10); }, 0.844, 0.001},
        {"FTorv(2.3388)", [](const Psychrometrics& p) { return p.FTorv(2.3388F); }, 20.01, 0.01},
        {"DewPointOf(FTSat(20))", [](const Psychrometrics& p) { return p.DewPointOf(p.FTSat(20)); }, 20.0,
         0.05},
    };
    for (const Reference& reference : cases) {
        EXPECT_NEAR(reference.evaluate(air->psy), reference.expected, reference.tolerance) << reference.what;
    }
}

TEST(Psychrometrics, IceAndWaterMeetAtZeroAndSplitBelowIt) {
    const auto air = std::make_unique<Air>(0);
    // Just below 0 degC the ice curve lies just below the water curve; at
    // -10 degC it lies about 10 % below supercooled water (286.5 Pa).
    EXPECT_LT(air->psy.FPvsPa(-0.01F), air->psy.FPvsPa(0.0F));
    // At the joint, the two curves differ by less than 1 Pa.
    EXPECT_NEAR(air->psy.FPvsPa(-0.01F), air->psy.FPvsPa(0.0F), 1.0);
    EXPECT_LT(air->psy.FPvsPa(-10.0F) / 286.5, 0.92);
}

TEST(Psychrometrics, ReadsThePressureOfTheYearLive) {
    auto air = std::make_unique<Air>(0);
    EXPECT_FLOAT_EQ(air->year.PressureKPa, 101.325F);
    const float seaLevel = air->psy.FTSat(20);
    // Raising the elevation after construction: psy must pick up the new pressure of about 54 kPa
    // on its next call.
    SetElevation(air->year, 5000);
    EXPECT_NEAR(air->year.PressureKPa, 54.020, 0.0005);
    EXPECT_NEAR(air->psy.FTSat(20), 28.2, 0.05);
    // The lower pressure raises FTSat(20) from 14.75 at sea level to about 28.2, more than 1.9
    // times as much.
    EXPECT_GT(air->psy.FTSat(20), 1.9F * seaLevel);
    SetElevation(air->year, 250);
    EXPECT_NEAR(air->psy.PressureKPa(), 98.358, 0.0005);
}

TEST(Psychrometrics, AYearWithoutPressureWorksAtSeaLevel) {
    auto air = std::make_unique<Air>(0);
    const float seaLevel = air->psy.FTSat(20);
    // Both pressure fields are zeroed, and psy falls back to 101.325 kPa, so results match the
    // sea-level ones.
    air->year.PressureKPa = 0.0F;
    air->year.PressurePa = 0.0F;
    EXPECT_FLOAT_EQ(air->psy.PressureKPa(), 101.325F);
    EXPECT_FLOAT_EQ(air->psy.PressurePa(), 101325.0F);
    EXPECT_FLOAT_EQ(air->psy.FTSat(20), seaLevel);
    EXPECT_NEAR(air->psy.FUR(20, 7.35F), 0.504, 0.001);
}

TEST(Psychrometrics, InverseFunctionsRoundTrip) {
    for (const double elevation : {0.0, 2500.0, 5000.0}) {
        const auto air = std::make_unique<Air>(elevation);
        const Psychrometrics& psy = air->psy;
        // Eighteen temperatures in 4-degree steps; the steps are exact in float, so 44 is reached.
        for (float t = -24.0F; t <= 44.0F; t += 4.0F) {
            for (const float phi : {0.1F, 0.5F, 0.9F}) {
                // FTax1 followed by FUR must give phi back within 1e-5.
                EXPECT_NEAR(psy.FUR(t, psy.FTax1(t, phi)), phi, 1e-5) << t << " degC " << phi;
            }
            for (const float w : {1.0F, 10.0F, 25.0F}) {
                // FVE followed by FTVE must give the temperature back within 1e-4.
                EXPECT_NEAR(psy.FTVE(w, psy.FVE(t, w)), t, 1e-4) << t << " degC " << w << " g/kg";
            }
        }
    }
}

// Over the whole chart, at both ends of the elevation range, the wet-bulb
// search ends on the wet-bulb line of its point and the dry-bulb search
// comes back to the point's temperature.
TEST(Psychrometrics, SearchesEndOnTheirLineAcrossTheChart) {
    for (const double elevation : {0.0, 5000.0}) {
        const auto air = std::make_unique<Air>(elevation);
        const Psychrometrics& psy = air->psy;
        for (float t = -24.0F; t <= 44.0F; t += 2.0F) {
            // Humidities run up to FTSat(t) but never past 28 g/kg.
            const float saturated = std::min(psy.FTSat(t), 28.0F);
            // Shares 0.05, 0.2 and so on up to 0.95, which gives seven points per temperature.
            for (float share = 0.05F; share <= 1.0F; share += 0.15F) {
                const float w = share * saturated;
                const float wetBulb = psy.FTBU(t, w);
                ASSERT_TRUE(std::isfinite(wetBulb)) << t << " degC " << w << " g/kg at " << elevation;
                // Putting the found wet bulb back into FTax must return w within 0.03 g/kg.
                EXPECT_LT(std::abs(psy.FTax(t, wetBulb) - w), 0.03F) << t << " degC " << w << " g/kg";
                EXPECT_LE(wetBulb, t + 0.05F);
                // The dry-bulb search is given t - 5 as its first argument and must still come
                // back to t within 0.2 degrees.
                const float dryBulb = psy.FTBS(t - 5.0F, wetBulb, w);
                ASSERT_TRUE(std::isfinite(dryBulb)) << t << " degC " << w << " g/kg at " << elevation;
                EXPECT_LE(std::abs(psy.FTax(dryBulb, wetBulb) - w), 0.015F);
                EXPECT_NEAR(dryBulb, t, 0.2F);
            }
        }
    }
}

TEST(Psychrometrics, SearchesOutsideTheirDomainEndWithNoResult) {
    const auto air = std::make_unique<Air>(0);
    const Psychrometrics& psy = air->psy;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Point {
        float t, w;
    };
    // Zero, negative, NaN, infinite and 5000 g/kg humidities, NaN and infinite temperatures, and
    // -60 and 150 degC must each make both searches return NaN.
    for (const Point p : {Point{20, 0}, Point{20, -3}, Point{20, nan}, Point{20, inf}, Point{20, 5000},
                          Point{nan, 4}, Point{inf, 4}, Point{-60, 1}, Point{150, 4}}) {
        EXPECT_TRUE(std::isnan(psy.FTBU(p.t, p.w))) << "FTBU(" << p.t << ", " << p.w << ")";
        EXPECT_TRUE(std::isnan(psy.FTBS(p.t, 10, p.w))) << "FTBS(" << p.t << ", 10, " << p.w << ")";
    }
    for (const float wetBulb : {nan, inf, -60.0F, 500.0F}) {
        EXPECT_TRUE(std::isnan(psy.FTBS(20, wetBulb, 4))) << "FTBS(20, " << wetBulb << ", 4)";
    }
    // A wet-bulb line that never comes down to w inside the domain: the
    // search climbs out of it and stops instead of running on.
    EXPECT_TRUE(std::isnan(psy.FTBS(20, 90, 0.01F)));
    // Supersaturated air still has a wet-bulb temperature above t.
    const float supersaturated = psy.FTBU(20, 30);
    ASSERT_TRUE(std::isfinite(supersaturated));
    EXPECT_LT(std::abs(psy.FTax(20, supersaturated) - 30.0F), 0.03F);
}

}  // namespace
}  // namespace klimora
