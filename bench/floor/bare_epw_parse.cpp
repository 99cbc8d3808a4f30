// The floor that `klimora-cli stats` is measured against, as whole processes
// on the same file: the standard library alone reads an EPW year, converts
// every field of its hourly rows to a number and prints the monthly means of
// temperature and humidity and the mean wind speed. No checks, no messages.
#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr int kHeaderLines = 8;
constexpr int kMonthField = 1;
constexpr int kDryBulbField = 6;
constexpr int kHumidityField = 8;
constexpr int kWindSpeedField = 21;

struct MonthSums {
    double DryBulb = 0.0, Humidity = 0.0, WindSpeed = 0.0;
    int Hours = 0;
};

// Adds one hourly row; every field is converted, as a reader would.
void AddRow(const char* begin, const char* end, std::array<MonthSums, 13>& months) {
    std::array<double, 35> fields{};
    int index = 0;
    for (const char* p = begin; p < end && index < static_cast<int>(fields.size()); ++index) {
        const char* comma = p;
        while (comma < end && *comma != ',') ++comma;
        std::from_chars(p, comma, fields[index]);
        p = comma + 1;
    }
    const int month = static_cast<int>(fields[kMonthField]);
    if (month < 1 || month > 12) return;
    MonthSums& sums = months[month];
    sums.DryBulb += fields[kDryBulbField];
    sums.Humidity += fields[kHumidityField];
    sums.WindSpeed += fields[kWindSpeedField];
    ++sums.Hours;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: bare_epw_parse FILE.epw\n", stderr);
        return 1;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::array<MonthSums, 13> months{};
    int line = 0;
    for (std::size_t start = 0; start < text.size(); ++line) {
        std::size_t stop = text.find('\n', start);
        if (stop == std::string::npos) stop = text.size();
        if (line >= kHeaderLines) AddRow(text.data() + start, text.data() + stop, months);
        start = stop + 1;
    }
    std::puts("month,dry_bulb,humidity,wind_speed");
    for (int month = 1; month <= 12; ++month) {
        const MonthSums& sums = months[month];
        const double hours = sums.Hours > 0 ? sums.Hours : 1.0;
        std::printf("%d,%.1f,%.0f,%.1f\n", month, sums.DryBulb / hours, sums.Humidity / hours,
                    sums.WindSpeed / hours);
    }
    return 0;
}
