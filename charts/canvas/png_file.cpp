/*
 * Encodes the picture as PNG into a byte array in memory, then writes those bytes to the file with
 * one write call.
 */
#include "charts/canvas/png_file.h"

#include <QBuffer>
#include <QFile>

namespace klimora {

bool WritePngFile(const QImage& picture, const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) return false;
    QFile file(path);
    // Truncate drops any earlier, longer contents; a short write or a failed flush returns false.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() &&
           file.flush();
}

}  // namespace klimora
