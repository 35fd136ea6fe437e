#include <benchmark/benchmark.h>

#include "backend/LocalBackend.h"
#include "backend/routes/Labyrinth.h"
#include "backend/world/World.h"
#include "engine/base/Clock.h"
#include "tests/support/TemporaryFolder.h"

// The labyrinth over the world at its full size: the first call after a season's end settles its three boards
// and opens the next season's gates, defenders and the generated characters' scores.

namespace ember::backend {
namespace {

constexpr uint64_t SEED = 1;
/// Longer than a season and the pause after it.
constexpr TimeSpan PAST_SEASON = TimeSpan::FromDays(8);

void SettleLabyrinthSeason(benchmark::State& state) {
    VirtualClock clock;
    for (auto iteration : state) {
        state.PauseTiming();
        std::optional<TemporaryFolder> folder;
        folder.emplace();
        std::optional<LocalBackend> backend;
        backend.emplace(BackendOptions{.dataFolder = folder->Path(), .seed = SEED, .worldSize = World::SIZE});
        backend->Operate([](Context& context) { Labyrinth::CurrentSeason(context); });
        clock.Advance(PAST_SEASON);
        state.ResumeTiming();

        backend->Operate([](Context& context) { Labyrinth::CurrentSeason(context); });

        state.PauseTiming();
        backend.reset();
        folder.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(SettleLabyrinthSeason)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace ember::backend
