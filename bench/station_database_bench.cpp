/*
 * Benchmarks the station database three ways: decoding and synthesising one station per iteration,
 * decoding the value-carrying data images from the built-in PNG files, and building the whole
 * database from compressed sources on one thread or on one per core. Each benchmark skips with an
 * error when its inputs are absent.
 */
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <thread>

#include "builder/database_builder.h"
#include "data/startup.h"
#include "data/stations/station_catalogue.h"
#include "data/stations/station_decoding.h"
#include "data/stations/station_layout.h"
#include "data/stations/station_resources.h"
#include "data/synthesis/hourly_synthesis.h"

namespace klimora {
namespace {

// Picking a station decodes it and synthesises its 8760 hours.
void BM_DecodeAndSynthesiseStation(benchmark::State& state) {
    auto workspace = std::make_unique<Workspace>();
    StartUp(*workspace);
    // StartUp reads only image 0 and the names; the other images must be read here before any
    // station can be decoded.
    if (!ReadPendingStationImages(workspace->Database)) {
        state.SkipWithError(workspace->Database.LoadError.c_str());
        return;
    }
    const int count = StationCount(workspace->Database.Catalogue);
    int station = 1;
    for (auto _ : state) {
        DecodeStation(workspace->Database, workspace->Tables, station, workspace->Year);
        SynthesiseHourlyYear(workspace->Year, workspace->State.Sun, workspace->Tables);
        // Reading one synthesised value keeps the decode and synthesis from being dropped as
        // unused.
        benchmark::DoNotOptimize(workspace->Year.HourRH[7][1][12]);
        // Cycles through 1..count: with count 3, station 3 gives 3 % 3 + 1 = 1, so the index never
        // leaves the catalogue.
        station = station % count + 1;
    }
}
BENCHMARK(BM_DecodeAndSynthesiseStation)->Unit(benchmark::kMicrosecond);

// The first station load decodes the data images that carry station
// quantities (1 and 3) from the PNG files built into the program.
void BM_DecodeStationValueImages(benchmark::State& state) {
    // The files are read once, before the timed loop, so only decoding is measured.
    std::vector<QByteArray> files;
    for (const int n : kStationValueImages) {
        QFile file(QDir(kBuiltInDatabaseDir).filePath(StationImageFileName(n)));
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("the built-in database has no data images");
            return;
        }
        files.push_back(file.readAll());
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < files.size(); ++i) {
            StationDataImage image;
            // Each byte array is decoded with the image number it was read for; a fault message
            // ends the benchmark.
            if (auto fault = DecodeStationImage(files[i], kStationValueImages[i], image)) {
                state.SkipWithError(fault->c_str());
                return;
            }
            benchmark::DoNotOptimize(image.Rgb.data());
        }
    }
}
BENCHMARK(BM_DecodeStationValueImages)->Unit(benchmark::kMillisecond);

// The whole built-in database from every file of ../shared/db-sources, on
// one thread (argument 1) and on one thread per core (argument 0), written
// into a fresh temporary folder of its own.
void BM_BuildWholeDatabase(benchmark::State& state) {
    const std::filesystem::path sources = std::filesystem::path(KLIMORA_SHARED_DIR) / "db-sources";
    if (!std::filesystem::is_directory(sources)) {
        state.SkipWithError("../shared/db-sources absent");
        return;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(sources)) {
        // Only .xz files count as sources; anything else in the folder is ignored.
        if (entry.path().extension() == ".xz") files.push_back(entry.path());
    }
    const QTemporaryDir out;
    if (!out.isValid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    // 0 lets the builder start one thread per core, which the threads counter below reports.
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        DatabaseBuildReport report;
        std::string error;
        if (!BuildStationDatabase(files, out.path(), report, error, threads)) {
            state.SkipWithError(error.c_str());
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["threads"] =
        threads > 0 ? threads : static_cast<double>(std::thread::hardware_concurrency());
}
// One iteration in wall-clock time, since CPU time would add up the work of all threads.
BENCHMARK(BM_BuildWholeDatabase)->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace klimora
