#pragma once

#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/TimeSpan.h"
#include "player/rules/Rules.h"

namespace ember {

struct DropInfoData;
struct StageInfoData;

/// While the game is closed or stopped in the background the character fights on at its stage, in the rules'
/// reckoning. The time away is counted in whole minutes, up to ten hours, once each run of the game and after
/// each return from the background, and paid out as kills, gold, items and experience. Items that grant
/// offline time use the same reckoning.
class OfflineRewardRules : public Rules {
public:
    using Rules::Rules;

    using DropItemMap = OrderedMap<int64_t, Decimal>;

    /// The longest time that one reward counts: its kills, at the fastest pace, still fit their count.
    static constexpr int MOST_MINUTES_AT_ONCE = 12'526'000;

    /// What a bonus of that many per cent adds to an amount, in whole units. The reward lists show it again.
    static double BonusOf(double amount, double percent);
    /// The most of an amount of equipment that one grant gives whole with its bonus, so that the list says
    /// what the bag got.
    static Decimal WholeGrantOf(Decimal amount, double bonusPercent);

    void OnRecordsReplaced() override {
        refreshOfflineReward = false;
        leave.reset();
        stoppedInBackground.reset();
    }

    void RefreshLastConnectedGameTime();

    /// Counts the time away, once each run of the game and once after each return from the background.
    void RefreshTotalOfflineTimeMin();
    /// Going to the background, where the game may stop, as on a phone, or run on, as a minimised window
    /// does.
    void LeaveForBackground();
    /// Back from the background: the time in which no frame ran is counted at the next server time, as at a
    /// start.
    void ReturnFromBackground();
    void AddTotalOfflineTimeMin(int minute);
    int GetTotalOfflineTimeMin() const;
    void ClearTotalOfflineTimeMin();
    /// At a leave: the reminder that this run planned is reckoned again from the minutes stored now, which
    /// the reward or an item may have emptied since.
    void RefreshFullReminder();

    int GetOffineMonsterKillCount(int offlineMin) const;
    void AddOfflineRewardToMap(DropItemMap& dropItemMap, const std::vector<const DropInfoData*>& dropList,
                               int goldPerMonster, int killCount) const;

    /// Pays the stored minutes, and empties them.
    /// Whether `ReceiveOfflineReward` would grant anything: time away, and a stage to have farmed.
    bool HasOfflineReward() const;
    bool ReceiveOfflineReward(int& offlineMin, int64_t& totalExp, DropItemMap& dropItemMap);

    /// Whether there is a stage whose farming the reward pays: the one before the next adventure stage.
    bool HasStageToFarm() const;
    /// Pays that many minutes, and leaves the stored ones alone.
    bool ReceiveOfflineRewardbyTime(int rewardTime, int64_t& totalExp, DropItemMap& dropItemMap);

    /// Only reckons, for the normal stage of that number.
    bool ReceiveCovenantofBloodReward(int rewardMin, int stage, int64_t& totalExp,
                                      DropItemMap& dropItemMap) const;
    bool ReceiveOfflineExp(int offlineMin, int64_t& totalExp);

private:
    struct Kills {
        int normal = 0;
        int boss = 0;
    };

    Kills KillsAt(const StageInfoData& stage, int offlineMin) const;
    void AddDropsOf(const StageInfoData& stage, Kills kills, DropItemMap& dropItemMap) const;
    int64_t ExpOf(const StageInfoData& stage, int kills) const;
    void Grant(const StageInfoData& stage, int offlineMin, int64_t& totalExp, DropItemMap& dropItemMap);
    void ScheduleFullReminder();

    /// The device's time and the run time at the last leave for the background.
    struct Leave {
        DateTime deviceTime;
        double runSeconds = 0;
    };

    bool refreshOfflineReward = false;
    bool isReminderPlanned = false;
    std::optional<Leave> leave;
    /// Time in the background in which the game did not run, still to be counted.
    std::optional<TimeSpan> stoppedInBackground;
};

}  // namespace ember
