#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/stations/png_chunks.h"

namespace klimora {

// Whether DecodeRgbPixels reads the picture: 8 bits per channel, colour
// type RGB (no palette, grey or alpha), standard compression and filters,
// not interlaced. The database's data images are all of this kind.
bool IsPlainRgb8(const PngHeader& header);

// Decodes the pixels of a plain 8-bit RGB picture straight from its image
// data into their R, G and B bytes, row by row from the top-left corner:
// the zlib stream is inflated whole (libdeflate) and the five PNG row
// filters undone in place. Gives why the image data is damaged, or nothing
// (`rgb` then holds no meaningful bytes).
std::optional<std::string> DecodeRgbPixels(const PngChunks& chunks, std::vector<std::uint8_t>& rgb);

// The PNG Paeth predictor of a byte from the bytes to its left (a), above
// (b) and above-left (c): whichever of them is nearest a + b - c, a first
// on ties, then b.
inline std::uint8_t PaethPredictor(int a, int b, int c) {
    // An equivalent form of the definition (the tests compare the two for
    // every a, b and c): with lo = min(a, b), hi = max(a, b) and
    // t = 3c - (a + b), it is hi when t <= lo, else lo when hi <= t, else c.
    // Its selects compile without branches and with a short chain through a,
    // which the next pixel's a waits for.
    const int threshold = 3 * c - (a + b);
    const int lo = a < b ? a : b;
    const int hi = a < b ? b : a;
    const int nearLoOrC = hi <= threshold ? lo : c;
    return static_cast<std::uint8_t>(threshold <= lo ? hi : nearLoOrC);
}

}  // namespace klimora
