// Loading both bundles of the sample data set into the table cache, and a
// lookup of a table that is already cached.

#include <benchmark/benchmark.h>

#include "Core/DataManager.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

// Each benchmark calls this first. The sink takes every log line and does nothing with it, so no
// log output is written while the clock runs.
void useSampleData() {
    engine::setLogSink([](const engine::LogLine&) {});
    engine::FileUtils::getInstance().setWritablePath(GAME_DATA_DIR);
    engine::FileUtils::getInstance().setSearchPaths({GAME_DATA_DIR});
}

void BM_LoadBothBundles(benchmark::State& state) {
    useSampleData();
    DataManager* data = DataManager::getInstance();
    for (auto _ : state) {
        // Reset inside the timed loop, so that every iteration loads again from the default state;
        // its own cost is part of the figure.
        data->resetDefaultConfigFiles();
        data->loadDefaultConfigFiles();
        data->loadDefaultConfigFiles2();
        benchmark::DoNotOptimize(data->cachedTableCount());
    }
    // Zero tables would otherwise pass for a very fast load.
    if (data->cachedTableCount() == 0) state.SkipWithError("sample bundles not found");
}
BENCHMARK(BM_LoadBothBundles)->Unit(benchmark::kMicrosecond);

void BM_CachedLookup(benchmark::State& state) {
    useSampleData();
    DataManager* data = DataManager::getInstance();
    data->resetDefaultConfigFiles();
    data->loadDefaultConfigFiles();
    data->loadDefaultConfigFiles2();
    const std::string name = "PositionDesc_iphone5.plist";
    // Only the address of the returned table is taken, so no copy is timed.
    for (auto _ : state) benchmark::DoNotOptimize(&data->getDictionaryByFileName(name));
    if (data->getDictionaryByFileName(name).empty()) state.SkipWithError("table missing");
}
BENCHMARK(BM_CachedLookup);

}  // namespace

BENCHMARK_MAIN();
