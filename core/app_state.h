#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace klimora {

// ModeTag values: where the current year came from and what the last action was.
namespace mode_tag {
inline constexpr const char* kNone = "";
inline constexpr const char* kUserData = "UserData";     // the file dialog is open
inline constexpr const char* kFileYear = "LerEPW";       // the year came from a file
inline constexpr const char* kLoadingStation = "Comm4";  // a station is being loaded
inline constexpr const char* kStationYear = "Com4";      // the year came from the database
inline constexpr const char* kBioclimaticRedrawn = "Comm2";
}  // namespace mode_tag

// The sun data of one day, written by ComputeDaySun and read right after it.
struct DaySun {
    float CosSunsetHourAngle = 0.0F;
    float DayLength = 0.0F;
    float Sunrise = 0.0F;
    float Sunset = 0.0F;
    std::int16_t SunriseHour = 0;
    std::int16_t SunsetHour = 0;
};

// Solar state shared by the solar geometry, the synthesis and the solar chart.
struct SolarState {
    std::int16_t DayOfYear = 1;
    DaySun Day;
    std::array<float, 366> SunriseDay{};
};

constexpr int kMaxMessageLines = 20;

// The application's shared state besides the year itself.
struct AppState {
    std::string ModeTag;
    std::string TypDayMode;
    std::int16_t StationIndex = 0;
    std::int16_t FileIndex = 0;
    std::string FileName;
    std::string FilePath;
    std::int16_t RegionNo = 1;
    std::int16_t CountryNo = 1;
    std::int16_t SolarHalf = 1;
    std::int16_t PanelIdx = 0;
    std::int16_t SeasonCount = 5;
    std::int16_t WindMonth = 13;
    std::array<std::string, kMaxMessageLines + 1> MsgLines{};
    std::int16_t MsgCount = 0;
    std::int16_t ZoomPanel = 0;
    std::int16_t ZoomState = 1;
    std::int16_t SourceCode = 0;

    SolarState Sun;

    // Replaces the pending message with the given lines (1..n).
    void SetMessage(std::initializer_list<std::string> lines);
    // The pending message lines joined with a carriage return between them.
    std::string MessageText() const;
};

}  // namespace klimora
