/*
 * Reads and writes the station database: one PNG per data image and a text file of station names.
 * OpenStationDatabase reads image 0 and the names, builds the catalogue and checks it, then
 * records the folder. The remaining images are read later by ReadPendingStationImages, or at once
 * by LoadStationDatabase. Any fault replaces the database with an unavailable one that still has
 * its region and country tables. Decoding takes its own path for plain 8-bit RGB pictures and
 * hands other kinds to Qt's reader. Saving writes every image, choosing each image's storage by
 * whether station loads read it, and then writes the names.
 */
#include "data/stations/station_resources.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstring>
#include <optional>
#include <span>

#include "data/stations/png_chunks.h"
#include "data/files/whole_file.h"
#include "data/stations/png_rgb_pixels.h"
#include "data/stations/png_rgb_writer.h"
#include "data/stations/station_catalogue.h"
#include "data/stations/station_layout.h"

namespace klimora {
namespace {

using Fault = std::optional<std::string>;

std::string Text(const QString& text) {
    return text.toStdString();
}

// The bytes of a database file, or why there are none. A file built into
// the program and stored uncompressed is used in place, without a copy; the
// bytes then live as long as `file`. A file on disk is read whole (one
// changed while mapped could stop the program).
Fault ReadResource(QFile& file, const QString& name, QByteArray& bytes) {
    // The existence check comes first so that a missing file gets its own message instead of an
    // open error.
    if (!file.exists()) return Text(name) + " is missing";
    if (!file.open(QIODevice::ReadOnly))
        return Text(name) + " cannot be read (" + Text(file.errorString()) + ")";
    // Only resource paths, which start with ':', are mapped. When mapping gives nullptr, the bytes
    // are copied with readAll instead.
    const uchar* mapped = file.fileName().startsWith(':') ? file.map(0, file.size()) : nullptr;
    // fromRawData does not copy, so the bytes are valid only while `file` lives. ReadImage and
    // ReadNames keep the QFile in scope until decoding has finished.
    bytes = mapped != nullptr ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file.size())
                              : file.readAll();
    return std::nullopt;
}

Fault ReadImage(const QString& folder, int n, StationDataImage& image) {
    QFile file(QDir(folder).filePath(StationImageFileName(n)));
    QByteArray png;
    if (Fault fault = ReadResource(file, StationImageFileName(n), png)) return fault;
    return DecodeStationImage(png, n, image);
}

Fault ReadNames(const QString& folder, std::vector<std::string>& names) {
    QFile file(QDir(folder).filePath(kStationNamesFileName));
    QByteArray text;
    if (Fault fault = ReadResource(file, kStationNamesFileName, text)) return fault;
    return DecodeStationNames(text, names);
}

// Image 0 must be decoded before BuildStationCatalogue reads from it. CheckCatalogue then tests
// the names against that image.
Fault ReadCatalogue(StationDatabase& database, const QString& folder) {
    if (Fault fault = ReadImage(folder, 0, database.Images[0])) return fault;
    std::vector<std::string> names;
    if (Fault fault = ReadNames(folder, names)) return fault;
    BuildStationCatalogue(database.Catalogue, names, database.Images[0]);
    return CheckCatalogue(database);
}

// The images are stored uncompressed: reading one is a copy, so they are
// read one after the other; a fault is the first image's in order.
Fault ReadDataImages(StationDatabase& database, const QString& folder, std::span<const int> images) {
    // Images are replaced in place, so on a fault the images read before it are already
    // overwritten.
    for (const int n : images) {
        if (Fault fault = ReadImage(folder, n, database.Images[n])) return fault;
    }
    return std::nullopt;
}

// Pictures of other kinds than the database writes (palette, grey, alpha,
// 16 bits, interlaced) go through Qt's reader; a fault is said after the
// file's name.
Fault DecodeOtherPixels(const QByteArray& png, std::vector<std::uint8_t>& rgb) {
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    QImage picture = reader.read();
    if (picture.isNull()) return " cannot be read (" + Text(reader.errorString()) + ")";
    // A depth above 32 bits per pixel, such as 16 bits per channel, is refused, and so is any
    // alpha channel.
    if (picture.depth() > 32 || picture.hasAlphaChannel()) return " is not a 24-bit image";
    picture.convertTo(QImage::Format_RGB888);
    // QImage scan lines are padded to 4 bytes, so rows are copied one by one to pack them. At
    // width 5, 15 bytes are taken from each 16-byte line.
    const auto rowBytes = static_cast<std::size_t>(3 * picture.width());
    rgb.resize(rowBytes * picture.height());
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(rgb.data() + y * rowBytes, picture.constScanLine(y), rowBytes);
    return std::nullopt;
}

// An unavailable database keeps its region and country tables.
void MakeUnavailable(StationDatabase& database, const std::string& fault) {
    database = StationDatabase{};
    // Empty names and an empty image give a catalogue with no stations but with the region and
    // country tables filled.
    BuildStationCatalogue(database.Catalogue, {}, StationDataImage{});
    database.LoadError =
        "The station database could not be loaded: " + fault + ". Weather files can still be opened.";
}

// The images that start-up and every station load read are stored
// uncompressed, so that reading them costs a copy instead of an inflation;
// the rest is stored as small as it gets.
PngStorage StorageOfImage(int n) {
    const bool readByStationLoads =
        n == kCatalogueBlock.Image || std::find(kStationValueImages.begin(), kStationValueImages.end(), n) !=
                                          kStationValueImages.end();
    return readByStationLoads ? PngStorage::Uncompressed : PngStorage::Compressed;
}

Fault WriteImage(const StationDataImage& image, int n, const QString& path) {
    const std::vector<std::uint8_t> png = EncodeRgbPng(image.Width, image.Height, image.Rgb, StorageOfImage(n));
    const std::optional<std::string> fault =
        WriteWholeFile(path.toStdString(), std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    if (fault) return Text(path) + ": " + *fault;
    return std::nullopt;
}

Fault WriteNames(const std::vector<std::string>& names, const QString& path) {
    QFile file(path);
    // Truncate keeps the old tail of a longer names file from surviving a shorter list.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Text(path) + ": " + Text(file.errorString());
    for (const std::string& name : names) {
        file.write(name.data(), static_cast<qint64>(name.size()));
        // Every name, the last included, ends in a newline; DecodeStationNames drops the empty
        // line this leaves after the last one.
        file.write("\n", 1);
    }
    // flush reports a failed write; the file is closed when `file` goes out of scope.
    if (!file.flush()) return Text(path) + ": " + Text(file.errorString());
    return std::nullopt;
}

bool ReadPendingImages(StationDatabase& database, std::span<const int> images) {
    if (!database.Available) return false;
    // An empty folder means the pending images were already read, so repeated calls do no work and
    // succeed.
    if (database.PendingImagesFolder.empty()) return true;
    // A fault in any image makes the whole database unavailable, not only that image.
    if (Fault fault = ReadDataImages(database, QString::fromStdString(database.PendingImagesFolder), images)) {
        MakeUnavailable(database, *fault);
        return false;
    }
    // The folder is cleared only after every listed image has been read.
    database.PendingImagesFolder.clear();
    return true;
}

}  // namespace

QString StationImageFileName(int image) {
    // Image 3, for example, is "image3.png".
    return QStringLiteral("image%1.png").arg(image);
}

std::optional<std::string> DecodeStationImage(const QByteArray& png, int n, StationDataImage& image) {
    const std::string name = Text(StationImageFileName(n));
    PngChunks chunks;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(png.constData()),
                                              static_cast<std::size_t>(png.size()));
    if (Fault fault = ReadPngChunks(bytes, chunks)) return name + " cannot be read: " + *fault;
    // The size is in the header: a picture of another size is refused
    // before its pixels are decoded.
    const PngHeader& header = chunks.Header;
    // Each image has its own required height, kStationImageHeight[n], while all share one width.
    if (header.Width != kStationImageWidth ||
        header.Height != static_cast<std::uint32_t>(kStationImageHeight[n])) {
        return name + " is " + std::to_string(header.Width) + " x " + std::to_string(header.Height) +
               " pixels instead of " + std::to_string(kStationImageWidth) + " x " +
               std::to_string(kStationImageHeight[n]);
    }
    std::vector<std::uint8_t> rgb;
    if (IsPlainRgb8(header)) {
        if (Fault fault = DecodeRgbPixels(chunks, rgb)) return name + " cannot be read: " + *fault;
    } else if (Fault fault = DecodeOtherPixels(png, rgb)) {
        return name + *fault;
    }
    image.Width = kStationImageWidth;
    image.Height = kStationImageHeight[n];
    image.Rgb = std::move(rgb);
    return std::nullopt;
}

