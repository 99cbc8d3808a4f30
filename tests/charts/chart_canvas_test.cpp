/*
 * Exercises ChartCanvas by drawing with one primitive at a time and reading pixels back through
 * Point, which yields -1 outside the drawable area and kWhite where nothing was drawn. Pen state
 * persists between calls, so each test sets it before the call that uses it: CurrentX, CurrentY,
 * DrawWidth, DrawStyle, ForeColor and the font fields. Coordinates pass through ToPixel, which is
 * checked against nearbyint and against half-to-even cases, and non-finite coordinates draw
 * nothing. Cls restores a picture given by SetPicture, and printed text is checked to use only two
 * colours.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <set>
#include <vector>

#include "charts/canvas/chart_canvas.h"

namespace klimora {
namespace {

constexpr Colour kSkyBlue = RGB(0, 128, 255);

TEST(ChartCanvas, PointReadsBackExactlyWhatEachPrimitiveDrew) {
    // RGB packs red into the lowest byte and blue into the highest, so here 0 + 32768 + 16711680 =
    // 16744448.
    ASSERT_EQ(kSkyBlue, 0 + 256 * 128 + 65536 * 255);
    ChartCanvas canvas;
    canvas.PSet(10, 10, kSkyBlue);
    EXPECT_EQ(canvas.Point(10, 10), kSkyBlue);
    canvas.Line(20, 20, 60, 35, kSkyBlue);
    EXPECT_EQ(canvas.Point(20, 20), kSkyBlue);
    EXPECT_EQ(canvas.Point(60, 35), kSkyBlue);
    canvas.FilledBox(100, 100, 110, 105, RGB(1, 2, 3));
    EXPECT_EQ(canvas.Point(100, 100), RGB(1, 2, 3));
    EXPECT_EQ(canvas.Point(110, 105), RGB(1, 2, 3));
    // Both corners of FilledBox are inclusive: column 110 is filled and column 111 is still white.
    EXPECT_EQ(canvas.Point(111, 105), kWhite);
    canvas.Box(200, 200, 220, 210, RGB(7, 8, 9));
    EXPECT_EQ(canvas.Point(220, 205), RGB(7, 8, 9));
    // Box draws only its outline, so the point inside it at column 210 stays white.
    EXPECT_EQ(canvas.Point(210, 205), kWhite);
    canvas.ForeColor = RGB(250, 1, 2);
    // Circle takes no colour argument and uses ForeColor. Radius 20 reaches (320, 200) and (300,
    // 180), and the unfilled centre stays white.
    canvas.Circle(300, 200, 20);
    EXPECT_EQ(canvas.Point(320, 200), RGB(250, 1, 2));
    EXPECT_EQ(canvas.Point(300, 180), RGB(250, 1, 2));
    EXPECT_EQ(canvas.Point(300, 200), kWhite);
}

TEST(ChartCanvas, PointIsMinusOneOutsideTheDrawableAreaAndDrawingThereIsClipped) {
    ChartCanvas canvas;
    // Both shapes run past the edges of the area, and only the part inside it lands.
    canvas.Line(-50, kChartPanelHeight - 5, 700, kChartPanelHeight - 5, kSkyBlue);
    canvas.FilledBox(-10, -10, 1000, 3, RGB(9, 9, 9));
    EXPECT_EQ(canvas.Point(-1, 0), -1);
    EXPECT_EQ(canvas.Point(0, -1), -1);
    // The drawable area ends 4 pixels short of the panel on the right and at the bottom, yet Image
    // still has the full panel size.
    EXPECT_EQ(canvas.Point(kChartPanelWidth - 4, 0), -1);
    EXPECT_EQ(canvas.Point(0, kChartPanelHeight - 4), -1);
    EXPECT_EQ(canvas.Point(0, 0), RGB(9, 9, 9));
    EXPECT_EQ(canvas.Point(kChartPanelWidth - 5, kChartPanelHeight - 5), kSkyBlue);
    EXPECT_EQ(canvas.Image().size(), QSize(kChartPanelWidth, kChartPanelHeight));
}

TEST(ChartCanvas, PenPositionFollowsEachOperation) {
    ChartCanvas canvas;
    canvas.DrawWidth = 3;
    canvas.PSet(50, 60, kSkyBlue);
    canvas.DrawWidth = 1;
    canvas.LineTo(90, 60, RGB(5, 5, 5));
    // The width-3 dot also covers column 51, so reading the line's colour there shows that the
    // line started at the dot and was painted over it.
    EXPECT_EQ(canvas.Point(51, 60), RGB(5, 5, 5)) << "a LineTo after PSet starts at the dot";
    canvas.CurrentX = 100;
    canvas.CurrentY = 100;
    canvas.PrintText("Jan");
    // PrintText moves the pen like a newline: x goes back to 0 and y moves down by the text's
    // height.
    EXPECT_EQ(canvas.CurrentX, 0.0F);
    EXPECT_EQ(canvas.CurrentY, 100.0F + canvas.TextHeight("Jan"));
    canvas.LineTo(5, canvas.CurrentY, RGB(6, 6, 6));
    EXPECT_EQ(canvas.Point(0, canvas.CurrentY), RGB(6, 6, 6)) << "a LineTo after PrintText starts at x = 0";
}

TEST(ChartCanvas, DottedOnePixelPenSkipsPixelsButWidePenIsSolid) {
    ChartCanvas canvas;
    canvas.DrawStyle = PenStyle::Dotted;
    canvas.Line(10, 10, 50, 10, kSkyBlue);
    int painted = 0;
    // Columns 10..50 are 41 pixels; a dotted pen paints more than 10 of them but not all of them.
    for (int x = 10; x <= 50; ++x) painted += canvas.Point(x, 10) == kSkyBlue;
    EXPECT_GT(painted, 10);
    EXPECT_LT(painted, 41);
    // From width 2 the dotted style no longer skips pixels.
    canvas.DrawWidth = 2;
    canvas.Line(10, 30, 50, 30, kSkyBlue);
    for (int x = 10; x <= 50; ++x) EXPECT_EQ(canvas.Point(x, 30), kSkyBlue) << x;
}

TEST(ChartCanvas, WideDotsAreRoundAndCentred) {
    ChartCanvas canvas;
    canvas.DrawWidth = 3;
    canvas.PSet(40, 40, kSkyBlue);
    // A width-3 dot at 40 covers 39..41 in both directions, including the diagonal (41, 41), but
    // not 42.
    EXPECT_EQ(canvas.Point(39, 40), kSkyBlue);
    EXPECT_EQ(canvas.Point(41, 41), kSkyBlue);
    EXPECT_EQ(canvas.Point(42, 40), kWhite);
}

// Every half, its neighbouring floats and a spread of other coordinates up
// to the clipping distance round exactly as the library's nearbyint does.
TEST(ChartCanvas, PositionsRoundAsNearbyintEverywhereInsideTheClippingDistance) {
    std::vector<float> coordinates{0.0F, -0.0F, 0.5F, -0.5F, 1.5F, -1.5F, 999999.5F, -999999.5F, 999998.5F};
    // About 2000 values of k, 997 apart, each add five coordinates: a half, its two float
    // neighbours, a quarter and a third.
    for (int k = -1000000; k < 1000000; k += 997) {
        const float half = static_cast<float>(k) + 0.5F;
        coordinates.insert(coordinates.end(), {half, std::nextafter(half, -2.0e6F), std::nextafter(half, 2.0e6F),
                                               static_cast<float>(k) + 0.25F, static_cast<float>(k) / 3.0F});
    }
    for (const float c : coordinates) {
        // Under the default rounding mode nearbyint rounds halves to even.
        ASSERT_EQ(ToPixel(c), static_cast<int>(std::nearbyint(c))) << std::setprecision(10) << c;
    }
}

TEST(ChartCanvas, PositionsRoundHalvesToEvenAndNonFiniteOnesAreClipped) {
    struct Case {
        float coordinate;
        int pixel;
    };
    // 10.5 and 11.5 round to the even 10 and 12, while 12.49 and 12.51 round normally.
    for (const Case& c : {Case{10.5F, 10}, Case{11.5F, 12}, Case{12.49F, 12}, Case{12.51F, 13}}) {
        ChartCanvas canvas;
        canvas.PSet(c.coordinate, 20, kSkyBlue);
        // Point rounds its float arguments the same way, so the rounded pixel is the one read
        // back.
        EXPECT_EQ(canvas.Point(static_cast<float>(c.pixel), 20), kSkyBlue) << c.coordinate;
        EXPECT_EQ(ToPixel(c.coordinate), c.pixel) << c.coordinate;
    }
    ChartCanvas canvas;
    const QImage before = canvas.Image();
    canvas.PSet(std::numeric_limits<float>::quiet_NaN(), 20, kSkyBlue);
    canvas.PSet(std::numeric_limits<float>::infinity(), 20, kSkyBlue);
    // Neither NaN nor infinity changes a single pixel.
    EXPECT_EQ(canvas.Image(), before);
}

TEST(ChartCanvas, ClsKeepsThePictureAndResetsThePen) {
    ChartCanvas source;
    source.FilledBox(0, 0, 30, 30, kSkyBlue);
    ChartCanvas buffer;
    // SetPicture gives the buffer a background. Cls restores it, so the dot drawn afterwards
    // vanishes and CurrentX returns to 0.
    buffer.SetPicture(source.Image());
    buffer.PSet(100, 100, RGB(1, 1, 1));
    buffer.Cls();
    EXPECT_EQ(buffer.Point(15, 15), kSkyBlue);
    EXPECT_EQ(buffer.Point(100, 100), kWhite);
    EXPECT_EQ(buffer.CurrentX, 0.0F);
    EXPECT_EQ(buffer.Image(), source.Image());
}

TEST(ChartCanvas, TextHasOnlyTwoColoursAndMeasuresWithItsFont) {
    ChartCanvas canvas;
    canvas.FontSize = 10;
    canvas.FontBold = true;
    canvas.ForeColor = RGB(0, 0, 128);
    const QString text = "Thermal Comfort 23.4%";
    // The text is measured in 10-point bold before printing.
    const float width = canvas.TextWidth(text);
    const float height = canvas.TextHeight(text);
    canvas.CurrentX = 20;
    canvas.CurrentY = 20;
    canvas.PrintText(text);
    std::set<Colour> colours;
    int right = 0, bottom = 0;
    // Scans the top-left 400 by 80 pixels, collecting every colour and the furthest non-white
    // pixel to the right and downward.
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 400; ++x) {
            const Colour c = canvas.Point(x, y);
            colours.insert(c);
            if (c != kWhite) right = std::max(right, x), bottom = std::max(bottom, y);
        }
    }
    // Only white and the fore colour appear, so text is drawn without blended edge pixels.
    EXPECT_EQ(colours, (std::set<Colour>{kWhite, RGB(0, 0, 128)}));
    EXPECT_NEAR(right, 20 + width, 3.0);
    EXPECT_LE(bottom, 20 + height);
    canvas.FontBold = false;
    // Clearing FontBold narrows the same text, so TextWidth reads the font fields at each call.
    EXPECT_LT(canvas.TextWidth(text), width);
}

}  // namespace
}  // namespace klimora
