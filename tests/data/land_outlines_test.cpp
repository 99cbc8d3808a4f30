/*
 * Loads the built-in land outlines and checks them both as geography and as an encoding. OnLand
 * applies an even-odd ray-crossing test over all rings in plain latitude and longitude degrees. It
 * is used on known places on both sides of the antimeridian and on an area-weighted land fraction.
 * EncodeLandOutlines and DecodeLandOutlines must round-trip rings exactly and must refuse damaged
 * bytes with a stated reason. LoadLandOutlines must name an unreadable path in its error.
 */
#include <gtest/gtest.h>

#include <QtEndian>
#include <cmath>

#include "core/angles.h"
#include "data/world/land_outlines.h"

namespace klimora {
namespace {

// Whether an odd number of rings encloses the point (even-odd rule).
bool OnLand(const LandOutlines& land, double lat, double lon) {
    bool inside = false;
    for (const LandRing& ring : land.Rings) {
        // j trails i, starting at the last corner, so the closing edge from the last corner back
        // to the first is tested too.
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const double y1 = ring[i].LatDegrees(), y2 = ring[j].LatDegrees();
            // Only edges that straddle the point's latitude count; this also ensures y1 differs
            // from y2 before the division below.
            if ((y1 > lat) == (y2 > lat)) continue;
            const double x1 = ring[i].LonDegrees(), x2 = ring[j].LonDegrees();
            // Computes the longitude where the edge meets the point's latitude, and a crossing
            // east of the point flips the result.
            if (lon < x1 + (lat - y1) * (x2 - x1) / (y2 - y1)) inside = !inside;
        }
    }
    return inside;
}

TEST(LandOutlines, BuiltInOutlinesHoldTheWorldsLandAndSea) {
    const LandOutlines land = LoadLandOutlines();
    ASSERT_TRUE(land.Error.empty()) << land.Error;
    EXPECT_GT(land.Rings.size(), 100U);
    struct Place {
        const char* name;
        double lat, lon;
        bool land;
    };
    // Both sides of the antimeridian (Chukotka, Fiji, Wrangel Island) and
    // the South Pole check the rings the conversion cut and closed.
    const Place places[] = {
        {"Paris", 48.85, 2.35, true},          {"Sahara", 23.0, 10.0, true},
        {"Siberia", 60.0, 100.0, true},        {"Chukotka west", 66.0, 175.0, true},
        {"Chukotka east", 66.0, -172.0, true}, {"Fiji", -17.8, 178.0, true},
        {"Wrangel Island", 71.2, -179.5, true}, {"Antarctica", -80.0, 0.0, true},
        {"near the South Pole", -89.5, 100.0, true}, {"Gulf of Guinea", 0.0, 0.0, false},
        {"Pacific", 0.0, -150.0, false},       {"Caspian Sea", 42.0, 50.5, false},
        {"Arctic Ocean", 85.0, 0.0, false},    {"Bering Strait sea", 62.0, -178.0, false},
    };
    for (const Place& place : places) EXPECT_EQ(OnLand(land, place.lat, place.lon), place.land) << place.name;
}

TEST(LandOutlines, LandCoversAboutTwentyNinePercentOfTheGlobe) {
    const LandOutlines land = LoadLandOutlines();
    ASSERT_TRUE(land.Error.empty()) << land.Error;
    // Cells of 2 x 2 degrees weighted by their area (cosine of latitude).
    double total = 0.0, covered = 0.0;
    // Cell centres lie at odd degrees, giving 90 by 180 cells, and each cell is weighted by the
    // cosine of its latitude.
    for (int lat = -89; lat < 90; lat += 2) {
        const double weight = std::cos(lat * kPi / 180.0);
        for (int lon = -179; lon < 180; lon += 2) {
            total += weight;
            covered += OnLand(land, lat, lon) ? weight : 0.0;
        }
    }
    EXPECT_NEAR(covered / total, 0.292, 0.01);
}

TEST(LandOutlines, EncodedRingsDecodeUnchanged) {
    // The first ring reaches ±18000, the value one below the 18001 that the damaged case rejects,
    // so the limits must round-trip.
    const std::vector<LandRing> rings{{{-18000, -9000}, {18000, -9000}, {0, 9000}},
                                      {{100, 200}, {-300, 400}, {500, -600}, {12, 34}}};
    const LandOutlines decoded = DecodeLandOutlines(EncodeLandOutlines(rings));
    EXPECT_TRUE(decoded.Error.empty()) << decoded.Error;
    EXPECT_EQ(decoded.Rings, rings);
}

// Takes its own copy of the bytes and overwrites four of them with a little-endian value.
QByteArray WithUint32At(QByteArray bytes, qsizetype offset, std::uint32_t value) {
    qToLittleEndian(value, bytes.data() + offset);
    return bytes;
}

TEST(LandOutlines, DamagedDataIsRefusedWithItsReason) {
    // One ring of three corners makes 28 bytes: 8 bytes of leading header, a 4-byte ring count at
    // offset 8, a 4-byte corner count at offset 12, and 4 bytes per corner.
    const QByteArray good = EncodeLandOutlines({{{0, 0}, {100, 0}, {0, 100}}});
    QByteArray offGlobe = good;
    // Overwrites the first int16 of the last corner, turning {0, 100} into (18001, 100).
    qToLittleEndian(std::int16_t{18001}, offGlobe.data() + good.size() - 4);
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", QByteArray(), "not a land outline file"},
        {"other file", QByteArray("\x89PNG\r\n\x1a\n0000", 12), "not a land outline file"},
        {"cut short", good.left(good.size() - 1), "need 28 bytes but it has 27"},
        {"one byte more", good + "x", "need 28 bytes but it has 29"},
        {"absurd ring count", WithUint32At(good, 8, 0xFFFFFFFFU), "names 4294967295 rings"},
        {"ring of two corners", WithUint32At(good, 12, 2), "ring 1 has 2 corners"},
        {"corner off the globe", offGlobe, "ring 1 has a corner off the globe (18001, 100)"},
    };
    for (const Case& c : cases) {
        const LandOutlines outlines = DecodeLandOutlines(c.bytes);
        // Every refused input must leave Rings empty.
        EXPECT_TRUE(outlines.Rings.empty()) << c.name;
        EXPECT_NE(outlines.Error.find(c.reason), std::string::npos) << c.name << ": " << outlines.Error;
    }
}

TEST(LandOutlines, MissingFileNamesThePathAndTheReason) {
    const LandOutlines outlines = LoadLandOutlines(QStringLiteral("/nonexistent/land.bin"));
    EXPECT_TRUE(outlines.Rings.empty());
    EXPECT_NE(outlines.Error.find("/nonexistent/land.bin"), std::string::npos) << outlines.Error;
    EXPECT_NE(outlines.Error.find("cannot be read"), std::string::npos) << outlines.Error;
}

}  // namespace
}  // namespace klimora
