// klimora-resource-maker: draws the two picture resources that the charts
// read pixel by pixel, the vertical axis captions (caption-glyphs.png) and
// the wind-speed colour bar with the frequency caption (wind-legend.png),
// and writes them as PNG files into the folder given on the command line.

#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <optional>

#include "charts/canvas/chart_canvas.h"
#include "charts/canvas/picture_resources.h"

namespace klimora {
namespace {

const QRgb kInk = qRgb(0, 0, 0);
const QRgb kPaper = qRgb(255, 255, 255);

struct Caption {
    const char* Text;
    PictureRect Place;
    float PointSize;
};

// Each caption fits the narrowest rectangle any chart reads it through.
const std::array<Caption, 7> kAxisCaptions{{
    {"Humidity ratio (g/kg)", caption_rect::kHumidityRatio, 8.0F},
    {"Temperature (\u00B0C)", caption_rect::kDailyTemperature, 8.0F},
    {"Relative humidity (%)", caption_rect::kDailyHumidity, 8.0F},
    {"Mean max. RH", caption_rect::kMeanMaximumHumidity, 7.0F},
    {"Mean", caption_rect::kMeanHumidity, 7.0F},
    {"Mean min. RH", caption_rect::kMeanMinimumHumidity, 7.0F},
    {"Global and direct irradiation (kWh/m\u00B2)", caption_rect::kIrradiation, 8.0F},
}};

constexpr PictureRect kSpeedCaption{4, 3, 14, 143};
const std::array<Caption, 2> kWindCaptions{{
    {"Wind speed (m/s)", kSpeedCaption, 8.0F},
    {"Frequency (%)", wind_legend::kFrequencyCaption, 8.0F},
}};

// The bar's colour stripe and its black side lines, inside the colour bar
// rectangle; the tick marks point at the speed labels the wind rose prints
// right of the bar, one every 14 rows up from 0 m/s.
constexpr int kStripeLeft = 22;
constexpr int kStripeRight = 38;
constexpr int kTickLength = 3;
constexpr int kTickSpacing = 14;

// Horizontal text drawn with the chart font, as ink on paper, cropped to its
// ink.
QImage RenderHorizontalText(const Caption& caption) {
    ChartCanvas canvas(600, 60);
    canvas.FontSize = caption.PointSize;
    canvas.CurrentX = 10.0F;
    canvas.CurrentY = 10.0F;
    canvas.PrintText(QString::fromUtf8(caption.Text));
    const QImage image = canvas.Image();
    QRect ink;
    for (int y = kPanelFrame; y < image.height() - kPanelFrame; ++y) {
        for (int x = kPanelFrame; x < image.width() - kPanelFrame; ++x) {
            if (image.pixel(x, y) != kPaper) ink |= QRect(x, y, 1, 1);
        }
    }
    return image.copy(ink);
}

// Draws a caption turned a quarter left (reading upwards), its ink centred
// in its rectangle; fails when the ink does not fit.
bool DrawVerticalCaption(QImage& picture, const Caption& caption) {
    const QImage text = RenderHorizontalText(caption);
    const PictureRect& place = caption.Place;
    if (text.height() > place.Width() || text.width() > place.Height()) {
        std::cerr << "caption '" << caption.Text << "' (" << text.width() << " x " << text.height()
                  << ") does not fit its " << place.Height() << " x " << place.Width() << " rectangle\n";
        return false;
    }
    const int left = place.Left + (place.Width() - text.height()) / 2;
    const int bottom = place.Bottom - (place.Height() - text.width()) / 2;
    for (int u = 0; u < text.width(); ++u) {
        for (int v = 0; v < text.height(); ++v) {
            if (text.pixel(u, v) != kPaper) picture.setPixel(left + v, bottom - u, kInk);
        }
    }
    return true;
}

QImage BlankPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(kPaper);
    return picture;
}

// A viridis-like scale from dark violet (0) through blue and green to yellow
// (1): its lightness rises steadily and it stays readable for the common
// kinds of colour blindness.
QRgb ScaleColour(double fraction) {
    static constexpr std::array<std::array<int, 3>, 9> kStops{{{68, 1, 84},
                                                               {72, 40, 120},
                                                               {62, 73, 137},
                                                               {49, 104, 142},
                                                               {38, 130, 142},
                                                               {31, 158, 137},
                                                               {53, 183, 121},
                                                               {110, 206, 88},
                                                               {253, 231, 37}}};
    const double position = std::clamp(fraction, 0.0, 1.0) * (kStops.size() - 1);
    const auto lower = static_cast<std::size_t>(std::min(std::floor(position), kStops.size() - 2.0));
    const double weight = position - static_cast<double>(lower);
    std::array<int, 3> channel{};
    for (std::size_t c = 0; c < 3; ++c) {
        channel[c] = static_cast<int>(
            std::lround(kStops[lower][c] + weight * (kStops[lower + 1][c] - kStops[lower][c])));
    }
    return qRgb(channel[0], channel[1], channel[2]);
}

void DrawColourBar(QImage& picture) {
    using namespace wind_legend;
    const double span = kZeroSpeedRow - kTopSpeedRow;
    for (int row = kTopSpeedRow; row <= kZeroSpeedRow; ++row) {
        const QRgb colour = ScaleColour((kZeroSpeedRow - row) / span);
        for (int column = kStripeLeft; column <= kStripeRight; ++column)
            picture.setPixel(column, row, colour);
        picture.setPixel(kStripeLeft - 1, row, kInk);
        picture.setPixel(kStripeRight + 1, row, kInk);
    }
    for (int row = kZeroSpeedRow - kTickSpacing; row > kTopSpeedRow; row -= kTickSpacing) {
        for (int column = kStripeRight + 2; column < kStripeRight + 2 + kTickLength; ++column) {
            picture.setPixel(column, row, kInk);
        }
    }
}

template <std::size_t N>
std::optional<QImage> DrawCaptions(QImage picture, const std::array<Caption, N>& captions) {
    for (const Caption& caption : captions) {
        if (!DrawVerticalCaption(picture, caption)) return std::nullopt;
    }
    return picture;
}

bool Save(const std::optional<QImage>& picture, const QString& path) {
    if (!picture || !picture->save(path, "PNG")) {
        std::cerr << "could not write " << path.toStdString() << "\n";
        return false;
    }
    return true;
}

}  // namespace
}  // namespace klimora

int main(int argc, char* argv[]) {
    using namespace klimora;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "Usage: klimora-resource-maker OUTPUT_FOLDER\n";
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + "/";
    QImage windLegend = BlankPicture(kWindLegendImageWidth, kWindLegendImageHeight);
    DrawColourBar(windLegend);
    const bool saved =
        Save(DrawCaptions(BlankPicture(kCaptionGlyphImageWidth, kCaptionGlyphImageHeight), kAxisCaptions),
             folder + "caption-glyphs.png") &&
        Save(DrawCaptions(windLegend, kWindCaptions), folder + "wind-legend.png");
    return saved ? 0 : 1;
}
