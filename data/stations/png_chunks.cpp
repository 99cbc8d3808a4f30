/*
 * Checks a whole PNG file chunk by chunk before any decoding. After the 8-byte signature, each
 * chunk's length must fit in what remains and its CRC-32 must match. The first chunk must be a
 * 13-byte IHDR, which becomes the header. IDAT spans are gathered in file order and, at IEND,
 * JoinImageData points ImageData into the file or into JoinedData. Other chunks are passed over.
 */
#include "data/stations/png_chunks.h"

#include <libdeflate.h>

#include <algorithm>
#include <string_view>

namespace klimora {
namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
// A chunk is its length, its type, its data and a CRC-32 of type and data.
constexpr std::size_t kLengthSize = 4;
constexpr std::size_t kTypeSize = 4;
constexpr std::size_t kChunkFraming = kLengthSize + kTypeSize + 4;
constexpr std::size_t kHeaderSize = 13;

std::uint32_t BigEndian32(const std::uint8_t* b) {
    return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
}

bool HasSignature(std::span<const std::uint8_t> png) {
    return png.size() >= kPngSignature.size() &&
           std::equal(kPngSignature.begin(), kPngSignature.end(), png.begin(),
                      [](char s, std::uint8_t b) { return static_cast<std::uint8_t>(s) == b; });
}

PngHeader ParseHeader(const std::uint8_t* data) {
    return {BigEndian32(data), BigEndian32(data + 4), data[8], data[9], data[10], data[11], data[12]};
}

void JoinImageData(const std::vector<std::span<const std::uint8_t>>& parts, PngChunks& chunks) {
    chunks.JoinedData.clear();
    // A single IDAT is used in place; with none, the loop adds nothing and ImageData is an empty
    // span.
    if (parts.size() == 1) {
        chunks.ImageData = parts.front();
        return;
    }
    for (const auto part : parts) chunks.JoinedData.insert(chunks.JoinedData.end(), part.begin(), part.end());
    chunks.ImageData = chunks.JoinedData;
}

}  // namespace

std::optional<std::string> ReadPngChunks(std::span<const std::uint8_t> png, PngChunks& chunks) {
    if (!HasSignature(png)) return "it is not a PNG picture";
    std::vector<std::span<const std::uint8_t>> imageData;
    std::size_t at = kPngSignature.size();
    bool first = true;
    // Each chunk takes 12 bytes besides its data. `at` stays within the file because each step
    // adds at most what the length check allowed: after the signature and a 13-byte IHDR, at is 8
    // + 12 + 13 = 33.
    while (png.size() - at >= kChunkFraming) {
        const std::size_t length = BigEndian32(png.data() + at);
        // Compared with what remains instead of added to `at`, so a huge declared length cannot
        // wrap the sum.
        if (length > png.size() - at - kChunkFraming) return "it is cut short";
        const std::uint8_t* type = png.data() + at + kLengthSize;
        const std::uint8_t* data = type + kTypeSize;
        if (libdeflate_crc32(0, type, kTypeSize + length) != BigEndian32(data + length))
            return "it is damaged (a checksum does not match)";
        const std::string_view name(reinterpret_cast<const char*>(type), kTypeSize);
        if (first && (name != "IHDR" || length != kHeaderSize)) return "it has no picture header";
        if (first) chunks.Header = ParseHeader(data);
        if (name == "IDAT") imageData.emplace_back(data, length);
        // Bytes after IEND are never looked at.
        if (name == "IEND") {
            JoinImageData(imageData, chunks);
            return std::nullopt;
        }
        first = false;
        at += kChunkFraming + length;
    }
    return "it is cut short";
}

}  // namespace klimora
