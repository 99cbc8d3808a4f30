/*
 * Paints the Givoni zones in their table colours onto a raster, so that an hour's zone can be read
 * back from the pixel under it. Each painter fills shapes from the vertex table, mostly as
 * one-pixel-step vertical lines between two y functions, through a shared ZonePainter. The
 * painters run in a fixed order, and later fills overwrite earlier ones where they overlap; that
 * order settles the boundaries between zones.
 */
#include <algorithm>
#include <functional>

#include "charts/bioclimatic/zone_raster.h"

namespace klimora {
namespace {

using namespace givoni;

// Values 1..10 index ZoneColor and match the letters A..J.
enum Zone { kA = 1, kB, kC, kD, kE, kF, kG, kH, kI, kJ };

// Paints zones on the raster with a two-pixel pen, column by column.
struct ZonePainter {
    ChartCanvas& raster;
    const ConstantTables& tables;
    const Psychrometrics& psy;
    const std::array<std::int16_t, 23>& X;
    const std::array<std::int16_t, 23>& Y;

    Colour ColourOf(Zone zone) const { return tables.ZoneColor[zone]; }

    PixelLine Through(int p, int q) const { return LineThrough(X[p], Y[p], X[q], Y[q]); }

    // y of the saturation curve at column x, capped at a humidity ratio.
    double SaturationY(double x, double cap) const {
        return YOf(std::min(static_cast<double>(psy.FTSat(static_cast<float>(TOf(x)))), cap));
    }

    // A column fill for every x from first to last in steps of 1 (first need
    // not be whole), between the two y values the functions give.
    void Columns(double first, double last, Zone zone, const std::function<double(double)>& yFrom,
                 const std::function<double(double)>& yTo) const {
        // The two-pixel pen stamps a 2 by 2 block reaching one pixel up and left, so columns one
        // step apart overlap and the fill has no gaps.
        for (double x = first; x <= last; x += 1.0) {
            raster.Line(static_cast<float>(x), static_cast<float>(yFrom(x)), static_cast<float>(x),
                        static_cast<float>(yTo(x)), ColourOf(zone));
        }
    }

