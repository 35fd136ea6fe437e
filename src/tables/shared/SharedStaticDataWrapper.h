/*
 * Gathers the game's shared tables and single records into one object with a typed field for each.
 * A field hands `this` and its key to its constructor, and SharedTable's constructor adds the
 * table to the list in the StaticDataBase part, so the base can reach the tables without knowing
 * the field names. JSON enters a table through SharedTable::Load, while game code reads through
 * the typed fields. For a small group of tables the Reload methods are a second way in, taking
 * rows that are already built.
 */
#pragma once

#include <vector>

#include "tables/shared/SharedRowTypes.h"
#include "tables/shared/SharedTable.h"
#include "tables/shared/StaticDataBase.h"

namespace ember::vantel {

/// Every table that the backend publishes, each under its key. The rows are only declared here: to read
/// them, include their feature's header from this folder.
///
///     shared.gameStatus->queueLimitCount
///     for (const SoulData& soul : shared.soulData)
///
/// In rows, a `...Lmk` is a text, a `...MailBundleId` names a row of `mailBundleData`, and `memo` and `tag`
/// are notes of the data's authors. Keys are spelled as they are published, slips included.
class SharedStaticDataWrapper : public StaticDataBase {
public:
    // By the time the field initializers run, the StaticDataBase part is complete, so its list of
    // tables can take the pointers that the fields register. Fields are built in the order of
    // their declaration, so that list has the same order: gameStatus first, then cnGameStatus, and
    // so on down to inquiryData. The list holds raw pointers to the fields, which ties it to this
    // one object and its address.
    SharedStaticDataWrapper();

    // System
    Single<GameStatus> gameStatus{this, "gameStatus"};
    // Has the record type of gameStatus under a key of its own, so a member added to GameStatus
    // appears in both. No Reload method reaches this one.
    Single<GameStatus> cnGameStatus{this, "cnGameStatus"};
    // Can also be filled with a ready-made record through ReloadGameVariableData, unlike the other
    // settings records next to it.
    Single<GameVariableData> gameVariableData{this, "gameVariableData"};
    // The key lacks the `Data` ending of its row type. The string has to follow the published key,
    // not the name of the type.
    Single<InvalidationTriggerData> invalidationTrigger{this, "invalidationTrigger"};
    Single<SkipTermsOfUseData> skipTermsOfUseData{this, "skipTermsOfUseData"};
    Single<LoadingStoryConstData> loadingStoryConstData{this, "loadingStoryConstData"};
    Table<ResponseLmkData> responseLmkData{this, "responseLmkData"};
    Single<LegacyDataVer> legacyDataVer{this, "legacyDataVer"};

    // Opening of contents
    Single<ContentsLock> contentsLock{this, "contentsLock"};
    // Independent of contentsLock: ReloadContentsLock does not touch these rows, so a change that
    // concerns both has to update both.
    Table<ContentsOpenInfo> contentsOpenInfo{this, "contentsOpenInfo"};
    Single<TutorialOrder> tutorialOrder{this, "tutorialOrder"};
    Table<DeemTutorial> deemTutorial{this, "deemTutorial"};

    // Currencies and rewards
    Table<CurrencyData> currencyData{this, "currencyData"};
    // Rows of other tables refer to this one by id. Nothing in this class checks that such an id
    // exists, so code that resolves one has to cope with a missing bundle.
    Table<MailBundleData> mailBundleData{this, "mailBundleData"};
    Table<RomanNumberData> romanNumberData{this, "romanNumberData"};

    // Player against player
    Single<PvpConstData> pvpConstData{this, "pvpConstData"};
    // The doubled letters are part of the published key. Correcting the string would ask for a key
    // that the backend does not publish.
    Table<ElementCounterData> elememntCounterData{this, "elememntCounterData"};
    Table<UserBotData> userBotData{this, "userBotData"};
    // A table of rows, while worldBattleFieldMatchingRuleData is a single record. Code that loops
    // over these rules cannot be carried over to the world battle field as it is.
    Table<MatchingRuleData> matchingRuleData{this, "matchingRuleData"};

    // Arena
    Single<ArenaConstData> arenaConstData{this, "arenaConstData"};
    Table<ArenaTierData> arenaTierData{this, "arenaTierData"};
    Table<ArenaScoreRuleData> arenaScoreRuleData{this, "arenaScoreRuleData"};
    // Shares its row type with arenaScoreRuleData, so one function can score both arenas, provided
    // that the caller passes the right table.
    Table<ArenaScoreRuleData> serverArenaScoreRuleData{this, "serverArenaScoreRuleData"};
    Table<ArenaTierBotData> arenaTierBotData{this, "arenaTierBotData"};
    // Unlike the score rules, the constants have a type of their own here. A constant added to
    // ArenaConstData does not become available to the server arena.
    Single<ServerArenaConstData> serverArenaConstData{this, "serverArenaConstData"};
    // One record, in contrast to the daily and season rewards below, which are tables to search or
    // loop over.
    Single<ServerArenaChallengeRewardData> serverArenaChallengeRewardData{this,
                                                                          "serverArenaChallengeRewardData"};
    Table<ServerArenaDailyRankingRewardData> serverArenaDailyRankingRewardData{
        this, "serverArenaDailyRankingRewardData"};
    // Daily and season rewards have separate row types, so a column added to one of them has to be
    // added to the other if both need it.
    Table<ServerArenaSeasonRankingRewardData> serverArenaSeasonRankingRewardData{
        this, "serverArenaSeasonRankingRewardData"};

