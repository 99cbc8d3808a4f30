#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace klimora {

// Largest weather text accepted, compressed or not; real hourly years are
// under 2 MB.
constexpr std::size_t kMaxWeatherTextSize = 16U * 1024U * 1024U;

// Most memory the .xz decoder may take: what the largest xz preset (-9, a
// 64 MiB dictionary) needs. The dictionary is only touched as far as the
// output reaches, so the output limit above bounds the memory really used.
constexpr std::uint64_t kXzDecoderMemoryLimit = 80U * 1024U * 1024U;

// Reads a whole weather file into `text`: plain text, or xz-compressed when
// the name ends in ".xz". On failure returns false with the reason in `error`
// (a phrase that follows "It", e.g. "is not a valid xz file").
bool ReadWeatherText(const std::filesystem::path& file, std::string& text, std::string& error);

// Decompresses a whole .xz stream held in memory, stopping as soon as the
// output passes kMaxWeatherTextSize; the same reasons as ReadWeatherText.
bool DecompressWeatherText(std::string_view packed, std::string& text, std::string& error);

}  // namespace klimora
