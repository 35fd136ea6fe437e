#pragma once

#include <map>

#include "player/rules/Rules.h"
#include "tables/types/AchievementType.h"

namespace ember {

struct AchievementInfoData;
struct UserAchievementInfo;

/// The achievements: lifelong counters, each with a chain of levels whose rewards are claimed one by one. A
/// counter only ever rises, and a claim never lowers it, so one counter can pay several levels in turn.
class AchievementRules : public Rules {
public:
    using Rules::Rules;

    /// Adds the entries that are missing, and moves entries on to levels that the table has gained since.
    void RefreshAchievementValue();

    void AddAchievementValue(AchievementType type, int64_t addValue);

    /// Keeps the higher of the stored value and this one.
    void SetAchievementValue(AchievementType type, int64_t value);
    int64_t GetAchievementValue(AchievementType type) const;

    /// Null for a type that has no entry.
    UserAchievementInfo* GetUserAchivementInfo(AchievementType type) const;
    bool IsAchievementDone(AchievementType type) const;

    bool CanReceiveAchievementReward(AchievementType type) const;
    bool ReceiveAchievementReward(AchievementType type, int64_t& rewardId, Decimal& rewardCount,
                                  int64_t& targetValue);
    bool CanReceiveAnyAchievementReward() const;

    /// Claims every level that can be claimed. The total is reported as blue gems, and `targets` gives for
    /// each type the target of the highest level claimed.
    bool ReceiveAchievementRewardAll(int64_t& rewardId, Decimal& totalRewardCount,
                                     std::map<AchievementType, int64_t>& targets);

private:
    void RepairEntry(UserAchievementInfo& entry) const;
    const AchievementInfoData* RowOf(const UserAchievementInfo& entry) const;

    /// Sends the first-day funnel events for counters that cross their marks.
    void CheckD0Flow(AchievementType type, int64_t curValue, int64_t addValue);
};

}  // namespace ember
