#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/cloud/CloudRecords.h"
#include "sdk/cloud/time_deal/TimeDealRecords.h"
#include "tables/mail/MailBundleDto.h"

namespace ember {
class Fields;
}

// The summon events as the server holds them: attendance, draws, missions, the shop, the dungeon and the two
// rankings. The ranking records serve the ranking events too.

namespace ember::vantel {

/// One run of a summon event. Times are universal time as the server writes them.
struct ActiveSummonEventDto {
    int id = 0;
    /// The event's `SummonEventData` row.
    int eventId = 0;
    std::string startedTime;
    /// The list shows the event until here.
    std::string finishedTime;
    /// Attending and drawing end here.
    std::string contentFinishedTime;
    std::vector<std::string> matchingServers;

    void Describe(Fields& f);
};

struct ResponseGetSummonEvent : ResponseSuccessCodeBase {
    std::vector<ActiveSummonEventDto> activeEvents;

    void Describe(Fields& f);
};

struct ResponseGetSummonEventAttendance : ResponseSuccessCodeBase {
    int lastAttendedIndex = -1;
    /// Negative when nothing can be received; -1 once today's reward is received.
    int attendableIndex = -1;

    bool CanAttend() const { return attendableIndex >= 0; }
    /// What a successful attendance leaves, without reading it again.
    void MarkAttended();

    void Describe(Fields& f);
};

struct ResponsePostSummonEventAttendance : ResponseSuccessCodeBase {
    std::vector<MailBundleDto> receivedBundles;

    void Describe(Fields& f);
};

struct SummonEventMissionDto {
    int missionId = 0;
    /// Counted in draws.
    int processAmount = 0;
    bool hasRewarded = false;

    void Describe(Fields& f);
};

struct ResponseGetSummonEventMission : ResponseSuccessCodeBase {
    int totalSummonCostUseCount = 0;
    std::vector<SummonEventMissionDto> missions;

    /// The server's entry, or one made from the total draws for a mission that the list lacks.
    SummonEventMissionDto MissionOf(int missionId, int missionValue) const;

    void Describe(Fields& f);
};

struct ResponsePostSummonEventMission : ResponseSuccessCodeBase {
    std::vector<MailBundleDto> receivedBundles;

    void Describe(Fields& f);
};

struct ResponsePostSummonEventDraw : ResponseSuccessCodeBase {
    /// The board's `SummonEventSummonData` rows that were drawn.
    std::vector<int> receivedRewardIds;
    std::vector<MailBundleDto> receivedBundles;

    void Describe(Fields& f);
};

struct ResponseGetSummonEventPurchaseAble : ResponseSuccessCodeBase {
    std::vector<TimeDealProductDto> purchases;

    void Describe(Fields& f);
};

struct ResponseGetSummonEventDungeon : ResponseSuccessCodeBase {
    int freeTryCount = 0;
    int freeTryLimit = 0;
    int adTryCount = 0;
    int adTryLimit = 0;

    bool HasFreeTry() const { return freeTryCount < freeTryLimit; }
    bool HasAdTry() const { return !HasFreeTry() && adTryCount < adTryLimit; }

    void Describe(Fields& f);
};

/// The answer to a dungeon run, in spite of its name.
struct RequestPostSummonEventDungeonClear : ResponseSuccessCodeBase {
    std::vector<MailBundleDto> rewardBundles;

    void Describe(Fields& f);
};

struct MissionRankingDto {
    int characterId = 0;
    /// From zero.
    int rank = 0;
    int languageDivisionServerId = 0;
    std::string nickname;
    int appearanceType = 0;
    /// 0 or less for a player without a rank.
    int64_t score = 0;

    bool IsRanked() const { return score > 0; }

    void Describe(Fields& f);
};

struct ResponseGetMissionRank : ResponseSuccessCodeBase {
    std::vector<MissionRankingDto> rankList;
    MissionRankingDto myRank;

    void Describe(Fields& f);
};

struct ResponseGetSummonEventRank : ResponseGetMissionRank {
    /// The game servers matched into the ranking.
    std::optional<std::vector<int>> serverList;

    void Describe(Fields& f);
};

/// How a dungeon run was paid for.
enum class SummonEventDungeonTryType {
    Free = 0,
    Ad = 1
};

/// A dungeon score as the server reads it: a whole score in plain digits.
std::string SummonEventScoreText(double score);

}  // namespace ember::vantel
