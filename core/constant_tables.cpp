/*
 * Fills the start-up ConstantTables group by group (angle constants, unit texts, calendar,
 * saturation coefficients, colours and strategy names, temperature bands, albedos) and converts
 * between day of year and month. Each builder writes only its own fields, so they can run in any
 * order. MonthOfDay and DayOfYearOf read MonthStart, so BuildCalendarTables must have run before
 * either is called.
 */
#include "core/constant_tables.h"

#include "core/angles.h"

namespace klimora {

void BuildAngleConstants(ConstantTables& tables) {
    // 4 x arctan(1) rounds to the same double as kPi; the tables carry the
    // shared constants so every angle conversion agrees.
    tables.Pi = kPi;
    tables.DegToRad = kDegToRad;
    tables.RadToDeg = kRadToDeg;
}

void BuildUnitTexts(ConstantTables& tables) {
    tables.UnitDegC = "\u00B0C";
    tables.UnitSquared = "\u00B2";
    tables.UnitCubed = "\u00B3";
}

void BuildCalendarTables(ConstantTables& tables) {
    // Entry 0 is a filler so month numbers index directly; February has 28 days, so the months sum
    // to 365.
    constexpr std::array<std::int16_t, 13> kDays{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    constexpr std::array<const char*, 14> kNames{"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec", "Year"};
    // Running total of the days before each month: January starts at 0, February at 31 and March
    // at 59; the total ends at 365.
    std::int16_t daysBefore = 0;
    for (int month = 1; month <= 12; ++month) {
        tables.MonthDays[month] = kDays[month];
        tables.MonthStart[month] = daysBefore;
        daysBefore = static_cast<std::int16_t>(daysBefore + kDays[month]);
    }
    // Index 0 stays empty and index 13 holds the "Year" entry, so MonthName has one more slot than
    // the month tables.
    for (int month = 0; month <= 13; ++month) tables.MonthName[month] = kNames[month];
}

void BuildSaturationCoefficients(ConstantTables& tables) {
    // Hyland-Wexler: 1..7 over ice, 8..13 over water.
    tables.SaturationCoefficients = {0.0,          -5674.5359,    6.3925247,     -0.009677843, 6.2215701e-7,
                                     2.0747825e-9, -9.484024e-13, 4.1635019,     -5800.2206,   1.3914993,
                                     -0.048640239, 4.1764768e-5,  -1.4452093e-8, 6.5459673};
}

void BuildColourAndStrategyTables(ConstantTables& tables) {
    // Entry 0 is black and entries 1..5 match kSeasonCount.
    tables.SeasonColor = {kBlack,           RGB(255, 0, 0), RGB(0, 192, 0),
                          RGB(255, 178, 0), RGB(0, 0, 255), RGB(192, 192, 192)};
    tables.ZoneColor = {kBlack,           RGB(128, 0, 0),     RGB(255, 0, 0),
                        RGB(255, 0, 255), RGB(0, 128, 0),     RGB(255, 255, 0),
                        RGB(0, 255, 0),   RGB(0, 128, 255),   RGB(192, 192, 192),
                        RGB(0, 0, 255),   RGB(128, 128, 128), RGB(0, 0, 128),
                        RGB(0, 255, 255)};
    // Entry 0 is empty, followed by the kStrategyCount names numbered 1..10.
    tables.StrategyName = {"",
                           "Artificial Heating",
                           "Solar Heating",
                           "Thermal Inertia (Heating)",
                           "Air Humidification",
                           "Thermal Comfort",
                           "Ventilation",
                           "Night Ventilation",
                           "Thermal Inertia (Cooling)",
                           "Evaporative Cooling",
                           "Artificial Cooling"};
}

void BuildTemperatureBands(ConstantTables& tables) {
    // Entry 0 is a filler; the four bands use indices 1..4.
    tables.TminBandBase = {0.0F, -48.4F, -27.6F, -6.8F, 14.0F};
    tables.TmaxBandBase = {0.0F, -46.5F, -22.1F, 2.3F, 26.7F};
}

void BuildAlbedoTable(ConstantTables& tables) {
    struct Row {
        const char* name;
        float albedo;
    };
    // The names keep their dot leaders exactly as the options list shows them.
    constexpr std::array<Row, kAlbedoCount> kRows{{
        {"Fresh asphalt ...................", 0.04F},
        {"Water (sea) ......................", 0.06F},
        {"Dark and wet soil .............", 0.08F},
        {"Gray and wet soil .............", 0.11F},
        {"Warn asphalt ...................", 0.12F},
        {"Stone ...............................", 0.13F},
        {"Dark and dry soil ..............", 0.14F},
        {"Plowed and wet field ........", 0.14F},
        {"Dense and high pasture ...", 0.19F},
        {"Densely built area .............", 0.20F},
        {"Warn concrete .................", 0.22F},
        {"Grass ................................", 0.24F},
        {"Dark built surface .............", 0.27F},
        {"Gray and dry soil ...............", 0.28F},
        {"Light soil ...........................", 0.30F},
        {"Died leaves ......................", 0.30F},
        {"White sand .......................", 0.37F},
        {"Ice (sea) ...........................", 0.38F},
        {"Sand of river .....................", 0.43F},
        {"New concrete ...................", 0.50F},
        {"Snow ................................", 0.55F},
        {"Light built surface .............", 0.60F},
        {"Fresh snow .......................", 0.85F},
    }};
    // Shifts the zero-based rows into the 1-based tables, so AlbedoName[0] stays empty and
    // AlbedoValue[0] stays 0.
    for (int i = 1; i <= kAlbedoCount; ++i) {
        tables.AlbedoName[i] = kRows[i - 1].name;
        tables.AlbedoValue[i] = kRows[i - 1].albedo;
    }
}

// Walks down from December while the month starts on or after the day. Day 59 passes March
// (MonthStart 59) and stops at February (31); day 60 gives March. Days below 1 give 1 and days
// above 365 give 12, with no error.
int MonthOfDay(const ConstantTables& tables, int dayOfYear) {
    int month = 12;
    while (month > 1 && tables.MonthStart[month] >= dayOfYear) --month;
    return month;
}

// Has no range check. March 1 gives 59 + 1 = 60, which MonthOfDay maps back to March.
int DayOfYearOf(const ConstantTables& tables, int month, int dayOfMonth) {
    return tables.MonthStart[month] + dayOfMonth;
}

}  // namespace klimora
