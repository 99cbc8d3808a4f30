#include <benchmark/benchmark.h>

#include "bench/bench_year.h"
#include "charts/world/world_map.h"
#include "data/stations/station_resources.h"

namespace klimora {
namespace {

// One redraw of the world map of panel 1 with every station of the built-in
// database; the argument is the colouring (0 leading strategy, 1 annual
// mean temperature). Pair it with BM_MonthlyChart of the same run.
void BM_WorldMap(benchmark::State& state) {
    const auto workspace = bench::SampleYear(state);
    if (!workspace) return;
    if (!ReadPendingStationImages(workspace->Database)) {
        state.SkipWithError(workspace->Database.LoadError.c_str());
        return;
    }
    const LandOutlines land = LoadLandOutlines();
    const WorldMapOptions options{static_cast<StationColouring>(state.range(0))};
    ChartCanvas panel;
    for (auto _ : state) DrawWorldMap(*workspace, options, land, panel);
}
BENCHMARK(BM_WorldMap)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace klimora
