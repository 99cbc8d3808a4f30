#include "charts/canvas/chart_png.h"

#include <gtest/gtest.h>

#include "charts/canvas/chart_canvas.h"
#include "tests/support/test_paths.h"

namespace klimora {
namespace {

// An image of exactly `colours` colours, neighbouring pixels different.
QImage ImageWithColours(int colours) {
    QImage image(97, 61, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int i = (y * image.width() + x) % colours;
            image.setPixel(x, y, qRgb(i & 0xFF, 100 + (i >> 8) * 40, (i * 7) & 0xFF));
        }
    }
    return image;
}

// A chart panel with text, lines and boxes in a few colours.
QImage DrawnPanel() {
    ChartCanvas canvas;
    canvas.FilledBox(10, 10, 200, 120, RGB(25, 192, 255));
    canvas.DrawWidth = 2;
    canvas.Line(5, 300, 600, 20, RGB(220, 82, 10));
    canvas.DrawWidth = 1;
    canvas.CurrentX = 250;
    canvas.CurrentY = 200;
    canvas.PrintText("Dry Bulb Temperature 23.5");
    return canvas.Image();
}

// The colour type byte of a PNG's header: 2 for RGB, 3 for a palette.
int PngColourType(const QByteArray& png) {
    return static_cast<unsigned char>(png.at(25));
}

void ExpectSameColours(const QImage& written, const QImage& original) {
    ASSERT_EQ(written.size(), original.size());
    const QImage a = written.convertToFormat(QImage::Format_RGB32);
    const QImage b = original.convertToFormat(QImage::Format_RGB32);
    int different = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) different += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    }
    EXPECT_EQ(different, 0);
}

// Up to 256 colours the PNG has a palette; every pixel reads back to its
// exact 24-bit colour either way.
TEST(ChartPngTest, FewColoursGoIntoAPaletteAndEveryPixelReadsBackExactly) {
    const struct {
        const char* Name;
        QImage Image;
        int ColourType;
    } cases[] = {
        {"one colour", ImageWithColours(1), 3},
        {"256 colours", ImageWithColours(256), 3},
        {"257 colours", ImageWithColours(257), 2},
        {"a drawn panel", DrawnPanel(), 3},
    };
    for (const auto& [name, image, colourType] : cases) {
        SCOPED_TRACE(name);
        const QByteArray png = EncodeChartPng(image);
        ASSERT_GT(png.size(), 26);
        EXPECT_EQ(PngColourType(png), colourType);
        ExpectSameColours(QImage::fromData(png, "PNG"), image);
    }
}

TEST(ChartPngTest, SavedChartReadsBackAndAFailedSaveLeavesNothing) {
    const auto folder = test::FreshTempDir("chart-png");
    const QImage panel = DrawnPanel();
    const QString path = QString::fromStdString((folder / "solar.png").string());
    EXPECT_EQ(SaveChartPng(panel, path), std::nullopt);
    ExpectSameColours(QImage(path), panel);

    const QString cut = QString::fromStdString((folder / "cut.png").string());
    std::optional<std::string> fault;
    {
        const test::FileSizeLimit limit(1000);
        fault = SaveChartPng(panel, cut);
    }
    EXPECT_TRUE(fault.has_value());
    EXPECT_EQ(test::FolderEntries(folder), std::vector<std::string>{"solar.png"});
}

}  // namespace
}  // namespace klimora
