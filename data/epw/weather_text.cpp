#include "data/epw/weather_text.h"

#include <lzma.h>

#include <fstream>

namespace klimora {
namespace {

bool ReadBytes(const std::filesystem::path& file, std::string& bytes, std::string& error) {
    std::error_code code;
    const auto size = std::filesystem::file_size(file, code);
    if (code) {
        error = "cannot be read (" + code.message() + ")";
        return false;
    }
    if (size > kMaxWeatherTextSize) {
        error = "is too large";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return false;
    }
    // One read of the known size: a weather year is read on every load.
    bytes.resize(size);
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        error = "cannot be read";
        return false;
    }
    return true;
}

// Decompresses a whole .xz stream, refusing output beyond the size limit.
bool Decompress(const std::string& packed, std::string& text, std::string& error) {
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_stream_decoder(&stream, UINT64_MAX, LZMA_CONCATENATED) != LZMA_OK) {
        error = "cannot be decompressed (no memory)";
        return false;
    }
    text.assign(packed.size() * 8, '\0');
    stream.next_in = reinterpret_cast<const std::uint8_t*>(packed.data());
    stream.avail_in = packed.size();
    std::size_t done = 0;
    lzma_ret status = LZMA_OK;
    while (status == LZMA_OK) {
        if (done == text.size()) text.resize(std::min(2 * text.size(), kMaxWeatherTextSize + 1));
        stream.next_out = reinterpret_cast<std::uint8_t*>(text.data() + done);
        stream.avail_out = text.size() - done;
        status = lzma_code(&stream, stream.avail_in == 0 ? LZMA_FINISH : LZMA_RUN);
        done = text.size() - stream.avail_out;
        if (done > kMaxWeatherTextSize) status = LZMA_MEMLIMIT_ERROR;
    }
    lzma_end(&stream);
    text.resize(done);
    if (status != LZMA_STREAM_END) {
        error = status == LZMA_MEMLIMIT_ERROR ? "is too large once decompressed" : "is not a valid xz file";
        return false;
    }
    return true;
}

}  // namespace

bool ReadWeatherText(const std::filesystem::path& file, std::string& text, std::string& error) {
    if (file.extension() != ".xz") return ReadBytes(file, text, error);
    std::string packed;
    return ReadBytes(file, packed, error) && Decompress(packed, text, error);
}

}  // namespace klimora
