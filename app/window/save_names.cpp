/*
 * Builds the name proposed for saving a chart panel, and adds a .png suffix to a chosen path.
 */
#include "app/window/save_names.h"

#include <QRegularExpression>
#include <array>

namespace klimora {

QString ChartFileName(const QString& place, int panel) {
    static const std::array<QString, 4> kCharts = {"bioclimatic chart", "temperature and humidity", "wind rose",
                                                   "solar chart"};
    // The panel must be 0 to 3; at throws std::out_of_range for any other index.
    const QString chart = kCharts.at(static_cast<std::size_t>(panel));
    QString name = place.trimmed().isEmpty() ? chart : place.trimmed() + " - " + chart;
    // Matches slash, backslash, colon, asterisk, question mark, double quote, angle brackets, the
    // bar and control characters; for example "A/B" becomes "A-B".
    static const QRegularExpression kUnsafe(QStringLiteral(R"([/\\:*?"<>|\x00-\x1f])"));
    name.replace(kUnsafe, QStringLiteral("-"));
    return name + ".png";
}

QString WithPngSuffix(const QString& path) {
    return path.endsWith(".png", Qt::CaseInsensitive) ? path : path + ".png";
}

}  // namespace klimora
