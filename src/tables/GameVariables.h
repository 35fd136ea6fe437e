/*
 * Gathers the game's fixed ids, caps, prices, odds and keys as compile-time constants, next to
 * functions for values known only at run time. Several constants are aliases: a cost such as
 * `StatUpgradeCostId` names the item it is paid with, so a changed item id carries over to the
 * costs built on it. Item, skill, stage, store and buff ids are separate numberings held in the
 * same integer types, so the compiler does not notice when one is used for another. The functions
 * that read shared data do so at each call and need it loaded first.
 */
#pragma once

#include <optional>

#include "core/sound/SoundNames.h"
#include "core/texts/GameTitle.h"
#include "engine/base/Decimal.h"
#include "engine/base/TextId.h"
#include "tables/types/BossRaidType.h"
#include "tables/types/StatType.h"
#include "tables/types/StatUpgradeType.h"
#include "tables/types/UseItemEventType.h"

namespace ember {

namespace vantel {
// Declared only, which is enough to return a reference to it. Code that reads its fields must
// include the header that defines it.
struct RoutineEventData;
}

/// The game's hard-wired numbers and names: item and stage ids, caps, costs, chances and keys.
/// The functions at the end are the values that the deployment or the server decides.
struct GameVariables : SoundNames {
    // Item ids of currencies and materials
    static constexpr int64_t GoldItemId = 100;
    // Through aliases further down, this item also pays for resetting stat upgrades and potions,
    // evolving boss dolls and drawing phantoms, and it fills the second default slot of the top
    // bar. A new id here moves all of them.
    static constexpr int64_t BlueGemItemId = 101;
    static constexpr int64_t GemItemId = 102;
    // Not to be confused with `MagicPowderId`: this powder (103) pays for resetting special
    // relics, the other (107) for skill arousal.
    static constexpr int64_t MystericPowderId = 103;
    static constexpr int64_t MileageItemId = 105;
    static constexpr int64_t ChallengeKeyItemId = 106;
    static constexpr int64_t MagicPowderId = 107;
    static constexpr int64_t DarkStoneId = 108;
    static constexpr int64_t MonsterMeatId = 109;
    static constexpr int64_t MonsterEyeId = 110;
    static constexpr int64_t AppleOfLifeId = 111;
    static constexpr int64_t AutoClearTickerId = 112;
    static constexpr int64_t TopazId = 113;
    static constexpr int64_t BriskCoinId = 114;
    // The numbered coins do not have consecutive ids: 114, 115, 120, 123, 125 and 129. An id
    // cannot be computed from the coin's number, so use the constants.
    static constexpr int64_t BriskCoinId2 = 115;
    static constexpr int64_t AmethystId = 116;
    static constexpr int64_t MonsterBloodItemId = 117;
    static constexpr int64_t ArtifactSlushItemId = 118;
    static constexpr int64_t BriskCoinId3 = 120;
    static constexpr int64_t GlassOfBloodItemId = 121;
    static constexpr int64_t BriskCoinId4 = 123;
    static constexpr int64_t BriskCoinId5 = 125;
    static constexpr int64_t RedPotionId = 126;
    static constexpr int64_t BriskCoinId6 = 129;
    static constexpr int64_t UpgradeStoneItemId = 401;
    // The hearts numbered 2 to 5 have the ids 403 to 406, that is 401 plus the number. There is no
    // constant for a first one.
    static constexpr int64_t BossHeartId2 = 403;
    static constexpr int64_t BossHeartId3 = 404;
    static constexpr int64_t BossHeartId4 = 405;
    static constexpr int64_t BossHeartId5 = 406;
    static constexpr int64_t SpecialEquipmentUpgradeMaterialId = 409;
    static constexpr int64_t SpecialEquipmentEnchantMaterialId = 419;
    static constexpr int64_t ADItemId = 473;
    // Box n has the id 500 + n, from 501 to 506, without a gap.
    static constexpr int64_t BrokenRuneBoxId1 = 501;
    static constexpr int64_t BrokenRuneBoxId2 = 502;
    static constexpr int64_t BrokenRuneBoxId3 = 503;
    static constexpr int64_t BrokenRuneBoxId4 = 504;
    static constexpr int64_t BrokenRuneBoxId5 = 505;
    static constexpr int64_t BrokenRuneBoxId6 = 506;
    static constexpr int64_t ShardoftheAbyssItemId = 562;
    static constexpr int64_t ExpPotionItemId = 3001;
    static constexpr int64_t GoldPotionIItemId = 3002;
    static constexpr int64_t ResetRelicTicketId = 3105;
    static constexpr int64_t AddSocketMaterialItemId = 3106;
    static constexpr int64_t BlessedEquipmentUpgradeScrollId = 3107;
    // An `int` among 64-bit ids; it widens without loss when it is used as a table key.
    static constexpr int OrdealResecScrollId = 3110;
    static constexpr int64_t NormalEquipmentUpgradeScrollId = 3111;
    static constexpr int64_t FoodBoxItemId1 = 3112;
    static constexpr int64_t FoodBoxItemId2 = 3113;
    static constexpr int64_t FoodBoxItemId3 = 3114;
    static constexpr int64_t DevilBloodItemId = 9999;
    static constexpr int64_t HadesArmorItemId = 10380;
    static constexpr int64_t GuildCoinItemId = 20001;
    static constexpr int64_t BloodEssenceItemId = 20003;
    static constexpr int64_t DemonGemItemId = 20007;
    static constexpr int PickaxItemId = 20197;
    static constexpr int SpeedUpTicketItemId = 20203;
    static constexpr int EnchantableCountRecoveryScrollId = 20208;
    static constexpr int FixedBoxBeastDemonGrade4ItemId = 20233;
    static constexpr int FixedBoxBeastDemonGrade5ItemId = 20235;
    static constexpr int64_t FishCoinItemId = 20244;

