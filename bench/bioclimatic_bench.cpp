#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_paths.h"
#include "data/startup.h"
#include "loaders/bioclimatic_redraw.h"
#include "loaders/file_loader.h"

namespace klimora {
namespace {

// One full redraw of the bioclimatic chart of a real year: frame, zone
// raster, the 8760 hours and the strategy table.
void BM_BioclimaticRedraw(benchmark::State& state) {
    const auto file = bench::SampleWeatherFile();
    if (file.empty()) {
        state.SkipWithError("shared weather files absent");
        return;
    }
    auto workspace = std::make_unique<Workspace>();
    StartUp(*workspace);
    auto charts = std::make_unique<ChartSet>();
    if (!LoadWeatherFile(*workspace, *charts, file)) {
        state.SkipWithError(workspace->State.MessageText().c_str());
        return;
    }
    for (auto _ : state) {
        DrawBioclimaticFrameAndRaster(*workspace, *charts);
        PlotBioclimaticHoursAndTable(*workspace, *charts);
    }
}
BENCHMARK(BM_BioclimaticRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace klimora
