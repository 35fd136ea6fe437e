#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/json/Fields.h"

namespace ember {

namespace vantel {
struct TimeAttackMissionData;
}

/// One time attack mission. A time that is absent or empty has not come yet.
struct UserTimeAttackData {
    int Id = 0;     // Also the position of its definition.
    int Value = 0;  // The goal, once the reward is received.
    int RetryCount = 0;
    std::optional<std::string> StartIsoString;
    std::optional<std::string> RewardReceivedTimeIsoString;

    /// Throws when there is no definition at position `Id`.
    const vantel::TimeAttackMissionData& GetStaticData() const;
    int MissionGoalValue() const;
    bool HasStartBefore() const;
    bool HasReceivedReward() const;

    /// These are only for a mission that has been started.
    DateTime GetLastStartTime() const;
    DateTime GetEndTime() const;
    bool IsExpired(DateTime now) const;

    void Describe(Fields& f);
};

/// The time attack missions, by id.
struct UserTimeAttackDatabase {
    OrderedMap<int, UserTimeAttackData> dataMap;

    bool IsValidData() const { return !dataMap.empty(); }

    void Describe(Fields& f);
};

}  // namespace ember
