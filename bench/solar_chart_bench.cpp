#include <benchmark/benchmark.h>

#include "bench/bench_year.h"
#include "charts/solar/solar_overlay.h"
#include "data/synthesis/typical_day.h"

namespace klimora {
namespace {

// A whole redraw of the solar chart for a real year: clear, the overlay with
// the sun paths of a half-year, and the frame.
void BM_RedrawSolarChart(benchmark::State& state) {
    auto workspace = bench::SampleYear(state);
    if (!workspace) return;
    ComputeWeeklyTypicalDay(workspace->Year, workspace->State, workspace->Tables);
    workspace->State.SolarHalf = static_cast<std::int16_t>(state.range(0));
    SolarOptions options;
    ChartCanvas canvas;
    for (auto _ : state) {
        RedrawSolarChart(*workspace, options, canvas);
        benchmark::DoNotOptimize(canvas.RetainedImage().constBits());
    }
}
BENCHMARK(BM_RedrawSolarChart)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The weekly typical day of a real year.
void BM_WeeklyTypicalDay(benchmark::State& state) {
    auto workspace = bench::SampleYear(state);
    if (!workspace) return;
    for (auto _ : state) {
        ComputeWeeklyTypicalDay(workspace->Year, workspace->State, workspace->Tables);
        benchmark::DoNotOptimize(workspace->Year.WeekTenMin[1][0]);
    }
}
BENCHMARK(BM_WeeklyTypicalDay)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace klimora
