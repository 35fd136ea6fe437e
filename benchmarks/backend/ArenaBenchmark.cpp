#include <benchmark/benchmark.h>

#include "backend/LocalBackend.h"
#include "backend/routes/Arena.h"
#include "backend/routes/ServerArena.h"
#include "backend/world/World.h"
#include "benchmarks/backend/SeasonSettlement.h"
#include "engine/base/Clock.h"
#include "tests/support/TemporaryFolder.h"

// The arenas over the world at its full size: what a group, a draw of opponents and a settlement cost the
// backend, without the HTTP around them.

namespace ember::backend {
namespace {

constexpr uint64_t SEED = 1;
/// Generated characters stand in for players who applied, a fifth of the world.
constexpr int APPLICANTS = World::SIZE / 5;
constexpr TimeSpan SEASON = TimeSpan::FromDays(7);

void ApplyAll(LocalBackend& backend) {
    backend.Operate([](Context& context) {
        for (int index = 0; index < APPLICANTS; ++index) {
            Arena::Apply(context, World::FIRST_CHARACTER_ID + index);
        }
    });
}

void ReadArenaGroup(benchmark::State& state) {
    VirtualClock clock;
    const TemporaryFolder folder;
    LocalBackend backend({.dataFolder = folder.Path(), .seed = SEED, .worldSize = World::SIZE});
    ApplyAll(backend);
    clock.Advance(SEASON);
    backend.Operate([](Context& context) { Arena::TurnSeasons(context); });
    int index = 0;
    for (auto iteration : state) {
        backend.Operate([&](Context& context) {
            benchmark::DoNotOptimize(Arena::GroupRanking(context, World::FIRST_CHARACTER_ID + index, 0, -1));
        });
        index = (index + 1) % APPLICANTS;
    }
}
BENCHMARK(ReadArenaGroup)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void DrawServerArenaOpponents(benchmark::State& state) {
    const TemporaryFolder folder;
    LocalBackend backend({.dataFolder = folder.Path(), .seed = SEED, .worldSize = World::SIZE});
    int index = 0;
    for (auto iteration : state) {
        backend.Operate([&](Context& context) {
            benchmark::DoNotOptimize(ServerArena::Redraw(context, World::FIRST_CHARACTER_ID + index));
        });
        index = (index + 1) % World::SIZE;
    }
}
BENCHMARK(DrawServerArenaOpponents)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

/// The first call after a season's end: its settlement, and the groups of the next.
void SettleArenaSeason(benchmark::State& state) {
    TimeSeasonSettlement(
        state, SEED,
        [](LocalBackend& backend, VirtualClock& clock) {
            ApplyAll(backend);
            clock.Advance(SEASON);
            backend.Operate([](Context& context) { Arena::TurnSeasons(context); });
            clock.Advance(SEASON);
        },
        [](Context& context) { Arena::TurnSeasons(context); });
}
BENCHMARK(SettleArenaSeason)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
}  // namespace ember::backend
