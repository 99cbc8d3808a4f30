#include <gtest/gtest.h>

#include <QDir>
#include <vector>

#include "charts/canvas/picture_resources.h"
#include "tests/support/test_paths.h"

namespace klimora {
namespace {

bool Inside(const PictureRect& rect, int column, int row) {
    return column >= rect.Left && column <= rect.Right && row >= rect.Top && row <= rect.Bottom;
}

int CountInk(const QImage& picture, const PictureRect& rect) {
    int ink = 0;
    for (int row = rect.Top; row <= rect.Bottom; ++row) {
        for (int column = rect.Left; column <= rect.Right; ++column)
            ink += PicturePoint(picture, column, row) == kBlack;
    }
    return ink;
}

// Perceived lightness (ITU-R BT.601 weights) of a colour.
double Lightness(Colour colour) {
    return 0.299 * RedOf(colour) + 0.587 * GreenOf(colour) + 0.114 * BlueOf(colour);
}

class PictureResourcesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Loading must not depend on where the program was started.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(test::FreshTempDir("pictures").string()));
        pictures_ = new PictureResources(LoadPictureResources());
        QDir::setCurrent(previous);
    }
    static void TearDownTestSuite() { delete pictures_; }
    static PictureResources* pictures_;
};
PictureResources* PictureResourcesTest::pictures_ = nullptr;

TEST_F(PictureResourcesTest, BothPicturesLoadWithTheirSizesFromAnyFolder) {
    EXPECT_EQ(pictures_->CaptionGlyphImage.size(), QSize(kCaptionGlyphImageWidth, kCaptionGlyphImageHeight));
    EXPECT_EQ(pictures_->WindLegendImage.size(), QSize(kWindLegendImageWidth, kWindLegendImageHeight));
}

// The monthly chart copies black pixels only and the daily charts copy every
// pixel, so the captions must be pure black on pure white, each whole inside
// the narrowest rectangle a chart reads it through.
TEST_F(PictureResourcesTest, CaptionsArePureBlackOnWhiteAndLieWhollyInsideTheirRectangles) {
    const std::vector<PictureRect> captions{caption_rect::kHumidityRatio, caption_rect::kDailyTemperature,
                                            caption_rect::kDailyHumidity, caption_rect::kMeanMaximumHumidity,
                                            caption_rect::kMeanHumidity,  caption_rect::kMeanMinimumHumidity,
                                            caption_rect::kIrradiation};
    const QImage& picture = pictures_->CaptionGlyphImage;
    for (const PictureRect& rect : captions) {
        EXPECT_GT(CountInk(picture, rect), 20) << "caption at column " << rect.Left;
    }
    for (int row = 0; row < picture.height(); ++row) {
        for (int column = 0; column < picture.width(); ++column) {
            const Colour colour = PicturePoint(picture, column, row);
            ASSERT_TRUE(colour == kBlack || colour == kWhite) << column << ", " << row;
            if (colour != kBlack) continue;
            bool placed = false;
            for (const PictureRect& rect : captions) placed = placed || Inside(rect, column, row);
            ASSERT_TRUE(placed) << "stray ink at " << column << ", " << row;
        }
    }
    EXPECT_EQ(CountInk(picture, caption_rect::kMonthlyTemperature),
              CountInk(picture, caption_rect::kDailyTemperature));
    EXPECT_EQ(CountInk(picture, caption_rect::kMonthlyHumidity),
              CountInk(picture, caption_rect::kDailyHumidity));
}

// Column 30 maps speeds to colours: every row must be a real colour (not the
// black of outlines or the white of the panel) and the colours must grow
// lighter from 0 m/s upwards, so that no two speeds share a colour and the
// order reads the same in grey.
TEST_F(PictureResourcesTest, WindColourScaleGrowsStrictlyLighterFromZeroToTheTopSpeed) {
    const QImage& picture = pictures_->WindLegendImage;
    double previous = -1.0;
    for (int row = wind_legend::kZeroSpeedRow; row >= wind_legend::kTopSpeedRow; --row) {
        const Colour colour = PicturePoint(picture, wind_legend::kScaleColumn, row);
        ASSERT_NE(colour, kBlack) << row;
        ASSERT_NE(colour, kWhite) << row;
        EXPECT_GT(Lightness(colour), previous) << "row " << row;
        previous = Lightness(colour);
    }
    EXPECT_GT(CountInk(picture, wind_legend::kFrequencyCaption), 20);
    EXPECT_GT(CountInk(picture, wind_legend::kColourBar), 20)
        << "the bar carries its speed caption and outline";
}

// A 4 x 3 picture: black, white and a colour, to copy onto a canvas.
QImage SmallPicture() {
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(qRgb(255, 255, 255));
    picture.setPixel(1, 1, qRgb(0, 0, 0));
    picture.setPixel(2, 1, qRgb(0, 0, 0));
    picture.setPixel(3, 2, qRgb(10, 200, 30));
    return picture;
}

TEST(PictureCopy, BlackCopyPaintsOnlyBlackPixelsInTheForegroundAndAllCopyPaintsEveryColour) {
    const QImage picture = SmallPicture();
    const PictureRect whole{0, 0, 3, 2};
    const Colour background = RGB(90, 90, 90);
    ChartCanvas canvas;
    canvas.ForeColor = RGB(200, 0, 0);
    canvas.DrawWidth = 3;  // a picture copy is pixel for pixel whatever the pen
    canvas.FilledBox(0, 0, 40, 40, background);
    CopyBlackPixels(canvas, picture, whole, 10, 20);
    CopyAllPixels(canvas, picture, {1, 1, 3, 2}, 30, 20);
    struct Probe {
        int X, Y;
        Colour Expected;
    };
    for (const Probe& probe : std::vector<Probe>{{11, 21, RGB(200, 0, 0)},
                                                 {12, 21, RGB(200, 0, 0)},
                                                 {10, 20, background},
                                                 {13, 22, background},
                                                 {11, 22, background},
                                                 {30, 20, kBlack},
                                                 {31, 20, kBlack},
                                                 {32, 20, kWhite},
                                                 {30, 21, kWhite},
                                                 {32, 21, RGB(10, 200, 30)},
                                                 {33, 21, background},
                                                 {29, 20, background}}) {
        EXPECT_EQ(canvas.Point(probe.X, probe.Y), probe.Expected) << probe.X << ", " << probe.Y;
    }
    EXPECT_EQ(canvas.DrawWidth, 3);
}

}  // namespace
}  // namespace klimora
