/*
 * Reads a weather file into memory as text, and unpacks it with liblzma when its name ends in
 * ".xz". ReadWeatherText chooses the path by extension. ReadBytes opens, sizes and reads the file
 * in one call, and DecompressWeatherText runs the xz decoder chunk by chunk under both the
 * output-size limit and the decoder-memory limit. Each failure returns false with a phrase that
 * completes "It ...", worded by OpenFailure or DecoderFailure.
 */
#include "data/epw/weather_text.h"

#include <lzma.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace klimora {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Why a file cannot be opened, in the words of the sentence "It ...".
std::string OpenFailure(const std::filesystem::path& file, int openError) {
    std::error_code code;
    // The error_code overload keeps a failing status from throwing; a path that cannot be examined
    // falls through to the errno-based wording.
    const std::filesystem::file_status status = std::filesystem::status(file, code);
    if (status.type() == std::filesystem::file_type::not_found) return "does not exist";
    if (status.type() == std::filesystem::file_type::directory) return "is a folder, not a file";
    if (openError == EACCES || openError == EPERM) return "cannot be opened: no permission to read it";
    return "cannot be opened (" + std::generic_category().message(openError) + ")";
}

bool ReadBytes(const std::filesystem::path& file, std::string& bytes, std::string& error) {
    std::error_code code;
    // Checked before fopen because opening a folder for reading may succeed, and only the later
    // read would fail.
    if (std::filesystem::is_directory(file, code)) {
        error = OpenFailure(file, EISDIR);
        return false;
    }
    // Cleared so that a failing fopen reports its own error and not one left over from an earlier
    // call.
    errno = 0;
    const File in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) {
        error = OpenFailure(file, errno);
        return false;
    }
    // One read of the known size: a weather year is read on every load.
    const auto size = std::filesystem::file_size(file, code);
    if (code) {
        error = "cannot be read (" + code.message() + ")";
        return false;
    }
    // Checked before resize, so an oversized file allocates nothing; the limit of 16 MiB shifted
    // right by 20 prints as 16.
    if (size > kMaxWeatherTextSize) {
        error = "is too large (more than " + std::to_string(kMaxWeatherTextSize >> 20) + " MB)";
        return false;
    }
    bytes.resize(size);
    // fread may return fewer bytes than asked, for example when the file shrank after its size was
    // taken, so the string is cut to what was read.
    bytes.resize(std::fread(bytes.data(), 1, size, in.get()));
    // Only a read error fails; a short read that stops at end of file is accepted.
    if (std::ferror(in.get())) {
        error = "cannot be read (" + std::generic_category().message(errno) + ")";
        return false;
    }
    return true;
}

std::string DecoderFailure(lzma_ret status) {
    switch (status) {
        case LZMA_MEM_ERROR:
            return "cannot be decompressed (out of memory)";
        case LZMA_MEMLIMIT_ERROR:
            return "needs more than " + std::to_string(kXzDecoderMemoryLimit >> 20) +
                   " MB of memory to decompress; compress it again with xz -9 or lower";
        case LZMA_BUF_ERROR:
            return "is not a valid xz file (it ends too early)";
        default:
            return "is not a valid xz file";
    }
}

}  // namespace

bool DecompressWeatherText(std::string_view packed, std::string& text, std::string& error) {
    lzma_stream stream = LZMA_STREAM_INIT;
    // LZMA_CONCATENATED decodes several xz streams joined back to back as one text; any setup
    // failure is reported as out of memory.
    if (lzma_stream_decoder(&stream, kXzDecoderMemoryLimit, LZMA_CONCATENATED) != LZMA_OK) {
        error = DecoderFailure(LZMA_MEM_ERROR);
        return false;
    }
    // lzma_end runs on every return path and frees the decoder's memory.
    const std::unique_ptr<lzma_stream, void (*)(lzma_stream*)> decoder(&stream, &lzma_end);
    // The output grows chunk by chunk into room reserved for the text of a
    // weather year compressed as usual; a text that outgrows it moves once
    // into room for the largest text accepted. Memory is only touched as far
    // as the output really goes, and a small stream reserves little.
    constexpr std::size_t kUsualExpansion = 16;
    std::string output;
    // A 100 KB file reserves 1.6 MB, while a 2 MB file would reserve 32 MB and is capped at the 16
    // MB limit.
    output.reserve(std::min(kMaxWeatherTextSize, packed.size() * kUsualExpansion));
    std::array<std::uint8_t, 64 * 1024> chunk{};
    stream.next_in = reinterpret_cast<const std::uint8_t*>(packed.data());
    stream.avail_in = packed.size();
    lzma_ret status = LZMA_OK;
    while (status == LZMA_OK) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        // LZMA_FINISH because all input is given at once; a chunk filled with LZMA_OK loops again,
        // and STREAM_END or an error ends the loop.
        status = lzma_code(&stream, LZMA_FINISH);
        const std::size_t produced = chunk.size() - stream.avail_out;
        // Tested before appending, so the output never grows past the limit.
        if (output.size() + produced > kMaxWeatherTextSize) {
            error = "is too large once decompressed (more than " + std::to_string(kMaxWeatherTextSize >> 20) +
                    " MB)";
            return false;
        }
        if (output.size() + produced > output.capacity()) output.reserve(kMaxWeatherTextSize);
        output.append(reinterpret_cast<const char*>(chunk.data()), produced);
    }
    // A stream that is cut off gives LZMA_BUF_ERROR once its input is used up.
    if (status != LZMA_STREAM_END) {
        error = DecoderFailure(status);
        return false;
    }
    // text changes only on success; on failure it keeps what it held.
    text = std::move(output);
    return true;
}

bool ReadWeatherText(const std::filesystem::path& file, std::string& text, std::string& error) {
    // The extension comparison is case-sensitive, so a name ending in ".XZ" is read as plain text.
    if (file.extension() != ".xz") return ReadBytes(file, text, error);
    std::string packed;
    return ReadBytes(file, packed, error) && DecompressWeatherText(packed, text, error);
}

}  // namespace klimora