    // Account, inventory and saving
    static constexpr int MaxDeviceChangeCount = 20;
    static constexpr int DefaultMaxEquipmentCount = 1500;
    // Raises the default cap of 1500 by 500 pieces.
    static constexpr int ExpanedMaxEquipmentCount = 2000;
    static constexpr int MaxRuneCount = 2000;
    static constexpr int MaxSkillStoneCount = 2000;
    static constexpr int StatPointPerLevel = 5;
    static constexpr int MaxStoreBuyCount = 100;
    static constexpr int AllUseItemCnt = 10;
    // In minutes, so 10 hours, the same span that `MaxSiegeRewardTimeTicks` gives in ticks. The
    // two are not linked, so changing one leaves the other.
    static constexpr int MaxOfflineRewardTimeMin = 600;
    // In seconds, unlike the minutes just above: 300 is five minutes.
    static constexpr int AutoServerSaveTimeSec = 300;
    static constexpr float SaveDataToServerDelay = 0.25f;
    static constexpr int GuildMinLevel = 150;
    static constexpr int64_t GoogleReviewTutorialId = 36000;

    // Character stats and awakening
    static constexpr double BaseUserHp = 15000;
    // Lower end of a range whose upper end is `MaxPowerPerStr`; it must not exceed that one.
    static constexpr double MinPowerPerStr = 4;
    static constexpr double MaxPowerPerStr = 6;
    static constexpr double ModPowerPerDex = 0.1;
    static constexpr double CriDmgPerDex = 0.15;
    static constexpr double CriChancePerAgi = 0.05;
    static constexpr double EvaPerAgi = 0.5;
    static constexpr double AddHpPerLuk = 10;
    static constexpr double AddAccPerLuk = 0.5;
    static constexpr float DefaultMoveSpeed = 0.83f;
    static constexpr double ModGoldDropAmount = 125;
    /// Deliberately the float nearest to 0.1.
    static constexpr double ModGoldDungeonDropAmountPerLevel = 0.1f;
    // A skill id. The same number is `BriskCoinId2` among the items, which does no harm as long as
    // each is looked up in its own table.
    static constexpr int64_t BerserkSkillId = 115;
    static constexpr float AddModBerserkAttackSpeedValue = 1.5f;
    static constexpr int ModBerserkDamageValue = 3;
    static constexpr int MaxAbilityStatCount = 6;
    // Alias of an item id (109). Only the kind of item is fixed here, not how many are spent.
    static constexpr int64_t StatUpgradeCostId = MonsterMeatId;
    static constexpr int64_t ResetStatUpgradeCostId = BlueGemItemId;
    static constexpr int64_t CharacterAwakeCostId = 127;
    static constexpr int64_t CharacterAwakeAbilityCostId = 128;
    static constexpr int CharacterAwakeAbilityActivateLevel = 100;
    static constexpr int MaxCharacterAwakeLevel = 600;

