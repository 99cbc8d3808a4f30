#include "tests/support/test_paths.h"

#include <unistd.h>

namespace klimora::test {

std::filesystem::path SharedDir() {
    const std::filesystem::path dir(KLIMORA_SHARED_DIR);
    return std::filesystem::is_directory(dir) ? std::filesystem::canonical(dir) : std::filesystem::path();
}

std::filesystem::path SharedWeatherDir() {
    const std::filesystem::path shared = SharedDir();
    if (shared.empty() || !std::filesystem::is_directory(shared / "weather")) return {};
    return shared / "weather";
}

std::filesystem::path SourceDir() {
    return KLIMORA_SOURCE_DIR;
}

std::filesystem::path FreshTempDir(const std::string& name) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("klimora-test-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace klimora::test
