/*
 * Feeds EPW texts written by EpwFixture through ReadEpwText and ReadEpwFile and checks the
 * ClimateYear they fill. Some tests check that every hourly record reaches the slot of its date
 * across column counts, line ends, byte order marks, blanks, leap years and long header lines, and
 * that slots a read does not fill keep their values. Others check the location line and the daily,
 * monthly, annual and wind tables derived after reading. The rest feed broken texts and paths, and
 * require the stated message lines while the year loaded before stays byte for byte the same.
 */
#include "data/epw/epw_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <numeric>

#include "data/epw/weather_text.h"
#include "data/startup.h"
#include "tests/data/epw_fixture.h"
#include "tests/support/test_paths.h"

namespace klimora {
namespace {

using test::EpwFixture;
using test::HourValues;

constexpr int kFirstRecordLine = 9;

// Runs the full StartUp, so the tables a read relies on exist.
std::unique_ptr<Workspace> StartedWorkspace() {
    auto workspace = std::make_unique<Workspace>();
    StartUp(*workspace);
    return workspace;
}

TEST(EpwReader, PutsEveryRecordInTheSlotOfItsDate) {
    struct Case {
        const char* name;
        int columns;
        const char* lineEnd;
        bool byteOrderMark;
        bool blanks;
        bool leapYear;
        std::size_t commentLength = 0;  // of a long COMMENTS 1 line, when not 0
    };
    // The cases mix 32 and 35 columns, LF, CRLF and lone CR line ends, a byte order mark, blanks
    // around numbers, leap years and long header lines.
    const Case cases[] = {{"32 columns, LF", 32, "\n", false, false, false},
                          {"35 columns, CRLF, BOM, blanks", 35, "\r\n", true, true, false},
                          {"leap year", 35, "\n", false, false, true},
                          {"leap year, 32 columns, CRLF, BOM", 32, "\r\n", true, false, true},
                          {"old Mac line ends (CR alone)", 35, "\r", false, false, false},
                          {"200 kB comment line", 32, "\n", false, false, false, 200 * 1024},
                          {"CR alone, leap year, 200 kB comment", 35, "\r", false, false, true, 200 * 1024}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EpwFixture fixture;
        fixture.Columns = c.columns;
        fixture.LineEnd = c.lineEnd;
        fixture.ByteOrderMark = c.byteOrderMark;
        fixture.BlanksAroundNumbers = c.blanks;
        fixture.LeapYear = c.leapYear;
        std::vector<std::string> lines = fixture.Lines();
        if (c.commentLength != 0) lines[5] = "COMMENTS 1," + std::string(c.commentLength, 'c');
        auto workspace = StartedWorkspace();
        ASSERT_TRUE(ReadEpwText(*workspace, fixture.Join(lines), "fixture.epw"))
            << workspace->State.MessageText();
        const ClimateYear& year = workspace->Year;
        for (int month = 1; month <= 12; ++month) {
            // MonthDays gives February 28 days even for a leap-year fixture, so no checked slot
            // holds a 29 February record.
            for (int day = 1; day <= workspace->Tables.MonthDays[month]; ++day) {
                for (int hour = 1; hour <= 24; ++hour) {
                    const HourValues v = EpwFixture::DateCodedHour(month, day, hour);
                    ASSERT_FLOAT_EQ(year.HourDBT[month][day][hour], v.DryBulb)
                        << month << "/" << day << " " << hour;
                    ASSERT_FLOAT_EQ(year.HourRH[month][day][hour], v.Humidity);
                    ASSERT_FLOAT_EQ(year.HourGlobal[month][day][hour], v.Global);
                    // On even hours the fixture's diffuse radiation exceeds the global, and the
                    // stored value is capped at the global: hour 2 has diffuse 40 and global 20,
                    // so 20 is stored.
                    ASSERT_FLOAT_EQ(year.HourDiffuse[month][day][hour], std::min(v.Diffuse, v.Global));
                    // HourValues has no direct normal field, so every hour holds this same value.
                    ASSERT_FLOAT_EQ(year.HourDirectNormal[month][day][hour], 300.0F);
                    ASSERT_FLOAT_EQ(year.HourWindDir[month][day][hour], v.WindDirection);
                    ASSERT_FLOAT_EQ(year.HourWindSpeed[month][day][hour], v.WindSpeed);
                }
            }
        }
        // Day 60 is 1 March and day 365 is 31 December in every year.
        EXPECT_FLOAT_EQ(year.DayTmax[60], 3.01F);
        // Every hour of a day has dry-bulb month + day / 100, so 1 March's maximum is 3.01 and 31
        // December's is 12.31, in leap years too.
        EXPECT_FLOAT_EQ(year.DayTmax[365], 12.31F);
        EXPECT_EQ(year.StationTitle, "Testville");
        // The location line's longitude and time zone, and the hourly
        // irradiance the walls' chart needs.
        EXPECT_EQ(year.Longitude, 10.0F);
        EXPECT_EQ(year.TimeZone, 1.0F);
        EXPECT_TRUE(year.HasHourlyIrradiance);
    }
}

TEST(EpwReader, KeepsWhatTheFileDoesNotFill) {
    auto workspace = StartedWorkspace();
    ClimateYear& year = workspace->Year;
    year.HourDBT[3][4][0] = 7.5F;  // the midnight slot of the typical day
    // These slots and tables are ones a read of EPW text does not write; row 0 of WindSpeedTab
    // lies outside months 1 to 13.
    year.WeekTenMin[17][40] = 21.25F;
    year.StnWindSpeed[5][6] = 4.5F;
    year.WindSpeedTab[0][3] = 1.5F;
    ASSERT_TRUE(ReadEpwText(*workspace, EpwFixture().Text(), "fixture.epw"));
    EXPECT_EQ(year.HourDBT[3][4][0], 7.5F);
    EXPECT_EQ(year.WeekTenMin[17][40], 21.25F);
    EXPECT_EQ(year.StnWindSpeed[5][6], 4.5F);
    EXPECT_EQ(year.WindSpeedTab[0][3], 1.5F);
}

TEST(EpwReader, TakesTheLocationLine) {
    struct Case {
        const char* city;
        const char* latitude;
        const char* elevation;
        const char* title;
        float storedLatitude;
        int storedElevation;
    };
    // The cases cover both latitude limits, elevations clamped to 0..5000, a quoted city with a
    // comma inside, blanks around a city and a latitude, a Latin-1 byte in a city that comes out
    // in its UTF-8 form, and a leading plus sign.
    const Case cases[] = {
        {"Edge North", "85", "-5", "Edge North", 85.0F, 0},
        {"Edge South", " -85.00 ", "6000", "Edge South", -85.0F, 5000},
        {"\"Rio, Centro\"", "-22.9", "250.5", "Rio, Centro", -22.9F, 250},     // ties to even
        {"  S\xE3o Paulo ", "-23.5", "251.5", "S\u00E3o Paulo", -23.5F, 252},  // Latin-1 city
        {"Z\u00FCrich", "47.38", "+408", "Z\u00FCrich", 47.38F, 408},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.city);
        EpwFixture fixture;
        fixture.City = c.city;
        fixture.Latitude = c.latitude;
        fixture.Elevation = c.elevation;
        auto workspace = StartedWorkspace();
        ASSERT_TRUE(ReadEpwText(*workspace, fixture.Text(), "fixture.epw")) << workspace->State.MessageText();
        const ClimateYear& year = workspace->Year;
        EXPECT_EQ(year.StationTitle, c.title);
        EXPECT_EQ(year.Latitude, c.storedLatitude);
        // Derived from the stored float latitude, so both sides use the same value.
        EXPECT_DOUBLE_EQ(year.LatitudeRad, c.storedLatitude * workspace->Tables.DegToRad);
        EXPECT_EQ(year.Elevation, c.storedElevation);
        // Exact equality, so the pressure must come from PressureKPaAt applied to the stored,
        // clamped and rounded elevation.
        EXPECT_EQ(year.PressureKPa, PressureKPaAt(c.storedElevation));
        EXPECT_FLOAT_EQ(year.PressurePa, year.PressureKPa * 1000.0F);
    }
}

// Temperatures rise through the day from month - 11 to month + 12, with one
// hot hour on 1 July; humidity alternates 40.4 and 41.4, with two hours of
// 42.5 and 43.5 in March.
HourValues DerivationHour(int month, int day, int hour) {
    HourValues v;
    // Hour 1 gives month - 11 and hour 24 gives month + 12, so every day of a month has the same
    // extremes.
    v.DryBulb = hour - 12 + month;
    // This replaces the usual 13 - 12 + 7 = 8.
    if (month == 7 && day == 1 && hour == 13) v.DryBulb = 45.5;
    v.Humidity = hour % 2 == 1 ? 40.4 : 41.4;
    if (month == 3 && day <= 2 && hour == 5) v.Humidity = day == 1 ? 42.5 : 43.5;
    return v;
}

TEST(EpwReader, DerivesDailyMonthlyAndAnnualTables) {
    EpwFixture fixture;
    fixture.Hour = DerivationHour;
    auto workspace = StartedWorkspace();
    ASSERT_TRUE(ReadEpwText(*workspace, fixture.Text(), "fixture.epw"));
    const ClimateYear& year = workspace->Year;
    const ConstantTables& tables = workspace->Tables;
    const int july1 = DayOfYearOf(tables, 7, 1);
    EXPECT_EQ(year.YearTmax, 45.5F);
    // January's first hour, 1 - 12 + 1, is the lowest of the year.
    EXPECT_EQ(year.YearTmin, -10.0F);
    EXPECT_EQ(year.DayTmax[july1], 45.5F);
    // July's minimum of 7 - 11 = -4 is untouched by the hot hour, and 2 July is back to a maximum
    // of 7 + 12 = 19.
    EXPECT_EQ(year.DayTmin[july1], -4.0F);
    EXPECT_EQ(year.DayTmax[july1 + 1], 19.0F);
    // Humidity extremes round with ties to even: 42.5 gives 42, 43.5 gives 44.
    EXPECT_EQ(year.DayRHmax[DayOfYearOf(tables, 3, 1)], 42);
    EXPECT_EQ(year.DayRHmax[DayOfYearOf(tables, 3, 2)], 44);
    // On 1 January the humidities 41.4 and 40.4 round to 41 and 40.
    EXPECT_EQ(year.DayRHmax[1], 41);
    EXPECT_EQ(year.DayRHmin[1], 40);
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        const int days = tables.MonthDays[month];
        // The hot hour replaces the usual 8 (month + 1 at hour 13), adding 37.5 to July's sum.
        const double hotExcess = month == 7 ? 45.5 - (month + 1) : 0.0;
        EXPECT_EQ(year.MonTmaxAbs[month], month == 7 ? 45.5F : month + 12.0F);
        EXPECT_EQ(year.MonTminAbs[month], month - 11.0F);
        // Only one of July's daily maxima rises, from 19 to 45.5, so the mean of the maxima grows
        // by 26.5 / 31.
        EXPECT_NEAR(year.MonTmaxMean[month], month + 12.0 + (month == 7 ? (45.5 - 19.0) / days : 0.0), 1e-4);
        EXPECT_NEAR(year.MonTminMean[month], month - 11.0, 1e-4);
        // The 24 hourly values of a day average month + 0.5; in July the excess of 37.5 is spread
        // over 24 × 31 hours, about 0.05.
        EXPECT_NEAR(year.MonTMean[month], month + 0.5 + hotExcess / (24.0 * days), 1e-4);
        EXPECT_EQ(year.MonRHminMean[month], 40);
        // The running sum is rounded at every hour: 40.4 adds 40 and 41.4
        // adds 41, so the month's mean is 40.5, rounded to 40; the exact
        // mean 40.9 would give 41. March's two higher hours add 42 and 44
        // (ties to even on sums of 162 and 1136) and lift it to 41.
        EXPECT_EQ(year.MonRHMean[month], month == 3 ? 41 : 40);
    }
    EXPECT_EQ(year.MonRHmaxMean[1], 41);
    EXPECT_EQ(year.MonRHmaxMean[3], 41);  // (29 x 41 + 42 + 44) / 31 = 41.1
}

