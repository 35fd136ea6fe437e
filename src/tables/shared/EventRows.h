#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/TextId.h"
#include "tables/shared/ContentGate.h"
#include "tables/shared/SummonEventRows.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The seasonal event of the moment, with a switch for each of its games.
struct RoutineEventData {
    int64_t attendanceEventId = 0;
    bool bingGoEventActivate = false;
    int64_t bingGoEventCostId = 0;  // item id of the bingo currency; the event field boss drops this item
    bool canResetMission = false;
    bool drawEventActivate = false;
    std::vector<std::string> drawEventChanceLocalizedUrls;  // per language
    int64_t drawEventCostId = 0;                            // item id
    int64_t drawEventCostValue = 0;                         // amount of that currency per draw
    int drawEventMaxCount = 0;                              // most draws
    TextId drawEventTitleLmk;
    int64_t eventBoxId = 0;  // item id
    std::string eventEndTime;
    float eventFieldBossBoxDropChance = 0;  // percent
    TextId eventNameLmk;
    int64_t eventShopCostId = 0;   // item id
    std::string eventShopEndTime;  // may be later than the event's end
    std::string eventStartTime;    // ISO 8601, as are the two end times
    bool fieldBossDropItemActivate = false;
    int minLevel = 0;
    TextId missionEventTitleLmk;
    int raidEventBossType = 0;
    int useEventItemType = 0;
    int64_t useEventResetCostId = 0;  // item id
    bool useItemActivate = false;

    void Describe(Fields& f);
};

/// When an event that rewards spending opens.
struct AccumulateConsumeEventConstData : ContentGate {
    int redgemAmount = 0;

    void Describe(Fields& f);
};

/// A run of an event that rewards spending.
struct AccumulateConsumeEventData {
    int id = 0;
    EventAddPivotType addPivotType{};
    int eventDurationDay = 0;
    std::string memo;
    int startDelayDay = 0;

    void Describe(Fields& f);
};

/// A reward of an event that rewards spending.
struct AccumulateConsumeEventRewardData {
    int id = 0;
    int dayMissionProgress = 0;
    int eventId = 0;
    int missionId = 0;
    int missionProgress = 0;
    int rewardMailBundleId = 0;

    void Describe(Fields& f);
};

/// The days of the month on which the lucky pig runs, unless the server gives a period.
struct LuckyPigConstData {
    int eventDurationDay = 0;  // days that the lucky pig runs
    int eventDurationDayCn = 0;
    int minLevel = 0;
    int openDay = 0;

    void Describe(Fields& f);
};

/// A step of the lucky pig.
struct LuckyPigData {
    int id = 0;
    int accPurchaseRedgemAmount = 0;
    int purchaseRedgemAmount = 0;
    std::vector<int> rewardRedgemAmount;
    std::vector<float> rewardRedgemRate;

    void Describe(Fields& f);
};

/// When the spirit's blessing is offered.
struct SpiritBlessingConstData {
    int clearTutorialID = 0;             // training mission after which the spirit blessing opens
    int loadingEndPopupDelaySecond = 0;  // seconds after loading before the blessing popup shows
    int reopenPopupDelayMin = 0;         // minutes before the popup shows again
    int tutorialPopupDelayMin = 0;
    int tutorialPopupDelaySecond = 0;  // seconds before the popup after the tutorial

    void Describe(Fields& f);
};

/// The bird that crosses the stage with a reward for watching an ad.
struct ADbirdConstData {
    float duration = 0;                        // seconds of one flight
    int maxCount = 0;                          // rewards a day
    int respawnCoolTimeNoClick = 0;            // seconds until the bird returns when it was not touched
    int respawnCoolTimeWithReward = 0;         // seconds until the bird returns after a reward
    std::vector<int64_t> rewardMailBundleIds;  // one for each of the day's rewards

    void Describe(Fields& f);
};

/// The reward for allowing app tracking.
struct AppTrackingApprovalRewardData {
    int rewardMailBundleId = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
