/*
 * Draws the empty Givoni chart into the panel as a fixed sequence of steps. The steps share one
 * FrameContext holding the panel, the chart state, the workspace and a Psychrometrics built from
 * the year and the tables. Pixel positions come from the givoni helpers XOf, YOf and TOf. Two
 * results are written back into the chart. TitleRightX is set while the humidity grid is drawn and
 * is read when the title is placed. The zone vertex table is stored before the zone boundaries are
 * drawn from it, and PaintZoneRaster later paints from it.
 */
#include <QString>
#include <algorithm>
#include <cmath>

#include "charts/bioclimatic/givoni_frame.h"

namespace klimora {
namespace {

using namespace givoni;

// Light grey for the humidity curves and the wet-bulb lines, which sit behind the black grid.
constexpr Colour kGrey = RGB(200, 200, 200);
constexpr float kLetterFontSize = 12.0F;

// What one frame drawing needs besides the panel.
struct FrameContext {
    ChartCanvas& panel;
    BioclimaticChart& chart;
    const Workspace& workspace;
    const Psychrometrics& psy;

    double Saturation(double t) const { return psy.FTSat(static_cast<float>(t)); }
};

float F(double value) {
    return static_cast<float>(value);
}

QString FormatNumber(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

// Format(value, "00"): at least two digits, the sign in front.
QString FormatTwoDigits(int value) {
    // Example: -8 gives "-08", 4 gives "04" and 40 gives "40"; the sign stays outside the padded
    // digits.
    return (value < 0 ? QStringLiteral("-") : QString()) +
           QStringLiteral("%1").arg(std::abs(value), 2, 10, QLatin1Char('0'));
}

void DrawHumidityCurves(const FrameContext& f) {
    const float scaleY = f.workspace.Tables.ScaleY;
    // The curves run from 0.1 to 0.9 times the saturation value of each column, sampled every 18
    // pixels; the dotted pen set by DrawGivoniChart makes them dotted.
    for (int i = 1; i <= 9; ++i) {
        for (int x = kLeft; x <= kRight; x += 18) {
            const auto w = static_cast<float>(i / 10.0 * f.Saturation(TOf(x)));
            const double y = YOf(w);
            if (x == kLeft) {
                // A zero-length line would paint over the starting dot.
                f.panel.PSet(x, F(y), kBlack);
            } else if (y > scaleY) {
                f.panel.LineTo(x, F(y), kGrey);
            }
        }
    }
    // Whites out a strip from the panel top down to kTop - scaleY, from a third of the panel width
    // to 27 pixels right of the chart, erasing any curve pieces that reached it.
    f.panel.FilledBox(f.panel.Width() / 3, 0, kRight + 27, kTop - scaleY, kWhite);
}

void DrawAxesAndSaturation(const FrameContext& f) {
    f.panel.DrawStyle = PenStyle::Solid;
    f.panel.ForeColor = kBlack;
    // Puts the pen at the top right corner; the lines that follow trace the right edge, the bottom
    // edge and then the saturation curve from left to right.
    f.panel.PSet(kRight, kTop);
    f.panel.LineTo(kRight, kBottom);
    f.panel.LineTo(kLeft, kBottom);
    for (int x = kLeft; x <= kRight; ++x) {
        // Where saturation exceeds kWMax, the curve runs flat at the level of kWMax.
        f.panel.LineTo(x, F(YOf(std::min(f.Saturation(TOf(x)), double{kWMax}))));
    }
}

void DrawHumidityGridAndLabels(const FrameContext& f) {
    int w = 0;
    // Each 24 pixels up adds 2 to w: kBottom is 0, the next row 2, and so on up to kTop.
    for (int y = kBottom; y >= kTop; y -= 24, w += 2) {
        // Row w = 0 is the bottom axis and gets no dotted line; other rows get a dot every 9
        // pixels from the right edge leftwards to the column DewPointOf gives for w, never past
        // kLeft.
        if (w >= 2) {
            const double xd = std::max(XOf(f.psy.DewPointOf(F(w))), double{kLeft});
            for (double x = kRight; x >= xd; x -= 9) f.panel.PSet(F(x), y, kBlack);
            // The titles are centred against this left end of the top row, so this step must run
            // before them.
            if (w == kWMax) f.chart.TitleRightX = RoundPixel(xd);
        }
        const QString label = QString::number(w);
        // Right-aligns the label to the end of " 000": for "8", the left edge is kRight plus the
        // width of " 000" minus that of "8".
        f.panel.CurrentX = kRight + f.panel.TextWidth(QStringLiteral(" 000")) - f.panel.TextWidth(label);
        f.panel.CurrentY = y - f.panel.TextHeight(label) / 2;
        f.panel.PrintText(label);
    }
    for (int y = kTop; y <= kBottom; y += 12) f.panel.Line(kRight, y, kRight + 4, y, kBlack);
}

// Draws the wet-bulb lines of -24, -20, ..., 44 degC, clipped to the chart.
void DrawWetBulbLines(const FrameContext& f) {
    f.panel.ForeColor = kBlack;
    f.panel.DrawStyle = PenStyle::Dotted;
    for (int wetBulb = -24; wetBulb <= 44; wetBulb += 4) {
        WetBulbSegment s = WetBulbLineOf(f.psy, F(wetBulb));
        // Each clip moves an end along its own line, so an end first clipped at the left edge can
        // still be clipped at the top.
        if (s.X1 < kLeft) {
            s.X1 = kLeft;
            s.Y1 = s.Line.YAt(s.X1);
        }
        if (s.Y1 < kTop) {
            s.Y1 = kTop;
            s.X1 = s.Line.XAt(s.Y1);
        }
        if (s.Y2 > kBottom) {
            s.Y2 = kBottom;
            s.X2 = s.Line.XAt(s.Y2);
        }
        if ((kBottom - s.Y2) / kPxPerGramPerKg > 30) continue;
        // A line is drawn only if its upper end is inside the chart and it still runs downwards
        // after clipping.
        if (s.Y1 >= kTop && s.Y1 < s.Y2) f.panel.Line(F(s.X1), F(s.Y1), F(s.X2), F(s.Y2), kGrey);
    }
}

void DrawTemperatureGridAndLabels(const FrameContext& f) {
    f.panel.DrawStyle = PenStyle::Solid;
    f.panel.ForeColor = kBlack;
    for (int t = -16; t <= 44; t += 4) {
        const double top = YOf(std::min(f.Saturation(t), double{kWMax}));
        for (int y = kBottom; y >= top; y -= 6) f.panel.PSet(F(XOf(t)), y, kBlack);
    }
    // At t = 40 the axis title is printed instead of the number, starting where "40" would start,
    // since the position comes from the number's width.
    for (int t = -16; t < 44; t += 4) {
        const QString label = FormatTwoDigits(t);
        f.panel.CurrentX = F(XOf(t)) - f.panel.TextWidth(label) / 2;
        f.panel.CurrentY = 369;
        f.panel.PrintText(t < 40 ? label
                                 : "DBT (" + QString::fromStdString(f.workspace.Tables.UnitDegC) + ")");
    }
    for (int x = kLeft; x <= kRight; x += 18) f.panel.Line(x, kBottom, x, kBottom + 4);
}

void DrawWetBulbLabels(const FrameContext& f) {
    for (int t = -8; t <= 24; t += 8) {
        const QString label = FormatTwoDigits(t) + ' ';
        // The label's bottom sits at the height FTax gives for (t, t) and its right edge at column
        // t; labels reaching above kTop are skipped.
        const double y = (kBottom - f.panel.TextHeight(label)) - kPxPerGramPerKg * f.psy.FTax(F(t), F(t));
        f.panel.CurrentX = F(XOf(t)) - f.panel.TextWidth(label);
        f.panel.CurrentY = F(y);
        if (y > kTop) f.panel.PrintText(label);
    }
}

// Example: an elevation of 850.4 gives "850 m    (Atmospheric pressure: ", then the pressure with
// three decimals and " kPa)".
QString ElevationAndPressure(const FrameContext& f) {
    return FormatNumber(f.workspace.Year.Elevation, 0) +
           " m    (Atmospheric pressure: " + FormatNumber(f.psy.PressureKPa(), 3) + " kPa)";
}

void PrintCentredBelowChart(ChartCanvas& panel, const QString& text) {
    // Centred on the chart's horizontal middle, 1.8 text heights below its bottom edge.
    panel.CurrentX = (kLeft + kRight) / 2.0F - panel.TextWidth(text) / 2;
    panel.CurrentY = kBottom + 1.8F * panel.TextHeight(text);
    panel.PrintText(text);
}

// The chart alone: the ten strategies listed inside it and a bold title.
void DrawStrategyLegendAndTitle(const FrameContext& f) {
    ChartCanvas& panel = f.panel;
    panel.FontSize = 10;
    const float h = panel.TextHeight(QStringLiteral("W "));
    // The list starts two text heights below the chart top, with rows h + 4 apart.
    float ya = kTop + 2 * h;
    for (int i = 1; i <= kStrategyCount; ++i) {
        panel.CurrentX = 36;
        panel.CurrentY = ya + 1;
        panel.PrintText(QChar('A' + i - 1) + QStringLiteral(")  ") +
                        QString::fromStdString(f.workspace.Tables.StrategyName[i]));
        ya += h + 4;
    }
    panel.FontBold = true;
    const QString title = QStringLiteral("Klimora 1.0 - Bioclimatic Chart of Givoni");
    // Centred between kLeft and TitleRightX; afterwards the font goes back to size 8, regular, for
    // the line under the chart.
    panel.CurrentX = (kLeft + f.chart.TitleRightX) / 2.0F - panel.TextWidth(title) / 2;
    panel.CurrentY = kTop;
    panel.PrintText(title);
    panel.FontBold = false;
    panel.FontSize = 8;
    PrintCentredBelowChart(panel, "Chart for Elevation of " + ElevationAndPressure(f));
}

void DrawTitles(const FrameContext& f) {
    // When SeasonCount is nonzero, the top spot is left for DrawStationTitle and only the one-line
    // title under the chart is printed.
    if (f.workspace.State.SeasonCount != 0) {
        PrintCentredBelowChart(
            f.panel, "Klimora 1.0 - Bioclimatic Chart of Givoni for Elevation of " + ElevationAndPressure(f));
    } else {
        DrawStrategyLegendAndTitle(f);
    }
}

void StoreVertices(BioclimaticChart& chart, const ZoneVertices& v) {
    chart.ZoneVertexX = v.X;
    chart.ZoneVertexY = v.Y;
}

void DrawZoneBoundaries(const FrameContext& f) {
    ChartCanvas& p = f.panel;
    const auto& X = f.chart.ZoneVertexX;
    const auto& Y = f.chart.ZoneVertexY;
    p.DrawWidth = 1;
    p.DrawStyle = PenStyle::Solid;
    p.ForeColor = kBlack;
    // Edges between fixed vertex pairs; PaintZones fills its zones along these same pairs.
    p.Line(X[1], kBottom, X[1], Y[1]);
    p.Line(X[2], kBottom, X[2], Y[2]);
    p.Line(X[5], kBottom, X[5], Y[5]);
    p.Line(X[5], Y[3], X[5], Y[4]);
    p.Line(X[5], Y[5], X[6], Y[6]);
    // This PSet moves the pen to vertex 7 for the polyline 7-8-9-10-11; the second PSet brings the
    // pen back so the curve below starts at vertex 7.
    p.PSet(X[7], Y[7]);
    for (const int k : {8, 9, 10, 11}) p.LineTo(X[k], Y[k]);
    p.PSet(X[7], Y[7]);
    for (int x = X[7]; x <= X[11]; ++x) {
        // This edge follows 0.8 times FTSat capped at 17, the curve PaintComfort fills to.
        p.LineTo(x, F(YOf(std::min(0.8 * f.Saturation(TOf(x)), 17.0))));
    }
    p.Line(X[13], Y[13], X[14], Y[14]);
    for (const int k : {15, 16, 9}) p.LineTo(X[k], Y[k]);
    p.Line(X[8], Y[8], X[18], Y[18]);
    for (const int k : {17, 11}) p.LineTo(X[k], Y[k]);
    p.Line(X[11], Y[11], X[19], Y[19]);
    p.LineTo(X[20], Y[20]);
    p.LineTo(X[20], kBottom);
}

// A letter's place in chart units, dry-bulb t and humidity ratio w, turned into pixels by XOf and
// YOf.
struct LetterPlace {
    char letter;
    float t, w;
};

constexpr LetterPlace kLetterPlaces[] = {
    {'A', 3.8F, 4.1F}, {'B', 11, 4.1F},  {'B', 15, 4.1F},  {'C', 15, 2.1F},  {'D', 21.3F, 2.1F},
    {'E', 23, 10},     {'F', 26.2F, 20}, {'G', 29.7F, 12}, {'H', 29.7F, 10}, {'H', 32.8F, 10},
    {'I', 30.1F, 8},   {'I', 33.4F, 8},  {'I', 39, 8},     {'J', 35.2F, 20},
};

}  // namespace

void DrawZoneLetters(ChartCanvas& panel) {
    const float savedSize = panel.FontSize;
    panel.FontSize = kLetterFontSize;
    for (const LetterPlace& place : kLetterPlaces) {
        // CurrentX and CurrentY mark the text's top-left corner, so each letter lies right of and
        // below its point.
        panel.CurrentX = F(XOf(place.t));
        panel.CurrentY = F(YOf(place.w));
        panel.PrintText(QString(QChar(place.letter)));
    }
    panel.FontSize = savedSize;
}

void DrawGivoniChart(ChartCanvas& panel, BioclimaticChart& chart, const Workspace& workspace) {
    const Psychrometrics psy(workspace.Year, workspace.Tables);
    const FrameContext f{panel, chart, workspace, psy};
    panel.Cls();
    panel.FontSize = 8;
    panel.FontBold = false;
    panel.DrawWidth = 1;
    panel.ForeColor = kBlack;
    panel.DrawStyle = PenStyle::Dotted;
    DrawHumidityCurves(f);
    DrawAxesAndSaturation(f);
    DrawHumidityGridAndLabels(f);
    DrawWetBulbLines(f);
    DrawTemperatureGridAndLabels(f);
    DrawWetBulbLabels(f);
    DrawTitles(f);
    // The vertices must be stored before DrawZoneBoundaries, which reads them from the chart.
    StoreVertices(chart, givoni::ComputeZoneVertices(psy));
    DrawZoneBoundaries(f);
    DrawZoneLetters(panel);
}

}  // namespace klimora
