#pragma once

#include <cstdint>
#include <string>

#include "engine/base/TextId.h"
#include "tables/shared/MissionPassMissionType.h"
#include "tables/shared/ResetType.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// A run of the beast demon event.
struct BeastDemonEventData {
    int id = 0;
    bool canStart = false;
    int eventDurationDay = 0;
    std::string memo;
    int startDelayDay = 0;

    void Describe(Fields& f);
};

/// A daily quest of the beast demon event.
struct BeastDemonEventDailyQuestData {
    int id = 0;
    int eventId = 0;
    TextId questNameLmk;  // formatted with the goal
    MissionPassMissionType questType{};
    int64_t questValue = 0;
    int rewardMailBundleId = 0;

    void Describe(Fields& f);
};

/// A package of the beast demon event. It is sold for items if the player has enough, else in the store.
struct BeastDemonEventPackageData {
    int id = 0;
    int eventId = 0;
    std::string inAppProductId;
    TextId nameLmk;
    int priceAmount = 0;  // price in item `priceId`
    int priceId = 0;      // item id
    ResetType resetType{};
    int rewardMailBundleId = 0;
    int sellCount = 0;
    int worthValue = 0;  // percent on the sticker; 0 for no sticker

    void Describe(Fields& f);
};

/// A step of the pass that counts beast demon summons.
struct BeastDemonEventSummonPassData {
    int id = 0;
    int eventId = 0;
    int64_t missionValue = 0;
    int rewardMailBundleId = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
