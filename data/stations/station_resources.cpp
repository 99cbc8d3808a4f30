#include "data/stations/station_resources.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <optional>
#include <span>

#include "data/stations/png_chunks.h"
#include "data/stations/station_catalogue.h"
#include "data/stations/station_layout.h"

namespace klimora {
namespace {

using Fault = std::optional<std::string>;

constexpr int kDotsPerMetreAt96Dpi = 3780;

std::string Text(const QString& text) {
    return text.toStdString();
}

// The bytes of a database file, or why there are none.
Fault ReadResource(const QString& folder, const QString& name, QByteArray& bytes) {
    QFile file(QDir(folder).filePath(name));
    if (!file.exists()) return Text(name) + " is missing";
    if (!file.open(QIODevice::ReadOnly)) return Text(name) + " cannot be read (" + Text(file.errorString()) + ")";
    bytes = file.readAll();
    return std::nullopt;
}

Fault ReadImage(const QString& folder, int n, StationDataImage& image) {
    QByteArray png;
    if (Fault fault = ReadResource(folder, StationImageFileName(n), png)) return fault;
    return DecodeStationImage(png, n, image);
}

Fault ReadNames(const QString& folder, std::vector<std::string>& names) {
    QByteArray text;
    if (Fault fault = ReadResource(folder, kStationNamesFileName, text)) return fault;
    return DecodeStationNames(text, names);
}

Fault ReadCatalogue(StationDatabase& database, const QString& folder) {
    if (Fault fault = ReadImage(folder, 0, database.Images[0])) return fault;
    std::vector<std::string> names;
    if (Fault fault = ReadNames(folder, names)) return fault;
    BuildStationCatalogue(database.Catalogue, names, database.Images[0]);
    return CheckCatalogue(database);
}

Fault ReadDataImages(StationDatabase& database, const QString& folder, std::span<const int> images) {
    for (const int n : images) {
        if (Fault fault = ReadImage(folder, n, database.Images[n])) return fault;
    }
    return std::nullopt;
}

// An unavailable database keeps its region and country tables.
void MakeUnavailable(StationDatabase& database, const std::string& fault) {
    database = StationDatabase{};
    BuildStationCatalogue(database.Catalogue, {}, StationDataImage{});
    database.LoadError =
        "The station database could not be loaded: " + fault + ". Weather files can still be opened.";
}

Fault WriteImage(const StationDataImage& image, const QString& path) {
    QImage picture(image.Width, image.Height, QImage::Format_RGB888);
    picture.setDotsPerMeterX(kDotsPerMetreAt96Dpi);
    picture.setDotsPerMeterY(kDotsPerMetreAt96Dpi);
    for (int y = 0; y < image.Height; ++y) {
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < image.Width; ++x) {
            const std::int32_t p = image.P(x, y);
            line[3 * x] = static_cast<uchar>(p & 0xFF);
            line[3 * x + 1] = static_cast<uchar>((p >> 8) & 0xFF);
            line[3 * x + 2] = static_cast<uchar>((p >> 16) & 0xFF);
        }
    }
    QImageWriter writer(path, "png");
    writer.setQuality(0);  // the smallest file: zlib at its highest level
    if (!writer.write(picture)) return Text(path) + ": " + Text(writer.errorString());
    return std::nullopt;
}

Fault WriteNames(const std::vector<std::string>& names, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Text(path) + ": " + Text(file.errorString());
    for (const std::string& name : names) {
        file.write(name.data(), static_cast<qint64>(name.size()));
        file.write("\n", 1);
    }
    if (!file.flush()) return Text(path) + ": " + Text(file.errorString());
    return std::nullopt;
}

bool ReadPendingImages(StationDatabase& database, std::span<const int> images) {
    if (!database.Available) return false;
    if (database.PendingImagesFolder.empty()) return true;
    if (Fault fault = ReadDataImages(database, QString::fromStdString(database.PendingImagesFolder), images)) {
        MakeUnavailable(database, *fault);
        return false;
    }
    database.PendingImagesFolder.clear();
    return true;
}

}  // namespace

QString StationImageFileName(int image) {
    return QStringLiteral("image%1.png").arg(image);
}

