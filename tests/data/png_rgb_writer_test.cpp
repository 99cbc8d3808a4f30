#include "data/stations/png_rgb_writer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "data/stations/png_chunks.h"
#include "data/stations/png_rgb_pixels.h"

namespace klimora {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A picture that compresses well: smooth bands with a little noise.
Bytes Bands(int width, int height) {
    Bytes rgb;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < 3 * width; ++x) rgb.push_back(static_cast<std::uint8_t>(y / 4 + (x * y % 7 == 0)));
    }
    return rgb;
}

// Both kinds of file read back to the same bytes, by Qt's reader and by the
// direct decoder, which inflates the one IDAT chunk in place; uncompressed
// data takes every row's bytes plus a little framing, compressed far less.
TEST(PngRgbWriter, BothStoragesReadBackExactlyFromOneImageDataChunk) {
    const int width = 301;
    const int height = 97;
    const Bytes rgb = Bands(width, height);
    const std::size_t rowsSize = (3 * width + 1) * static_cast<std::size_t>(height);
    for (const PngStorage storage : {PngStorage::Uncompressed, PngStorage::Compressed}) {
        const bool uncompressed = storage == PngStorage::Uncompressed;
        const Bytes png = EncodeRgbPng(width, height, rgb, storage);
        PngChunks chunks;
        ASSERT_FALSE(ReadPngChunks(png, chunks)) << uncompressed;
        ASSERT_TRUE(IsPlainRgb8(chunks.Header));
        EXPECT_TRUE(chunks.JoinedData.empty());
        EXPECT_GE(chunks.ImageData.data(), png.data());
        EXPECT_LE(chunks.ImageData.data() + chunks.ImageData.size(), png.data() + png.size());
        if (uncompressed) {
            EXPECT_GT(chunks.ImageData.size(), rowsSize);
            EXPECT_LT(chunks.ImageData.size(), rowsSize + rowsSize / 100);
        } else {
            EXPECT_LT(chunks.ImageData.size(), rowsSize / 10);
        }
        Bytes decoded;
        ASSERT_FALSE(DecodeRgbPixels(chunks, decoded));
        EXPECT_TRUE(decoded == rgb) << uncompressed;
        const QImage read = QImage::fromData(png.data(), static_cast<int>(png.size()), "png")
                                .convertToFormat(QImage::Format_RGB888);
        ASSERT_EQ(read.size(), QSize(width, height));
        EXPECT_EQ(read.dotsPerMeterX(), 3780);
        for (int y = 0; y < height; ++y) {
            ASSERT_TRUE(std::equal(read.constScanLine(y), read.constScanLine(y) + 3 * width,
                                   rgb.begin() + static_cast<std::ptrdiff_t>(3 * width * y)))
                << "row " << y;
        }
    }
}

}  // namespace
}  // namespace klimora
