#include "data/files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace klimora {
namespace {

// The permissions of the file being replaced, or those of a new file.
mode_t PermissionsFor(const std::filesystem::path& path) {
    struct stat existing {};
    if (stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) return existing.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Writes everything or returns the error number of the first failure.
int WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

}  // namespace

std::optional<std::string> WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::string temporary = path.string() + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) return FileErrorReason(errno);
    // No fsync: the rename replaces the name at once, and flushing every
    // picture to the disk would cost more than drawing it.
    int error = fchmod(descriptor, PermissionsFor(path)) == 0 ? 0 : errno;
    if (error == 0) error = WriteAll(descriptor, bytes);
    if (close(descriptor) != 0 && error == 0) error = errno;
    if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error == 0) return std::nullopt;
    unlink(temporary.c_str());
    return FileErrorReason(error);
}

std::string FileErrorReason(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return "the disk is full";
        case EACCES:
        case EPERM:
            return "no permission to write there";
        case ENOTDIR:
            return "a part of its path is not a folder";
        case ENOENT:
            return "its folder does not exist";
        case EISDIR:
            return "it is a folder";
        case EROFS:
            return "the disk is read-only";
        case EFBIG:
            return "the file would be larger than the system allows";
        case ENAMETOOLONG:
            return "its name is too long";
        default:
            return std::generic_category().message(error);
    }
}

}  // namespace klimora
