// Feeds arbitrary bytes to the .xz reader. Besides crashes, sanitizer
// reports and memory beyond the decoder's limit it stops on a broken promise:
// an accepted stream gives at most kMaxWeatherTextSize bytes of text, a
// refused one says why and leaves the text as it was.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/epw/weather_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view packed(reinterpret_cast<const char*>(data), size);
    std::string text = "before";
    std::string error;
    if (klimora::DecompressWeatherText(packed, text, error)) {
        if (text.size() > klimora::kMaxWeatherTextSize) std::abort();
    } else if (error.empty() || text != "before") {
        std::abort();
    }
    return 0;
}
