/*
 * Times one bulk draw together with the merging of its results, for dolls, runes and skills in
 * turn. Each iteration makes a new player and gives it the gems while the clock is stopped, so
 * that no round depends on what an earlier one drew. The engine and the game's data are set up
 * once and serve all rounds.
 */
#include <benchmark/benchmark.h>

#include "benchmarks/summon/LargestSummon.h"
#include "player/PlayerState.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/summons/GachaDrawRules.h"
#include "screens/summon/SummonReveal.h"
#include "tables/GameVariables.h"
#include "tests/support/LateGamePlayer.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/TestEngine.h"

// The largest summon of the store: 990 draws paid at once, merged as the summon popup shows them. The budget
// is 50 ms.

namespace ember {
namespace {

void LargestSummon(benchmark::State& state, SummonType type) {
    TestEngine engine;
    LoadShippedGame();

    size_t shownSlots = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PlayerState player(std::make_unique<RecordingServices>());
        player.Items().SetItem(GameVariables::BlueGemItemId, LARGEST_SUMMON_PRICE);
        state.ResumeTiming();

        int costId = 0;
        int costAmount = 0;
        const std::optional<GachaBatch> batch =
            player.GachaDraws().Gacha(type, LARGEST_SUMMON, LogSourceType::doll_summon, costId, costAmount);
        // A refused draw and a short batch both end the run with an error, because the time of
        // fewer than 990 draws could not be held against the budget.
        if (!batch || batch->drawnCount != LARGEST_SUMMON) {
            state.SkipWithError("the summon did not draw them all");
            break;
        }
        shownSlots = SummonReveal::MergeBulkResults(batch->results).size();
    }
    state.counters["shown slots"] = static_cast<double>(shownSlots);
}

BENCHMARK_CAPTURE(LargestSummon, Dolls, SummonType::DOLL)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(LargestSummon, Runes, SummonType::RUNE)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(LargestSummon, Skills, SummonType::SKILL)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace ember
