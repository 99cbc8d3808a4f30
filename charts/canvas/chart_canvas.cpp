#include "charts/canvas/chart_canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "charts/canvas/chart_font.h"
#include "charts/canvas/vector_state.h"

namespace klimora {
namespace {

// 3780 dots per metre is 96 dots per inch: point sizes map to the same pixel
// sizes on every machine.
constexpr int kDotsPerMetre96Dpi = 3780;

// Bresenham's walk over the pixels of a segment, both end points included.
class SegmentWalk {
public:
    SegmentWalk(int x1, int y1, int x2, int y2)
        : X(x1),
          Y(y1),
          endX_(x2),
          endY_(y2),
          dx_(std::abs(x2 - x1)),
          dy_(-std::abs(y2 - y1)),
          stepX_(x1 < x2 ? 1 : -1),
          stepY_(y1 < y2 ? 1 : -1),
          error_(dx_ + dy_) {}

    bool AtEnd() const { return X == endX_ && Y == endY_; }

    void Step() {
        const int twice = 2 * error_;
        if (twice >= dy_) {
            error_ += dy_;
            X += stepX_;
        }
        if (twice <= dx_) {
            error_ += dx_;
            Y += stepY_;
        }
    }

    int X;
    int Y;

private:
    int endX_, endY_;
    int dx_, dy_;
    int stepX_, stepY_;
    int error_;
};

}  // namespace

QRgb ToQRgb(Colour colour) {
    return qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

Colour FromQRgb(QRgb rgb) {
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

int ToPixel(float coordinate) {
    // Halves round to even, as every conversion to an integer does; values
    // that are not finite or absurdly far away land well outside any panel.
    constexpr float kFarAway = 1.0e6F;
    if (!(std::fabs(coordinate) < kFarAway)) return coordinate > 0.0F ? 1000000 : -1000000;
    // Adding 1.5 x 2^23 leaves no fraction bits below the units, so the sum
    // is rounded to a whole number half to even (the machine's rounding)
    // and the subtraction is exact: nearbyint without the library call,
    // for every |coordinate| below 2^22. Charts convert every point so.
    constexpr float kRoundingShift = 12582912.0F;
    return static_cast<int>((coordinate + kRoundingShift) - kRoundingShift);
}

ChartCanvas::ChartCanvas(int width, int height)
    : width_(width), height_(height), image_(width, height, QImage::Format_RGB32) {
    image_.setDotsPerMeterX(kDotsPerMetre96Dpi);
    image_.setDotsPerMeterY(kDotsPerMetre96Dpi);
    image_.fill(ToQRgb(BackColor));
    DrawFrame();
    ClearUpperVectorState();
}

void ChartCanvas::DrawFrame() {
    // A sunken frame: dark on the top and left edges, light on the others.
    const QRgb outerDark = qRgb(128, 128, 128);
    const QRgb innerDark = qRgb(64, 64, 64);
    const QRgb outerLight = qRgb(255, 255, 255);
    const QRgb innerLight = qRgb(212, 208, 200);
    for (int x = 0; x < width_; ++x) {
        image_.setPixel(x, 0, outerDark);
        image_.setPixel(x, 1, innerDark);
        image_.setPixel(x, height_ - 1, outerLight);
        image_.setPixel(x, height_ - 2, innerLight);
    }
    for (int y = 0; y < height_; ++y) {
        image_.setPixel(0, y, outerDark);
        image_.setPixel(1, y, innerDark);
        image_.setPixel(width_ - 1, y, outerLight);
        image_.setPixel(width_ - 2, y, innerLight);
    }
}

QRgb ChartCanvas::PenColour(std::optional<Colour> colour) const {
    return ToQRgb(colour.value_or(ForeColor));
}

void ChartCanvas::BeginPixelWrites() {
    // bits() detaches the image should a copy of it still share its pixels,
    // so the cached pointer never writes into someone else's image.
    stride_ = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    drawable_ = reinterpret_cast<QRgb*>(image_.bits()) + kPanelFrame * stride_ + kPanelFrame;
}

void ChartCanvas::SetPixel(int x, int y, QRgb rgb) {
    if (x < 0 || y < 0 || x >= width_ - 2 * kPanelFrame || y >= height_ - 2 * kPanelFrame) return;
    DrawableRow(y)[x] = rgb;
}

void ChartCanvas::DrawHorizontalRun(int x1, int x2, int y, QRgb rgb) {
    if (y < 0 || y >= height_ - 2 * kPanelFrame) return;
    const int first = std::max(x1, 0);
    const int last = std::min(x2, width_ - 2 * kPanelFrame - 1);
    if (first > last) return;
    QRgb* row = DrawableRow(y);
    std::fill(row + first, row + last + 1, rgb);
}

const std::vector<ChartCanvas::DotRow>& ChartCanvas::DotRows() {
    if (dotRowsWidth_ == DrawWidth && !dotRows_.empty()) return dotRows_;
    dotRowsWidth_ = DrawWidth;
    dotRows_.clear();
    if (DrawWidth <= 1) {
        dotRows_.push_back({0, 0, 0});
        return dotRows_;
    }
    // A round dot of diameter DrawWidth; an even width is centred between
    // pixels, one half-pixel up and left of its pixel. Each row of a round
    // dot is one unbroken span.
    const int low = -(DrawWidth / 2);
    const int high = (DrawWidth - 1) / 2;
    const double centre = (DrawWidth % 2 == 0) ? 0.5 : 0.0;
    const double radiusSquared = (DrawWidth / 2.0) * (DrawWidth / 2.0);
    for (int dy = low; dy <= high; ++dy) {
        DotRow row{dy, high + 1, low - 1};
        for (int dx = low; dx <= high; ++dx) {
            const double ox = dx + centre;
            const double oy = dy + centre;
            if (ox * ox + oy * oy > radiusSquared) continue;
            row.First = std::min(row.First, dx);
            row.Last = std::max(row.Last, dx);
        }
        if (row.First <= row.Last) dotRows_.push_back(row);
    }
    return dotRows_;
}

void ChartCanvas::StampDot(int x, int y, QRgb rgb) {
    StampRun(x, x, y, rgb);
}

void ChartCanvas::StampRun(int x1, int x2, int y, QRgb rgb) {
    // Dots centred on x1..x2 of one row cover, on each row of the dot, one
    // span from the first dot's left edge to the last dot's right edge.
    for (const DotRow& row : DotRows()) DrawHorizontalRun(x1 + row.First, x2 + row.Last, y + row.Dy, rgb);
}

void ChartCanvas::DrawSegment(int x1, int y1, int x2, int y2, QRgb rgb) {
    if (DrawStyle == PenStyle::Dotted && DrawWidth <= 1) {
        DrawDottedSegment(x1, y1, x2, y2, rgb);
        return;
    }
    // The pixels the walk steps through on one row are stamped as one run:
    // one colour, so the order of the dots makes no difference.
    SegmentWalk walk(x1, y1, x2, y2);
    int runStart = walk.X;
    while (!walk.AtEnd()) {
        const int x = walk.X, y = walk.Y;
        walk.Step();
        if (walk.Y == y) continue;
        StampRun(std::min(runStart, x), std::max(runStart, x), y, rgb);
        runStart = walk.X;
    }
    StampRun(std::min(runStart, walk.X), std::max(runStart, walk.X), walk.Y, rgb);
}

void ChartCanvas::DrawDottedSegment(int x1, int y1, int x2, int y2, QRgb rgb) {
    // A one-pixel dotted pen paints every other pixel; a wider pen is always
    // solid (DrawSegment).
    SegmentWalk walk(x1, y1, x2, y2);
    for (int index = 0;; ++index) {
        if (index % 2 == 0) SetPixel(walk.X, walk.Y, rgb);
        if (walk.AtEnd()) break;
        walk.Step();
    }
}

void ChartCanvas::SetPicture(const QImage& picture) {
    picture_ = picture;
    if (!picture_.isNull()) {
        QPainter painter(&image_);
        painter.drawImage(0, 0, picture_);
    }
    ClearUpperVectorState();
}

void ChartCanvas::Cls() {
    if (!picture_.isNull()) {
        QPainter painter(&image_);
        painter.drawImage(0, 0, picture_);
    } else {
        image_.fill(ToQRgb(BackColor));
        DrawFrame();
    }
    ClearUpperVectorState();
    CurrentX = 0.0F;
    CurrentY = 0.0F;
}

void ChartCanvas::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) {
    BeginPixelWrites();
    DrawSegment(ToPixel(x1), ToPixel(y1), ToPixel(x2), ToPixel(y2), PenColour(colour));
    CurrentX = x2;
    CurrentY = y2;
}

void ChartCanvas::LineTo(float x2, float y2, std::optional<Colour> colour) {
    Line(CurrentX, CurrentY, x2, y2, colour);
}

void ChartCanvas::Box(float x1, float y1, float x2, float y2, std::optional<Colour> colour) {
    BeginPixelWrites();
    const QRgb rgb = PenColour(colour);
    const int left = ToPixel(x1), top = ToPixel(y1), right = ToPixel(x2), bottom = ToPixel(y2);
    DrawSegment(left, top, right, top, rgb);
    DrawSegment(right, top, right, bottom, rgb);
    DrawSegment(right, bottom, left, bottom, rgb);
    DrawSegment(left, bottom, left, top, rgb);
    CurrentX = x2;
    CurrentY = y2;
}

void ChartCanvas::FilledBox(float x1, float y1, float x2, float y2, Colour colour) {
    BeginPixelWrites();
    const int left = std::min(ToPixel(x1), ToPixel(x2));
    const int right = std::max(ToPixel(x1), ToPixel(x2));
    const int top = std::min(ToPixel(y1), ToPixel(y2));
    const int bottom = std::max(ToPixel(y1), ToPixel(y2));
    const QRgb rgb = ToQRgb(colour);
    for (int y = top; y <= bottom; ++y) DrawHorizontalRun(left, right, y, rgb);
    CurrentX = x2;
    CurrentY = y2;
}

void ChartCanvas::FilledPath(const QPainterPath& path, Colour colour) {
    {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setClipRect(kPanelFrame, kPanelFrame, width_ - 2 * kPanelFrame, height_ - 2 * kPanelFrame);
        // Pixel (x, y) of the drawable area covers x..x+1 in the painter's
        // coordinates, so its centre is where the charts' x lies.
        painter.translate(kPanelFrame + 0.5, kPanelFrame + 0.5);
        painter.fillPath(path, QColor(ToQRgb(colour)));
    }
    ClearUpperVectorState();
}

void ChartCanvas::PSet(float x, float y, std::optional<Colour> colour) {
    BeginPixelWrites();
    StampDot(ToPixel(x), ToPixel(y), PenColour(colour));
    CurrentX = x;
    CurrentY = y;
}

void ChartCanvas::Circle(float x, float y, float radius) {
    BeginPixelWrites();
    // Midpoint circle: eight symmetric points per step. A dotted one-pixel
    // pen keeps every other step.
    const int cx = ToPixel(x), cy = ToPixel(y);
    const QRgb rgb = ToQRgb(ForeColor);
    const bool dotted = DrawStyle == PenStyle::Dotted && DrawWidth <= 1;
    int px = ToPixel(radius), py = 0, decision = 1 - px;
    for (int index = 0; px >= py; ++index) {
        if (!dotted || index % 2 == 0) {
            for (const auto& [ox, oy] : {std::pair{px, py}, std::pair{py, px}}) {
                StampDot(cx + ox, cy + oy, rgb);
                StampDot(cx - ox, cy + oy, rgb);
                StampDot(cx + ox, cy - oy, rgb);
                StampDot(cx - ox, cy - oy, rgb);
            }
        }
        ++py;
        if (decision < 0) {
            decision += 2 * py + 1;
        } else {
            --px;
            decision += 2 * (py - px) + 1;
        }
    }
    CurrentX = x;
    CurrentY = y;
}

void ChartCanvas::PixelPath(std::span<const PathPixel> pixels) {
    if (pixels.empty()) return;
    BeginPixelWrites();
    StampDot(pixels.front().X, pixels.front().Y, ToQRgb(pixels.front().Ink));
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        DrawSegment(pixels[i - 1].X, pixels[i - 1].Y, pixels[i].X, pixels[i].Y, ToQRgb(pixels[i].Ink));
    }
    CurrentX = static_cast<float>(pixels.back().X);
    CurrentY = static_cast<float>(pixels.back().Y);
}

Colour ChartCanvas::Point(float x, float y) const {
    const int px = ToPixel(x), py = ToPixel(y);
    if (px < 0 || py < 0 || px >= width_ - 2 * kPanelFrame || py >= height_ - 2 * kPanelFrame) return -1;
    const auto* row = reinterpret_cast<const QRgb*>(image_.constScanLine(py + kPanelFrame));
    return FromQRgb(row[px + kPanelFrame]);
}

const ChartCanvas::FontCache& ChartCanvas::CurrentFontCache() const {
    if (fontCache_.size != FontSize || fontCache_.bold != FontBold) {
        fontCache_.size = FontSize;
        fontCache_.bold = FontBold;
        fontCache_.font = ChartFont(FontSize, FontBold);
        fontCache_.metrics.emplace(fontCache_.font, &image_);
    }
    return fontCache_;
}

const QFont& ChartCanvas::CurrentFont() const {
    return CurrentFontCache().font;
}

void ChartCanvas::PrintText(const QString& text) {
    const QFont& font = CurrentFontCache().font;
    const QFontMetricsF& metrics = *CurrentFontCache().metrics;
    {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setClipRect(kPanelFrame, kPanelFrame, width_ - 2 * kPanelFrame, height_ - 2 * kPanelFrame);
        painter.setFont(font);
        painter.setPen(QColor(ToQRgb(ForeColor)));
        const double baseline = ToPixel(CurrentY) + kPanelFrame + std::round(metrics.ascent());
        painter.drawText(QPointF(ToPixel(CurrentX) + kPanelFrame, baseline), text);
    }
    ClearUpperVectorState();
    CurrentX = 0.0F;
    CurrentY += static_cast<float>(std::round(metrics.height()));
}

void ChartCanvas::PrintText(const QString& first, const QString& second) {
    PrintText(first + second);
}

float ChartCanvas::TextWidth(const QString& text) const {
    return static_cast<float>(std::round(CurrentFontCache().metrics->horizontalAdvance(text)));
}

float ChartCanvas::TextHeight(const QString& /*text*/) const {
    return static_cast<float>(std::round(CurrentFontCache().metrics->height()));
}

}  // namespace klimora
