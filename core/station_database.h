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

// One data image of the station database: the R, G and B bytes of its
// pixels, row by row from the top-left corner, as its PNG file stores them.
// Each pixel carries the integer P = R + 256 G + 65536 B (0..16777215).
struct StationDataImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgb;

    std::int32_t P(int x, int y) const {
        const std::uint8_t* rgb = &Rgb[3 * (static_cast<std::size_t>(y) * Width + x)];
        return rgb[0] | rgb[1] << 8 | rgb[2] << 16;
    }
    // Stores the low 24 bits of p.
    void SetP(int x, int y, std::int32_t p) {
        std::uint8_t* rgb = &Rgb[3 * (static_cast<std::size_t>(y) * Width + x)];
        rgb[0] = static_cast<std::uint8_t>(p);
        rgb[1] = static_cast<std::uint8_t>(p >> 8);
        rgb[2] = static_cast<std::uint8_t>(p >> 16);
    }
    // A blank image of the given size: every pixel 0.
    void Reset(int width, int height) {
        Width = width;
        Height = height;
        Rgb.assign(3 * static_cast<std::size_t>(width) * height, 0);
    }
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
