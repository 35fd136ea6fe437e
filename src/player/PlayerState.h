#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/OnePerType.h"
#include "player/RuleClasses.h"
#include "player/rules/Rules.h"
#include "player/stats/StatMap.h"
#include "player/stats/StatSource.h"

namespace ember {

/// One player's records, the stats that follow from them, and the rules that change them. The player who is
/// playing has one, and so has each snapshot of a player.
///
/// The rules are cut by feature into small classes: `state.Items().GetItemCount(id)`. Each is made when it is
/// first asked for, by an accessor that is defined in that class's own file.
class PlayerState {
public:
    explicit PlayerState(std::unique_ptr<PlayerServices> services);
    ~PlayerState();

    PlayerState(const PlayerState&) = delete;
    PlayerState& operator=(const PlayerState&) = delete;

    /// For reading. A change goes through a rule, which also marks the record to be saved.
    PlayerRecords& Records() const { return *records; }
    PlayerServices& Services() const { return *services; }

    /// What one source adds to the player's stats. Only the source's own rule rebuilds it.
    StatMap& StatsOf(StatSource source) { return statMaps[static_cast<size_t>(source)]; }

    /// One record as JSON. Throws `InvalidOperationError` for one that is unreadable, so that what stands in
    /// its place can never be saved over the stored copy.
    std::string GetUserSaveData(LocalSaveDataType type) const;
    static std::string GetUserEmptySaveData(LocalSaveDataType type);

    /// Replaces one record, and neither repairs it nor rebuilds any stat. A damaged text is logged and
    /// changes no record; that one then counts as unreadable until it is loaded or all are cleared.
    [[nodiscard]] bool LoadDataFromJson(LocalSaveDataType type, std::string_view json);
    const std::set<LocalSaveDataType>& UnreadableRecords() const { return unreadableRecords; }

    /// Puts every record back as it is for a player who owns nothing.
    void ClearUserData();

    /// The one object of a rule class.
    template <class T>
    T& Rule() {
        std::unique_ptr<Rules>& slot = rules.SlotOf<T>();
        if (!slot) {
            slot = std::make_unique<T>(*this);
        }
        return static_cast<T&>(*slot);
    }

    ItemRules& Items();

    // The character
    TotalStatRules& TotalStats();
    CharacterRules& Character();
    StatUpgradeRules& StatUpgrades();
    StatPresetRules& StatPresets();
    AbilityRules& Abilities();
    TraitRules& Traits();
    StatBookRules& StatBooks();
    AwakeningRules& Awakening();
    PlayerEffectRules& Effects();
    BuffRules& Buffs();

    // Skills and dolls
    SkillRules& Skills();
    SkillCooldownRules& SkillCooldowns();
    SkillArousalRules& SkillArousal();
    SkillStoneRules& SkillStones();
    SkillStonePresetRules& SkillStonePresets();
    SkillStoneCollectionRules& SkillStoneCollection();
    DollRules& Dolls();
    DollCollectionRules& DollCollection();
    BossDollRules& BossDolls();
    BossDollEquipmentRules& BossDollEquipment();
    BossDollAbilityRules& BossDollAbilities();

    // Equipment
    EquipmentRules& Equipment();
    EquipmentUpgradeRules& EquipmentUpgrades();
    ManufactureRules& Manufacture();
    CraftingRules& Crafting();
    CollectionRules& Collection();
    ShowcaseRules& Showcase();
    ExchangeRules& Exchange();
    SpecialEquipmentRules& SpecialEquipment();

    // Progress
    AchievementRules& Achievements();
    DayMissionRules& DayMissions();
    TrainingMissionRules& TrainingMissions();
    LevelMissionRules& LevelMissions();
    QuestRules& Quests();
    ActivityLogRules& ActivityLog();
    MailRules& Mail();
    StageRules& Stages();
    OrdealDungeonRules& OrdealDungeon();
    SiegeRules& Sieges();
    TimeAttackRules& TimeAttack();
    OfflineRewardRules& OfflineRewards();
    SpeedModeRules& SpeedMode();

    // Life cycle and the rules of the game at large
    LifeCycleRules& LifeCycle();
    CloudSaveRules& CloudSave();
    ServerDataRules& ServerData();
    ContentRules& Contents();
    StageStartRules& StageStarts();
    StageClearRules& StageClears();
    StageRewardRules& StageRewards();
    SummonRules& Summons();
    SummonCostRules& SummonCosts();
    GachaDrawRules& GachaDraws();
    BoxRules& Boxes();
    StoreRules& Store();
    AccountRules& Account();
    FlagRules& Flags();
    OfferRules& Offers();

    // Runes and powers
    RuneRules& Runes();
    RuneEquipmentRules& RuneEquipment();
    RuneDrawRules& RuneDraws();
    RuneInheritanceRules& RuneInheritance();
    RuneCollectionRules& RuneCollection();
    DarkPowerRules& DarkPowers();
    MystericPowerRules& MystericPowers();
    RelicRules& Relics();
    SpecialRelicRules& SpecialRelics();
    FoodRules& Foods();

    // Companions
    AideRules& Aides();
    ArtifactRules& Artifacts();
    MonsterRelationshipRules& MonsterRelationships();
    PhantomRules& Phantoms();
    SoldierRules& Soldiers();
    SoulStoneRules& SoulStones();
    PotionRules& Potions();

    // Events and offers
    UserEventRules& UserEvents();
    BingoEventRules& BingoEvent();
    DrawEventRules& DrawEvent();
    UseItemEventRules& UseItemEvent();
    EventLogRules& EventLogs();
    AttendanceRules& Attendance();
    AdBirdRules& AdBird();
    HotTimeRules& HotTime();
    ChatBlockRules& ChatBlocks();
    PassRules& Passes();
    InstantPackageRules& InstantPackages();
    PurchaseLogRules& PurchaseLog();
    BlackMarketRules& BlackMarket();

    // Red dots, rankings and prompts
    ReddotRules& Reddots();
    RankingRules& Rankings();
    BossRaidRules& BossRaids();
    ContentsPopupRules& ContentsPopups();
    ReportRules& Reports();
    SpiritBlessingRules& SpiritBlessing();

    // What the server holds
    ServerCompanionRules& ServerCompanions();
    CompanionRules& Companions();
    OrbRules& Orbs();

private:
    void TellRulesOfNewRecords();

    std::unique_ptr<PlayerServices> services;
    std::unique_ptr<PlayerRecords> records;
    std::set<LocalSaveDataType> unreadableRecords;
    std::vector<StatMap> statMaps;
    OnePerType<Rules> rules;
};

}  // namespace ember
