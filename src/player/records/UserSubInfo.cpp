/*
 * Ties the record's fields to the keys under which a save holds them, and tells whether the record
 * names an account. The keys are the format: a field may be renamed freely, but a changed key
 * would no longer match the value in an existing save. Points in time come in two forms, most as
 * server ticks and a few as text, so a field's type matters as much as its key.
 */
#include "player/records/UserSubInfo.h"

namespace ember {

// One non-empty text of the two is enough, so an account with a name but no key is valid. An
// absent text counts as empty.
bool UserSubInfo::IsValidData() const {
    return !UserName.value_or("").empty() || !AuthKey.value_or("").empty();
}

void UserSubInfo::Describe(Fields& f) {
    f("UserName", UserName);
    f("AuthKey", AuthKey);
    f("HasMigrationLastDollCollection", HasMigrationLastDollCollection);
    // The key differs in spelling from the field and has to stay so, or a save that holds it would
    // lose the mark of a deleted account.
    f("IsCharacrterOff", IsCharacterOff);
    // The bits add up: 3 is guest with Google, 10 is Google with Gmail.
    f("LinkedPlatform", LinkedPlatform);
    f("IsAutoUseSkillMode", IsAutoUseSkillMode);
    f("OpenedSkillSlotIndex", OpenedSkillSlotIndex);
    f("RuneGachaLevel", RuneGachaLevel);
    f("DollGachaLevel", DollGachaLevel);
    f("AttackSkillGachaLevel", AttackSkillGachaLevel);
    f("RuneGachaExp", RuneGachaExp);
    f("DollGachaExp", DollGachaExp);
    f("AttackSkillGachaExp", AttackSkillGachaExp);
    // To be read against the summon levels above: a level of 5 with a reward level of 3 leaves the
    // rewards of 4 and 5 still to be received.
    f("RewardRuneGachaLevel", RewardRuneGachaLevel);
    f("RewardDollGachaLevel", RewardDollGachaLevel);
    f("RewardAttackSkillGachaLevel", RewardAttackSkillGachaLevel);
    f("MonsterRelationshipGachaExp", MonsterRelationshipGachaExp);
    f("MonsterRelationshipGachaLevel", MonsterRelationshipGachaLevel);
    f("IsAdPassActivated", IsAdPassActivated);
    f("MonthlyPassBoughtTimeTick", MonthlyPassBoughtTimeTick);
    f("BuyStoreItemMap", BuyStoreItemMap);
    f("LastUpdateRankingTime", LastUpdateRankingTime);
    f("ReceivedPublicMailIdSet", ReceivedPublicMailIdSet);
    f("MythRuneComposeFailCount", MythRuneComposeFailCount);
    f("LastConnectedGameTime", LastConnectedGameTime);
    f("TotalOfflineTimeMin", TotalOfflineTimeMin);
    f("BuffEffectTimeMap", BuffEffectTimeMap);
    // The mails' own fields are named in `UserMailInfo::Describe`, so a change there changes this
    // record's format too.
    f("MailInfoList", MailInfoList);
    // The first raid's keys have no number; the others end in theirs, with 100 straight after 6.
    // Nothing here loops over the raids, so a further one needs four lines of its own.
    f("LastBossRaidTime", LastBossRaidTime);
    f("TodayBossRaidScore", TodayBossRaidScore);
    f("BestBossRaidScore", BestBossRaidScore);
    f("BossRaidClearCount", BossRaidClearCount);
    f("LastBossRaidTime2", LastBossRaidTime2);
    f("TodayBossRaidScore2", TodayBossRaidScore2);
    f("BestBossRaidScore2", BestBossRaidScore2);
    f("BossRaidClearCount2", BossRaidClearCount2);
    f("LastBossRaidTime3", LastBossRaidTime3);
    f("TodayBossRaidScore3", TodayBossRaidScore3);
    f("BestBossRaidScore3", BestBossRaidScore3);
    f("BossRaidClearCount3", BossRaidClearCount3);
    f("LastBossRaidTime4", LastBossRaidTime4);
    f("TodayBossRaidScore4", TodayBossRaidScore4);
    f("BestBossRaidScore4", BestBossRaidScore4);
    f("BossRaidClearCount4", BossRaidClearCount4);
    f("LastBossRaidTime5", LastBossRaidTime5);
    f("TodayBossRaidScore5", TodayBossRaidScore5);
    f("BestBossRaidScore5", BestBossRaidScore5);
    f("BossRaidClearCount5", BossRaidClearCount5);
    f("LastBossRaidTime6", LastBossRaidTime6);
    f("TodayBossRaidScore6", TodayBossRaidScore6);
    f("BestBossRaidScore6", BestBossRaidScore6);
    f("BossRaidClearCount6", BossRaidClearCount6);
    f("LastBossRaidTime100", LastBossRaidTime100);
    f("TodayBossRaidScore100", TodayBossRaidScore100);
    f("BestBossRaidScore100", BestBossRaidScore100);
    f("BossRaidClearCount100", BossRaidClearCount100);
    // The guild's raid has no clear count, but a best level and a damage percent, whose keys carry
    // no number.
    f("LastGuildBossRaidTime1", LastGuildBossRaidTime1);
    f("TodayGuildBossRaidScore1", TodayGuildBossRaidScore1);
    f("BestGuildBossRaidScore1", BestGuildBossRaidScore1);
    f("BestGuildBossLevel", BestGuildBossLevel);
    f("BestGuildBossDamagePercent", BestGuildBossDamagePercent);
    f("OrdealDungeonBuffId", OrdealDungeonBuffId);
    f("OrdealDungeonAccClearCount", OrdealDungeonAccClearCount);
    f("BestOrdealDungeonNormalStageId", BestOrdealDungeonNormalStageId);
    f("LastOrdealDungeonNormalStageId", LastOrdealDungeonNormalStageId);
    f("DrawEventLevel", DrawEventLevel);
    // A set under a key that ends in List, like `ContentsOpenRedDotList` below, while
    // `ReceivedPublicMailIdSet` keeps its Set: the key cannot be told from the field's type.
    f("DrawEventResultList", DrawEventResultSet);
    f("DrawEventNextNumberList", DrawEventNextNumberList);
    f("LastUseItemEventResetTime", LastUseItemEventResetTime);
    f("ResetUseItemEventCount", ResetUseItemEventCount);
    f("UseItemEventCountMap", UseItemEventCountMap);
    f("ReceivedUseItemEventMap", ReceivedUseItemEventMap);
    f("ThanksGivingEventStartTime", ThanksGivingEventStartTime);
    // `AfterLoad` sets the field to 0, so a value read under this key does not outlast that call.
    f("LastInstantPackageIndex", LastInstantPackageIndex);
    f("IsCloudDataSync", IsCloudDataSync);
    f("IsDailyBattleFieldReddot", IsDailyBattleFieldReddot);
    f("checkVisitDemonPass", checkVisitDemonPass);
    f("checkVisitSpecialMission", checkVisitSpecialMission);
    f("checkSpecialMissionDefeatEvent", checkSpecialMissionDefeatEvent);
    f("checkSpecialMissionStart", checkSpecialMissionStart);
    f("IsGuildRaidSync", IsGuildRaidSync);
    f("RemainSpeedModeTime", RemainSpeedModeTime);
    f("SpeedModePlayCount", SpeedModePlayCount);
    f("NeedGuildDonationConfirmPopUpTimes", NeedGuildDonationConfirmPopUpTimes);
    f("IsGuildDonationBluegemBatch", IsGuildDonationBluegemBatch);
    f("IsGuildDonationRedgemBatch", IsGuildDonationRedgemBatch);
    f("IsSoulTowerFreeBatch", IsSoulTowerFreeBatch);
    f("IsSoulTowerAdBatch", IsSoulTowerAdBatch);
    f("BossRaidAutoClearAllCheckList", BossRaidAutoClearAllCheckList);
    // Text that may be absent, unlike the tick times above, so it has to be parsed before the two
    // kinds can be compared.
    f("LastOrdealDungeonResetTime", LastOrdealDungeonResetTime);
    f("IsShowContentsOpenPopupList", IsShowContentsOpenPopupList);
    f("IsShowContentsList", IsShowContentsList);
    f("IsShowSummonEventContentsOpenPopupList", IsShowSummonEventContentsOpenPopupList);
    f("IsShowRankingEventContentsOpenPopupList", IsShowRankingEventContentsOpenPopupList);
    f("lastTraitID", lastTraitID);
    f("IsShowWorldBattleFieldContentsOpenPopupList", IsShowWorldBattleFieldContentsOpenPopupList);
    f("LastShowSpiritBlessingTime", LastShowSpiritBlessingTime);
    f("ShowSpiritBlessingCnt", ShowSpiritBlessingCnt);
    f("IsAttApply", IsAttApply);
    f("IsAttVisit", IsAttVisit);
    f("HiddenTemplePage", HiddenTemplePage);
    f("IsGateBattleUseItem", IsGateBattleUseItem);
    f("MystericPowerOpenReward", MystericPowerOpenReward);
    f("MystericPowerPage", MystericPowerPage);
    f("ContentsOpenRedDotList", ContentsOpenRedDotSet);
    f("ChallengeAutoBattleState", ChallengeAutoBattleState);
}

}  // namespace ember
