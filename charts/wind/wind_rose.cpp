/*
 * Draws a wind rose for one month or for the year (13). Sixteen petals have lengths that follow
 * each sector's WindFreqTab value and colours that follow its speed, with frequency rings, speed
 * labels, a speed colour bar, a frequency scale and twelve monthly thumbnails around them.
 * DrawWindRose clamps the chosen month, stores it in the workspace state and fills a WindRose with
 * the scales WindScalesOf takes from every month and sector, so the main rose and the thumbnails
 * share one length scale and one colour scale. WindSpeedColour reads the colours from the legend
 * picture. Angles run counter-clockwise from east, and WindRose::Y flips them onto screen y.
 */
#include "charts/wind/wind_rose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "charts/canvas/chart_text.h"
#include "charts/canvas/number_format.h"
#include "core/angles.h"
#include "core/rounding.h"

namespace klimora {
namespace {

constexpr double kRadius = 160.0;
constexpr double kCentreX = 330.0;
constexpr int kSectors = 16;
constexpr float kMonthBoxTop = 380.0F;
constexpr double kThumbnailRadius = 24.0;
constexpr double kThumbnailSpokeLength = 28.0;
// The calm share of the large rose stands left-aligned with the "Source"
// text, one line above it: clear of the rose, its labels and the colour bar.
constexpr float kCalmTextLeft = 460.0F;
constexpr float kCalmTextLineStep = 16.0F;
// The centres of two thumbnails of a row lie this far apart.
constexpr double kThumbnailSpacing = 60.0;
constexpr float kThumbnailCalmFontSize = 6.0F;

// The angular extent of a petal, counter-clockwise from east. East's petal
// straddles angle 0 and is drawn in two parts: First to 2 pi, then 0 to
// SecondEnd.
struct PetalAngles {
    double First;
    double Last;
    bool Split;
    double SecondEnd;

    // The angle of the petal's second side.
    double OuterSide() const { return Split ? SecondEnd : Last; }
};

PetalAngles PetalAnglesOf(int sector, double halfWidth) {
    const double bearing = sector * kPi / 8;
    // The bearing, clockwise from north, becomes an angle counter-clockwise from east in 0..2 pi:
    // sector 0 gives pi/2, sector 4 gives 0 and sector 12 gives pi.
    const double theta = bearing <= kPi / 2 ? kPi / 2 - bearing : 5 * kPi / 2 - bearing;
    PetalAngles angles{theta - halfWidth, theta + halfWidth, false, 0.0};
    // Only the petal centred on angle 0 (sector 4) can start below zero; its start wraps to just
    // under 2 pi, which leaves First above Last.
    if (angles.First < 0) angles.First += 2 * kPi;
    if (angles.First > angles.Last) {
        angles.SecondEnd = angles.Last;
        angles.Last = 2 * kPi;
        angles.Split = true;
    }
    return angles;
}

// Calls visit(phi) for phi from First by step while phi <= Last, and for a
// split petal from 0 by step while phi <= SecondEnd.
template <typename Visit>
void SweepPetal(const PetalAngles& angles, double step, Visit visit) {
    // Each loop stops at its last whole step, so a sweep may end short of the petal's side by less
    // than one step.
    for (double phi = angles.First; phi <= angles.Last; phi += step) visit(phi);
    if (!angles.Split) return;
    for (double phi = 0.0; phi <= angles.SecondEnd; phi += step) visit(phi);
}

struct WindRose {
    ChartCanvas& Panel;
    const ClimateYear& Year;
    const ConstantTables& Tables;
    const QImage& Legend;
    WindScales Scales;
    int Month;
    double CentreY;

