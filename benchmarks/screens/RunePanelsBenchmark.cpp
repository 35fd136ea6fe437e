#include <benchmark/benchmark.h>

#include <vector>

#include "benchmarks/screens/PanelOpening.h"
#include "player/UserInfoManager.h"
#include "player/records/RuneRecords.h"
#include "player/rules/runes/RuneCollectionRules.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "player/rules/runes/RuneRules.h"
#include "screens/runes/RuneNeighbours.h"
#include "tables/TableManager.h"
#include "tables/rows/RuneRows.h"

// Opening the rune popup on a +29 rune with all its options, and the rune collection with every entry
// collected, in the running game until their rows are filled. The budget is 50 ms for the first opening,
// which builds the panel, and 16 ms after.

namespace ember {
namespace {

constexpr int STRONG_UPGRADE = 29;

/// One rune of every id, upgraded far, and each id collected; gives the first of the list.
int64_t GiveRunes() {
    UserInfoManager& player = UserInfoManager::Instance();
    for (const auto& [id, row] : TableManager::RuneInfoTable()) {
        player.Runes().AddRune(id, STRONG_UPGRADE);
        player.RuneCollection().AddRuneCollection(id);
    }
    const std::vector<UserRuneInfo*> runes = player.RuneEquipment().GetUserRuneList(RuneType::NONE);
    return runes.front()->DBKey;
}

void RuneInfoPopupOpen(benchmark::State& state) {
    int64_t rune = 0;
    TimePanelOpening(
        state, [&](Driver&) { rune = GiveRunes(); },
        [&](Driver&) { OpenRuneInfoPopup(rune, 0, {}, nullptr); },
        "UIRuneInfoPopup/UIEquipmentInfoPopupStatSlot");
}

void RuneCollectionOpen(benchmark::State& state) {
    TimePanelOpening(
        state, [](Driver&) { GiveRunes(); }, [](Driver&) { OpenRuneCollection(nullptr); },
        "UIRuneCollectionPanelSlot");
}

// 0 is the first opening, 1 an opening after that.
BENCHMARK(RuneInfoPopupOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(RuneCollectionOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace ember
