#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "core/station_database.h"

namespace klimora {

// The folder of the database resources built into the program.
inline const QString kBuiltInDatabaseDir = QStringLiteral(":/klimora/db");

// File names of the database inside its folder: the four data images as
// lossless PNG and the station names as UTF-8 text, one per line in index
// order.
QString StationImageFileName(int image);
inline const QString kStationNamesFileName = QStringLiteral("station-names.txt");

// Opens the database of a folder (a resource path such as
// kBuiltInDatabaseDir or a directory on disk): reads image 0 and the names,
// checks that they belong together and builds the catalogue; the other data
// images are left pending. On any fault the database is left unavailable
// with one message in LoadError, and the region and country tables are
// still filled.
void OpenStationDatabase(StationDatabase& database, const QString& folder);

// Reads the data images an opened database left pending that carry station
// quantities (nothing when it holds them already). On a fault the database
// becomes unavailable as above and false is returned; so is it when the
// database is not available.
bool ReadPendingStationImages(StationDatabase& database);

// Opens the database of a folder and reads all its data images at once,
// image 2 (which carries no station quantity) among them: the whole check.
void LoadStationDatabase(StationDatabase& database, const QString& folder);

// The decoding steps of a database read, for pictures and texts already in
// memory; each gives the fault in words or nothing.
// Data image n as PNG: its size must be n's, its pixels 24-bit.
std::optional<std::string> DecodeStationImage(const QByteArray& png, int n, StationDataImage& image);
// The names, one a line (LF or CR LF), 1 to kStationCount of them, none empty.
std::optional<std::string> DecodeStationNames(const QByteArray& text, std::vector<std::string>& names);
// Whether the names belong to image 0: every named station has a valid
// group, in catalogue order, and the column after the last one is unused.
// Otherwise no station can be trusted. Each station's own values are
// checked when it is loaded (see station_validity.h).
std::optional<std::string> CheckCatalogue(const StationDatabase& database);

// Writes the images and names of a database into a folder; on failure
// returns false with the reason in `error`. The same database always gives
// byte-identical files.
bool SaveStationDatabase(const StationDatabase& database, const std::vector<std::string>& names,
                         const QString& folder, std::string& error);

}  // namespace klimora
