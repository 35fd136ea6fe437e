#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/rules/Rules.h"

namespace ember {

struct UserTimeAttackData;

/// The missions that run against the clock, handed out one after another: the lowest one not yet rewarded
/// is the one to play. The goal counted is the stage count of the adventure.
class TimeAttackRules : public Rules {
public:
    using Rules::Rules;

    void OnRecordsReplaced() override { cachedIds.clear(); }

    /// Gives every mission of the server's list an entry.
    void InitTimeAttackData();

    /// The entries, by mission id.
    std::vector<UserTimeAttackData*> CachedTimeAttackDataList() const;
    UserTimeAttackData* GetTimeAttackData(int id) const;

    void UpdateTimeAttackData(int id, int value, int retryCount,
                              std::optional<std::string> startTimeIsoString,
                              std::optional<std::string> rewardReceivedTimeIsoString, bool needSave);

    bool IsPassCondition(const UserTimeAttackData& mission) const;
    int GetCurrentMissionValueOnUserData(const UserTimeAttackData& mission) const;
    bool IsClearMission(const UserTimeAttackData& mission) const;
    bool IsExpired(const UserTimeAttackData& mission) const;

    /// Measured from the mission's base value; past 1 once the goal is passed.
    float GetProcessRate(const UserTimeAttackData& mission) const;
    std::string GetProgressString(const UserTimeAttackData& mission) const;
    std::string TargetMissionValueString(const UserTimeAttackData& mission) const;

private:
    struct Progress {
        int done = 0;
        int span = 1;
    };

    Progress ProgressOf(const UserTimeAttackData& mission) const;
    void SortIds();

    std::vector<int> cachedIds;
};

}  // namespace ember
