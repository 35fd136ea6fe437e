#pragma once

#include <array>

#include "player/rules/Rules.h"
#include "tables/types/StatType.h"
#include "tables/types/TrainingMissionType.h"

namespace ember {

struct TrainingMissionInfoData;
struct UserMissionInfo;

/// One reward of a training mission.
struct TrainingReward {
    int64_t id = 0;
    Decimal count;
};

/// The chain of missions that teaches the game, walked one at a time in the order that the server gives. A
/// mission whose goal is already met starts complete. The chain ends on a `COMPLETE` mission, after which the
/// completion reward may be bought for a day.
class TrainingMissionRules : public Rules {
public:
    using Rules::Rules;

    static constexpr size_t REWARD_SLOTS = 3;
    using Rewards = std::array<TrainingReward, REWARD_SLOTS>;

    void AddTrainingMissionValue(TrainingMissionType type, int64_t subMissionValue, int64_t addValue);

    /// Makes the next mission of the chain current. A broken chain keeps the current one.
    void MoveToNextTrainingMission();
    void SetTrainingMission(int64_t id, int64_t value);
    /// A loaded mission whose reward was taken gives way to the next, as the claim would have had it. Where
    /// the chain cannot go on it stays, paid.
    void MoveOnFromPaidMission();

    /// Null while there is none.
    const UserMissionInfo* GetTrainingMission() const;
    const TrainingMissionInfoData* GetTrainingMissionRow() const;
    int64_t GetTrainingMissionValue() const;
    int64_t GetTrainingMissionMaxValue() const;
    bool IsLastTrainingMission() const;

    bool CanReceiveTrainingMissionReward() const;
    bool ReceiveTrainingMissionReward(Rewards& rewards, int& missionId);

    void SetRunTrainingState(bool isRunning) { nowRunTraining = isRunning; }
    bool GetRunTrainingState() const { return nowRunTraining; }

    void SetTutorialCompleteTime(int64_t ticks);
    int64_t GetTutorialCompleteTime() const;
    int64_t GetRemainTutorialAddRewardTime() const;
    bool CanReceiveTrainingMissionAddReward(int64_t storeId) const;

    /// The goals that these check are counted here when they hold.
    bool CheckEquipSkillAllQuest(bool checkMissionType);
    bool CheckUpgradeRuneAllPlusQuest(bool checkMissionType, int upgradeValue);
    bool CheckEquipmentUpgradeAllQuest(int pUpgrade) const;

    int GetUserStat(StatType type) const;
    bool IsRuneItemType(int64_t itemId) const;

private:
    // A snapshot keeps the older chain: two rewards, each one piece at +0, and a rune goal of its own.
    size_t PaidRewardSlots() const { return services.IsSnapshot() ? 2 : REWARD_SLOTS; }
    bool GrantsEquipmentAsOnePiece() const { return services.IsSnapshot(); }
    int RuneGoalUpgrade(int upgradeValue) const {
        return services.IsSnapshot() ? SNAPSHOT_RUNE_GOAL : upgradeValue;
    }
    static constexpr int SNAPSHOT_RUNE_GOAL = 6;

    std::optional<int> NextMissionNo() const;
    int64_t StartingValueOf(const TrainingMissionInfoData& row);
    bool IsMetAlready(const TrainingMissionInfoData& row);
    bool HasRolledAbility() const;
    void GrantReward(const TrainingMissionInfoData& row, size_t slot, const TrainingReward& reward);
    bool IsCurrentGoalOpen(TrainingMissionType type) const;
    void ReportBrokenChain() const;

    bool nowRunTraining = false;
};

}  // namespace ember
