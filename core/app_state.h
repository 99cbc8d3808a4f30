#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace klimora {

// ModeTag values: where the current year came from and what the last action was.
// "Comm4" and "Com4" differ by one letter, so code compares against these
// names and never spells a tag out.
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

// The application's shared state besides the year itself. Each field says
// who writes it and who reads it.
struct AppState {
    // Written by loaders and load menus; read by the file dialog's OK, bioclimatic and monthly charts.
    std::string ModeTag;
    // Written by the weekly typical day ("Semanal" once computed); kept for reference, nothing reads it.
    std::string TypDayMode;
    // Written by the station loader; read by its station title and by the stored strategy percentages.
    std::int16_t StationIndex = 0;
    // Written by the file list, the load menus and the station loader; read by the file load and normal view.
    std::int16_t FileIndex = 0;
    // Written by the file list and the file loader; read by the window's file load to build the path.
    std::string FileName;
    // Written by the window's file load and the EPW reader; kept for reference, nothing reads it.
    std::string FilePath;
    // Written by the picker's region bar; read by the picker's lists and the window's station load.
    std::int16_t RegionNo = 1;
    // Written by the picker's country list; read by the picker's station list and key search.
    std::int16_t CountryNo = 1;
    // Written by the solar panel redraw from its options; read by the solar chart and its overlay.
    std::int16_t SolarHalf = 1;
    // Written by the clipboard copy and the solar panel redraw; kept for reference, nothing reads it.
    std::int16_t PanelIdx = 0;
    // Written by start-up, the bioclimatic options and their redraw; read by the bioclimatic chart.
    std::int16_t SeasonCount = 5;
    // Written by the loaders, the month selector and the wind rose; read by the wind rose and selector.
    std::int16_t WindMonth = 13;
    // Written by SetMessage (lines 1..MsgCount); read by MessageText and the command line's reports.
    std::array<std::string, kMaxMessageLines + 1> MsgLines{};
    // Written by SetMessage; read with MsgLines.
    std::int16_t MsgCount = 0;
    // Written by a click on a chart panel; read by the zoom view to show that panel.
    std::int16_t ZoomPanel = 0;
    // Written by start-up and every click on a chart panel (negated); read by the zoom toggle.
    std::int16_t ZoomState = 1;
    // Written by the file dialog's OK after "Import file" (2, never reset); read by the wind rose.
    std::int16_t SourceCode = 0;

    // Written by the solar geometry for each day it computes; read by the synthesis and the solar overlay.
    SolarState Sun;

    // Replaces the pending message with the given lines (1..n).
    void SetMessage(std::initializer_list<std::string> lines);
    // The pending message lines joined with a carriage return between them.
    std::string MessageText() const;
};

}  // namespace klimora
