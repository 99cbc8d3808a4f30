/*
 * Checks the Givoni bioclimatic chart drawn on a ChartCanvas: the frame and zone vertices computed
 * by DrawGivoniChart, the zone raster PaintZoneRaster fills from them, and the hours, counts,
 * strategy table, legend and caption added by PlotBioclimaticHours. ChartFixture owns one
 * workspace, chart, panel and set of pictures, and its Redraw runs those three steps in that
 * order, because the raster is built from the vertices and the plot reads zones from the raster.
 * Pixel positions come from XOf of the temperature and YOf of the humidity ratio. Text is checked
 * by printing the same string on a blank canvas and comparing ink pixel by pixel.
 */
#include "charts/bioclimatic/bioclimatic_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "charts/bioclimatic/bioclimatic_hours.h"
#include "charts/bioclimatic/givoni_frame.h"
#include "charts/bioclimatic/zone_raster.h"
#include "charts/canvas/picture_resources.h"
#include "data/startup.h"
#include "tests/charts/chart_test_support.h"
#include "tests/charts/text_probe.h"

namespace klimora {
namespace {

using namespace givoni;

// Hours outside every checked period are plotted in kSilver, and the three largest strategy rows
// are filled with kHighlight.
constexpr Colour kSilver = RGB(192, 192, 192);
constexpr Colour kHighlight = RGB(255, 255, 192);

// A started workspace with the chart's own canvas and state.
struct ChartFixture {
    std::unique_ptr<Workspace> workspace = std::make_unique<Workspace>();
    std::unique_ptr<BioclimaticChart> chart = std::make_unique<BioclimaticChart>();
    ChartCanvas panel;
    PictureResources pictures = LoadPictureResources();

    explicit ChartFixture(double elevation) {
        StartUp(*workspace);
        // The elevation is set before anything is drawn; file-year mode is the default here, and
        // the smoothing test switches to station-year mode.
        SetElevation(workspace->Year, elevation);
        workspace->Year.StationTitle = "Test station";
        workspace->State.ModeTag = mode_tag::kFileYear;
    }

    Psychrometrics Psy() const { return Psychrometrics(workspace->Year, workspace->Tables); }

    // Every hour of the year at one point of the chart.
    void FillYear(float t, float rh) {
        // Writes days up to 31 and hours 0 to 24 in every month; only 8760 of those hours are
        // counted, as HoursOffChart = 8760 in the off-chart test shows.
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= 31; ++d) {
                for (int h = 0; h <= 24; ++h) {
                    workspace->Year.HourDBT[m][d][h] = t;
                    workspace->Year.HourRH[m][d][h] = rh;
                }
            }
        }
    }

    void SetPeriods(std::initializer_list<int> checked) {
        chart->PeriodChecked.fill(false);
        for (const int k : checked) chart->PeriodChecked[k] = true;
        // SeasonCount is kept in step with the flags; an empty list leaves it at zero, which the
        // chart-alone test relies on.
        workspace->State.SeasonCount = CountCheckedPeriods(*chart);
    }

    void Redraw() {
        DrawGivoniChart(panel, *chart, *workspace);
        PaintZoneRaster(*chart, *workspace);
        PlotBioclimaticHours(panel, *chart, *workspace, pictures.CaptionGlyphImage);
    }

    // The pixel of an hour at (t degC, rh %).
    QPointF PixelOf(float t, float rh) const {
        // The humidity ratio is rh / 100 times the saturation value at t: 50 % of a saturation
        // value of 0.016 gives 0.008.
        const auto w = static_cast<float>(rh / 100.0 * Psy().FTSat(t));
        return {XOf(t), YOf(w)};
    }

    int ZoneOf(float t, float rh) const {
        const QPointF p = PixelOf(t, rh);
        // Reads the zone from the painted raster, so PaintZoneRaster must already have run.
        return ZoneAt(chart->ZoneRaster, workspace->Tables, static_cast<float>(p.x()),
                      static_cast<float>(p.y()));
    }
};