// January: every hour from 33.75 degrees, on the boundary of sectors 1 and
// 2, at 2 m/s. February, a week each: direction 999 (missing) at 3 m/s,
// 90 degrees with speed 999 (missing), calm air (0 m/s from 0 degrees), and
// 5 m/s from 180 degrees; the rest of the month is missing. March: the
// morning from 180 degrees at hour m/s, the afternoon from 90 degrees at
// 4 m/s. April: the first hour from 348.75 degrees at 10 m/s, the rest from
// 270 degrees at 1 m/s like every later month.
HourValues WindHour(int month, int day, int hour) {
    HourValues v;
    v.WindDirection = 270.0;
    v.WindSpeed = 1.0;
    // The designated initialisers leave the other HourValues fields at 0.
    if (month == 1) v = {.WindDirection = 33.75, .WindSpeed = 2.0};
    if (month == 2) {
        const HourValues week[] = {{.WindDirection = 999.0, .WindSpeed = 3.0},
                                   {.WindDirection = 90.0, .WindSpeed = 999.0},
                                   {.WindDirection = 0.0, .WindSpeed = 0.0},
                                   {.WindDirection = 180.0, .WindSpeed = 5.0}};
        // Days 1 to 7 give index 0 and days 22 to 28 give index 3; February of the non-leap
        // fixture has exactly these 28 days.
        v = week[(day - 1) / 7];
    }
    // The morning speeds 1 to 12 average 6.5 m/s, which the March expectation for sector 8 uses.
    if (month == 3)
        v = hour <= 12 ? HourValues{.WindDirection = 180.0, .WindSpeed = static_cast<double>(hour)}
                       : HourValues{.WindDirection = 90.0, .WindSpeed = 4.0};
    if (month == 4 && day == 1 && hour == 1) v = {.WindDirection = 348.75, .WindSpeed = 10.0};
    return v;
}

