#pragma once

#include "player/rules/Rules.h"
#include "tables/types/MissionType.h"

namespace ember {

struct UserMissionInfo;

/// The missions that start afresh each day. Claiming one counts towards `CLEAR_DAY_MISSION`.
class DayMissionRules : public Rules {
public:
    using Rules::Rules;

    int64_t GetDayMissionValue(MissionType type) const;

    /// Null while the type has not been counted today.
    const UserMissionInfo* GetDayMissionData(MissionType type) const;
    void SetDayMission(MissionType type, int64_t value);
    void AddMissionValue(MissionType type, int64_t addValue);

    bool IsDayMissionRewardReceived(MissionType type) const;
    bool IsDayMissionComplete(MissionType type) const;
    bool CanReceiveDayMissionReward(MissionType type) const;
    bool CanReceiveAnyDayMissionReward() const;
    bool ReceiveDayMissionReward(MissionType type, int64_t& rewardId, Decimal& rewardCount);

    void ResetDayMission();
};

}  // namespace ember
