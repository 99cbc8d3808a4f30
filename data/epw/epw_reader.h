#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/workspace.h"

namespace klimora {

// The three rejections of an EPW file that the user knows by their exact wording.
inline constexpr const char* kLatitudeMessage = " Klimora only accepts latitudes between 85-S and 85-N. ";
inline constexpr const char* kColumnFormatMessage = " The format of the EPW file is wrong. ";
inline constexpr const char* kColumnCountMessage = " The number of columns should be 32 or 35. ";

// Longest hourly record line the reader accepts; real records stay far
// below it. Header lines have no such limit.
constexpr std::size_t kEpwMaxRecordLength = 16384;

// The fields of a weather file's location line: the texts trimmed and in
// UTF-8 (Latin-1 text turned into UTF-8), the numbers as the reader takes
// them.
struct EpwLocation {
    std::string City;
    std::string State;
    std::string CountryCode;
    float Latitude = 0.0F;
    float Longitude = 0.0F;
    float TimeZone = 0.0F;
    double Elevation = 0.0;
};

// Reads only the location line of an EPW text, with the same parser and
// checks as ReadEpwText (quoted fields may hold commas). On a fault returns
// nothing and sets `problem` to the reader's message as one line.
std::optional<EpwLocation> ReadEpwLocation(std::string_view text, std::string_view fileName,
                                           std::string& problem);

// Reads one hourly year of an EnergyPlus weather file (plain, or
// xz-compressed when its name ends in ".xz") into workspace.Year
// with its daily, monthly, annual and wind tables, and sets State.FilePath.
// The year is built aside and replaces the loaded one only when the whole
// read succeeds; otherwise the message lines are left in the state
// (State.MsgLines) and the loaded year stays exactly as it was. The
// workspace must have been through StartUp (the reader needs the calendar).
bool ReadEpwFile(Workspace& workspace, const std::filesystem::path& file);

// The same read from a text already in memory; fileName only names the text
// in messages.
bool ReadEpwText(Workspace& workspace, std::string_view text, std::string_view fileName);

}  // namespace klimora
