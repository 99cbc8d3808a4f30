#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_year.h"
#include "charts/canvas/picture_resources.h"
#include "charts/monthly/daily_ranges_chart.h"
#include "charts/monthly/monthly_chart.h"
#include "charts/surfaces/wall_irradiation_chart.h"
#include "charts/typical_day/typical_day_chart.h"
#include "charts/wind/wind_rose.h"

namespace klimora {
namespace {

// One redraw of the monthly chart of panel 1.
void BM_MonthlyChart(benchmark::State& state) {
    const auto workspace = bench::SampleYear(state);
    if (!workspace) return;
    const PictureResources pictures = LoadPictureResources();
    ChartCanvas panel;
    for (auto _ : state) DrawMonthlyChart(*workspace, panel, pictures);
}
BENCHMARK(BM_MonthlyChart)->Unit(benchmark::kMillisecond);

// One redraw of a daily-range chart; the argument is the kind (temperature,
// humidity, irradiation).
void BM_DailyRangesChart(benchmark::State& state) {
    const auto workspace = bench::SampleYear(state);
    if (!workspace) return;
    const PictureResources pictures = LoadPictureResources();
    const auto kind = static_cast<DailyRangeKind>(state.range(0));
    ChartCanvas panel;
    for (auto _ : state) DrawDailyRangesChart(*workspace, kind, panel, pictures);
}
BENCHMARK(BM_DailyRangesChart)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// One redraw of the monthly typical day, the twelve mean days computed from
// the 8760 hours included.
void BM_MonthlyTypicalDayChart(benchmark::State& state) {
    const auto workspace = bench::SampleYear(state);
    if (!workspace) return;
    ChartCanvas panel;
    for (auto _ : state) DrawMonthlyTypicalDayChart(*workspace, panel);
}
BENCHMARK(BM_MonthlyTypicalDayChart)->Unit(benchmark::kMillisecond);

// One redraw of the wind rose of the year with its twelve thumbnails.
void BM_WindRose(benchmark::State& state) {
    const auto workspace = bench::SampleYear(state);
    if (!workspace) return;
    const PictureResources pictures = LoadPictureResources();
    WindRoseState rose;
    ChartCanvas panel;
    for (auto _ : state) DrawWindRose(*workspace, rose, panel, pictures);
}
BENCHMARK(BM_WindRose)->Unit(benchmark::kMillisecond);

// One redraw of the irradiation on vertical walls for the year, the table of
// every month computed from the 8760 hours included.
void BM_WallIrradiationChart(benchmark::State& state) {
    const auto workspace = bench::SampleYear(state);
    if (!workspace) return;
    ChartCanvas panel;
    for (auto _ : state) DrawWallIrradiationChart(*workspace, 13, 0.24, panel);
}
BENCHMARK(BM_WallIrradiationChart)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace klimora