    // Battle field
    Single<BattleFieldConstData> battleFieldConstData{this, "battleFieldConstData"};
    // A single record, so there is room for one event setup at a time, whereas summonEventData can
    // carry several rows.
    Single<BattleFieldEventData> battleFieldEventData{this, "battleFieldEventData"};
    Table<BattleFieldMonsterData> battleFieldMonsterData{this, "battleFieldMonsterData"};
    Table<BattleFieldMonsterDeleteTimeData> battleFieldMonsterDeleteTimeData{
        this, "battleFieldMonsterDeleteTimeData"};
    Table<BattleFieldMonsterAttribute> battleFieldMonsterAttribute{this, "battleFieldMonsterAttribute"};
    Table<BattleFieldRegionData> battleFieldRegionData{this, "battleFieldRegionData"};
    Table<BattleFieldRewardGroupData> battleFieldRewardGroupData{this, "battleFieldRewardGroupData"};
    Table<BattleFieldRewardData> battleFieldRewardData{this, "battleFieldRewardData"};
    // Uses the row type of battleFieldRewardData, so the two lists can go through the same code.
    // The world battle field differs: its event rewards have their own type.
    Table<BattleFieldRewardData> battleFieldEventRewardData{this, "battleFieldEventRewardData"};
    Table<BattleFieldRewardByRankData> battleFieldRewardByRankData{this, "battleFieldRewardByRankData"};
    // The record type serves worldBattleFieldFlagConstData too. The values are loaded per key, so
    // the two fields can differ in content but not in shape.
    Single<BattleFieldFlagConstData> battleFieldFlagConstData{this, "battleFieldFlagConstData"};
    // Three tables have this row type: this one, its world battle field counterpart and
    // demonTownGateLabyrinthRevivalData. Changing the row affects all of them.
    Table<BattleFieldFlagAttackerRevivalData> battleFieldFlagAttackerRevivalData{
        this, "battleFieldFlagAttackerRevivalData"};
    // Defenders have a row type apart from that of attackers, so the two revival lists cannot be
    // exchanged by mistake.
    Table<BattleFieldFlagDefenderRevivalData> battleFieldFlagDefenderRevivalData{
        this, "battleFieldFlagDefenderRevivalData"};
    // Stands with the battle field tables and not in the group of passes further down, where the
    // mission and season passes are.
    Table<BattlePassData> battlePassData{this, "battlePassData"};
    Table<BattlePassEffectData> battlePassEffectData{this, "battlePassEffectData"};

