#pragma once

#include <array>
#include <cstdint>

#include "models/psychrometrics.h"

namespace klimora::givoni {

// The chart rectangle: dry-bulb -16..44 degC across at 9 px per degC from
// x = 26, humidity ratio 0..28 g/kg up at 12 px per g/kg from y = 364.
inline constexpr double kTMin = -16.0;
inline constexpr double kTMax = 44.0;
inline constexpr int kLeft = 26;
inline constexpr int kRight = 566;
inline constexpr int kTop = 28;
inline constexpr int kBottom = 364;
inline constexpr double kPxPerDegC = 9.0;
inline constexpr double kPxPerGramPerKg = 12.0;
inline constexpr float kWMax = 28.0F;

// The dry-bulb range of the comfort zone E along its 4 g/kg floor.
inline constexpr double kComfortTMin = 18.0;
inline constexpr double kComfortTMax = 29.0;

constexpr double XOf(double t) {
    return kLeft + kPxPerDegC * (t - kTMin);
}
constexpr double YOf(double w) {
    return kBottom - kPxPerGramPerKg * w;
}
constexpr double TOf(double x) {
    return kTMin + (x - kLeft) / kPxPerDegC;
}

// A straight line y = M x + C in pixel space.
struct PixelLine {
    double M = 0.0;
    double C = 0.0;

    double YAt(double x) const { return M * x + C; }
    double XAt(double y) const { return (y - C) / M; }
};

PixelLine LineThrough(double x1, double y1, double x2, double y2);

// A wet-bulb line of the chart from its saturation point (T, W1) to its
// point at 43.9 degC, in pixels.
struct WetBulbSegment {
    double X1, Y1, X2, Y2;
    PixelLine Line;
};

WetBulbSegment WetBulbLineOf(const Psychrometrics& psy, float wetBulb);

// Zone-boundary vertices in pixels, indexes 1..20 (0 and 12 unused; 3 and
// 4 carry only a y value).
struct ZoneVertices {
    std::array<std::int16_t, 23> X{};
    std::array<std::int16_t, 23> Y{};
};

// The vertices at the pressure psy works at.
ZoneVertices ComputeZoneVertices(const Psychrometrics& psy);

// Rounds a pixel coordinate to the nearest integer, halves to even.
std::int16_t RoundPixel(double coordinate);

}  // namespace klimora::givoni
