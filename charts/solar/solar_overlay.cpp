#include "charts/solar/solar_overlay.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "charts/canvas/chart_text.h"
#include "charts/canvas/number_format.h"
#include "charts/solar/solar_chart.h"
#include "charts/solar/sun_paths.h"
#include "core/angles.h"
#include "core/rounding.h"
#include "models/solar_geometry.h"

namespace klimora {
namespace {

constexpr int kColourClasses = 18;
constexpr int kBoxHeight = 12;
constexpr int kLegendWidth = 45;
// Text boxes may hold anything; beyond this a range means nothing on a
// temperature legend and would only overflow the pixel arithmetic.
constexpr double kLargestRangeValue = 10000.0;

// Class 1 is the coldest (bottom of the legend), 18 the warmest (top).
constexpr std::array<Colour, kColourClasses + 1> kClassColour{kBlack,
                                                              RGB(0, 0, 32),
                                                              RGB(5, 25, 109),
                                                              RGB(9, 50, 184),
                                                              RGB(9, 81, 204),
                                                              RGB(11, 113, 255),
                                                              RGB(18, 153, 255),
                                                              RGB(25, 192, 255),
                                                              RGB(138, 223, 138),
                                                              RGB(184, 235, 90),
                                                              RGB(248, 253, 25),
                                                              RGB(251, 223, 25),
                                                              RGB(255, 192, 25),
                                                              RGB(255, 152, 17),
                                                              RGB(255, 113, 11),
                                                              RGB(220, 82, 10),
                                                              RGB(184, 50, 9),
                                                              RGB(148, 25, 5),
                                                              RGB(48, 0, 0)};

int ClampToBar(double value) {
    return static_cast<int>(
        std::clamp(value, double{SolarOptions::kBarMinimum}, double{SolarOptions::kBarMaximum}));
}

// The colours of the drawn legend's middle column, row by row from its top.
using LegendColumn = std::array<Colour, kColourClasses * kBoxHeight + 1>;

// The legend box column, the temperature scale along it and, once drawn, the
// colours read back from it.
struct Legend {
    double Left = 0.0;
    double Right = 0.0;
    double Middle = 0.0;
    int Top = 0;
    int Bottom = 0;
    double Upper = 0.0;
    double Lower = 0.0;
    int ClassWidth = 1;  // degrees per colour class
    double PixelsPerDegree = 0.0;
    double ZeroY = 0.0;  // where 0 degrees would lie
    LegendColumn Column{};
};

Legend LegendFor(const PolarGeometry& g, const SolarOptions& options) {
    Legend legend;
    legend.Left = g.PolarCX + 1.4 * g.PolarR;
    legend.Right = legend.Left + kLegendWidth;
    legend.Middle = (legend.Left + legend.Right) / 2.0;
    legend.Top = g.PolarCY - 108;
    legend.Bottom = legend.Top + kColourClasses * kBoxHeight;
    legend.Upper = std::clamp(options.Upper(), -kLargestRangeValue, kLargestRangeValue);
    legend.Lower = std::clamp(options.Lower(), -kLargestRangeValue, kLargestRangeValue);
    legend.ClassWidth = std::max(1, RoundHalfEvenTo<int>((legend.Upper - legend.Lower) / kColourClasses));
    legend.PixelsPerDegree = static_cast<double>(kBoxHeight) / legend.ClassWidth;
    legend.ZeroY = legend.Top + legend.Upper * legend.PixelsPerDegree;
    return legend;
}

// Read back from the panel once the legend is drawn.
LegendColumn ReadLegendColumn(const ChartCanvas& canvas, const Legend& legend) {
    LegendColumn column{};
    for (int row = 0; row < static_cast<int>(column.size()); ++row) {
        column[row] = canvas.Point(static_cast<float>(legend.Middle), static_cast<float>(legend.Top + row));
    }
    return column;
}

// The colour of a temperature, taken from the legend at its height: values
// outside the range take the colour of the class at that end.
Colour ColourOf(const Legend& legend, float temperature) {
    double t = temperature;
    if (t < legend.Lower) t = legend.Lower;
    if (t > legend.Upper) t = legend.Upper;
    double y = RoundHalfEven(legend.ZeroY - t * legend.PixelsPerDegree);
    if (y < legend.Top) y = legend.Top + kBoxHeight;
    if (y > legend.Bottom) y = legend.Bottom - kBoxHeight;
    return legend.Column[static_cast<std::size_t>(y - legend.Top)];
}

// The colour of each ten-minute step of a day's typical temperatures.
using StepColours = std::array<Colour, std::tuple_size_v<TenMinuteTable::value_type>>;
StepColours ColoursOfDay(const Legend& legend, const TenMinuteTable::value_type& temperatures) {
    StepColours colours{};
    for (std::size_t step = 0; step < colours.size(); ++step) colours[step] = ColourOf(legend, temperatures[step]);
    return colours;
}

void DrawTitleBlock(ChartCanvas& canvas, const Workspace& workspace) {
    PrintFittedTitle(canvas, 10.0F, "Dry Bulb Temperature plotted in Solar Chart - ",
                     QString::fromStdString(workspace.Year.StationTitle), "  Klimora 1.0");
    canvas.FontSize = 10.0F;
    canvas.FontBold = true;
    PrintAt(canvas, 420.0F, 35.0F, "Latitude: " + FormatFixed(workspace.Year.Latitude, 2));
    PrintAt(canvas, 420.0F, 53.0F, workspace.State.SolarHalf == 1 ? "December to June" : "June to December");
    canvas.FontBold = false;
    canvas.FontSize = 8.0F;
}

// Sets the range bars to the typical day's extremes (whole degrees around
// them), unless the options keep a range of their own.
void ApplyAutomaticRange(const ClimateYear& year, SolarOptions& options) {
    if (options.KeepRange) return;
    float lowest = year.WeekTenMin[1][0], highest = lowest;
    for (int day = 1; day <= 365; ++day) {
        const auto [low, high] =
            std::minmax_element(year.WeekTenMin[day].begin(), year.WeekTenMin[day].end());
        lowest = std::min(lowest, *low);
        highest = std::max(highest, *high);
    }
    options.SetAutomaticRange(ClampToBar(std::floor(highest) + 1.0), ClampToBar(std::floor(lowest)));
}

void DrawLegendTicks(ChartCanvas& canvas, const Legend& legend) {
    const auto left = static_cast<float>(legend.Left), right = static_cast<float>(legend.Right);
    for (int boundary = 1; boundary < kColourClasses; ++boundary) {
        const auto y = static_cast<float>(legend.Top + kBoxHeight * boundary);
        canvas.Line(left - 3.0F, y, left, y, kBlack);
        canvas.Line(right, y, right + 3.0F, y, kBlack);
        canvas.Line(left, y, left + 4.0F, y, kWhite);
        canvas.Line(right - 4.0F, y, right, y, kWhite);
    }
}

void DrawLegend(ChartCanvas& canvas, const Workspace& workspace, const Legend& legend) {
    PrintAt(canvas, legend.Left, legend.Top - 16.0,
            " DBT (" + QString::fromStdString(workspace.Tables.UnitDegC) + ")");
    double value = legend.Upper;
    int y = legend.Top;
    for (int colourClass = kColourClasses; colourClass >= 1; --colourClass) {
        canvas.FilledBox(static_cast<float>(legend.Left), static_cast<float>(y),
                         static_cast<float>(legend.Right), static_cast<float>(y + kBoxHeight),
                         kClassColour[colourClass]);
        if (colourClass % 2 == 1) {
            // Whole degrees; values below 10 without a leading zero.
            const QString label = FormatFixed(value, 0, value < 10.0 ? 1 : 2);
            PrintAt(canvas, legend.Right + 6.0, y - canvas.TextHeight(label) / 2.0, label);
        }
        y += kBoxHeight;
        value -= legend.ClassWidth;
    }
    DrawLegendTicks(canvas, legend);
}

// Traces the paths of all days, morning or afternoon, each segment in the
// colour of the typical day's temperature at its end. A path starts with a
// dot at its first drawn point so that it never joins the previous one. Most
// steps stay on the pixel the pen is on; when the colour stays too, such a
// step would only repaint the same dot, so it is left out.
void TracePaths(ChartCanvas& canvas, const Workspace& workspace, const Legend& legend,
                const std::vector<DaySunPath>& paths, bool afternoon) {
    std::vector<ChartCanvas::PathPixel> pixels;
    for (const DaySunPath& path : paths) {
        const StepColours colours = ColoursOfDay(legend, workspace.Year.WeekTenMin[path.Day]);
        pixels.clear();
        for (const SunPathPoint& point : path.Points) {
            const int step = afternoon ? 144 - point.Step : point.Step;
            const ChartCanvas::PathPixel pixel{ToPixel(afternoon ? point.AfternoonX : point.MorningX),
                                               ToPixel(point.Y), colours[static_cast<std::size_t>(step)]};
            const bool repaintsThePen = !pixels.empty() && pixel.X == pixels.back().X &&
                                        pixel.Y == pixels.back().Y && pixel.Ink == pixels.back().Ink;
            if (!repaintsThePen) pixels.push_back(pixel);
        }
        canvas.PixelPath(pixels);
    }
}

void DrawSunPaths(ChartCanvas& canvas, Workspace& workspace, const Legend& legend, const PolarGeometry& g) {
    std::vector<DaySunPath> paths;
    for (const int day : SolarHalfYearDays(workspace.Tables, workspace.State.SolarHalf)) {
        paths.push_back(MorningSunPath(workspace, g, day));
    }
    canvas.DrawWidth = 2;
    TracePaths(canvas, workspace, legend, paths, false);
    TracePaths(canvas, workspace, legend, paths, true);
    canvas.DrawWidth = 1;
}

}  // namespace

std::vector<int> SolarHalfYearDays(const ConstantTables& tables, int half) {
    std::vector<int> days;
    const auto addRange = [&days](int first, int last) {
        for (int day = first; day <= last; ++day) days.push_back(day);
    };
    if (half == 1) {
        addRange(tables.MonthStart[12] + 22, tables.MonthStart[12] + 31);
        addRange(tables.MonthStart[1] + 1, tables.MonthStart[6] + 22);
    } else {
        addRange(tables.MonthStart[6] + 22, tables.MonthStart[12] + 22);
    }
    return days;
}

void SolarOptions::SetUpperBar(int value) {
    UpperBar = std::clamp(value, kBarMinimum, kBarMaximum);
    KeepRange = true;
    if (UpperBar - LowerBar < kMinimumSpan) SetLowerBar(UpperBar - kMinimumSpan);
    WriteRangeTexts();
}

void SolarOptions::SetLowerBar(int value) {
    LowerBar = std::clamp(value, kBarMinimum, kBarMaximum);
    KeepRange = true;
    if (UpperBar - LowerBar < kMinimumSpan) SetUpperBar(LowerBar + kMinimumSpan);
    WriteRangeTexts();
}

void SolarOptions::SetAutomaticRange(int upper, int lower) {
    SetUpperBar(upper);
    SetLowerBar(lower);
    KeepRange = false;
}

void SolarOptions::WriteRangeTexts() {
    UpperText = QString::number(UpperBar);
    LowerText = QString::number(LowerBar);
}

double SolarOptions::Upper() const {
    return LeadingNumber(UpperText);
}
double SolarOptions::Lower() const {
    return LeadingNumber(LowerText);
}

double LeadingNumber(const QString& text) {
    const std::string s = text.trimmed().toStdString();
    std::size_t end = 0;
    const auto digitsFrom = [&s](std::size_t at) {
        while (at < s.size() && std::isdigit(static_cast<unsigned char>(s[at]))) ++at;
        return at;
    };
    if (end < s.size() && (s[end] == '+' || s[end] == '-')) ++end;
    const std::size_t integerStart = end;
    end = digitsFrom(end);
    bool anyDigit = end > integerStart;
    if (end < s.size() && s[end] == '.') {
        const std::size_t fractionEnd = digitsFrom(end + 1);
        anyDigit = anyDigit || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!anyDigit) return 0.0;
    if (end < s.size() && (s[end] == 'e' || s[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < s.size() && (s[exponent] == '+' || s[exponent] == '-')) ++exponent;
        const std::size_t exponentEnd = digitsFrom(exponent);
        if (exponentEnd > exponent) end = exponentEnd;
    }
    const double value = std::strtod(s.substr(0, end).c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

void DrawSolarOverlay(Workspace& workspace, SolarOptions& options, ChartCanvas& canvas) {
    DrawTitleBlock(canvas, workspace);
    ApplyAutomaticRange(workspace.Year, options);
    const PolarGeometry geometry = SolarChartGeometry(canvas);
    Legend legend = LegendFor(geometry, options);
    DrawLegend(canvas, workspace, legend);
    legend.Column = ReadLegendColumn(canvas, legend);
    // Setting the latitude to itself refreshes LatitudeRad from the degrees:
    // the sun paths below must not depend on who wrote the radians last.
    SetLatitude(workspace.Year, workspace.Year.Latitude);
    DrawSunPaths(canvas, workspace, legend, geometry);
}

void RedrawSolarChart(Workspace& workspace, SolarOptions& options, ChartCanvas& canvas) {
    canvas.Cls();
    DrawSolarOverlay(workspace, options, canvas);
    DrawSolarChartFrame(workspace, canvas);
}

}  // namespace klimora
