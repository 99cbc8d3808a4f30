#pragma once

#include <cstdint>

namespace klimora {

// A 24-bit colour as the integer red + 256 green + 65536 blue. Charts store
// and compare colours as this integer, so it must survive a round trip
// through a canvas unchanged.
using Colour = std::int32_t;

constexpr Colour RGB(int red, int green, int blue) {
    return static_cast<Colour>(red + 256 * green + 65536 * blue);
}

constexpr int RedOf(Colour colour) {
    return colour & 0xFF;
}
constexpr int GreenOf(Colour colour) {
    return (colour >> 8) & 0xFF;
}
constexpr int BlueOf(Colour colour) {
    return (colour >> 16) & 0xFF;
}

constexpr Colour kBlack = RGB(0, 0, 0);
constexpr Colour kWhite = RGB(255, 255, 255);

}  // namespace klimora