    // World battle field
    Single<BattleFieldFlagConstData> worldBattleFieldFlagConstData{this, "worldBattleFieldFlagConstData"};
    // The flag tables of the world battle field reuse the plain battle field's row types. The
    // monster, region and reward tables below do not, even where their names match.
    Table<BattleFieldFlagAttackerRevivalData> worldBattleFieldFlagAttackerRevivalData{
        this, "worldBattleFieldFlagAttackerRevivalData"};
    Table<BattleFieldFlagDefenderRevivalData> worldBattleFieldFlagDefenderRevivalData{
        this, "worldBattleFieldFlagDefenderRevivalData"};
    Single<WorldBattleFieldConstData> worldBattleFieldConstData{this, "worldBattleFieldConstData"};
    Single<WorldBattleFieldEventData> worldBattleFieldEventData{this, "worldBattleFieldEventData"};
    // WorldBattleFieldMonsterData is a distinct type from BattleFieldMonsterData. Code for one
    // does not accept the other unless it is a template or the row is converted.
    Table<WorldBattleFieldMonsterData> worldBattleFieldMonsterData{this, "worldBattleFieldMonsterData"};
    Table<WorldBattleFieldMonsterDeleteTimeData> worldBattleFieldMonsterDeleteTimeData{
        this, "worldBattleFieldMonsterDeleteTimeData"};
    Table<WorldBattleFieldMonsterAttribute> worldBattleFieldMonsterAttribute{
        this, "worldBattleFieldMonsterAttribute"};
    Table<WorldBattleFieldRegionData> worldBattleFieldRegionData{this, "worldBattleFieldRegionData"};
    Table<WorldBattleFieldRewardGroupData> worldBattleFieldRewardGroupData{this,
                                                                           "worldBattleFieldRewardGroupData"};
    Table<WorldBattleFieldRewardData> worldBattleFieldRewardData{this, "worldBattleFieldRewardData"};
    // Has its own type, so a function written for worldBattleFieldRewardData does not take these
    // rows, although the plain battle field allows this for its pair.
    Table<WorldBattleFieldEventRewardData> worldBattleFieldEventRewardData{this,
                                                                           "worldBattleFieldEventRewardData"};
    Table<WorldBattleFieldRewardByRankData> worldBattleFieldRewardByRankData{
        this, "worldBattleFieldRewardByRankData"};
    // The row type is shared with the two flag battle reward tables that follow, so a change made
    // for one ranking changes the row of all three.
    Table<WorldBattleFieldRewardByGroupCharacterRankData> worldBattleFieldRewardByGroupCharacterRankData{
        this, "worldBattleFieldRewardByGroupCharacterRankData"};
    // Defense and attack rewards have the same row type. The compiler cannot tell them apart, so
    // passing the wrong one would pay out by the wrong ranking without an error.
    Table<WorldBattleFieldRewardByGroupCharacterRankData> flagBattleRewardByDefenseRankData{
        this, "flagBattleRewardByDefenseRankData"};
    Table<WorldBattleFieldRewardByGroupCharacterRankData> flagBattleRewardByAttackRankData{
        this, "flagBattleRewardByAttackRankData"};
    // Server and shock troop rankings have their own row types, unlike the three character
    // rankings above, so their lookups cannot be shared directly.
    Table<WorldBattleFieldRewardByGroupServerRankData> worldBattleFieldRewardByGroupServerRankData{
        this, "worldBattleFieldRewardByGroupServerRankData"};
    Table<WorldBattleFieldRewardByGroupShockTroopRankData> worldBattleFieldRewardByGroupShockTroopRankData{
        this, "worldBattleFieldRewardByGroupShockTroopRankData"};
    // A single record, so it is read with `->` and has no rows to pick from.
    Single<WorldBattleFieldMatchingRuleData> worldBattleFieldMatchingRuleData{
        this, "worldBattleFieldMatchingRuleData"};

    // Guilds and shock troops
    Single<GuildConstData> guildConstData{this, "guildConstData"};
    Table<GuildLevelData> guildLevelData{this, "guildLevelData"};
    Table<GuildRoleData> guildRoleData{this, "guildRoleData"};
    Table<GuildMarkData> guildMarkData{this, "guildMarkData"};
    Table<GuildDonationData> guildDonationData{this, "guildDonationData"};
    Table<GuildDungeonLevelData> guildDungeonLevelData{this, "guildDungeonLevelData"};
    // The type has a general name and no guild prefix. Check its other users before adding a
    // column that concerns guilds alone.
    Table<DungeonRewardData> guildDungeonRewardData{this, "guildDungeonRewardData"};
    Single<ShockTroopsConstData> shockTroopsConstData{this, "shockTroopsConstData"};
    Table<ShockTroopsLevelData> shockTroopsLevelData{this, "shockTroopsLevelData"};
    Table<ShockTroopsRoleData> shockTroopsRoleData{this, "shockTroopsRoleData"};
    // The key has `shockTroop` in the singular, while the keys of its neighbours have
    // `shockTroops`. Keys put together from a common prefix would miss this one.
    Table<ShockTroopsMarkData> shockTroopMarkData{this, "shockTroopMarkData"};

    // Covenant of blood
    Single<CovenantofBloodConstData> covenantofBloodConstData{this, "covenantofBloodConstData"};

    // Raids and the final tower
    Single<RaidConstData> raidConstData{this, "raidConstData"};
    Single<FinalTowerConstData> finalTowerConstData{this, "finalTowerConstData"};
    // Rows of the final tower, kept apart from soulTowerDungeonData and egoDungeonData, which have
    // their own row types.
    Table<FinalTowerDungeonData> finalTowerDungeonData{this, "finalTowerDungeonData"};

    // Chat
    Single<ChatConstData> chatConstData{this, "chatConstData"};
    Table<ChatTypeData> chatTypeData{this, "chatTypeData"};
    // Input and output filters are two lists with one row type. They are loaded and reloaded
    // separately, so a rule meant for both directions has to stand in both.
    Table<ChatFilterData> chatInputFilterData{this, "chatInputFilterData"};
    Table<ChatFilterData> chatOutputFilterData{this, "chatOutputFilterData"};
    // A third list with its own row type. Reloading either of the filter lists above leaves it
    // unchanged, and the reverse holds too.
    Table<ChatFilterString> chatFilterString{this, "chatFilterString"};
    Table<ChatItemNoticeData> chatItemNoticeData{this, "chatItemNoticeData"};

