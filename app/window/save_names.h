#pragma once

#include <QString>

namespace klimora {

// The name proposed for saving a chart panel as a picture: the place and
// the chart ("Munich-Theresienwiese (DEU) - wind rose.png"), or the chart
// alone before a year is loaded. Characters that cannot stand in a file
// name on common systems become "-".
QString ChartFileName(const QString& place, int panel);

// The path with ".png" added unless it already ends so, in any case.
QString WithPngSuffix(const QString& path);

}  // namespace klimora
