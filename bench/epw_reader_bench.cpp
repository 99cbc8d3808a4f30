#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_paths.h"
#include "data/epw/epw_reader.h"
#include "data/startup.h"

namespace klimora {
namespace {

// Reads a real weather file into a year with all its derived tables, as the
// file loader does.
void BM_ReadEpwFile(benchmark::State& state) {
    const std::filesystem::path file = bench::SampleWeatherFile();
    if (file.empty()) {
        state.SkipWithError("../shared/weather is absent");
        return;
    }
    auto workspace = std::make_unique<Workspace>();
    StartUp(*workspace);
    for (auto _ : state) {
        if (!ReadEpwFile(*workspace, file)) {
            state.SkipWithError(workspace->State.MessageText().c_str());
            return;
        }
        benchmark::DoNotOptimize(workspace->Year.WindFreqTab[13][0]);
    }
}
BENCHMARK(BM_ReadEpwFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace klimora