    // Community
    Table<ArticleTypeData> articleTypeData{this, "articleTypeData"};
    Table<ArticleFlagData> articleFlagData{this, "articleFlagData"};
    Single<ReportConstantData> reportConstantData{this, "reportConstantData"};
    Table<ReportReasonData> reportReasonData{this, "reportReasonData"};
    Single<FriendInviteConstantData> friendInviteConstantData{this, "friendInviteConstantData"};
    Table<FriendInviteRewardData> friendInviteRewardData{this, "friendInviteRewardData"};

    // Demon town
    Table<RewardByRankData> demonTownLabyrinthRewardByDefenseRankData{
        this, "demonTownLabyrinthRewardByDefenseRankData"};
    // The defense, attack and coin rankings share RewardByRankData. What separates them is the
    // field that is read, so the choice of ranking has to be made before the lookup.
    Table<RewardByRankData> demonTownLabyrinthRewardByAttackRankData{
        this, "demonTownLabyrinthRewardByAttackRankData"};
    Table<RewardByRankData> demonTownLabyrinthRewardByCoinRankData{this,
                                                                   "demonTownLabyrinthRewardByCoinRankData"};
    // Borrows the row type of the battle field's attacker revival table. A column added there for
    // the battle field appears here as well and needs a sensible default.
    Table<BattleFieldFlagAttackerRevivalData> demonTownGateLabyrinthRevivalData{
        this, "demonTownGateLabyrinthRevivalData"};
    Single<DemonTownConstData> demonTownConstData{this, "demonTownConstData"};
    Table<DemonTownBuildingData> demonTownBuildingData{this, "demonTownBuildingData"};
    Table<DemonTownBuildingUpgradeData> demonTownBuildingUpgradeData{this, "demonTownBuildingUpgradeData"};
    Single<DemonTownInvadeConstData> demonTownInvadeConstData{this, "demonTownInvadeConstData"};
    Table<DemonTownInvadeBarrierData> demonTownInvadeBarrierData{this, "demonTownInvadeBarrierData"};
    Table<DemonTownMineBlockData> demonTownMineBlockData{this, "demonTownMineBlockData"};
    // A single record although its name lacks the `Const` that marks many of the others. The
    // field's template, not its name, tells whether it can be looped over.
    Single<DemonTownMineChargingData> demonTownMineChargingData{this, "demonTownMineChargingData"};
    Single<DemonTownMineAutoMiningData> demonTownMineAutoMiningData{this, "demonTownMineAutoMiningData"};
    Table<DemonTownLaboratoryAbilityData> demonTownLaboratoryAbilityData{this,
                                                                         "demonTownLaboratoryAbilityData"};
    Table<DemonTownLaboratoryUpgradeData> demonTownLaboratoryUpgradeData{this,
                                                                         "demonTownLaboratoryUpgradeData"};
    // One record for the whole laboratory, while the abilities and upgrades above are tables with
    // rows.
    Single<DemonTownLaboratoryAccelerationData> demonTownLaboratoryAccelerationData{
        this, "demonTownLaboratoryAccelerationData"};
    // The key has no `demonTown` prefix, unlike the other building and laboratory tables around
    // it.
    Table<MagicLabUpgradeData> magicLabUpgradeData{this, "magicLabUpgradeData"};
    Single<DemonTownLabyrinthConstData> demonTownLabyrinthConstData{this, "demonTownLabyrinthConstData"};
    Table<DemonTownLabyrinthSoulExpData> demonTownLabyrinthSoulExpData{this, "demonTownLabyrinthSoulExpData"};
    Table<DemonTownLabyrinthSoulExpeditionRewardData> demonTownLabyrinthSoulExpeditionRewardData{
        this, "demonTownLabyrinthSoulExpeditionRewardData"};
    Table<DemonTownLabyrinthExpeditionSubslotData> demonTownLabyrinthExpeditionSubslotData{
        this, "demonTownLabyrinthExpeditionSubslotData"};

