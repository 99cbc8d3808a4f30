// Draws the pictures of the window's own controls into a folder: the four
// toolbar buttons (normal and pressed), the chart-only toggle (off and on)
// and the window icon. Usage: klimora-make-shell-pictures OUTPUT_DIR
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <iostream>

#include "core/angles.h"

namespace {

// Button size in pixels; every glyph draws in this space, with its shapes placed between about y
// 34 and y 62.
constexpr int kButtonWidth = 30;
constexpr int kButtonHeight = 96;
// Four grey levels give the raised look: the face fills each image, light and dark outline the
// bevel, and shadow draws its inner line.
const QColor kFace(212, 208, 200);
const QColor kLight(255, 255, 255);
const QColor kShadow(128, 128, 128);
const QColor kDark(64, 64, 64);

using Glyph = std::function<void(QPainter&)>;

// Draws a two-pixel frame on the edge of area. The outer line is light on the top and left and
// dark on the bottom and right when raised, and swapped when sunken. The inner shadow line goes
// bottom-right when raised and top-left when sunken.
void DrawBevel(QPainter& painter, QRect area, bool sunken) {
    const QColor topLeft = sunken ? kDark : kLight;
    const QColor bottomRight = sunken ? kLight : kDark;
    painter.setPen(topLeft);
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());
    painter.setPen(kShadow);
    const QRect inner = area.adjusted(1, 1, -1, -1);
    if (sunken) {
        painter.drawLine(inner.topLeft(), inner.topRight());
        painter.drawLine(inner.topLeft(), inner.bottomLeft());
    } else {
        painter.drawLine(inner.bottomLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomRight());
    }
}

// Psychrometric curves: saturation and two humidity curves over an axis.
void BioclimaticGlyph(QPainter& painter) {
    painter.setPen(QPen(QColor(0, 0, 160), 1));
    painter.drawLine(5, 60, 24, 60);
    painter.drawLine(24, 60, 24, 34);
    for (int curve = 1; curve <= 3; ++curve) {
        QPainterPath path({5.0, 60.0});
        for (int x = 5; x <= 22; ++x) {
            // Each curve rises with the square of the distance along x, scaled by its number:
            // curve 3 at x 22 gives y = 60 - 24 = 36, just under the axis top at 34.
            const double y = 60.0 - curve * 8.0 * std::pow((x - 5) / 17.0, 2.0);
            path.lineTo(x, y);
        }
        painter.setPen(curve == 3 ? QColor(192, 0, 0) : QColor(0, 0, 160));
        painter.drawPath(path);
    }
}

// Monthly bars with a humidity line.
void MonthlyGlyph(QPainter& painter) {
    // Six bars, two pixels wide and three apart, stand on y 62, so bar 3 with height 22 covers y
    // 40 to 61.
    const int heights[] = {8, 13, 18, 22, 17, 11};
    for (int bar = 0; bar < 6; ++bar) {
        painter.fillRect(5 + bar * 3, 62 - heights[bar], 2, heights[bar], QColor(192, 0, 0));
    }
    painter.setPen(QColor(0, 0, 192));
    painter.drawPolyline(QPolygon({{5, 40}, {9, 44}, {13, 47}, {17, 46}, {21, 42}, {24, 38}}));
}

// A wind rose: spokes and petals of different lengths.
void WindRoseGlyph(QPainter& painter) {
    const QPoint centre(15, 48);
    const int lengths[] = {11, 5, 8, 4, 6, 3, 12, 5};
    for (int sector = 0; sector < 8; ++sector) {
        // Sectors step 45 degrees clockwise from straight up. Sine gives x, and cosine is
        // subtracted for y because screen y grows downward, so sector 2 with length 8 ends at (23,
        // 48).
        const double angle = sector * klimora::kPi / 4.0;
        const QPoint tip(centre.x() + static_cast<int>(std::lround(lengths[sector] * std::sin(angle))),
                         centre.y() - static_cast<int>(std::lround(lengths[sector] * std::cos(angle))));
        painter.setPen(QPen(QColor(0, 128, 0), 2));
        painter.drawLine(centre, tip);
    }
    painter.setPen(kDark);
    painter.setBrush(Qt::NoBrush);
    // The circle's radius of 12 equals the longest spoke, so sector 6 just reaches it.
    painter.drawEllipse(centre, 12, 12);
}

// The sun over a horizon arc.
void SolarGlyph(QPainter& painter) {
    painter.setPen(kDark);
    // Qt arc angles are in sixteenths of a degree, so 180 * 16 draws the upper half of a circle
    // centred at (15, 48), on the horizon line.
    painter.drawArc(QRect(3, 36, 24, 24), 0, 180 * 16);
    painter.drawLine(3, 48, 27, 48);
    painter.setPen(QColor(255, 160, 0));
    painter.setBrush(QColor(255, 200, 0));
    painter.drawEllipse(QPoint(15, 41), 4, 4);
}

// The bevel is drawn before any shift. A pressed button then moves its glyph one pixel right and
// down so it looks pushed in, and no antialiasing keeps lines on whole pixels.
QImage ToolbarButton(const Glyph& glyph, bool pressed) {
    QImage image(kButtonWidth, kButtonHeight, QImage::Format_RGB32);
    image.fill(kFace);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawBevel(painter, image.rect(), pressed);
    if (pressed) painter.translate(1, 1);
    glyph(painter);
    return image;
}

// A 16-pixel check box: a white well in a sunken frame, with a two-pixel tick when on.
QImage ChartOnlyToggle(bool on) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(kFace);
    QPainter painter(&image);
    painter.fillRect(2, 2, 12, 12, Qt::white);
    DrawBevel(painter, QRect(1, 1, 14, 14), true);
    if (on) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawPolyline(QPolygon({{4, 8}, {7, 11}, {12, 4}}));
    }
    return image;
}

QImage WindowIcon() {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(kFace);
    QPainter painter(&image);
    // The solar glyph spans y 36 to 60 in button space. Shifting up 32 puts it at 4 to 28 inside
    // the 32-pixel icon, and one pixel right moves x 3 to 27 over to 4 to 28.
    painter.translate(1, -32);
    SolarGlyph(painter);
    return image;
}

// On failure the path goes to stderr and false is returned; the caller keeps going, so every
// picture is still attempted.
bool Save(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (image.save(path, "PNG")) return true;
    std::cerr << "cannot write " << path.toStdString() << "\n";
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Picks the offscreen platform unless the caller set one, so no display is needed; this must
    // happen before QGuiApplication is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "Usage: klimora-make-shell-pictures OUTPUT_DIR\n";
        return 1;
    }
    const QDir folder(argv[1]);
    const Glyph glyphs[] = {BioclimaticGlyph, MonthlyGlyph, WindRoseGlyph, SolarGlyph};
    bool saved = true;
    // Files are numbered 0 to 3 in glyph order: bioclimatic, monthly, wind rose, solar.
    for (int button = 0; button < 4; ++button) {
        // &= keeps saved false after any failure, yet Save still runs for each later file, unlike
        // && which would skip it.
        saved &=
            Save(ToolbarButton(glyphs[button], false), folder, QString("toolbar_%1_normal.png").arg(button));
        saved &=
            Save(ToolbarButton(glyphs[button], true), folder, QString("toolbar_%1_pressed.png").arg(button));
    }
    saved &= Save(ChartOnlyToggle(false), folder, "chart_only_off.png");
    saved &= Save(ChartOnlyToggle(true), folder, "chart_only_on.png");
    saved &= Save(WindowIcon(), folder, "klimora.png");
    // The exit status is 1 if any picture could not be written.
    return saved ? 0 : 1;
}
