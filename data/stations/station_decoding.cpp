#include "data/stations/station_decoding.h"

#include <algorithm>
#include <cmath>

#include "data/stations/station_catalogue.h"
#include "data/stations/station_layout.h"

namespace klimora {
namespace {

void DecodeHeader(const StationCatalogue& catalogue, int station, ClimateYear& year) {
    SetElevation(year, catalogue.StationElev[station]);
    SetLatitude(year, catalogue.StationLat[station]);
    year.Longitude = catalogue.StationLon[station];
    // The database keeps no hourly irradiance: the series left by an
    // earlier file are not this station's.
    year.HasHourlyIrradiance = false;
}

// One wind table: for every sector, five pixels carry months 1..12 three at a
// time in R, G and B, and the year (month 13) in R of the fifth.
void DecodeWindTable(const StationDatabase& database, const ImageBlock& block, int station, double divisor,
                     WindTable& table) {
    for (int k = 0; k < kWindPixels; ++k) {
        const Channels c = UnpackChannels(BlockPixel(database, block, station, k));
        const int sector = WindPixelSector(k);
        const int month = WindPixelFirstMonth(k);
        table[month][sector] = static_cast<float>(c.R / divisor);
        if (month == 13) continue;
        table[month + 1][sector] = static_cast<float>(c.G / divisor);
        table[month + 2][sector] = static_cast<float>(c.B / divisor);
    }
}

// The database keeps no calm share: it is what the stored sector shares
// leave of 100 % (never below 0, as the rounded shares may add up to more).
void DeriveCalmShares(const WindTable& frequencies, WindCalmTable& calm) {
    for (int month = 1; month <= 13; ++month) {
        double sectors = 0.0;
        for (const float share : frequencies[month]) sectors += share;
        calm[month] = static_cast<float>(std::max(0.0, 100.0 - sectors));
    }
}

void DecodeTemperatures(const StationDatabase& database, const ImageBlock& block, int station,
                        const std::array<float, 5>& bandBase, DailyFloatSeries& days) {
    for (int k = 0; k < kTemperaturePixels; ++k) {
        const int d = 2 * k + 1;
        const DecimalPair pair = UnpackDecimal(BlockPixel(database, block, station, k));
        days[d] = BandTemperature(bandBase, pair.Band1, pair.V1);
        if (d + 1 <= 365) days[d + 1] = BandTemperature(bandBase, pair.Band2, pair.V2);
    }
}

void DecodeHumidities(const StationDatabase& database, const ImageBlock& block, int station,
                      DailyInt16Series& days) {
    for (int k = 0; k < kHumidityPixels; ++k) {
        const int d = 3 * k + 1;
        const Channels c = UnpackChannels(BlockPixel(database, block, station, k));
        days[d] = static_cast<std::int16_t>(c.R);
        if (d + 1 <= 365) days[d + 1] = static_cast<std::int16_t>(c.G);
        if (d + 2 <= 365) days[d + 2] = static_cast<std::int16_t>(c.B);
    }
}

// The sum of a station's 365 daily temperatures of one block, kept as the
// tenths above the band bases and the number of days in each band, so that
// adding a day costs no conversion.
struct TemperatureSums {
    std::int64_t Tenths = 0;
    std::array<int, kTemperatureBands + 1> DaysInBand{};

    void Add(int band, int tenths) {
        Tenths += tenths;
        ++DaysInBand[static_cast<std::size_t>(std::clamp(band, 1, kTemperatureBands))];
    }
    double Degrees(const std::array<float, 5>& bandBase) const {
        double degrees = static_cast<double>(Tenths) / 10.0;
        for (int band = 1; band <= kTemperatureBands; ++band) degrees += DaysInBand[band] * double{bandBase[band]};
        return degrees;
    }
};

// The sums of every station of one block, station after station along each
// row: the pixels of one row lie side by side, those of one station a whole
// row apart.
std::vector<TemperatureSums> SumTemperatures(const StationDatabase& database, const ImageBlock& block,
                                             std::size_t count) {
    std::vector<TemperatureSums> sums(count + 1);
    for (int k = 0; k < kTemperaturePixels; ++k) {
        const bool secondDay = 2 * k + 2 <= 365;
        for (std::size_t station = 1; station <= count; ++station) {
            const DecimalPair pair = UnpackDecimal(BlockPixel(database, block, static_cast<int>(station), k));
            sums[station].Add(pair.Band1, pair.V1);
            if (secondDay) sums[station].Add(pair.Band2, pair.V2);
        }
    }
    return sums;
}

bool IsStationOf(const StationDatabase& database, int station) {
    return database.Available && database.PendingImagesFolder.empty() && station >= 1 &&
           station <= StationCount(database.Catalogue);
}

}  // namespace

float BandTemperature(const std::array<float, 5>& bandBase, int band, int tenths) {
    const int valid = std::clamp(band, 1, kTemperatureBands);
    // Summed in whole tenths, so that the float nearest the decimal value
    // comes out (0.3, not 0.29999846 from the float base -48.4).
    const long baseTenths = std::lround(bandBase[valid] * 10.0);
    return static_cast<float>(static_cast<double>(tenths + baseTenths) / 10.0);
}

bool DecodeStation(const StationDatabase& database, const ConstantTables& tables, int station,
                   ClimateYear& year) {
    if (!IsStationOf(database, station)) return false;
    DecodeHeader(database.Catalogue, station, year);
    DecodeWindTable(database, kWindSpeedBlock, station, 5.0, year.StnWindSpeed);
    DecodeWindTable(database, kWindFreqBlock, station, 1.0, year.StnWindFreq);
    DeriveCalmShares(year.StnWindFreq, year.StnWindCalm);
    DecodeTemperatures(database, kTminBlock, station, tables.TminBandBase, year.DayTmin);
    DecodeTemperatures(database, kTmaxBlock, station, tables.TmaxBandBase, year.DayTmax);
    DecodeHumidities(database, kRHminBlock, station, year.DayRHmin);
    DecodeHumidities(database, kRHmaxBlock, station, year.DayRHmax);
    return true;
}

std::array<float, kStrategyCount + 1> StoredStrategyPercent(const StationDatabase& database, int station) {
    std::array<float, kStrategyCount + 1> percent{};
    if (!IsStationOf(database, station)) return percent;
    for (int i = 1; i <= kStrategyCount; ++i) {
        percent[i] = static_cast<float>(BlockPixel(database, kStrategyBlock, station, i - 1) / 10.0);
    }
    return percent;
}

std::vector<float> StoredAnnualMeanTemperatures(const StationDatabase& database, const ConstantTables& tables) {
    if (!IsStationOf(database, 1)) return {};
    const auto count = static_cast<std::size_t>(StationCount(database.Catalogue));
    std::vector<double> sums(count + 1, 0.0);
    for (const auto& [block, bandBase] : {std::pair{kTminBlock, &tables.TminBandBase},
                                          std::pair{kTmaxBlock, &tables.TmaxBandBase}}) {
        const std::vector<TemperatureSums> blockSums = SumTemperatures(database, block, count);
        for (std::size_t station = 1; station <= count; ++station) {
            sums[station] += blockSums[station].Degrees(*bandBase);
        }
    }
    std::vector<float> means(count + 1, 0.0F);
    for (std::size_t station = 1; station <= count; ++station) {
        means[station] = static_cast<float>(sums[station] / (2.0 * 365.0));
    }
    return means;
}

}  // namespace klimora
