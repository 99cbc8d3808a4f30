#pragma once

#include <QString>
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

// Loads the database from a folder (a resource path such as
// kBuiltInDatabaseDir or a directory on disk), checks it and builds the
// catalogue. On any fault the database is left unavailable with one message
// in LoadError, and the region and country tables are still filled.
void LoadStationDatabase(StationDatabase& database, const QString& folder);

// Writes the images and names of a database into a folder; on failure
// returns false with the reason in `error`. The same database always gives
// byte-identical files.
bool SaveStationDatabase(const StationDatabase& database, const std::vector<std::string>& names,
                         const QString& folder, std::string& error);

}  // namespace klimora
