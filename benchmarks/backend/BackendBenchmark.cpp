/*
 * Times loading the shared static data from a local backend, with fresh state and again after a
 * first load, and also times a backend's start and stop. Both load benchmarks go through
 * LoadSharedTables, which blocks until the download has ended, so an iteration covers the whole
 * load.
 */
#include <benchmark/benchmark.h>

#include "backend/LocalBackend.h"
#include "engine/platform/DataFolder.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

// All shared tables over real HTTP. The budget is 1 s from a cold cache, and 200 ms from a warm one.

namespace ember::backend {
namespace {

constexpr float TIMEOUT_SECONDS = 10;

void LoadSharedTables(TestEngine& engine, const LocalBackend& backend) {
    const std::string url = backend.BaseUrl() + "/shared/static-data/1.0.0";
    engine.Await(vantel::VantelStaticData::Get().LoadSharedStaticDataAsync({}, url, TIMEOUT_SECONDS));
}

void LoadSharedTablesCold(benchmark::State& state) {
    std::optional<TestEngine> engine;
    std::optional<LocalBackend> backend;
    for (auto iteration : state) {
        state.PauseTiming();
        // The old backend goes before emplace replaces the engine, and the new backend starts only
        // once the new engine stands.
        backend.reset();
        engine.emplace();
        backend.emplace(BackendOptions{.dataFolder = DataFolder::Path()});
        state.ResumeTiming();

        LoadSharedTables(*engine, *backend);
    }
}
BENCHMARK(LoadSharedTablesCold)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void LoadSharedTablesWarm(benchmark::State& state) {
    TestEngine engine;
    const LocalBackend backend({.dataFolder = DataFolder::Path()});
    // This untimed load comes first, so that the timed ones find what it left behind. The backend
    // stays up throughout and only the engine restarts, outside the timing.
    LoadSharedTables(engine, backend);

    for (auto iteration : state) {
        state.PauseTiming();
        engine.Restart();
        state.ResumeTiming();

        LoadSharedTables(engine, backend);
    }
}
BENCHMARK(LoadSharedTablesWarm)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void StartAndStopBackend(benchmark::State& state) {
    const TemporaryFolder folder;
    for (auto iteration : state) {
        // Destroyed at the end of the loop body, so the stop is timed along with the start. The
        // folder outlives the iterations, so later starts open what earlier ones left.
        const LocalBackend backend({.dataFolder = folder.Path()});
    }
}
BENCHMARK(StartAndStopBackend)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace ember::backend
