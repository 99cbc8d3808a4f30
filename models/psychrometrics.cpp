/*
 * Psychrometric relations for moist air at a climate year's pressure, with humidity ratios in g/kg
 * and temperatures in degC. Saturation vapour pressure comes from the coefficient table: one
 * formula over ice below 0 degC and another over water. The enhancement factor, saturation
 * humidity, relative humidity and its inverse all build on it. The wet-bulb and dry-bulb searches
 * step along lines from WetBulbHumidity and return NaN outside the search domain or when the step
 * limit runs out.
 */
#include "models/psychrometrics.h"

#include <cmath>
#include <limits>

namespace klimora {
namespace {

constexpr double kKelvin = 273.15;
constexpr float kNoResult = std::numeric_limits<float>::quiet_NaN();
// Step limits of the two searches. Inside the search domain they end after a
// few hundred steps; the limits only stop a search that could not converge.
constexpr int kMaxSearchSteps = 100000;

bool InRange(float value, float low, float high) {
    return value >= low && value <= high;
}

bool InSearchDomain(float t, float w) {
    return InRange(t, Psychrometrics::kMinSearchTemperature, Psychrometrics::kMaxSearchTemperature) &&
           w > 0.0F && w <= Psychrometrics::kMaxSearchHumidity;
}

}  // namespace

Psychrometrics::Psychrometrics(const ClimateYear& year, const ConstantTables& tables)
    : year_(year), tables_(tables) {}

float Psychrometrics::PressureKPa() const {
    // A year pressure of zero or below falls back to PressureKPaAt(0). PressurePa makes the same
    // test, so both units use the same pressure.
    return year_.PressureKPa > 0.0F ? year_.PressureKPa : PressureKPaAt(0);
}

float Psychrometrics::PressurePa() const {
    return year_.PressureKPa > 0.0F ? year_.PressurePa
                                    : static_cast<float>(static_cast<double>(PressureKPaAt(0)) * 1000.0);
}

float Psychrometrics::FPvsPa(float t) const {
    const auto& c = tables_.SaturationCoefficients;
    const double kelvin = static_cast<double>(t) + kKelvin;
    double logP = 0.0;
    if (kelvin < kKelvin) {
        // Below 273.15 K coefficients 1 to 7 are used, from 0 degC up coefficients 8 to 13; index
        // 0 is never read.
        logP = c[1] / kelvin + c[2] + kelvin * (c[3] + kelvin * (c[4] + kelvin * (c[5] + kelvin * c[6]))) +
               c[7] * std::log(kelvin);
    } else {
        logP = c[8] / kelvin + c[9] + kelvin * (c[10] + kelvin * (c[11] + kelvin * c[12])) +
               c[13] * std::log(kelvin);
    }
    return static_cast<float>(std::exp(logP));
}

double Psychrometrics::EnhancementFactor(double t) const {
    const double p = PressureKPa();
    const double f0 = 1.03912 - 0.03995 * std::exp(-p / 797.40363);
    const double a = 2.74593e-6 * std::exp(p / 126.23287);
    const double b = 0.02719 * std::exp(p / 136.19029) + 29.58891;
    return f0 + a * std::exp(-t / b);
}

float Psychrometrics::FTSat(float t) const {
    const double pws = FPvsPa(t);
    // 621.98 is 1000 times the water to dry air molar mass ratio, which gives the saturation
    // humidity ratio in g/kg.
    return static_cast<float>(621.98 * EnhancementFactor(t) * pws / (PressurePa() - pws));
}

float Psychrometrics::FUR(float t, float w) const {
    // mu is the degree of saturation w / ws; the result is relative humidity as a fraction, not a
    // percentage.
    const double mu = static_cast<double>(w) / FTSat(t);
    const double x = EnhancementFactor(t) * FPvsPa(t) / PressurePa();
    return static_cast<float>(mu / (1.0 - (1.0 - mu) * x));
}

float Psychrometrics::FTax1(float t, float phi) const {
    const double x = EnhancementFactor(t) * FPvsPa(t) / PressurePa();
    // Inverts FUR: relative humidity phi, as a fraction, back to degree of saturation, which is
    // then multiplied by the saturation humidity.
    const double mu = phi * (1.0 - x) / (1.0 - phi * x);
    return static_cast<float>(FTSat(t) * mu);
}

float Psychrometrics::FTorv(float pv) const {
    const double a = std::log(static_cast<double>(pv));
    return static_cast<float>(6.54 + 14.526 * a + 0.7389 * a * a + 0.09486 * a * a * a +
                              0.4569 * std::pow(static_cast<double>(pv), 0.1984));
}

double Psychrometrics::WetBulbHumidity(double t, float twb) const {
    // Saturation humidity at the wet-bulb temperature in kg/kg, rounded to float before use; the
    // result is in g/kg.
    const double saturated = static_cast<float>(FTSat(twb) / 1000.0);
    return 1000.0 * ((2501.0 - 2.381 * twb) * saturated - 1.006 * (t - twb)) /
           (2501.0 + 1.805 * t - 4.186 * twb);
}

float Psychrometrics::FTax(float t, float twb) const {
    return static_cast<float>(WetBulbHumidity(t, twb));
}

float Psychrometrics::FTBU(float t, float w) const {
    if (!InSearchDomain(t, w)) return kNoResult;
    const double rh = 100.0 * FUR(t, w);
    const auto pv = static_cast<float>(rh / 100.0 * FPvsPa(t) / 1000.0);
    // The first guess lies halfway between the dry-bulb temperature and the dew point of the
    // vapour pressure in kPa.
    auto wetBulb = static_cast<float>((static_cast<double>(t) + FTorv(pv)) / 2.0);
    // Coarse stage: whole degrees down until the wet-bulb line lies at or below w.
    int steps = 0;
    while (WetBulbHumidity(t, wetBulb) > w) {
        if (++steps > kMaxSearchSteps || wetBulb < kMinSearchTemperature) return kNoResult;
        wetBulb -= 1.0F;
    }
    // Fine stage: hundredths of a degree towards w until within 0.03 g/kg.
    for (steps = 0; steps <= kMaxSearchSteps; ++steps) {
        const double error = WetBulbHumidity(t, wetBulb) - w;
        if (std::abs(error) < 0.03) return wetBulb;
        wetBulb += error > 0.0 ? -0.01F : 0.01F;
    }
    return kNoResult;
}

float Psychrometrics::FTBS(float tStart, float twb, float w) const {
    if (!InSearchDomain(tStart, w) || !InRange(twb, kMinSearchTemperature, kMaxSearchTemperature)) {
        return kNoResult;
    }
    // Up in steps of 2 degC while the wet-bulb line lies above w, then back
    // down in steps of 0.005 degC until it lies within 0.01 g/kg of w.
    float dryBulb = tStart;
    for (int steps = 0;
         steps <= kMaxSearchSteps && InRange(dryBulb, kMinSearchTemperature, kMaxSearchTemperature);
         ++steps) {
        const float lineHumidity = FTax(dryBulb, twb);
        if (std::abs(lineHumidity - w) <= 0.01F) return dryBulb;
        if (lineHumidity > w) {
            dryBulb += 2.0F;
        } else if (w - lineHumidity <= 0.015F) {
            return dryBulb;
        } else {
            dryBulb -= 0.005F;
        }
    }
    return kNoResult;
}

float Psychrometrics::FVE(float t, float w) const {
    // Ideal-gas specific volume in m3/kg of dry air: 0.2871 kJ/(kg K) for dry air, with 1.6078
    // weighting the vapour, over the pressure in kPa.
    return static_cast<float>((w / 1000.0 * 1.6078 + 1.0) * ((t + kKelvin) * 0.2871) / PressureKPa());
}

float Psychrometrics::FTVE(float w, float v) const {
    return static_cast<float>(static_cast<double>(PressureKPa()) * v / (w / 1000.0 * 1.6078 + 1.0) / 0.2871 -
                              kKelvin);
}

float Psychrometrics::DewPointOf(float w) const {
    const float hottest = 44.0F;
    // The vapour pressure of w is taken at a fixed 44 degC as relative humidity times saturation
    // pressure, in kPa; FTorv turns it into a dew point.
    return FTorv(static_cast<float>(static_cast<double>(FUR(hottest, w)) * FPvsPa(hottest) / 1000.0));
}

}  // namespace klimora
