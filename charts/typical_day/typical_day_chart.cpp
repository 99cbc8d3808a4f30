/*
 * Draws twelve small plots, one per month, of the mean day's dry-bulb temperature and relative
 * humidity. DrawMonthlyTypicalDayChart computes the profiles and fits one temperature axis to all
 * of them with TypicalDayAxisOf. It then draws the title, the legend, each row's axis labels and
 * each month. TypicalDayPlot places a month's rectangle by its place in a four-by-three grid and
 * maps hours, temperatures and humidities into it, so a row's labels and its plots share one
 * mapping.
 */
#include "charts/typical_day/typical_day_chart.h"

#include <algorithm>
#include <cmath>

#include "charts/bioclimatic/bioclimatic_geometry.h"
#include "charts/canvas/chart_text.h"

namespace klimora {
namespace {

constexpr int kColumns = 4;
constexpr float kFirstPlotLeft = 52.0F;
constexpr float kPlotWidth = 120.0F;
constexpr float kColumnPitch = 132.0F;
constexpr float kFirstPlotTop = 58.0F;
constexpr float kPlotHeight = 84.0F;
constexpr float kRowPitch = 118.0F;
constexpr float kTitleTop = 4.0F;
constexpr float kLegendMiddle = 31.0F;
constexpr float kLabelFontSize = 7.0F;
constexpr int kMostSteps = 6;

constexpr Colour kTemperatureRed = RGB(200, 0, 0);
constexpr Colour kHumidityBlue = RGB(0, 0, 255);
constexpr Colour kComfortShade = RGB(255, 255, 160);

// One of the twelve small plots with what it is drawn from.
struct MonthPlot {
    // Panel and Axis are references, so a MonthPlot must not outlive the panel and axis it was
    // built from.
    ChartCanvas& Panel;
    const TypicalDayAxis& Axis;
    TypicalDayPlot Plot;
};

void ShadeComfortRange(const MonthPlot& chart) {
    // The comfort band is clipped to the axis; when the two don't overlap, nothing is shaded.
    const double low = std::max(chart.Axis.Low, givoni::kComfortTMin);
    const double high = std::min(chart.Axis.High, givoni::kComfortTMax);
    if (low >= high) return;
    const TypicalDayPlot& plot = chart.Plot;
    // The higher temperature gives the smaller y, so it becomes the box's top.
    chart.Panel.FilledBox(plot.Left, plot.TemperatureY(chart.Axis, high), plot.Right,
                          plot.TemperatureY(chart.Axis, low), kComfortShade);
}

void DrawGridAndFrame(const MonthPlot& chart) {
    ChartCanvas& panel = chart.Panel;
    const TypicalDayPlot& plot = chart.Plot;
    // Only inner grid lines are drawn here; Low and High fall on the frame drawn afterwards.
    for (double t = chart.Axis.Low + chart.Axis.Step; t < chart.Axis.High; t += chart.Axis.Step) {
        const float y = plot.TemperatureY(chart.Axis, t);
        DottedLine(panel, plot.Left, y, plot.Right, y);
    }
    // Dotted verticals mark 6, 12 and 18 h; the frame covers 0 and 24.
    for (const int hour : {6, 12, 18}) DottedLine(panel, plot.X(hour), plot.Top, plot.X(hour), plot.Bottom);
    panel.Box(plot.Left, plot.Top, plot.Right, plot.Bottom, kBlack);
}

void DrawHourLabels(const MonthPlot& chart) {
    const TypicalDayPlot& plot = chart.Plot;
    // Ticks and labels for 0, 6, 12, 18 and 24 h hang below the frame.
    for (int hour = 0; hour <= 24; hour += 6) {
        const float x = plot.X(hour);
        chart.Panel.Line(x, plot.Bottom, x, plot.Bottom + 2, kBlack);
        PrintCentredOn(chart.Panel, x, plot.Bottom + 3, QString::number(hour));
    }
}

// The temperature labels left of the row's first plot, the humidity labels
// right of its last.
void DrawRowLabels(ChartCanvas& panel, const TypicalDayAxis& axis, int firstMonth) {
    const TypicalDayPlot first = TypicalDayPlot::OfMonth(firstMonth);
    const TypicalDayPlot last = TypicalDayPlot::OfMonth(firstMonth + kColumns - 1);
    // Half a step of slack keeps the High label despite rounding in the repeated sums. Each label
    // is raised by half a text height so it centres on its tick.
    for (double t = axis.Low; t <= axis.High + axis.Step / 2; t += axis.Step) {
        const float y = first.TemperatureY(axis, t);
        panel.Line(first.Left - 3, y, first.Left, y, kBlack);
        PrintRightAligned(panel, first.Left - 4, y - panel.TextHeight("0") / 2, QString::number(std::lround(t)));
    }
    // Humidity has a fixed scale from 0 to 100, labelled right of each row's last plot.
    for (const int humidity : {0, 50, 100}) {
        const float y = last.HumidityY(humidity);
        panel.Line(last.Right, y, last.Right + 3, y, kBlack);
        PrintAt(panel, last.Right + 5, y - panel.TextHeight("0") / 2, QString::number(humidity));
    }
}

void DrawCurve(ChartCanvas& panel, const TypicalDayPlot& plot, const DayProfile& profile, Colour colour,
               const auto& yOf) {
    // The pen starts at midnight (slot 0), and LineTo joins it through the 24 hourly means.
    panel.PSet(plot.X(0), yOf(profile[0]), colour);
    for (int hour = 1; hour <= 24; ++hour) panel.LineTo(plot.X(hour), yOf(profile[hour]), colour);
}

void DrawMonth(ChartCanvas& panel, const TypicalDayAxis& axis, const MonthlyDayProfiles& profiles,
               const ConstantTables& tables, int month) {
    // The plot rectangle is held by value, while the panel and the axis are referenced.
    const MonthPlot chart{panel, axis, TypicalDayPlot::OfMonth(month)};
    const TypicalDayPlot& plot = chart.Plot;
    ShadeComfortRange(chart);
    DrawGridAndFrame(chart);
    DrawHourLabels(chart);
    panel.FontSize = 8.0F;
    panel.FontBold = true;
    PrintCentredOn(panel, (plot.Left + plot.Right) / 2, plot.Top - 14,
                   QString::fromStdString(tables.MonthName[month]));
    panel.FontBold = false;
    panel.FontSize = kLabelFontSize;
    panel.DrawWidth = 2;
    // Humidity is drawn first so the temperature curve lies over it where they cross; both are
    // drawn at pen width 2.
    DrawCurve(panel, plot, profiles.Humidity[month], kHumidityBlue,
              [&](double humidity) { return plot.HumidityY(humidity); });
    DrawCurve(panel, plot, profiles.Temperature[month], kTemperatureRed,
              [&](double t) { return plot.TemperatureY(axis, t); });
    panel.DrawWidth = 1;
}

// The three keys above the plots: the two curves and the shaded range.
void DrawLegend(ChartCanvas& panel) {
    panel.FontSize = 8.0F;
    panel.DrawWidth = 2;
    panel.Line(60, kLegendMiddle, 80, kLegendMiddle, kTemperatureRed);
    panel.Line(240, kLegendMiddle, 260, kLegendMiddle, kHumidityBlue);
    panel.DrawWidth = 1;
    panel.FilledBox(400, kLegendMiddle - 5, 416, kLegendMiddle + 5, kComfortShade);
    panel.Box(400, kLegendMiddle - 5, 416, kLegendMiddle + 5, kBlack);
    const float top = kLegendMiddle - panel.TextHeight("0") / 2;
    PrintAt(panel, 84, top, QStringLiteral("Dry bulb temperature (\u00B0C)"));
    PrintAt(panel, 264, top, QStringLiteral("Relative humidity (%)"));
    PrintAt(panel, 420, top,
            QStringLiteral("Comfort zone E: %1 to %2 \u00B0C")
                .arg(givoni::kComfortTMin)
                .arg(givoni::kComfortTMax));
}

void DrawAxisCaptions(ChartCanvas& panel) {
    const TypicalDayPlot first = TypicalDayPlot::OfMonth(1);
    const TypicalDayPlot last = TypicalDayPlot::OfMonth(kColumns);
    PrintRightAligned(panel, first.Left - 4, first.Top - 14, QStringLiteral("\u00B0C"));
    PrintAt(panel, last.Right + 5, last.Top - 14, QStringLiteral("RH %"));
}

}  // namespace

TypicalDayAxis TypicalDayAxisOf(const MonthlyDayProfiles& profiles) {
    // Slot 0 is left out of the search because it repeats slot 24.
    double low = profiles.Temperature[1][1];
    double high = low;
    for (int month = 1; month <= 12; ++month) {
        for (int hour = 1; hour <= 24; ++hour) {
            low = std::min(low, profiles.Temperature[month][hour]);
            high = std::max(high, profiles.Temperature[month][hour]);
        }
    }
    TypicalDayAxis axis;
    // The smallest step whose whole multiples cover every mean in at most six steps wins. Means
    // from 3.4 to 27.8 give 3..28 (25 steps) at step 1, 2..28 (13) at 2 and 0..30 (6) at 5, so
    // step 5 is chosen. A range above 300 keeps step 50 even though it needs more steps.
    for (const double step : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0}) {
        axis.Step = step;
        axis.Low = step * std::floor(low / step);
        axis.High = step * std::ceil(high / step);
        // A flat year stands in the middle of one step above and below.
        if (axis.High == axis.Low) {
            // This also keeps High above Low, which TemperatureY divides by; a flat 20 becomes
            // 19..21 at step 1.
            axis.Low -= step;
            axis.High += step;
        }
        if (axis.High - axis.Low <= kMostSteps * step) break;
    }
    return axis;
}

