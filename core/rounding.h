#pragma once

#include <cmath>
#include <concepts>

namespace klimora {

// Rounds to the nearest whole number with halves to even (2.5 gives 2, 3.5
// gives 4), the rounding of every conversion to an integer.
inline double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

// The same rounding, converted to the integer type that stores the result.
template <std::integral Integer>
Integer RoundHalfEvenTo(double value) {
    return static_cast<Integer>(RoundHalfEven(value));
}

}  // namespace klimora
