#pragma once

#include <QImage>
#include <QString>

namespace klimora {

// Writes the picture to path as a PNG file; false when the file cannot be
// opened or written in full. The picture is encoded in memory first and the
// bytes written after: the PNG library, writing to the file itself, would
// print its own "Write Error" on standard error when the disk fills.
bool WritePngFile(const QImage& picture, const QString& path);

}  // namespace klimora