TypicalDayPlot TypicalDayPlot::OfMonth(int month) {
    // Months fill each row left to right: June (6) is column 1, row 1, at left 184 and top 176.
    const int column = (month - 1) % kColumns;
    const int row = (month - 1) / kColumns;
    const float left = kFirstPlotLeft + kColumnPitch * static_cast<float>(column);
    const float top = kFirstPlotTop + kRowPitch * static_cast<float>(row);
    return {left, top, left + kPlotWidth, top + kPlotHeight};
}

float TypicalDayPlot::X(double hour) const {
    // Hour 0 maps to Left and 24 to Right, so 12 falls in the middle.
    return static_cast<float>(Left + (Right - Left) * hour / 24.0);
}

float TypicalDayPlot::TemperatureY(const TypicalDayAxis& axis, double temperature) const {
    // Axis Low maps to Bottom and High to Top; values outside the axis land outside the rectangle.
    return static_cast<float>(Bottom - (Bottom - Top) * (temperature - axis.Low) / (axis.High - axis.Low));
}

float TypicalDayPlot::HumidityY(double humidity) const {
    // 0 % maps to Bottom and 100 % to Top.
    return static_cast<float>(Bottom - (Bottom - Top) * humidity / 100.0);
}

void DrawMonthlyTypicalDayChart(const Workspace& workspace, ChartCanvas& panel) {
    panel.Cls();
    panel.DrawWidth = 1;
    const MonthlyDayProfiles profiles = ComputeMonthlyDayProfiles(workspace.Year, workspace.Tables);
    const TypicalDayAxis axis = TypicalDayAxisOf(profiles);
    PrintFittedTitle(panel, kTitleTop, QStringLiteral("Monthly Typical Day - "),
                     QString::fromStdString(workspace.Year.StationTitle), QString());
    DrawLegend(panel);
    // Axis captions and row labels measure their text, so the label font size must be set before
    // them.
    panel.FontSize = kLabelFontSize;
    DrawAxisCaptions(panel);
    for (int firstMonth = 1; firstMonth <= 12; firstMonth += kColumns) DrawRowLabels(panel, axis, firstMonth);
    // Months are drawn after the row labels; each one shades, frames and plots its own rectangle.
    for (int month = 1; month <= 12; ++month) DrawMonth(panel, axis, profiles, workspace.Tables, month);
    panel.FontSize = 8.0F;
}

}  // namespace klimora
