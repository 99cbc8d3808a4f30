#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace klimora {

// Writes bytes to a file all or nothing: into a new file beside it, which is
// renamed over the chosen name only once it is completely written and
// closed. On failure nothing is left under the chosen name (a file that was
// there stays as it was) and the reason comes back in words: the disk is
// full, no permission, a part of the path is not a folder, ... A new file
// gets the usual permissions (0666 less the umask), a replaced file keeps
// its own.
std::optional<std::string> WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

// Why a file operation failed, in words, from the system's error number.
std::string FileErrorReason(int error);

}  // namespace klimora
