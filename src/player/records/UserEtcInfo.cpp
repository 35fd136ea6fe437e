/*
 * Gives the record's fields their names in the save, and tells whether the record holds a user
 * name or a key.
 */
#include "player/records/UserEtcInfo.h"

namespace ember {

// Either text is enough, and an absent one counts like an empty one. The other fields have no say,
// so a record with event times alone is not valid.
bool UserEtcInfo::IsValidData() const {
    return !UserName.value_or("").empty() || !AuthKey.value_or("").empty();
}

void UserEtcInfo::Describe(Fields& f) {
    f("UserName", UserName);
    f("AuthKey", AuthKey);
    // The key ends in List though the field is a set, as with `ZovuriDataList`,
    // `FishingEventIdList` and `FishingEventReddotList`. The key is what a save holds, so it must
    // stay when a field is renamed.
    f("ADbirdRewardList", ADbirdRewardSet);
    f("ADbirdSpawnTime", ADbirdSpawnTime);
    f("LuckyPigEventShowMonth", LuckyPigEventShowMonth);
    f("ZovuriDataList", ZovuriDataSet);
    f("StarterPackageStartTimes", StarterPackageStartTimes);
    f("WorldArenaLastVisitTime", WorldArenaLastVisitTime);
    f("StarterPackageEndTimes", StarterPackageEndTimes);
    f("StarterPackagePurchaseFlag", StarterPackagePurchaseFlag);
    f("AdRemoveDiscountStartTime", AdRemoveDiscountStartTime);
    f("AdRemoveDiscountEndTime", AdRemoveDiscountEndTime);
    f("IsAdRemoveDiscountOn", IsAdRemoveDiscountOn);
    f("FishingEventIdList", FishingEventIdSet);
    f("FishingEventReddotList", FishingEventReddotSet);
    f("NewUserGuideEventStartTime", NewUserGuideEventStartTime);
    f("NewUserGuideEventEndTime", NewUserGuideEventEndTime);
    f("IsNewUserGuideEventOn", IsNewUserGuideEventOn);
    f("IsNewUserGuideEventAllClearReward", IsNewUserGuideEventAllClearReward);
    f("NewUserEventQuestMap", NewUserEventQuestMap);
    f("NewUserEventRewardMap", NewUserEventRewardMap);
    f("FinalTowerTicketLastReceiveTime", FinalTowerTicketLastReceiveTime);
    f("BossDollSlotUnCommonLevelMap", BossDollSlotUnCommonLevelMap);
    f("BossDollSlotRareLevelMap", BossDollSlotRareLevelMap);
    f("BossDollSlotHeroLevelMap", BossDollSlotHeroLevelMap);
    f("BossDollSlotLegendaryLevelMap", BossDollSlotLegendaryLevelMap);
    // The try counts are keyed by a plain `int64_t`, not by the `ItemType` that keys the level
    // maps above, so a key of one kind of map does not fit the other as it stands.
    f("BossDollSlotUnCommonUpgradeTryCntMap", BossDollSlotUnCommonUpgradeTryCntMap);
    f("BossDollSlotRareUpgradeTryCntMap", BossDollSlotRareUpgradeTryCntMap);
    f("BossDollSlotHeroUpgradeTryCntMap", BossDollSlotHeroUpgradeTryCntMap);
    f("BossDollSlotLegendaryUpgradeTryCntMap", BossDollSlotLegendaryUpgradeTryCntMap);
    f("BossDollSlotUpgradeUIRedDotFlag", BossDollSlotUpgradeUIRedDotFlag);
    f("FinalTowerAdRewardReceivedTimeList", FinalTowerAdRewardReceivedTimeList);
    f("FinalTowerMaxStageId", FinalTowerMaxStageId);
    f("IsBeastDemonReplaceReddot", IsBeastDemonReplaceReddot);
    f("IsFirstUserInflow", IsFirstUserInflow);
}

}  // namespace ember
