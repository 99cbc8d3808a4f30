#include <benchmark/benchmark.h>

#include <memory>

#include "charts/canvas/vector_state.h"
#include "models/psychrometrics.h"

namespace klimora {
namespace {

// The bioclimatic chart calls FTSat about 2000 times per frame and once for
// every hour of the year.
void BM_FTSat(benchmark::State& state) {
    auto year = std::make_unique<ClimateYear>();
    ConstantTables tables;
    BuildSaturationCoefficients(tables);
    SetElevation(*year, 250);
    const Psychrometrics psy(*year, tables);
    // The benchmark program has just started Qt, which leaves the vector
    // registers in the state that slows the maths library down.
    ClearUpperVectorState();
    float t = 20.0F;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(psy.FTSat(t));
    }
}
BENCHMARK(BM_FTSat);

}  // namespace
}  // namespace klimora
