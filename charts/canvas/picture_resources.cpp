#include "charts/canvas/picture_resources.h"

namespace klimora {
namespace {

QImage LoadExact(const char* path) {
    // RGB32 keeps every colour exactly as stored, whatever format the PNG used.
    return QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_RGB32);
}

// Visits every pixel of a rectangle with its offset from the top-left
// corner. Pictures are copied pixel for pixel, so the pen is one pixel wide
// meanwhile whatever width the chart had set.
template <typename PixelAction>
void ForEachPixel(ChartCanvas& canvas, const QImage& picture, const PictureRect& source, PixelAction action) {
    const int savedWidth = canvas.DrawWidth;
    canvas.DrawWidth = 1;
    for (int row = source.Top; row <= source.Bottom; ++row) {
        for (int column = source.Left; column <= source.Right; ++column) {
            const Colour colour = PicturePoint(picture, column, row);
            if (colour >= 0) action(column - source.Left, row - source.Top, colour);
        }
    }
    canvas.DrawWidth = savedWidth;
}

}  // namespace

PictureResources LoadPictureResources() {
    return {LoadExact(":/pictures/caption-glyphs.png"), LoadExact(":/pictures/wind-legend.png")};
}

Colour PicturePoint(const QImage& picture, int column, int row) {
    if (column < 0 || row < 0 || column >= picture.width() || row >= picture.height()) return -1;
    return FromQRgb(picture.pixel(column, row));
}

void CopyBlackPixels(ChartCanvas& canvas, const QImage& picture, const PictureRect& source, float left,
                     float top) {
    ForEachPixel(canvas, picture, source, [&](int dx, int dy, Colour colour) {
        if (colour == kBlack) canvas.PSet(left + static_cast<float>(dx), top + static_cast<float>(dy));
    });
}

void CopyAllPixels(ChartCanvas& canvas, const QImage& picture, const PictureRect& source, float left,
                   float top) {
    ForEachPixel(canvas, picture, source, [&](int dx, int dy, Colour colour) {
        canvas.PSet(left + static_cast<float>(dx), top + static_cast<float>(dy), colour);
    });
}

}  // namespace klimora
