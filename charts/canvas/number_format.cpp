/*
 * Formats a number at fixed decimals, then takes its minus sign off while it zero-pads the integer
 * part. The sign goes back on only if a nonzero digit remains.
 */
#include "charts/canvas/number_format.h"

#include <algorithm>

namespace klimora {

QString FormatFixed(double value, int decimals, int minIntegerDigits) {
    QString digits = QString::number(value, 'f', decimals);
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative) digits.remove(0, 1);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const qsizetype integerDigits = point < 0 ? digits.size() : point;
    if (integerDigits < minIntegerDigits)
        digits.prepend(QString(minIntegerDigits - integerDigits, QLatin1Char('0')));
    // For example, -0.04 at one decimal formats as "-0.0", which is all zeros and points, so "0.0"
    // is returned.
    const bool zero = std::all_of(digits.begin(), digits.end(),
                                  [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('.'); });
    return negative && !zero ? QLatin1Char('-') + digits : digits;
}

double ShownValue(double value, int decimals) {
    return FormatFixed(value, decimals).toDouble();
}

}  // namespace klimora