    // Equipment
    static constexpr int SafeEquipmentUpgrade = 4;
    // Equal to `SafeEquipmentUpgrade` but a constant of its own, so a change to one does not reach
    // the other.
    static constexpr int ServerSaveEquipmentUpgrade = 4;
    static constexpr int MaxEquipmentUpgrade = 11;
    static constexpr float UpgradeConstant = 3.05f;
    // A fraction of one, slightly under a third. The doll step and compose chances further down
    // are whole percentages, so the two kinds cannot be compared or rolled in the same way.
    static constexpr float UpgradeChance = 0.33333f;
    static constexpr int MinExchangeUpgrade = 5;
    static constexpr int ExchangeItemGrade = 5;
    static constexpr int ExchangeTimeMin = 60;
    // A decimal literal, so exactly 0.1, with none of the rounding that a float or double would
    // bring into the sums.
    static constexpr Decimal ExchangeBonusRatio = 0.1_m;
    /// The upgrade levels at which a piece can be registered in its collection.
    static constexpr auto CollectionItemUpgradeValues = std::to_array<int>({0, 4, 5, 6, 7, 8, 9, 10});
    // Takes the last entry, 10, so the list above must stay in ascending order. The result is one
    // below `MaxEquipmentUpgrade` (11): the highest upgrade has no collection step of its own.
    static constexpr int MaxCollectionUpgradeLevel = CollectionItemUpgradeValues.back();
    static constexpr int MaxNormalItemManufactureCount = 1000;
    static constexpr int MaxEquipmentSocketCount = 6;
    static constexpr int EquipmentSocketOpenUpgradeValue1 = 7;
    static constexpr int EquipmentSocketOpenUpgradeValue2 = 9;
    // Equal to `MaxEquipmentUpgrade`, so the last of these thresholds is met only by a fully
    // upgraded piece. If that cap were lowered, this value could no longer be reached.
    static constexpr int EquipmentSocketOpenUpgradeValue3 = 11;
    static constexpr int64_t AddSocketCostId = GoldItemId;
    // An amount of the item in `AddSocketCostId`, so 250 million gold. Id and amount are separate
    // constants and have to be changed together when the currency changes.
    static constexpr Decimal AddSocketCostValue = 250'000'000_m;
    static constexpr int64_t BlessedEquipmentUpgradeCostId = GoldItemId;
    static constexpr Decimal BlessedEquipmentUpgradeCostValue = 500'000'000_m;
    /// Draw weights of gaining 0, 1, 2 and 3 levels.
    static constexpr auto BlessedEquipmentUpgradeChances = std::to_array<int>({10, 80, 9, 1});
    static constexpr int64_t SpecialEquipmentUpgradeCostId = GoldItemId;
    // Special equipment has caps of its own, 10 for upgrades and 6 for enchants, independent of
    // the 11 for ordinary pieces.
    static constexpr int MaxSpecialEquipmentUpgradeLevel = 10;
    static constexpr int MaxSpecialEquipmentEnchantLevel = 6;

    // Dolls and boss dolls
    static constexpr int MaxDollStep = 4;
    static constexpr int NeedDollCountForUpgrade = 5;
    static constexpr int MaxDollCollectionExp = 5;
    // The four step chances, D to A, add up to 100 (40 + 30 + 20 + 10). Keep that sum when
    // changing one of them.
    static constexpr int DollStepDChance = 40;
    static constexpr int DollStepCChance = 30;
    static constexpr int DollStepBChance = 20;
    static constexpr int DollStepAChance = 10;
    static constexpr int BossDollEvolveStartLevel = 20;
    static constexpr int BossDollEvolveLevelInterval = 10;
    static constexpr int BossDollStatPointPerLevel = 10;
    static constexpr int MaxBossDollEvolveLevel = 12;
    static constexpr int MaxBossDollAbilityStatCount = 12;
    static constexpr int64_t ResetBossDollAbilityCostId = DarkStoneId;
    static constexpr int64_t EvolveBossDollCostId = BlueGemItemId;
    static constexpr int BossDollPassiveOpenLevel = 650;
    // This and the next value are consecutive, and both lie below `MaxBossDollAbilityStatCount`
    // (12).
    static constexpr int BossDollBonusAbilityLockCount = 10;
    static constexpr int BossDollBonusAbilityLockCount2 = 11;

    // Mysteric power and dark power
    static constexpr int MaxMystericPowerStatLv = 15;
    static constexpr int MaxMystericPowerAcquireCount = 10;
    static constexpr int MystericPowerActivateLevelInterval = 150;
    static constexpr int MystericPowerCompleteFinalDmgStatValue = 10;
    static constexpr int ResetDarkPowerCostPerLevel = 50;
    static constexpr int ChangeDarkPowerCost = 100;

    // Runes and skill stones
    static constexpr int MaxRuneStatCount = 5;
    static constexpr int MaxRuneStatLevel = 20;
    static constexpr int MaxRuneUpgradeLevel = 30;
    static constexpr int RuneForComposeCount = 4;
    // Success and failure are stored separately and must add up to 100, here 15 + 85. The skill
    // stone pair further down follows the same rule.
    static constexpr int RuneComposeSuccessChance = 15;
    static constexpr int RuneComposeFailChance = 85;
    static constexpr int MaxRuneInheritLevel = 15;
    static constexpr int MinRuneInheritGrade = 5;
    static constexpr int LimitBreakMinRuneInheritGrade = 6;
    static constexpr double InheritStatRatio = 0.5;
    static constexpr int64_t InheritCostItemId = GoldItemId;
    static constexpr int RuneCollectionPerUpgradeValue = 10;
    static constexpr int OpenUpgradeAllRuneLevel = 1000;
    // The three option indexes are 0, 1 and 2, one per screen. They have to stay distinct, or two
    // screens would share an option.
    static constexpr int SkillStonePanelOptionIndex = 0;
    static constexpr int SkillStoneListPopupOptionIndex = 1;
    static constexpr int SkillStoneComposePanelOptionIndex = 2;
    // The draw weights below stop at grade 5, so the highest grade has no weight there. Those
    // weights add up to 8650, which means that grade 5 comes up in 50 of 8650 draws, about 0.6
    // percent.
    static constexpr int MaxSkillStoneGrade = 6;
    static constexpr int SkillStoneForComposeCount = 4;
    static constexpr int SkillStoneComposeSuccessChance = 15;
    static constexpr int SkillStoneComposeFailChance = 85;
    /// Draw weights of grades 1 to 5; not percentages.
    static constexpr auto SkillStoneGachaChances = std::to_array<int>({4800, 2400, 1200, 200, 50});
    // These ids come in separate runs, so a check against the lowest and highest would also accept
    // ids that are not listed. Test for membership, and add any new skill stone store entry here.
    static constexpr auto SkillStoneStoreIds = std::to_array<int64_t>(
        {5020,  5030,  5040,  5050,  5060,  5070,  8060,  8070,  8080,  8090,  10006, 10007, 10008, 10009,
         10010, 12011, 12012, 12013, 12014, 12015, 19016, 19017, 19018, 19019, 19020, 19021, 20015, 20016});