// Every sector of every month gets some wind, so that a table entry left
// over from this year would show.
HourValues EverySectorHour(int month, int day, int hour) {
    // Directions are multiples of 22.5 picked by (day + hour) % 16, so every sector centre occurs
    // in every month; speeds are at least 1.1 m/s, so no hour is calm.
    return {.WindDirection = 22.5 * ((day + hour) % 16), .WindSpeed = month + hour / 10.0};
}

TEST(EpwReader, DerivesWindTables) {
    auto workspace = StartedWorkspace();
    EpwFixture fixture;
    fixture.Hour = EverySectorHour;
    ASSERT_TRUE(ReadEpwText(*workspace, fixture.Text(), "everywhere.epw"));
    // The first read gives January's sector 5 a share, which the second read must clear, since the
    // expectation for month 1, sector 5 below is 0.
    ASSERT_GT(workspace->Year.WindFreqTab[1][5], 0.0F);
    fixture.Hour = WindHour;
    ASSERT_TRUE(ReadEpwText(*workspace, fixture.Text(), "wind.epw"));
    const ClimateYear& year = workspace->Year;

    // Frequencies are percentages of the month's counted hours, and speeds are means over the
    // hours in that sector; month 13 stands for the whole year.
    struct Expected {
        int month;
        int sector;
        double frequency;
        double speed;
    };
    const double aprilHours = 24.0 * 30;
    // Every hour from May on, plus April's 719 hours after its first: 8760 - 90 × 24 - 1 = 6599
    // hours at 270 degrees.
    const double laterHours = 8760.0 - (31 + 28 + 31) * 24 - 1;
    // 8760 - 336 = 8424 hours; the calm week still counts, as calm.
    const double counted = 8760.0 - 14 * 24;  // two weeks of February are missing
    // Each sector spans 22.5 degrees with sector 0 at north, so 90 degrees falls in sector 4, 180
    // in 8 and 270 in 12. The directions 33.75 and 348.75 lie on borders and count in both
    // neighbours. The year's sector 8 gets 372 March morning hours and 168 February hours.
    const Expected expected[] = {
        {1, 1, 100.0, 2.0},
        {1, 2, 100.0, 2.0},
        {1, 0, 0.0, 0.0},
        {1, 5, 0.0, 0.0},
        {2, 0, 0.0, 0.0},  // calm air is no north wind, a missing direction neither
        {2, 4, 0.0, 0.0},  // nor is a missing speed an east wind
        {2, 8, 50.0, 5.0},
        {3, 8, 50.0, 6.5},
        {3, 4, 50.0, 4.0},
        {3, 0, 0.0, 0.0},
        {4, 0, 100.0 / aprilHours, 10.0},
        {4, 15, 100.0 / aprilHours, 10.0},
        {4, 12, 100.0 * (aprilHours - 1) / aprilHours, 1.0},
        {5, 12, 100.0, 1.0},
        {13, 1, 100.0 * 744 / counted, 2.0},
        {13, 2, 100.0 * 744 / counted, 2.0},
        {13, 0, 100.0 / counted, 10.0},
        {13, 15, 100.0 / counted, 10.0},
        {13, 8, 100.0 * (372 + 168) / counted, (372 * 6.5 + 168 * 5.0) / 540},
        {13, 4, 100.0 * 372 / counted, 4.0},
        {13, 12, 100.0 * laterHours / counted, 1.0},
        {13, 3, 0.0, 0.0},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(testing::Message() << "month " << e.month << " sector " << e.sector);
        EXPECT_NEAR(year.WindFreqTab[e.month][e.sector], e.frequency, 1e-4);
        EXPECT_NEAR(year.WindSpeedTab[e.month][e.sector], e.speed, 1e-4);
    }
    EXPECT_FLOAT_EQ(year.WindCalmTab[1], 0.0F);
    EXPECT_FLOAT_EQ(year.WindCalmTab[2], 50.0F);
    // Only February's calm week is calm in the whole year: 168 of 8424 hours, about 2 %.
    EXPECT_NEAR(year.WindCalmTab[13], 100.0 * 168 / counted, 1e-4);
    // Without boundary hours the sectors and the calm make 100 %.
    for (const int month : {2, 3, 5}) {
        const auto& shares = year.WindFreqTab[month];
        // January's hours all sit on a border and count twice, giving 200 %, and April's first
        // hour does the same; the months listed here have no border hours.
        EXPECT_NEAR(std::accumulate(shares.begin(), shares.end(), 0.0) + year.WindCalmTab[month], 100.0, 1e-4)
            << month;
    }
}

