/*
 * Works out what the tower's floors cost and give, and moves the items for clears, sweeps and the
 * daily ticket. Floors come from two lists joined by index: the floor table and the stages of the
 * tower's theme. Clears and sweeps pay through PayEntries, which hands the granting on as a
 * callback of the spend, so that rewards follow the payment. Sweep asks the backend about each
 * sweep before it pays, while the fast sweep methods just pick a floor and add up a list, leaving
 * the giving to their caller.
 */
#include "player/rules/final_tower/FinalTowerRules.h"

#include <algorithm>

#include "engine/async/Callback.h"
#include "engine/base/Format.h"
#include "engine/base/OrderedMap.h"
#include "player/PlayerState.h"
#include "player/rules/flags/OfferRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/items/ItemServices.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "player/rules/stages/StageRules.h"
#include "tables/StageKinds.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/DungeonRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {

namespace {

/// What the backend hears of an entry cost in a currency that it counts.
constexpr const char* ENTRY_TAG_FORMAT = "FINAL_TOWER_{0}";

constexpr int64_t FINAL_TOWER_THEME = static_cast<int64_t>(ThemeContentsType::FINAL_TOWER);

const std::vector<const StageInfoData*>& FloorStages() {
    return CommonGame::StagesOfTheme(FINAL_TOWER_THEME);
}

int ClampedIndex(int index, size_t size) {
    // With 10 rows, -3 becomes 0 and 12 becomes 9. An empty list also gives 0, which is no valid
    // index, so a caller that may meet one has to test for it first.
    return std::clamp(index, 0, std::max(0, static_cast<int>(size) - 1));
}

/// One entry per reward of a bundle with something in it, `times` over.
std::vector<DropItemData> BundleRewards(int mailBundleId, int64_t times) {
    std::vector<DropItemData> rewards;
    for (const vantel::MailBundleDto& entry : GameExtensions::GetMailBundleDtoArrayById(mailBundleId)) {
        if (entry.itemCount > 0) {
            rewards.emplace_back(entry.itemId, Decimal(entry.itemCount) * Decimal(times));
        }
    }
    return rewards;
}

}  // namespace

int FinalTowerRules::FloorCount() const {
    const size_t rows = SharedData().finalTowerDungeonData.size();
    // The shorter list sets the count, so that each index below it has both a row and a stage.
    return static_cast<int>(std::min(rows, FloorStages().size()));
}

const vantel::FinalTowerDungeonData& FinalTowerRules::FloorRow(int floorIndex) const {
    const auto& rows = SharedData().finalTowerDungeonData;
    return rows[static_cast<size_t>(ClampedIndex(floorIndex, rows.size()))];
}

int64_t FinalTowerRules::FloorStageId(int floorIndex) const {
    const std::vector<const StageInfoData*>& stages = FloorStages();
    // Needed before the clamp, which would return index 0 even for an empty list.
    if (stages.empty()) {
        return 0;
    }
    return stages[static_cast<size_t>(ClampedIndex(floorIndex, stages.size()))]->Id;
}

bool FinalTowerRules::CanPayFloor(int floorIndex) const {
    const vantel::FinalTowerDungeonData& row = FloorRow(floorIndex);
    return state.Items().CheckItemEnough(row.enterCostId, row.enterCostValue);
}

std::optional<std::vector<DropItemData>> FinalTowerRules::PayAndRewardClear(int floorIndex) {
    const vantel::FinalTowerDungeonData& row = FloorRow(floorIndex);
    std::vector<DropItemData> rewards;
    for (const vantel::MailBundleDto& entry : GameExtensions::GetMailBundleDtoArrayById(row.mailBundleId)) {
        if (entry.itemCount > 0) {
            rewards.emplace_back(entry.itemId, entry.itemCount, static_cast<MailType>(entry.mailType));
        }
    }
    // The backend pays the first clear when the floor is reported.
    if (!PayEntries(row, row.enterCostValue, Callback(this, [this, rewards] { Grant(rewards); }))) {
        return std::nullopt;
    }
    // Handed back as soon as the spend is accepted. For a currency that the backend counts, the
    // items themselves may arrive later, through the callback.
    return rewards;
}

bool FinalTowerRules::PayEntries(const vantel::FinalTowerDungeonData& row, Decimal cost,
                                 std::function<void()> grant) {
    // The tag carries the floor number from the row, not the index: a row with floor 12 gives
    // FINAL_TOWER_12.
    const SpendOptions options{.tag = Format(ENTRY_TAG_FORMAT, row.floor), .callback = std::move(grant)};
    return state.Items().UseItem(row.enterCostId, cost, LogSourceType::finalTower, options);
}

std::vector<DropItemData> FinalTowerRules::SweepRewards(int floorIndex, int64_t count) const {
    // A count below 1 is raised to 1. A bundle entry of 3 items swept 5 times comes back as one
    // entry of 15.
    return BundleRewards(FloorRow(floorIndex).repeatMailBundleId, std::max<int64_t>(count, 1));
}

int64_t FinalTowerRules::MaxSweepCount() const {
    return std::min(state.Items().GetItemCount(TICKET_ITEM_ID).ToInt64(), MOST_SWEEPS_AT_ONCE);
}

