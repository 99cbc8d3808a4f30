/*
 * Checks that ReadWeatherText reads a weather year from a plain file or an xz-compressed one, and
 * gives a reason for each file it refuses. Compressed builds xz streams with liblzma, and
 * WithHugeDictionary edits one so that it demands a large dictionary. Each refused case must leave
 * the output text as it was and put a known phrase in the error.
 */
#include <gtest/gtest.h>
#include <lzma.h>

#include <fstream>

#include "data/epw/weather_text.h"
#include "tests/support/test_paths.h"

namespace klimora {
namespace {

std::string Compressed(const std::string& text, std::uint32_t preset = 6) {
    // 1024 bytes over the input leave room for headers when the text does not shrink; the encoder
    // writes at most packed.size() bytes and reports the used length in size.
    std::string packed(text.size() + 1024, '\0');
    std::size_t size = 0;
    const lzma_ret status = lzma_easy_buffer_encode(
        preset, LZMA_CHECK_CRC64, nullptr, reinterpret_cast<const std::uint8_t*>(text.data()), text.size(),
        reinterpret_cast<std::uint8_t*>(packed.data()), &size, packed.size());
    EXPECT_EQ(status, LZMA_OK);
    packed.resize(size);
    return packed;
}

// The same stream with the dictionary of its one block raised to 128 MiB
// (LZMA2 dictionary byte 30) and the block header's checksum redone: a
// header that asks the decoder for more memory than it may take.
std::string WithHugeDictionary(std::string packed) {
    // The xz stream header is 12 bytes, and the block header's first byte gives its size as (byte
    // + 1) x 4, so a byte of 2 means a 12-byte header.
    constexpr std::size_t kStreamHeaderSize = 12;
    const std::size_t headerSize = (static_cast<std::uint8_t>(packed[kStreamHeaderSize]) + 1) * 4U;
    // The LZMA2 filter id 0x21 and its property size of 1 come just before the dictionary byte,
    // which must sit inside the block header.
    const std::size_t filter = packed.find("\x21\x01", kStreamHeaderSize);
    EXPECT_LT(filter, kStreamHeaderSize + headerSize);
    packed[filter + 2] = 30;
    const auto* header = reinterpret_cast<const std::uint8_t*>(packed.data() + kStreamHeaderSize);
    // The block header ends in a CRC32 of everything before it, stored little-endian; without
    // redoing it the decoder would refuse the header as corrupt rather than for its memory need.
    const std::uint32_t crc = lzma_crc32(header, headerSize - 4, 0);
    for (int i = 0; i < 4; ++i)
        packed[kStreamHeaderSize + headerSize - 4 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
    return packed;
}

void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(WeatherText, ReadsPlainAndXzFilesAndSaysWhyOthersCannotBeRead) {
    const auto dir = test::FreshTempDir("weather-text");
    std::string year = "LOCATION,Test,-,ITA,x,1,45.0,9.0,1.0,100.0\n";
    for (int i = 0; i < 20000; ++i) year += "1999,1,1,1,60,?9,22.8,99.9,80\n";  // several decoder rounds
    const std::string packed = Compressed(year);
    Write(dir / "plain.epw", year);
    Write(dir / "packed.epw.xz", packed);
    Write(dir / "truncated.epw.xz", packed.substr(0, packed.size() / 2));
    Write(dir / "garbage.epw.xz", "this is not xz");
    // A run of spaces one byte past kMaxWeatherTextSize packs into a tiny file, so only the
    // decompressed size can trip the limit.
    Write(dir / "bomb.epw.xz", Compressed(std::string(kMaxWeatherTextSize + 1, ' '), 0));
    Write(dir / "greedy.epw.xz", WithHugeDictionary(Compressed(year, 0)));
    // A folder with a weather-file name must be refused as a folder, not read.
    std::filesystem::create_directory(dir / "folder.epw");
    struct Case {
        std::string file;
        bool ok;
        std::string error;
    };
    const Case cases[] = {{"plain.epw", true, ""},
                          {"packed.epw.xz", true, ""},
                          {"truncated.epw.xz", false, "is not a valid xz file"},
                          {"garbage.epw.xz", false, "is not a valid xz file"},
                          {"bomb.epw.xz", false, "is too large once decompressed (more than 16 MB)"},
                          {"greedy.epw.xz", false, "needs more than 80 MB of memory to decompress"},
                          {"absent.epw", false, "does not exist"},
                          {"absent.epw.xz", false, "does not exist"},
                          {"folder.epw", false, "is a folder, not a file"}};
    for (const Case& c : cases) {
        // The text starts non-empty so that a failed read can be seen to leave it untouched.
        std::string text = "previous";
        std::string error;
        EXPECT_EQ(ReadWeatherText(dir / c.file, text, error), c.ok) << c.file;
        if (c.ok) {
            EXPECT_EQ(text, year) << c.file;
        } else {
            EXPECT_EQ(text, "previous") << c.file;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.file << ": " << error;
        }
    }
}

}  // namespace
}  // namespace klimora
