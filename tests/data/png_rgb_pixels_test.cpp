/*
 * Tests the station PNG decoder against a byte-level reference and against Qt's image reader. The
 * helpers build PNG files by hand: VariedPicture makes pseudo-random RGB bytes, FilteredRows
 * applies the chosen row filters, ZlibStream compresses with libdeflate, and RgbPngFile wraps the
 * stream in IHDR, IDAT and IEND chunks with correct CRCs. Decode runs ReadPngChunks and then
 * DecodeRgbPixels, and damaged inputs must come back as a message instead of pixels. The database
 * images and Qt-written grey and palette pictures go through DecodeStationImage and are compared
 * with Qt's decoding.
 */
#include <gtest/gtest.h>
#include <libdeflate.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <vector>

#include "data/stations/png_chunks.h"
#include "data/stations/png_rgb_pixels.h"
#include "data/stations/station_layout.h"
#include "data/stations/station_resources.h"
#include "tests/support/test_paths.h"

namespace klimora {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The Paeth predictor as the PNG standard defines it.
int ReferencePaeth(int a, int b, int c) {
    // The result is whichever of a, b, c lies nearest a + b - c, with ties preferring a and then
    // b. For example, a 10, b 20, c 15 gives p 15 and distances 5, 5 and 0, so c.
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// A small picture of varied bytes, 3 per pixel, and an odd width.
struct Picture {
    // A width of 13 gives rows of 39 bytes, which Qt pads to 40 when it stores them.
    int Width = 13;
    int Height = 9;
    Bytes Rgb;
};

Picture VariedPicture() {
    Picture picture;
    std::uint32_t state = 12345;
    for (int i = 0; i < 3 * picture.Width * picture.Height; ++i) {
        // A linear congruential step whose bits 16 to 23 become the byte, so the same picture is
        // produced on every run.
        state = state * 1103515245U + 12345U;
        picture.Rgb.push_back(static_cast<std::uint8_t>(state >> 16));
    }
    return picture;
}

// The rows of a picture as a PNG encoder stores them: the filter byte of row
// y is filters[y % size], then each byte less its filter's prediction.
Bytes FilteredRows(const Picture& picture, const std::vector<int>& filters) {
    const int rowBytes = 3 * picture.Width;
    // Bytes left of the first pixel or above the first row count as 0, as PNG filtering requires.
    // a is the same channel of the previous pixel, 3 bytes back.
    const auto at = [&](int y, int i) { return y < 0 || i < 0 ? 0 : picture.Rgb[y * rowBytes + i]; };
    Bytes stored;
    for (int y = 0; y < picture.Height; ++y) {
        // Filters cycle over the rows; with {4, 3, 0, 2, 1}, row 5 uses Paeth again.
        const int filter = filters[y % filters.size()];
        stored.push_back(static_cast<std::uint8_t>(filter));
        for (int i = 0; i < rowBytes; ++i) {
            const int a = at(y, i - 3);
            const int b = at(y - 1, i);
            const int c = at(y - 1, i - 3);
            // The average prediction is the floor of (a + b) / 2, and the list is indexed by
            // filter types 0 to 4.
            const int predictions[] = {0, a, b, (a + b) / 2, ReferencePaeth(a, b, c)};
            // The cast to uint8 wraps the difference modulo 256, as the filter arithmetic does.
            stored.push_back(static_cast<std::uint8_t>(at(y, i) - predictions[filter]));
        }
    }
    return stored;
}

Bytes ZlibStream(const Bytes& data) {
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
    // The buffer is sized to libdeflate's bound and then shrunk to the length actually written.
    Bytes stream(libdeflate_zlib_compress_bound(compressor, data.size()));
    stream.resize(
        libdeflate_zlib_compress(compressor, data.data(), data.size(), stream.data(), stream.size()));
    libdeflate_free_compressor(compressor);
    return stream;
}

void AppendBigEndian(Bytes& out, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void AppendChunk(Bytes& png, std::string_view type, const Bytes& data) {
    AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = png.size();
    png.insert(png.end(), type.begin(), type.end());
    png.insert(png.end(), data.begin(), data.end());
    // The CRC covers the type and data but not the length, hence the start at typeAt.
    AppendBigEndian(png, libdeflate_crc32(0, png.data() + typeAt, png.size() - typeAt));
}

// A PNG file of an 8-bit RGB picture of the given size from its zlib stream,
// split over IDAT chunks of 50 bytes as encoders split theirs.
Bytes RgbPngFile(int width, int height, const Bytes& stream) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    // Bit depth 8, colour type 2 for truecolour, and zero for compression, filter and interlace.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    AppendChunk(png, "IHDR", header);
    // An empty stream writes no IDAT chunk at all, which the "no image data" case relies on.
    for (std::size_t at = 0; at < stream.size(); at += 50) {
        AppendChunk(png, "IDAT",
                    Bytes(stream.begin() + at, stream.begin() + std::min(at + 50, stream.size())));
    }
    AppendChunk(png, "IEND", {});
    return png;
}

// The R, G, B bytes of a picture as Qt's reader decodes it.
Bytes QtRgb(const QImage& read) {
    const QImage image = read.convertToFormat(QImage::Format_RGB888);
    Bytes rgb;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        // Only 3 × width bytes are copied from each scan line, which leaves out Qt's row padding.
        rgb.insert(rgb.end(), line, line + 3 * image.width());
    }
    return rgb;
}

std::optional<std::string> Decode(const Bytes& png, Bytes& rgb) {
    PngChunks chunks;
    // A chunk-level fault is returned before any pixel decoding.
    if (auto fault = ReadPngChunks(png, chunks)) return fault;
    EXPECT_TRUE(IsPlainRgb8(chunks.Header));
    return DecodeRgbPixels(chunks, rgb);
}

// Checks all 16,777,216 triples, and FAIL stops at the first mismatch.
TEST(PngRgbPixels, PaethPredictorIsTheStandardOneForEveryByteTriple) {
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            for (int c = 0; c < 256; ++c) {
                if (PaethPredictor(a, b, c) != ReferencePaeth(a, b, c)) {
                    FAIL() << "a " << a << ", b " << b << ", c " << c;
                }
            }
        }
    }
}

