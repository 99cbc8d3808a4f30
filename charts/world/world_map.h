#pragma once

#include <QPointF>

#include "charts/canvas/chart_canvas.h"
#include "core/workspace.h"
#include "data/world/land_outlines.h"

namespace klimora {

// What colours the station dots of the world map.
enum class StationColouring {
    LeadingStrategy = 0,        // the strategy with the largest stored share
    AnnualMeanTemperature = 1,  // the band of the annual mean dry-bulb temperature
};

struct WorldMapOptions {
    StationColouring Colouring = StationColouring::LeadingStrategy;
};

// The equirectangular frame of the map in drawable pixels: longitude -180 at
// Left, +180 at Left + Width; latitude +90 at Top, -90 at Top + Height
// (1.5 pixels per degree both ways).
namespace world_map {
constexpr float kLeft = 39.0F;
constexpr float kTop = 30.0F;
constexpr float kWidth = 540.0F;
constexpr float kHeight = 270.0F;
constexpr Colour kSea = RGB(200, 225, 250);
constexpr Colour kLand = RGB(235, 225, 195);
constexpr Colour kGraticule = RGB(140, 140, 140);
}  // namespace world_map

// The drawable position of a latitude and longitude in degrees, unrounded.
QPointF WorldMapPosition(double latitude, double longitude);

// Clears the panel and draws the world map: the land, the graticule every 30
// degrees with its labels, every station of the database as a dot coloured
// by the options with its legend, and a ring around the loaded place. The
// database's station images must have been read (ReadPendingStationImages). When
// the land outlines could not be loaded, their message is printed on the map
// and the rest is drawn.
void DrawWorldMap(const Workspace& workspace, const WorldMapOptions& options, const LandOutlines& land,
                  ChartCanvas& panel);

}  // namespace klimora
