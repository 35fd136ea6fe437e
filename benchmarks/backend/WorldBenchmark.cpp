#include <benchmark/benchmark.h>

#include "backend/LocalBackend.h"
#include "backend/common/Rankings.h"
#include "backend/world/World.h"
#include "engine/base/Clock.h"
#include "tests/support/TemporaryFolder.h"

// The world at its full size: its first start, and what reading it costs the backend.

namespace ember::backend {
namespace {

constexpr uint64_t SEED = 1;
constexpr int PAGE = 50;

void GenerateWorld(benchmark::State& state) {
    for (auto iteration : state) {
        state.PauseTiming();
        std::optional<TemporaryFolder> folder;
        folder.emplace();
        state.ResumeTiming();

        const LocalBackend backend({.dataFolder = folder->Path(), .seed = SEED, .worldSize = World::SIZE});
    }
}
BENCHMARK(GenerateWorld)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(3);

/// What the backend does for one page of a board, without the HTTP around it.
void ReadRankingPage(benchmark::State& state) {
    const TemporaryFolder folder;
    LocalBackend backend({.dataFolder = folder.Path(), .seed = SEED, .worldSize = World::SIZE});
    int start = 0;
    for (auto iteration : state) {
        backend.Operate([&](Context& context) {
            benchmark::DoNotOptimize(Rankings::Page(context, Rankings::STAGE_BOARD, start, start + PAGE - 1));
        });
        start = (start + PAGE) % World::SIZE;
    }
}
BENCHMARK(ReadRankingPage)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

/// The call after a day away, when every character that is still climbing has moved.
void GrowWorldAfterADay(benchmark::State& state) {
    VirtualClock clock;
    const TemporaryFolder folder;
    LocalBackend backend({.dataFolder = folder.Path(), .seed = SEED, .worldSize = World::SIZE});
    for (auto iteration : state) {
        clock.Advance(TimeSpan::FromDays(1));
        backend.Operate([&](Context& context) { World::Grow(context); });
    }
}
BENCHMARK(GrowWorldAfterADay)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(5);

/// The call after ten minutes away, the least that makes the world grow.
void GrowWorldAfterTenMinutes(benchmark::State& state) {
    VirtualClock clock;
    const TemporaryFolder folder;
    LocalBackend backend({.dataFolder = folder.Path(), .seed = SEED, .worldSize = World::SIZE});
    for (auto iteration : state) {
        clock.Advance(TimeSpan::FromMinutes(10));
        backend.Operate([&](Context& context) { World::Grow(context); });
    }
}
BENCHMARK(GrowWorldAfterTenMinutes)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(5);

void FindOpponentsNear(benchmark::State& state) {
    const TemporaryFolder folder;
    LocalBackend backend({.dataFolder = folder.Path(), .seed = SEED, .worldSize = World::SIZE});
    double power = 100;
    for (auto iteration : state) {
        backend.Operate(
            [&](Context& context) { benchmark::DoNotOptimize(World::OpponentsNear(context, power, 10)); });
        power *= 1.5;
    }
}
BENCHMARK(FindOpponentsNear)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace ember::backend
