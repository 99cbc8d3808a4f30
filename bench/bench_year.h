#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_paths.h"
#include "data/epw/epw_reader.h"
#include "data/startup.h"

namespace klimora::bench {

// A started workspace holding the sample weather year, or null (the
// benchmark is marked skipped) when the file is absent or rejected.
inline std::unique_ptr<Workspace> SampleYear(benchmark::State& state) {
    const std::filesystem::path file = SampleWeatherFile();
    if (file.empty()) {
        state.SkipWithError("../shared/weather is absent");
        return nullptr;
    }
    auto workspace = std::make_unique<Workspace>();
    StartUp(*workspace);
    if (!ReadEpwFile(*workspace, file)) {
        state.SkipWithError(workspace->State.MessageText().c_str());
        return nullptr;
    }
    return workspace;
}

}  // namespace klimora::bench