    // Companions
    Table<SoulSkillData> soulSkillData{this, "soulSkillData"};
    Table<SoulEffectData> soulEffectData{this, "soulEffectData"};
    Single<SoulConstData> soulConstData{this, "soulConstData"};
    Table<SoulData> soulData{this, "soulData"};
    Table<SoulUpgradeData> soulUpgradeData{this, "soulUpgradeData"};
    Table<DemonDealData> demonDealData{this, "demonDealData"};
    Table<SoulTowerDungeonData> soulTowerDungeonData{this, "soulTowerDungeonData"};
    Single<WingConstData> wingConstData{this, "wingConstData"};
    Table<WingData> wingData{this, "wingData"};
    Table<WingUpgradeData> wingUpgradeData{this, "wingUpgradeData"};
    Table<DemonWingData> demonWingData{this, "demonWingData"};
    Single<EgoConstData> egoConstData{this, "egoConstData"};
    Table<EgoData> egoData{this, "egoData"};
    Table<EgoUpgradeData> egoUpgradeData{this, "egoUpgradeData"};
    Table<DemonEgoData> demonEgoData{this, "demonEgoData"};
    Table<EgoDungeonData> egoDungeonData{this, "egoDungeonData"};
    Table<CreatedTimeDebuffData> createdTimeDebuffData{this, "createdTimeDebuffData"};
    Single<CarriageConstData> carriageConstData{this, "carriageConstData"};
    Table<CarriageData> carriageData{this, "carriageData"};
    Table<CarriageUpgradeData> carriageUpgradeData{this, "carriageUpgradeData"};
    Single<SpecialAppearanceConstData> specialAppearanceConstData{this, "specialAppearanceConstData"};
    Table<SpecialAppearanceData> specialAppearanceData{this, "specialAppearanceData"};
    Table<SpecialAppearanceUpgradeData> specialAppearanceUpgradeData{this, "specialAppearanceUpgradeData"};

    // Beast demons
    Single<BeastDemonConstData> beastDemonConstData{this, "beastDemonConstData"};
    Table<BeastDemonData> beastDemonData{this, "beastDemonData"};
    Table<BeastDemonUpgradeData> beastDemonUpgradeData{this, "beastDemonUpgradeData"};
    Table<BeastDemonPieceCraftData> beastDemonPieceCraftData{this, "beastDemonPieceCraftData"};
    Table<BeastDemonPromoteData> beastDemonPromoteData{this, "beastDemonPromoteData"};
    Table<BeastDemonReplaceData> beastDemonReplaceData{this, "beastDemonReplaceData"};
    Table<BeastDemonSummonData> beastDemonSummonData{this, "beastDemonSummonData"};
    Table<BeastDemonCollectionData> beastDemonCollectionData{this, "beastDemonCollectionData"};
    Table<BeastDemonAwakeningData> beastDemonAwakeningData{this, "beastDemonAwakeningData"};
    Table<BeastDemonAwakeningChanceData> beastDemonAwakeningChanceData{this, "beastDemonAwakeningChanceData"};
    Table<BeastDemonAwakeningEffectData> beastDemonAwakeningEffectData{this, "beastDemonAwakeningEffectData"};
    // Same row type as bagExpansionData in the item growth group. The bags grow by separate lists,
    // so a lookup has to start from the table of the right bag.
    Table<BagExpansionData> beastDemonBagExpansionData{this, "beastDemonBagExpansionData"};

    // Orbs
    Single<OrbConstData> orbConstData{this, "orbConstData"};
    Table<OrbData> orbData{this, "orbData"};
    Table<OrbUpgradeData> orbUpgradeData{this, "orbUpgradeData"};
    Table<OrbCraftingData> orbCraftingData{this, "orbCraftingData"};
    Table<OrbCraftingEffectData> orbCraftingEffectData{this, "orbCraftingEffectData"};
    Table<OrbCraftingEffectWrapperData> orbCraftingEffectWrapperData{this, "orbCraftingEffectWrapperData"};
    Table<OrbSetData> orbSetData{this, "orbSetData"};
    Table<OrbSetChanceData> orbSetChanceData{this, "orbSetChanceData"};

    // Hidden temple
    Single<HiddenTemleConstData> hiddenTemleConstData{this, "hiddenTemleConstData"};
    // Spelled in full here, while the key of the constants above it lacks a letter. A search for
    // `hiddenTemple` finds this table but not hiddenTemleConstData.
    Table<HiddenTempleWrapperData> hiddenTempleWrapperData{this, "hiddenTempleWrapperData"};
    Table<HiddenTempleData> hiddenTempleData{this, "hiddenTempleData"};
    Table<HiddenTempleLevelData> hiddenTempleLevelData{this, "hiddenTempleLevelData"};

    // Presets
    Single<PresetConstData> presetConstData{this, "presetConstData"};
    Table<PresetData> presetData{this, "presetData"};
    Table<PresetContentData> presetContentData{this, "presetContentData"};

    // Alchemy
    Single<AlchemyConstData> alchemyConstData{this, "alchemyConstData"};
    Table<AlchemyBigCategoryData> alchemyBigCategoryData{this, "alchemyBigCategoryData"};
    Table<AlchemyMiddleCategoryData> alchemyMiddleCategoryData{this, "alchemyMiddleCategoryData"};
    Table<AlchemyData> alchemyData{this, "alchemyData"};
    Table<AlchemyLevelData> alchemyLevelData{this, "alchemyLevelData"};

    // Demon playground
    Table<DemonPlayGroundNodeData> demonPlayGroundNodeData{this, "demonPlayGroundNodeData"};
    Table<DemonPlayGroundRewardData> demonPlayGroundRewardData{this, "demonPlayGroundRewardData"};
    Table<DemonPlayGroundBoxData> demonPlayGroundBoxData{this, "demonPlayGroundBoxData"};