std::optional<std::string> DecodeStationImage(const QByteArray& png, int n, StationDataImage& image) {
    const std::string name = Text(StationImageFileName(n));
    if (Fault fault = PngChunkFault(png)) return name + " cannot be read: " + *fault;
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    // The size is in the header: a picture of another size is refused
    // before its pixels are decoded.
    const QSize size = reader.size();
    if (!size.isValid()) return name + " cannot be read (" + Text(reader.errorString()) + ")";
    if (size.width() != kStationImageWidth || size.height() != kStationImageHeight[n]) {
        return name + " is " + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
               " pixels instead of " + std::to_string(kStationImageWidth) + " x " +
               std::to_string(kStationImageHeight[n]);
    }
    QImage picture = reader.read();
    if (picture.isNull() || picture.size() != size)
        return name + " cannot be read (" + Text(reader.errorString()) + ")";
    if (picture.depth() > 32 || picture.hasAlphaChannel()) return name + " is not a 24-bit image";
    // A 24-bit PNG decodes to RGB32 already; other colour types are widened.
    if (picture.format() != QImage::Format_RGB32) picture = picture.convertToFormat(QImage::Format_RGB32);
    image.Width = picture.width();
    image.Height = picture.height();
    image.Pixels.resize(static_cast<std::size_t>(image.Width) * image.Height);
    std::int32_t* p = image.Pixels.data();
    for (int y = 0; y < image.Height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < image.Width; ++x) {
            *p++ = qRed(line[x]) + 256 * qGreen(line[x]) + 65536 * qBlue(line[x]);
        }
    }
    return std::nullopt;
}

std::optional<std::string> DecodeStationNames(const QByteArray& text, std::vector<std::string>& names) {
    const QList<QByteArray> lines = text.split('\n');
    names.clear();
    for (const QByteArray& line : lines)
        names.push_back(line.endsWith('\r') ? line.chopped(1).toStdString() : line.toStdString());
    if (!names.empty() && names.back().empty()) names.pop_back();
    if (names.empty() || names.size() > kStationCount) {
        return Text(kStationNamesFileName) + " holds " + std::to_string(names.size()) +
               " names; a database holds 1 to " + std::to_string(kStationCount);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) return "station " + std::to_string(i + 1) + " has an empty name";
    }
    return std::nullopt;
}

std::optional<std::string> CheckCatalogue(const StationDatabase& database) {
    const StationCatalogue& catalogue = database.Catalogue;
    const int count = StationCount(catalogue);
    int previousGroup = 0;
    for (int i = 1; i <= count; ++i) {
        const std::string which = "station " + std::to_string(i);
        const int group = catalogue.StationGroup[i];
        if (!IsValidGroup(group))
            return which + " has no valid region and country (the names do not match the images)";
        if (group < previousGroup) return which + " is out of catalogue order";
        previousGroup = group;
    }
    if (count < kStationCount && BlockPixel(database, kCatalogueBlock, count + 1, kGroupRow) != 0) {
        return "the images hold more stations than " + Text(kStationNamesFileName) + " names";
    }
    return std::nullopt;
}

void OpenStationDatabase(StationDatabase& database, const QString& folder) {
    StationDatabase opened;
    if (Fault fault = ReadCatalogue(opened, folder)) {
        MakeUnavailable(database, *fault);
        return;
    }
    opened.Available = true;
    opened.PendingImagesFolder = Text(folder);
    database = std::move(opened);
}

bool ReadPendingStationImages(StationDatabase& database) {
    return ReadPendingImages(database, kStationValueImages);
}

void LoadStationDatabase(StationDatabase& database, const QString& folder) {
    OpenStationDatabase(database, folder);
    ReadPendingImages(database, kAllDataImages);
}

bool SaveStationDatabase(const StationDatabase& database, const std::vector<std::string>& names,
                         const QString& folder, std::string& error) {
    if (!QDir().mkpath(folder)) {
        error = Text(folder) + ": cannot create the folder";
        return false;
    }
    for (int n = 0; n < kStationImageCount; ++n) {
        if (Fault fault = WriteImage(database.Images[n], QDir(folder).filePath(StationImageFileName(n)))) {
            error = *fault;
            return false;
        }
    }
    if (Fault fault = WriteNames(names, QDir(folder).filePath(kStationNamesFileName))) {
        error = *fault;
        return false;
    }
    return true;
}

}  // namespace klimora