    // Y subtracts the sine because screen y grows downwards, so angles turn counter-clockwise on
    // screen.
    float X(double radius, double angle) const {
        return static_cast<float>(kCentreX + radius * std::cos(angle));
    }
    float Y(double radius, double angle) const {
        return static_cast<float>(CentreY - radius * std::sin(angle));
    }
};

void DrawSpeedColourBar(const WindRose& rose) {
    ChartCanvas& panel = rose.Panel;
    // Copies the colour bar, and after the labels the frequency caption, from the legend picture
    // to fixed positions.
    CopyAllPixels(panel, rose.Legend, wind_legend::kColourBar, 539, 252);
    const float halfHeight = panel.TextHeight(QStringLiteral("8")) / 2;
    // Nine labels at tenths of MaxSpeed run up from y 378 in 14 px steps to 266, each moved up by
    // half a text height to centre on its row.
    for (int k = 1; k <= 9; ++k) {
        PrintAt(panel, 585, 378.0F - 14.0F * static_cast<float>(k - 1) - halfHeight,
                FormatFixed(k * rose.Scales.MaxSpeed / 10, 2));
    }
    CopyAllPixels(panel, rose.Legend, wind_legend::kFrequencyCaption, 539, 75);
}

void DrawMonthBox(const WindRose& rose, std::int16_t sourceCode) {
    ChartCanvas& panel = rose.Panel;
    // The white fill covers whatever lies under the month name before the box is outlined.
    panel.FilledBox(193, kMonthBoxTop, 227, kMonthBoxTop + 16, kWhite);
    panel.Box(193, kMonthBoxTop, 227, kMonthBoxTop + 16, kBlack);
    const QString name = QString::fromStdString(rose.Tables.MonthName[rose.Month]);
    const float top = kMonthBoxTop + 8 - panel.TextHeight(name) / 2;
    PrintCentredOn(panel, 210, top, name);
    // The source line shares the month name's top, and DrawCalmShare puts its line one step above
    // it.
    PrintAt(panel, 460, top, QStringLiteral("Source: ") + QString::number(sourceCode));
}

void DrawCalmShare(const WindRose& rose) {
    ChartCanvas& panel = rose.Panel;
    const QString text =
        QStringLiteral("Calm ") + FormatFixed(rose.Year.WindCalmTab[rose.Month], 1) + QStringLiteral(" %");
    // This is the source line's top from DrawMonthBox, computed from this text's height, and the
    // calm text goes one line step above it.
    const float sourceTop = kMonthBoxTop + 8 - panel.TextHeight(text) / 2;
    PrintAt(panel, kCalmTextLeft, sourceTop - kCalmTextLineStep, text);
}

void DrawFrequencyScale(const WindRose& rose) {
    ChartCanvas& panel = rose.Panel;
    const auto centreY = static_cast<float>(rose.CentreY);
    // The axis runs from the rose's centre up to its radius, which matches the petal lengths: the
    // tick at k tenths of the radius is labelled with k tenths of MaxFrequency.
    panel.Line(556, centreY - static_cast<float>(kRadius), 556, centreY);
    for (int k = 0; k <= 10; ++k) {
        const auto y = static_cast<float>(rose.CentreY - k * kRadius / 10);
        panel.Line(553, y, 559, y);
        const QString label = FormatFixed(k * rose.Scales.MaxFrequency / 10, 2);
        PrintAt(panel, 563, y - panel.TextHeight(label) / 2, label);
    }
}

void DrawNorthArrow(const WindRose& rose) {
    ChartCanvas& panel = rose.Panel;
    panel.FontBold = true;
    panel.DrawWidth = 3;
    const QString north = QStringLiteral("N");
    const float h = panel.TextHeight(north);
    // The arrow stands above the rose's left edge, with its letter 1.5 text heights above the top
    // of the circle.
    const auto x = static_cast<float>(kCentreX - kRadius);
    const float top = static_cast<float>(rose.CentreY - kRadius) - 1.5F * h;
    PrintAt(panel, x - panel.TextWidth(north) / 2, top, north);
    const float arrowTip = top + 1.2F * h;
    // A 35 px shaft rises to the tip, and two head strokes from 5 px either side meet at it. Bold
    // and width 3 are reset afterwards.
    panel.Line(x, arrowTip + 35, x, arrowTip);
    panel.Line(x - 5, arrowTip + 12, x, arrowTip);
    panel.LineTo(x + 5, arrowTip + 12);
    panel.FontBold = false;
    panel.DrawWidth = 1;
}

// The distance of a sector's speed label from the centre.
double SpeedLabelDistance(int sector) {
    // North and south labels (sectors 0 and 8) sit 11 px beyond the circle, their neighbours 13 px
    // and the rest 16 px.
    if (sector == 0 || sector == 8) return kRadius + 11;
    if (sector == 1 || sector == 7 || sector == 9 || sector == 15) return kRadius + 13;
    return kRadius + 16;
}

double ShownSpeed(const WindRose& rose, int sector) {
    // This is the speed as ShownValue gives it to two places; the label and the petal colour both
    // use it, so they agree.
    return ShownValue(rose.Year.WindSpeedTab[rose.Month][sector], 2);
}

void DrawSpokesAndSpeedLabels(const WindRose& rose) {
    ChartCanvas& panel = rose.Panel;
    panel.Circle(static_cast<float>(kCentreX), static_cast<float>(rose.CentreY), static_cast<float>(kRadius));
    for (int sector = 0; sector < kSectors; ++sector) {
        // Bearings run clockwise from north: angle pi/2 - bearing.
        const double angle = kPi / 2 - sector * kPi / 8;
        // Spokes start at a tenth of the radius, which leaves the centre clear.
        DottedLine(panel, rose.X(kRadius / 10, angle), rose.Y(kRadius / 10, angle), rose.X(kRadius, angle),
                   rose.Y(kRadius, angle));
        const double speed = ShownSpeed(rose, sector);
        // Speeds of 0.1 or less get no label; only the north and south labels carry the unit.
        if (speed <= 0.1) continue;
        const bool unit = sector == 0 || sector == 8;
        const double distance = SpeedLabelDistance(sector);
        PrintCentredAt(panel, rose.X(distance, angle), rose.Y(distance, angle),
                       FormatFixed(speed, 2) + (unit ? QStringLiteral(" m/s") : QString()));
    }
}

void DrawFrequencyRings(const WindRose& rose) {
    for (int ring = 1; ring <= 9; ++ring) {
        const double radius = ring * kRadius / 10;
        // The dots along each ring are radius times step apart, ring * 16 * pi / (15 * ring),
        // about 3.35 px on every ring. The solid circle drawn with the spokes serves as the tenth
        // ring.
        const double step = kPi / (15 * ring);
        // theta is a bearing, clockwise from north.
        for (double theta = 0.0; theta <= 2 * kPi; theta += step) {
            rose.Panel.PSet(static_cast<float>(kCentreX + radius * std::sin(theta)),
                            static_cast<float>(rose.CentreY - radius * std::cos(theta)));
        }
    }
}

void DrawPetal(const WindRose& rose, int sector) {
    ChartCanvas& panel = rose.Panel;
    // A half width of 10 degrees gives 20-degree petals in 22.5-degree sectors, which leaves a gap
    // between neighbouring petals.
    const PetalAngles angles = PetalAnglesOf(sector, 10 * kDegToRad);
    // The length is in pixels, scaled so that a frequency of MaxFrequency reaches the circle's
    // radius.
    const double length = kRadius * rose.Year.WindFreqTab[rose.Month][sector] / rose.Scales.MaxFrequency;
    const Colour colour = WindSpeedColour(rose.Legend, rose.Scales, ShownSpeed(rose, sector));
    int radius = 0;
    // Fills the petal with dots ring by ring up to the whole pixels of its length. The angular
    // step shrinks as the radius grows so the wider arcs stay densely dotted. A length of 37.6
    // fills radii 0 to 37 and leaves radius at 38.
    for (; radius <= length; ++radius) {
        SweepPetal(angles, kPi / (180 + 4.2 * radius),
                   [&](double phi) { panel.PSet(rose.X(radius, phi), rose.Y(radius, phi), colour); });
    }
    const auto centreX = static_cast<float>(kCentreX), centreY = static_cast<float>(rose.CentreY);
    // The two sides are drawn from the centre out to that radius, one past the fill, and LineTo
    // closes the end with a straight edge back to the first side.
    panel.Line(centreX, centreY, rose.X(radius, angles.First), rose.Y(radius, angles.First));
    panel.Line(centreX, centreY, rose.X(radius, angles.OuterSide()), rose.Y(radius, angles.OuterSide()));
    panel.LineTo(rose.X(radius, angles.First), rose.Y(radius, angles.First));
}

void DrawThumbnail(const WindRose& rose, int month, double x, double y) {
    ChartCanvas& panel = rose.Panel;
    const auto centreX = static_cast<float>(x), centreY = static_cast<float>(y);
    for (int sector = 0; sector < kSectors; ++sector) {
        // Thumbnail petals are 10 degrees wide and are filled with lines from the centre instead
        // of dots.
        const PetalAngles angles = PetalAnglesOf(sector, 5 * kDegToRad);
        const double length =
            kThumbnailRadius * rose.Year.WindFreqTab[month][sector] / rose.Scales.MaxFrequency;
        const Colour colour =
            WindSpeedColour(rose.Legend, rose.Scales, rose.Year.WindSpeedTab[month][sector]);
        // The step depends on the petal's length, so longer petals get more lines.
        SweepPetal(angles, kPi / (180 + 4.2 * length), [&](double phi) {
            panel.Line(centreX, centreY, static_cast<float>(x + length * std::cos(phi)),
                       static_cast<float>(y - length * std::sin(phi)), colour);
        });
    }
    // Eight dotted spokes, one every 45 degrees, each reaching 4 px beyond the circle.
    for (int spoke = 0; spoke < kSectors; spoke += 2) {
        const double angle = spoke * kPi / 8;
        DottedLine(panel, centreX, centreY, static_cast<float>(x + kThumbnailSpokeLength * std::cos(angle)),
                   static_cast<float>(y - kThumbnailSpokeLength * std::sin(angle)));
    }
    panel.Circle(centreX, centreY, static_cast<float>(kThumbnailRadius));
    // The month's initial sits just outside the circle's upper left.
    const QString initial = QString::fromStdString(rose.Tables.MonthName[month]).left(1);
    PrintAt(panel, centreX - static_cast<float>(kThumbnailRadius) - panel.TextWidth(initial),
            centreY - static_cast<float>(kThumbnailRadius), initial);
}

// The calm share of a thumbnail's month, in whole percent and small type,
// in the corner left of its circle's lower half, clear of the circle, its
// spokes and the thumbnail to its left; left out when it does not fit.
void DrawThumbnailCalm(const WindRose& rose, int month, double x, double y) {
    ChartCanvas& panel = rose.Panel;
    panel.FontSize = kThumbnailCalmFontSize;
    const QString text = FormatFixed(rose.Year.WindCalmTab[month], 0) + QStringLiteral("%");
    const double width = panel.TextWidth(text);
    const double height = panel.TextHeight(text);
    // How far a circle and its diagonal spokes reach sideways in the text's
    // rows, and a pixel more.
    const double below = kThumbnailRadius - height;
    // The text rows reach from below down to one radius under the centre, and the circle is widest
    // at the top of them. With text 8 px high, below is 16, the circle reaches sqrt(576 - 256) ≈
    // 17.9, the spokes 28 / sqrt 2 ≈ 19.8, so clearance ≈ 20.8.
    const double circleReach = std::sqrt(kThumbnailRadius * kThumbnailRadius - below * below);
    const double spokeReach = kThumbnailSpokeLength / std::numbers::sqrt2;
    const double clearance = std::max(circleReach, spokeReach) + 1;
    const double left = x - clearance - width;
    // The text may reach left only as far as the clearance of the thumbnail 60 px to its left, and
    // never past 0. In that example it fits when it is at most 60 - 2 * 20.8 ≈ 18.4 px wide.
    const double leftmost = std::max(0.0, x - kThumbnailSpacing + clearance);
    if (left >= leftmost)
        PrintAt(panel, static_cast<float>(left), static_cast<float>(y + kThumbnailRadius - height), text);
    // Restores the size 8 the other labels use.
    panel.FontSize = 8.0F;
}

void DrawThumbnails(const WindRose& rose) {
    for (int month = 1; month <= 12; month += 2) {
        // Odd months sit at x 46 and even months at 106, in rows 59 px apart from y 68; the year
        // (13) has no thumbnail.
        const int row = (month - 1) / 2;  // two months a row
        const double y = 68 + 59 * row;
        DrawThumbnail(rose, month, 46, y);
        DrawThumbnail(rose, month + 1, 106, y);
        // The calm texts are drawn after both thumbnails of the row.
        DrawThumbnailCalm(rose, month, 46, y);
        DrawThumbnailCalm(rose, month + 1, 106, y);
    }
}

}  // namespace

WindScales WindScalesOf(const ClimateYear& year) {
    // The -999 start lets the first value in the table win; months 1 to 13 and all sixteen sectors
    // count.
    double maxFrequency = -999.0, maxSpeed = -999.0;
    for (int month = 1; month <= 13; ++month) {
        for (int sector = 0; sector < kSectors; ++sector) {
            if (year.WindFreqTab[month][sector] > maxFrequency)
                maxFrequency = year.WindFreqTab[month][sector];
            if (year.WindSpeedTab[month][sector] > maxSpeed) maxSpeed = year.WindSpeedTab[month][sector];
        }
    }
    // Rounds to hundredths and adds one hundredth: 7.83 becomes 7.84 and 12.345 becomes 12.35.
    const auto raised = [](double value) { return (RoundHalfEven(value * 100) + 1) / 100; };
    return {ShownValue(raised(maxFrequency), 2), raised(maxSpeed)};
}

Colour WindSpeedColour(const QImage& windLegend, const WindScales& scales, double speed) {
    using namespace wind_legend;
    // Speed maps linearly from 0 at kZeroSpeedRow to MaxSpeed at kTopSpeedRow; half of MaxSpeed
    // gives the row halfway between.
    const double row = kZeroSpeedRow - (kZeroSpeedRow - kTopSpeedRow) / scales.MaxSpeed * speed;
    // Speeds outside the scale (none in a consistent table) take its end colours.
    const int clamped =
        static_cast<int>(std::clamp(RoundHalfEven(row), double{kTopSpeedRow}, double{kZeroSpeedRow}));
    // The colour is the legend picture's pixel at the scale column and that row.
    return PicturePoint(windLegend, kScaleColumn, clamped);
}

void DrawWindRose(Workspace& workspace, WindRoseState& state, ChartCanvas& panel,
                  const PictureResources& pictures) {
    // The selector value is clamped to 1..13 and becomes the month every drawer reads through the
    // workspace and the WindRose.
    workspace.State.WindMonth = std::clamp<std::int16_t>(state.MonthSelector, 1, 13);
    panel.Cls();
    state.MonthSelectorVisible = true;
    panel.FontSize = 8.0F;
    panel.FontBold = false;
    panel.DrawWidth = 1;
    panel.DrawStyle = PenStyle::Solid;
    const WindRose rose{panel,
                        workspace.Year,
                        workspace.Tables,
                        pictures.WindLegendImage,
                        WindScalesOf(workspace.Year),
                        workspace.State.WindMonth,
                        RoundHalfEven(panel.Height() / 2 + 10)};
    DrawSpeedColourBar(rose);
    DrawMonthBox(rose, workspace.State.SourceCode);
    DrawCalmShare(rose);
    DrawFrequencyScale(rose);
    PrintFittedTitle(panel, 12, QStringLiteral("Wind Rose for "),
                     QString::fromStdString(workspace.Year.StationTitle), QStringLiteral("  Klimora 1.0"));
    DrawNorthArrow(rose);
    DrawSpokesAndSpeedLabels(rose);
    DrawFrequencyRings(rose);
    // Petals are drawn after the spokes and rings so they cover them, and the thumbnails come
    // last.
    for (int sector = 0; sector < kSectors; ++sector) DrawPetal(rose, sector);
    DrawThumbnails(rose);
}

}  // namespace klimora
