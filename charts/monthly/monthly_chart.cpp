/*
 * Draws the monthly chart: for each month, a grey bar of the absolute extremes with a red bar from
 * mean maximum to mean and a blue bar from mean to mean minimum, under three humidity curves.
 * DrawMonthlyChart first fills or adjusts the year's monthly tables. It then builds a MonthlyChart
 * holding references and a temperature axis scaled from the absolute extremes. It draws title,
 * frame and grid, captions, legends and bars, and the curves with markers last. Temperature on the
 * left and humidity on the right share the same 340-pixel frame.
 */
#include "charts/monthly/monthly_chart.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "charts/canvas/chart_text.h"
#include "charts/canvas/number_format.h"
#include "core/rounding.h"

namespace klimora {
namespace {

// 532 − 136 = 396 pixels, twelve month columns of 33.
constexpr float kFrameLeft = 136.0F;
constexpr float kFrameRight = 532.0F;
constexpr float kFrameTop = 42.0F;
constexpr float kFrameBottom = 382.0F;
// 382 − 42 = 340 pixels, 20 tick spacings of 17.
constexpr float kFrameHeight = kFrameBottom - kFrameTop;
constexpr float kColumnWidth = 33.0F;
constexpr float kBarHalfWidth = 14.0F;
constexpr float kTickSpacing = 17.0F;
constexpr int kTickCount = 21;
// 3.4 pixels per percent puts 100 % at 382 − 340 = 42, the frame top, so one 17-pixel tick is 5 %.
constexpr double kHumidityScale = 3.4;
// DrawCurvesAndMarkers sets the font back to 8 after the bar labels use this size.
constexpr float kBarFontSize = 6.0F;
constexpr float kPointGap = 2.0F;
constexpr int kTitleCharacters = 19;
constexpr float kMonthNameTop = 385.0F;

constexpr Colour kBarGrey = RGB(200, 200, 200);
constexpr Colour kMeanMaximumRed = RGB(200, 0, 0);
constexpr Colour kMeanMinimumBlue = RGB(0, 0, 200);

// One humidity curve with its legend entry on the right.
struct HumidityCurve {
    // Index 0 is unused; months are 1 to 12.
    std::array<double, 13> Values;
    Colour LineColour;
    float LegendTop;
    PictureRect Caption;

