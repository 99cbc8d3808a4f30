/*
 * Draws the world map into a chart panel in layers: the sea and the land, the graticule and its
 * labels, the station dots, the ring on the loaded place, the legend, the title, and finally any
 * message about the land outlines. Each later layer paints over the earlier ones, so the order of
 * the calls in DrawWorldMap sets what stays visible. WorldMapPosition is the single projection
 * used by every layer and by the station hit test. DrawWorldMap resets the pen and font before
 * drawing, and the helpers that change DrawWidth or ForeColor put them back to 1 and black.
 */
#include "charts/world/world_map.h"

#include <QStringList>
#include <algorithm>

#include "charts/canvas/chart_text.h"
#include "charts/world/map_stations.h"
#include "data/stations/station_catalogue.h"
#include "data/stations/station_decoding.h"

namespace klimora {
namespace {

using namespace world_map;

constexpr int kGraticuleStep = 30;
constexpr float kTitleTop = 6.0F;
constexpr float kLegendTop = 318.0F;
constexpr float kLegendRowHeight = 13.0F;
constexpr float kLegendColumnWidth = 180.0F;
constexpr int kLegendRows = 4;
constexpr float kBandWidth = 48.0F;
constexpr int kDotOutline = 5;
constexpr int kDotWidth = 3;
constexpr float kRingRadius = 8.0F;
// The right and bottom edges of the map frame in drawable pixels.
constexpr float kRight = kLeft + kWidth;
constexpr float kBottom = kTop + kHeight;

QString DegreeLabel(int degrees, char positive, char negative) {
    // Zero gets no hemisphere letter; otherwise -60 gives "60°W" for a longitude and 30 gives
    // "30°N" for a latitude.
    if (degrees == 0) return QStringLiteral("0") + QChar(0xB0);
    return QString::number(std::abs(degrees)) + QChar(0xB0) + QChar(degrees > 0 ? positive : negative);
}

void DrawLand(ChartCanvas& panel, const LandOutlines& land) {
    // The whole frame is first filled with sea, so anything the land rings leave uncovered shows
    // as sea.
    panel.FilledBox(kLeft, kTop, kRight, kBottom, kSea);
    QPainterPath path;
    // With odd-even filling, a ring that lies inside another ring is left unfilled, so inner rings
    // show the sea through the land.
    path.setFillRule(Qt::OddEvenFill);
    for (const LandRing& ring : land.Rings) {
        // Each ring must hold at least one point, since its first point opens the subpath.
        path.moveTo(WorldMapPosition(ring.front().LatDegrees(), ring.front().LonDegrees()));
        for (const LandPoint& corner : ring) path.lineTo(WorldMapPosition(corner.LatDegrees(), corner.LonDegrees()));
        path.closeSubpath();
    }
    panel.FilledPath(path, kLand);
}

void DrawGraticule(ChartCanvas& panel) {
    panel.ForeColor = kGraticule;
    // Only the inner meridians -150..150 and parallels 60..-60 are dotted, because ±180 and ±90
    // fall on the frame box.
    for (int lon = -180 + kGraticuleStep; lon < 180; lon += kGraticuleStep) {
        const auto x = static_cast<float>(WorldMapPosition(0.0, lon).x());
        DottedLine(panel, x, kTop, x, kBottom);
    }
    for (int lat = 90 - kGraticuleStep; lat > -90; lat -= kGraticuleStep) {
        const auto y = static_cast<float>(WorldMapPosition(lat, 0.0).y());
        DottedLine(panel, kLeft, y, kRight, y);
    }
    panel.ForeColor = kBlack;
    // The frame is drawn after the dotted lines, so it covers their ends.
    panel.Box(kLeft, kTop, kRight, kBottom, kBlack);
    // This prints thirteen labels from -180 to 180, each 3 pixels below the frame.
    for (int lon = -180; lon <= 180; lon += kGraticuleStep) {
        const auto x = static_cast<float>(WorldMapPosition(0.0, lon).x());
        PrintCentredOn(panel, x, kBottom + 3, DegreeLabel(lon, 'E', 'W'));
    }
    // The labels of the poles stay within the frame's height, clear of the
    // longitude labels below it.
    for (int lat = 90; lat >= -90; lat -= kGraticuleStep) {
        const auto y = static_cast<float>(WorldMapPosition(lat, 0.0).y());
        const QString label = DegreeLabel(lat, 'N', 'S');
        const float height = panel.TextHeight(label);
        // For example, 90° projects to y = 30 and a centred label would start above the frame, so
        // the clamp moves it down to 30. For -90° (y = 300) the clamp moves it up to 300 minus the
        // label height.
        const float top = std::clamp(y - height / 2, kTop, kBottom - height);
        PrintRightAligned(panel, kLeft - 4, top, label);
    }
}

// A station's dot: a disc of its colour inside a black outline.
void DrawDot(ChartCanvas& panel, float x, float y, Colour colour) {
    // A wide black point is drawn first and the narrower coloured point is drawn on top of it,
    // leaving a black rim one pixel wide.
    panel.DrawWidth = kDotOutline;
    panel.PSet(x, y, kBlack);
    panel.DrawWidth = kDotWidth;
    panel.PSet(x, y, colour);
    // The width is reset so later drawing is not made thick.
    panel.DrawWidth = 1;
}

// The colour of every station's dot, at the station's index.
std::vector<Colour> DotColours(const Workspace& workspace, StationColouring colouring) {
    const int count = StationCount(workspace.Database.Catalogue);
    // The vector has count+1 entries so it can be indexed by station number from 1. Any station
    // not given a colour stays white.
    std::vector<Colour> colours(static_cast<std::size_t>(count) + 1, kWhite);
    if (colouring == StationColouring::AnnualMeanTemperature) {
        const std::vector<float> means = StoredAnnualMeanTemperatures(workspace.Database, workspace.Tables);
        for (std::size_t station = 1; station < means.size(); ++station) {
            colours[station] = TemperatureBandColour(TemperatureBand(means[station]));
        }
        return colours;
    }
    for (int station = 1; station <= count; ++station) {
        colours[static_cast<std::size_t>(station)] =
            StrategyColour(workspace.Tables, LeadingStrategy(workspace.Database, station));
    }
    return colours;
}

void DrawStations(ChartCanvas& panel, const Workspace& workspace, StationColouring colouring) {
    if (!workspace.Database.Available) return;
    const StationCatalogue& catalogue = workspace.Database.Catalogue;
    // The colours are worked out once for all stations before any dot is drawn.
    const std::vector<Colour> colours = DotColours(workspace, colouring);
    for (int station = 1; station <= StationCount(catalogue); ++station) {
        const QPointF position = WorldMapPosition(catalogue.StationLat[station], catalogue.StationLon[station]);
        DrawDot(panel, static_cast<float>(position.x()), static_cast<float>(position.y()),
                colours[static_cast<std::size_t>(station)]);
    }
}

// A black ring with a white line inside it, seen on land, sea and dots.
void DrawLoadedPlace(ChartCanvas& panel, const ClimateYear& year) {
    // A year counts as loaded when it has a title or a non-zero coordinate, so an untitled year at
    // exactly 0,0 gets no ring.
    const bool placeLoaded = !year.StationTitle.empty() || year.Latitude != 0.0F || year.Longitude != 0.0F;
    if (!placeLoaded) return;
    const QPointF position = WorldMapPosition(year.Latitude, year.Longitude);
    const auto x = static_cast<float>(position.x());
    const auto y = static_cast<float>(position.y());
    // A thick black circle is drawn and then a thin white one on the same path, which puts a white
    // line inside a black ring. ForeColor and DrawWidth end at black and 1.
    panel.DrawWidth = 3;
    panel.ForeColor = kBlack;
    panel.Circle(x, y, kRingRadius);
    panel.DrawWidth = 1;
    panel.ForeColor = kWhite;
    panel.Circle(x, y, kRingRadius);
    panel.ForeColor = kBlack;
}

void DrawStrategyLegend(ChartCanvas& panel, const ConstantTables& tables) {
    for (int strategy = 1; strategy <= kStrategyCount; ++strategy) {
        // The legend fills columns of four rows. For strategy 6 the column is 5/4 = 1, so left =
        // kLeft + 180, and the row is 1 + 5%4 = 2, so top = 318 + 26 = 344. Row 0 is left for the
        // heading.
        const float left = kLeft + static_cast<float>((strategy - 1) / kLegendRows) * kLegendColumnWidth;
        const float top = kLegendTop + kLegendRowHeight * static_cast<float>(1 + (strategy - 1) % kLegendRows);
        DrawDot(panel, left + 3, top + kLegendRowHeight / 2, StrategyColour(tables, strategy));
        // Strategies 1, 2, 3 are lettered A, B, C, and so on.
        PrintAt(panel, left + 10, top, QString(QChar('A' + strategy - 1)) + QStringLiteral("  ") +
                                           QString::fromStdString(tables.StrategyName[strategy]));
    }
}

void DrawTemperatureLegend(ChartCanvas& panel) {
    // The colour bar starts one row below the heading plus 3 pixels.
    const float top = kLegendTop + kLegendRowHeight + 3;
    for (int band = 0; band < kTemperatureBandCount; ++band) {
        const float left = kLeft + kBandWidth * static_cast<float>(band);
        panel.FilledBox(left, top, left + kBandWidth, top + 10, TemperatureBandColour(band));
        panel.Box(left, top, left + kBandWidth, top + 10, kBlack);
        // Each boundary label is centred on a band's left edge: band 1 gets -15 and band 9 gets
        // 25. Band 0 has no lower limit to print.
        if (band == 0) continue;
        const double limit = kLowestBandTop + kTemperatureBandWidth * (band - 1);
        PrintCentredOn(panel, left, top + 12, QString::number(limit, 'f', 0));
    }
}

void DrawLegend(ChartCanvas& panel, const Workspace& workspace, StationColouring colouring) {
    // Without a database there are no dots, so the load error takes the legend's place.
    if (!workspace.Database.Available) {
        PrintAt(panel, kLeft, kLegendTop, QString::fromStdString(workspace.Database.LoadError));
        return;
    }
    const QString count = QString::number(StationCount(workspace.Database.Catalogue));
    if (colouring == StationColouring::AnnualMeanTemperature) {
        PrintAt(panel, kLeft, kLegendTop,
                QStringLiteral("The %1 stations of the database by their annual mean dry-bulb temperature (")
                        .arg(count) + QChar(0xB0) + QStringLiteral("C):"));
        DrawTemperatureLegend(panel);
    } else {
        PrintAt(panel, kLeft, kLegendTop,
                QStringLiteral("The %1 stations of the database by their leading strategy:").arg(count));
        DrawStrategyLegend(panel, workspace.Tables);
    }
}

// The message of outlines that could not be loaded, in lines that fit the
// map, printed on the empty sea.
void DrawLandFault(ChartCanvas& panel, const std::string& error) {
    // The text is wrapped greedily by words. A word joins the current line unless the line already
    // holds words and would grow wider than kWidth - 12 = 528 pixels, which leaves 6-pixel
    // margins. A single word wider than that still gets a line of its own.
    QString line;
    float top = kTop + 6;
    for (const QString& word : QString::fromStdString(error).split(QLatin1Char(' '))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && panel.TextWidth(longer) > kWidth - 12) {
            PrintAt(panel, kLeft + 6, top, line);
            top += panel.TextHeight(line);
            line = word;
        } else {
            line = longer;
        }
    }
    // The last, partly filled line is printed after the loop.
    PrintAt(panel, kLeft + 6, top, line);
}

}  // namespace

