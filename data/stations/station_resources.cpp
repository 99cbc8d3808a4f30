#include "data/stations/station_resources.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <optional>

#include "data/stations/station_catalogue.h"
#include "data/stations/station_layout.h"

namespace klimora {
namespace {

using Fault = std::optional<std::string>;

constexpr int kDotsPerMetreAt96Dpi = 3780;

std::string Text(const QString& text) {
    return text.toStdString();
}

Fault ReadImage(const QString& folder, int n, StationDataImage& image) {
    const QString name = StationImageFileName(n);
    const QString path = QDir(folder).filePath(name);
    if (!QFile::exists(path)) return Text(name) + " is missing";
    QImageReader reader(path, "png");
    QImage picture = reader.read();
    if (picture.isNull()) return Text(name) + " cannot be read (" + Text(reader.errorString()) + ")";
    if (picture.width() != kStationImageWidth || picture.height() != kStationImageHeight[n]) {
        return Text(name) + " is " + std::to_string(picture.width()) + " x " +
               std::to_string(picture.height()) + " pixels instead of " + std::to_string(kStationImageWidth) +
               " x " + std::to_string(kStationImageHeight[n]);
    }
    if (picture.depth() > 32 || picture.hasAlphaChannel()) return Text(name) + " is not a 24-bit image";
    picture = picture.convertToFormat(QImage::Format_RGB888);
    image.Width = picture.width();
    image.Height = picture.height();
    image.Pixels.resize(static_cast<std::size_t>(image.Width) * image.Height);
    for (int y = 0; y < image.Height; ++y) {
        const uchar* line = picture.constScanLine(y);
        for (int x = 0; x < image.Width; ++x) {
            const uchar* rgb = line + 3 * x;
            image.Pixels[static_cast<std::size_t>(y) * image.Width + x] =
                rgb[0] + 256 * rgb[1] + 65536 * rgb[2];
        }
    }
    return std::nullopt;
}

Fault ReadNames(const QString& folder, std::vector<std::string>& names) {
    QFile file(QDir(folder).filePath(kStationNamesFileName));
    if (!file.exists()) return Text(kStationNamesFileName) + " is missing";
    if (!file.open(QIODevice::ReadOnly)) return Text(kStationNamesFileName) + " cannot be read";
    const QList<QByteArray> lines = file.readAll().split('\n');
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

// Every named station has a valid group, in catalogue order, a latitude
// within 85 degrees of the equator and temperature pixels with bands 1..4;
// the column after the last station is unused.
Fault CheckStation(const StationDatabase& database, int station, int previousGroup) {
    const StationCatalogue& catalogue = database.Catalogue;
    const std::string which = "station " + std::to_string(station);
    const int group = catalogue.StationGroup[station];
    if (!IsValidGroup(group))
        return which + " has no valid region and country (the names do not match the images)";
    if (group < previousGroup) return which + " is out of catalogue order";
    if (!(std::abs(catalogue.StationLat[station]) <= 85.0F)) return which + " has an invalid latitude";
    for (const ImageBlock& block : {kTminBlock, kTmaxBlock}) {
        for (int k = 0; k < kTemperaturePixels; ++k) {
            const int bands = BlockPixel(database, block, station, k) / 1000000;
            if (bands < 1 || bands > 16) return which + " has a damaged temperature pixel";
        }
    }
    return std::nullopt;
}

Fault CheckStations(const StationDatabase& database) {
    const int count = StationCount(database.Catalogue);
    int previousGroup = 0;
    for (int i = 1; i <= count; ++i) {
        if (Fault fault = CheckStation(database, i, previousGroup)) return fault;
        previousGroup = database.Catalogue.StationGroup[i];
    }
    if (count < kStationCount && BlockPixel(database, kCatalogueBlock, count + 1, kGroupRow) != 0) {
        return "the images hold more stations than " + Text(kStationNamesFileName) + " names";
    }
    return std::nullopt;
}

Fault ReadDatabase(StationDatabase& database, const QString& folder) {
    for (int n = 0; n < kStationImageCount; ++n) {
        if (Fault fault = ReadImage(folder, n, database.Images[n])) return fault;
    }
    std::vector<std::string> names;
    if (Fault fault = ReadNames(folder, names)) return fault;
    BuildStationCatalogue(database.Catalogue, names, database.Images[0]);
    return CheckStations(database);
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

}  // namespace

QString StationImageFileName(int image) {
    return QStringLiteral("image%1.png").arg(image);
}

void LoadStationDatabase(StationDatabase& database, const QString& folder) {
    StationDatabase loaded;
    const Fault fault = ReadDatabase(loaded, folder);
    if (fault) {
        loaded = StationDatabase{};
        BuildStationCatalogue(loaded.Catalogue, {}, StationDataImage{});
        loaded.LoadError =
            "The station database could not be loaded: " + *fault + ". Weather files can still be opened.";
    }
    loaded.Available = !fault;
    database = std::move(loaded);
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
