/*
 * Tests WriteWholeFile, which writes bytes to a path and returns no value on success or a reason
 * in plain words on failure. The cases check that an existing file is replaced with its permission
 * bits kept, and that a write cut short by a file-size limit keeps the old contents. Impossible
 * paths and a locked folder must each give their own reason, and FileErrorReason must word error
 * numbers. After each write the folder must hold only the expected names, so no temporary file may
 * be left beside the target.
 */
#include "data/files/whole_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "tests/support/test_paths.h"

namespace klimora {
namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WholeFileTest, WritesTheBytesAndReplacesAnOldFileKeepingItsPermissions) {
    const auto folder = test::FreshTempDir("whole-file");
    const auto file = folder / "chart.png";
    const std::string bytes(100000, 'x');
    EXPECT_EQ(WriteWholeFile(file, bytes), std::nullopt);
    EXPECT_EQ(Contents(file), bytes);

    // Unusual permission bits are set so that the replacement can be seen to keep them rather than
    // take defaults.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    EXPECT_EQ(WriteWholeFile(file, "new"), std::nullopt);
    EXPECT_EQ(Contents(file), "new");
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    // Only the target may remain in the folder after two writes.
    EXPECT_EQ(test::FolderEntries(folder), std::vector<std::string>{"chart.png"});
}

// A write that the file system stops halfway (as a full disk does) leaves
// the old file as it was and no temporary file beside it.
TEST(WholeFileTest, AWriteStoppedHalfwayLeavesTheOldFileAndNothingElse) {
    const auto folder = test::FreshTempDir("whole-file-cut");
    const auto file = folder / "wind-rose.png";
    ASSERT_EQ(WriteWholeFile(file, "the old picture"), std::nullopt);
    std::optional<std::string> fault;
    {
        // The limit holds only inside this block, so the checks below read and list the folder
        // without it.
        const test::FileSizeLimit limit(4096);
        fault = WriteWholeFile(file, std::string(20000, 'p'));
    }
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(*fault, "the file would be larger than the system allows");
    EXPECT_EQ(Contents(file), "the old picture");
    EXPECT_EQ(test::FolderEntries(folder), std::vector<std::string>{"wind-rose.png"});
}

TEST(WholeFileTest, APathThatCannotHoldAFileSaysWhy) {
    const auto folder = test::FreshTempDir("whole-file-paths");
    std::ofstream(folder / "a-file") << "text";
    std::filesystem::create_directory(folder / "a-folder");
    const struct {
        std::filesystem::path Path;
        std::string Reason;
    } cases[] = {
        {folder / "missing" / "chart.png", "its folder does not exist"},
        {folder / "a-file" / "chart.png", "a part of its path is not a folder"},
        {folder / "a-folder", "it is a folder"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path.string());
        EXPECT_EQ(WriteWholeFile(path, "bytes"), reason);
    }
    // None of the refused writes may create anything, not even inside the existing folder.
    EXPECT_EQ(test::FolderEntries(folder), (std::vector<std::string>{"a-file", "a-folder"}));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "a-folder"));
}

TEST(WholeFileTest, AFolderWithoutWritePermissionSaysSo) {
    if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    const auto folder = test::FreshTempDir("whole-file-locked");
    // Read and search rights without write let the folder be listed while any file creation in it
    // fails.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(WriteWholeFile(folder / "chart.png", "bytes"), "no permission to write there");
    // Full owner rights come back before the check that nothing was created.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST(WholeFileTest, EveryErrorNumberGetsWords) {
    EXPECT_EQ(FileErrorReason(ENOSPC), "the disk is full");
    EXPECT_EQ(FileErrorReason(EROFS), "the disk is read-only");
    // An error number with no phrase of its own must still give some text.
    EXPECT_FALSE(FileErrorReason(EIO).empty());
}

}  // namespace
}  // namespace klimora