    // Skills
    static constexpr int64_t NormalAttackSkillId = 0;
    static constexpr int64_t DashSkillId = 38;
    // From here to `DoombladeSkillId` the ids run from 60 to 68 without a gap.
    static constexpr int64_t HammerOfGodSkillId = 60;
    static constexpr int64_t SpearOfHadesSkillId = 61;
    static constexpr int64_t DarknessSkillId = 62;
    static constexpr int64_t HellFireSkillId = 63;
    static constexpr int64_t DarknessSlashSkillId = 64;
    static constexpr int64_t EltorSkillId = 65;
    static constexpr int64_t IcePointSkillId = 66;
    static constexpr int64_t IceImpactSkillId = 67;
    static constexpr int64_t DoombladeSkillId = 68;
    static constexpr int MaxEquippedSkillCount = 18;
    static constexpr int InitOpenedSkillIndex = 5;
    static constexpr float SkillDelayTime = 0.25f;
    // Monster attacks are numbered from 1000, well clear of the character skills above, with
    // normal attacks at 1000 to 1003 and power attacks at 1010 to 1012.
    static constexpr int64_t MonsterNormalAttackId1 = 1000;
    static constexpr int64_t MonsterNormalAttackId2 = 1001;
    static constexpr int64_t MonsterNormalAttackId3 = 1002;
    static constexpr int64_t MonsterNormalAttackId4 = 1003;
    static constexpr int64_t MonsterPowerAttackId1 = 1010;
    static constexpr int64_t MonsterPowerAttackId2 = 1011;
    static constexpr int64_t MonsterPowerAttackId3 = 1012;
    static constexpr int MaxEquippedSkillTabCount = 5;
    static constexpr int MaxEquippedPassiveTabCount = 5;
    static constexpr int64_t SkillArousalCostId = MagicPowderId;

    // Stages, raids and contents
    static constexpr int NormalStageBossRetryLevel = 500;
    static constexpr float StageMonsterInterval = 0.3f;
    static constexpr int MaxAutoRetrycount = 1000;
    // The raid's number sits in the ten-thousands: the id is 150,000,011 + number × 10,000. Raid 1
    // gives 150,010,011, and raid 100 gives 151,000,011, which matches the last constant of the
    // group.
    static constexpr int64_t BossRaidStageId1 = 150010011;
    static constexpr int64_t BossRaidStageId2 = 150020011;
    static constexpr int64_t BossRaidStageId3 = 150030011;
    static constexpr int64_t BossRaidStageId4 = 150040011;
    static constexpr int64_t BossRaidStageId5 = 150050011;
    static constexpr int64_t BossRaidStageId6 = 150060011;
    static constexpr int64_t BossRaidStageId100 = 151000011;
    static constexpr int64_t GuildBossRaidStageId1 = 170010011;
    static constexpr int64_t PVPStageId = 2000000011;
    static constexpr int64_t CovenantofBloodStageId = 2000010011;
    // The four elements lie ten apart, in the order fire, water, wind, earth.
    static constexpr int64_t BattleFieldFireStageId = 2000020011;
    static constexpr int64_t BattleFieldWaterStageId = 2000020021;
    static constexpr int64_t BattleFieldWindStageId = 2000020031;
    static constexpr int64_t BattleFieldEarthStageId = 2000020041;
    static constexpr int64_t ArenaStageId = 2000040011;
    static constexpr int64_t FlagBattleStageId = 2000060011;
    static constexpr int64_t DemonTwonInvadeDefenseBattleStageId = 2000080011;
    static constexpr int64_t DemonTwonGateBattleStageId = 2000090011;
    static constexpr int64_t OpenAdventurePageStageId = 10800451;
    static constexpr int64_t OrdealDungeonNormalStageId = 140010010;
    // A double is needed from the first raid on, since 1e19 is beyond the largest `int64_t` (about
    // 9.2e18). At this size neighbouring doubles are 2048 apart, so subtracting less than 1024
    // from the full value changes nothing.
    static constexpr double MaxBossRaidHp1 = 1e19;
    static constexpr double MaxBossRaidHp2 = 1e26;
    static constexpr double MaxBossRaidHp3 = 1e30;
    static constexpr double MaxBossRaidHp4 = 1e35;
    // From this raid on the value is also beyond the range of a float (about 3.4e38); storing it
    // in one would not keep a finite number.
    static constexpr double MaxBossRaidHp5 = 5e39;
    static constexpr double MaxBossRaidHp6 = 5e43;
    static constexpr double MaxBossRaidHp100 = 7.5e44;
    // An orthographic camera takes in more of the scene as its size grows: 2.2 shows about 22
    // percent more height than 1.8.
    static constexpr float DefaultOrthographicSize = 1.8f;
    static constexpr float GoldDungeonOrthographicSize = 2.0f;
    static constexpr float DragonDungeonOrthographicSize = 2.2f;
    static constexpr int TotalMapCountOnPage = 9;
    static constexpr int OldDungeonGoldThemeId = 16000;
    static constexpr int OldDungeonExpThemeId = 16001;
    // A tick is 100 nanoseconds, so ten million make a second: 36,000 seconds × 10,000,000 gives
    // this value.
    static constexpr int64_t MaxSiegeRewardTimeTicks = 360'000'000'000;  // 10 hours.

