#pragma once

#include <filesystem>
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
