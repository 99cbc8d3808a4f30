#pragma once

#include <cmath>

namespace klimora {

// Rounds to the nearest whole number with halves to even (2.5 gives 2, 3.5
// gives 4), the rounding of every conversion to an integer.
inline double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

}  // namespace klimora