    // Store and summons
    static constexpr int64_t FreeStoreItemId = 1500;
    static constexpr int64_t TutorialCompleteRewardStoreId = 1600;
    static constexpr int64_t TutorialCompleteReward2StoreId = 1700;
    static constexpr int64_t AdPassStoreId = 1900;
    // A store id; `TorchBuffId` has the same number, 2000, among the buffs.
    static constexpr int64_t MonthlyPassStoreId = 2000;
    static constexpr int64_t FreeTopazStoreItemId = 5001;
    static constexpr int64_t MonsterRelationshipFreeStoreItemId = 11000;
    static constexpr int SummonDollCostTicket = 130;
    static constexpr int SummonRuneCostTicket = 131;
    static constexpr int SummonSkillCostTicket = 132;
    static constexpr int SummonRuneCost = 100;
    // The number in the name is the count of draws. Eleven cost as much as ten single ones, and 35
    // cost 3150, which is 90 each instead of 100. Rune, doll and skill summons share this scale
    // but have separate constants, so a price change has to be made in each.
    static constexpr int SummonRuneCost11 = 1000;
    static constexpr int SummonRuneCost35 = 3150;
    static constexpr int SummonDollCost = 100;
    static constexpr int SummonDollCost11 = 1000;
    static constexpr int SummonDollCost35 = 3150;
    static constexpr int SummonSkillCost = 100;
    static constexpr int SummonSkillCost11 = 1000;
    static constexpr int SummonSkillCost35 = 3150;
    static constexpr int SummonSkillStoneCost11 = 1000;
    static constexpr int SummonSkillStoneCost35 = 3150;
    // Five times the rune prices: 5000 for 11 draws and 15,750 for 35, or 450 each. No price for a
    // single draw is defined.
    static constexpr int SummonPhantomCost11 = 5000;
    static constexpr int SummonPhantomCost35 = 15750;
    // These summons cost the same numbers as phantoms but are paid in another item:
    // `GlassOfBloodItemId` here, `BlueGemItemId` there.
    static constexpr int64_t SummonMonsterRelationshipCostId = GlassOfBloodItemId;
    static constexpr int SummonMonsterRelationshipCost11 = 5000;
    static constexpr int SummonMonsterRelationshipCost35 = 15750;
    // Matches the largest bundle priced above. A bigger bundle would need this cap raised as well.
    static constexpr int MaxSummonCount = 35;
    static constexpr int MaxGachaLevel = 10;
    // A percentage, so it has to be divided by 100 before multiplying: 10 percent of 1000 is 100.
    // `ExchangeBonusRatio` is already a fraction.
    static constexpr Decimal MileagePercent = 10_m;
    static constexpr int64_t ResetBlackMarketItemId = DarkStoneId;
    // Counted in the item of `ResetBlackMarketItemId`, the dark stone.
    static constexpr Decimal ResetBlackMarketCostValue = 75000_m;
    static constexpr int MaxBlackMarketItemCount = 9;
    // The pass itself; the store entry that goes by its name is `AdPassStoreId` (1900). The two
    // numbers are not interchangeable.
    static constexpr int64_t AdPassId = 90000;
    static constexpr int64_t TorchPassId = 90001;
    static constexpr int64_t ActivityLogAdditionalEventStoreId = 100'000'000;
    static constexpr int64_t ActivityLogTrainingMissionCompleteStoreId = 200'000'000;

