#include <benchmark/benchmark.h>

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/offline_rewards/OfflineRewardRules.h"
#include "player/rules/stages/StageRules.h"
#include "tables/GameVariables.h"
#include "tests/support/LateGamePlayer.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/TestEngine.h"

namespace ember {
namespace {

/// The budget is 100 ms for the longest time away, ten hours, paid to a player far into the game: the kills,
/// the drops, the experience and every level that it brings.
void ClaimTenHoursAway(benchmark::State& state) {
    TestEngine engine;
    LoadShippedGame();

    PlayerState player(std::make_unique<RecordingServices>());
    LateGamePlayer().PlayToTheEnd(player);
    OfflineRewardRules& offline = player.OfflineRewards();
    int minutes = 0;
    int64_t exp = 0;
    OfflineRewardRules::DropItemMap drops;
    for (auto _ : state) {
        state.PauseTiming();
        offline.AddTotalOfflineTimeMin(GameVariables::MaxOfflineRewardTimeMin);
        state.ResumeTiming();

        offline.ReceiveOfflineReward(minutes, exp, drops);
    }
    state.counters["minutes"] = minutes;
    state.counters["items"] = static_cast<double>(drops.Count());
}
BENCHMARK(ClaimTenHoursAway)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace ember
