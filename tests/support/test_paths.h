#pragma once

#include <filesystem>
#include <string>

namespace klimora::test {

// The shared folder beside the project (real weather years), or an empty
// path when it is absent.
std::filesystem::path SharedDir();
// The shared real weather years folder, or empty when absent.
std::filesystem::path SharedWeatherDir();
// The project's source folder (for resources).
std::filesystem::path SourceDir();
// A fresh empty folder for the files one test writes.
std::filesystem::path FreshTempDir(const std::string& name);

}  // namespace klimora::test

// Skips the current test when the shared weather years are not there.
#define KLIMORA_REQUIRE_SHARED_WEATHER()                                                     \
    do {                                                                                     \
        if (::klimora::test::SharedWeatherDir().empty()) GTEST_SKIP() << "../shared absent"; \
    } while (false)
