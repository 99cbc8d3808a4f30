#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace klimora {

// How a written picture stores its pixels. Uncompressed costs disk space but
// reads at the speed of a copy: the data images that every station load
// reads are stored so. Compressed is the smallest file.
enum class PngStorage { Uncompressed, Compressed };

// An 8-bit RGB PNG file of `rgb` (R, G and B bytes row by row from the
// top-left corner, width x height pixels, marked as 96 dpi): every row
// unfiltered, all image data in one IDAT chunk, so that a reader can inflate
// it in place.
std::vector<std::uint8_t> EncodeRgbPng(int width, int height, std::span<const std::uint8_t> rgb,
                                       PngStorage storage);

}  // namespace klimora