// A month without a single known hour keeps every share at 0, calm included.
TEST(EpwReader, MonthWithoutWindDataHasNoShares) {
    auto workspace = StartedWorkspace();
    EpwFixture fixture;
    fixture.Hour = [](int month, int, int) {
        // A speed of 0 makes every hour outside June calm whatever its direction, while June has
        // no known hour at all.
        return month == 6 ? HourValues{.WindDirection = 999.0, .WindSpeed = 999.0}
                          : HourValues{.WindDirection = 45.0, .WindSpeed = 0.0};
    };
    ASSERT_TRUE(ReadEpwText(*workspace, fixture.Text(), "june-missing.epw"));
    const ClimateYear& year = workspace->Year;
    EXPECT_FLOAT_EQ(year.WindCalmTab[6], 0.0F);
    EXPECT_FLOAT_EQ(year.WindCalmTab[5], 100.0F);
    // June's missing hours drop out of the year's count, so the year is wholly calm.
    EXPECT_FLOAT_EQ(year.WindCalmTab[13], 100.0F);
    for (int sector = 0; sector < 16; ++sector) {
        EXPECT_FLOAT_EQ(year.WindFreqTab[6][sector], 0.0F);
        EXPECT_FLOAT_EQ(year.WindFreqTab[13][sector], 0.0F);
    }
}