struct Vertex {
    // k indexes ZoneVertexX and ZoneVertexY; a negative x skips the x check for that vertex.
    int k, x, y;
};

void ExpectVertices(const BioclimaticChart& chart, std::initializer_list<Vertex> expected, double elevation) {
    for (const Vertex& v : expected) {
        if (v.x >= 0) {
            // Vertices may be off by one pixel in either direction.
            EXPECT_NEAR(chart.ZoneVertexX[v.k], v.x, 1) << "x of vertex " << v.k << " at " << elevation;
        }
        EXPECT_NEAR(chart.ZoneVertexY[v.k], v.y, 1) << "y of vertex " << v.k << " at " << elevation;
    }
}

TEST(GivoniChart, VertexTableAtSeaLevelAndAt5000m) {
    ChartFixture seaLevel(0);
    DrawGivoniChart(seaLevel.panel, *seaLevel.chart, *seaLevel.workspace);
    ExpectVertices(*seaLevel.chart,
                   {{1, 260, 272},
                    {2, 296, 244},
                    {3, -1, 187},
                    {4, -1, 222},
                    {5, 350, 316},
                    {6, 439, 364},
                    {7, 332, 239},
                    {8, 332, 316},
                    {9, 431, 316},
                    {10, 431, 210},
                    {11, 413, 160},
                    {13, 397, 118},
                    {14, 436, 118},
                    {15, 458, 179},
                    {16, 458, 316},
                    {17, 455, 160},
                    {18, 512, 316},
                    {19, 463, 160},
                    {20, 566, 218}},
                   0);
    ChartFixture high(5000);
    DrawGivoniChart(high.panel, *high.chart, *high.workspace);
    const BioclimaticChart& c = *high.chart;
    // At 5000 m each listed pair lands on the same point; the exact equalities below check this
    // beyond the one-pixel tolerance.
    ExpectVertices(
        c, {{14, 458, 118}, {15, 458, 118}, {10, 431, 160}, {11, 431, 160}, {19, 566, 160}, {20, 566, 160}},
        5000);
    EXPECT_EQ(c.ZoneVertexX[14], c.ZoneVertexX[15]);
    EXPECT_EQ(c.ZoneVertexY[14], c.ZoneVertexY[15]);
    EXPECT_EQ(c.ZoneVertexX[10], c.ZoneVertexX[11]);
    EXPECT_EQ(c.ZoneVertexX[19], c.ZoneVertexX[20]);
    EXPECT_EQ(c.ZoneVertexY[19], c.ZoneVertexY[20]);
}

TEST(GivoniChart, TitleRightXFollowsTheSaturationCurve) {
    for (const auto& [elevation, expected] :
         {std::pair{0, 444}, std::pair{1000, 425}, std::pair{5000, 349}}) {
        ChartFixture f(elevation);
        DrawGivoniChart(f.panel, *f.chart, *f.workspace);
        EXPECT_NEAR(f.chart->TitleRightX, expected, 1) << elevation << " m";
    }
}

TEST(GivoniChart, AYearWithoutPressureIsDrawnAtSeaLevel) {
    ChartFixture reference(0);
    DrawGivoniChart(reference.panel, *reference.chart, *reference.workspace);
    ChartFixture unset(0);
    // Both pressure fields are zeroed, and the vertices and title position must then equal the
    // sea-level chart exactly.
    unset.workspace->Year.PressureKPa = 0.0F;
    unset.workspace->Year.PressurePa = 0.0F;
    unset.Redraw();
    EXPECT_EQ(unset.chart->ZoneVertexX, reference.chart->ZoneVertexX);
    EXPECT_EQ(unset.chart->ZoneVertexY, reference.chart->ZoneVertexY);
    EXPECT_EQ(unset.chart->TitleRightX, reference.chart->TitleRightX);
}

