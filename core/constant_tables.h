#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/colour.h"

namespace klimora {

constexpr int kStrategyCount = 10;
constexpr int kSeasonCount = 5;
constexpr int kAlbedoCount = 23;

// The constant tables that start-up builds once. Every table is declared
// from 0 and used from 1.
struct ConstantTables {
    double Pi = 0.0;
    double DegToRad = 0.0;
    double RadToDeg = 0.0;

    std::string UnitDegC;     // degree sign followed by "C"
    std::string UnitSquared;  // superscript two
    std::string UnitCubed;    // superscript three

    std::array<std::int16_t, 13> MonthStart{};
    std::array<std::int16_t, 13> MonthDays{};
    std::array<std::string, 14> MonthName{};

    std::array<std::string, kStrategyCount + 1> StrategyName{};
    std::array<Colour, kSeasonCount + 1> SeasonColor{};
    std::array<Colour, 13> ZoneColor{};

    std::array<double, 14> SaturationCoefficients{};

    std::array<float, 5> TminBandBase{};
    std::array<float, 5> TmaxBandBase{};

    std::array<std::string, kAlbedoCount + 1> AlbedoName{};
    std::array<float, kAlbedoCount + 1> AlbedoValue{};

    // Twips per screen pixel (15 on a 96-dpi screen).
    float ScaleX = 15.0F;
    float ScaleY = 15.0F;

    // Solar declination in degrees of each day of year 1..365.
    std::array<float, 366> Declination{};
};

// Each function fills one group of tables; start-up calls them in its order.
void BuildAngleConstants(ConstantTables& tables);
void BuildUnitTexts(ConstantTables& tables);
void BuildCalendarTables(ConstantTables& tables);
void BuildSaturationCoefficients(ConstantTables& tables);
void BuildColourAndStrategyTables(ConstantTables& tables);
void BuildTemperatureBands(ConstantTables& tables);
void BuildAlbedoTable(ConstantTables& tables);

// Day of year 1..365 to month 1..12 and day of month, and back.
int MonthOfDay(const ConstantTables& tables, int dayOfYear);
int DayOfYearOf(const ConstantTables& tables, int month, int dayOfMonth);

}  // namespace klimora
