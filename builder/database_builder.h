#pragma once

#include <QString>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/station_database.h"

namespace klimora {

// A weather file that the builder left out, and why.
struct SkippedFile {
    std::string File;
    std::string Reason;
};

// What a build did: one line per station in catalogue order, the number of
// stations of each region (1..7), the files left out, and how many values
// had to be clipped to fit their pixels.
struct DatabaseBuildReport {
    std::vector<std::string> StationLines;
    std::array<int, kRegionCount + 1> StationsPerRegion{};
    std::vector<SkippedFile> Skipped;
    int ClippedValues = 0;
};

// Builds a station database from weather files (.epw, or .epw.xz) into a
// folder: one station per usable file, grouped by the region and country of
// its country code, named from its location line and ordered by region,
// country number and name; its daily extremes, wind tables and the ten
// strategy percentages of its hourly year are packed into the four data
// images. Files of countries outside the catalogue and files the weather
// reader rejects are reported and left out. The sources are read and
// classified on `threads` threads (0: one per core). The same files give
// byte-identical output, whatever their order and the number of threads.
// Returns false with the reason in `error` when no database could be written.
bool BuildStationDatabase(const std::vector<std::filesystem::path>& files, const QString& folder,
                          DatabaseBuildReport& report, std::string& error, int threads = 0);

}  // namespace klimora