TEST(GivoniChart, FrameLinesLieWhereTheChartPutsThem) {
    ChartFixture f(0);
    DrawGivoniChart(f.panel, *f.chart, *f.workspace);
    const ChartCanvas& p = f.panel;
    // The axes are sampled every 7 pixels; just left of kLeft there must be no axis line.
    for (int y = kTop; y <= kBottom; y += 7) EXPECT_EQ(p.Point(kRight, y), kBlack) << "right axis at y " << y;
    for (int x = kLeft; x <= kRight; x += 7)
        EXPECT_EQ(p.Point(x, kBottom), kBlack) << "bottom axis at x " << x;
    EXPECT_NE(p.Point(kLeft - 1, 200), kBlack) << "no left axis";
    // The 10 % curve starts with a black dot; ticks stick out right and below.
    EXPECT_EQ(p.Point(kLeft, ToPixel(static_cast<float>(YOf(0.1 * f.Psy().FTSat(-16))))), kBlack);
    EXPECT_EQ(p.Point(kRight + 4, kTop + 12), kBlack);
    EXPECT_EQ(p.Point(kLeft + 18, kBottom + 4), kBlack);
    // Zone boundaries: the 20 degC vertical below 4 g/kg and the 4 g/kg line.
    const auto& X = f.chart->ZoneVertexX;
    const auto& Y = f.chart->ZoneVertexY;
    // Points midway along two boundary segments: below vertex 5 to the bottom axis, and along row
    // Y[8] between vertices 8 and 18.
    EXPECT_EQ(p.Point(X[5], (Y[5] + kBottom) / 2), kBlack);
    EXPECT_EQ(p.Point((X[8] + X[18]) / 2, Y[8]), kBlack);
    EXPECT_EQ(p.FontSize, 8.0F);
    EXPECT_EQ(p.DrawWidth, 1);
}

struct ZoneCase {
    float t, rh;
    int zone;
};

TEST(ZoneRaster, ClassifiesTheReferenceHoursAtSeaLevel) {
    ChartFixture f(0);
    DrawGivoniChart(f.panel, *f.chart, *f.workspace);
    PaintZoneRaster(*f.chart, *f.workspace);
    // One reference hour for each zone from 1 to 10, plus 25 degC, 60 % in zone 5 and 24 degC, 85
    // % in zone 6.
    const ZoneCase cases[] = {{5, 50, 1},  {12, 50, 2}, {16, 50, 3}, {21, 20, 4},  {22, 50, 5}, {26, 90, 6},
                              {30, 40, 7}, {35, 20, 8}, {40, 10, 9}, {35, 60, 10}, {25, 60, 5}, {24, 85, 6}};
    for (const ZoneCase& c : cases)
        EXPECT_EQ(f.ZoneOf(c.t, c.rh), c.zone) << c.t << " degC, " << c.rh << " %";
}

TEST(ZoneRaster, EveryPixelOfTheChartIsWhiteBlackOrAZoneAtAllElevations) {
    for (int elevation = 0; elevation <= 5000; elevation += 500) {
        ChartFixture f(elevation);
        DrawGivoniChart(f.panel, *f.chart, *f.workspace);
        PaintZoneRaster(*f.chart, *f.workspace);
        int painted = 0;
        for (int y = kTop; y <= kBottom; ++y) {
            for (int x = kLeft; x <= kRight; ++x) {
                const int zone = ZoneAt(f.chart->ZoneRaster, f.workspace->Tables, x, y);
                // Any negative zone fails at once; zero pixels are not counted as painted.
                ASSERT_GE(zone, 0) << "(" << x << ", " << y << ") at " << elevation << " m";
                painted += zone > 0;
            }
        }
        // At least a third of the plot area must be zone colour at every elevation from 0 to 5000
        // m, in 500 m steps.
        EXPECT_GT(painted, (kRight - kLeft) * (kBottom - kTop) / 3) << elevation << " m";
    }
}

// Where the strategy table's rows and the period legend lie on the panel.
struct TableRows {
    // Left is the value box's left edge, ValueCentre is 16 pixels right of it, and H is the row
    // text height.
    float Left, ValueCentre, H;