std::optional<std::string> DecodeStationNames(const QByteArray& text, std::vector<std::string>& names) {
    const QList<QByteArray> lines = text.split('\n');
    names.clear();
    for (const QByteArray& line : lines)
        names.push_back(line.endsWith('\r') ? line.chopped(1).toStdString() : line.toStdString());
    // Only one trailing empty line is dropped, so "A\nB\n" gives two names. A blank line in the
    // middle stays and is reported below by its 1-based station number.
    if (!names.empty() && names.back().empty()) names.pop_back();
    // Empty text splits into one empty line, which is dropped, leaving 0 names and a fault.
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
        // Groups must not decrease along the station index; equal groups are allowed, for stations
        // of the same country.
        if (group < previousGroup) return which + " is out of catalogue order";
        previousGroup = group;
    }
    // When fewer than kStationCount stations are named, the group pixel of the next column must be
    // 0. Otherwise image 0 holds stations that have no name. With every index named, there is no
    // such column to test.
    if (count < kStationCount && BlockPixel(database, kCatalogueBlock, count + 1, kGroupRow) != 0) {
        return "the images hold more stations than " + Text(kStationNamesFileName) + " names";
    }
    return std::nullopt;
}

void OpenStationDatabase(StationDatabase& database, const QString& folder) {
    // Work is done on a local database, so the caller's database is only ever replaced whole, by
    // the opened one or by an unavailable one.
    StationDatabase opened;
    if (Fault fault = ReadCatalogue(opened, folder)) {
        MakeUnavailable(database, *fault);
        return;
    }
    opened.Available = true;
    // Images other than 0 are read later from this folder.
    opened.PendingImagesFolder = Text(folder);
    database = std::move(opened);
}

bool ReadPendingStationImages(StationDatabase& database) {
    return ReadPendingImages(database, kStationValueImages);
}

void LoadStationDatabase(StationDatabase& database, const QString& folder) {
    OpenStationDatabase(database, folder);
    // The result is ignored because a fault is already recorded in LoadError and makes the
    // database unavailable.
    ReadPendingImages(database, kAllDataImages);
}

bool SaveStationDatabase(const StationDatabase& database, const std::vector<std::string>& names,
                         const QString& folder, std::string& error) {
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        error = Text(folder) + ": cannot create the folder";
        return false;
    }
    // Writing stops at the first failure, and files written before it remain. The names file is
    // written last.
    for (int n = 0; n < kStationImageCount; ++n) {
        if (Fault fault = WriteImage(database.Images[n], n, QDir(folder).filePath(StationImageFileName(n)))) {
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