// A first, valid year; then a text that must be rejected with the given
// message lines, leaving the first year exactly as it was.
struct Rejected {
    const char* name;
    std::function<std::string()> text;
    std::vector<std::string> message;  // exact lines, or fragments of line 2 when partial
    // When set, a text passes with any two-line message whose lines contain the listed fragments.
    bool partial = false;
};

// lineNumber is 1-based; lines.at throws when the text has fewer lines, which fails the test.
std::string WithLine(int lineNumber, const std::function<void(std::string&)>& change,
                     EpwFixture fixture = {}) {
    std::vector<std::string> lines = fixture.Lines();
    change(lines.at(lineNumber - 1));
    return fixture.Join(lines);
}

// column is 1-based, as test::ReplaceField expects.
std::string WithField(int lineNumber, int column, const std::string& value) {
    return WithLine(lineNumber, [&](std::string& line) { test::ReplaceField(line, column, value); });
}

std::string FirstLines(int count, EpwFixture fixture = {}) {
    std::vector<std::string> lines = fixture.Lines();
    // Keeps only the first count lines, so a count of 8 leaves just the header.
    lines.resize(count);
    return fixture.Join(lines);
}

EpwFixture LeapYearFixture() {
    EpwFixture fixture;
    fixture.LeapYear = true;
    return fixture;
}

// A 32-column fixture whose first record has one column too many.
std::string ThirtyThreeColumns(const std::string& latitude) {
    EpwFixture fixture;
    fixture.Latitude = latitude;
    fixture.Columns = 32;
    // The 32 columns plus one appended field make 33, which is neither 32 nor 35.
    return WithLine(
        kFirstRecordLine, [](std::string& line) { line += ",0"; }, fixture);
}

