#include <benchmark/benchmark.h>

#include "backend/routes/BattleFields.h"
#include "backend/routes/Server.h"
#include "benchmarks/backend/SeasonSettlement.h"

// The battle field over the world at its full size: the first call after a day away plays the day's steps of
// the player's server, with its departures, spawns and the generated characters' fights.

namespace ember::backend {
namespace {

constexpr uint64_t SEED = 1;
constexpr TimeSpan AWAY = TimeSpan::FromDays(1);

void PlayBattleFieldDay(benchmark::State& state) {
    TimeSeasonSettlement(
        state, SEED,
        [](LocalBackend& backend, VirtualClock& clock) {
            backend.Operate([](Context& context) { BattleFields::Advance(context, Server::ID); });
            clock.Advance(AWAY);
        },
        [](Context& context) { BattleFields::Advance(context, Server::ID); });
}
BENCHMARK(PlayBattleFieldDay)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
}  // namespace ember::backend
