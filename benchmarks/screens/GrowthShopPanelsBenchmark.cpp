#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "benchmarks/screens/PanelOpening.h"
#include "player/UserInfoManager.h"
#include "player/records/RuneRecords.h"
#include "player/records/ShopRecords.h"
#include "player/rules/black_market/BlackMarketRules.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "player/rules/runes/RuneRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/skills/SkillRules.h"
#include "screens/black_market/UIBlackMarketPanel.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/runes/RuneNeighbours.h"
#include "screens/runes/info/UIInheritRuneSelectPopup.h"
#include "screens/runes/info/UIRemoveInheritRuneStatPopup.h"
#include "screens/skill_stones/UISkillStoneCollectionPanel.h"
#include "screens/skill_stones/UISkillStoneListPopup.h"
#include "screens/skill_stones/UISkillStoneOptionPopup.h"
#include "screens/skill_stones/UISkillStonePanel.h"
#include "screens/skill_stones/UISkillStonePresetPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/RuneRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/values/SummonData.h"
#include "ui/panels/UIPanelStackManager.h"

// The skill stone screens, the rune inheritance popups, the bulk rune upgrade and the black market, opened in
// the running game until their rows are filled: for a new player (argument 1 is 0), and for a late one who
// holds a full storage of stones and a rune of every id at +30 (1). The budget is 50 ms for the first
// opening, which builds the panel, and 16 ms after.

