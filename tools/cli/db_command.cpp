/*
 * Runs the db subcommand. "build" reads weather files into a database folder through
 * BuildStationDatabase and prints the report it fills. "list" starts a workspace with the built-in
 * database and prints one CSV row per station, writing damaged stations to standard error instead.
 * RunDb picks between them from the first argument.
 */
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "builder/database_builder.h"
#include "data/startup.h"
#include "data/stations/station_catalogue.h"
#include "data/stations/station_regions.h"
#include "data/stations/station_validity.h"
#include "tools/cli/db_command.h"

namespace klimora::cli {
namespace {

constexpr std::string_view kDbUsage =
    "usage: klimora-cli db build --out DIR FILE.epw[.xz]...\n"
    "       klimora-cli db list\n";

// The stations in catalogue order, each source left out on a line of its
// own with the reason, the stations per region, then one summary line.
void PrintBuildSummary(const DatabaseBuildReport& report, std::ostream& out) {
    for (const std::string& line : report.StationLines) out << line << "\n";
    out << "\n";
    for (const SkippedFile& skipped : report.Skipped)
        out << "Left out " << skipped.File << ": " << skipped.Reason << "\n";
    // Regions are numbered from 1, and StationsPerRegion is indexed that way, while Regions()
    // starts at 0, hence r - 1.
    for (int r = 1; r <= kRegionCount; ++r) {
        out << Regions()[r - 1].Name << ": " << report.StationsPerRegion[r] << " stations\n";
    }
    out << "Values clipped to fit their pixels: " << report.ClippedValues << "\n";
    out << "Stations built: " << report.StationLines.size() << ", sources left out: " << report.Skipped.size()
        << "\n";
}

int RunBuild(std::span<const std::string> arguments) {
    std::string folder;
    std::vector<std::filesystem::path> files;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // A repeated --out keeps the last folder. A final --out with nothing after it is taken as
        // a file name.
        if (arguments[i] == "--out" && i + 1 < arguments.size()) {
            folder = arguments[++i];
        } else {
            files.emplace_back(arguments[i]);
        }
    }
    if (folder.empty() || files.empty()) {
        std::cerr << kDbUsage;
        return 1;
    }
    DatabaseBuildReport report;
    std::string error;
    const bool built = BuildStationDatabase(files, QString::fromStdString(folder), report, error);
    // The summary is printed even when the build fails, so the stations built and the sources left
    // out before the error still show.
    PrintBuildSummary(report, std::cout);
    if (!built) std::cerr << "klimora-cli db build: " << error << "\n";
    return built ? 0 : 1;
}

// A CSV field, quoted when it holds a comma or a quote.
std::string CsvField(const std::string& text) {
    // For example, he said "hi" becomes "he said ""hi""", with the whole field in quotes.
    if (text.find_first_of(",\"") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

int RunList() {
    auto workspace = std::make_unique<Workspace>();
    // StartUp loads the built-in database into the workspace. Available is false when that failed,
    // and LoadError says why.
    StartUp(*workspace);
    const StationDatabase& database = workspace->Database;
    if (!database.Available) {
        std::cerr << "klimora-cli db list: " << database.LoadError << "\n";
        return 1;
    }
    const StationCatalogue& catalogue = database.Catalogue;
    std::cout << "index,region,country,name,latitude,longitude,elevation\n"
              << std::fixed << std::setprecision(3);
    for (int i = 1; i <= StationCount(catalogue); ++i) {
        // A damaged station is reported and skipped. The other rows are still printed, and the
        // exit status stays 0.
        if (const std::optional<std::string> fault = CatalogueFault(catalogue, i)) {
            std::cerr << "klimora-cli db list: station " << i << " (" << catalogue.StationName[i]
                      << ") is left out: the database holds a damaged value for it (" << *fault << ")\n";
            continue;
        }
        const int group = catalogue.StationGroup[i];
        // A station's group holds both its region and its country; RegionOfGroup and
        // CountryOfGroup take them apart.
        const int r = RegionOfGroup(group);
        std::cout << i << "," << CsvField(catalogue.RegionName[r]) << ","
                  << catalogue.CountryCode[r][CountryOfGroup(group)] << ","
                  << CsvField(catalogue.StationName[i]) << "," << catalogue.StationLat[i] << ","
                  << catalogue.StationLon[i] << "," << catalogue.StationElev[i] << "\n";
    }
    return 0;
}

}  // namespace

int RunDb(std::span<const std::string> arguments) {
    if (!arguments.empty() && arguments[0] == "build") return RunBuild(arguments.subspan(1));
    // "build" passes on any further arguments, but "list" must stand alone, so "db list x" prints
    // the usage.
    if (arguments.size() == 1 && arguments[0] == "list") return RunList();
    std::cerr << kDbUsage;
    return 1;
}

}  // namespace klimora::cli