    explicit TableRows(ChartCanvas& p)
        : Left(kLeft + p.TextWidth("W ")), ValueCentre(Left + 16.0F), H(p.TextHeight("W ")) {}
    // Row i starts after a title block of 1.5H plus one row of H + 3 for each earlier row, so row
    // 1 starts at kTop + 2.5H + 3.
    float RowTop(int i) const { return kTop + 1.5F * H + H + 3 + static_cast<float>(i - 1) * (H + 3); }
};

// Whether the value box of row i shows exactly `text`, centred, inside its
// outline.
bool RowShows(ChartCanvas& panel, const TableRows& rows, int i, const QString& text) {
    ChartCanvas alone;
    // The lone text is centred on ValueCentre, 1 pixel below the row top, as the table prints its
    // values.
    alone.CurrentX = rows.ValueCentre - alone.TextWidth(text) / 2;
    alone.CurrentY = rows.RowTop(i) + 1;
    alone.PrintText(text);
    // From 2 pixels below the row top down to the row bottom, inside the box's 32-pixel width; any
    // pixel that differs fails, and an empty box fails too.
    const int top = ToPixel(rows.RowTop(i)) + 2, bottom = ToPixel(rows.RowTop(i) + rows.H);
    int ink = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = ToPixel(rows.Left) + 1; x < ToPixel(rows.Left + 32.0F); ++x) {
            const bool inked = alone.Point(x, y) == kBlack;
            if (inked != (panel.Point(x, y) == kBlack)) return false;
            ink += inked ? 1 : 0;
        }
    }
    return ink > 0;
}

// The caption of the hours off the chart: above the chart's top right corner.
bool ShowsOffChartCaption(ChartCanvas& panel, const QString& text) {
    // The caption is right-aligned to kRight and sits 2 pixels above the frame top.
    return test::ShowsTextAt(panel, kRight - panel.TextWidth(text), kTop - panel.TextHeight(text) - 2, text, 8,
                             false);
}

TEST(BioclimaticHours, HoursOutsideTheChartAreNeitherPlottedNorCountedAndTheTableSaysSo) {
    // Too hot, too cold and too humid: every hour of each of these years lies off the chart.
    for (const auto& [t, rh] : {std::pair{45.0F, 20.0F}, std::pair{-17.0F, 50.0F}, std::pair{40.0F, 80.0F}}) {
        ChartFixture f(0);
        f.FillYear(t, rh);
        f.Redraw();
        EXPECT_EQ(f.chart->HoursOffChart, 8760);
        const TableRows rows(f.panel);
        for (int i = 1; i <= kStrategyCount; ++i) {
            EXPECT_EQ(f.chart->ZoneCount[i], 0) << t << " degC " << rh << " %";
            EXPECT_EQ(f.chart->StrategyPercent[i], 0.0F) << t << " degC " << rh << " %";
            // A dash instead of a value, and no row highlighted.
            EXPECT_TRUE(RowShows(f.panel, rows, i, "-")) << "row " << i;
            // White at the row's corner means the row is not highlighted.
            EXPECT_EQ(f.panel.Point(rows.Left + 2, rows.RowTop(i) + 2), kWhite) << "row " << i;
        }
        EXPECT_TRUE(ShowsOffChartCaption(f.panel, "8760 hours lie off the chart"));
    }
}

