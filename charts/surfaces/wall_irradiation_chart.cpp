/*
 * Draws the mean daily irradiation on eight vertical walls as a rose of bars beside a table of all
 * thirteen rows. DrawWallIrradiationChart computes the table once per call and passes it to the
 * caption, rose and table drawers in turn. The rose takes one scale from every row, so the
 * selected month's bars compare with the other months. Along places each bar by its wall index,
 * and the wall_table helpers place each cell. The drawers share one panel, and each one sets the
 * font size it prints with.
 */
#include "charts/surfaces/wall_irradiation_chart.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "charts/canvas/chart_text.h"
#include "charts/canvas/number_format.h"
#include "core/angles.h"

namespace klimora {
namespace {

using namespace wall_rose;

constexpr Colour kBarOrange = RGB(255, 100, 0);
constexpr Colour kSelectedRow = RGB(255, 255, 192);
constexpr Colour kRingGrey = RGB(160, 160, 160);
constexpr float kTitleTop = 10.0F;
constexpr float kTableLeft = 378.0F;
constexpr float kTableRight = 612.0F;
constexpr float kMonthColumnWidth = 26.0F;
constexpr float kWallColumnWidth = 26.0F;
constexpr float kHeaderTop = 40.0F;
constexpr float kRowHeight = 15.0F;
constexpr float kDirectionLabelRadius = 25.0F;
constexpr auto kScaleLabelAngle = static_cast<float>(kPi / 8);

// Fills a convex polygon row by row: each pixel row between the lowest and
// the highest corner gets the run between the polygon's edges at its centre.
void FillConvexPolygon(ChartCanvas& panel, const std::array<QPointF, 4>& corners, Colour colour) {
    // Top and bottom are the smallest and largest corner y; screen y grows downwards.
    double top = corners[0].y(), bottom = top;
    for (const QPointF& corner : corners) {
        top = std::min(top, corner.y());
        bottom = std::max(bottom, corner.y());
    }
    // Only whole pixel rows between the corners are filled: corners at y 10.3 and 20.7 give rows
    // 11 to 20.
    for (double y = std::ceil(top); y <= std::floor(bottom); ++y) {
        double left = 1e9, right = -1e9;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const QPointF& a = corners[i];
            const QPointF& b = corners[(i + 1) % corners.size()];
            // Edges that don't span this row are skipped. Horizontal edges are skipped too,
            // because their slope would divide by zero; the edges left give the ends of the run.
            if ((y < a.y() && y < b.y()) || (y > a.y() && y > b.y()) || a.y() == b.y()) continue;
            const double x = a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
            left = std::min(left, x);
            right = std::max(right, x);
        }
        // A row that meets no edge keeps the sentinels and is skipped here, and so is a run
        // narrower than one whole pixel.
        if (std::ceil(left) > std::floor(right)) continue;
        // A box with equal top and bottom fills the single row from the left end to the right end.
        panel.FilledBox(static_cast<float>(std::ceil(left)), static_cast<float>(y),
                        static_cast<float>(std::floor(right)), static_cast<float>(y), colour);
    }
}

// (cos a, sin a) is perpendicular to the direction Along uses, (sin a, -cos a), so this moves a
// point across the bar; for wall 0, which points up, it moves right.
QPointF Offset(const QPointF& point, int wall, double sideways) {
    const double angle = wall * kPi / 4.0;
    return point + QPointF(sideways * std::cos(angle), sideways * std::sin(angle));
}

void DrawBar(ChartCanvas& panel, int wall, double length) {
    // Bars shorter than a pixel are left out, so a zero value draws only its printed number.
    if (length < 1.0) return;
    const QPointF base = Along(wall, kBarBase);
    const QPointF end = Along(wall, kBarBase + length);
    // The corners run round the bar: base and end on one side, then end and base on the other, so
    // FillConvexPolygon gets them in outline order.
    const std::array<QPointF, 4> corners{Offset(base, wall, -kBarHalfWidth), Offset(end, wall, -kBarHalfWidth),
                                         Offset(end, wall, kBarHalfWidth), Offset(base, wall, kBarHalfWidth)};
    FillConvexPolygon(panel, corners, kBarOrange);
    // Putting the pen on the last corner lets the four LineTo calls close the outline through
    // corners 0 to 3.
    panel.PSet(static_cast<float>(corners[3].x()), static_cast<float>(corners[3].y()), kBlack);
    for (const QPointF& corner : corners)
        panel.LineTo(static_cast<float>(corner.x()), static_cast<float>(corner.y()), kBlack);
}

// The step of the scale rings: 0.5, 1, 2 or 5 kWh, at most five rings.
double RingStep(double scale) {
    // The first step that gives at most five rings wins. Scale 7.3 gives 14.6 rings at 0.5, 7.3 at
    // 1 and 3.65 at 2, so step 2 draws rings at 2, 4 and 6.
    for (const double step : {0.5, 1.0, 2.0, 5.0}) {
        if (scale / step <= 5.0) return step;
    }
    // Only scales above 25 reach this step.
    return 10.0;
}

void DrawScaleRings(ChartCanvas& panel, double scale) {
    const double step = RingStep(scale);
    // Grey guides that stay behind the black bars and values.
    panel.ForeColor = kRingGrey;
    panel.DrawStyle = PenStyle::Dotted;
    panel.FontSize = 7.0F;
    // The small tolerance keeps a ring that lands exactly on the scale from being lost to rounding
    // in the repeated sums.
    for (double value = step; value <= scale + 1e-9; value += step) {
        const auto radius = static_cast<float>(kBarBase + BarLength(value, scale));
        panel.Circle(kCentreX, kCentreY, radius);
        // Each label sits 2 px beyond its ring at pi/8 clockwise from north, raised by one text
        // height. Steps below 1 get one decimal.
        PrintAt(panel, kCentreX + (radius + 2) * std::sin(kScaleLabelAngle),
                kCentreY - (radius + 2) * std::cos(kScaleLabelAngle) - panel.TextHeight("0"),
                FormatFixed(value, step < 1.0 ? 1 : 0));
    }
    panel.DrawStyle = PenStyle::Solid;
    panel.ForeColor = kBlack;
}

void DrawCompass(ChartCanvas& panel) {
    panel.Circle(kCentreX, kCentreY, kCompassRadius);
    panel.FontSize = 7.0F;
    panel.FontBold = true;
    for (int wall = 0; wall < kWallCount; ++wall) {
        // Each compass tick runs 4 px inward from the circle, and the wall's name is centred
        // inside the compass at radius 25.
        const QPointF inner = Along(wall, kCompassRadius - 4);
        const QPointF outer = Along(wall, kCompassRadius);
        panel.Line(static_cast<float>(inner.x()), static_cast<float>(inner.y()), static_cast<float>(outer.x()),
                   static_cast<float>(outer.y()), kBlack);
        const QPointF label = Along(wall, kDirectionLabelRadius);
        PrintCentredAt(panel, static_cast<float>(label.x()), static_cast<float>(label.y()),
                       QString::fromLatin1(kWallNames[wall].data(), static_cast<qsizetype>(kWallNames[wall].size())));
    }
    panel.FontBold = false;
}

void DrawRose(ChartCanvas& panel, const WallIrradiationTable& table, int month) {
    const double scale = ScaleOf(table);
    DrawScaleRings(panel, scale);
    DrawCompass(panel);
    panel.FontSize = 8.0F;
    for (int wall = 0; wall < kWallCount; ++wall) {
        // Month is the row 1..13 of the table. The value is printed kValueGap beyond the bar's
        // end, or beyond BarBase when the bar is too short to draw.
        const double length = BarLength(table[month][wall], scale);
        DrawBar(panel, wall, length);
        const QPointF label = Along(wall, kBarBase + length + kValueGap);
        PrintCentredAt(panel, static_cast<float>(label.x()), static_cast<float>(label.y()),
                       FormatFixed(table[month][wall], 2));
    }
}

QString MonthLabel(const ConstantTables& tables, int month) {
    return QString::fromStdString(tables.MonthName[month]);
}

void DrawTable(ChartCanvas& panel, const WallIrradiationTable& table, const ConstantTables& tables,
               int month) {
    panel.FontSize = 7.0F;
    // The selected row is highlighted first so the text and rules drawn after it stay on top. The
    // highlight runs from one pixel above the row's top to two pixels short of the next row's top.
    panel.FilledBox(kTableLeft, wall_table::RowTop(month) - 1, kTableRight, wall_table::RowTop(month) + kRowHeight - 2,
                    kSelectedRow);
    panel.FontBold = true;
    for (int wall = 0; wall < kWallCount; ++wall) {
        // Headers sit at kHeaderTop, which equals RowTop(0), so they form a row above January.
        PrintRightAligned(panel, wall_table::ColumnRight(wall), kHeaderTop,
                          QString::fromLatin1(kWallNames[wall].data(), static_cast<qsizetype>(kWallNames[wall].size())));
    }
    panel.FontBold = false;
    // One rule sits under the header, one pixel above January's row; the other sits above row 13
    // and sets the year apart from the months.
    panel.Line(kTableLeft, kHeaderTop + kRowHeight - 1, kTableRight, kHeaderTop + kRowHeight - 1, kBlack);
    panel.Line(kTableLeft, wall_table::RowTop(13) - 1, kTableRight, wall_table::RowTop(13) - 1, kBlack);
    for (int row = 1; row <= 13; ++row) {
        // Row 13 is the year; its label comes from the same month-name table.
        PrintAt(panel, kTableLeft + 2, wall_table::RowTop(row), MonthLabel(tables, row));
        for (int wall = 0; wall < kWallCount; ++wall) {
            PrintRightAligned(panel, wall_table::ColumnRight(wall), wall_table::RowTop(row),
                              FormatFixed(table[row][wall], 2));
        }
    }
}

void DrawCaptions(ChartCanvas& panel, const Workspace& workspace, int month, double albedo) {
    PrintFittedTitle(panel, kTitleTop, QStringLiteral("Mean Daily Solar Irradiation on Vertical Walls - "),
                     QString::fromStdString(workspace.Year.StationTitle), QString());
    panel.FontSize = 10.0F;
    panel.FontBold = true;
    PrintAt(panel, 12, 34, MonthLabel(workspace.Tables, month));
    panel.FontBold = false;
    panel.FontSize = 8.0F;
    PrintAt(panel, 12, 52, QStringLiteral("kWh/m\u00B2 per day"));
    PrintAt(panel, 12, 66, QStringLiteral("Ground albedo %1").arg(FormatFixed(albedo, 2)));
    panel.FontSize = 7.0F;
    // The note begins 6 px below the top of row 14, the first row past the year.
    const float noteTop = wall_table::RowTop(14) + 6;
    PrintAt(panel, kTableLeft, noteTop, QStringLiteral("Sun at the middle of each hour; beam from the"));
    PrintAt(panel, kTableLeft, noteTop + 11, QStringLiteral("direct normal irradiance; Perez 1990 sky;"));
    PrintAt(panel, kTableLeft, noteTop + 22, QStringLiteral("ground reflection with the albedo above."));
}

}  // namespace

