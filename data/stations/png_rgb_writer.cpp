/*
 * Builds a PNG file in memory in a fixed order: the signature, an IHDR for 8-bit RGB, a pHYs at
 * 3780 dots per metre on both axes, a single IDAT and an empty IEND. AppendChunk frames each chunk
 * with its big-endian length and a CRC-32 over type and data. ImageData copies each row behind a
 * filter byte of 0 and compresses all rows as one zlib stream, at level 0 or 12.
 */
#include "data/stations/png_rgb_writer.h"

#include <libdeflate.h>

#include <cassert>
#include <cstring>
#include <memory>
#include <string_view>

namespace klimora {
namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
// 96 dots per inch over 0.0254 m per inch is 3779.5, rounded to 3780.
constexpr std::uint32_t kDotsPerMetreAt96Dpi = 3780;
// libdeflate's highest level, the slowest but smallest output; Uncompressed uses level 0 instead.
constexpr int kSmallestFileLevel = 12;

void AppendBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A chunk: the data's length, the type, the data and a CRC-32 of type and data.
void AppendChunk(std::vector<std::uint8_t>& out, std::string_view type, std::span<const std::uint8_t> data) {
    AppendBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    // The length is left out of the CRC, so the type's position is taken after the length is
    // written.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    AppendBigEndian32(out, libdeflate_crc32(0, out.data() + typeAt, type.size() + data.size()));
}

std::vector<std::uint8_t> HeaderData(int width, int height) {
    std::vector<std::uint8_t> header;
    AppendBigEndian32(header, static_cast<std::uint32_t>(width));
    AppendBigEndian32(header, static_cast<std::uint32_t>(height));
    // 8 bits per channel, RGB, deflate, adaptive filtering, not interlaced.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    return header;
}

std::vector<std::uint8_t> PhysicalSizeData() {
    std::vector<std::uint8_t> size;
    AppendBigEndian32(size, kDotsPerMetreAt96Dpi);
    AppendBigEndian32(size, kDotsPerMetreAt96Dpi);
    size.push_back(1);  // the unit is the metre
    return size;
}

// The rows, each after its filter byte 0 (none), as one zlib stream.
std::vector<std::uint8_t> ImageData(int width, int height, std::span<const std::uint8_t> rgb,
                                    PngStorage storage) {
    const auto rowBytes = static_cast<std::size_t>(3 * width);
    // Each row gains one filter byte: a width of 2 gives 6 pixel bytes and a stride of 7.
    std::vector<std::uint8_t> rows((rowBytes + 1) * height);
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        rows[y * (rowBytes + 1)] = 0;
        std::memcpy(rows.data() + y * (rowBytes + 1) + 1, rgb.data() + y * rowBytes, rowBytes);
    }
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(storage == PngStorage::Uncompressed ? 0 : kSmallestFileLevel),
        &libdeflate_free_compressor);
    if (!compressor) throw std::bad_alloc();
    // Sized to the library's worst case for this input, then shrunk to the bytes actually written.
    std::vector<std::uint8_t> stream(libdeflate_zlib_compress_bound(compressor.get(), rows.size()));
    stream.resize(
        libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), stream.data(), stream.size()));
    return stream;
}

}  // namespace

std::vector<std::uint8_t> EncodeRgbPng(int width, int height, std::span<const std::uint8_t> rgb,
                                       PngStorage storage) {
    // `rgb` must hold exactly 3 bytes for each of width × height pixels; this is checked only when
    // assertions are enabled.
    assert(width > 0 && height > 0 && rgb.size() == static_cast<std::size_t>(3 * width) * height);
    std::vector<std::uint8_t> png(kPngSignature.begin(), kPngSignature.end());
    AppendChunk(png, "IHDR", HeaderData(width, height));
    AppendChunk(png, "pHYs", PhysicalSizeData());
    AppendChunk(png, "IDAT", ImageData(width, height, rgb, storage));
    AppendChunk(png, "IEND", {});
    return png;
}

}  // namespace klimora
