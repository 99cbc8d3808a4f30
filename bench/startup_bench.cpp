#include <benchmark/benchmark.h>

#include <memory>

#include "data/startup.h"

namespace klimora {
namespace {

// Building a new workspace: the constant tables, the declination table and
// the station catalogue read from its embedded image 0 and names (the other
// data images wait for the first station load).
void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        auto workspace = std::make_unique<Workspace>();
        StartUp(*workspace);
        benchmark::DoNotOptimize(workspace->Database.Available);
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace klimora
