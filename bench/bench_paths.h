#pragma once

#include <filesystem>

namespace klimora::bench {

// A real weather year used by the benchmarks, or an empty path when the
// shared folder is absent (the benchmark then reports an error and skips).
inline std::filesystem::path SampleWeatherFile() {
    const std::filesystem::path file = std::filesystem::path(KLIMORA_SHARED_DIR) / "weather" /
                                       "DEU_BY_Munich-Theresienwiese.108650_TMYx.epw";
    return std::filesystem::exists(file) ? file : std::filesystem::path();
}

}  // namespace klimora::bench
