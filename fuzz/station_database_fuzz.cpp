// Feeds arbitrary data images and station names to the database decoding.
// Besides crashes and sanitizer reports it stops on a broken promise: a
// refused picture or name list says why; a station the value check passes
// decodes to quantities within their valid ranges.
//
// The first byte of an input picks its form. Even: the rest is a PNG file
// decoded as data image (first byte / 2) % 4. Odd: the rest is the station
// names, a zero byte, then pixel writes of 8 bytes each (image, column 0..7,
// row in two bytes, value in three) onto blank images; the catalogue, its
// check, the value check and the decoding of every station follow. The
// blank images are made once and every write is undone after the input.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "data/stations/station_catalogue.h"
#include "data/stations/station_decoding.h"
#include "data/stations/station_layout.h"
#include "data/stations/station_resources.h"
#include "data/stations/station_validity.h"

namespace {

using klimora::StationDatabase;

constexpr std::size_t kWriteSize = 8;
constexpr int kWrittenColumns = 8;

struct Fixture {
    StationDatabase Database;
    klimora::ConstantTables Tables;
    klimora::ClimateYear Year;

    Fixture() {
        for (int n = 0; n < klimora::kStationImageCount; ++n) {
            Database.Images[n].Reset(klimora::kStationImageWidth, klimora::kStationImageHeight[n]);
        }
        klimora::BuildTemperatureBands(Tables);
        Database.Available = true;
    }
};

Fixture& Shared() {
    static const auto fixture = std::make_unique<Fixture>();
    return *fixture;
}

void DecodeImage(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    const int n = data[0] / 2 % klimora::kStationImageCount;
    const QByteArray png(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    klimora::StationDataImage image;
    const auto fault = klimora::DecodeStationImage(png, n, image);
    const std::string name = klimora::StationImageFileName(n).toStdString();
    if (fault
            ? fault->rfind(name, 0) != 0
            : image.Width != klimora::kStationImageWidth || image.Height != klimora::kStationImageHeight[n] ||
                  image.Rgb.size() != 3 * static_cast<std::size_t>(image.Width) * image.Height) {
        std::abort();
    }
}

struct Write {
    klimora::StationDataImage* Image;
    int X;
    int Y;
    std::int32_t Before;
};

std::vector<Write> ApplyWrites(StationDatabase& database, const std::uint8_t* data, std::size_t size) {
    std::vector<Write> writes;
    for (; size >= kWriteSize; data += kWriteSize, size -= kWriteSize) {
        klimora::StationDataImage& image = database.Images[data[0] % klimora::kStationImageCount];
        const int x = data[1] % kWrittenColumns;
        const int y = (data[2] | data[3] << 8) % image.Height;
        writes.push_back({&image, x, y, image.P(x, y)});
        image.SetP(x, y, data[4] | data[5] << 8 | data[6] << 16);
    }
    return writes;
}

// What the value check promises of a station it passes.
void CheckDecodedStation(const Fixture& fixture) {
    const klimora::ClimateYear& year = fixture.Year;
    const auto& tmin = fixture.Tables.TminBandBase;
    const auto& tmax = fixture.Tables.TmaxBandBase;
    for (int d = 1; d <= 365; ++d) {
        if (year.DayRHmin[d] < 0 || year.DayRHmin[d] > 100 || year.DayRHmax[d] < 0 || year.DayRHmax[d] > 100)
            std::abort();
        if (year.DayTmin[d] < tmin[1] || year.DayTmin[d] > tmin[4] + 100.0F || year.DayTmax[d] < tmax[1] ||
            year.DayTmax[d] > tmax[4] + 100.0F)
            std::abort();
    }
    for (int month = 1; month <= 13; ++month) {
        const auto& shares = year.StnWindFreq[month];
        if (std::accumulate(shares.begin(), shares.end(), 0.0) > 108.0 + 1e-3)
            std::abort();  // 100 + rounding
    }
    if (!(std::abs(year.Latitude) <= 85.0F)) std::abort();
}

void DecodeNamesAndPixels(const std::uint8_t* data, std::size_t size) {
    Fixture& fixture = Shared();
    StationDatabase& database = fixture.Database;
    const auto* end = data + size;
    const auto* zero = std::find(data, end, std::uint8_t{0});
    std::vector<std::string> names;
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(zero - data));
    if (const auto fault = klimora::DecodeStationNames(text, names)) {
        if (fault->empty()) std::abort();
        return;
    }
    const std::size_t rest = zero == end ? 0 : static_cast<std::size_t>(end - zero - 1);
    const std::vector<Write> writes = ApplyWrites(database, zero + (zero == end ? 0 : 1), rest);
    klimora::BuildStationCatalogue(database.Catalogue, names, database.Images[0]);
    if (!klimora::CheckCatalogue(database)) {
        for (int station = 1; station <= klimora::StationCount(database.Catalogue); ++station) {
            if (klimora::StationFault(database, station)) continue;
            if (!klimora::DecodeStation(database, fixture.Tables, station, fixture.Year)) std::abort();
            CheckDecodedStation(fixture);
            const auto percent = klimora::StoredStrategyPercent(database, station);
            for (int i = 1; i <= klimora::kStrategyCount; ++i) {
                if (percent[i] < 0.0F || percent[i] > 100.0F) std::abort();
            }
        }
    }
    for (auto write = writes.rbegin(); write != writes.rend(); ++write)
        write->Image->SetP(write->X, write->Y, write->Before);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    if (data[0] % 2 == 0) {
        DecodeImage(data, size);
    } else {
        DecodeNamesAndPixels(data + 1, size - 1);
    }
    return 0;
}
