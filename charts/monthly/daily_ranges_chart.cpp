/*
 * Draws a year-long chart with one vertical bar per day against a value axis, for dry-bulb
 * temperature, relative humidity or solar irradiation. DrawDailyRangesChart takes the kind's
 * layout and bundles it with the panel and workspace in a DailyChart. It then calls the steps in a
 * fixed order: title and frame, month grid, value axis, caption picture, and the bars last. Only
 * the temperature axis is scaled from the data; humidity and irradiation use fixed linear maps
 * whose ends meet each layout's Top.
 */
#include "charts/monthly/daily_ranges_chart.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "charts/canvas/chart_text.h"
#include "charts/canvas/number_format.h"

namespace klimora {
namespace {

constexpr double kPlotLeft = 63.0;
constexpr double kPixelsPerDay = 1.47;
// 63 + 1.47 × 365 = 599.55, so DailyX(365) falls exactly on the right edge.
constexpr double kPlotRight = kPlotLeft + kPixelsPerDay * 365;
// 21 ticks 17 pixels apart give 20 steps from y 40 down to y 380.
constexpr int kTemperatureTickCount = 21;
constexpr float kTemperatureTickTop = 40.0F;
constexpr float kTemperatureTickSpacing = 17.0F;
constexpr float kAxisLabelRight = 63.0F;
// Bars rise from one pixel above the zero line at 382 that IrradiationY gives.
constexpr double kIrradiationBarBase = 381.0;

constexpr Colour kTemperatureUpper = RGB(200, 0, 0);
constexpr Colour kTemperatureLower = RGB(0, 0, 200);
constexpr Colour kHumidityUpper = RGB(255, 0, 0);
constexpr Colour kHumidityLower = RGB(0, 0, 255);
constexpr Colour kGlobalOrange = RGB(255, 100, 0);
constexpr Colour kDirectNavy = RGB(0, 0, 128);

// What differs between the three kinds of chart.
struct DailyChartLayout {
    // The trailing spaces of this text separate it from the station title appended after it.
    const char* TitleStart;
    // Top is where each kind's scale ends: the top temperature tick at 40, 100 % humidity at 54,
    // and 1.2 irradiation at 46.
    float Top;
    float Bottom;
    // The region of the caption glyph picture that is copied to (CaptionLeft, CaptionTop).
    PictureRect Caption;
    float CaptionLeft;
    float CaptionTop;
};

DailyChartLayout LayoutOf(DailyRangeKind kind) {
    switch (kind) {
        case DailyRangeKind::Humidity:
            return {"Daily RH Range    ", 54, 374, caption_rect::kDailyHumidity, 16, 156};
        case DailyRangeKind::Irradiation:
            return {"Global and Direct Solar Irradiation on Horizontal Surface    ",
                    46,
                    382,
                    caption_rect::kIrradiation,
                    14,
                    87};
        case DailyRangeKind::Temperature:
            break;
    }
    // Temperature, and any value outside the enum, reaches this layout after the switch.
    return {"Daily DBT Range    ", 40, 381, caption_rect::kDailyTemperature, 16, 147};
}

// Holds references only, so it must not outlive the panel or workspace it was built from.
struct DailyChart {
    ChartCanvas& Panel;
    const Workspace& Work;
    DailyChartLayout Layout;
};

double HumidityY(double humidity) {
    // 100 % maps to 374 − 320 = 54, the humidity frame's top, and 10 % is 32 pixels.
    return 374 - 3.2 * humidity;
}
double IrradiationY(double kilowattHours) {
    // 1.2 maps to 382 − 336 = 46, the irradiation frame's top, and 0.1 is 28 pixels.
    return 382 - 280 * kilowattHours;
}

// The x of a day of the year 1..365.
double DailyX(int dayOfYear) {
    return kPlotLeft + kPixelsPerDay * dayOfYear;
}

double MonthStartX(const ConstantTables& tables, int month) {
    // Month 13, asked for December's end, maps to the right edge without a table lookup.
    return month > 12 ? kPlotRight : kPlotLeft + kPixelsPerDay * tables.MonthStart[month];
}

void DrawTitleAndFrame(const DailyChart& chart) {
    const QString title =
        QString::fromLatin1(chart.Layout.TitleStart) + QString::fromStdString(chart.Work.Year.StationTitle);
    PrintTitle(chart.Panel, TitleHeight(chart.Panel, title), title);
    chart.Panel.Box(static_cast<float>(kPlotLeft), chart.Layout.Top, static_cast<float>(kPlotRight),
                    chart.Layout.Bottom, kBlack);
}

void DrawMonths(const DailyChart& chart) {
    ChartCanvas& panel = chart.Panel;
    const ConstantTables& tables = chart.Work.Tables;
    const float top = chart.Layout.Top, bottom = chart.Layout.Bottom;
    for (int month = 1; month <= 12; ++month) {
        const auto start = static_cast<float>(MonthStartX(tables, month));
        const auto end = static_cast<float>(MonthStartX(tables, month + 1));
        // Boundaries are drawn only after months 1 to 11, because December's end is the frame's
        // right side.
        if (month <= 11) {
            DottedLine(panel, end, top, end, bottom);
            panel.Line(start, bottom, start, bottom + 4);
        }
        // Each name is centred on its month's span, 6 pixels below the frame.
        PrintCentredOn(panel, (start + end) / 2, bottom + 6, QString::fromStdString(tables.MonthName[month]));
    }
}

// A tick of the value axis: a dotted line across the plot, short marks
// outside both sides and the label right-aligned against the plot.
void DrawValueTick(ChartCanvas& panel, float y, const QString& label) {
    const auto right = static_cast<float>(kPlotRight);
    DottedLine(panel, static_cast<float>(kPlotLeft), y, right, y);
    panel.Line(60, y, static_cast<float>(kPlotLeft), y);
    panel.Line(right, y, right + 3, y);
    PrintRightAligned(panel, kAxisLabelRight, y - panel.TextHeight(label) / 2, label);
}

void DrawHumidityAxis(ChartCanvas& panel) {
    for (int humidity = 0; humidity <= 90; humidity += 10) {
        // The trailing spaces keep the right-aligned label clear of the axis mark.
        DrawValueTick(panel, static_cast<float>(HumidityY(humidity)), QString::number(humidity) + "   ");
    }
}

void DrawIrradiationAxis(ChartCanvas& panel) {
    double value = 0.0;
    // 13 ticks step value by 0.1, from 0.0 at the bottom to 1.2 at the frame top.
    for (int tick = 0; tick <= 12; ++tick) {
        DrawValueTick(panel, static_cast<float>(IrradiationY(value)), FormatFixed(value, 1) + "   ");
        value += 0.1;
    }
}

bool IsWholeOrHalf(float value) {
    // Tests for a multiple of 0.5: 12.5 gives 25 = floor(25), but 12.25 gives 24.5 ≠ 24.
    return std::floor(value * 2.0F) == value * 2.0F;
}

void DrawTemperatureAxis(ChartCanvas& panel, const DailyTemperatureAxis& axis) {
    const auto right = static_cast<float>(kPlotRight);
    float value = axis.High;
    for (int tick = 1; tick <= kTemperatureTickCount; ++tick) {
        const float y = kTemperatureTickTop + kTemperatureTickSpacing * static_cast<float>(tick - 1);
        // Ticks 1 and 21 lie at y 40 and 380, on or beside the frame's edges, so they get no
        // dotted line.
        if (tick != 1 && tick != kTemperatureTickCount)
            DottedLine(panel, static_cast<float>(kPlotLeft), y, right, y);
        // With Step 0.75 from High 30, the ticks read 30, 29.25, 28.5 and so on, and only every
        // second one is labelled.
        if (IsWholeOrHalf(value)) {
            const QString label = FormatFixed(value, 1) + "   ";
            PrintRightAligned(panel, kAxisLabelRight, y - panel.TextHeight(label) / 2, label);
        }
        value -= axis.Step;
    }
}

void DrawRangeBars(ChartCanvas& panel, const std::function<double(int)>& maximumY,
                   const std::function<double(int)>& minimumY, Colour upper, Colour lower) {
    // Each day's line is split at its midpoint: the upper colour runs from the maximum's y down to
    // it, and the lower colour runs from it to the minimum's y.
    for (int day = 1; day <= 364; ++day) {
        const auto x = static_cast<float>(DailyX(day));
        const double top = maximumY(day), bottom = minimumY(day);
        const double middle = (top + bottom) / 2;
        panel.Line(x, static_cast<float>(top), x, static_cast<float>(middle), upper);
        panel.Line(x, static_cast<float>(middle), x, static_cast<float>(bottom), lower);
    }
}

// The largest of the 24 hourly values of a day, from 0 upwards.
double DailyMaximum(const HourlySeries& series, int month, int dayOfMonth) {
    // Starting at 0 means a day whose values are all zero or negative yields 0.
    double largest = 0.0;
    for (int hour = 1; hour <= 24; ++hour) {
        if (series[month][dayOfMonth][hour] > largest) largest = series[month][dayOfMonth][hour];
    }
    return largest;
}

void DrawIrradiationBars(const DailyChart& chart) {
    const ClimateYear& year = chart.Work.Year;
    // day runs on across months; with MonthDays summing to 365, the last bar lands on the right
    // edge.
    int day = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int dayOfMonth = 1; dayOfMonth <= chart.Work.Tables.MonthDays[month]; ++dayOfMonth) {
            const auto x = static_cast<float>(DailyX(++day));
            // Dividing by 1000 brings the hourly peaks to the 0 to 1.2 scale of IrradiationY.
            const double global = DailyMaximum(year.HourGlobal, month, dayOfMonth) / 1000;
            const double diffuse = DailyMaximum(year.HourDiffuse, month, dayOfMonth) / 1000;
            const auto base = static_cast<float>(kIrradiationBarBase);
            chart.Panel.Line(x, base, x, static_cast<float>(IrradiationY(global)), kGlobalOrange);
            // The navy bar for global minus diffuse is drawn over the orange one, so the orange
            // left showing above it is the diffuse share.
            chart.Panel.Line(x, base, x, static_cast<float>(IrradiationY(global - diffuse)), kDirectNavy);
        }
    }
}

