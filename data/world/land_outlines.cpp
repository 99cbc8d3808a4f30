/*
 * Writes land rings into a compact little-endian byte form and reads them back, checking the
 * magic, the ring count, each ring's corner count and the exact total length before any corner is
 * read. LoadLandOutlines reads a file or resource whole and passes the bytes to
 * DecodeLandOutlines, which uses ReadRingSizes to prove the size before its corner loop. A failure
 * returns no rings and a reason in Error, to which the loader adds the path.
 */
#include "data/world/land_outlines.h"

#include <QFile>
#include <QtEndian>
#include <cstdlib>

namespace klimora {
namespace {

constexpr char kMagic[] = "KLMLAND1";
constexpr qsizetype kMagicSize = 8;
constexpr qsizetype kCountSize = 4;
constexpr qsizetype kPointSize = 4;
constexpr std::size_t kMinRingCorners = 3;

void AppendUint32(QByteArray& bytes, std::uint32_t value) {
    char buffer[4];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 4);
}

void AppendInt16(QByteArray& bytes, std::int16_t value) {
    char buffer[2];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 2);
}

LandOutlines Fault(std::string reason) {
    LandOutlines outlines;
    outlines.Error = std::move(reason);
    return outlines;
}

bool InRange(const LandPoint& point) {
    return std::abs(point.Lon) <= kMaxLandLon && std::abs(point.Lat) <= kMaxLandLat;
}

// The corner counts after the header, or a reason why they do not fit the
// size of the data.
std::vector<std::uint32_t> ReadRingSizes(const QByteArray& bytes, std::string& error) {
    // The caller has already checked that at least 12 bytes are present, so the count at offset 8
    // can be read.
    const auto ringCount = qFromLittleEndian<std::uint32_t>(bytes.constData() + kMagicSize);
    const qsizetype available = bytes.size() - kMagicSize - kCountSize;
    // Each corner count takes 4 bytes, so the ring count can be at most the bytes left over
    // divided by 4. For a 20-byte input that is 8 / 4 = 2 rings. Checking this before the vector
    // is sized means a huge count is refused rather than allocated.
    if (ringCount > static_cast<std::uint64_t>(available) / kCountSize) {
        error = "it names " + std::to_string(ringCount) + " rings but is only " +
                std::to_string(bytes.size()) + " bytes long";
        return {};
    }
    std::vector<std::uint32_t> sizes(ringCount);
    std::uint64_t corners = 0;
    for (std::uint32_t ring = 0; ring < ringCount; ++ring) {
        sizes[ring] = qFromLittleEndian<std::uint32_t>(bytes.constData() + kMagicSize + kCountSize * (ring + 1));
        if (sizes[ring] < kMinRingCorners) {
            error = "ring " + std::to_string(ring + 1) + " has " + std::to_string(sizes[ring]) +
                    " corners, fewer than 3";
            return {};
        }
        corners += sizes[ring];
    }
    // For example, 2 rings of 3 corners need 8 + 4 * 3 + 4 * 6 = 44 bytes. The sum is taken in 64
    // bits, so large counts cannot wrap around.
    const std::uint64_t expected = kMagicSize + kCountSize * (1 + std::uint64_t{ringCount}) + kPointSize * corners;
    if (expected != static_cast<std::uint64_t>(bytes.size())) {
        error = "its " + std::to_string(ringCount) + " rings need " + std::to_string(expected) +
                " bytes but it has " + std::to_string(bytes.size());
        return {};
    }
    return sizes;
}

}  // namespace

QByteArray EncodeLandOutlines(const std::vector<LandRing>& rings) {
    QByteArray bytes(kMagic, kMagicSize);
    AppendUint32(bytes, static_cast<std::uint32_t>(rings.size()));
    // All corner counts are written before any corner, which is the layout ReadRingSizes expects.
    for (const LandRing& ring : rings) AppendUint32(bytes, static_cast<std::uint32_t>(ring.size()));
    for (const LandRing& ring : rings) {
        for (const LandPoint& point : ring) {
            AppendInt16(bytes, point.Lon);
            AppendInt16(bytes, point.Lat);
        }
    }
    return bytes;
}

LandOutlines DecodeLandOutlines(const QByteArray& bytes) {
    if (bytes.size() < kMagicSize + kCountSize || !bytes.startsWith(QByteArray(kMagic, kMagicSize))) {
        return Fault("it is not a land outline file (it does not start with " + std::string(kMagic) + ")");
    }
    std::string error;
    const std::vector<std::uint32_t> sizes = ReadRingSizes(bytes, error);
    if (!error.empty()) return Fault(error);
    LandOutlines outlines;
    // The corners start after the magic, the count and the table of sizes. The exact length check
    // lets the loop read without further bounds tests.
    const char* data = bytes.constData() + kMagicSize + kCountSize * (1 + static_cast<qsizetype>(sizes.size()));
    for (const std::uint32_t size : sizes) {
        // The ring is created with its full size and then filled in place.
        LandRing& ring = outlines.Rings.emplace_back(size);
        for (LandPoint& point : ring) {
            point = {qFromLittleEndian<std::int16_t>(data), qFromLittleEndian<std::int16_t>(data + 2)};
            data += kPointSize;
            // Any corner off the globe drops the whole result. The ring number in the message is
            // 1-based, because the ring being read is already counted.
            if (!InRange(point)) {
                return Fault("ring " + std::to_string(outlines.Rings.size()) + " has a corner off the globe (" +
                             std::to_string(point.Lon) + ", " + std::to_string(point.Lat) + ")");
            }
        }
    }
    return outlines;
}

LandOutlines LoadLandOutlines(const QString& path) {
    const std::string where = "The land outlines of the world map (" + path.toStdString() + ") ";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Fault(where + "cannot be read: " + file.errorString().toStdString());
    LandOutlines outlines = DecodeLandOutlines(file.readAll());
    // Only decoding faults get this prefix, since a failed open has already built its own message.
    if (!outlines.Error.empty()) outlines.Error = where + "are damaged: " + outlines.Error;
    return outlines;
}

}  // namespace klimora
