#include <benchmark/benchmark.h>

#include "backend/routes/Labyrinth.h"
#include "benchmarks/backend/SeasonSettlement.h"

// The labyrinth over the world at its full size: the first call after a season's end settles its three boards
// and opens the next season's gates, defenders and the generated characters' scores.

namespace ember::backend {
namespace {

constexpr uint64_t SEED = 1;
/// Longer than a season and the pause after it.
constexpr TimeSpan PAST_SEASON = TimeSpan::FromDays(8);

void SettleLabyrinthSeason(benchmark::State& state) {
    TimeSeasonSettlement(
        state, SEED,
        [](LocalBackend& backend, VirtualClock& clock) {
            backend.Operate([](Context& context) { Labyrinth::CurrentSeason(context); });
            clock.Advance(PAST_SEASON);
        },
        [](Context& context) { Labyrinth::CurrentSeason(context); });
}
BENCHMARK(SettleLabyrinthSeason)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
}  // namespace ember::backend
