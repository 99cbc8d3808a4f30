#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <string>

namespace klimora {

// The image as an 8-bit indexed image with one palette entry per colour,
// in order of first appearance, when it has at most 256 colours: every pixel
// keeps its exact 24-bit colour. An image with more colours comes back as it
// is.
QImage IndexedWhenFewColours(const QImage& image);

// The PNG file of a chart: indexed when the chart has at most 256 colours,
// compressed with a fast zlib level (charts are large areas of one colour,
// which even the fastest level packs well).
QByteArray EncodeChartPng(const QImage& image);

// Writes a chart as a PNG file, all or nothing (WriteWholeFile); on failure
// returns the reason in words.
std::optional<std::string> SaveChartPng(const QImage& image, const QString& path);

}  // namespace klimora
