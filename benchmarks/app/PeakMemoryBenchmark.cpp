#include <benchmark/benchmark.h>

#include "backend/LocalBackend.h"
#include "backend/common/Rankings.h"
#include "backend/world/World.h"
#include "engine/base/Clock.h"
#include "engine/platform/Memory.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Census.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

// The peak memory of the process (peak_mb), for an hour of a new player's play with the local backend and its
// world inside the game, as the game runs by default, and for the local backend alone with its world: its
// first start, a day of the world's growth and the boards read. The peak is the process's, so each is read in
// a process of its own (scripts/bench runs them so).

namespace ember {
namespace {

constexpr double HOUR_SECONDS = 3600;
constexpr double KB_PER_MB = 1024;
constexpr uint64_t WORLD_SEED = 1;
constexpr int PAGE = 50;

void CountPeak(benchmark::State& state) {
    state.counters["peak_mb"] = static_cast<double>(Census::Take().peakResidentKb) / KB_PER_MB;
}

void HourOfPlayPeakMemory(benchmark::State& state) {
    for (auto iteration : state) {
        const TemporaryFolder folder;
        Driver driver({.dataFolder = folder.Path(), .seed = 5}, DEFAULT_DISPLAY_SIZE);
        RunCommand(driver, "enter");
        driver.Wait(HOUR_SECONDS);
        driver.Finish();
    }
    CountPeak(state);
}
BENCHMARK(HourOfPlayPeakMemory)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void LocalBackendPeakMemory(benchmark::State& state) {
    using namespace backend;
    // As the program of the local backend does.
    Memory::ShareHeapsAmongThreads();
    VirtualClock clock;
    for (auto iteration : state) {
        const TemporaryFolder folder;
        LocalBackend server({.dataFolder = folder.Path(), .seed = WORLD_SEED, .worldSize = World::SIZE});
        clock.Advance(TimeSpan::FromDays(1));
        server.Operate([](Context& context) { World::Grow(context); });
        for (int start = 0; start < World::SIZE; start += PAGE) {
            server.Operate([&](Context& context) {
                benchmark::DoNotOptimize(
                    Rankings::Page(context, Rankings::STAGE_BOARD, start, start + PAGE - 1));
            });
        }
    }
    CountPeak(state);
}
BENCHMARK(LocalBackendPeakMemory)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace ember
