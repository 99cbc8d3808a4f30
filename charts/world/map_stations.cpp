/*
 * Works out what the world map shows for one database station: its leading strategy and that
 * strategy's zone colour, or its annual temperature band and that band's colour. It also finds the
 * station under a mouse pixel and builds that station's tooltip. LeadingStrategy feeds both
 * StrategyColour and StationTooltip. The hit test projects stations with WorldMapPosition, the
 * same projection the dots are drawn with, so a hit lands on the dot that is seen.
 */
#include "charts/world/map_stations.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "charts/canvas/chart_canvas.h"
#include "charts/world/world_map.h"
#include "data/stations/station_catalogue.h"
#include "data/stations/station_decoding.h"

namespace klimora {
namespace {

// From deep blue (coldest) through pale tones to dark red (hottest).
constexpr std::array<Colour, kTemperatureBandCount> kBandColours{
    RGB(49, 54, 149),   RGB(69, 117, 180), RGB(116, 173, 209), RGB(171, 217, 233), RGB(224, 243, 248),
    RGB(254, 224, 144), RGB(253, 174, 97), RGB(244, 109, 67),  RGB(215, 48, 39),   RGB(165, 0, 38)};

}  // namespace

int LeadingStrategy(const StationDatabase& database, int station) {
    const auto percent = StoredStrategyPercent(database, station);
    // The search starts at index 1 because the tables are used from 1. max_element returns the
    // first of equal maxima, so a tie goes to the lower strategy.
    const auto largest = std::max_element(percent.begin() + 1, percent.end());
    // When no share is above zero, nothing is stored and 0 is returned.
    return *largest > 0.0F ? static_cast<int>(largest - percent.begin()) : 0;
}

Colour StrategyColour(const ConstantTables& tables, int strategy) {
    // Strategy 0 (none stored) and any value outside 1..kStrategyCount are drawn white.
    return strategy >= 1 && strategy <= kStrategyCount ? tables.ZoneColor[strategy] : kWhite;
}

int TemperatureBand(double temperature) {
    // The +1 gives everything below kLowestBandTop its own band 0. For example, -20 gives
    // floor(-1)+1 = 0, -15 gives 0+1 = 1, and 30 gives 9+1 = 10, which the clamp brings back to 9.
    const double above = std::floor((temperature - kLowestBandTop) / kTemperatureBandWidth) + 1.0;
    return static_cast<int>(std::clamp(above, 0.0, kTemperatureBandCount - 1.0));
}

Colour TemperatureBandColour(int band) {
    // The clamp keeps any band number inside the ten colours.
    return kBandColours[static_cast<std::size_t>(std::clamp(band, 0, kTemperatureBandCount - 1))];
}

int StationAtPanelPixel(const StationDatabase& database, QPointF panelPixel) {
    if (!database.Available) return 0;
    const StationCatalogue& catalogue = database.Catalogue;
    // The mouse position includes the panel's frame, while WorldMapPosition gives drawable
    // coordinates, so the frame is taken off first.
    const QPointF pixel = panelPixel - QPointF(kPanelFrame, kPanelFrame);
    // Squared distances are compared, so no square root is needed. Starting from the squared hit
    // radius means only a dot within that radius can be found.
    double nearest = kStationHitRadius * kStationHitRadius;
    int found = 0;
    // Later dots are drawn over earlier ones: of two at the same distance the
    // later one is the one seen.
    for (int station = 1; station <= StationCount(catalogue); ++station) {
        const QPointF position = WorldMapPosition(catalogue.StationLat[station], catalogue.StationLon[station]);
        const double dx = ToPixel(static_cast<float>(position.x())) - pixel.x();
        const double dy = ToPixel(static_cast<float>(position.y())) - pixel.y();
        if (dx * dx + dy * dy <= nearest) {
            nearest = dx * dx + dy * dy;
            found = station;
        }
    }
    return found;
}

QString StationTooltip(const Workspace& workspace, int station) {
    const StationCatalogue& catalogue = workspace.Database.Catalogue;
    const int group = catalogue.StationGroup[station];
    // The country is looked up by the region and country numbers that the station's group packs.
    const QString place = QString::fromStdString(catalogue.StationName[station]) + QStringLiteral(", ") +
                          QString::fromStdString(catalogue.CountryName[RegionOfGroup(group)][CountryOfGroup(group)]);
    const int strategy = LeadingStrategy(workspace.Database, station);
    // A station with no stored strategy gets a one-line tooltip.
    if (strategy == 0) return place;
    const float share = StoredStrategyPercent(workspace.Database, station)[strategy];
    return place + QStringLiteral("\nLeading strategy: %1 (%2 %)")
                       .arg(QString::fromStdString(workspace.Tables.StrategyName[strategy]))
                       .arg(share, 0, 'f', 1);
}

}  // namespace klimora
