#pragma once

#include <filesystem>
#include <string>
#include <vector>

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

// While it lives, no file of this process may grow beyond a number of
// bytes: a write past it fails as on a full disk, for root too. The signal
// such a write raises is ignored meanwhile.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    long long softLimit_;
    void (*previousHandler_)(int);
};

// The names of the entries of a folder, sorted.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder);

}  // namespace klimora::test

// Skips the current test when the shared weather years are not there.
#define KLIMORA_REQUIRE_SHARED_WEATHER()                                                     \
    do {                                                                                     \
        if (::klimora::test::SharedWeatherDir().empty()) GTEST_SKIP() << "../shared absent"; \
    } while (false)