void DrawValueAxis(const DailyChart& chart, DailyRangeKind kind, const DailyTemperatureAxis& axis) {
    switch (kind) {
        case DailyRangeKind::Temperature:
            return DrawTemperatureAxis(chart.Panel, axis);
        case DailyRangeKind::Humidity:
            return DrawHumidityAxis(chart.Panel);
        case DailyRangeKind::Irradiation:
            return DrawIrradiationAxis(chart.Panel);
    }
}

void DrawBars(const DailyChart& chart, DailyRangeKind kind, const DailyTemperatureAxis& axis) {
    const ClimateYear& year = chart.Work.Year;
    switch (kind) {
        case DailyRangeKind::Temperature:
            return DrawRangeBars(
                chart.Panel, [&](int day) { return axis.Y(year.DayTmax[day]); },
                [&](int day) { return axis.Y(year.DayTmin[day]); }, kTemperatureUpper, kTemperatureLower);
        case DailyRangeKind::Humidity:
            return DrawRangeBars(
                chart.Panel, [&](int day) { return HumidityY(year.DayRHmax[day]); },
                [&](int day) { return HumidityY(year.DayRHmin[day]); }, kHumidityUpper, kHumidityLower);
        case DailyRangeKind::Irradiation:
            return DrawIrradiationBars(chart);
    }
}

}  // namespace

