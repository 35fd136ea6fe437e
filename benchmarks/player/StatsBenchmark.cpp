#include <benchmark/benchmark.h>

#include "player/PlayerState.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/TestEngine.h"

namespace ember {
namespace {

/// Each blow does this, and its budget is 20 microseconds. What the player owns does not matter here, since
/// the sources are already summed.
void ReadAllBattleStats(benchmark::State& state) {
    TestEngine engine;
    PlayerState player(std::make_unique<RecordingServices>());
    for (const StatSource source : EnumValues<StatSource>()) {
        for (const StatType type : EnumValues<StatType>()) {
            player.StatsOf(source).Set(type, 1.5);
        }
    }

    for (auto _ : state) {
        benchmark::DoNotOptimize(player.TotalStats().GetTotalBattleStatMap());
    }
}
BENCHMARK(ReadAllBattleStats)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ember
