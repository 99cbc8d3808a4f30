#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace klimora {

// A corner of a land outline in hundredths of a degree: longitude -18000
// (180 W) to 18000 (180 E), latitude -9000 (90 S) to 9000 (90 N).
struct LandPoint {
    std::int16_t Lon = 0;
    std::int16_t Lat = 0;

    double LonDegrees() const { return Lon / 100.0; }
    double LatDegrees() const { return Lat / 100.0; }
    bool operator==(const LandPoint&) const = default;
};

// One closed ring (the last corner joins the first). Islands, continents
// and lakes are rings alike: a point is on land when an odd number of rings
// encloses it.
using LandRing = std::vector<LandPoint>;

// The land of the world as the map draws it. When the resource is missing or
// damaged, Rings is empty and Error says what is wrong.
struct LandOutlines {
    std::vector<LandRing> Rings;
    std::string Error;
};

constexpr int kMaxLandLon = 18000;
constexpr int kMaxLandLat = 9000;

// The outlines built into the program.
inline const QString kBuiltInLandOutlines = QStringLiteral(":/klimora/world/land-110m.bin");

// The compact form of the outlines: the eight bytes "KLMLAND1", the ring
// count, the corner count of each ring (little-endian 32-bit), then every
// corner as longitude and latitude (little-endian 16-bit), ring after ring.
QByteArray EncodeLandOutlines(const std::vector<LandRing>& rings);
LandOutlines DecodeLandOutlines(const QByteArray& bytes);

// Reads and decodes the outlines of a file or resource path.
LandOutlines LoadLandOutlines(const QString& path = kBuiltInLandOutlines);

}  // namespace klimora