TEST(BioclimaticHours, TheCaptionCountsTheHoursOffTheChartOnlyWhenThereAreAny) {
    struct Case {
        double elevation;
        int offHours;  // January's hours at 30 degC, 95 %: above 28 g/kg only high up
    };
    // At 5000 m January's 31 × 24 = 744 hours leave the chart and the caption prints that count;
    // at sea level no caption appears.
    for (const Case c : {Case{0, 0}, Case{5000, 31 * 24}}) {
        ChartFixture f(c.elevation);
        f.FillYear(22, 50);
        for (int d = 1; d <= 31; ++d) {
            for (int h = 1; h <= 24; ++h) {
                f.workspace->Year.HourDBT[1][d][h] = 30;
                f.workspace->Year.HourRH[1][d][h] = 95;
            }
        }
        f.Redraw();
        EXPECT_EQ(f.chart->HoursOffChart, c.offHours) << c.elevation;
        if (c.offHours == 0) {
            // No ink anywhere in the 200 pixels left of kRight, above the frame.
            EXPECT_EQ(test::InkIn(f.panel, kRight - 200, 0, kRight, kTop - 1), 0) << "no caption";
        } else {
            EXPECT_TRUE(ShowsOffChartCaption(f.panel, "744 hours lie off the chart"));
        }
        // The values themselves stay.
        const TableRows rows(f.panel);
        // Row 5 still shows its value to one decimal place, matching QString::number with 'f', 1.
        EXPECT_TRUE(RowShows(f.panel, rows, 5, QString::number(f.chart->StrategyPercent[5], 'f', 1)));
    }
}

TEST(BioclimaticHours, ZoneLettersStayWholeOverThePlottedHours) {
    ChartFixture f(0);
    // Hours that sweep the chart, letters and all.
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 31; ++d) {
            for (int h = 1; h <= 24; ++h) {
                // Temperature runs from -13.2 at January's first hour to 47.6 at December's 24th,
                // and humidity from 3 % to 93 % by day, so the points cover most of the chart.
                f.workspace->Year.HourDBT[m][d][h] = -16.0F + 2.5F * static_cast<float>(h) + 0.3F * static_cast<float>(m);
                f.workspace->Year.HourRH[m][d][h] = 3.0F * static_cast<float>(d);
            }
        }
    }
    f.Redraw();
    // Letter positions are given in the temperature and humidity-ratio units that XOf and YOf
    // take.
    const std::pair<QString, QPointF> letters[] = {{"A", {3.8, 4.1}},  {"B", {15, 4.1}},    {"C", {15, 2.1}},
                                                   {"E", {23, 10}},    {"G", {29.7, 12}},   {"I", {30.1, 8}}};
    for (const auto& [letter, place] : letters) {
        ChartCanvas alone;
        alone.FontSize = 12;
        alone.CurrentX = static_cast<float>(XOf(place.x()));
        alone.CurrentY = static_cast<float>(YOf(place.y()));
        alone.PrintText(letter);
        int ink = 0, kept = 0;
        // The scan stops 4 pixels short of the panel's right and bottom edges, and every black
        // pixel of the lone letter must still be black on the panel.
        for (int y = 0; y < kChartPanelHeight - 4; ++y) {
            for (int x = 0; x < kChartPanelWidth - 4; ++x) {
                if (alone.Point(x, y) != kBlack) continue;
                ++ink;
                kept += f.panel.Point(x, y) == kBlack;
            }
        }
        ASSERT_GT(ink, 10) << letter.toStdString();
        EXPECT_EQ(kept, ink) << letter.toStdString() << " lost ink under the hours";
    }
}

TEST(BioclimaticHours, PeriodColoursAndCountsCoverTheWholeYear) {
    ChartFixture f(0);
    f.FillYear(22, 50);
    // January hours at 5 degC, May hours at 12 degC.
    for (int d = 1; d <= 31; ++d) {
        for (int h = 1; h <= 24; ++h) {
            f.workspace->Year.HourDBT[1][d][h] = 5;
            f.workspace->Year.HourDBT[5][d][h] = 12;
        }
    }
    f.SetPeriods({2, 5});
    f.Redraw();
    const QPointF january = f.PixelOf(5, 50);
    const QPointF may = f.PixelOf(12, 50);
    // January lies in no checked period, so its dot is silver; May's dot takes period 2's colour.
    EXPECT_EQ(f.panel.Point(january.x(), january.y()), kSilver);
    EXPECT_EQ(f.panel.Point(may.x(), may.y()), f.workspace->Tables.SeasonColor[2]);
    // Counts cover every hour whatever the checked periods: 744 in zone 1, 744 in zone 2 and the
    // other 303 days (7272 hours) in zone 5.
    EXPECT_EQ(f.chart->ZoneCount[1], 31 * 24);
    EXPECT_EQ(f.chart->ZoneCount[2], 31 * 24);
    EXPECT_EQ(f.chart->ZoneCount[5], (365 - 62) * 24);
}

