#include <gtest/gtest.h>
#include <lzma.h>

#include <fstream>

#include "data/epw/weather_text.h"
#include "tests/support/test_paths.h"

namespace klimora {
namespace {

std::string Compressed(const std::string& text) {
    std::string packed(text.size() + 1024, '\0');
    std::size_t size = 0;
    const lzma_ret status = lzma_easy_buffer_encode(
        6, LZMA_CHECK_CRC64, nullptr, reinterpret_cast<const std::uint8_t*>(text.data()), text.size(),
        reinterpret_cast<std::uint8_t*>(packed.data()), &size, packed.size());
    EXPECT_EQ(status, LZMA_OK);
    packed.resize(size);
    return packed;
}

void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(WeatherText, ReadsPlainAndXzFilesAndRefusesDamagedOnes) {
    const auto dir = test::FreshTempDir("weather-text");
    std::string year = "LOCATION,Test,-,ITA,x,1,45.0,9.0,1.0,100.0\n";
    for (int i = 0; i < 20000; ++i) year += "1999,1,1,1,60,?9,22.8,99.9,80\n";  // several decoder rounds
    const std::string packed = Compressed(year);
    Write(dir / "plain.epw", year);
    Write(dir / "packed.epw.xz", packed);
    Write(dir / "truncated.epw.xz", packed.substr(0, packed.size() / 2));
    Write(dir / "garbage.epw.xz", "this is not xz");
    struct Case {
        std::string file;
        bool ok;
        std::string error;
    };
    const Case cases[] = {{"plain.epw", true, ""},
                          {"packed.epw.xz", true, ""},
                          {"truncated.epw.xz", false, "is not a valid xz file"},
                          {"garbage.epw.xz", false, "is not a valid xz file"},
                          {"absent.epw", false, "cannot be read"}};
    for (const Case& c : cases) {
        std::string text = "previous";
        std::string error;
        EXPECT_EQ(ReadWeatherText(dir / c.file, text, error), c.ok) << c.file;
        if (c.ok) {
            EXPECT_EQ(text, year) << c.file;
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.file << ": " << error;
        }
    }
}

}  // namespace
}  // namespace klimora