namespace wall_rose {

double ScaleOf(const WallIrradiationTable& table) {
    // Starting at 0 keeps negative values from setting the scale; rows 1 to 13 include the year.
    double largest = 0.0;
    for (int month = 1; month <= 13; ++month) {
        for (const double value : table[month]) largest = std::max(largest, value);
    }
    // A table with no value above zero gets scale 1, so BarLength never divides by zero.
    return largest > 0.0 ? largest : 1.0;
}

double BarLength(double value, double scale) {
    // Negative values draw as zero; value 3 at scale 6 gives 94 * 3 / 6 = 47 px.
    return kLongestBar * std::max(value, 0.0) / scale;
}

QPointF Along(int wall, double distance) {
    // Walls step 45 degrees clockwise from north, with screen y downwards: wall 0 points up, wall
    // 2 right and wall 4 down.
    const double angle = wall * kPi / 4.0;
    return {kCentreX + distance * std::sin(angle), kCentreY - distance * std::cos(angle)};
}

}  // namespace wall_rose

namespace wall_table {

float ColumnRight(int wall) {
    // The month column comes first, so wall 0's values end at 378 + 26 + 26 = 430.
    return kTableLeft + kMonthColumnWidth + kWallColumnWidth * static_cast<float>(wall + 1);
}

float RowTop(int month) {
    // Row 0 is the header row; row 1 tops at 55 and the year row 13 at 235.
    return kHeaderTop + kRowHeight * static_cast<float>(month);
}

}  // namespace wall_table

void DrawWallIrradiationChart(const Workspace& workspace, int month, double albedo, ChartCanvas& panel) {
    // The pen is reset first because the drawers below draw with width 1 and solid lines without
    // setting them.
    panel.Cls();
    panel.DrawWidth = 1;
    panel.DrawStyle = PenStyle::Solid;
    // The table is recomputed from the year on every call for the given albedo. Month only picks
    // the highlighted row and the row the rose shows.
    const WallIrradiationTable table = ComputeWallIrradiation(workspace.Year, workspace.Tables, albedo);
    DrawCaptions(panel, workspace, month, albedo);
    DrawRose(panel, table, month);
    DrawTable(panel, table, workspace.Tables, month);
    // Leaves the panel at font size 8 after the table's size 7.
    panel.FontSize = 8.0F;
}

}  // namespace klimora
