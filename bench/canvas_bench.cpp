#include <benchmark/benchmark.h>

#include "charts/canvas/chart_canvas.h"

namespace klimora {
namespace {

// The bioclimatic chart plots 8760 wide dots per redraw.
void BM_CanvasWideDots(benchmark::State& state) {
    ChartCanvas canvas;
    canvas.DrawWidth = 2;
    for (auto _ : state) {
        for (int i = 0; i < 8760; ++i)
            canvas.PSet(static_cast<float>(i % 600), static_cast<float>(i % 400), RGB(255, 0, 0));
    }
    state.SetItemsProcessed(state.iterations() * 8760);
}
BENCHMARK(BM_CanvasWideDots)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace klimora
