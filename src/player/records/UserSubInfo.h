#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/base/OrderedSet.h"
#include "engine/json/Fields.h"
#include "engine/json/NumberKeyedMap.h"
#include "player/records/BuffEffectType.h"
#include "player/records/UserMailInfo.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/types/UseItemEventType.h"

namespace ember {

/// The account, and the many small pieces of state that have no record of their own. A time that is a number
/// is in server ticks.
struct UserSubInfo {
    std::optional<std::string> UserName;
    std::optional<std::string> AuthKey;
    bool HasMigrationLastDollCollection = false;
    bool IsCharacterOff = false;  // The player has deleted the account.
    int LinkedPlatform = 0;       // Bits: guest 1, Google 2, Apple 4, Gmail 8.
    bool IsAutoUseSkillMode = false;
    int OpenedSkillSlotIndex = 0;

    // Summon levels. A reward level is the highest whose reward was received.
    int RuneGachaLevel = 0;
    int DollGachaLevel = 0;
    int AttackSkillGachaLevel = 0;
    int RuneGachaExp = 0;
    int DollGachaExp = 0;
    int AttackSkillGachaExp = 0;
    int RewardRuneGachaLevel = 0;
    int RewardDollGachaLevel = 0;
    int RewardAttackSkillGachaLevel = 0;
    int MonsterRelationshipGachaExp = 0;
    int MonsterRelationshipGachaLevel = 0;

    bool IsAdPassActivated = false;
    int64_t MonthlyPassBoughtTimeTick = 0;
    OrderedMap<int64_t, int> BuyStoreItemMap;  // Purchases in this period, by store item id.
    int64_t LastUpdateRankingTime = 0;
    OrderedSet<int64_t> ReceivedPublicMailIdSet;
    int MythRuneComposeFailCount = 0;
    int64_t LastConnectedGameTime = 0;
    int TotalOfflineTimeMin = 0;                                // Not yet rewarded.
    NumberKeyedMap<BuffEffectType, int64_t> BuffEffectTimeMap;  // When each began.
    std::vector<UserMailInfo> MailInfoList;

    // Boss raids 1 to 6 and 100, then the guild's. The clears are today's.
    int64_t LastBossRaidTime = 0;
    double TodayBossRaidScore = 0;
    double BestBossRaidScore = 0;
    int BossRaidClearCount = 0;
    int64_t LastBossRaidTime2 = 0;
    double TodayBossRaidScore2 = 0;
    double BestBossRaidScore2 = 0;
    int BossRaidClearCount2 = 0;
    int64_t LastBossRaidTime3 = 0;
    double TodayBossRaidScore3 = 0;
    double BestBossRaidScore3 = 0;
    int BossRaidClearCount3 = 0;
    int64_t LastBossRaidTime4 = 0;
    double TodayBossRaidScore4 = 0;
    double BestBossRaidScore4 = 0;
    int BossRaidClearCount4 = 0;
    int64_t LastBossRaidTime5 = 0;
    double TodayBossRaidScore5 = 0;
    double BestBossRaidScore5 = 0;
    int BossRaidClearCount5 = 0;
    int64_t LastBossRaidTime6 = 0;
    double TodayBossRaidScore6 = 0;
    double BestBossRaidScore6 = 0;
    int BossRaidClearCount6 = 0;
    int64_t LastBossRaidTime100 = 0;
    double TodayBossRaidScore100 = 0;
    double BestBossRaidScore100 = 0;
    int BossRaidClearCount100 = 0;
    int64_t LastGuildBossRaidTime1 = 0;
    double TodayGuildBossRaidScore1 = 0;
    double BestGuildBossRaidScore1 = 0;
    int BestGuildBossLevel = 0;
    double BestGuildBossDamagePercent = 0;

    // The ordeal dungeon.
    int64_t OrdealDungeonBuffId = 0;
    int OrdealDungeonAccClearCount = 0;
    int64_t BestOrdealDungeonNormalStageId = 0;
    int64_t LastOrdealDungeonNormalStageId = 0;

    // The seasonal event.
    int DrawEventLevel = 0;
    OrderedSet<int> DrawEventResultSet;  // The bingo's cells and lines.
    std::vector<int> DrawEventNextNumberList;
    OrderedSet<int> DrawEventPrizeSet;  // The draw's prizes won, apart from the bingo's board.
    int64_t LastUseItemEventResetTime = 0;
    int ResetUseItemEventCount = 0;
    NumberKeyedMap<UseItemEventType, int> UseItemEventCountMap;
    NumberKeyedMap<UseItemEventType, int> ReceivedUseItemEventMap;  // The reward level received.
    int64_t ThanksGivingEventStartTime = 0;  // Of the event that these counters belong to.

    int LastInstantPackageIndex = 0;  // Only part of the format: always 0.
    bool IsCloudDataSync = false;
    bool IsDailyBattleFieldReddot = false;  // The battle field was opened today.
    bool checkVisitDemonPass = false;
    bool checkVisitSpecialMission = false;
    bool checkSpecialMissionDefeatEvent = false;
    bool checkSpecialMissionStart = false;
    bool IsGuildRaidSync = false;
    float RemainSpeedModeTime = 0;  // Seconds.
    int SpeedModePlayCount = 0;

    // What the screens remember.
    OrderedMap<int64_t, int64_t>
        NeedGuildDonationConfirmPopUpTimes;  // Until when it stays hidden, by item id.
    bool IsGuildDonationBluegemBatch = false;
    bool IsGuildDonationRedgemBatch = false;
    bool IsSoulTowerFreeBatch = false;
    bool IsSoulTowerAdBatch = false;
    std::vector<bool> BossRaidAutoClearAllCheckList;
    std::optional<std::string> LastOrdealDungeonResetTime;
    std::vector<ContentsOpenType> IsShowContentsOpenPopupList;
    std::vector<ContentsOpenType> IsShowContentsList;
    std::vector<int> IsShowSummonEventContentsOpenPopupList;
    std::vector<int> IsShowRankingEventContentsOpenPopupList;
    int64_t lastTraitID = 0;
    std::vector<int> IsShowWorldBattleFieldContentsOpenPopupList;
    std::optional<std::string> LastShowSpiritBlessingTime;
    int ShowSpiritBlessingCnt = 0;
    bool IsAttApply = false;  // Consent to tracking was given and rewarded.
    bool IsAttVisit = false;
    int HiddenTemplePage = 0;
    bool IsGateBattleUseItem = false;
    bool MystericPowerOpenReward = false;
    int MystericPowerPage = 0;
    OrderedSet<ContentsOpenType> ContentsOpenRedDotSet;
    bool ChallengeAutoBattleState = false;

    bool IsValidData() const;
    void AfterLoad() { LastInstantPackageIndex = 0; }

    void Describe(Fields& f);
};

}  // namespace ember
