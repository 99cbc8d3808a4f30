/*
 * Computes the Givoni zone-boundary vertices in pixels from the psychrometric functions at the
 * working pressure. It works in three steps: comfort and heating vertices, then the ventilation
 * lines, then the evaporative vertices from a wet-bulb line. Every point goes through XOf or YOf
 * and is rounded half to even. Later points reuse rounded ones such as v.X[7] and v.X[9].
 */
#include "charts/bioclimatic/bioclimatic_geometry.h"

#include <algorithm>
#include <cmath>

#include "core/rounding.h"

namespace klimora::givoni {
namespace {

constexpr float kWetBulbLineEnd = 43.9F;
constexpr int kWetBulbOfVertex20 = 25;

double Saturation(const Psychrometrics& psy, double t) {
    return psy.FTSat(static_cast<float>(t));
}

void SetVertex(ZoneVertices& v, int k, double x, double y) {
    v.X[k] = RoundPixel(x);
    v.Y[k] = RoundPixel(y);
}

// Vertices 1..9: the heating verticals, the humidification corner and the
// comfort zone up to 50 % at 29 degC.
void SetComfortVertices(const Psychrometrics& psy, ZoneVertices& v) {
    SetVertex(v, 1, XOf(10), YOf(Saturation(psy, 10)));
    SetVertex(v, 2, XOf(14), YOf(Saturation(psy, 14)));
    // Vertices 3 and 4 take only a y value: saturation at 20 degC capped at 20.5 g/kg, and 0.8
    // times it capped at 17 g/kg.
    v.Y[3] = RoundPixel(YOf(std::min(Saturation(psy, 20), 20.5)));
    v.Y[4] = RoundPixel(YOf(std::min(0.8 * Saturation(psy, 20), 17.0)));
    SetVertex(v, 5, XOf(20), YOf(4));
    const float dryLimit = psy.FTBS(20.0F, psy.FTBU(20.0F, 4.0F), 0.01F);
    SetVertex(v, 6, XOf(dryLimit), YOf(0));
    SetVertex(v, 7, XOf(kComfortTMin), YOf(std::min(0.8 * Saturation(psy, kComfortTMin), 17.0)));
    SetVertex(v, 8, v.X[7], YOf(4));
    SetVertex(v, 9, XOf(kComfortTMax), YOf(4));
}

// Vertices 10, 11 and 13..18: the constant-volume lines through 29, 32 and
// 38 degC and the 20.5 g/kg ceiling.
void SetVentilationVertices(const Psychrometrics& psy, ZoneVertices& v) {
    // Half the saturation at 29 degC, capped at 17 g/kg, sets vertex 10 above vertex 9 on the same
    // vertical.
    const auto w10 = static_cast<float>(std::min(0.5 * Saturation(psy, kComfortTMax), 17.0));
    SetVertex(v, 10, v.X[9], YOf(w10));
    SetVertex(v, 11, XOf(psy.FTVE(17.0F, psy.FVE(static_cast<float>(kComfortTMax), w10))), YOf(17));
    SetVertex(v, 13, XOf(psy.DewPointOf(20.5F)), YOf(20.5));
    const auto w15 = static_cast<float>(std::min(0.5 * Saturation(psy, 32), 20.5));
    SetVertex(v, 14, XOf(std::min(psy.FTVE(20.5F, psy.FVE(32.0F, w15)), 32.0F)), YOf(20.5));
    SetVertex(v, 15, XOf(32), YOf(w15));
    SetVertex(v, 16, v.X[15], v.Y[9]);
    SetVertex(v, 17, XOf(psy.FTVE(17.0F, psy.FVE(38.0F, 4.0F))), YOf(17));
    SetVertex(v, 18, XOf(38), YOf(4));
}

// Vertices 19 and 20: where the wet-bulb line of 25 degC meets 17 g/kg and
// the right edge; they coincide when it meets the edge above 17 g/kg.
void SetEvaporativeVertices(const Psychrometrics& psy, ZoneVertices& v) {
    const PixelLine line = WetBulbLineOf(psy, kWetBulbOfVertex20).Line;
    v.X[20] = RoundPixel(XOf(kTMax));
    v.Y[20] = RoundPixel(line.YAt(v.X[20]));
    // The distance above the bottom is measured in g/kg: a y of 160 gives (364 - 160) / 12 = 17.
    // XOf(kTMax) is 26 + 9 x 60 = 566, the right edge. When the line meets that edge at 17 g/kg or
    // higher, both vertices sit at the edge on 17 g/kg.
    if ((kBottom - v.Y[20]) / kPxPerGramPerKg >= 17.0) {
        v.Y[20] = RoundPixel(YOf(17));
        v.X[19] = v.X[20];
        v.Y[19] = v.Y[20];
    } else {
        v.Y[19] = RoundPixel(YOf(17));
        v.X[19] = RoundPixel(line.XAt(v.Y[19]));
    }
}

}  // namespace

std::int16_t RoundPixel(double coordinate) {
    return RoundHalfEvenTo<std::int16_t>(coordinate);
}

PixelLine LineThrough(double x1, double y1, double x2, double y2) {
    // Needs x1 != x2; the slope comes from the two points and the intercept from the first.
    const double m = (y1 - y2) / (x1 - x2);
    return {m, y1 - m * x1};
}

WetBulbSegment WetBulbLineOf(const Psychrometrics& psy, float wetBulb) {
    // The line is fitted from the unrounded pixel ends. It starts where dry-bulb equals the
    // wet-bulb temperature and ends at 43.9 degC.
    WetBulbSegment s{XOf(wetBulb),
                     YOf(psy.FTax(wetBulb, wetBulb)),
                     XOf(kWetBulbLineEnd),
                     YOf(psy.FTax(kWetBulbLineEnd, wetBulb)),
                     {}};
    s.Line.M = (s.Y2 - s.Y1) / (s.X2 - s.X1);
    s.Line.C = s.Y2 - s.Line.M * s.X2;
    return s;
}

ZoneVertices ComputeZoneVertices(const Psychrometrics& psy) {
    ZoneVertices v;
    // The order matters, because the ventilation step copies v.X[9] and v.Y[9] written by the
    // comfort step.
    SetComfortVertices(psy, v);
    SetVentilationVertices(psy, v);
    SetEvaporativeVertices(psy, v);
    return v;
}

}  // namespace klimora::givoni