// ASCII text as UTF-16 stores it in little-endian order: a zero byte after each character.
std::string Utf16LittleEndian(const std::string& text) {
    std::string wide;
    for (const char c : text) wide.append({c, '\0'});
    return wide;
}

std::vector<Rejected> RejectedTexts() {
    // One character past the longest hourly record accepted.
    const std::string longLine(kEpwMaxRecordLength + 1, 'x');
    return {
        {"latitude above 85", [] { return WithField(1, 7, "85.01"); }, {kLatitudeMessage}},
        {"latitude below -85", [] { return WithField(1, 7, "-85.01"); }, {kLatitudeMessage}},
        {"latitude checked before columns", [] { return ThirtyThreeColumns("-90"); }, {kLatitudeMessage}},
        {"33 columns", [] { return ThirtyThreeColumns("45"); }, {kColumnFormatMessage, kColumnCountMessage}},
        {"empty first record",
         [] { return WithLine(kFirstRecordLine, [](std::string& line) { line.clear(); }); },
         {kColumnFormatMessage, kColumnCountMessage}},
        {"latitude not a number",
         [] { return WithField(1, 7, "north"); },
         {"Line 1, column 7 (latitude)", "a number was expected", "\"north\""},
         true},
        {"elevation missing", [] { return WithField(1, 10, ""); }, {"Line 1, column 10 (elevation)"}, true},
        {"longitude beyond 180",
         [] { return WithField(1, 8, "181"); },
         {"Line 1, column 8 (longitude)", "between -180 and 180"},
         true},
        {"time zone not a number",
         [] { return WithField(1, 9, "GMT+1"); },
         {"Line 1, column 9 (time zone)"},
         true},
        {"location line too short",
         [] { return WithLine(1, [](std::string& line) { line.resize(line.rfind(',')); }); },
         {"Line 1 has 9 columns"},
         true},
        {"location line of one column",
         [] { return WithLine(1, [](std::string& line) { line = "LOCATION"; }); },
         {"Line 1 has 1 column;"},
         true},
        {"temperature not a number",
         [] { return WithField(500, 7, "abc"); },
         {"Line 500, column 7 (dry-bulb temperature)", "\"abc\""},
         true},
        {"humidity not finite",
         [] { return WithField(8000, 9, "nan"); },
         {"Line 8000, column 9 (relative humidity)"},
         true},
        {"wind speed out of range",
         [] { return WithField(8768, 22, "1e9"); },
         {"Line 8768, column 22 (wind speed)", "between -32767 and 32767"},
         true},
        {"illuminance not a number",
         [] { return WithField(20, 18, "1.2.3"); },
         {"Line 20, column 18 (direct normal illuminance)"},
         true},
        {"month not whole",
         [] { return WithField(30, 2, "1.5"); },
         {"Line 30, column 2 (month)", "a whole number was expected"},
         true},
        {"record with fewer columns",
         [] { return WithLine(1000, [](std::string& line) { line.resize(line.rfind(',')); }); },
         {"Line 1000 has 34 columns", "should have 35"},
         true},
        {"ends before the last record",
         [] { return FirstLines(8 + 4000); },
         {"ends too early", "It ends after line 4008 with 4000 hourly records"},
         true},
        {"header only", [] { return FirstLines(8); }, {"It ends after line 8 with 0 hourly records"}, true},
        {"empty text", [] { return std::string(); }, {"It ends after line 0 with 0 hourly records"}, true},
        {"leap year without its last day",
         [] { return FirstLines(8 + 8760, LeapYearFixture()); },
         {"It ends after line 8768 with 8736 hourly records"},
         true},
        {"binary byte in a record",
         [] { return WithLine(20, [](std::string& line) { line[11] = '\0'; }); },
         {"is not a text file", "Line 20 holds binary content (byte code 0 at character 12)"},
         true},
        {"binary byte in the header",
         [] { return WithLine(4, [](std::string& line) { line[2] = '\x01'; }); },
         {"Line 4 holds binary content (byte code 1 at character 3)"},
         true},
        {"UTF-16 with a byte order mark",
         [] { return "\xFF\xFE" + Utf16LittleEndian(FirstLines(9)); },
         {"is UTF-16 text", "Save it as UTF-8 or ASCII text"},
         true},
        {"UTF-16 big-endian without a byte order mark",
         [] { return Utf16LittleEndian(FirstLines(9)).substr(1) + '\0'; },
         {"is UTF-16 text", "Save it as UTF-8 or ASCII text"},
         true},
        {"absurdly long record",
         [longLine] { return WithLine(20, [&](std::string& line) { line = longLine; }); },
         {"Line 20 is an hourly record longer than 16384 characters"},
         true},
    };
}

