#pragma once

#include <QByteArray>
#include <optional>
#include <string>

namespace klimora {

// Why the bytes cannot be a whole PNG file: no PNG signature, a chunk that
// runs past the end or whose checksum does not match, or no closing IEND
// chunk. Checked before decoding, so the PNG library never meets a cut or
// damaged file (it would print its own error text on standard error).
std::optional<std::string> PngChunkFault(const QByteArray& png);

}  // namespace klimora
