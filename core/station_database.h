#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace klimora {

constexpr int kStationCount = 2271;
constexpr int kRegionCount = 7;
constexpr int kMaxCountriesPerRegion = 34;
constexpr int kStationImageCount = 4;
constexpr int kStationImageWidth = 1138;

// One data image of the station database as the integers its pixels carry,
// P = R + 256 G + 65536 B, row by row from the top-left corner.
struct StationDataImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::int32_t> Pixels;

    std::int32_t P(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

// Regions, countries and stations of the built-in database. Tables are
// declared from 0 and used from 1.
struct StationCatalogue {
    std::array<std::string, 9> RegionName{};
    std::array<std::int16_t, 9> RegionCountries{};
    std::array<std::array<std::string, 35>, 9> CountryName{};
    std::array<std::array<std::string, 35>, 9> CountryCode{};
    std::array<std::array<std::int16_t, 35>, 8> FirstStation{};
    std::array<std::array<std::int16_t, 35>, 8> LastStation{};
    std::vector<std::string> StationName;    // [0..station count]
    std::vector<std::int16_t> StationGroup;  // [0..station count]
    std::vector<float> StationLat;           // [0..station count]
    std::vector<float> StationLon;           // [0..station count]
    std::vector<std::int16_t> StationElev;   // [0..station count]
};

// The database resources. Start-up reads the catalogue (image 0 and the
// names); the other data images are read when the first station needs them,
// from PendingImagesFolder, which is empty once Images holds them all. When
// the resources are missing or damaged, Available is false and LoadError
// says why; EPW files still work.
struct StationDatabase {
    bool Available = false;
    std::string LoadError;
    std::string PendingImagesFolder;
    std::array<StationDataImage, kStationImageCount> Images;
    StationCatalogue Catalogue;
};

}  // namespace klimora
