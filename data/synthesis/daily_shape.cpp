#include "data/synthesis/daily_shape.h"

#include <cmath>

#include "core/angles.h"

namespace klimora {

float DailyShape(float t, float sunrise) {
    const double s = sunrise;
    // A half sine rises from sunrise to the afternoon peak; after the switch
    // time a longer, flatter wave falls to the next sunrise.
    const double switchTime = 18.0 - s / 4.0;
    const bool rising = t <= switchTime;
    const float amplitude = rising ? 0.5F : 1.57865F;
    const double offset = rising ? 0.0 : 24.0;
    const double period = rising ? 13.0 - 0.75 * s : (0.8225 * s + 7.24167) * kPi;
    const float x = static_cast<float>(1.5 * kPi + (t - s - offset) * kPi / period);
    return amplitude * (std::sin(x) + 1.0F);
}

}  // namespace klimora