namespace ember {
namespace {

constexpr int FULL_UPGRADE = 30;
constexpr int INHERITED_SETS = 15;
constexpr int64_t FIRST_SKILL = 11;

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

/// As many stones as the storage takes, of every kind in turn.
void GiveStones() {
    std::vector<int64_t> kinds;
    for (const auto& [id, row] : TableManager::SkillStoneInfoTable()) {
        kinds.push_back(id);
    }
    for (int i = 0; i < GameVariables::MaxSkillStoneCount; ++i) {
        Player().SkillStones().AddSkillStone(kinds[i % kinds.size()]);
    }
}

/// One rune of every id at +30, the first with fifteen sets taken in; gives the first.
int64_t GiveRunes() {
    for (const auto& [id, row] : TableManager::RuneInfoTable()) {
        Player().Runes().AddRune(id, FULL_UPGRADE);
    }
    UserRuneInfo& first = *Player().RuneEquipment().GetUserRuneList(RuneType::NONE).front();
    const RuneStatInfoData& option = TableManager::RuneStatInfoTable().Values().front();
    first.InheritStatIdList.assign(INHERITED_SETS, std::vector<int64_t>{option.Id});
    return first.DBKey;
}

/// What a late player holds, or nothing for a new one; gives the rune that the rune popups show.
int64_t Prepare(const benchmark::State& state) {
    Player().Skills().AddSkill(FIRST_SKILL);
    if (state.range(1) == 0) {
        Player().Runes().AddRune(TableManager::RuneInfoTable().begin()->first, 0);
        return Player().RuneEquipment().GetUserRuneList(RuneType::NONE).front()->DBKey;
    }
    GiveStones();
    return GiveRunes();
}

std::vector<SummonData> EveryStoneKind() {
    std::vector<SummonData> stones;
    for (const auto& [id, row] : TableManager::SkillStoneInfoTable()) {
        stones.emplace_back(SummonItemType::SKILL_STONE, id, Decimal(1), 0);
    }
    return stones;
}

void Time(benchmark::State& state, const std::function<void(int64_t)>& open, const std::string& row) {
    int64_t rune = 0;
    TimePanelOpening(state, [&](Driver&) { rune = Prepare(state); }, [&](Driver&) { open(rune); }, row);
}

void SkillStonePanelOpen(benchmark::State& state) {
    Time(state, [](int64_t) { PushPanel<UISkillStonePanel>(); }, "UISkillStonePanel/UIGachaSlotSummonButton");
}

void SkillStoneCollectionOpen(benchmark::State& state) {
    Time(
        state, [](int64_t) { PushPanel<UISkillStoneCollectionPanel>()->SetUI(SkillStoneType::NONE); },
        "UISkillStoneCollectionPanelSlot");
}

void SkillStonePresetOpen(benchmark::State& state) {
    Time(state, [](int64_t) { PushPanel<UISkillStonePresetPopup>(); }, "UISkillStonePresetPopupSlot");
}

void SkillStoneFilterOpen(benchmark::State& state) {
    Time(
        state, [](int64_t) { PushPanel<UISkillStoneOptionPopup>()->SetUI(0); },
        "UISkillStoneOptionPopupSlot");
}

void SkillStoneListOpen(benchmark::State& state) {
    Time(
        state, [](int64_t) { PushPanel<UISkillStoneListPopup>()->SetUI(FIRST_SKILL); },
        "UISkillStoneListPopup");
}

void SkillStoneStoreOpen(benchmark::State& state) {
    Time(state, [](int64_t) { PushPanel<UISkillStoneStorePopup>()->SetUI(); }, "UIStoreViewSlot");
}

void SkillStoneResultsOpen(benchmark::State& state) {
    Time(
        state,
        [](int64_t) {
            PushPanel<UIBulkUpgradeResultPopup>()->SetSkillStoneUI(EveryStoneKind(), "Made", "Stones");
        },
        "UIBulkUpgradeResultPopup/UISkillStoneSlot");
}

void BulkRuneUpgradeOpen(benchmark::State& state) {
    Time(state, [](int64_t) { OpenBulkRuneUpgrade(nullptr); }, "UIBulkUpgradeRunePopup/UIRuneSlot");
}

void InheritMaterialOpen(benchmark::State& state) {
    Time(
        state, [](int64_t rune) { PushPanel<UIInheritRuneSelectPopup>()->SetUI(rune, nullptr); },
        "UIInheritRuneSelectPopup");
}

void InheritRemovalOpen(benchmark::State& state) {
    Time(
        state, [](int64_t rune) { PushPanel<UIRemoveInheritRuneStatPopup>()->SetUI(rune); },
        "UIRemoveInheritRuneStatPopupSlot");
}

void BlackMarketOpen(benchmark::State& state) {
    Time(state, [](int64_t) { PushPanel<UIBlackMarketPanel>(); }, "UIBlackMarketPanelSlot");
}

void BlackMarketConfirmOpen(benchmark::State& state) {
    Time(
        state,
        [](int64_t) {
            PushPanel<UIBlackMarketConfirmPopup>()->SetUI(
                Player().BlackMarket().GetBlackMarketItemList().front().Id);
        },
        "UIBlackMarketConfirmPopup");
}

// The first argument is 0 for the first opening and 1 for one after that; the second says a late player.
#define GROWTH_PANEL(name)              \
    BENCHMARK(name)                     \
        ->Args({0, 0})                  \
        ->Args({1, 0})                  \
        ->Args({0, 1})                  \
        ->Args({1, 1})                  \
        ->Unit(benchmark::kMillisecond) \
        ->UseRealTime()                 \
        ->Iterations(1)

GROWTH_PANEL(SkillStonePanelOpen);
GROWTH_PANEL(SkillStoneCollectionOpen);
GROWTH_PANEL(SkillStonePresetOpen);
GROWTH_PANEL(SkillStoneFilterOpen);
GROWTH_PANEL(SkillStoneListOpen);
GROWTH_PANEL(SkillStoneStoreOpen);
GROWTH_PANEL(SkillStoneResultsOpen);
GROWTH_PANEL(BulkRuneUpgradeOpen);
GROWTH_PANEL(InheritMaterialOpen);
GROWTH_PANEL(InheritRemovalOpen);
GROWTH_PANEL(BlackMarketOpen);
GROWTH_PANEL(BlackMarketConfirmOpen);

}  // namespace
}  // namespace ember
