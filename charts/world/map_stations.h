#pragma once

#include <QPointF>
#include <QString>

#include "core/colour.h"
#include "core/workspace.h"

namespace klimora {

// The strategy 1..10 with the largest stored share of a database station
// (the first of equal shares), or 0 when none is stored.
int LeadingStrategy(const StationDatabase& database, int station);

// The colour of a strategy on the map: its zone colour of the bioclimatic
// chart.
Colour StrategyColour(const ConstantTables& tables, int strategy);

// Annual mean temperatures in bands of 5 degrees, from "below -15" (band 0)
// to "25 and above" (band 9), and the colour of each band.
constexpr int kTemperatureBandCount = 10;
constexpr double kLowestBandTop = -15.0;
constexpr double kTemperatureBandWidth = 5.0;
int TemperatureBand(double temperature);
Colour TemperatureBandColour(int band);

// The station whose dot is nearest a pixel of the panel (frame included, as
// a widget's mouse position gives it), when its centre lies within
// kStationHitRadius pixels; 0 when none does or the database is not loaded.
constexpr double kStationHitRadius = 4.0;
int StationAtPanelPixel(const StationDatabase& database, QPointF panelPixel);

// The tooltip of a station's dot: its name and country on the first line,
// its leading strategy with its share on the second.
QString StationTooltip(const Workspace& workspace, int station);

}  // namespace klimora
