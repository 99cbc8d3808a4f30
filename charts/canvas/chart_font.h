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

// Registers the chart face and loads its regular and bold faces, which the
// first text drawn would otherwise wait for (reading the font configuration
// costs about as much as loading a year). Safe on any thread, so a program
// may run it while it reads its year.
void LoadChartFonts();

}  // namespace klimora
