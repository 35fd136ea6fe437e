#pragma once

#include <string>
#include <vector>

#include "sdk/cloud/CloudRecords.h"
#include "sdk/cloud/summon_events/SummonEventRecords.h"

namespace ember {
class Fields;
}

// The ranking events as the server holds them: what runs, the missions' progress and the two shops'
// purchases. Their ranking is a summon event's ranking record.

namespace ember::vantel {

/// One run of a ranking event. Times are universal time as the server writes them.
struct RankingEventDto {
    int id = 0;
    /// The event's `RankingEventData` row, whose mission type says what the event counts.
    int eventId = 0;
    int rotationId = 0;
    std::string startedTime;
    std::string finishedTime;
    /// The client keeps its local progress log of the run under it.
    std::string eventUuid;

    void Describe(Fields& f);
};

struct ResponseGetPlayAbleRankingEvent : ResponseSuccessCodeBase {
    std::vector<RankingEventDto> eventList;

    void Describe(Fields& f);
};

/// The answer to a progress report.
struct ResponsePostClearMission : ResponseSuccessCodeBase {
    void Describe(Fields& f);
};

struct RankingEventMissionProcessDto {
    RankingEventMissionProcessDto() = default;
    RankingEventMissionProcessDto(int missionIndex, int usedAmount, bool hasRewarded)
        : missionIndex(missionIndex), usedAmount(usedAmount), hasRewarded(hasRewarded) {}

    /// The mission's place among the rotation's mission rows, by their sorting order.
    int missionIndex = 0;
    int usedAmount = 0;
    bool hasRewarded = false;

    void Describe(Fields& f);
};

struct ResponseGetRankingEventMissionProcess : ResponseSuccessCodeBase {
    std::vector<RankingEventMissionProcessDto> missions;

    void Describe(Fields& f);
};

struct ResponsePostReceiveMissionReward : ResponseSuccessCodeBase {
    std::vector<int> receivedMissionIndex;

    void Describe(Fields& f);
};

struct RankingEventShopProductDto {
    int productId = 0;
    int purchaseCount = 0;

    void Describe(Fields& f);
};

/// The answer of both shops' lists.
struct ResponseGetRankingEventShopProduct : ResponseSuccessCodeBase {
    std::vector<RankingEventShopProductDto> purchases;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