TEST(BioclimaticHours, ChartAloneNeitherPaintsNorPlotsNorCounts) {
    ChartFixture f(0);
    f.FillYear(22, 50);
    f.SetPeriods({});
    // A preset count shows whether the plot step touched the counts at all.
    f.chart->ZoneCount[3] = 7;
    f.Redraw();
    EXPECT_EQ(f.chart->ZoneCount[3], 7) << "the counts were left alone";
    EXPECT_EQ(f.chart->ZoneRaster.Point(300, 300), kWhite);
    const QPointF p = f.PixelOf(22, 50);
    // With no period checked, hours are not plotted, so 22 degC, 50 % shows no silver dot.
    EXPECT_NE(f.panel.Point(p.x(), p.y()), kSilver);
    // The legend's bold title lies above the chart, centred on 26..TitleRightX.
    int dark = 0;
    for (int x = kLeft; x <= f.chart->TitleRightX; ++x) {
        // Counts black pixels in the first 12 rows below kTop, between kLeft and TitleRightX.
        for (int y = kTop; y < kTop + 12; ++y) dark += f.panel.Point(x, y) == kBlack;
    }
    EXPECT_GT(dark, 50);
}

TEST(BioclimaticHours, StationYearIsSmoothedOverThreeDays) {
    ChartFixture f(0);
    f.FillYear(22, 50);
    // Only hour 12 of days 1 to 3 differs from the filled year.
    f.workspace->Year.HourDBT[1][1][12] = 19;
    f.workspace->Year.HourDBT[1][2][12] = 22;
    f.workspace->Year.HourDBT[1][3][12] = 28;
    f.workspace->Year.HourRH[1][1][12] = 40;
    f.workspace->State.ModeTag = mode_tag::kStationYear;
    f.Redraw();
    for (int d = 1; d <= 3; ++d) {
        // Days 1, 2 and 3 all get (19 + 22 + 28) / 3 = 23, and day 4 keeps 22, untouched by day
        // 3's 28, so the averaging works in blocks of three days rather than a window sliding day
        // by day.
        EXPECT_FLOAT_EQ(f.chart->SmoothedDBT[d][12], 23.0F) << "day " << d;
        EXPECT_FLOAT_EQ(f.chart->SmoothedRH[d][12], 140.0F / 3.0F) << "day " << d;
    }
    EXPECT_FLOAT_EQ(f.chart->SmoothedDBT[4][12], 22.0F);
    // Day 366 repeats day 365's value.
    EXPECT_FLOAT_EQ(f.chart->SmoothedDBT[366][12], f.chart->SmoothedDBT[365][12]);
}

TEST(BioclimaticHours, AForeignRasterColourStopsBeforeTheTable) {
    ChartFixture f(0);
    f.FillYear(22, 50);
    DrawGivoniChart(f.panel, *f.chart, *f.workspace);
    PaintZoneRaster(*f.chart, *f.workspace);
    const QPointF p = f.PixelOf(22, 50);
    // A 5 × 5 block of a colour no zone uses, around the one point that every hour falls on.
    f.chart->ZoneRaster.FilledBox(p.x() - 2, p.y() - 2, p.x() + 2, p.y() + 2, RGB(1, 2, 3));
    PlotBioclimaticHours(f.panel, *f.chart, *f.workspace, f.pictures.CaptionGlyphImage);
    // Plotting stops at that pixel and records it there; no hour reaches zone 5, and the pen width
    // is back to 1 afterwards.
    ASSERT_TRUE(f.chart->RasterFault.has_value());
    EXPECT_EQ(*f.chart->RasterFault, QPoint(ToPixel(p.x()), ToPixel(p.y())));
    EXPECT_EQ(f.chart->ZoneCount[5], 0);
    EXPECT_EQ(f.chart->ZoneRaster.Point(ToPixel(p.x()) + 10, ToPixel(p.y())), kBlack);
    EXPECT_EQ(f.panel.DrawWidth, 1);
}

