/*
 * Answers questions about a saved mission by joining its fields with the static row at position
 * `Id`. The times build on each other: the saved start text is parsed, the row's limit is added to
 * give the end, and expiry compares that end with the caller's `now`. The goal and the limit are
 * looked up at each call, not saved.
 */
#include "player/records/TimeAttackRecords.h"

#include "tables/ports/SharedData.h"
#include "tables/shared/MissionRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {

const vantel::TimeAttackMissionData& UserTimeAttackData::GetStaticData() const {
    return SharedData().timeAttackMissionData[Id];
}

int UserTimeAttackData::MissionGoalValue() const {
    return GetStaticData().missionValue;
}

bool UserTimeAttackData::HasStartBefore() const {
    return StartIsoString && !StartIsoString->empty();
}

bool UserTimeAttackData::HasReceivedReward() const {
    return RewardReceivedTimeIsoString && !RewardReceivedTimeIsoString->empty();
}

DateTime UserTimeAttackData::GetLastStartTime() const {
    // A start that a save holds as no time counts as long past, so that the mission can be retried.
    return DateTime::TryParse(StartIsoString.value_or("")).value_or(DateTime::MinValue());
}

DateTime UserTimeAttackData::GetEndTime() const {
    return GetLastStartTime().AddClamped(TimeSpan::FromSeconds(GetStaticData().limitSeconds));
}

// The end itself already counts as expired: with a start at 10:00:00 and a limit of 60 seconds,
// 10:01:00 is too late.
bool UserTimeAttackData::IsExpired(DateTime now) const {
    return GetEndTime() <= now;
}

void UserTimeAttackData::Describe(Fields& f) {
    f("id", Id);
    f("value", Value);
    f("retryCount", RetryCount);
    f("startIsoString", StartIsoString);
    f("rewardReceivedTimeIsoString", RewardReceivedTimeIsoString);
}

void UserTimeAttackDatabase::Describe(Fields& f) {
    f("dataMap", dataMap);
}

}  // namespace ember
