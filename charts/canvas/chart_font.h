#pragma once

#include <QFont>

namespace klimora {

// The face every chart and picture resource draws text with. It is loaded
// from the fonts installed by the set-up, never from whatever the machine
// happens to offer, so text measures the same everywhere. Needs a
// QGuiApplication.
QString ChartFontFamily();

// The chart face at a point size (96 dpi) and weight, with antialiasing off
// so that text has exactly two colours.
QFont ChartFont(float pointSize, bool bold);

}  // namespace klimora
