/*
 * Checks that setting an elevation clamps and rounds it and derives the pressure in kPa and Pa. It
 * also checks that start-up without a station database still builds the calendar, names, colours
 * and declination tables, and that message lines are joined with carriage returns.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/workspace.h"
#include "data/startup_without_database.h"

namespace klimora {
namespace {

TEST(ClimateYear, ElevationIsClampedAndPressuresFollow) {
    struct Case {
        double elevation;
        int stored;
        float kiloPascal;
    };
    // Elevations are clamped to 0..5000 and rounded half to even, so 100.5 stores 100; 101.325 kPa
    // is the pressure at sea level.
    const Case cases[] = {{0, 0, 101.325F},  {250, 250, 98.358F},   {5000, 5000, 54.020F},
                          {-5, 0, 101.325F}, {6000, 5000, 54.020F}, {100.5, 100, 100.129F}};
    for (const Case& c : cases) {
        ClimateYear year;
        SetElevation(year, c.elevation);
        EXPECT_EQ(year.Elevation, c.stored) << c.elevation;
        EXPECT_NEAR(year.PressureKPa, c.kiloPascal, 0.0015) << c.elevation;
        EXPECT_FLOAT_EQ(year.PressurePa, year.PressureKPa * 1000.0F) << c.elevation;
    }
}

TEST(StartUp, BuildsCalendarAndTablesInPlace) {
    auto workspace = std::make_unique<Workspace>();
    StartUpWithoutDatabase(*workspace);
    EXPECT_FALSE(workspace->Database.Available) << "a skipped database stays unavailable";
    EXPECT_NEAR(workspace->Tables.Declination[172], 23.4354F, 0.06F);
    const ConstantTables& tables = workspace->Tables;
    EXPECT_DOUBLE_EQ(tables.Pi, 3.14159265358979323846);
    // The calendar has 365 days: 334 come before December, whose 31 days reach 365.
    EXPECT_EQ(tables.MonthStart[12], 334);
    EXPECT_EQ(tables.MonthStart[12] + tables.MonthDays[12], 365);
    EXPECT_EQ(MonthOfDay(tables, 60), 3);  // day 60 is 1 March in every year
    EXPECT_EQ(DayOfYearOf(tables, 3, 1), 60);
    EXPECT_EQ(MonthOfDay(tables, 1), 1);
    EXPECT_EQ(MonthOfDay(tables, 365), 12);
    // Index 13 labels the whole year.
    EXPECT_EQ(tables.MonthName[13], "Year");
    EXPECT_EQ(tables.ZoneColor[7], RGB(0, 128, 255));
    EXPECT_EQ(tables.StrategyName[3], "Thermal Inertia (Heating)");
    EXPECT_EQ(tables.UnitDegC, "\u00B0C");
    EXPECT_FLOAT_EQ(tables.AlbedoValue[12], 0.24F);
    EXPECT_NEAR(tables.Declination[172], 23.4354F, 0.06F);
    EXPECT_NEAR(tables.Declination[356], -23.4351F, 0.06F);
    EXPECT_EQ(workspace->State.SeasonCount, 5);
    EXPECT_EQ(workspace->State.ZoomState, 1);
    EXPECT_TRUE(workspace->Year.StationTitle.empty());
}

TEST(AppState, MessageLinesJoinWithCarriageReturns) {
    AppState state;
    state.SetMessage(
        {" The format of the EPW file is wrong. ", " The number of columns should be 32 or 35. "});
    EXPECT_EQ(state.MsgCount, 2);
    // The blanks at both ends of each line survive, and only a carriage return goes between lines.
    EXPECT_EQ(state.MessageText(),
              " The format of the EPW file is wrong. \r The number of columns should be 32 or 35. ");
}

}  // namespace
}  // namespace klimora
