#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "core/colour.h"

namespace klimora {

// The size of every chart panel and of the copy buffer.
constexpr int kChartPanelWidth = 622;
constexpr int kChartPanelHeight = 415;
// Width of the sunken frame around a panel's drawable area.
constexpr int kPanelFrame = 2;

enum class PenStyle { Solid = 0, Dotted = 2 };

// A retained raster drawing surface. Everything drawn stays in an off-screen
// image that can be read back pixel by pixel. Coordinates are pixels with the
// origin at the top-left corner of the drawable area, which lies inside a
// two-pixel sunken frame. No antialiasing: every pixel holds exactly the
// colour that was drawn, so Point returns it unchanged.
class ChartCanvas {
public:
    ChartCanvas(int width = kChartPanelWidth, int height = kChartPanelHeight);

    float Width() const { return static_cast<float>(width_); }
    float Height() const { return static_cast<float>(height_); }

    // Drawing state; persists between redraws.
    float CurrentX = 0.0F;
    float CurrentY = 0.0F;
    Colour ForeColor = kBlack;
    Colour BackColor = kWhite;
    int DrawWidth = 1;
    PenStyle DrawStyle = PenStyle::Solid;
    float FontSize = 8.0F;
    bool FontBold = false;

    // Background bitmap, shown at once and again after every Cls; a null
    // image removes it.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

    void Cls();
    void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour = {});
    void LineTo(float x2, float y2, std::optional<Colour> colour = {});
    void Box(float x1, float y1, float x2, float y2, std::optional<Colour> colour = {});
    void FilledBox(float x1, float y1, float x2, float y2, Colour colour);
    // Fills the inside of a path (its own fill rule) with one colour: a
    // pixel is filled when its centre lies inside.
    void FilledPath(const QPainterPath& path, Colour colour);
    void PSet(float x, float y, std::optional<Colour> colour = {});
    void Circle(float x, float y, float radius);
    // A path through whole drawable pixels, as PSet at the first pixel and
    // LineTo each next pixel in that pixel's colour would draw it, without
    // the work those do per call.
    struct PathPixel {
        int X;
        int Y;
        Colour Ink;
    };
    void PixelPath(std::span<const PathPixel> pixels);
    // The colour of a drawable pixel, or -1 outside the drawable area.
    Colour Point(float x, float y) const;
    void PrintText(const QString& text);
    void PrintText(const QString& first, const QString& second);
    float TextWidth(const QString& text) const;
    float TextHeight(const QString& text) const;
    // A copy of the whole panel, frame included.
    QImage Image() const { return image_.copy(); }
    // The panel's image without copying, for fast read-only access.
    const QImage& RetainedImage() const { return image_; }

    // The font that text is drawn with at the current FontSize and FontBold.
    const QFont& CurrentFont() const;

private:
    void DrawFrame();
    void SetPixel(int x, int y, QRgb rgb);
    void StampDot(int x, int y, QRgb rgb);
    void StampRun(int x1, int x2, int y, QRgb rgb);
    void DrawSegment(int x1, int y1, int x2, int y2, QRgb rgb);
    void DrawDottedSegment(int x1, int y1, int x2, int y2, QRgb rgb);
    void DrawHorizontalRun(int x1, int x2, int y, QRgb rgb);
    QRgb PenColour(std::optional<Colour> colour) const;
    // Start of the drawable row y, for direct writes. Valid until the next
    // public operation; BeginPixelWrites refreshes it.
    QRgb* DrawableRow(int y) { return drawable_ + static_cast<qsizetype>(y) * stride_; }
    void BeginPixelWrites();

    int width_;
    int height_;
    QImage image_;
    QImage picture_;
    // The font and metrics of the last FontSize and FontBold used: building a
    // QFont for every text call costs more than drawing the text.
    struct FontCache {
        float size = -1.0F;
        bool bold = false;
        QFont font;
        std::optional<QFontMetricsF> metrics;
    };
    const FontCache& CurrentFontCache() const;
    mutable FontCache fontCache_;

    // The pixels of the pen's round dot, row by row: a row offset from the
    // dot's centre and the first and last column offsets it covers.
    struct DotRow {
        int Dy;
        int First;
        int Last;
    };
    const std::vector<DotRow>& DotRows();
    std::vector<DotRow> dotRows_;
    int dotRowsWidth_ = 0;  // the DrawWidth that dotRows_ was made for

    QRgb* drawable_ = nullptr;  // pixel (0, 0) of the drawable area
    qsizetype stride_ = 0;      // pixels per image row
};

// Converts between the integer colour of the charts and Qt's pixel value.
QRgb ToQRgb(Colour colour);
Colour FromQRgb(QRgb rgb);

// Rounds a drawing coordinate to the nearest whole pixel.
int ToPixel(float coordinate);

}  // namespace klimora
