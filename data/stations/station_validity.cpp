#include "data/stations/station_validity.h"

#include <iomanip>
#include <sstream>

#include "core/climate_year.h"
#include "data/stations/station_layout.h"

namespace klimora {
namespace {

using Fault = std::optional<std::string>;

constexpr double kMaxAbsLatitude = 85.0;
constexpr double kMaxAbsLongitude = 180.0;
constexpr int kMaxPercent = 100;
constexpr int kMonthsWithYear = 13;
constexpr int kWindSectors = 16;
constexpr int kMaxRoundingExcess = kWindSectors / 2;

// A value as read: up to three decimals, without trailing zeros.
std::string Number(double value) {
    std::ostringstream stream;
    stream << std::fixed << std::setprecision(3) << value;
    std::string text = stream.str();
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// Nothing when lo <= value <= hi (a NaN is never inside), else the quantity,
// the value it reads and its valid range.
Fault OutOfRange(const std::string& quantity, double value, double lo, double hi, const std::string& unit) {
    if (value >= lo && value <= hi) return std::nullopt;
    return quantity + " reads " + Number(value) + unit + ", outside " + Number(lo) + " to " + Number(hi) +
           unit;
}

// Wind frequency pixels carry whole percentages, three months to a pixel
// (the year alone in R). The shares of a month sum to at most 100 %; each
// is rounded to a whole percentage when stored, so the stored sum may pass
// 100 by half a percent per sector. Speeds need no check: a channel of
// 0..255 is 0..51 m/s, every one a possible mean speed.
Fault WindFrequencyFault(const StationDatabase& database, int station) {
    std::array<std::array<int, kWindSectors>, kMonthsWithYear + 1> percent{};
    for (int k = 0; k < kWindPixels; ++k) {
        const Channels c = UnpackChannels(BlockPixel(database, kWindFreqBlock, station, k));
        const int sector = WindPixelSector(k);
        const int month = WindPixelFirstMonth(k);
        percent[month][sector] = c.R;
        if (month == kMonthsWithYear) continue;
        percent[month + 1][sector] = c.G;
        percent[month + 2][sector] = c.B;
    }
    for (int month = 1; month <= kMonthsWithYear; ++month) {
        int sum = 0;
        for (const int share : percent[month]) sum += share;
        const std::string which = month == kMonthsWithYear ? "the year" : "month " + std::to_string(month);
        if (Fault fault = OutOfRange("the sum of the wind frequencies of " + which, sum, 0,
                                     kMaxPercent + kMaxRoundingExcess, " %"))
            return fault;
    }
    return std::nullopt;
}

// A temperature pixel names the bands of its two days in its leading
// decimal digits, K = 4 (b1 - 1) + b2 with both bands 1..4; the tenths above
// the band's base are three digits and always within the band.
Fault TemperatureFault(const StationDatabase& database, const ImageBlock& block, const std::string& quantity,
                       int station) {
    constexpr int kBandPairs = kTemperatureBands * kTemperatureBands;
    for (int k = 0; k < kTemperaturePixels; ++k) {
        const int bands = BlockPixel(database, block, station, k) / 1000000;
        if (bands < 1 || bands > kBandPairs) {
            const int day = 2 * k + 1;
            const std::string days = day < 365
                                         ? "days " + std::to_string(day) + " and " + std::to_string(day + 1)
                                         : "day " + std::to_string(day);
            return "the " + quantity + " of " + days + " lies in no temperature band (band code " +
                   std::to_string(bands) + ", valid 1 to " + std::to_string(kBandPairs) + ")";
        }
    }
    return std::nullopt;
}

// Humidity pixels carry three days' whole percentages; the channels past
// day 365 are unused.
Fault HumidityFault(const StationDatabase& database, const ImageBlock& block, const std::string& quantity,
                    int station) {
    for (int k = 0; k < kHumidityPixels; ++k) {
        const Channels c = UnpackChannels(BlockPixel(database, block, station, k));
        const int day = 3 * k + 1;
        for (const auto& [offset, value] : {std::pair{0, c.R}, std::pair{1, c.G}, std::pair{2, c.B}}) {
            if (day + offset > 365) break;
            const std::string which = "the " + quantity + " of day " + std::to_string(day + offset);
            if (Fault fault = OutOfRange(which, value, 0, kMaxPercent, " %")) return fault;
        }
    }
    return std::nullopt;
}

// Strategy percentages are stored in tenths.
Fault StrategyFault(const StationDatabase& database, int station) {
    for (int i = 1; i <= kStrategyCount; ++i) {
        const double percent = BlockPixel(database, kStrategyBlock, station, i - 1) / 10.0;
        const std::string which = "the share of strategy " + std::to_string(i);
        if (Fault fault = OutOfRange(which, percent, 0, kMaxPercent, " %")) return fault;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CatalogueFault(const StationCatalogue& catalogue, int station) {
    const auto index = static_cast<std::size_t>(station);
    if (Fault fault = OutOfRange("the latitude", catalogue.StationLat[index], -kMaxAbsLatitude,
                                 kMaxAbsLatitude, " degrees"))
        return fault;
    if (Fault fault = OutOfRange("the longitude", catalogue.StationLon[index], -kMaxAbsLongitude,
                                 kMaxAbsLongitude, " degrees"))
        return fault;
    return OutOfRange("the elevation", catalogue.StationElev[index], kMinElevation, kMaxElevation, " m");
}

std::optional<std::string> StationFault(const StationDatabase& database, int station) {
    if (Fault fault = CatalogueFault(database.Catalogue, station)) return fault;
    if (Fault fault = WindFrequencyFault(database, station)) return fault;
    if (Fault fault = TemperatureFault(database, kTminBlock, "lowest temperature", station)) return fault;
    if (Fault fault = TemperatureFault(database, kTmaxBlock, "highest temperature", station)) return fault;
    if (Fault fault = HumidityFault(database, kRHminBlock, "lowest humidity", station)) return fault;
    if (Fault fault = HumidityFault(database, kRHmaxBlock, "highest humidity", station)) return fault;
    return StrategyFault(database, station);
}

}  // namespace klimora
