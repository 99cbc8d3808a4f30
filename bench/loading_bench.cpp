#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "app/window/main_window.h"
#include "bench/bench_year.h"
#include "charts/canvas/chart_png.h"
#include "data/startup.h"
#include "data/stations/station_catalogue.h"
#include "loaders/file_loader.h"
#include "loaders/station_loader.h"

namespace klimora {
namespace {

// From nothing to the window on screen with its empty panels painted: the
// workspace, the start-up with the window's own steps (the station
// database included), showing and painting. Repeated in one process, so
// warm (fonts, libraries and files already loaded): scripts/bench.sh times
// the same as fresh processes, what a user waits for.
void BM_StartUpToFirstPaintedWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto workspace = std::make_unique<Workspace>();
        MainWindow window(*workspace);
        window.resize(1400, 900);
        window.show();
        window.repaint();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.Charts().Panels[0].RetainedImage().constBits());
    }
}
BENCHMARK(BM_StartUpToFirstPaintedWindow)->Unit(benchmark::kMillisecond);

// Reading a real weather file and drawing the four charts from it.
void BM_WholeFileLoad(benchmark::State& state) {
    auto workspace = bench::SampleYear(state);
    if (!workspace) return;
    auto charts = std::make_unique<ChartSet>();
    const std::filesystem::path file = bench::SampleWeatherFile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadWeatherFile(*workspace, *charts, file));
    }
}
BENCHMARK(BM_WholeFileLoad)->Unit(benchmark::kMillisecond);

// What `klimora-cli render` does after its start-up: reading a real weather
// file, drawing the four charts and writing them as PNG files.
void BM_WholeFileRender(benchmark::State& state) {
    auto workspace = bench::SampleYear(state);
    if (!workspace) return;
    auto charts = std::make_unique<ChartSet>();
    const std::filesystem::path file = bench::SampleWeatherFile();
    const QTemporaryDir out;
    if (!out.isValid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    for (auto _ : state) {
        LoadWeatherFile(*workspace, *charts, file);
        for (const auto& [panel, name] : {std::pair{ChartSet::kBioclimaticPanel, "bioclimatic.png"},
                                          std::pair{ChartSet::kWindRosePanel, "wind-rose.png"},
                                          std::pair{ChartSet::kMonthlyPanel, "dbt-rh.png"},
                                          std::pair{ChartSet::kSolarPanel, "solar.png"}}) {
            const auto fault = SaveChartPng(charts->Panels[panel].RetainedImage(),
                                            out.filePath(name));
            if (fault) state.SkipWithError(fault->c_str());
        }
    }
}
BENCHMARK(BM_WholeFileRender)->Unit(benchmark::kMillisecond);

// Decoding and synthesising a database station and drawing the four charts,
// a different station each time.
void BM_WholeStationLoad(benchmark::State& state) {
    auto workspace = std::make_unique<Workspace>();
    StartUp(*workspace);
    if (!workspace->Database.Available) {
        state.SkipWithError(workspace->Database.LoadError.c_str());
        return;
    }
    auto charts = std::make_unique<ChartSet>();
    const int count = StationCount(workspace->Database.Catalogue);
    int station = 1;
    for (auto _ : state) {
        LoadStation(*workspace, *charts, station);
        station = station % count + 1;
    }
}
BENCHMARK(BM_WholeStationLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace klimora