    // Quests, missions and rankings
    static constexpr int OverachievementQuestRatio = 2;
    static constexpr Decimal OverachievementQuestRewardRatio = 1.2_m;
    static constexpr Decimal MaxQuestRewardValue = 2000_m;
    static constexpr int LevelMissionStartUserLevel = 50;
    static constexpr int LevelMissionUserLevelInterval = 10;
    static constexpr Decimal ModLevelMissionAdditionalReward = 200_m;
    static constexpr StatType TrainingMissionAgiLevelStatType = StatType::ADD_AGI;
    static constexpr StatUpgradeType TrainingMissionCharacterUpgradeTypeGuide = StatUpgradeType::ATK_SPEED;
    static constexpr int TrainingMissionUpgradeAll4PlusValue = 4;
    static constexpr int TutorialRuneUpgradeAllPlusValue = 1;
    static constexpr int MaxRankingUserCount = 5000;
    static constexpr int MaxRaidRankingUserCount = 200;
    // 1440 minutes, one day.
    static constexpr int RankingUpdateTimeMin = 1440;
    static constexpr int TutorialCompleteMissionID = 36;

    // Buffs
    static constexpr int BuffEffectPotionTimeMin = 180;
    static constexpr int BuffEffectAdTimeMin = 20;
    // Buff lengths are in minutes: 43,200 is 30 days, and the 10,080 for a new server is 7 days.
    static constexpr int BuffEffectNewbieTimeMin = 43200;
    static constexpr int BuffEffectNewServerTimeMin = 10080;
    // Minutes too, although the name does not say so: 14 days, twice the ordinary new server buff.
    static constexpr int BuffEffectNewServerTimeMigration = 20160;
    static constexpr int64_t TorchBuffId = 2000;

    // Aides, artifacts, phantoms, relics and other companions
    static constexpr int MaxAideLevel = 13;
    // Must equal the number of entries in `AideSlotOpenLevels`, which gives one opening level per
    // slot. The last of those is 13, the same as `MaxAideLevel`, so lowering the level cap would
    // leave the fifth slot closed for good.
    static constexpr int ArtifactSlotCountPerAide = 5;
    static constexpr int MaxAideAbilityCount = 5;
    static constexpr int MaxArtifactPolishingLevel = 10;
    static constexpr int MaxArtifactUpgradeLevel = 10;
    static constexpr int NeedArtifactCountForComposeArtifact = 5;
    static constexpr int NeedArtifactCountForPolishingArtifact = 1;
    static constexpr int64_t LevelUpAideCostId = MonsterBloodItemId;
    static constexpr int64_t UpgradeArtifactCostId = ArtifactSlushItemId;
    static constexpr int64_t PolishingArtifactCostId = GoldItemId;
    static constexpr int MaxPhantomLevel = 30;
    static constexpr int MaxPhantomAwakeLevel = 5;
    static constexpr int MaxPhantomGachaLevel = 50;
    static constexpr int64_t GachaPhantomCostId = BlueGemItemId;
    static constexpr int64_t LevelUpPhantomCostId = GoldItemId;
    // Item 119 pays both for this and for `UpgradeSpecialRelicCostId`, so a player who spends it
    // on phantoms has less for relics. The number is written out twice; change both if the item's
    // id changes.
    static constexpr int64_t AwakePhantomCostId = 119;
    static constexpr int64_t UpgradeSpecialRelicCostId = 119;
    static constexpr int64_t ResetSpecialRelicCostId = MystericPowderId;
    static constexpr int MaxSpecialRelicUpgradeTryCount = 20;
    static constexpr int MaxSpecialRelicLevel = 15;
    // A cap on the sum, next to the 15 allowed for a single relic; 90 is six relics at their
    // highest level.
    static constexpr int MaxTotalSpecialRelicLevel = 90;
    static constexpr int MaxMonsterRelationshipGrade = 6;
    static constexpr int64_t MonsterRelationshipUpgradeCostId = GoldItemId;
    static constexpr int MaxMonsterRelationshipOrder = 4;
    static constexpr int MonsterRelationshipDefaultGrade = 1;
    static constexpr int64_t GachaSoulStoneCostId = 122;
    static constexpr int ComposeSoulStoneMaterialCount = 5;
    static constexpr int64_t DefaultSoldierId = 1;
    static constexpr int64_t AddSoldierTraitCostId = 124;
    static constexpr int DefaultSoldierTraitCount = 16;
    static constexpr int64_t UpgradePotionCostId = RedPotionId;
    static constexpr int64_t ResetPotionCostId = BlueGemItemId;
    static constexpr int MaxPotionUpgradeLevel = 60;
    static constexpr int MaxUpgradePotionTryCount = 15;
    static constexpr int MinFoodActivateGroupNo = 100;
    static constexpr int ReddotFoodBoxCount = 150;
    /// The aide level that opens each artifact slot.
    static constexpr auto AideSlotOpenLevels = std::to_array<int>({1, 4, 7, 10, 13});
    // Each of the six grade lists has 15 entries that never decrease. `MaxPhantomLevel` is 30,
    // twice that, so a phantom's level cannot serve directly as an index; the highest valid one is
    // 14. Keep the lists equally long when extending them.
    static constexpr auto PhantomLevelUpMaterialGrade1Counts =
        std::to_array<int>({1, 2, 4, 10, 20, 50, 100, 200, 400, 800, 1000, 1500, 3000, 5000, 10000});
    static constexpr auto PhantomLevelUpMaterialGrade2Counts =
        std::to_array<int>({1, 1, 1, 2, 8, 20, 40, 100, 200, 400, 500, 750, 1250, 1750, 2250});
    static constexpr auto PhantomLevelUpMaterialGrade3Counts =
        std::to_array<int>({1, 1, 1, 1, 1, 2, 8, 20, 40, 50, 100, 200, 300, 400, 500});
    static constexpr auto PhantomLevelUpMaterialGrade4Counts =
        std::to_array<int>({1, 1, 1, 1, 1, 1, 1, 2, 4, 10, 20, 40, 50, 100, 200});
    static constexpr auto PhantomLevelUpMaterialGrade5Counts =
        std::to_array<int>({1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 4, 15, 30, 60, 120});
    // The higher the grade, the later the counts start to rise: here the first eleven entries are
    // 1 and the whole list adds up to 47, against 22,087 for grade 1.
    static constexpr auto PhantomLevelUpMaterialGrade6Counts =
        std::to_array<int>({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 4, 10, 20});

