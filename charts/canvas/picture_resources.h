#pragma once

#include <QImage>

#include "charts/canvas/chart_canvas.h"
#include "core/colour.h"

namespace klimora {

// A rectangle of a picture resource, both corners included.
struct PictureRect {
    int Left;
    int Top;
    int Right;
    int Bottom;

    constexpr int Width() const { return Right - Left + 1; }
    constexpr int Height() const { return Bottom - Top + 1; }
};

// Where the vertical axis captions lie in the CaptionGlyphImage. Every
// caption ends at row 328 and reads from bottom to top. The monthly chart
// reads the temperature and humidity captions one column wider than the
// daily charts; the captions themselves fit the narrower rectangle.
namespace caption_rect {
inline constexpr PictureRect kHumidityRatio{10, 134, 20, 328};
inline constexpr PictureRect kMonthlyTemperature{26, 204, 37, 328};
inline constexpr PictureRect kDailyTemperature{26, 204, 36, 328};
inline constexpr PictureRect kMonthlyHumidity{43, 215, 54, 328};
inline constexpr PictureRect kDailyHumidity{43, 215, 53, 328};
inline constexpr PictureRect kMeanMaximumHumidity{61, 256, 69, 328};
inline constexpr PictureRect kMeanHumidity{74, 303, 82, 328};
inline constexpr PictureRect kMeanMinimumHumidity{87, 259, 95, 328};
inline constexpr PictureRect kIrradiation{100, 78, 110, 328};
}  // namespace caption_rect

inline constexpr int kCaptionGlyphImageWidth = 120;
inline constexpr int kCaptionGlyphImageHeight = 340;

// The WindLegendImage: the speed colour bar as shown on the wind rose (its
// colour scale in column 30, from the top speed at row 3 down to 0 m/s at
// row 143) and the caption of the frequency axis.
namespace wind_legend {
inline constexpr PictureRect kColourBar{2, 3, 44, 143};
inline constexpr PictureRect kFrequencyCaption{62, 10, 72, 138};
inline constexpr int kScaleColumn = 30;
inline constexpr int kTopSpeedRow = 3;
inline constexpr int kZeroSpeedRow = 143;
}  // namespace wind_legend

inline constexpr int kWindLegendImageWidth = 80;
inline constexpr int kWindLegendImageHeight = 150;

// The two pictures that the charts read pixel by pixel, decoded into exact
// 24-bit colours. They are embedded in the program, so they load the same
// from any working directory.
struct PictureResources {
    QImage CaptionGlyphImage;
    QImage WindLegendImage;
};

PictureResources LoadPictureResources();

// The colour of a picture's pixel, or -1 outside the picture.
Colour PicturePoint(const QImage& picture, int column, int row);

// Copies the pure black pixels of a picture rectangle onto the canvas in its
// ForeColor, the rectangle's top-left pixel landing on (left, top); every
// other pixel is skipped.
void CopyBlackPixels(ChartCanvas& canvas, const QImage& picture, const PictureRect& source, float left,
                     float top);

// Copies every pixel of a picture rectangle onto the canvas with its own
// colour, the rectangle's top-left pixel landing on (left, top).
void CopyAllPixels(ChartCanvas& canvas, const QImage& picture, const PictureRect& source, float left,
                   float top);

}  // namespace klimora
