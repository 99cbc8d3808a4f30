#include "data/stations/png_chunks.h"

#include <lzma.h>

#include <cstdint>
#include <string_view>

namespace klimora {
namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
// A chunk is its length, its type, its data and a CRC-32 of type and data.
constexpr qsizetype kLengthSize = 4;
constexpr qsizetype kTypeSize = 4;
constexpr qsizetype kChunkFraming = kLengthSize + kTypeSize + 4;

std::uint32_t BigEndian32(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
}

}  // namespace

std::optional<std::string> PngChunkFault(const QByteArray& png) {
    if (!png.startsWith(QByteArray(kPngSignature.data(), kPngSignature.size())))
        return "it is not a PNG picture";
    qsizetype at = kPngSignature.size();
    while (png.size() - at >= kChunkFraming) {
        const qsizetype length = BigEndian32(png.constData() + at);
        if (length > png.size() - at - kChunkFraming) return "it is cut short";
        const char* type = png.constData() + at + kLengthSize;
        const auto* checked = reinterpret_cast<const std::uint8_t*>(type);
        const std::uint32_t stored = BigEndian32(type + kTypeSize + length);
        if (lzma_crc32(checked, static_cast<std::size_t>(kTypeSize + length), 0) != stored)
            return "it is damaged (a checksum does not match)";
        if (std::string_view(type, kTypeSize) == "IEND") return std::nullopt;
        at += kChunkFraming + length;
    }
    return "it is cut short";
}

}  // namespace klimora
