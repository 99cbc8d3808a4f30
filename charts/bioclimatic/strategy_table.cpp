/*
 * Draws the strategy table for the chart. The percentages, either stored for the station or
 * computed from the zone counts, are first put into chart.StrategyPercent. Then come the ten rows
 * with the three largest highlighted, a colour legend for the checked periods, the count of hours
 * off the chart, the axis caption and the station title. The rows and the legend share one
 * TableLayout derived from the current font, and the legend starts where the rows end.
 */
#include <QString>
#include <algorithm>

#include "charts/bioclimatic/strategy_table.h"
#include "charts/canvas/chart_text.h"
#include "charts/canvas/picture_resources.h"
#include "data/stations/station_decoding.h"

namespace klimora {
namespace {

using namespace givoni;

constexpr Colour kHighlight = RGB(255, 255, 192);
constexpr float kValueColumnWidth = 32.0F;
constexpr float kCaptionLeft = 594.0F;
constexpr float kCaptionTop = 96.0F;

const char* const kPeriodLabels[] = {"", "  Jan-Mar", "  Apr-Jun", "  Jul-Sep", "  Oct-Dec", "  Jan-Dec"};

// In station-year mode the table shows the percentages stored for the station, not those computed
// from the counted hours.
StrategyTable PercentagesToShow(const BioclimaticChart& chart, const Workspace& workspace) {
    if (workspace.State.ModeTag == mode_tag::kStationYear) {
        return StoredStrategyPercent(workspace.Database, workspace.State.StationIndex);
    }
    return PercentagesFromCounts(chart.ZoneCount);
}

// The layout of the table's rows: value column from XA to XB, row height H.
struct TableLayout {
    float XA, XB, H;
};

void PrintCentred(ChartCanvas& panel, const QString& text, float centreX, float y) {
    panel.CurrentX = centreX - panel.TextWidth(text) / 2;
    panel.CurrentY = y;
    panel.PrintText(text);
}

// Draws the ten rows and returns the y where the next row would start.
float DrawStrategyRows(ChartCanvas& panel, const BioclimaticChart& chart, const ConstantTables& tables,
                       const TableLayout& t) {
    // With no hour counted there is nothing to rank: every value shows a
    // dash and no row is highlighted.
    const bool anyHour = HasCountedHours(chart.StrategyPercent);
    // Zeros left in largest match no row, since rows start at 1, so dropped places and a year with
    // no hours highlight nothing.
    std::array<int, 3> largest{};
    if (anyHour) largest = LargestStrategies(chart.StrategyPercent);
    PrintCentred(panel, QStringLiteral("% (time)"), (t.XA + t.XB) / 2, kTop + 1.5F * t.H);
    // Rows start one text height plus 3 pixels below the header; each row is H + 1 tall and the
    // next begins 2 pixels further down.
    float ya = kTop + 1.5F * t.H + t.H + 3;
    for (int i = 1; i <= kStrategyCount; ++i) {
        const float yb = ya + t.H + 1;
        const QString letter(QChar('A' + i - 1));
        // The letter ends two spaces left of the value column, and the name starts two spaces
        // right of it.
        panel.CurrentX = t.XA - panel.TextWidth(letter + QStringLiteral("  "));
        panel.CurrentY = ya + 1;
        panel.PrintText(letter);
        panel.CurrentX = t.XB;
        panel.CurrentY = ya + 1;
        panel.PrintText(QStringLiteral("  ") + QString::fromStdString(tables.StrategyName[i]));
        if (std::find(largest.begin(), largest.end(), i) != largest.end()) {
            // The highlight is filled before the value and the outline are drawn, so both stay
            // visible on top of it.
            panel.FilledBox(t.XA, ya + 1, t.XB, yb + 1, kHighlight);
        }
        const QString value = anyHour ? QString::number(chart.StrategyPercent[i], 'f', 1) : QStringLiteral("-");
        PrintCentred(panel, value, (t.XA + t.XB) / 2, ya + 1);
        panel.Box(t.XA, ya + 1, t.XB, yb + 1, kBlack);
        ya = yb + 2;
    }
    return ya;
}

void DrawPeriodLegend(ChartCanvas& panel, const BioclimaticChart& chart, const ConstantTables& tables,
                      const TableLayout& t, float ya) {
    panel.FontSize = 8;
    // A gap of three quarters of a row sits below the table; unchecked periods get no row, so the
    // rows close up.
    ya += 0.75F * t.H;
    for (int k = 1; k <= kSeasonCount; ++k) {
        if (!chart.PeriodChecked[k]) continue;
        const float yb = ya + t.H + 1;
        panel.FilledBox(t.XA, ya, t.XB, yb, tables.SeasonColor[k]);
        panel.Box(t.XA, ya, t.XB, yb, kBlack);
        panel.CurrentX = t.XB;
        panel.CurrentY = ya + 1;
        // kPeriodLabels is indexed by period number and has an empty entry at 0.
        panel.PrintText(QString::fromLatin1(kPeriodLabels[k]));
        ya = yb + 2;
    }
}

// Hours that lie off the chart are neither plotted nor counted; a caption
// above the chart's top right corner says how many there are.
void DrawHoursOffChart(ChartCanvas& panel, int hours) {
    if (hours == 0) return;
    // Example: 1 gives "1 hour lies off the chart" and 37 gives "37 hours lie off the chart",
    // placed 2 pixels above the chart top against kRight.
    const QString text = hours == 1 ? QStringLiteral("1 hour lies off the chart")
                                    : QStringLiteral("%1 hours lie off the chart").arg(hours);
    PrintRightAligned(panel, kRight, kTop - panel.TextHeight(text) - 2, text);
}

void DrawStationTitle(ChartCanvas& panel, const BioclimaticChart& chart, const ClimateYear& year) {
    panel.FontSize = 10;
    panel.FontBold = true;
    // This is the same place the chart title uses in DrawStrategyLegendAndTitle; DrawTitles leaves
    // it free whenever periods are plotted.
    PrintCentred(panel, QString::fromStdString(year.StationTitle), (kLeft + chart.TitleRightX) / 2.0F, kTop);
    panel.FontBold = false;
    panel.FontSize = 8;
}

}  // namespace

void DrawStrategyTable(ChartCanvas& panel, BioclimaticChart& chart, const Workspace& workspace,
                       const QImage& captionPicture) {
    // This must come first, because the rows read StrategyPercent.
    chart.StrategyPercent = PercentagesToShow(chart, workspace);
    const float w = panel.TextWidth(QStringLiteral("W "));
    const float xa = kLeft + w;
    // The value column starts one "W " width right of kLeft and is 32 pixels wide; H is the
    // current font's text height.
    const TableLayout layout{xa, xa + kValueColumnWidth, panel.TextHeight(QStringLiteral("W "))};
    const float nextRow = DrawStrategyRows(panel, chart, workspace.Tables, layout);
    DrawPeriodLegend(panel, chart, workspace.Tables, layout, nextRow);
    DrawHoursOffChart(panel, chart.HoursOffChart);
    CopyBlackPixels(panel, captionPicture, caption_rect::kHumidityRatio, kCaptionLeft, kCaptionTop);
    DrawStationTitle(panel, chart, workspace.Year);
}

}  // namespace klimora
