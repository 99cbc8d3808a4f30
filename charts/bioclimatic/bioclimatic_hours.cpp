/*
 * Places every hour of a climate year on the bioclimatic chart. Each hour's temperature and
 * humidity become a pixel, and the raster colour at that pixel names its zone. The hour is then
 * counted for that zone and, in the window, plotted in its season colours. PlotBioclimaticHours
 * first smooths station years into three-day means and stops at the first pixel whose colour is no
 * zone. ComputeStrategyPercentages paints its own raster, reads the raw hours and passes over such
 * pixels.
 */
#include <algorithm>

#include "charts/bioclimatic/bioclimatic_hours.h"
#include "charts/bioclimatic/givoni_frame.h"
#include "charts/bioclimatic/strategy_table.h"
#include "charts/bioclimatic/zone_raster.h"

namespace klimora {
namespace {

using namespace givoni;

constexpr int kDaysInYear = 365;

// The period box (1..4) of a month.
int PeriodOf(int month) {
    // Months 1-3 give box 1, 4-6 box 2, 7-9 box 3 and 10-12 box 4.
    return (month - 1) / 3 + 1;
}

// Replaces each group of three days (1-3, 4-6, ..., 364-366) by its mean at
// every hour, day 366 standing in as a copy of day 365.
void SmoothInThreeDayGroups(SmoothedTable& dbt, SmoothedTable& rh) {
    for (int h = 0; h <= 24; ++h) {
        // Copying day 365 into 366 first lets the last group, 364-366, average two real days and a
        // copy of 365. The copy after the loop makes 366 equal the smoothed 365 again at every
        // hour, hour 0 included.
        dbt[kDaysInYear + 1][h] = dbt[kDaysInYear][h];
        rh[kDaysInYear + 1][h] = rh[kDaysInYear][h];
    }
    // d runs 1, 4, ..., 364, which makes 122 groups; the last index touched is 364 + 2 = 366.
    for (int d = 1; d <= kDaysInYear - 1; d += 3) {
        for (int h = 1; h <= 24; ++h) {
            const float meanDbt = (dbt[d][h] + dbt[d + 1][h] + dbt[d + 2][h]) / 3.0F;
            const auto meanRh =
                static_cast<float>((static_cast<double>(rh[d][h]) + rh[d + 1][h] + rh[d + 2][h]) / 3.0);
            for (int k = 0; k < 3; ++k) {
                dbt[d + k][h] = meanDbt;
                rh[d + k][h] = meanRh;
            }
        }
    }
    for (int h = 0; h <= 24; ++h) {
        dbt[kDaysInYear + 1][h] = dbt[kDaysInYear][h];
        rh[kDaysInYear + 1][h] = rh[kDaysInYear][h];
    }
}

void FillSmoothedTables(BioclimaticChart& chart, const Workspace& workspace) {
    // d numbers the days through the year from the month lengths, the same numbering ForEachHour
    // uses to read these tables back.
    int d = 0;
    for (int m = 1; m <= 12; ++m) {
        for (int day = 1; day <= workspace.Tables.MonthDays[m]; ++day) {
            ++d;
            for (int h = 1; h <= 24; ++h) {
                chart.SmoothedDBT[d][h] = workspace.Year.HourDBT[m][day][h];
                chart.SmoothedRH[d][h] = workspace.Year.HourRH[m][day][h];
            }
        }
    }
    SmoothInThreeDayGroups(chart.SmoothedDBT, chart.SmoothedRH);
}

// The pixel of one hour, or nothing when it lies outside the chart.
std::optional<QPointF> HourPixel(const Psychrometrics& psy, float t, float rh) {
    // The humidity ratio is rh percent of the saturation value at t. For example, 50 % of 20 g/kg
    // is 10 g/kg, which gives y = 364 - 120 = 244.
    const auto w = static_cast<float>(rh / 100.0 * psy.FTSat(t));
    const double y = YOf(w);
    if (y < kTop) return std::nullopt;
    const double x = XOf(t);
    if (x < kLeft || x > kRight) return std::nullopt;
    return QPointF(x, y);
}

// Visits every hour of the year in calendar order with its month and its
// temperature and humidity; from the smoothed tables of the chart when one
// is given. Stops early when the action returns false.
template <typename HourAction>
bool ForEachHour(const ClimateYear& year, const ConstantTables& tables, const BioclimaticChart* smoothed,
                 HourAction action) {
    int d = 0;
    for (int m = 1; m <= 12; ++m) {
        for (int day = 1; day <= tables.MonthDays[m]; ++day) {
            ++d;
            for (int h = 1; h <= 24; ++h) {
                const float t = smoothed ? smoothed->SmoothedDBT[d][h] : year.HourDBT[m][day][h];
                const float rh = smoothed ? smoothed->SmoothedRH[d][h] : year.HourRH[m][day][h];
                if (!action(m, t, rh)) return false;
            }
        }
    }
    return true;
}

void PlotHour(ChartCanvas& panel, const BioclimaticChart& chart, const ConstantTables& tables, int month,
              QPointF pixel) {
    const auto x = static_cast<float>(pixel.x());
    const auto y = static_cast<float>(pixel.y());
    // The whole-year colour goes first. The quarter's colour, when its box is checked, is then
    // drawn over it at the same pixel.
    if (chart.PeriodChecked[kWholeYearPeriod]) panel.PSet(x, y, tables.SeasonColor[kWholeYearPeriod]);
    const int period = PeriodOf(month);
    if (chart.PeriodChecked[period]) panel.PSet(x, y, tables.SeasonColor[period]);
}

// Marks the pixel whose colour belongs to no zone on the raster.
void MarkRasterFault(BioclimaticChart& chart, QPointF pixel) {
    ChartCanvas& raster = chart.ZoneRaster;
    raster.DrawWidth = 1;
    raster.ForeColor = kBlack;
    const auto x = static_cast<float>(pixel.x());
    const auto y = static_cast<float>(pixel.y());
    raster.Circle(x, y, 5);
    raster.Circle(x, y, 10);
    chart.RasterFault = QPoint(ToPixel(x), ToPixel(y));
}

}  // namespace

int ZoneAt(const ChartCanvas& raster, const ConstantTables& tables, float x, float y) {
    const Colour colour = raster.Point(x, y);
    // White and black are background and lines, giving zone 0, which is not counted. A colour
    // found in ZoneColor 1..kStrategyCount gives its index; any other colour gives -1.
    if (colour == kWhite || colour == kBlack) return 0;
    const auto first = tables.ZoneColor.begin() + 1;
    const auto found = std::find(first, first + kStrategyCount, colour);
    return found == first + kStrategyCount ? -1 : static_cast<int>(found - tables.ZoneColor.begin());
}

void PlotBioclimaticHours(ChartCanvas& panel, BioclimaticChart& chart, const Workspace& workspace,
                          const QImage& captionPicture) {
    // With no season, the chart and its previous counts are left as they were.
    if (workspace.State.SeasonCount == 0) return;
    panel.DrawWidth = 3;
    chart.ZoneCount = {};
    chart.StrategyPercent = {};
    chart.RasterFault.reset();
    chart.HoursOffChart = 0;
    // Only station years are smoothed; other modes plot the raw hours.
    const bool smoothed = workspace.State.ModeTag == mode_tag::kStationYear;
    if (smoothed) FillSmoothedTables(chart, workspace);
    const Psychrometrics psy(workspace.Year, workspace.Tables);
    const BioclimaticChart* smoothedFrom = smoothed ? &chart : nullptr;
    const bool complete =
        ForEachHour(workspace.Year, workspace.Tables, smoothedFrom, [&](int month, float t, float rh) {
            const std::optional<QPointF> pixel = HourPixel(psy, t, rh);
            // Off-chart hours are counted and skipped, and they do not stop the walk.
            if (!pixel) {
                ++chart.HoursOffChart;
                return true;
            }
            const int zone = ZoneAt(chart.ZoneRaster, workspace.Tables, static_cast<float>(pixel->x()),
                                    static_cast<float>(pixel->y()));
            // A colour of no zone stops the walk. The pixel is circled on the raster, and the
            // strategy table is then not drawn.
            if (zone < 0) {
                MarkRasterFault(chart, *pixel);
                return false;
            }
            if (zone > 0) ++chart.ZoneCount[zone];
            PlotHour(panel, chart, workspace.Tables, month, *pixel);
            return true;
        });
    // The width goes back to 1 for the letters and the table, whether or not the walk completed.
    panel.DrawWidth = 1;
    DrawZoneLetters(panel);
    if (complete) DrawStrategyTable(panel, chart, workspace, captionPicture);
}

StrategyTable ComputeStrategyPercentages(const ClimateYear& year, const ConstantTables& tables) {
    const Psychrometrics psy(year, tables);
    ChartCanvas raster;
    // Paints a raster of its own, so the window's chart is not needed. It reads unsmoothed hours
    // and skips -1 zones instead of stopping.
    PaintZones(raster, ComputeZoneVertices(psy), tables, psy);
    ZoneCounts counts{};
    ForEachHour(year, tables, nullptr, [&](int /*month*/, float t, float rh) {
        const std::optional<QPointF> pixel = HourPixel(psy, t, rh);
        if (!pixel) return true;
        const int zone =
            ZoneAt(raster, tables, static_cast<float>(pixel->x()), static_cast<float>(pixel->y()));
        if (zone > 0) ++counts[zone];
        return true;
    });
    return PercentagesFromCounts(counts);
}

}  // namespace klimora
