/*
 * Binds the fishing event records to their JSON keys through the Fields visitor. Small records for
 * the season, lures, quests, pass and shop are gathered by ResponseFishingEventDto, which the cast
 * and reward answers extend with fields of their own. The jackpot and ranking answers build on
 * ResponseBase directly and carry none of those sections. Each answer describes its direct base
 * first, so the envelope is covered once along the chain.
 */
#include "sdk/cloud/fishing_event/FishingEventRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ResponseFishingEventFishingSeasons::Describe(Fields& f) {
    // Each call gives back something that can be called again, so pairs can be chained; where a
    // chain is split into statements has no meaning for the data.
    f("dailySeasonId", dailySeasonId)("startTime", startTime)("endTime", endTime);
    f("settlementStartTime", settlementStartTime)("isSettled", isSettled);
}

void ResponseFishingEventSeasonInfo::Describe(Fields& f) {
    f("seasonId", seasonId)("startTime", startTime)("endTime", endTime);
    f("settlementStartTime", settlementStartTime)("groupId", groupId)("groupServers", groupServers);
    f("fishingSeasons", fishingSeasons);
}

void ResponseFishingEventCharacterInfo::Describe(Fields& f) {
    f("accFishingCount", accFishingCount)("accLureUsedCount", accLureUsedCount);
    f("accFishingPoint", accFishingPoint)("dailyJackpotPoint", dailyJackpotPoint);
    // The pass flags are spelled `isActivateExportPass` here but `isExportPassActivate` in the
    // pass info, so the keys can't be copied from one record to the other.
    f("fishingPercent", fishingPercent)("isActivateExportPass", isActivateExportPass);
    f("isActivateMasterPass", isActivateMasterPass);
}

void ResponseFishingEventLureInfo::Describe(Fields& f) {
    f("currencyKey", currencyKey)("amount", amount)("productionType", productionType);
    // The time is held as text, so it must be parsed before any reckoning with `leadTime`.
    f("limitAmount", limitAmount)("lastChargedTime", lastChargedTime)("leadTime", leadTime);
    f("productionPerLeadTime", productionPerLeadTime)("currencyPkId", currencyPkId);
}

void ResponseFishingEventQuest::Describe(Fields& f) {
    f("id", id)("questType", questType)("questValue", questValue)("rewardMailBundleId", rewardMailBundleId);
    f("questNameLmk", questNameLmk)("isCleared", isCleared)("isRewarded", isRewarded);
    f("progressAmount", progressAmount);
}

void ResponseFishingEventPass::Describe(Fields& f) {
    f("id", id)("level", level)("missionValue", missionValue);
    f("freeRewardMailBundleId", freeRewardMailBundleId)("exportRewardMailBundleId", exportRewardMailBundleId);
    // One cleared flag serves the whole step, while the free, export and master rewards each have
    // their own rewarded flag.
    f("masterRewardMailBundleId", masterRewardMailBundleId)("isCleared", isCleared);
    f("isFreePassRewarded", isFreePassRewarded)("isExportPassRewarded", isExportPassRewarded);
    f("isMasterPassRewarded", isMasterPassRewarded);
}

void ResponseFishingEventPassInfo::Describe(Fields& f) {
    f("accLureUsedCount", accLureUsedCount)("isExportPassActivate", isExportPassActivate);
    f("isMasterPassActivate", isMasterPassActivate)("obtainedBonusRewardCount", obtainedBonusRewardCount);
    f("bonusRewardCountLimit", bonusRewardCountLimit)("bonusRewardProgressAmount", bonusRewardProgressAmount);
    f("bonusRewardProgressAmountLimit", bonusRewardProgressAmountLimit);
    f("receivableBonusRewardCount", receivableBonusRewardCount)("fishingPass", fishingPass);
}

void ResponseFishingEventProduct::Describe(Fields& f) {
    f("id", id)("isService", isService)("minPoint", minPoint)("nameLmk", nameLmk);
    f("priceCurrencyId", priceCurrencyId)("priceCurrencyAmount", priceCurrencyAmount)("sellType", sellType);
    f("sellCount", sellCount)("mailBundleId", mailBundleId)("purchaseCount", purchaseCount);
}

void ResponseFishingEventHistory::Describe(Fields& f) {
    f("dailySeasonId", dailySeasonId)("isSettled", isSettled)("characterId", characterId);
    // The key is `nickname` in lower case, unlike `nickName` in the ego dungeon and final tower
    // rankings.
    f("languageDivisionServerId", languageDivisionServerId)("nickname", nickname)("stage", stage);
    f("appearanceType", appearanceType)("basicRewardBundles", basicRewardBundles);
    f("bonusRewardBundles", bonusRewardBundles);
}

void ResponseFishingEventMyJackpotStatusResult::Describe(Fields& f) {
    f("jackpotPoint", jackpotPoint)("totalJackpotPoint", totalJackpotPoint);
    f("basicRewardBundles", basicRewardBundles)("bonusRewardBundles", bonusRewardBundles);
}

void ResponseFishingEventDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    // The sections are optional, so one that is absent can be told from a list that came empty.
    // The two totals below are plain numbers, where 0 can't show that difference.
    f("seasonInfo", seasonInfo)("characterInfo", characterInfo)("lureInfo", lureInfo)("quest", quest);
    f("fishingPassInfo", fishingPassInfo)("product", product)("history", history)("myStatus", myStatus);
    f("totalJackpotPoint", totalJackpotPoint)("totalFishPoint", totalFishPoint);
}

void ResponesFishingEventFishingResult::Describe(Fields& f) {
    // This already describes ResponseBase; calling that here as well would describe the envelope
    // twice.
    ResponseFishingEventDto::Describe(f);
    f("obtainFishId", obtainFishId)("isMythicFishing", isMythicFishing)("rewardMailBundles",
                                                                        rewardMailBundles);
}

// The quest and pass reward answers add no fields and inherit this method, so a key added here
// reaches both.
void ResponseFishingEventRewardResult::Describe(Fields& f) {
    ResponseFishingEventDto::Describe(f);
    f("rewardedBundles", rewardedBundles);
}

void ResponseFishingEventJackpotResult::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("isWin", isWin)("rewardedBundles", rewardedBundles);
}

void FishingEventRankingData::Describe(Fields& f) {
    f("characterId", characterId)("languageDivisionServerId", languageDivisionServerId)("nickname", nickname);
    // `rank` counts from 0, so a line with rank 0 is first place and not a missing rank.
    f("appearanceType", appearanceType)("stage", stage)("score", score)("rank", rank);
    f("shockTroopId", shockTroopId)("shockTroopName", shockTroopName)("shockTroopMarks", shockTroopMarks);
    f("guildMarks", guildMarks);
}

void ResponseFishingEventRankingDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    // `myRanking` is optional, which keeps having no place apart from holding rank 0.
    f("myRanking", myRanking)("ranking", ranking);
}

}  // namespace ember::vantel
