#pragma once

#include <filesystem>
#include <string>

namespace klimora {

// Largest weather text accepted, compressed or not; real hourly years are
// under 2 MB.
constexpr std::size_t kMaxWeatherTextSize = 64U * 1024U * 1024U;

// Reads a whole weather file into `text`: plain text, or xz-compressed when
// the name ends in ".xz". On failure returns false with the reason in `error`.
bool ReadWeatherText(const std::filesystem::path& file, std::string& text, std::string& error);

}  // namespace klimora