    // Item growth
    Table<AccessoryInheritUpgradeData> accessoryInheritUpgradeData{this, "accessoryInheritUpgradeData"};
    Table<AccessoryLimitBreakData> accessoryLimitBreakData{this, "accessoryLimitBreakData"};
    // Covers the general bag. The list for beast demons is beastDemonBagExpansionData, which has
    // the same row type but its own contents.
    Table<BagExpansionData> bagExpansionData{this, "bagExpansionData"};
    Table<BagFilterData> bagFilterData{this, "bagFilterData"};
    Table<BossDollEquipmentSlotOpenData> bossDollEquipmentSlotOpenData{this, "bossDollEquipmentSlotOpenData"};
    Table<BossDollEquipmentSlotUpgradeData> bossDollEquipmentSlotUpgradeData{
        this, "bossDollEquipmentSlotUpgradeData"};
    Table<SpecialEquipmentEnchantCostData> specialEquipmentEnchantCostData{this,
                                                                           "specialEquipmentEnchantCostData"};
    Table<SpecialRelicCostData> specialRelicCostData{this, "specialRelicCostData"};
    // The spelling belongs to the key as published, so the string has to stay as it is.
    Single<MystericPowerConstData> mystericPowerConstData{this, "mystericPowerConstData"};

    // Summon events
    Table<SummonEventData> summonEventData{this, "summonEventData"};
    // ReloadSummonEventData does not refresh this table or the other summon event tables below.
    // After such a call the event rows can be newer than the rows that go with them.
    Table<SummonEventAttendanceData> summonEventAttendanceData{this, "summonEventAttendanceData"};
    Table<SummonEventSummonData> summonEventSummonData{this, "summonEventSummonData"};
    Table<SummonEventMissionData> summonEventMissionData{this, "summonEventMissionData"};
    // The key contains `Shop` but the row type does not, so neither name can be derived from the
    // other.
    Table<SummonEventProductData> summonEventShopProductData{this, "summonEventShopProductData"};
    // The row type serves four tables: this one, the dungeon ranking below and both rankings of
    // the fishing event. A change to it has to suit all four.
    Table<SummonEventRankingRewardData> summonEventRankingRewardData{this, "summonEventRankingRewardData"};
    Table<SummonEventRankingRewardData> summonEventDungeonRewardByRankingData{
        this, "summonEventDungeonRewardByRankingData"};
    Table<SummonEventDungeonData> summonEventDungeonData{this, "summonEventDungeonData"};
    Table<SummonEventDungeonRewardByScoreData> summonEventDungeonRewardByScoreData{
        this, "summonEventDungeonRewardByScoreData"};
    // Has a Reload method, while ingameChanceImageData beside it can be filled through the JSON
    // path but not by a method of this class.
    Table<SummonChanceViewData> summonChanceViewData{this, "summonChanceViewData"};
    Table<IngameChanceImageData> ingameChanceImageData{this, "ingameChanceImageData"};

    // Passes
    Table<MissionPassData> missionPassData{this, "missionPassData"};
    Table<MissionPassMissionData> missionPassMissionData{this, "missionPassMissionData"};
    Table<MissionPassRewardData> missionPassRewardData{this, "missionPassRewardData"};
    Single<SeasonPassConstData> seasonPassConstData{this, "seasonPassConstData"};
    Table<SeasonPassData> seasonPassData{this, "seasonPassData"};
    Table<SeasonPassBuffData> seasonPassBuffData{this, "seasonPassBuffData"};

    // Missions
    Single<SpecialMissionConstData> specialMissionConstData{this, "specialMissionConstData"};
    Table<SpecialMissionMissionData> specialMissionMissionData{this, "specialMissionMissionData"};
    Table<SpecialMissionRewardData> specialMissionRewardData{this, "specialMissionRewardData"};
    Table<TimeAttackMissionData> timeAttackMissionData{this, "timeAttackMissionData"};
    Single<NewUserGuideEventConstData> newUserGuideEventConstData{this, "newUserGuideEventConstData"};
    Table<NewUserGuideEventQuestData> newUserGuideEventQuestData{this, "newUserGuideEventQuestData"};

    // Ranking events
    Single<RankingEventConstantData> rankingEventConstantData{this, "rankingEventConstantData"};
    Table<RankingEventData> rankingEventData{this, "rankingEventData"};
    Table<RankingEventRotationData> rankingEventRotationData{this, "rankingEventRotationData"};
    Table<RankingEventMissionData> rankingEventMissionData{this, "rankingEventMissionData"};
    Table<RankingEventRewardData> rankingEventRewardData{this, "rankingEventRewardData"};
    Table<RankingEventProductData> rankingEventRedgemProductData{this, "rankingEventRedgemProductData"};
    // Shares its row type with rankingEventRedgemProductData. Code that handles both has to
    // remember which table a product came from, as the type does not show it.
    Table<RankingEventProductData> rankingEventStoreData{this, "rankingEventStoreData"};

