#pragma once

#include "core/climate_year.h"
#include "core/constant_tables.h"

namespace klimora {

// Moist-air relations at the atmospheric pressure of a climate year.
//
// Units: temperatures in degC, humidity ratios in g of water per kg of dry
// air, relative humidity as a fraction 0..1, specific volume in m3 per kg of
// dry air. Arithmetic is in double precision and every result is rounded
// once to single precision.
//
// The object keeps a reference to the year and reads its pressure on every
// call, so a change of elevation is seen at once. A year whose pressure has
// not been set yet (0 before the first load) is treated as lying at 0 m.
class Psychrometrics {
public:
    Psychrometrics(const ClimateYear& year, const ConstantTables& tables);

    // The pressure the functions work at (kPa and Pa).
    float PressureKPa() const;
    float PressurePa() const;

    // Saturation vapour pressure (Pa) over ice below 0 degC, over water from 0 degC.
    float FPvsPa(float t) const;
    // Humidity ratio at saturation.
    float FTSat(float t) const;
    // Relative humidity of humidity ratio w at temperature t.
    float FUR(float t, float w) const;
    // Humidity ratio of relative humidity phi at temperature t (inverse of FUR).
    float FTax1(float t, float phi) const;
    // Dew point of a vapour pressure pv in kPa.
    float FTorv(float pv) const;
    // Humidity ratio on the wet-bulb line of twb at dry-bulb temperature t.
    float FTax(float t, float twb) const;
    // Wet-bulb temperature of (t, w); NaN outside the search domain below.
    float FTBU(float t, float w) const;
    // Dry-bulb temperature at humidity ratio w on the wet-bulb line of twb,
    // searched from tStart; NaN outside the search domain below.
    float FTBS(float tStart, float twb, float w) const;
    // Specific volume of (t, w).
    float FVE(float t, float w) const;
    // Dry-bulb temperature of humidity ratio w at specific volume v.
    float FTVE(float w, float v) const;

    // Dew point of a humidity ratio, through its relative humidity at 44 degC.
    float DewPointOf(float w) const;

    // The two searches accept temperatures in this range and humidity ratios
    // above 0 up to kMaxSearchHumidity; the chart stays well inside it.
    static constexpr float kMinSearchTemperature = -50.0F;
    static constexpr float kMaxSearchTemperature = 100.0F;
    static constexpr float kMaxSearchHumidity = 1000.0F;

private:
    double EnhancementFactor(double t) const;
    double WetBulbHumidity(double t, float twb) const;

    const ClimateYear& year_;
    const ConstantTables& tables_;
};

}  // namespace klimora
