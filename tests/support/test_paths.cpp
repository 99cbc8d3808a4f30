/*
 * Test helpers that find the shared weather folder and the source tree from build-time paths, give
 * each test a fresh scratch folder, cap how large this process's files may grow, and list a
 * folder's entries in a stable order.
 */
#include "tests/support/test_paths.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

namespace klimora::test {

std::filesystem::path SharedDir() {
    const std::filesystem::path dir(KLIMORA_SHARED_DIR);
    // canonical resolves links and relative parts; a missing folder gives an empty path, which
    // callers test for.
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
    // The process id keeps concurrent test programs apart, and remove_all clears what an earlier
    // test of the same name and process id left.
    const auto dir =
        std::filesystem::temp_directory_path() / ("klimora-test-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// SIGXFSZ is ignored before the limit is lowered, so a write past it fails with an error instead
// of ending the process; the old handler is kept for the destructor.
FileSizeLimit::FileSizeLimit(long long bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    softLimit_ = static_cast<long long>(limit.rlim_cur);
    // Only the soft limit changes; the hard limit stays, so the destructor can raise it back.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(softLimit_);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler_);
}

std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // directory_iterator gives no fixed order, hence the sort.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace klimora::test
