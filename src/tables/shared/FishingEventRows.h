#pragma once

#include <cstdint>
#include <string>

#include "engine/base/TextId.h"
#include "tables/shared/MissionPassMissionType.h"
#include "tables/shared/ResetType.h"
#include "tables/shared/SummonEventRows.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The fishing event's lures, passes and jackpot.
struct FishingEventConstData {
    int bonusRewardPassMailBundleId = 0;
    int expertPassCostAmount = 0;
    int expertPassCostKey = 0;  // item id
    float jackpotBonusRate = 0;
    int jackpotBonusRewardMailBundleId = 0;
    int jackpotDefaultRewardMailBundleId = 0;
    int jackpotFailRewardMailBundleId = 0;
    int lureChargeTimeSec = 0;       // seconds to recharge one lure
    int lureMax = 0;                 // lures recharge up to this count
    int lurePerBonusPassReward = 0;  // lures spent per bonus pass reward
    int masterPassCostAmount = 0;
    int masterPassCostKey = 0;      // item id
    int maxBonusPassRewardCnt = 0;  // most bonus pass rewards
    int minLevel = 0;
    int requireLureCnt = 0;
    int warningTime = 0;  // hours before the end from which the player is warned

    void Describe(Fields& f);
};

/// A mission of the fishing event.
struct FishingEventMissionData {
    int id = 0;
    TextId questNameLmk;  // formatted with the goal
    MissionPassMissionType questType{};
    int64_t questValue = 0;
    int rewardMailBundleId = 0;

    void Describe(Fields& f);
};

/// What all catches have in common.
struct FishingEventLootData {
    int id = 0;
    TextId descLmk;
    std::string iconResName;
    TextId nameLmk;
    int point = 0;
    float rate = 0;
    std::string resName;
    int rewardMailBundleId = 0;

    void Describe(Fields& f);
};

/// An ordinary catch.
struct FishingEventNormalLootData : FishingEventLootData {
    float gauge = 0;
    int grade = 0;

    void Describe(Fields& f);
};

/// A mythic catch, which counts towards the jackpot.
struct FishingEventMythicLootData : FishingEventLootData {
    int jackpotPoint = 0;

    void Describe(Fields& f);
};

/// A level of the fishing pass.
struct FishingEventPassData {
    int id = 0;
    int exportRewardMailBundleId = 0;
    int freeRewardMailBundleId = 0;
    int level = 0;
    int masterRewardMailBundleId = 0;
    int missionValue = 0;

    void Describe(Fields& f);
};

/// A package of the fishing event, held by no table.
struct FishingEventPackageData {
    int id = 0;
    int mailBundleId = 0;
    TextId nameLmk;
    int priceCurrencyAmount = 0;
    int priceCurrencyId = 0;
    int sellCount = 0;
    ResetType sellType{};

    void Describe(Fields& f);
};

/// A product of the fishing shop.
struct FishingEventStoreData {
    int id = 0;
    bool isService = false;
    int mailBundleId = 0;
    int minPoint = 0;        // fishing points needed to buy
    std::string minVersion;  // lowest app version that shows the product; empty for all
    TextId nameLmk;
    int priceCurrencyAmount = 0;
    int priceCurrencyId = 0;  // item id
    SummonEventProductFinishType productFinishType{};
    int sellCount = 0;
    ResetType sellType{};
    int sortingOrder = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
