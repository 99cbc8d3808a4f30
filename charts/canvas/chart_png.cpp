#include "charts/canvas/chart_png.h"

#include <QBuffer>
#include <QImageWriter>
#include <array>
#include <cstdint>

#include "data/files/whole_file.h"

namespace klimora {
namespace {

constexpr int kPaletteLimit = 256;
// Qt maps a PNG quality of q to zlib level (100 - q) * 9 / 91: 80 gives
// level 1, the fastest that still compresses.
constexpr int kFastPngQuality = 80;

// An open-addressing table from a colour to its palette index, large enough
// to stay sparse with the 256 colours it may hold.
class PaletteIndex {
public:
    PaletteIndex() { slots_.fill(kEmpty); }

    // The index of a colour, added when new; -1 once the palette is full.
    int IndexOf(QRgb rgb) {
        std::uint32_t slot = (rgb * 2654435761U) >> (32 - kSlotBits);
        while (slots_[slot] != kEmpty) {
            if (colours_[slots_[slot]] == rgb) return slots_[slot];
            slot = (slot + 1) & (kSlotCount - 1);
        }
        if (colours_.size() == kPaletteLimit) return -1;
        slots_[slot] = static_cast<std::int16_t>(colours_.size());
        colours_.push_back(rgb);
        return slots_[slot];
    }

    const QList<QRgb>& Colours() const { return colours_; }

private:
    static constexpr int kSlotBits = 10;
    static constexpr std::uint32_t kSlotCount = 1U << kSlotBits;
    static constexpr std::int16_t kEmpty = -1;
    std::array<std::int16_t, kSlotCount> slots_{};
    QList<QRgb> colours_;
};

}  // namespace

QImage IndexedWhenFewColours(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    PaletteIndex palette;
    QRgb last = 0;
    int lastIndex = -1;
    const int width = rgb.width(), height = rgb.height();
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < width; ++x) {
            if (lastIndex < 0 || in[x] != last) {
                last = in[x];
                lastIndex = palette.IndexOf(last);
                if (lastIndex < 0) return image;
            }
            out[x] = static_cast<uchar>(lastIndex);
        }
    }
    indexed.setColorTable(palette.Colours());
    indexed.setDotsPerMeterX(image.dotsPerMeterX());
    indexed.setDotsPerMeterY(image.dotsPerMeterY());
    return indexed;
}

QByteArray EncodeChartPng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(kFastPngQuality);
    writer.write(IndexedWhenFewColours(image));
    return bytes;
}

std::optional<std::string> SaveChartPng(const QImage& image, const QString& path) {
    const QByteArray bytes = EncodeChartPng(image);
    if (bytes.isEmpty()) return "the picture could not be encoded";
    return WriteWholeFile(path.toStdString(), std::string_view(bytes.constData(), bytes.size()));
}

}  // namespace klimora
