/*
 * Writes a ClimateYear as CSV: the station header, the monthly temperature and humidity table, and
 * the yearly wind table, each with its own header row and separated by empty lines. Floats go
 * through Number for their shortest round-trip text, and the station title goes through CsvField
 * for quoting.
 */
#include "data/epw/year_statistics.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace klimora {
namespace {

// Index 13 of the wind tables holds the whole year, after months 1..12.
constexpr int kWholeYear = 13;

std::string Number(float value) {
    std::array<char, 32> digits{};
    // to_chars with no precision gives the shortest text that reads back to the same float, so
    // 0.1f becomes "0.1"; 32 characters are enough for any float.
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return std::string(digits.data(), end);
}

// A CSV field: quoted, with its quotes doubled, when it holds a comma, a
// quote or a line end.
std::string CsvField(std::string_view text) {
    // A field with a quote and a comma, such as a"b,c, is written as "a""b,c".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

void WriteStationHeader(std::ostream& out, const ClimateYear& year) {
    out << "StationTitle,Latitude,Elevation,PressureKPa,PressurePa\n"
        << CsvField(year.StationTitle) << ',' << Number(year.Latitude) << ',' << year.Elevation << ','
        << Number(year.PressureKPa) << ',' << Number(year.PressurePa) << '\n';
}

void WriteMonthlyTable(std::ostream& out, const ClimateYear& year) {
    out << "Month,MonTmaxAbs,MonTminAbs,MonTmaxMean,MonTminMean,MonTMean,MonRHmaxMean,MonRHminMean,"
           "MonRHMean\n";
    for (int month = 1; month <= 12; ++month) {
        out << month << ',' << Number(year.MonTmaxAbs[month]) << ',' << Number(year.MonTminAbs[month]) << ','
            << Number(year.MonTmaxMean[month]) << ',' << Number(year.MonTminMean[month]) << ','
            << Number(year.MonTMean[month]) << ',' << year.MonRHmaxMean[month] << ','
            << year.MonRHminMean[month] << ',' << year.MonRHMean[month] << '\n';
    }
}

void WriteYearWindTable(std::ostream& out, const ClimateYear& year) {
    out << "Month,Sector,WindFreqTab,WindSpeedTab\n";
    for (int sector = 0; sector < 16; ++sector) {
        out << kWholeYear << ',' << sector << ',' << Number(year.WindFreqTab[kWholeYear][sector]) << ','
            << Number(year.WindSpeedTab[kWholeYear][sector]) << '\n';
    }
    // The calm row has no sector number and a speed of 0, since calm hours carry no speed.
    out << kWholeYear << ",calm," << Number(year.WindCalmTab[kWholeYear]) << ",0\n";
}

}  // namespace

void WriteYearStatistics(std::ostream& out, const ClimateYear& year) {
    WriteStationHeader(out, year);
    out << '\n';
    WriteMonthlyTable(out, year);
    out << '\n';
    WriteYearWindTable(out, year);
}

}  // namespace klimora
