#pragma once

#include <cmath>
#include <span>

namespace klimora {

// Cosine, sine, tangent and arc tangent of many arguments at once, through
// the C library's vector functions where the machine has them (several
// arguments per instruction). A result may differ from the scalar function's
// by up to kBatchRelativeError of its magnitude (plus kBatchAbsoluteError):
// callers that must reproduce the scalar functions exactly keep a batch
// result only where that bound cannot change what they keep of it (see
// RoundsToSameFloat) and compute the rest with the scalar functions.
inline constexpr double kBatchRelativeError = 0x1p-40;
inline constexpr double kBatchAbsoluteError = 0x1p-60;

// The bound on the difference between a batch result and the scalar one.
inline double BatchErrorBound(double result) {
    return std::fabs(result) * kBatchRelativeError + kBatchAbsoluteError;
}

// A bound on the rounding of a few double operations whose terms have this
// magnitude together: generous (a few units in the last place are 2^-50 of
// it), as it only decides when a value is computed again the scalar way.
inline double RoundingBound(double magnitude) {
    return std::fabs(magnitude) * 0x1p-48;
}

// out[i] = f(in[i]); the spans have the same length (in and out may be the same).
void BatchCos(std::span<const double> in, std::span<double> out);
void BatchSin(std::span<const double> in, std::span<double> out);
void BatchTan(std::span<const double> in, std::span<double> out);
void BatchAtan(std::span<const double> in, std::span<double> out);

// Whether every number within `bound` of `value` rounds to the same float as
// `value` itself: then a value known only within that bound still gives
// the exact float.
inline bool RoundsToSameFloat(double value, double bound) {
    const auto rounded = static_cast<float>(value);
    return static_cast<float>(value - bound) == rounded && static_cast<float>(value + bound) == rounded;
}

}  // namespace klimora
