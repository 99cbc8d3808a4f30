#pragma once

#include <numbers>

namespace klimora {

// The one pi and the degree/radian factors every angle conversion uses.
inline constexpr double kPi = std::numbers::pi;
inline constexpr double kDegToRad = kPi / 180.0;
inline constexpr double kRadToDeg = 180.0 / kPi;

}  // namespace klimora