Task<std::optional<FinalTowerRules::SweepOutcome>> FinalTowerRules::Sweep(int floorIndex, int64_t count) {
    // A copy, as the tables may be read again while the backend is heard.
    const vantel::FinalTowerDungeonData row = FloorRow(floorIndex);
    // Zero or a negative count is taken as one sweep, as in SweepRewards.
    const int64_t sweeps = std::max<int64_t>(count, 1);
    const Decimal cost = Decimal(row.enterCostValue) * Decimal(sweeps);
    // The whole request must be affordable before the first report goes out, even if the backend
    // later counts just a part of it.
    if (sweeps > MOST_SWEEPS_AT_ONCE || !state.Items().CheckItemEnough(row.enterCostId, cost)) {
        co_return std::nullopt;
    }
    // The backend counts each sweep's reward within the tickets that the days bring, so a sweep that it
    // refuses is neither paid for nor given.
    SweepOutcome outcome;
    // One report at a time, each awaited before the next, and the first refusal ends the loop. If
    // 5 are asked for and the third is refused, `swept` is 2 and two entry costs and two rewards
    // follow.
    while (outcome.swept < sweeps) {
        if (!co_await services.Of<ItemServices>().ReportGrantFirst(
                vantel::CurrencyGrantSource::FinalTowerSweep, row.floor)) {
            outcome.isRefused = true;
            break;
        }
        ++outcome.swept;
    }
    // Must come before SweepRewards, which would turn a count of 0 into one sweep's rewards. The
    // outcome returned here has isRefused set and no rewards.
    if (outcome.swept == 0) {
        co_return outcome;
    }
    outcome.rewards = SweepRewards(floorIndex, outcome.swept);
    const auto grant = Callback(this, [this, rewards = outcome.rewards] { Grant(rewards); });
    if (!PayEntries(row, Decimal(row.enterCostValue) * Decimal(outcome.swept), grant)) {
        co_return std::nullopt;
    }
    co_return outcome;
}

int FinalTowerRules::BossStagesCleared() const {
    int cleared = 0;
    for (const ThemeInfoData* theme : CommonGame::ThemesOfType(ThemeContentsType::ADVENTURE)) {
        for (const StageInfoData* stage : CommonGame::StagesOfTheme(theme->Id)) {
            // The bool adds 1 for a boss stage that is cleared and 0 otherwise.
            cleared += stage->IsBossStage && state.Stages().IsClearStage(stage->Id);
        }
    }
    return cleared;
}

int FinalTowerRules::FastSweepFloor(int fromIndex) const {
    const int cleared = BossStagesCleared();
    const auto& rows = SharedData().finalTowerDungeonData;
    // Stays -1 when no floor qualifies or `fromIndex` lies past the table. With minimums of 10, 20
    // and 30 and 25 boss stages cleared, a scan from 0 ends at index 1.
    int fast = -1;
    // The scan goes on, so the last floor that qualifies wins.
    for (int index = std::max(0, fromIndex); index < static_cast<int>(rows.size()); ++index) {
        if (cleared >= rows[static_cast<size_t>(index)].fastSweepMinStage) {
            fast = index;
        }
    }
    return fast;
}

std::vector<DropItemData> FinalTowerRules::FastSweepRewards(int fromIndex, int toIndex) const {
    OrderedMap<int64_t, OrderedMap<int, Decimal>> totals;
    // Both ends are included, and a `toIndex` below `fromIndex` gives an empty list. The range has
    // to lie within the table, since FloorRow clamps and would count an edge floor again.
    for (int index = fromIndex; index <= toIndex; ++index) {
        for (const vantel::MailBundleDto& entry :
             GameExtensions::GetMailBundleDtoArrayById(FloorRow(index).mailBundleId)) {
            // Keyed by item and then upgrade, so 100 of an item on each of two floors becomes one
            // entry of 200, while the same item at another upgrade keeps its own entry.
            totals[entry.itemId][entry.itemUpgrade] += Decimal(entry.itemCount);
        }
    }
    std::vector<DropItemData> rewards;
    for (const auto& [itemId, upgrades] : totals) {
        for (const auto& [upgrade, total] : upgrades) {
            if (total > 0 && itemId != TICKET_ITEM_ID) {
                rewards.emplace_back(itemId, upgrade, total, MailType::Normal);
            }
        }
    }
    return rewards;
}

void FinalTowerRules::Grant(const std::vector<DropItemData>& rewards) {
    for (const DropItemData& reward : rewards) {
        state.Items().AddItemCount(reward.ItemId, reward.ItemCount, LogSourceType::finalTower);
    }
}

bool FinalTowerRules::ChargeDailyTickets() {
    const DateTime now = services.ServerTimeKstNow();
    // Compares calendar days, not hours passed: a visit at 23:59 and one at 00:01 Korean time are
    // two days. The time is read through Reddots and written through Offers, and both must reach
    // the same stored value for this test to hold.
    if (state.Reddots().GetFinalTowerTicketLastReceiveTime().Date() == now.Date()) {
        return false;
    }
    state.Offers().SetFinalTowerTicketLastReceiveTime(now);
    const int charge = SharedData().finalTowerConstData->chargeTicketCount;
    // With a charge of 3, a player holding 1 ticket ends with 3, and one holding 5 keeps 5. The
    // day counts as new either way, so the result is true in both cases.
    if (!state.Items().CheckItemEnough(TICKET_ITEM_ID, charge)) {
        // A top-up to the charge, not an addition.
        state.Items().SetItem(TICKET_ITEM_ID, charge);
    }
    return true;
}

}  // namespace ember
