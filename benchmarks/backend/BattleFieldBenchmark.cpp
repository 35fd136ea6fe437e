#include <benchmark/benchmark.h>

#include "backend/common/Server.h"
#include "backend/routes/BattleFields.h"
#include "backend/routes/FlagBattles.h"
#include "backend/routes/WorldBattleFields.h"
#include "benchmarks/backend/SeasonSettlement.h"

// The battle field and the world battle field over the world at its full size: the first call after a day
// away plays the day's steps of the player's server, or of its group of servers and the group's flags, with
// their departures mailed, spawns and the generated characters' fights.

namespace ember::backend {
namespace {

constexpr uint64_t SEED = 1;
constexpr TimeSpan AWAY = TimeSpan::FromDays(1);

/// Times the call that follows a day away, after one that brought the map up to the clock.
void TimeDayAway(benchmark::State& state, const std::function<void(Context&)>& advance) {
    TimeSeasonSettlement(
        state, SEED,
        [&advance](LocalBackend& backend, VirtualClock& clock) {
            backend.Operate(advance);
            clock.Advance(AWAY);
        },
        advance);
}

void DayOfSteps(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(3);
}

void PlayBattleFieldDay(benchmark::State& state) {
    TimeDayAway(state, [](Context& context) { BattleFields::Advance(context, Server::ID); });
}
BENCHMARK(PlayBattleFieldDay)->Apply(DayOfSteps);

void PlayWorldBattleFieldDay(benchmark::State& state) {
    // As the flag calls do: the group's day, whose leaving bosses hand out flags, then the flags' day.
    TimeDayAway(state, [](Context& context) {
        const int group = WorldBattleFields::GroupOf(Server::ID);
        WorldBattleFields::Advance(context, group);
        FlagBattles::Advance(context, FlagBattles::WorldBattleFieldOf(context, group));
    });
}
BENCHMARK(PlayWorldBattleFieldDay)->Apply(DayOfSteps);

}  // namespace
}  // namespace ember::backend
