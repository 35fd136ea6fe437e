/*
 * Binds the summon event answers to their JSON keys and holds the little logic that goes with
 * them. Attendance can be moved on locally after a success, a missing mission entry is made up
 * from the draw total, and a score is turned into the text that is posted. Answers describe their
 * base before their own fields.
 */
#include "sdk/cloud/summon_events/SummonEventRecords.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Format.h"
#include "engine/json/Fields.h"

namespace ember::vantel {

void ActiveSummonEventDto::Describe(Fields& f) {
    f("id", id);
    f("eventId", eventId);
    f("startedTime", startedTime);
    f("finishedTime", finishedTime);
    f("contentFinishedTime", contentFinishedTime);
    f("matchingServers", matchingServers);
}

void ResponseGetSummonEvent::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    f("activeEvents", activeEvents);
}

// Call it only while CanAttend holds. With 3 attendable it leaves 3 as the last index and -1 as
// the attendable one; a second call would copy that -1 over the 3.
void ResponseGetSummonEventAttendance::MarkAttended() {
    lastAttendedIndex = attendableIndex;
    attendableIndex = -1;
}

void ResponseGetSummonEventAttendance::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    f("lastAttendedIndex", lastAttendedIndex);
    f("attendableIndex", attendableIndex);
}

void ResponsePostSummonEventAttendance::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    f("receivedBundles", receivedBundles);
}

void SummonEventMissionDto::Describe(Fields& f) {
    f("missionId", missionId);
    f("processAmount", processAmount);
    f("hasRewarded", hasRewarded);
}

// The result is a copy, so changing it leaves the list untouched. If an id occurs twice, the first
// entry wins.
SummonEventMissionDto ResponseGetSummonEventMission::MissionOf(int missionId, int missionValue) const {
    const auto found = std::ranges::find(missions, missionId, &SummonEventMissionDto::missionId);
    if (found != missions.end()) {
        return *found;
    }
    // With 30 draws in total, a mission of value 20 gets 20 and one of value 50 gets 30. The inner
    // max keeps the upper bound from falling below 0, where std::clamp would be undefined.
    return {.missionId = missionId,
            .processAmount = std::clamp(totalSummonCostUseCount, 0, std::max(missionValue, 0)),
            .hasRewarded = false};
}

void ResponseGetSummonEventMission::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    f("totalSummonCostUseCount", totalSummonCostUseCount);
    f("missions", missions);
}

void ResponsePostSummonEventMission::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    f("receivedBundles", receivedBundles);
}

void ResponsePostSummonEventDraw::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    f("receivedRewardIds", receivedRewardIds);
    f("receivedBundles", receivedBundles);
}

void ResponseGetSummonEventPurchaseAble::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    f("purchases", purchases);
}

void ResponseGetSummonEventDungeon::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    f("freeTryCount", freeTryCount);
    f("freeTryLimit", freeTryLimit);
    f("adTryCount", adTryCount);
    f("adTryLimit", adTryLimit);
}

void RequestPostSummonEventDungeonClear::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    f("rewardBundles", rewardBundles);
}

void MissionRankingDto::Describe(Fields& f) {
    f("characterId", characterId);
    f("rank", rank);
    f("languageDivisionServerId", languageDivisionServerId);
    f("nickname", nickname);
    f("appearanceType", appearanceType);
    f("score", score);
}

void ResponseGetMissionRank::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    f("rankList", rankList);
    f("myRank", myRank);
}

// The ranking base already describes the success-code base, so that one is not called again here.
void ResponseGetSummonEventRank::Describe(Fields& f) {
    ResponseGetMissionRank::Describe(f);
    f("serverList", serverList);
}

// The finite check has to come first: infinity equals its own truncation and would otherwise pass
// for a whole score.
std::string SummonEventScoreText(double score) {
    // A score that is no number would be read as garbage by the server: it counts as nothing.
    if (!std::isfinite(score)) {
        return "0";
    }
    // A score of 1500.0 becomes 1500 here, while 12.5 falls through to the default format and
    // keeps its fraction.
    if (score == std::trunc(score)) {
        return Format("{0:F0}", score);
    }
    return Format("{0}", score);
}

}  // namespace ember::vantel
