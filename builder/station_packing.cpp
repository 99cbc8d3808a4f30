/*
 * Turns one station record into pixel values of the four station images. Each field is scaled to
 * integer steps, rounded with ties to even, clipped to what its pixel or channel can hold, and
 * written in the station's column at the rows of its block. Temperatures go into bands and are
 * decimal-packed two days to a pixel. Humidities and winds go up to three to a pixel as colour
 * channels. Every clip raises the one counter that PackStation returns.
 */
#include "builder/station_packing.h"

#include <algorithm>
#include <cmath>

#include "data/stations/station_layout.h"

namespace klimora {
namespace {

constexpr int kTenthsPerBand = 999;
constexpr int kChannelMax = 255;
constexpr int kMaxHumidity = 100;
// With K = 16 the pixel P = 16 V1 V2 must stay within 16777215.
constexpr int kMaxV1OfTopBands = 777;
constexpr int kMaxV2OfTopBandsAtMaxV1 = 215;

// Rounds to nearest with ties to even and clips to lo..hi, counting a clip.
int RoundClipped(double value, int lo, int hi, int& clipped) {
    // NaN fails both range comparisons, hence the separate check; it is counted and mapped to lo.
    // Example with 0..100: 100.5 rounds to 100 and passes, while 101.4 rounds to 101 and returns
    // 100 with the count raised.
    const double rounded = std::nearbyint(value);
    if (rounded < lo || rounded > hi || std::isnan(rounded)) {
        ++clipped;
        return std::isnan(rounded)
                   ? lo
                   : static_cast<int>(std::clamp(rounded, static_cast<double>(lo), static_cast<double>(hi)));
    }
    return static_cast<int>(rounded);
}

struct BandValue {
    int Band = 1;
    int Tenths = 0;
};

BandValue ToBand(const std::array<float, 5>& bandBase, double value, int& clipped) {
    for (int band = 1; band <= kTemperatureBands; ++band) {
        const double tenths = std::nearbyint((value - bandBase[band]) * 10.0);
        if (tenths >= 0 && tenths <= kTenthsPerBand) return {band, static_cast<int>(tenths)};
    }
    // No band held the value. A value at or below band 1's base, or NaN, goes to band 1; any other
    // value goes to the top band. RoundClipped then clips its tenths into 0..999 and counts the
    // clip.
    const bool below = !(value > bandBase[1]);
    const int band = below ? 1 : kTemperatureBands;
    return {band, RoundClipped((value - bandBase[band]) * 10.0, 0, kTenthsPerBand, clipped)};
}

void SetPixel(StationDatabase& database, const ImageBlock& block, int station, int k, std::int32_t p) {
    StationDataImage& image = database.Images[block.Image];
    const int y = BlockRow(block, station, k);
    image.SetP(StationColumn(station), y, p);
}

void PackCatalogueNumbers(StationDatabase& database, int station, const StationRecord& record, int& clipped) {
    const auto set = [&](int row, std::int32_t p) { SetPixel(database, kCatalogueBlock, station, row, p); };
    set(kGroupRow, 100 * record.Country.Group());
    set(kLatitudeRow, RoundClipped((record.Latitude + 90.0) * 1000.0, 0, kMaxPixelValue, clipped));
    set(kLongitudeRow, RoundClipped((record.Longitude + 180.0) * 1000.0, 0, kMaxPixelValue, clipped));
    set(kElevationRow, 100 * RoundClipped(record.Elevation, 0, kMaxPixelValue / 100, clipped));
}

void PackWindTable(StationDatabase& database, const ImageBlock& block, int station, const WindTable& table,
                   double factor, int& clipped) {
    const auto channel = [&](int month, int sector) {
        // Speeds use factor 5, which gives steps of 0.2 m/s (3.4 m/s becomes 17); frequencies use
        // factor 1. Both clip at 255.
        return RoundClipped(table[month][sector] * factor, 0, kChannelMax, clipped);
    };
    for (int k = 0; k < kWindPixels; ++k) {
        const int sector = WindPixelSector(k);
        const int month = WindPixelFirstMonth(k);
        Channels c{channel(month, sector), 0, 0};
        // A pixel whose first month is 13 carries it alone in R. Otherwise G and B take the next
        // two months of the same sector.
        if (month != 13) c = {c.R, channel(month + 1, sector), channel(month + 2, sector)};
        SetPixel(database, block, station, k, PackChannels(c));
    }
}

void PackTemperatures(StationDatabase& database, const ImageBlock& block, int station,
                      const std::array<float, 5>& bandBase, const DailyFloatSeries& days, int& clipped) {
    for (int k = 0; k < kTemperaturePixels; ++k) {
        const int d = 2 * k + 1;
        // The last pixel carries day 365 alone; its second half holds band 1's base.
        const double second = d + 1 <= 365 ? days[d + 1] : bandBase[1];
        SetPixel(database, block, station, k, PackTemperaturePair(bandBase, days[d], second, clipped));
    }
}

void PackHumidities(StationDatabase& database, const ImageBlock& block, int station,
                    const DailyInt16Series& days, int& clipped) {
    // Some source years carry humidities above 100 %; the database keeps the
    // physical range.
    const auto channel = [&](int d) { return d <= 365 ? RoundClipped(days[d], 0, kMaxHumidity, clipped) : 0; };
    for (int k = 0; k < kHumidityPixels; ++k) {
        // Pixel k holds days 3k+1..3k+3. A pixel reaching past day 365 gets 0 in those channels,
        // and no clip is counted for them.
        const int d = 3 * k + 1;
        SetPixel(database, block, station, k, PackChannels({channel(d), channel(d + 1), channel(d + 2)}));
    }
}

void PackStrategyPercent(StationDatabase& database, int station, const StationRecord& record, int& clipped) {
    for (int i = 1; i <= kStrategyCount; ++i) {
        // Tenths of a percent, so 12.34 % is stored as 123. Slot 0 of the record is unused;
        // strategy i goes to row i - 1.
        const int p = RoundClipped(record.StrategyPercent[i] * 10.0, 0, kMaxPixelValue, clipped);
        SetPixel(database, kStrategyBlock, station, i - 1, p);
    }
}

}  // namespace

void ResetStationImages(StationDatabase& database) {
    for (int n = 0; n < kStationImageCount; ++n) {
        database.Images[n].Reset(kStationImageWidth, kStationImageHeight[n]);
    }
}

std::int32_t PackTemperaturePair(const std::array<float, 5>& bandBase, double first, double second,
                                 int& clipped) {
    const BandValue a = ToBand(bandBase, first, clipped);
    const BandValue b = ToBand(bandBase, second, clipped);
    DecimalPair pair{a.Band, b.Band, a.Tenths, b.Tenths};
    // Only an over-large packed value is capped. V1 drops to at most 777, and only when V1 then
    // equals 777 does V2 drop to at most 215. The whole pair counts as one clip.
    if (PackDecimal(pair) > kMaxPixelValue) {
        ++clipped;
        pair.V1 = std::min(pair.V1, kMaxV1OfTopBands);
        if (pair.V1 == kMaxV1OfTopBands) pair.V2 = std::min(pair.V2, kMaxV2OfTopBandsAtMaxV1);
    }
    return PackDecimal(pair);
}

int PackStation(StationDatabase& database, const ConstantTables& tables, int station,
                const StationRecord& record) {
    // One counter is shared by every block, so the result is the station's total number of clips.
    int clipped = 0;
    PackCatalogueNumbers(database, station, record, clipped);
    PackWindTable(database, kWindSpeedBlock, station, record.WindSpeed, 5.0, clipped);
    PackWindTable(database, kWindFreqBlock, station, record.WindFreq, 1.0, clipped);
    PackTemperatures(database, kTminBlock, station, tables.TminBandBase, record.DayTmin, clipped);
    PackTemperatures(database, kTmaxBlock, station, tables.TmaxBandBase, record.DayTmax, clipped);
    PackHumidities(database, kRHminBlock, station, record.DayRHmin, clipped);
    PackHumidities(database, kRHmaxBlock, station, record.DayRHmax, clipped);
    PackStrategyPercent(database, station, record, clipped);
    return clipped;
}

}  // namespace klimora