    // Hot time
    Single<HotTimeConstData> hotTimeConstData{this, "hotTimeConstData"};
    // Regular and event hot times are separate lists of the same row type. Code that wants every
    // hot time has to go through both, since neither includes the other by any step here.
    Table<HotTime> hotTime{this, "hotTime"};
    Table<HotTime> hotTimeEvent{this, "hotTimeEvent"};
    // A single record with its own Reload method, so it can change without either list of hot
    // times changing.
    Single<HotTimeDurationData> hotTimeDurationData{this, "hotTimeDurationData"};

    // Fishing event
    Table<SummonEventRankingRewardData> fishingEventSoloRankRewardData{this,
                                                                       "fishingEventSoloRankRewardData"};
    // `Shook` is how the key is published. Searching for `ShockTroop` does not find this table.
    Table<SummonEventRankingRewardData> fishingEventShookTroopRankRewardData{
        this, "fishingEventShookTroopRankRewardData"};
    Single<FishingEventConstData> fishingEventConstData{this, "fishingEventConstData"};
    Table<FishingEventMissionData> fishingEventMissionData{this, "fishingEventMissionData"};
    Table<FishingEventNormalLootData> fishingEventNormalLootData{this, "fishingEventNormalLootData"};
    Table<FishingEventMythicLootData> fishingEventMythicLootData{this, "fishingEventMythicLootData"};
    Table<FishingEventPassData> fishingEventPassData{this, "fishingEventPassData"};
    Table<FishingEventStoreData> fishingEventStoreData{this, "fishingEventStoreData"};

    // Other events
    Table<BeastDemonEventData> beastDemonEventData{this, "beastDemonEventData"};
    Table<BeastDemonEventDailyQuestData> beastDemonEventDailyQuestData{this, "beastDemonEventDailyQuestData"};
    Table<BeastDemonEventPackageData> beastDemonEventPackageData{this, "beastDemonEventPackageData"};
    Table<BeastDemonEventSummonPassData> beastDemonEventSummonPassData{this, "beastDemonEventSummonPassData"};
    // One record despite the `EventData` ending, which elsewhere in this class often names a table
    // of rows.
    Single<RoutineEventData> routineEventData{this, "routineEventData"};
    Single<AccumulateConsumeEventConstData> accumulateConsumeEventConstData{
        this, "accumulateConsumeEventConstData"};
    // The `accumulateAmount` fields reuse the `accumulateConsume` types for constants, events and
    // rewards. The three belong together: mixing one family's events with the other's rewards
    // compiles without complaint.
    Single<AccumulateConsumeEventConstData> accumulateAmountEventConstData{this,
                                                                           "accumulateAmountEventConstData"};
    Table<AccumulateConsumeEventData> accumulateConsumeEventData{this, "accumulateConsumeEventData"};
    Table<AccumulateConsumeEventData> accumulateAmountEventData{this, "accumulateAmountEventData"};
    Table<AccumulateConsumeEventRewardData> accumulateConsumeEventRewardData{
        this, "accumulateConsumeEventRewardData"};
    // Goes with accumulateAmountEventData, although the row type carries the name of the other
    // family.
    Table<AccumulateConsumeEventRewardData> accumulateAmountEventRewardData{
        this, "accumulateAmountEventRewardData"};
    Single<LuckyPigConstData> luckyPigConstData{this, "luckyPigConstData"};
    Table<LuckyPigData> luckyPigData{this, "luckyPigData"};
    Single<SpiritBlessingConstData> spiritBlessingConstData{this, "spiritBlessingConstData"};
    // The capitals differ between type and key: `ADbird` in the type, `adBird` in the key. The
    // string has to keep the second form.
    Single<ADbirdConstData> adBirdConstData{this, "adBirdConstData"};
    Single<AppTrackingApprovalRewardData> appTrackingApprovalRewardData{this,
                                                                        "appTrackingApprovalRewardData"};

    // Shops and packages
    Table<ShopProductData> guildShopProductData{this, "guildShopProductData"};
    // Same row type as guildShopProductData. The content and mileage shops below have their own
    // types and need their own handling.
    Table<ShopProductData> bloodShopProductData{this, "bloodShopProductData"};
    Table<ContentShopProductData> contentShopProductData{this, "contentShopProductData"};
    Table<MileageShopProductData> mileageShopProductData{this, "mileageShopProductData"};
    // Can be reloaded on its own. The starter and instant packages next to it have no Reload
    // method, so they keep their contents when this table changes.
    Table<InAppProductData> inAppProductData{this, "inAppProductData"};
    Table<InstantPackageData> instantPackageData{this, "instantPackageData"};
    Table<StarterPackageData> starterPackageData{this, "starterPackageData"};
    Table<TimedealProductData> timedealProductData{this, "timedealProductData"};
    Table<AdRemovePackageData> adRemovePackageData{this, "adRemovePackageData"};
    Table<RandomBoxData> randomBoxData{this, "randomBoxData"};
    Table<FixedBoxData> fixedBoxData{this, "fixedBoxData"};
    // Holds rows of the same type as fixedBoxData. Nothing here keeps ids unique across the two,
    // so a box should be looked up in the table it was meant for.
    Table<FixedBoxData> pickupBoxData{this, "pickupBoxData"};

