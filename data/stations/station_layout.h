#pragma once

#include <array>
#include <cstdint>

#include "core/station_database.h"

namespace klimora {

// Where each quantity of a station lives in the data images. Station i uses
// column i for i = 1..1136 and column i - 1136 for the second half of the
// stations; every quantity has one block of rows per half.

constexpr int kStationsPerHalf = 1136;

// Heights of images 0..3 (all are kStationImageWidth wide).
constexpr std::array<int, kStationImageCount> kStationImageHeight{335, 737, 493, 515};

// The data images that carry a station's quantities, besides image 0 (the
// catalogue and the wind tables). Image 2 carries none of them: only a
// check of a whole database reads it.
constexpr std::array<int, 2> kStationValueImages{1, 3};
constexpr std::array<int, 3> kAllDataImages{1, 2, 3};

// A block of rows of one image: the k-th pixel of a station's run is at its
// column, row FirstRow[half] + k.
struct ImageBlock {
    int Image = 0;
    std::array<int, 2> FirstRow{};
};

constexpr ImageBlock kCatalogueBlock{0, {1, 6}};
constexpr ImageBlock kWindSpeedBlock{0, {11, 92}};
constexpr ImageBlock kWindFreqBlock{0, {173, 254}};
constexpr ImageBlock kTminBlock{1, {1, 185}};
constexpr ImageBlock kTmaxBlock{1, {369, 553}};
constexpr ImageBlock kRHminBlock{3, {1, 124}};
constexpr ImageBlock kRHmaxBlock{3, {247, 370}};
constexpr ImageBlock kStrategyBlock{3, {493, 504}};

// Offsets of the catalogue numbers inside kCatalogueBlock.
constexpr int kGroupRow = 0;
constexpr int kLatitudeRow = 1;
constexpr int kLongitudeRow = 2;
constexpr int kElevationRow = 3;

// Pixels per wind table (16 sectors x 5 month groups) and per daily series.
constexpr int kWindPixels = 80;
constexpr int kTemperaturePixels = 183;  // two days per pixel
constexpr int kHumidityPixels = 122;     // three days per pixel

// Wind pixel k (0..79) carries sector k / 5 and, in R, G and B, three
// consecutive months from WindPixelFirstMonth(k); month 13 (the year) sits
// alone in R.
constexpr int kWindMonthGroups = 5;
constexpr int WindPixelSector(int k) {
    return k / kWindMonthGroups;
}
constexpr int WindPixelFirstMonth(int k) {
    return (k % kWindMonthGroups) * 3 + 1;
}

constexpr int StationColumn(int station) {
    return station <= kStationsPerHalf ? station : station - kStationsPerHalf;
}

constexpr int StationHalf(int station) {
    return station <= kStationsPerHalf ? 0 : 1;
}

// Row of the k-th pixel (from 0) of a station's run in a block.
constexpr int BlockRow(const ImageBlock& block, int station, int k) {
    return block.FirstRow[StationHalf(station)] + k;
}

// The integer of the k-th pixel of a station's run in a block.
inline std::int32_t BlockPixel(const StationDatabase& database, const ImageBlock& block, int station, int k) {
    return database.Images[block.Image].P(StationColumn(station), BlockRow(block, station, k));
}

// Channel packing: the three components of P, each carrying one number 0..255.
struct Channels {
    int R = 0;
    int G = 0;
    int B = 0;
};

constexpr Channels UnpackChannels(std::int32_t p) {
    const int b = p / 65536;
    const int g = (p - 65536 * b) / 256;
    return {p - 65536 * b - 256 * g, g, b};
}

constexpr std::int32_t PackChannels(Channels c) {
    return c.R + 256 * c.G + 65536 * c.B;
}

// Decimal packing of two temperatures: P = K V1 V2 in decimal digits with
// K = 4 (b1 - 1) + b2 naming the bands of V1 and V2, which are tenths of a
// degree above their band's base.
struct DecimalPair {
    int Band1 = 1;
    int Band2 = 1;
    int V1 = 0;
    int V2 = 0;
};

constexpr int kTemperatureBands = 4;
constexpr int kMaxPixelValue = 16777215;

constexpr DecimalPair UnpackDecimal(std::int32_t p) {
    const int k = p / 1000000;
    return {(k - 1) / 4 + 1, (k - 1) % 4 + 1, (p / 1000) % 1000, p % 1000};
}

constexpr std::int32_t PackDecimal(const DecimalPair& pair) {
    const int k = 4 * (pair.Band1 - 1) + pair.Band2;
    return k * 1000000 + pair.V1 * 1000 + pair.V2;
}

}  // namespace klimora
