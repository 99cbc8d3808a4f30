#pragma once

#include <filesystem>
#include <string_view>

#include "core/workspace.h"

namespace klimora {

// The three rejections of an EPW file that the user knows by their exact wording.
inline constexpr const char* kLatitudeMessage = " Klimora only accepts latitudes between 85-S and 85-N. ";
inline constexpr const char* kColumnFormatMessage = " The format of the EPW file is wrong. ";
inline constexpr const char* kColumnCountMessage = " The number of columns should be 32 or 35. ";

// Longest line and largest file the reader accepts; real weather files stay
// far below both.
constexpr std::size_t kEpwMaxLineLength = 16384;
constexpr std::uintmax_t kEpwMaxFileSize = 64U * 1024U * 1024U;

// Reads one hourly year of an EnergyPlus weather file into workspace.Year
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