    double Value(int month) const { return Values[month]; }
};

template <typename Table>
std::array<double, 13> HumidityValues(const Table& table) {
    std::array<double, 13> values{};
    // Copies from the table's first entry, so the table's month m lands at index m; the table must
    // have at most 13 entries.
    std::copy(table.begin(), table.end(), values.begin());
    return values;
}

struct MonthlyChart {
    ChartCanvas& Panel;
    const ClimateYear& Year;
    const ConstantTables& Tables;
    const PictureResources& Pictures;
    MonthlyTemperatureAxis Axis;
};

float ColumnCentre(int month) {
    // January's centre is 136 + 16.5 = 152.5, and each later month adds 33.
    return kFrameLeft + kColumnWidth * static_cast<float>(month - 1) + 16.5F;
}

double HumidityY(double humidity) {
    return kFrameBottom - kHumidityScale * humidity;
}

void DrawTitle(const MonthlyChart& chart) {
    const QString text = QStringLiteral("Monthly Mean Minimum and Maximum DBT and RH - ") +
                         QString::fromStdString(chart.Year.StationTitle).left(kTitleCharacters);
    PrintTitle(chart.Panel, TitleHeight(chart.Panel, text), text);
}

void DrawMonthColumns(const MonthlyChart& chart) {
    ChartCanvas& panel = chart.Panel;
    for (int month = 1; month <= 12; ++month) {
        const float right = kFrameLeft + kColumnWidth * static_cast<float>(month);
        // Each column's right edge gets a dotted line, and December's lies on the frame's right
        // side.
        DottedLine(panel, right, kFrameTop, right, kFrameBottom);
        PrintCentredOn(panel, ColumnCentre(month), kMonthNameTop,
                       QString::fromStdString(chart.Tables.MonthName[month]));
    }
}

void DrawTicksAndLabels(const MonthlyChart& chart) {
    ChartCanvas& panel = chart.Panel;
    // The left labels count down from High by Step, one per tick.
    float temperature = chart.Axis.High;
    for (int tick = 1; tick <= kTickCount; ++tick) {
        const float y = kFrameTop + kTickSpacing * static_cast<float>(tick - 1);
        if (tick != 1 && tick != kTickCount) DottedLine(panel, kFrameLeft, y, kFrameRight, y);
        // Every label uses the height of "0", so all rows share one vertical offset.
        const float top = y - panel.TextHeight(QStringLiteral("0")) / 2;
        PrintRightAligned(panel, kFrameLeft, top, FormatFixed(temperature, 1) + QStringLiteral("  "));
        // The right-hand humidity labels run from 100 at tick 1 down to 0 at tick 21, 5 % per
        // tick.
        PrintAt(panel, kFrameRight, top, QStringLiteral("   ") + QString::number(5 * (kTickCount - tick)));
        temperature -= chart.Axis.Step;
    }
}

void DrawFrameAndGrid(const MonthlyChart& chart) {
    chart.Panel.Box(kFrameLeft, kFrameTop, kFrameRight, kFrameBottom, kBlack);
    DrawMonthColumns(chart);
    DrawTicksAndLabels(chart);
}

// The top row of a caption centred on a legend line's middle.
float CentredCaptionTop(float middle, const PictureRect& caption) {
    // For a middle of 117 and a caption 14 rows tall, 117 − 7 = 110, plus 1 gives 111.
    return static_cast<float>(RoundHalfEven(middle - (caption.Bottom - caption.Top) / 2.0) + 1);
}

void DrawAxisCaptions(const MonthlyChart& chart) {
    // Pixels per degree. With Range 43, scale ≈ 7.91, so the temperature caption's top is
    // round(22.14 + 125) + 1 = 148.
    const double scale = kFrameHeight / chart.Axis.Range;
    const QImage& glyphs = chart.Pictures.CaptionGlyphImage;
    CopyBlackPixels(chart.Panel, glyphs, caption_rect::kMonthlyTemperature, 93,
                    static_cast<float>(RoundHalfEven(2.8 * scale + 125) + 1));
    // x 561 lies right of the frame edge at 532, beside the humidity labels.
    CopyBlackPixels(chart.Panel, glyphs, caption_rect::kMonthlyHumidity, 561,
                    static_cast<float>(RoundHalfEven(2.8 * scale + 134) + 1));
}

// A legend box at x 65..79 with its texts right-aligned against it.
struct LegendText {
    const char* Text;
    float Top;
};

void DrawLegendBox(ChartCanvas& panel, float top, float bottom, Colour fill,
                   std::initializer_list<LegendText> texts) {
    // The box is filled and then outlined, so the black border stays on top.
    panel.FilledBox(65, top, 79, bottom, fill);
    panel.Box(65, top, 79, bottom, kBlack);
    for (const LegendText& text : texts)
        PrintRightAligned(panel, 65, text.Top, QString::fromLatin1(text.Text));
}

void DrawTemperatureLegend(ChartCanvas& panel) {
    const float h = panel.TextHeight(QStringLiteral("M"));
    DrawLegendBox(panel, 128, 282, kBarGrey,
                  {{"Absolute  ", 128 - h}, {"Absolute  ", 282 - h}, {"Maximum  ", 128}, {"Minimum  ", 282}});
    DrawLegendBox(panel, 167, 205, kMeanMaximumRed,
                  {{"Mean  ", 167 - h}, {"Mean  ", 205 - h / 2}, {"Maximum  ", 167}});
    DrawLegendBox(panel, 205, 244, kMeanMinimumBlue, {{"Mean  ", 244 - h}, {"Minimum  ", 244}});
}

void DrawMarker(ChartCanvas& panel, float x, float y) {
    // A white square with a black border, from x − 2 to x + 2.
    panel.FilledBox(x - 2, y - 2, x + 2, y + 2, kWhite);
    panel.Box(x - 2, y - 2, x + 2, y + 2, kBlack);
}

constexpr float kLegendLineX = 586.0F;
constexpr float kLegendLineLength = 82.0F;

void DrawHumidityLegend(const MonthlyChart& chart, const HumidityCurve& curve) {
    ChartCanvas& panel = chart.Panel;
    const float top = curve.LegendTop;
    const float middle = top + kLegendLineLength / 2;
    const float bottom = top + kLegendLineLength;
    // Width 3 is used for the legend line only, and is back to 1 before the markers.
    panel.DrawWidth = 3;
    panel.Line(kLegendLineX, top, kLegendLineX, bottom, curve.LineColour);
    panel.DrawWidth = 1;
    for (const float y : {top, middle, bottom}) DrawMarker(panel, kLegendLineX, y);
    CopyBlackPixels(panel, chart.Pictures.CaptionGlyphImage, curve.Caption, 594,
                    CentredCaptionTop(middle, curve.Caption));
}

// The value is placed as if printed whole, but its decimal point stands
// kPointGap pixels further right: at this size the point would otherwise
// touch the digit before it, and "-11.5" would read "-115".
void PrintBarValue(ChartCanvas& panel, float centre, float top, float value) {
    const QString text = FormatFixed(value, 1, 2) + QStringLiteral("  ");
    // Width is estimated from the character count: "-11.5  " has 7 characters, 42 at size 6, so
    // the text starts 10.5 pixels left of the centre.
    const float width = static_cast<float>(text.size()) * panel.FontSize;
    const float left = centre - width / 4;
    // For a text without a point, indexOf gives −1, left(−1) returns the whole text, and mid then
    // returns nothing.
    const QString whole = text.left(text.indexOf(QLatin1Char('.')));
    PrintAt(panel, left, top, whole);
    PrintAt(panel, left + panel.TextWidth(whole) + kPointGap, top, text.mid(whole.size()));
}

void DrawBarBox(ChartCanvas& panel, float centre, double top, double bottom, Colour fill) {
    const auto y1 = static_cast<float>(top), y2 = static_cast<float>(bottom);
    panel.FilledBox(centre - kBarHalfWidth, y1, centre + kBarHalfWidth, y2, fill);
    panel.Box(centre - kBarHalfWidth, y1, centre + kBarHalfWidth, y2, kBlack);
}

void DrawMonthBars(const MonthlyChart& chart, int month) {
    ChartCanvas& panel = chart.Panel;
    const ClimateYear& year = chart.Year;
    const MonthlyTemperatureAxis& axis = chart.Axis;
    const float centre = ColumnCentre(month);
    // Upper values print just inside a bar's top edge, and lower values 1.5 font sizes, 9 pixels,
    // above its bottom edge.
    const float above = 0.1F * panel.FontSize;
    const float below = 1.5F * panel.FontSize;
    const double maxAbs = axis.BarY(year.MonTmaxAbs[month]);
    const double minAbs = axis.BarY(year.MonTminAbs[month]);
    const double maxMean = axis.BarY(year.MonTmaxMean[month]);
    const double mean = axis.BarY(year.MonTMean[month]);
    const double minMean = axis.BarY(year.MonTminMean[month]);
    // The grey bar is drawn first, so the red and blue bars then cover its middle part.
    DrawBarBox(panel, centre, maxAbs, minAbs, kBarGrey);
    panel.FontBold = true;
    PrintBarValue(panel, centre, static_cast<float>(maxAbs) + above, year.MonTmaxAbs[month]);
    PrintBarValue(panel, centre, static_cast<float>(minAbs) - below, year.MonTminAbs[month]);
    DrawBarBox(panel, centre, maxMean, mean, kMeanMaximumRed);
    PrintBarValue(panel, centre, static_cast<float>(maxMean) + above, year.MonTmaxMean[month]);
    // The mean's label goes inside the red bar, above the edge it shares with the blue one.
    PrintBarValue(panel, centre, static_cast<float>(mean) - below, year.MonTMean[month]);
    DrawBarBox(panel, centre, mean, minMean, kMeanMinimumBlue);
    PrintBarValue(panel, centre, static_cast<float>(minMean) - below, year.MonTminMean[month]);
    panel.FontBold = false;
}

void DrawBars(const MonthlyChart& chart) {
    chart.Panel.FontSize = kBarFontSize;
    chart.Panel.DrawWidth = 1;
    for (int month = 1; month <= 12; ++month) DrawMonthBars(chart, month);
}

void DrawCurve(ChartCanvas& panel, const HumidityCurve& curve) {
    // The curve starts with a point at January; LineTo then joins the centres of all twelve months
    // in turn.
    panel.PSet(ColumnCentre(1), static_cast<float>(HumidityY(curve.Value(1))), curve.LineColour);
    for (int month = 1; month <= 12; ++month) {
        panel.LineTo(ColumnCentre(month), static_cast<float>(HumidityY(curve.Value(month))),
                     curve.LineColour);
    }
}

void DrawCurvesAndMarkers(const MonthlyChart& chart, const std::array<HumidityCurve, 3>& curves) {
    ChartCanvas& panel = chart.Panel;
    panel.DrawWidth = 3;
    // All curves are drawn before any marker, so markers sit on top of all three curves.
    for (const HumidityCurve& curve : curves) DrawCurve(panel, curve);
    panel.DrawWidth = 1;
    for (const HumidityCurve& curve : curves) {
        for (int month = 1; month <= 12; ++month) {
            DrawMarker(panel, ColumnCentre(month), static_cast<float>(HumidityY(curve.Value(month))));
        }
    }
    panel.FontSize = 8.0F;
}

void SetMeanHumidityToMidpoints(ClimateYear& year) {
    for (int month = 1; month <= 12; ++month) {
        year.MonRHMean[month] = static_cast<std::int32_t>(
            RoundHalfEven((year.MonRHmaxMean[month] + year.MonRHminMean[month]) / 2.0));
    }
}

}  // namespace

double MonthlyTemperatureAxis::Y(double temperature) const {
    // Low maps to the frame bottom and High to the top: with Low −8 and Range 43, 35 gives 382 −
    // 340 = 42.
    return kFrameBottom - (temperature - Low) * kFrameHeight / Range;
}

double MonthlyTemperatureAxis::BarY(double temperature) const {
    // Rounding puts each bar end on a whole pixel row.
    return RoundHalfEven(Y(temperature));
}

MonthlyTemperatureAxis MonthlyAxisOf(const ClimateYear& year) {
    // Start values of 99 and −99 are meant to be replaced by the first month's values.
    float low = 99.0F, high = -99.0F;
    for (int month = 1; month <= 12; ++month) {
        if (year.MonTminAbs[month] < low) low = year.MonTminAbs[month];
        if (year.MonTmaxAbs[month] > high) high = year.MonTmaxAbs[month];
    }
    MonthlyTemperatureAxis axis;
    // Extremes −7.3 and 34.6 give High 35, Low −8, Range 43 and Step 2.15.
    axis.High = std::floor(high) + 1.0F;
    axis.Low = std::floor(low) - 1.0F;
    // Tables whose minima lie above their maxima would give no range at all.
    if (axis.High - axis.Low < 2.0F) axis.High = axis.Low + 2.0F;
    axis.Range = axis.High - axis.Low;
    // With Step as Range / 20, the 21 labels from High fall exactly on the 21 ticks.
    axis.Step = axis.Range / 20.0F;
    return axis;
}

void DeriveMonthlyStatistics(ClimateYear& year, const ConstantTables& tables) {
    int day = 0;
    for (int month = 1; month <= 12; ++month) {
        // Start values of ±99 are replaced by the first day's values.
        year.MonTmaxAbs[month] = -99.0F;
        year.MonTminAbs[month] = 99.0F;
        float maxSum = 0.0F, minSum = 0.0F;
        int rhMaxSum = 0, rhMinSum = 0;
        // MonthDays must be positive. The day index runs on across months, so all the months' days
        // together must fit the daily arrays.
        const int days = tables.MonthDays[month];
        for (int dayOfMonth = 1; dayOfMonth <= days; ++dayOfMonth) {
            ++day;
            year.MonTmaxAbs[month] = std::max(year.MonTmaxAbs[month], year.DayTmax[day]);
            year.MonTminAbs[month] = std::min(year.MonTminAbs[month], year.DayTmin[day]);
            maxSum += year.DayTmax[day];
            minSum += year.DayTmin[day];
            rhMaxSum += year.DayRHmax[day];
            rhMinSum += year.DayRHmin[day];
        }
        year.MonTmaxMean[month] = maxSum / static_cast<float>(days);
        year.MonTminMean[month] = minSum / static_cast<float>(days);
        year.MonRHmaxMean[month] =
            static_cast<std::int16_t>(RoundHalfEven(static_cast<double>(rhMaxSum) / days));
        year.MonRHminMean[month] =
            static_cast<std::int16_t>(RoundHalfEven(static_cast<double>(rhMinSum) / days));
        // The monthly mean is the midpoint of the mean maximum and mean minimum, not an average of
        // days.
        year.MonTMean[month] = (year.MonTmaxMean[month] + year.MonTminMean[month]) / 2.0F;
    }
}

void DrawMonthlyChart(Workspace& workspace, ChartCanvas& panel, const PictureResources& pictures) {
    ClimateYear& year = workspace.Year;
    // Only in station-year mode are the monthly tables rebuilt from the daily series; other years
    // keep the tables they hold.
    if (workspace.State.ModeTag == mode_tag::kStationYear) DeriveMonthlyStatistics(year, workspace.Tables);
    // Runs on every draw in every mode and overwrites MonRHMean before the curves copy it.
    SetMeanHumidityToMidpoints(year);
    panel.Cls();
    panel.DrawWidth = 1;
    // The axis is built after the tables are derived, so it uses their fresh extremes.
    const MonthlyChart chart{panel, year, workspace.Tables, pictures, MonthlyAxisOf(year)};
    const std::array<HumidityCurve, 3> curves{{
        {HumidityValues(year.MonRHmaxMean), RGB(255, 0, 0), 76, caption_rect::kMeanMaximumHumidity},
        {HumidityValues(year.MonRHMean), RGB(128, 128, 128), 178, caption_rect::kMeanHumidity},
        {HumidityValues(year.MonRHminMean), RGB(0, 0, 255), 280, caption_rect::kMeanMinimumHumidity},
    }};
    DrawTitle(chart);
    DrawFrameAndGrid(chart);
    DrawAxisCaptions(chart);
    DrawTemperatureLegend(panel);
    for (const HumidityCurve& curve : curves) DrawHumidityLegend(chart, curve);
    // Bars come before the curves, so the curves and markers are drawn over them.
    DrawBars(chart);
    DrawCurvesAndMarkers(chart, curves);
}

}  // namespace klimora
