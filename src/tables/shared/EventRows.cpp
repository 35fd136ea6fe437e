/*
 * Binds the settings and reward rows of several events to their key names through a `Fields`
 * visitor. The visits are unconditional: no value is checked, converted or derived from another
 * here, so switches, limits and amounts reach the visitor independently.
 * `AccumulateConsumeEventConstData` is the one type here that goes through `ContentGate`; the
 * others with a `minLevel` pass it themselves.
 */
#include "tables/shared/EventRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

// The fields of a part are visited even when its activate switch is false, so a part that is
// switched off keeps its settings.
void RoutineEventData::Describe(Fields& f) {
    f("attendanceEventId", attendanceEventId);
    f("bingGoEventActivate", bingGoEventActivate);
    f("bingGoEventCostId", bingGoEventCostId);
    f("canResetMission", canResetMission);
    f("drawEventActivate", drawEventActivate);
    f("drawEventChanceLocalizedUrls", drawEventChanceLocalizedUrls);
    f("drawEventCostId", drawEventCostId);
    f("drawEventCostValue", drawEventCostValue);
    f("drawEventMaxCount", drawEventMaxCount);
    f("drawEventTitleLmk", drawEventTitleLmk);
    f("eventBoxId", eventBoxId);
    f("eventEndTime", eventEndTime);
    f("eventFieldBossBoxDropChance", eventFieldBossBoxDropChance);
    f("eventNameLmk", eventNameLmk);
    f("eventShopCostId", eventShopCostId);
    f("eventShopEndTime", eventShopEndTime);
    f("eventStartTime", eventStartTime);
    f("fieldBossDropItemActivate", fieldBossDropItemActivate);
    f("minLevel", minLevel);
    f("missionEventTitleLmk", missionEventTitleLmk);
    f("raidEventBossType", raidEventBossType);
    f("useEventItemType", useEventItemType);
    f("useEventResetCostId", useEventResetCostId);
    f("useItemActivate", useItemActivate);
}

void AccumulateConsumeEventConstData::Describe(Fields& f) {
    // Supplies `minLevel` and `serverCreatedTimeLock`, which have no lines of their own below.
    ContentGate::Describe(f);
    f("redgemAmount", redgemAmount);
}

void AccumulateConsumeEventData::Describe(Fields& f) {
    f("id", id);
    f("addPivotType", addPivotType);
    f("eventDurationDay", eventDurationDay);
    f("memo", memo);
    f("startDelayDay", startDelayDay);
}

// A reward row has its own `id` apart from `eventId`, so several rows can carry the same event.
void AccumulateConsumeEventRewardData::Describe(Fields& f) {
    f("id", id);
    f("dayMissionProgress", dayMissionProgress);
    f("eventId", eventId);
    f("missionId", missionId);
    f("missionProgress", missionProgress);
    f("rewardMailBundleId", rewardMailBundleId);
}

// `minLevel` has its own line here, so a condition added to `ContentGate` does not reach this
// type.
void LuckyPigConstData::Describe(Fields& f) {
    f("eventDurationDay", eventDurationDay);
    f("eventDurationDayCn", eventDurationDayCn);
    f("minLevel", minLevel);
    f("openDay", openDay);
}

void LuckyPigData::Describe(Fields& f) {
    f("id", id);
    f("accPurchaseRedgemAmount", accPurchaseRedgemAmount);
    f("purchaseRedgemAmount", purchaseRedgemAmount);
    f("rewardRedgemAmount", rewardRedgemAmount);
    // The rate and the amount are stored separately, so changing one does not update the other.
    f("rewardRedgemRate", rewardRedgemRate);
}

void SpiritBlessingConstData::Describe(Fields& f) {
    f("clearTutorialID", clearTutorialID);
    f("loadingEndPopupDelaySecond", loadingEndPopupDelaySecond);
    f("reopenPopupDelayMin", reopenPopupDelayMin);
    // This field and the next are two settings under two keys, and nothing here merges them into
    // one delay.
    f("tutorialPopupDelayMin", tutorialPopupDelayMin);
    f("tutorialPopupDelaySecond", tutorialPopupDelaySecond);
}

void ADbirdConstData::Describe(Fields& f) {
    f("duration", duration);
    f("maxCount", maxCount);
    f("respawnCoolTimeNoClick", respawnCoolTimeNoClick);
    f("respawnCoolTimeWithReward", respawnCoolTimeWithReward);
    f("rewardMailBundleIds", rewardMailBundleIds);
}

void AppTrackingApprovalRewardData::Describe(Fields& f) {
    f("rewardMailBundleId", rewardMailBundleId);
}

}  // namespace ember::vantel