    // Preference keys
    static constexpr const char* TurnOffManufactureTabReddotKey = "Turn_Off_Manufacture_Tab_Reddot";
    // Values already saved on a device are found by these exact strings. Changing one, even just
    // its case or underscores, makes the old value unreachable, so the mixed spelling has to stay.
    // No two keys may be equal, or they would overwrite each other.
    static constexpr const char* GuildDonationReddotKey = "Guild_Donation_Reddot";
    static constexpr const char* CovenantofBloodSearchRefreshKey = "CovenantofBlood_Search_Refresh";
    static constexpr const char* CovenantofBloodRecordKey = "CovenantofBlood_Record_Reddot";
    static constexpr const char* DemonTownInvadeRefreshKey = "DemonTown_Invade_Refresh";
    static constexpr const char* SkillStoneOptionKey = "skill_stone_option_key";
    static constexpr const char* AbilityOptionKey = "ability_option_key";
    static constexpr const char* BossDollAbilityOptionKey = "boss_doll_ability_option_key";
    static constexpr const char* RuneFilterKey = "rune_filter_key";
    static constexpr const char* RuneComposeAllFilterKey = "rune_compose_all_filter_key";
    static constexpr const char* StageRankingSavedKey = "stage_ranking_save_key";
    static constexpr const char* StageRankingSaveTimeKey = "stage_ranking_save_time_key";
    static constexpr const char* SavedRelicTypeKey = "saved_relic_type_key";
    static constexpr const char* CraftingOptionKey = "crafting_option_key";
    static constexpr const char* AutoCraftingOptionKey = "auto_crafting_option_key";
    static constexpr const char* SavedBlackMarketCostKey = "saved_black_market_cost_key";
    // The stored text differs from the constant's name: it lacks the word "Event". Search for the
    // string itself when looking for saved data.
    static constexpr const char* SavedServerEventNoticeUrlKey = "SavedServerNoticeUrl";
    static constexpr const char* ReddotOptionSaveKey = "reddot_option_save_key";
    static constexpr const char* StatPresetNameFirst = "stat_preset_name_first";
    static constexpr const char* StatPresetNameLast = "stat_preset_name_last";
    static constexpr const char* AutoRegisterSkillKey = "autoregisterSkill";

    // Top bar
    static constexpr int64_t DefaultTopBarResId1 = DarkStoneId;
    static constexpr int64_t DefaultTopBarResId2 = BlueGemItemId;
    static constexpr int64_t DefaultTopBarResId3 = GoldItemId;
    // One key per top bar slot, numbered like the default items above: slot 1 goes with the dark
    // stone, slot 2 with the blue gem and slot 3 with gold.
    static constexpr const char* SavedTopBarResIdKey1 = "SavedTopBarResId1";
    static constexpr const char* SavedTopBarResIdKey2 = "SavedTopBarResId2";
    static constexpr const char* SavedTopBarResIdKey3 = "SavedTopBarResId3";

