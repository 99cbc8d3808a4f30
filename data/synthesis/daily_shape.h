#pragma once

namespace klimora {

// The daily temperature shape: 0 at sunrise, 1 in the afternoon at
// sunrise + 13 - 0.75 sunrise, falling back to 0 at the next sunrise. t is a
// solar time in hours and may exceed 24 (the small hours are taken as the
// tail of the previous night, t + 24); sunrise is in solar hours. A
// temperature is Tlow + (Thigh - Tlow) * DailyShape(t, sunrise).
float DailyShape(float t, float sunrise);

}  // namespace klimora