    // VIP
    Table<VipData> vipData{this, "vipData"};
    Table<VipBuffData> vipBuffData{this, "vipBuffData"};

    // Web store
    Table<WebStoreCategories> webStoreCategories{this, "webStoreCategories"};
    Single<WebStoreEvent> webStoreEvent{this, "webStoreEvent"};
    // Differs from webStoreEvent by the ending alone, but this is a table and the other a single
    // record, so confusing them tends to show up at compile time.
    Table<WebStoreEventData> webStoreEventData{this, "webStoreEventData"};
    Single<WebStoreMileageConstData> webStoreMileageConstData{this, "webStoreMileageConstData"};
    Table<WebStoreProducts> webStoreProducts{this, "webStoreProducts"};

    // Trading
    Single<CommerceConstData> commerceConstData{this, "commerceConstData"};
    Table<CommerceBigCategoryData> commerceBigCategoryData{this, "commerceBigCategoryData"};
    Table<CommerceMiddleCategoryData> commerceMiddleCategoryData{this, "commerceMiddleCategoryData"};
    Table<CommerceData> commerceData{this, "commerceData"};

    // Outside services
    Table<ABTestData> abTestData{this, "abTestData"};
    // Has a Reload method, unlike fcmMessageData and the other notification tables that follow.
    Table<LocalPush> localPush{this, "localPush"};
    Table<FcmMessageData> fcmMessageData{this, "fcmMessageData"};
    Table<SlackNotificationData> slackNotificationData{this, "slackNotificationData"};
    Table<SlackNotificationEventItemData> slackNotificationEventItemData{this,
                                                                         "slackNotificationEventItemData"};
    Table<FirebaseEventData> firebaseEventData{this, "firebaseEventData"};
    // Kept apart from firebaseEventData with its own row type, so an event that goes to both
    // services needs a row in each table.
    Table<SingularEventData> singularEventData{this, "singularEventData"};
    Single<DiscordConstData> discordConstData{this, "discordConstData"};
    Table<InquiryData> inquiryData{this, "inquiryData"};

    // `Lock` is part of the record's name. The method hands over a new ContentsLock record and
    // takes no mutex of its own.
    void ReloadContentsLock(ContentsLock record);
    void ReloadGameStatus(GameStatus record);
    // The caller needs the complete HotTime type, as the vector is built and destroyed on its
    // side; this header only declares it.
    void ReloadHotTime(std::vector<HotTime> rows);
    void ReloadLocalPush(std::vector<LocalPush> rows);
    // Takes a whole record, not single settings. To change one value, start from a full copy of
    // the current record and alter that, or the remaining members go in with their defaults.
    void ReloadGameVariableData(GameVariableData record);
    void ReloadChatTypeData(std::vector<ChatTypeData> rows);
    // Affects input filtering alone. If the same rules apply to output, ReloadChatOutputFilterData
    // needs a call of its own.
    void ReloadChatInputFilterData(std::vector<ChatFilterData> rows);
    void ReloadChatOutputFilterData(std::vector<ChatFilterData> rows);
    void ReloadChatConstData(ChatConstData record);
    // Independent of the other chat methods: a full refresh of the chat data takes one call for
    // each chat table, and nothing here makes those calls a single step.
    void ReloadChatItemNoticeData(std::vector<ChatItemNoticeData> rows);
    void ReloadSummonChanceViewData(std::vector<SummonChanceViewData> rows);
    void ReloadInAppProductData(std::vector<InAppProductData> rows);
    // Takes one record, while the two other hot time methods take vectors.
    void ReloadHotTimeDurationData(HotTimeDurationData record);
    void ReloadHotTimeEvent(std::vector<HotTime> rows);
    // Products with a time limit are passed separately from inAppProductData, so a change to both
    // takes two calls, and a reader may see the state between them.
    void ReloadTimedealProductData(std::vector<TimedealProductData> rows);
    void ReloadSummonEventData(std::vector<SummonEventData> rows);
    // Neither filter list is rebuilt from these strings here. Callers that change the strings and
    // the filters together have to reload each of them.
    void ReloadChatFilterString(std::vector<ChatFilterString> rows);
};

}  // namespace ember::vantel
