#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "player/rules/Rules.h"
#include "tables/values/DropItemData.h"

namespace ember {

namespace vantel {
struct FinalTowerDungeonData;
}

/// The final tower's floors: what entering, clearing and sweeping a floor costs and pays, the daily ticket,
/// and the fast sweep that the adventure's progress allows. Floors are 0-based indexes into the floor table,
/// clamped to it. The best floor itself is the final tower model's, which also tells the ranking.
class FinalTowerRules : public Rules {
public:
    using Rules::Rules;

    static constexpr int64_t TICKET_ITEM_ID = 20250;

    /// The floors that both the stage list of the tower's theme and the floor table have.
    int FloorCount() const;
    /// The row of a floor, clamped into the table. Throws when the table is empty.
    const vantel::FinalTowerDungeonData& FloorRow(int floorIndex) const;
    /// The stage of a floor, clamped into the theme's list; 0 without one.
    int64_t FloorStageId(int floorIndex) const;

    bool CanPayFloor(int floorIndex) const;

    /// The first-clear rewards of a floor that was cleared, paid for by its own entry cost. None, and nothing
    /// changes, when that cost cannot be paid.
    std::optional<std::vector<DropItemData>> PayAndRewardClear(int floorIndex);

    /// The rewards of `count` sweeps of a floor, one entry of each reward.
    std::vector<DropItemData> SweepRewards(int floorIndex, int64_t count) const;
    /// The most sweeps at once, each reported to the backend on its own, however many tickets a save holds.
    static constexpr int64_t MOST_SWEEPS_AT_ONCE = 100;

    /// How many sweeps the tickets held pay for, up to the most at once.
    int64_t MaxSweepCount() const;

    /// What a sweep came to: the sweeps that the backend counted and their rewards, and whether it refused
    /// the rest.
    struct SweepOutcome {
        int64_t swept = 0;
        std::vector<DropItemData> rewards;
        bool isRefused = false;
    };
    /// Reports each of `count` sweeps to the backend, then pays the entry costs of those that it counted and
    /// gives their rewards; nothing changes for those that it refused. None, with nothing sent or changed,
    /// when the sweeps cannot be paid or are more than the most at once.
    Task<std::optional<SweepOutcome>> Sweep(int floorIndex, int64_t count);

    /// The last floor from `fromIndex` up whose fast sweep the boss stages cleared in the adventure allow;
    /// -1 for none.
    int FastSweepFloor(int fromIndex) const;
    /// The first-clear rewards of the floors from `fromIndex` to `toIndex`, summed by item and upgrade in the
    /// order in which they first appear; no ticket among them.
    std::vector<DropItemData> FastSweepRewards(int fromIndex, int toIndex) const;
    void Grant(const std::vector<DropItemData>& rewards);

    /// Tops the tickets up to the day's charge on the first look of a Korean day. True when the day was new.
    bool ChargeDailyTickets();

private:
    int BossStagesCleared() const;
    /// Pays a floor's entry cost, then grants: at once, or for a currency that the backend counts, once it
    /// agrees. False, with nothing paid, when the player cannot pay.
    bool PayEntries(const vantel::FinalTowerDungeonData& row, Decimal cost, std::function<void()> grant);
};

}  // namespace ember
