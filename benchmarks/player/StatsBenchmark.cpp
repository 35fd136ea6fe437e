/*
 * Times repeated reads of the total battle stat map on one late-game player, who is built and
 * played through before the timed loop, so that setup stays out of the measurement.
 */
#include <benchmark/benchmark.h>

#include "engine/base/Random.h"
#include "player/PlayerState.h"
#include "player/rules/life_cycle/LifeCycleRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tests/support/LateGamePlayer.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/TestEngine.h"

namespace ember {
namespace {

/// Each blow does this, and its budget is 20 microseconds.
void ReadAllBattleStats(benchmark::State& state) {
    TestEngine engine;
    LoadShippedGame();
    Random::Seed(1);
    PlayerState player(std::make_unique<RecordingServices>());
    LateGamePlayer().PlayToTheEnd(player);
    player.LifeCycle().InitUserData();

    for (auto _ : state) {
        // The map is otherwise unused here; DoNotOptimize keeps the compiler from discarding the
        // result and the work behind it.
        benchmark::DoNotOptimize(player.TotalStats().GetTotalBattleStatMap());
    }
}
BENCHMARK(ReadAllBattleStats)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ember