// Every row filter, alone and mixed row by row, decodes to the picture; and
// Qt's reader agrees with the fixture.
TEST(PngRgbPixels, EveryRowFilterDecodesToThePictureAsQtReadsIt) {
    const Picture picture = VariedPicture();
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"none", {0}},    {"sub", {1}},   {"up", {2}},
        {"average", {3}}, {"paeth", {4}}, {"mixed", {4, 3, 0, 2, 1}},
    };
    for (const auto& [name, filters] : cases) {
        const Bytes png =
            RgbPngFile(picture.Width, picture.Height, ZlibStream(FilteredRows(picture, filters)));
        Bytes rgb;
        const auto fault = Decode(png, rgb);
        ASSERT_FALSE(fault) << name << ": " << *fault;
        EXPECT_TRUE(rgb == picture.Rgb) << name;
        // Qt reading the hand-built file the same way confirms the fixture itself is a valid PNG.
        const QImage read = QImage::fromData(png.data(), static_cast<int>(png.size()), "png");
        EXPECT_TRUE(QtRgb(read) == picture.Rgb) << name;
    }
}

// Damaged image data gives a message; the chunks' checksums are all right,
// so only the decoder can tell.
TEST(PngRgbPixels, DamagedImageDataGivesAMessage) {
    const Picture picture = VariedPicture();
    const Bytes rows = FilteredRows(picture, {4, 3, 0, 2, 1});
    const int w = picture.Width;
    const int h = picture.Height;
    // Each stored row is its filter byte plus 39 data bytes, so the stride is 40.
    const std::size_t stride = 3 * w + 1;
    struct Case {
        const char* name;
        std::function<Bytes()> png;
        const char* expected;
    };
    const Case cases[] = {
        {"a row short",
         [&] { return RgbPngFile(w, h, ZlibStream(Bytes(rows.begin(), rows.end() - stride))); },
         "its pixel data is cut short"},
        {"a row more", [&] { return RgbPngFile(w, h - 1, ZlibStream(rows)); },
         "it holds more pixel data than its size"},
        {"stream cut",
         [&] {
             const Bytes stream = ZlibStream(rows);
             return RgbPngFile(w, h, Bytes(stream.begin(), stream.begin() + stream.size() / 2));
         },
         "its pixel data is damaged"},
        {"byte changed",
         [&] {
             Bytes stream = ZlibStream(rows);
             // Flips bits in the middle of the stream while the chunk CRCs stay correct.
             stream[stream.size() / 2] ^= 0x5A;
             return RgbPngFile(w, h, stream);
         },
         "its pixel data is damaged"},
        {"not zlib",
         [&] {
             Bytes stream = ZlibStream(rows);
             // Spoils the first byte of the zlib header.
             stream[0] = 0;
             return RgbPngFile(w, h, stream);
         },
         "its pixel data is damaged"},
        {"unknown filter",
         [&] {
             Bytes damaged = rows;
             // Sets row 2's filter byte to 5, past the five known types 0 to 4.
             damaged[2 * stride] = 5;
             return RgbPngFile(w, h, ZlibStream(damaged));
         },
         "an unknown row filter"},
        {"no image data", [&] { return RgbPngFile(w, h, {}); }, "its pixel data is damaged"},
        {"no pixels", [&] { return RgbPngFile(0, h, ZlibStream(rows)); }, "it has no pixels"},
    };
    for (const Case& c : cases) {
        Bytes rgb;
        const auto fault = Decode(c.png(), rgb);
        ASSERT_TRUE(fault) << c.name;
        EXPECT_NE(fault->find(c.expected), std::string::npos) << c.name << ": " << *fault;
    }
    Bytes headless = RgbPngFile(w, h, ZlibStream(rows));
    // Removes the 25-byte IHDR chunk that follows the 8-byte signature: 4 bytes of length, 4 of
    // type, 13 of data and 4 of CRC.
    headless.erase(headless.begin() + 8, headless.begin() + 8 + 25);
    PngChunks chunks;
    EXPECT_EQ(ReadPngChunks(headless, chunks), "it has no picture header");
}