TEST(EpwReader, RejectsBadTextsAndKeepsTheLoadedYear) {
    auto workspace = StartedWorkspace();
    EpwFixture loaded;
    loaded.City = "Loaded";
    loaded.Hour = EverySectorHour;
    // The loaded year gives every sector of every month some wind, so a read that wrote any wind
    // table entry before failing would show in the byte comparison.
    ASSERT_TRUE(ReadEpwText(*workspace, loaded.Text(), "loaded.epw"));
    const std::vector<unsigned char> before = test::NumericBytes(workspace->Year);

    for (const Rejected& r : RejectedTexts()) {
        SCOPED_TRACE(r.name);
        // Messages are cleared before each text, so MsgCount reflects this read alone.
        workspace->State.SetMessage({});
        EXPECT_FALSE(ReadEpwText(*workspace, r.text(), "bad.epw"));
        const AppState& state = workspace->State;
        // A partial case needs exactly two lines: the first must quote the file name, and the
        // fragments may sit in either line.
        if (r.partial) {
            ASSERT_EQ(state.MsgCount, 2) << state.MessageText();
            EXPECT_NE(state.MsgLines[1].find("\"bad.epw\""), std::string::npos) << state.MsgLines[1];
            const std::string both = state.MsgLines[1] + state.MsgLines[2];
            for (const std::string& fragment : r.message) {
                EXPECT_NE(both.find(fragment), std::string::npos) << state.MessageText();
            }
        } else {
            ASSERT_EQ(state.MsgCount, static_cast<int>(r.message.size())) << state.MessageText();
            // MsgLines starts at 1, so expected line i is compared with MsgLines[i + 1].
            for (std::size_t i = 0; i < r.message.size(); ++i) EXPECT_EQ(state.MsgLines[i + 1], r.message[i]);
        }
        EXPECT_EQ(workspace->Year.StationTitle, "Loaded");
        // Comparing the raw numeric bytes catches a write into any field of the year.
        EXPECT_TRUE(test::NumericBytes(workspace->Year) == before);
    }
}

TEST(EpwReader, ReadsFilesAndRefusesWhatIsNoWeatherFile) {
    const auto dir = test::FreshTempDir("epw-reader");
    EpwFixture crlf;
    crlf.LineEnd = "\r\n";
    // Written in binary mode, so the CRLF line ends reach the file unchanged.
    std::ofstream(dir / "year.epw", std::ios::binary) << crlf.Text();
    std::ofstream(dir / "huge.epw").close();
    // resize_file makes the file one byte over the size limit without writing any content.
    std::filesystem::resize_file(dir / "huge.epw", kMaxWeatherTextSize + 1);

    auto workspace = StartedWorkspace();
    ASSERT_TRUE(ReadEpwFile(*workspace, dir / "year.epw")) << workspace->State.MessageText();
    // A successful read records the path of the file it read.
    EXPECT_EQ(workspace->State.FilePath, (dir / "year.epw").string());
    const std::vector<unsigned char> before = test::NumericBytes(workspace->Year);

    struct Case {
        std::filesystem::path file;
        const char* reason;
    };
    // Each path is refused for a different reason: it does not exist, it is a folder, or it is
    // larger than kMaxWeatherTextSize.
    const Case cases[] = {{dir / "missing.epw", "It does not exist."},
                          {dir, "It is a folder, not a file."},
                          {dir / "huge.epw", "It is too large (more than 16 MB)."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        EXPECT_FALSE(ReadEpwFile(*workspace, c.file));
        const AppState& state = workspace->State;
        ASSERT_EQ(state.MsgCount, 2);
        // The first line quotes the full path, padded with a blank at each end like the other
        // message lines.
        EXPECT_EQ(state.MsgLines[1], " Cannot open the file \"" + c.file.string() + "\". ");
        EXPECT_NE(state.MsgLines[2].find(c.reason), std::string::npos) << state.MsgLines[2];
        EXPECT_TRUE(test::NumericBytes(workspace->Year) == before);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace klimora
