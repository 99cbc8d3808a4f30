#include "data/stations/png_rgb_pixels.h"

#include <libdeflate.h>

#include <cstring>
#include <span>

namespace klimora {
namespace {

using Fault = std::optional<std::string>;

constexpr std::uint8_t kColourTypeRgb = 2;
constexpr std::size_t kBytesPerPixel = 3;
// Larger pictures are refused before anything is allocated.
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 28;

// The five row filters: each byte was stored as its difference from a
// prediction made of the byte to its left (a), above (b) and above-left (c).
enum RowFilter : std::uint8_t { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

// Undoes the filter of one row in place; `above` is the row above, already
// unfiltered (zeros for the first row). The bytes left of the first pixel
// count as zero.
bool UnfilterRow(std::uint8_t filter, std::span<std::uint8_t> row, std::span<const std::uint8_t> above) {
    const std::size_t n = row.size();
    constexpr std::size_t k = kBytesPerPixel;
    switch (filter) {
        case kNone:
            return true;
        case kSub:
            for (std::size_t i = k; i < n; ++i) row[i] = static_cast<std::uint8_t>(row[i] + row[i - k]);
            return true;
        case kUp:
            for (std::size_t i = 0; i < n; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
            return true;
        case kAverage:
            for (std::size_t i = 0; i < k; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i] / 2);
            for (std::size_t i = k; i < n; ++i)
                row[i] = static_cast<std::uint8_t>(row[i] + (row[i - k] + above[i]) / 2);
            return true;
        case kPaeth:
            for (std::size_t i = 0; i < k; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
            for (std::size_t i = k; i < n; ++i)
                row[i] =
                    static_cast<std::uint8_t>(row[i] + PaethPredictor(row[i - k], above[i], above[i - k]));
            return true;
        default:
            return false;
    }
}

// Inflates the zlib stream of the image data into `raw`, which it must fill
// exactly.
Fault Inflate(std::span<const std::uint8_t> data, std::span<std::uint8_t> raw) {
    libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    if (decompressor == nullptr) return "there is not enough memory to decode it";
    std::size_t inflated = 0;
    const libdeflate_result result =
        libdeflate_zlib_decompress(decompressor, data.data(), data.size(), raw.data(), raw.size(), &inflated);
    libdeflate_free_decompressor(decompressor);
    switch (result) {
        case LIBDEFLATE_SUCCESS:
            return inflated == raw.size() ? Fault{} : "its pixel data is cut short";
        case LIBDEFLATE_INSUFFICIENT_SPACE:
            return "it holds more pixel data than its size";
        default:
            return "its pixel data is damaged";
    }
}

}  // namespace

bool IsPlainRgb8(const PngHeader& header) {
    return header.BitDepth == 8 && header.ColourType == kColourTypeRgb && header.Compression == 0 &&
           header.Filter == 0 && header.Interlace == 0;
}

std::optional<std::string> DecodeRgbPixels(const PngChunks& chunks, std::vector<std::uint8_t>& rgb) {
    const PngHeader& header = chunks.Header;
    const std::uint64_t count = std::uint64_t{header.Width} * header.Height;
    if (count == 0) return "it has no pixels";
    if (count > kMaxPixels) return "it is too large";
    // Each row is stored as its filter byte followed by its bytes, and all
    // are inflated at once. Once a row has served as the row above, it moves
    // left over the filter bytes to its place: row y goes y + 1 bytes to the
    // left, so it never reaches row y + 1, which is still to serve.
    const std::size_t rowBytes = kBytesPerPixel * header.Width;
    const std::size_t stride = rowBytes + 1;
    rgb.resize(stride * header.Height);
    if (Fault fault = Inflate(chunks.ImageData, rgb)) return fault;
    const std::vector<std::uint8_t> zeros(rowBytes, 0);
    std::span<const std::uint8_t> above = zeros;
    for (std::size_t y = 0; y < header.Height; ++y) {
        std::uint8_t* filter = rgb.data() + y * stride;
        const std::span<std::uint8_t> row(filter + 1, rowBytes);
        if (!UnfilterRow(*filter, row, above)) return "its pixel data is damaged (an unknown row filter)";
        if (y > 0) std::memmove(rgb.data() + (y - 1) * rowBytes, above.data(), rowBytes);
        above = row;
    }
    std::memmove(rgb.data() + (header.Height - 1) * rowBytes, above.data(), rowBytes);
    rgb.resize(rowBytes * header.Height);
    return std::nullopt;
}

}  // namespace klimora
