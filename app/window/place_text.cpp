#include "app/window/place_text.h"

#include <QStringList>
#include <cmath>

namespace klimora {
namespace {

// "48.16° N"; the hemisphere letter replaces the sign.
QString Degrees(float value, char positive, char negative) {
    return QString("%1\u00B0 %2").arg(std::fabs(value), 0, 'f', 2).arg(QChar(value < 0.0F ? negative : positive));
}

// A file year's place: its city, and its country field in parentheses
// when there is one. A database station's title already ends with its
// country code.
QString PlaceName(const ClimateYear& year) {
    QString place = QString::fromStdString(year.StationTitle);
    if (!year.Country.empty()) place += QString(" (%1)").arg(QString::fromStdString(year.Country));
    return place;
}

}  // namespace

QString WindowTitleFor(const ClimateYear* year) {
    if (year == nullptr) return "Klimora";
    return "Klimora - " + PlaceName(*year);
}

QString StatusLineFor(const ClimateYear& year, const AppState& state) {
    const bool fileYear = year.HasHourlyIrradiance;
    const QString source = fileYear ? "File " + QString::fromStdString(state.FilePath)
                                    : "Database station " + PlaceName(year);
    QStringList parts = {source,
                         "Latitude " + Degrees(year.Latitude, 'N', 'S'),
                         "Longitude " + Degrees(year.Longitude, 'E', 'W'),
                         QString("Elevation %1 m").arg(year.Elevation)};
    parts << (fileYear ? QString("%1 hours read").arg(year.HoursRead)
                       : QString("hourly year estimated from the station's data"));
    return parts.join("   |   ");
}

}  // namespace klimora
