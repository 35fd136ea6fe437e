#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/TextId.h"
#include "tables/shared/RankingEventMissionType.h"
#include "tables/shared/ResetType.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The settings that all ranking events share.
struct RankingEventConstantData {
    TextId iconLmk;
    bool isService = false;
    int maxRankingCount = 0;

    void Describe(Fields& f);
};

/// A ranking event, at the position of its id.
struct RankingEventData {
    int id = 0;
    TextId descLmk;
    bool hasMissionReward = false;
    bool hasRanking = false;
    bool hasRankingReward = false;
    bool hasRedgemProduct = false;
    std::string memo;
    TextId missionStateFormLmk;
    RankingEventMissionType missionType{};
    std::vector<int> paramArray;
    std::string renewalThumbnailUrl;  // path under the event images' address
    std::string thumbnailUrl;
    TextId titleLmk;

    void Describe(Fields& f);
};

/// A slot of the ranking events' schedule, in days from the server's creation.
struct RankingEventRotationData {
    int id = 0;
    int eventDurationDay = 0;  // days that a run lasts
    int eventIntervalDay = 0;  // days between two runs of a looping slot
    bool isLoop = false;
    bool isService = false;
    std::string minVersion;
    int rankingEventId = 0;  // position of the ranking event in `rankingEventData`
    int startDelayDay = 0;   // days from the server's creation to the first run

    void Describe(Fields& f);
};

/// A mission of a rotation slot.
struct RankingEventMissionData {
    int id = 0;
    std::vector<int> mailBundleIds;
    int missionCurrencyId = 0;
    int64_t missionGoalAmount = 0;
    int pageIndex = 0;
    int rankingEventRotationDataId = 0;
    int sortingOrder = 0;

    void Describe(Fields& f);
};

/// The reward for a range of ranks in a rotation slot.
struct RankingEventRewardData {
    int id = 0;
    std::vector<int> mailBundleIds;
    int maxRank = 0;
    int minRank = 0;
    int rankingEventRotationDataId = 0;

    void Describe(Fields& f);
};

/// A product sold during a rotation slot.
struct RankingEventProductData {
    int id = 0;
    bool isSellOnSpecificEventRotation = false;
    bool isService = false;
    std::vector<int> mailBundleIds;
    TextId nameLmk;
    int priceCurrencyAmount = 0;
    int priceCurrencyId = 0;  // item id
    int rankingEventRotationId = 0;
    int rewardCurrencyAmount = 0;
    int rewardCurrencyId = 0;  // the store row that is granted
    int sellCount = 0;
    std::string sellEndTimeIsoString;
    std::string sellStartTimeIsoString;
    ResetType sellType{};
    int sortingOrder = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
