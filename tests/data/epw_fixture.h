#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/climate_year.h"

namespace klimora::test {

// The values an hourly record of a generated EPW text carries.
struct HourValues {
    double DryBulb = 0.0;
    double Humidity = 0.0;
    double Global = 0.0;
    double Diffuse = 0.0;
    double WindDirection = 0.0;
    double WindSpeed = 0.0;
};

// Writes a small but complete EPW text: a location line, seven other header
// lines and one record per hour of the year, the values of each hour coming
// from Hour(month, day, hour).
struct EpwFixture {
    std::string City = "Testville";
    std::string Latitude = "45.0";
    std::string Elevation = "250";
    int Columns = 35;
    bool LeapYear = false;  // adds the 24 records of 29 February
    bool BlanksAroundNumbers = false;
    bool ByteOrderMark = false;
    std::string LineEnd = "\n";
    std::function<HourValues(int month, int day, int hour)> Hour = DateCodedHour;

    // Every line of the text, without line ends; line i of the file is
    // element i - 1.
    std::vector<std::string> Lines() const;
    // The lines joined with LineEnd after each one.
    std::string Join(const std::vector<std::string>& lines) const;
    std::string Text() const { return Join(Lines()); }

    // An hour whose values tell its date: dry-bulb temperature month +
    // day / 100, humidity the hour, global radiation 10 x hour, diffuse
    // radiation 5 x hour on odd hours and 20 x hour (more than the global)
    // on even ones, wind from 15 x (hour - 1) degrees at day / 10 m/s.
    static HourValues DateCodedHour(int month, int day, int hour);
};

// The numeric part of a year (everything after the title) as raw bytes, to
// show that a rejected read changed nothing.
std::vector<unsigned char> NumericBytes(const ClimateYear& year);

// The comma-separated fields of a line, in order.
std::vector<std::string> SplitAtCommas(const std::string& line);

// Replaces field `column` (1-based) of a comma-separated line.
void ReplaceField(std::string& line, int column, const std::string& value);

}  // namespace klimora::test