TEST(StrategyTable, HighlightsTheThreeLargestAndDrawsTheLegendAndCaption) {
    ChartFixture f(0);
    f.FillYear(22, 50);                                                     // E
    // Hour 5 of February's days goes to zone 1 and of March's days to zone 2; every other hour
    // stays in zone 5.
    for (int d = 1; d <= 31; ++d) f.workspace->Year.HourDBT[2][d][5] = 5;   // A
    for (int d = 1; d <= 31; ++d) f.workspace->Year.HourDBT[3][d][5] = 12;  // B
    f.SetPeriods({2, 5});
    f.Redraw();
    ChartCanvas& p = f.panel;
    const float w = p.TextWidth("W ");
    const float h = p.TextHeight("W ");
    const float xa = kLeft + w;
    const auto rowTop = [&](int i) { return kTop + 1.5F * h + h + 3 + (i - 1) * (h + 3); };
    for (int i = 1; i <= kStrategyCount; ++i) {
        // Only zones 1, 2 and 5 receive hours, so exactly these rows are highlighted, and every
        // row has a black outline at its left edge.
        const bool top3 = i == 1 || i == 2 || i == 5;
        EXPECT_EQ(p.Point(xa + 2, rowTop(i) + 2) == kHighlight, top3) << "row " << i;
        EXPECT_EQ(p.Point(xa, rowTop(i) + h / 2), kBlack) << "box of row " << i;
    }
    // Two legend rows: April to June, then the whole year.
    const float legendTop = rowTop(kStrategyCount + 1) + 0.75F * h;
    EXPECT_EQ(p.Point(xa + 2, legendTop + 2), f.workspace->Tables.SeasonColor[2]);
    EXPECT_EQ(p.Point(xa + 2, legendTop + h + 3 + 2), kSilver);
    EXPECT_EQ(p.Point(xa + 2, legendTop + 2 * (h + 3) + 2), kWhite);
    // The caption's black pixels copied right of the axis labels.
    int captionPixels = 0;
    // Counts black caption pixels in the strip 594 to 604 across and 96 to 290 down.
    for (int y = 96; y <= 96 + 194; ++y) {
        for (int x = 594; x <= 604; ++x) captionPixels += p.Point(x, y) == kBlack;
    }
    EXPECT_GT(captionPixels, 100);
    // Every hour falls in these three zones, so their percentages sum to exactly 100.
    EXPECT_FLOAT_EQ(f.chart->StrategyPercent[1] + f.chart->StrategyPercent[2] + f.chart->StrategyPercent[5],
                    100.0F);
}

TEST(StrategyTable, HeadlessPercentagesMatchTheDrawnChart) {
    // ComputeStrategyPercentages needs no canvas; its table must equal the drawn chart's exactly
    // at 0, 2000 and 5000 m.
    for (const double elevation : {0.0, 2000.0, 5000.0}) {
        ChartFixture f(elevation);
        // A year that sweeps the chart: temperature by hour and month,
        // humidity by day.
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= 31; ++d) {
                for (int h = 1; h <= 24; ++h) {
                    // Temperature by hour and month, humidity from 8 % to 98 % by day.
                    f.workspace->Year.HourDBT[m][d][h] = -18.0F + 2.5F * h + 0.5F * m;
                    f.workspace->Year.HourRH[m][d][h] = 5.0F + 3.0F * d;
                }
            }
        }
        f.Redraw();
        const StrategyTable headless = ComputeStrategyPercentages(f.workspace->Year, f.workspace->Tables);
        EXPECT_EQ(headless, f.chart->StrategyPercent) << elevation << " m";
        float sum = 0;
        for (int i = 1; i <= kStrategyCount; ++i) sum += headless[i];
        // The percentages must sum to 100 within 0.5.
        EXPECT_NEAR(sum, 100.0F, 0.5F) << elevation << " m";
    }
}

}  // namespace
}  // namespace klimora
