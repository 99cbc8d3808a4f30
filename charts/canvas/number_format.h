#pragma once

#include <QString>

namespace klimora {

// A number with a fixed count of decimals and at least minIntegerDigits
// digits before the point, zero padded: (-3.2, 1, 2) gives "-03.2". A value
// that rounds to zero is shown without a minus sign.
QString FormatFixed(double value, int decimals, int minIntegerDigits = 1);

// The value of a number as shown with the given decimals: the number parsed
// back from FormatFixed.
double ShownValue(double value, int decimals);

}  // namespace klimora