    void Box(double x1, double y1, double x2, double y2, Zone zone) const {
        raster.FilledBox(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                         static_cast<float>(y2), ColourOf(zone));
    }
};

// The bottom edge, as a y function for Columns.
double Bottom(double /*x*/) {
    return kBottom;
}

void PaintHeatingBands(const ZonePainter& z) {
    // J is laid first over everything under the curve right of where saturation reaches 20.5; the
    // zones painted later cut their shapes out of it.
    const double dewPoint = z.psy.DewPointOf(20.5F);
    z.Columns(XOf(dewPoint), kRight, kJ, Bottom, [&](double x) { return z.SaturationY(x, kWMax); });
    z.Columns(kLeft, XOf(10), kA, Bottom, [&](double x) { return z.SaturationY(x, kWMax); });
    z.Columns(XOf(10), XOf(14), kB, Bottom, [&](double x) { return z.SaturationY(x, kWMax); });
    z.Columns(XOf(14), XOf(20), kC, Bottom, [&](double x) { return z.SaturationY(x, 20.5); });
}

void PaintEvaporativeAndHumidification(const ZonePainter& z) {
    const auto& X = z.X;
    const auto& Y = z.Y;
    // When vertices 19 and 20 share a column, the edge gives no y per x, so the slanted fill is
    // skipped and only the box paints I.
    if (X[19] != X[20]) {
        const PixelLine line = z.Through(19, 20);
        z.Columns(X[19], X[20], kI, Bottom, [&](double x) { return line.YAt(x); });
    }
    z.Box(X[6], Y[6], X[19] - 1, Y[19], kI);
    z.raster.Line(X[5], Y[5], X[6], Y[6], z.ColourOf(kD));
    const PixelLine wetBulb = z.Through(5, 6);
    const auto onWetBulb = [&](double x) { return wetBulb.YAt(x); };
    z.Columns(X[5], X[6], kD, Bottom, onWetBulb);
    z.Columns(X[5], X[6], kI, onWetBulb, [&](double) { return Y[9]; });
}

void PaintHighInertia(const ZonePainter& z) {
    const PixelLine line = z.Through(17, 18);
    // H starts 6 pixels left of vertex 17 and runs from Y[9] down to the edge 17-18, never ending
    // above Y[17].
    z.Columns(
        z.X[17] - 6, z.X[18], kH, [&](double) { return z.Y[9]; },
        [&](double x) { return std::max(line.YAt(x), static_cast<double>(z.Y[17])); });
}

void PaintVentilation(const ZonePainter& z) {
    const auto& X = z.X;
    const auto& Y = z.Y;
    // When 14 and 15 share a column, the slanted G fill is replaced by a black line from vertex 9
    // to vertex 14.
    const bool sloped = X[14] != X[15];
    const PixelLine line = sloped ? z.Through(14, 15) : PixelLine{};
    if (sloped) {
        z.Columns(
            X[14], X[15], kG, [&](double) { return Y[9] + 1; },
            [&](double x) { return std::max(line.YAt(x), static_cast<double>(Y[11])); });
    } else {
        z.raster.Line(X[9], Y[9], X[14], Y[14], kBlack);
    }
    z.Box(X[11] - 3, Y[11] - 1, X[14], Y[9], kG);
    if (sloped) {
        z.Columns(
            X[14], line.XAt(Y[11]), kF, [&](double) { return Y[11] - 1; },
            [&](double x) { return line.YAt(x); });
    }
    z.Box(std::max(X[13], X[5]), Y[13], X[14], Y[11] - 1, kF);
    // Between 20 degrees and X[11], each column where FTax1's y for 0.8 lies below Y[14] gets an F
    // fill from the saturation curve, capped at 20.5, down to that y.
    for (double x = XOf(20); x <= X[11]; x += 1.0) {
        const double y80 = YOf(z.psy.FTax1(static_cast<float>(TOf(x)), 0.8F));
        if (y80 > Y[14]) {
            z.Columns(
                x, x, kF, [&](double column) { return z.SaturationY(column, 20.5); },
                [&](double) { return y80; });
        }
    }
}

void PaintComfort(const ZonePainter& z) {
    const auto& X = z.X;
    const auto& Y = z.Y;
    const bool sloped = X[10] != X[11];
    const PixelLine line = sloped ? z.Through(11, 10) : PixelLine{};
    if (sloped) {
        z.Columns(
            X[11], X[10], kE, [&](double) { return Y[9]; }, [&](double x) { return line.YAt(x); });
    } else {
        z.Box(X[11], Y[11], X[9], Y[9], kE);
    }
    z.Box(X[7], Y[7], X[9] - 1, Y[9], kE);
    // G fills a thin strip from Y[11] - 1 down to the edge 11-10, never below Y[11] when the edge
    // is vertical, running 6 pixels past X[10].
    z.Columns(
        X[11], X[10] + 6, kG,
        [&](double x) {
            return sloped ? std::max(line.YAt(x), static_cast<double>(Y[11])) : static_cast<double>(Y[11]);
        },
        [&](double) { return Y[11] - 1; });
    // E's upper edge follows 0.8 times FTSat capped at 17, the same curve DrawZoneBoundaries draws
    // between vertices 7 and 11.
    z.Columns(
        X[7], X[11], kE,
        [&](double x) { return YOf(std::min(0.8 * z.psy.FTSat(static_cast<float>(TOf(x))), 17.0)); },
        [&](double) { return Y[7] + 1; });
}

}  // namespace

void PaintZones(ChartCanvas& raster, const givoni::ZoneVertices& vertices, const ConstantTables& tables,
                const Psychrometrics& psy) {
    // Cls clears the raster, so nothing from an earlier painting survives.
    raster.Cls();
    raster.DrawWidth = 2;
    raster.DrawStyle = PenStyle::Solid;
    const ZonePainter painter{raster, tables, psy, vertices.X, vertices.Y};
    PaintHeatingBands(painter);
    PaintEvaporativeAndHumidification(painter);
    PaintHighInertia(painter);
    PaintVentilation(painter);
    // Comfort is painted last, so E and its G strip cover any earlier fill where they overlap.
    PaintComfort(painter);
}

void PaintZoneRaster(BioclimaticChart& chart, const Workspace& workspace) {
    // With a SeasonCount of zero the raster is left as it was; otherwise the vertex table from the
    // last DrawGivoniChart must already be in the chart.
    if (workspace.State.SeasonCount == 0) return;
    const Psychrometrics psy(workspace.Year, workspace.Tables);
    PaintZones(chart.ZoneRaster, {chart.ZoneVertexX, chart.ZoneVertexY}, workspace.Tables, psy);
}

}  // namespace klimora