QPointF WorldMapPosition(double latitude, double longitude) {
    // For example, latitude 0 and longitude 0 give x = 39 + 180×1.5 = 309 and y = 30 + 90×1.5 =
    // 165.
    return {kLeft + (longitude + 180.0) * (kWidth / 360.0), kTop + (90.0 - latitude) * (kHeight / 180.0)};
}

void DrawWorldMap(const Workspace& workspace, const WorldMapOptions& options, const LandOutlines& land,
                  ChartCanvas& panel) {
    // The pen and font are reset so settings left by an earlier drawing on this panel do not carry
    // over.
    panel.Cls();
    panel.DrawWidth = 1;
    panel.FontSize = 8;
    panel.FontBold = false;
    panel.ForeColor = kBlack;
    DrawLand(panel, land);
    DrawGraticule(panel);
    DrawStations(panel, workspace, options.Colouring);
    DrawLoadedPlace(panel, workspace.Year);
    DrawLegend(panel, workspace, options.Colouring);
    const QString place = QString::fromStdString(workspace.Year.StationTitle);
    // The " - " separator is added only when there is a place name to follow it.
    PrintFittedTitle(panel, kTitleTop, QStringLiteral("World Map with Locations") + (place.isEmpty() ? "" : " - "),
                     place, QString());
    // The land message is printed last, so no other layer covers it.
    if (!land.Error.empty()) DrawLandFault(panel, land.Error);
}

}  // namespace klimora