double DailyTemperatureAxis::Y(double temperature) const {
    // With High 32 and Step 2, 32 maps to the top tick at 40 and 30 maps to 57, the next tick, so
    // each value sits at its label's height.
    return kTemperatureTickTop + (High - temperature) * kTemperatureTickSpacing / Step;
}

DailyTemperatureAxis DailyAxisOf(const ClimateYear& year) {
    // The daily series hold the year's extremes for a file year and for a
    // database year alike.
    float low = std::numeric_limits<float>::infinity();
    // Infinite start values let any finite day replace them; days that are not finite are skipped.
    float high = -low;
    for (int day = 1; day <= 365; ++day) {
        if (std::isfinite(year.DayTmin[day])) low = std::min(low, year.DayTmin[day]);
        if (std::isfinite(year.DayTmax[day])) high = std::max(high, year.DayTmax[day]);
    }
    DailyTemperatureAxis axis;
    // With no finite day, or with minima above maxima, the default axis is returned: −1 to 1 in
    // steps of 0.5.
    if (!std::isfinite(low) || !std::isfinite(high) || low > high) return axis;
    axis.High = std::floor(high) + 1.0F;
    axis.Low = std::floor(low) - 1.0F;
    // The smallest step of 0.5, 0.75, 1.0, ... whose 20 steps cover the range.
    axis.Step = std::max(0.5F, std::ceil((axis.High - axis.Low) / 5.0F) / 4.0F);
    return axis;
}

void DrawDailyRangesChart(const Workspace& workspace, DailyRangeKind kind, ChartCanvas& panel,
                          const PictureResources& pictures) {
    panel.Cls();
    panel.DrawWidth = 1;
    const DailyChart chart{panel, workspace, LayoutOf(kind)};
    // The axis is computed for every kind, though only temperature ticks and bars use it.
    const DailyTemperatureAxis axis = DailyAxisOf(workspace.Year);
    DrawTitleAndFrame(chart);
    DrawMonths(chart);
    DrawValueAxis(chart, kind, axis);
    CopyAllPixels(panel, pictures.CaptionGlyphImage, chart.Layout.Caption, chart.Layout.CaptionLeft,
                  chart.Layout.CaptionTop);
    // Bars come last so they cover the month lines, tick lines and caption.
    DrawBars(chart, kind, axis);
}

}  // namespace klimora