    // Fixed event settings
    static constexpr bool IsThanksgivingAttendanceEventActivated = true;
    // Fixed at compile time, so turning one of these three events off takes a new build. The draw,
    // use-item, field boss and bingo events are switched by the shared data through the functions
    // at the end.
    static constexpr bool IsThanksgivingStoreEventActivated = true;
    static constexpr bool IsThanksgivingRaidEventActivated = true;
    static constexpr UseItemEventType CurrentThanksGivingUseItemEventType =
        UseItemEventType::USE_DRAW_EVENT_COST;
    static constexpr bool IsUseItemEventDailyReset = false;
    static constexpr BossRaidType CurrentThanksGivingBossRaidType = BossRaidType::RAID_100;
    // A constant that does not follow the shared data, whose own bingo cost item is returned by
    // `ThanksgivingFieldBossDropItemId`.
    static constexpr int64_t ThanksGivingBingoEventCostId = 430;
    // Exactly 738,449 days of 864,000,000,000 ticks each, so the moment falls on midnight. It is
    // fixed and does not move with the event times that the functions below return.
    static constexpr int64_t GameEventExpireTimeTick = 638'019'936'000'000'000;  // 22 October 2022.

    // Colours, sprites, effects and texts
    static constexpr const char* HexColorString_BrightGreen = "61d78a";
    // Six hex digits, two each for red, green and blue, without a leading `#`; whatever parses or
    // prints them has to add one if it needs it.
    static constexpr const char* HexColorString_BrightRed = "ff6464";
    // Shader properties are looked up by name, so the three strings, underscore included, must
    // match what the shaders declare.
    static constexpr const char* ShaderBrightness = "_Brightness";
    static constexpr const char* ShaderRedBrightness = "_RedBrightness";
    static constexpr const char* ShaderDarkness = "_Darkness";
    static constexpr const char* SpriteName_Potion_Gold = "ui_icon_misc_potion_1";
    static constexpr const char* SpriteName_Potion_Exp = "ui_icon_misc_potion_2";
    static constexpr const char* SpriteName_Potion_Item = "ui_icon_misc_potion_7";
    static constexpr const char* FxName_SummonLightning1 = "UI_Fx_Lightning12_noloop";
    static constexpr const char* FxName_SummonLightning2 = "UI_Fx_Lightning07_noloop";
    /// The texts that name the game.
    static constexpr const auto& ChangeGameNameLmk = GAME_TITLE_TEXTS;

    // The returned reference leads to the stored key, not to a copy. Copy it if the old value is
    // still needed after `SetDefaultAuthKey`.
    static const std::string& DefaultAuthKey();
    // Takes the key by value and moves it into place, so a caller can hand over a temporary
    // without a copy.
    static void SetDefaultAuthKey(std::string key);

    static std::string TermsOfUseUrl1();  // The terms of service.
    static std::string TermsOfUseUrl2();  // The privacy policy.
    /// The game's own web page at `path` (such as "/returning-players"), in the run's language.
    static std::string OwnPageUrl(std::string_view path);
    /// An address on the game's own sites with the run's language asked for, so that a page that has it
    /// answers in it.
    static std::string InRunLanguage(const std::string& url);
    /// A picture that the tables name by a path, as those shipped with the game do, is one of the game's
    /// site; a full address stays as it is.
    static std::string SitePictureUrl(const std::string& link);

    // Read from the shared static data at each call, so only valid once that has loaded
    static int MaxUserLevel();
    // The address comes from the game status row that the server fills, so it can differ between
    // runs without a new build.
    static std::string NaverCafeUrl();
    // The source of the routine event getters below. It returns a reference into the shared data,
    // so read the field that is needed and do not hold the reference across a reload.
    static const vantel::RoutineEventData& CachedRoutineEventData();
    static bool IsThanksgivingDrawEventActivated();
    static bool IsThanksgivingUseItemEventActivated();
    static bool IsThanksgivingFieldBossEventActivated();
    static bool IsThanksgivingBingoEventActivated();
    // Returns a text id that the caller still has to look up, unlike `ThanksgivingEventName`,
    // which returns finished text.
    static TextId RoutineEventDrawTitleLmk();
    static TextId RoutineEventMissionTitleLmk();
    static int64_t ThanksgivingFieldBossDropItemId();
    static int64_t ThanksgivingEventCostId();
    static int64_t ThanksgivingEventBoxId();
    static float ThanksgivingEventBoxDropChancePercent();
    static int64_t ThanksgivingDrawEventCostId();
    // Only the amount; the item it is counted in comes from `ThanksgivingDrawEventCostId`. Read
    // both from the same state of the data.
    static Decimal ThanksgivingDrawEventCostValue();
    static int ThanksgivingDrawEventMaxCount();
    static int64_t ThanksGivingResetUseItemEventCostId();
    static bool CanResetRoutineEventMission();
    static int64_t RoutineEventAttendanceId();
    // None while the time cannot be read.
    static std::optional<int64_t> ThanksgivingEventStartTimeTick();
    // Test the optional before comparing. An empty optional orders below any value, so an
    // unguarded `now < end` would come out false when the end is unreadable.
    static std::optional<int64_t> ThanksgivingEventEndTimeTick();
    // The end of the event's shop, which the data gives separately from the end of the event. Use
    // this one to decide whether event currency can still be spent.
    static std::optional<int64_t> ThanksgivingEventExpireTimeTick();
    static std::string ThanksgivingEventName();
};

}  // namespace ember
