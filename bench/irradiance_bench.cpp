#include <benchmark/benchmark.h>

#include "bench/bench_year.h"
#include "models/irradiance/wall_irradiation.h"

namespace klimora {
namespace {

// The mean daily irradiation of the eight vertical walls from the 8760 hours
// of the sample year (sun position, Perez sky and ground reflection).
void BM_WallIrradiation(benchmark::State& state) {
    const auto workspace = bench::SampleYear(state);
    if (!workspace) return;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeWallIrradiation(workspace->Year, workspace->Tables, 0.24));
    }
}
BENCHMARK(BM_WallIrradiation)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace klimora