// The four images of the built-in database decode, on the direct path, to
// exactly the bytes Qt's reader gives.
TEST(PngRgbPixels, DatabaseImagesDecodeAsQtReadsThem) {
    for (int n = 0; n < kStationImageCount; ++n) {
        // Each image is read from resources/db under the source directory by its
        // StationImageFileName.
        const QString path = QString::fromStdString((test::SourceDir() / "resources" / "db").string()) + "/" +
                             StationImageFileName(n);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray png = file.readAll();
        PngChunks chunks;
        ASSERT_FALSE(ReadPngChunks(
            {reinterpret_cast<const std::uint8_t*>(png.constData()), static_cast<std::size_t>(png.size())},
            chunks));
        // The database images must be plain 8-bit RGB so that they take the direct path.
        EXPECT_TRUE(IsPlainRgb8(chunks.Header)) << n;
        StationDataImage image;
        const auto fault = DecodeStationImage(png, n, image);
        ASSERT_FALSE(fault) << *fault;
        EXPECT_TRUE(image.Rgb == QtRgb(QImage(path))) << "image " << n;
    }
}

// Pictures the database does not write (grey, palette) still decode, through
// Qt's reader, to the same bytes.
TEST(PngRgbPixels, OtherKindsOfPictureDecodeThroughQt) {
    // Both pictures take the size of station image 0 and are decoded as image 0.
    QImage grey(kStationImageWidth, kStationImageHeight[0], QImage::Format_Grayscale8);
    QImage palette(kStationImageWidth, kStationImageHeight[0], QImage::Format_Indexed8);
    palette.setColorTable({qRgb(0, 0, 0), qRgb(1, 2, 3), qRgb(250, 128, 7)});
    for (int y = 0; y < grey.height(); ++y) {
        for (int x = 0; x < grey.width(); ++x) {
            grey.scanLine(y)[x] = static_cast<uchar>(x * 7 + y);
            // Palette indices cycle diagonally through the three colour table entries.
            palette.scanLine(y)[x] = static_cast<uchar>((x + y) % 3);
        }
    }
    for (const QImage& picture : {grey, palette}) {
        QByteArray png;
        QBuffer buffer(&png);
        // Qt saves each picture in its own PNG form, and DecodeStationImage must still give
        // exactly the bytes Qt reads back.
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "png"));
        StationDataImage image;
        const auto fault = DecodeStationImage(png, 0, image);
        ASSERT_FALSE(fault) << *fault;
        EXPECT_TRUE(image.Rgb == QtRgb(picture)) << picture.format();
    }
}

}  // namespace
}  // namespace klimora
