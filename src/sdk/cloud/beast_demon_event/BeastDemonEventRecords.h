#pragma once

#include <string>
#include <vector>

#include "sdk/cloud/CloudRecords.h"
#include "tables/mail/MailBundleDto.h"

namespace ember {
class Fields;
}

// The beast demon event as the server holds it for a character: its time, the summons it has counted, the
// daily quests, the summon pass and the packages. Every record, the list entries too, carries the bare
// result code. Times are ISO 8601 texts in universal time.

namespace ember::vantel {

/// A daily quest; its descriptive fields repeat its `beastDemonEventDailyQuestData` row.
struct ResponseBeastDemonEventQuest : ResponseSuccessCodeBase {
    int questNameLmk = 0;
    int questValue = 0;
    int rewardMailBundleId = 0;
    int id = 0;
    /// A `MissionPassMissionType`.
    int questType = 0;
    int eventId = 0;
    bool isCleared = false;
    bool isRewarded = false;
    int progressAmount = 0;

    void Describe(Fields& f);
};

/// A step of the summon pass, reached by the summons counted.
struct ResponseBeastDemonEventSummonPass : ResponseSuccessCodeBase {
    int id = 0;
    int missionValue = 0;
    int rewardMailBundleId = 0;
    int eventId = 0;
    bool isCleared = false;
    bool isRewarded = false;

    void Describe(Fields& f);
};

/// A package; sold out once bought `sellCount` times, unless it has no limit.
struct ResponseBeastDemonEventProduct : ResponseSuccessCodeBase {
    int id = 0;
    int sellCount = 0;
    int nameLmk = 0;
    int priceId = 0;
    int priceAmount = 0;
    int rewardMailBundleId = 0;
    int eventId = 0;
    /// A `ResetType`; 0 for no limit.
    int resetType = 0;
    /// For a package sold in the store.
    std::string inAppProductId;
    /// The value shown on the package, in percent, when above 0.
    int worthValue = 0;
    int purchaseCount = 0;

    bool IsSoldOut() const { return purchaseCount >= sellCount && resetType != 0; }

    void Describe(Fields& f);
};

struct ResponseBeastDemonEventDto : ResponseSuccessCodeBase {
    int eventId = 0;
    std::string startTime;
    /// The time left is counted to here.
    std::string endTime;
    int summonCount = 0;
    std::vector<ResponseBeastDemonEventQuest> quest;
    std::vector<ResponseBeastDemonEventSummonPass> summonPass;
    std::vector<ResponseBeastDemonEventProduct> product;

    void Describe(Fields& f);
};

/// A quest's or a pass step's reward.
struct ResponseBeastDemonEventReward : ResponseSuccessCodeBase {
    int id = 0;
    std::vector<MailBundleDto> rewardedBundles;
    std::vector<ResponseBeastDemonEventQuest> quest;
    std::vector<ResponseBeastDemonEventSummonPass> summonPass;
    std::vector<ResponseBeastDemonEventProduct> product;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
