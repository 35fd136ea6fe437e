#pragma once

#include "player/rules/Rules.h"
#include "tables/types/LevelMissionType.h"

namespace ember {

struct UserLevelMissionInfo;

/// The missions that are handed out in batches as the character levels up: from level 50, one batch every
/// ten levels. A finished mission pays once, and for an hour after that it may pay twice as much again, after
/// which it goes.
class LevelMissionRules : public Rules {
public:
    using Rules::Rules;

    /// Makes every batch that the level has reached. False below the first batch's level.
    bool RefreshLevelMission();
    void AddNewLevelMission(int missionLevel);
    void MakeLevelMissionData(LevelMissionType type, int activateLevel, int64_t subMissionValue,
                              int64_t targetValue);
    static Decimal GetLevelMissionRewardValueByActivateLevel(int activateLevel);

    void AddLevelMissionValue(LevelMissionType missionType, int64_t subMissionValue, int64_t addValue);

    /// Raises the missions of the type; a reached adventure stage also counts for the stages before it.
    void SetLevelMissionValue(LevelMissionType missionType, int64_t subMissionValue, int64_t value);

    /// Counters only rise.
    void SetLevelMissionValue(int64_t dbKey, int64_t value);

    /// Null for a key that is not in the map.
    UserLevelMissionInfo* GetLevelMissionData(int64_t dbKey) const;
    int64_t GetLevelMissionValue(int64_t dbKey) const;

    /// The largest number for a mission that is gone, so that it never reads as complete.
    int64_t GetLevelMissionMaxValue(int64_t dbKey) const;
    int GetLevelMissionCount() const;

    bool CanReceiveLevelMissionReward(int64_t dbKey) const;
    bool ReceiveLevelMissionReward(int64_t dbKey, int64_t& rewardId, Decimal& rewardValue);

    bool CanReceiveAdditionalLevelMissionReward(int64_t dbKey) const;

    /// A normal reward, or with the ad pass an additional one, that receive all would take now.
    bool CanReceiveAnyLevelMissionReward() const;
    bool ReceiveAdditionalLevelMissionReward(int64_t dbKey, int64_t& rewardId, Decimal& rewardValue);
    Decimal GetLevelMissionAdditionalRewardValue(int64_t dbKey) const;
    int64_t GetAdditionalLevelMissionRewardEndTime(int64_t dbKey) const;
    int64_t GetRemainAdditionalLevelMissionRewardTime(int64_t dbKey) const;

    void RemoveAddMissionReward(int64_t dbKey);
    void RemoveExpiredLevelMission();

    /// Missions that no longer can be done: of unknown types, and stage missions on promotion stages.
    void RemoveDisabledLevelMission();

    /// Claimable first, then the latest claimed, then by type and age.
    std::vector<UserLevelMissionInfo*> GetUserLevelMissionDataListWithSorting() const;

private:
    static int64_t HighestBatchLevel();
    int64_t StartingValueOf(LevelMissionType type, int64_t subMissionValue, int64_t targetValue) const;
    void CheckD0Flow(LevelMissionType missionType, int64_t curValue, int64_t addValue);
};

}  // namespace ember
