#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/base/OrderedSet.h"
#include "engine/json/Fields.h"
#include "tables/shared/MissionPassMissionType.h"
#include "tables/types/ItemType.h"

namespace ember {

/// The marks and times of small features that have no record of their own. A time is server time as text; one
/// that is absent or does not parse counts as no time at all.
struct UserEtcInfo {
    std::optional<std::string> UserName;      // Unused: see `UserSubInfo`.
    std::optional<std::string> AuthKey;       // Unused: see `UserSubInfo`.
    OrderedSet<std::string> ADbirdRewardSet;  // Each is the JSON of a day and an index.
    std::optional<std::string> ADbirdSpawnTime;
    int LuckyPigEventShowMonth = 0;                     // (year - 1900) * 12 + month, or 0.
    OrderedSet<std::string> ZovuriDataSet;              // Each is "experiment_variation".
    std::vector<std::string> StarterPackageStartTimes;  // By package number.
    std::optional<std::string> WorldArenaLastVisitTime;
    std::vector<std::string> StarterPackageEndTimes;
    OrderedSet<int> StarterPackagePurchaseFlag;
    std::optional<std::string> AdRemoveDiscountStartTime;
    std::optional<std::string> AdRemoveDiscountEndTime;
    bool IsAdRemoveDiscountOn = false;
    OrderedSet<int> FishingEventIdSet;              // Events whose opening popup was shown.
    OrderedSet<std::string> FishingEventReddotSet;  // Each is "event_day", once visited.
    std::optional<std::string> NewUserGuideEventStartTime;
    std::optional<std::string> NewUserGuideEventEndTime;
    bool IsNewUserGuideEventOn = false;
    bool IsNewUserGuideEventAllClearReward = false;
    OrderedMap<vantel::MissionPassMissionType, int64_t> NewUserEventQuestMap;
    OrderedMap<int, bool> NewUserEventRewardMap;
    std::optional<std::string> FinalTowerTicketLastReceiveTime;

    // The levels of the boss dolls' further slots, once open, and the failed tries to raise them.
    OrderedMap<ItemType, int64_t> BossDollSlotUnCommonLevelMap;
    OrderedMap<ItemType, int64_t> BossDollSlotRareLevelMap;
    OrderedMap<ItemType, int64_t> BossDollSlotHeroLevelMap;
    OrderedMap<ItemType, int64_t> BossDollSlotLegendaryLevelMap;
    OrderedMap<int64_t, int64_t> BossDollSlotUnCommonUpgradeTryCntMap;
    OrderedMap<int64_t, int64_t> BossDollSlotRareUpgradeTryCntMap;
    OrderedMap<int64_t, int64_t> BossDollSlotHeroUpgradeTryCntMap;
    OrderedMap<int64_t, int64_t> BossDollSlotLegendaryUpgradeTryCntMap;

    bool BossDollSlotUpgradeUIRedDotFlag = false;  // Set once the dot is dismissed.
    std::vector<std::string> FinalTowerAdRewardReceivedTimeList;
    int FinalTowerMaxStageId = 0;
    bool IsBeastDemonReplaceReddot = false;
    bool IsFirstUserInflow = false;

    bool IsValidData() const;

    void Describe(Fields& f);
};

}  // namespace ember
