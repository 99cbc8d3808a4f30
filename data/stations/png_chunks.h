#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace klimora {

// The header of a PNG file (its IHDR chunk).
struct PngHeader {
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    std::uint8_t BitDepth = 0;
    std::uint8_t ColourType = 0;
    std::uint8_t Compression = 0;
    std::uint8_t Filter = 0;
    std::uint8_t Interlace = 0;
};

// What the pixels of a PNG file are decoded from: its header and the data of
// its IDAT chunks in file order (one zlib stream). The data of a single IDAT
// chunk is used in place, inside the file's bytes; the data of several is
// joined in JoinedData.
struct PngChunks {
    PngChunks() = default;
    PngChunks(const PngChunks&) = delete;  // ImageData may point into JoinedData
    PngChunks& operator=(const PngChunks&) = delete;

    PngHeader Header;
    std::span<const std::uint8_t> ImageData;
    std::vector<std::uint8_t> JoinedData;
};

// Reads the chunks of a whole PNG file (which must outlive `chunks`), or says why the bytes cannot be
// one: no PNG signature, no header chunk first, a chunk that runs past the
// end or whose checksum does not match, or no closing IEND chunk. Checked
// before any decoding, so the PNG library never meets a cut or damaged file
// (it would print its own error text on standard error), and the checksums
// cover every byte of the image data.
std::optional<std::string> ReadPngChunks(std::span<const std::uint8_t> png, PngChunks& chunks);

}  // namespace klimora
