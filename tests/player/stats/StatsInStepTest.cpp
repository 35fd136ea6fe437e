/*
 * Checks that stats which are updated piece by piece stay equal to stats built from nothing. The
 * fixture prepares one rich player, Actions lists the growth steps by name, and the test runs them
 * in turn on that same player. After each step Differences compares the kept stats with two fresh
 * builds: a reloaded player and an opponent's sheet. Later steps use what earlier ones left
 * behind, so the order of the list matters.
 */
#include <random>

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "player/EnemyInfoManager.h"
#include "player/rules/abilities/AbilityRules.h"
#include "player/rules/aides/AideRules.h"
#include "player/rules/aides/ArtifactRules.h"
#include "player/rules/awakening/AwakeningAbilityRules.h"
#include "player/rules/awakening/AwakeningRules.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/character/StatUpgradeRules.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/dark_powers/DarkPowerRules.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/equipment/EquipmentUpgradeRules.h"
#include "player/rules/foods/FoodRules.h"
#include "player/rules/life_cycle/LifeCycleRules.h"
#include "player/rules/monster_relationships/MonsterRelationshipRules.h"
#include "player/rules/mysteric_powers/MystericPowerRules.h"
#include "player/rules/ordeal_dungeon/OrdealDungeonRules.h"
#include "player/rules/phantoms/PhantomRules.h"
#include "player/rules/potions/PotionRules.h"
#include "player/rules/relics/RelicRules.h"
#include "player/rules/relics/SpecialRelicRules.h"
#include "player/rules/runes/RuneCollectionRules.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "player/rules/runes/RuneInheritanceRules.h"
#include "player/rules/runes/RuneRules.h"
#include "player/rules/showcase/ShowcaseRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/soldiers/SoldierRules.h"
#include "player/rules/soldiers/SoulStoneRules.h"
#include "player/rules/special_equipment/SpecialEquipmentRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stat_books/StatBookRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/rules/traits/TraitRules.h"
#include "player/stats/StatRebuild.h"
#include "tables/GameVariables.h"
#include "tables/ItemKinds.h"
#include "tables/rows/AideRows.h"
#include "tables/rows/FoodRows.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/PhantomRows.h"
#include "tables/rows/RelicRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/rows/SoldierRows.h"
#include "tables/rows/StageRows.h"
#include "tests/player/walk/ServerHeldGrowth.h"
#include "tests/support/LateGamePlayer.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using testing::IsEmpty;

// Seeds both the game's Random and the fixture's own dice, so what is drawn from them repeats from
// run to run.
constexpr uint32_t SEED = 7;
// The promotion at the start; the "promote" action goes one further, to 13.
constexpr int PROMOTION_NO = 12;
// Given as the amount of each item that is not equipment, and as the experience in "gain levels",
// so that costs should not be what refuses an action.
constexpr int64_t PLENTY = 1'000'000'000;
/// Past the level at which the awakening's abilities open.
constexpr int AWAKENING_LEVEL = 150;
constexpr PromotionType FIRST_CLASS = PromotionType::RED1;
// The number of differences listed in a failure; when there are more, "..." follows as a ninth
// entry.
constexpr size_t MAX_SHOWN = 8;
// The count given to each owned skill and doll, and added for each food, as material for upgrades
// and cooking.
constexpr int COPIES = 1000;
// One type is shared by the boss doll actions, so that those which level, train and reset work on
// the doll that was added first.
constexpr BossDollType BOSS_DOLL = BossDollType::UNCOMMON;
constexpr int MYSTERIC_GROUP = 1;
/// Enough for every ordeal buff.
constexpr int ORDEAL_CLEARS = 1000;

/// A late-game player takes each growth action of the game once, in turn; after each, what the rules kept up
/// must be what a new start builds from the save, and what another player's sheet of it shows.
class StatsInStepTest : public PlayerTest {
protected:
    using Action = std::function<bool()>;

    // The late-game player comes first because the later steps work on what it owns. Several
    // values are then written straight into the records, past the rules that would update the
    // stats, and the rebuild inside OpenTheAwakening brings the stats into line with them. The
    // battle power is updated near the end, when everything that feeds it is in place.
    StatsInStepTest() {
        Random::Seed(static_cast<int>(SEED));
        LateGamePlayer{.level = 300, .pieceCount = 60, .copiesOfEach = 3}.PlayToTheEnd(state);
        state.Character().SetPromotionWithNo(PROMOTION_NO);
        for (const int64_t stageId : TableManager::StageInfoTable().Keys()) {
            // Each stage in the table is set in turn, so the last key is the one that remains.
            state.Stages().SetLastAdventureStageId(stageId);
        }
        for (const ItemInfoData& item : TableManager::ItemInfoTable().Values()) {
            // Pieces of equipment are left out, so the player keeps just the ones that the
            // late-game setup gave.
            if (!IsEquipmentItemType(item.Type)) {
                state.Items().SetItem(item.Id, PLENTY);
            }
        }
        for (auto& [id, skill] : records.skillMap) {
            skill.Count = COPIES;
        }
        for (auto& [id, doll] : records.dollMap) {
            doll.Count = COPIES;
        }
        WearRunesThatInherit();
        OpenTheAwakening();
        state.Artifacts().AddArtifact(FirstRowOf(TableManager::ArtifactInfoTable()).Id);
        state.Soldiers().AddSoldier(Soldier());
        records.userSubDataInfo.OrdealDungeonAccClearCount = ORDEAL_CLEARS;
        // One growth of each feature beforehand means that the comparison covers the server's
        // records from the start and not only after the last actions.
        for (const ServerHeldFeature feature : EnumValues<ServerHeldFeature>()) {
            serverHeld.GrowOne(state, feature);
        }
        state.TotalStats().UpdateUserBattlePower(false);
        services.Forget();
    }

    /// Fully upgrades the runes that can inherit, and puts them on first.
    void WearRunesThatInherit() {
        // The slots are emptied first, because runes already worn would take the places meant for
        // those that can inherit.
        for (const int64_t dbKey : records.equippedRuneMap.Values()) {
            state.RuneEquipment().UnEquipRune(dbKey);
        }
        for (auto& [dbKey, rune] : records.runeMap) {
            const RuneInfoData* row = RuneRules::RowOf(rune.RuneId);
            if (row && row->Grade >= GameVariables::MinRuneInheritGrade) {
                rune.Upgrade = GameVariables::MaxRuneUpgradeLevel;
                // The answer is dropped on purpose: once the places are filled, a refusal is
                // expected.
                std::ignore = state.RuneEquipment().EquipRune(dbKey);
            }
        }
        // The second pass offers every rune again to fill the places still free; those already
        // worn or without a place are simply refused.
        for (const int64_t dbKey : records.runeMap.Keys()) {
            std::ignore = state.RuneEquipment().EquipRune(dbKey);
        }
    }

    /// Fills the first class's ability slots and awakens it as far as its abilities open.
    void OpenTheAwakening() {
        // A failed ASSERT leaves only this helper, and the constructor that called it goes on. It
        // also needs a function that returns void, so it could not stand in the constructor
        // itself.
        ASSERT_TRUE(state.Abilities().ResetAbility(FIRST_CLASS));
        // The level is set in the record directly, so no rule has updated the stats for it and the
        // rebuild on the next line is required.
        state.Awakening().GetCharacterAwakeData(FIRST_CLASS)->Awake = AWAKENING_LEVEL;
        RebuildStatSources(state);
    }

    static int64_t Soldier() { return FirstRowOf(TableManager::SoldierInfoTable()).Id; }

    // Needs at least one worn piece, so actions that use it must stand before "take off every
    // piece".
    int64_t WornPiece() const { return records.equippedEquipmentMap.Values().front(); }

    // Returns the first piece that is not worn, or 0 when all of them are.
    int64_t SparePiece() {
        for (const int64_t dbKey : records.equipmentMap.Keys()) {
            if (!state.Equipment().IsEquippedEquipment(dbKey)) {
                return dbKey;
            }
        }
        return 0;
    }

    /// A worn rune that can inherit, and a spare one that it can inherit from.
    std::pair<int64_t, int64_t> InheritancePair() {
        // Both halves start at 0 and stay so if no rune fits. The loop does not stop at the first
        // match, so the last fitting rune of each kind is the one returned.
        std::pair<int64_t, int64_t> pair;
        for (const auto& [dbKey, rune] : records.runeMap) {
            const RuneInfoData* row = RuneRules::RowOf(rune.RuneId);
            if (!row || row->Grade < GameVariables::MinRuneInheritGrade) {
                continue;
            }
            (state.RuneEquipment().IsEquippedRune(dbKey) ? pair.first : pair.second) = dbKey;
        }
        return pair;
    }

    // The table must have at least one row, since the first key is read without a check.
    template <class Row>
    static const Row& FirstRowOf(const Table<Row>& table) {
        return *table.GetValue(*table.Keys().begin());
    }

    std::vector<std::pair<std::string, Action>> Actions();

    /// What the rules kept up and a new start, built from the save and the server's records, or another
    /// player's sheet of both, see differently: at most a few.
    std::vector<std::string> Differences() {
        // The reloaded player starts from the saved records alone. InitUserData builds its stats
        // from them, and the server's records are handed over afterwards because the save does not
        // carry them.
        const auto reloaded = Reloaded();
        reloaded->LifeCycle().InitUserData();
        serverHeld.HandAllTo(*reloaded);
        EnemyInfoManager sheet;
        // The sheet is built from the same player by the path used for another player, so it
        // catches a source that one way of building counts and the other leaves out.
        EXPECT_TRUE(sheet.LoadOpponentView(serverHeld.View(state), EnemyInfoManager::Side::OTHER));

        std::vector<std::string> differences;
        for (const StatSource source : EnumValues<StatSource>()) {
            // The effects last a fight.
            if (source != StatSource::EFFECT) {
                // Comparing source by source names the place of a fault. The totals below would
                // show that something is off, but not which source caused it, and two errors could
                // cancel out in them.
                Compare(state.StatsOf(source), reloaded->StatsOf(source), EnumName(source), differences);
                Compare(state.StatsOf(source), sheet.StatsOf(source), "sheet " + EnumName(source),
                        differences);
            }
        }
        TotalStatRules& totals = state.TotalStats();
        Compare(totals.GetTotalStatMapForUI(), reloaded->TotalStats().GetTotalStatMapForUI(), "total",
                differences);
        Compare(totals.GetTotalStatMapForUI(), sheet.TotalStats().GetTotalStatMapForUI(), "sheet total",
                differences);
        Compare(totals.GetUserFinalPower(), reloaded->TotalStats().GetUserFinalPower(), "power", differences);
        // The sheet has its power under GetUserBattlePower, and it must equal the final power that
        // the player's own rules give.
        Compare(totals.GetUserFinalPower(), sheet.TotalStats().GetUserBattlePower(), "sheet power",
                differences);
        // One wrong source can change many stats and come up again in the sheet, the totals and
        // the power, so the list is cut to keep the message readable.
        if (differences.size() > MAX_SHOWN) {
            differences.resize(MAX_SHOWN);
            differences.emplace_back("...");
        }
        return differences;
    }

    static void Compare(const StatMap& kept, const StatMap& rebuilt, std::string_view what,
                        std::vector<std::string>& differences) {
        // Goes through every stat type and not only those present in a map, so a stat that is
        // missing on one side is compared too.
        for (const StatType type : EnumValues<StatType>()) {
            Compare(kept[type], rebuilt[type], std::string(what) + " " + EnumName(type), differences);
        }
    }

    static void Compare(double kept, double rebuilt, std::string_view what,
                        std::vector<std::string>& differences) {
        // The tolerance is relative, since adding and taking away in a different order rounds
        // differently. For a rebuilt value of 2,000,000 it allows 0.002; for values below 1, zero
        // included, it stays at 1e-9 and does not shrink to nothing.
        if (std::abs(kept - rebuilt) > 1e-9 * std::max(1.0, std::abs(rebuilt))) {
            differences.push_back(Format("{0}: {1} kept, {2} rebuilt", what, kept, rebuilt));
        }
    }

    // Must be declared before serverHeld, which is built from it, because members are initialised
    // in the order of their declaration.
    std::mt19937 dice{SEED};
    ServerHeldGrowth serverHeld{dice};
};

// Each entry pairs a name for the failure message with a step that returns whether the rules
// carried it out. The lambdas capture the fixture, so the list must not outlive it. An action that
// needs something to be owned, worn or levelled stands after the one that provides it; a new
// action should be placed with that in mind.
std::vector<std::pair<std::string, StatsInStepTest::Action>> StatsInStepTest::Actions() {
    std::vector<std::pair<std::string, Action>> actions = {
        {"gain levels",
         [this] {
             // Nothing is read back from the call, so the action reports true and leaves the
             // judgement to the comparison.
             state.Character().AddExp(Decimal(PLENTY), false, LogSourceType::none);
             return true;
         }},
        {"spend a stat point",
         [this] {
             // Asked beforehand because no answer is read from the call that spends the point.
             // Without a point to spend, the action counts as refused and does not pass without
             // having done anything.
             if (!state.Character().ShouldLevelUpUserStat()) {
                 return false;
             }
             state.Character().LevelUpUserStat(StatType::ADD_STR);
             return true;
         }},
        {"upgrade a stat",
         [this] {
             StatUpgradeErrorType error{};
             return state.StatUpgrades().AddStatUpgradeValue(EnumValues<StatUpgradeType>().front(), error);
         }},
        {"reset the stat upgrades",
         [this] {
             // The refund is returned through these arguments and is not checked here, as only the
             // stats matter to this test.
             int64_t refundId = 0;
             Decimal refund;
             return state.StatUpgrades().ResetStatUpgrade(refundId, refund);
         }},
        {"reroll the abilities", [this] { return state.Abilities().ResetAbility(FIRST_CLASS); }},
        {"awaken",
         [this] {
             CanAwakeCharacterErrorType error{};
             // Can succeed because OpenTheAwakening has already given this class its abilities and
             // an awakening level of 150.
             return state.Awakening().AwakeCharacter(FIRST_CLASS, error);
         }},
        {"draw an awakening ability",
         [this] {
             CanResetCharacterAwakeAbilityErrorType error{};
             return state.Awakening().Abilities().ResetCharacterAwakeAbility(FIRST_CLASS, error);
         }},
        {"put on a piece",
         [this] {
             const int64_t dbKey = SparePiece();
             state.Equipment().EquipEquipment(dbKey);
             // No answer is read from the equip call, so the action asks afterwards whether the
             // piece is worn. This also turns a SparePiece of 0 into a refusal.
             return state.Equipment().IsEquippedEquipment(dbKey);
         }},
        {"upgrade a worn piece",
         [this] {
             UpgradeEquipmentErrorType error{};
             state.EquipmentUpgrades().UpgradeEquipment(WornPiece(), true, error);
             // Success is read from the error, which has to be NONE after the call.
             return error == UpgradeEquipmentErrorType::NONE;
         }},
        {"craft an option on a worn piece",
         [this] { return state.Crafting().CraftEquipmentOption(WornPiece()); }},
        {"show a piece",
         [this] {
             CanAddEquipmentToShowcaseErrorType error{};
             // Takes a piece that is not worn, and leaves behind the showcase entry that "put on a
             // shown piece" needs.
             return state.Showcase().AddEquipmentToShowcase(SparePiece(), error);
         }},
        {"add a socket to a worn piece",
         [this] {
             CanAddSocketToEquipmentErrorType error{};
             return state.Crafting().AddSocketToEquipment(WornPiece(), error);
         }},
        {"put on a shown piece",
         [this] {
             // Relies on "show a piece" having filled the showcase, since front() needs an entry.
             const int64_t dbKey = records.showcaseEquipmentMap.Values().front();
             state.Equipment().EquipEquipment(dbKey);
             return state.Equipment().IsEquippedEquipment(dbKey);
         }},
        {"take off every piece",
         [this] {
             // The types are copied into a vector first, because each unequip changes the map they
             // come from. The action counts as refused if nothing was worn, as it would then test
             // nothing.
             const std::vector<ItemType> worn = records.equippedEquipmentMap.Keys();
             for (const ItemType type : worn) {
                 state.Equipment().UnequipEquipment(type);
             }
             return !worn.empty();
         }},
        {"take off a rune",
         [this] { return state.RuneEquipment().UnEquipRune(records.equippedRuneMap.Values().back()); }},
        {"put on a rune",
         [this] {
             // The first whose kind has a free place.
             return std::ranges::any_of(records.runeMap.Keys(), [&](int64_t dbKey) {
                 // any_of stops at the first rune that is accepted, so one rune is put on. The
                 // action before has just taken one off, which leaves a place free.
                 return state.RuneEquipment().EquipRune(dbKey);
             });
         }},
        {"upgrade a worn rune",
         [this] {
             RuneStatChange change;
             return std::ranges::any_of(records.equippedRuneMap.Values(), [&](int64_t dbKey) {
                 // The level is checked before the call, so runes already at the highest level,
                 // such as those upgraded by the fixture, are passed over without asking the
                 // rules. The first successful upgrade ends the search.
                 return records.runeMap.At(dbKey).Upgrade < GameVariables::MaxRuneUpgradeLevel &&
                        state.Runes().UpgradeRune(dbKey, change);
             });
         }},
        {"inherit a rune's options",
         [this] {
             CanInheritRuneOptionErrorType targetError{};
             CanUseInheritRuneMaterialErrorType materialError{};
             // The pair is looked up when the action runs and not when the list is made, because
             // the rune actions before it change what is worn.
             const auto [target, material] = InheritancePair();
             return state.RuneInheritance().InheritRuneOption(target, material, targetError, materialError);
         }},
        {"take out an inherited set",
         [this] {
             Decimal refund;
             CanRemoveInheritStatErrorType error{};
             // InheritancePair chooses by the same rule as in the action before, so while the worn
             // runes stay the same this is the rune that has just inherited, and its first set is
             // taken out.
             return state.RuneInheritance().RemoveInheritStat(InheritancePair().first, 0, refund, error);
         }},
        {"level a rune collection",
         [this] {
             int64_t rewardId = 0;
             Decimal reward;
             // The worn map gives the key of one owned rune, while the collection is levelled by
             // the kind of rune, so the key is first turned into its RuneId.
             const int64_t runeId = records.runeMap.At(records.equippedRuneMap.Values().front()).RuneId;
             return state.RuneCollection().LevelUpRuneCollectionLevel(runeId, rewardId, reward);
         }},
        {"upgrade a skill", [this] { return state.Skills().UpgradeSkill(records.skillMap.Keys().front()); }},
        {"upgrade a skill fully",
         [this] {
             int64_t costId = 0;
             Decimal cost;
             // Tries the skills in turn until one is accepted, since a given skill may have no
             // upgrade left.
             return std::ranges::any_of(records.skillMap.Keys(), [&](int64_t skillId) {
                 return state.Skills().UpgradeSkillAll(skillId, costId, cost);
             });
         }},
        {"promote",
         [this] {
             // Sets the promotion directly, one above where the fixture put it.
             state.Character().SetPromotionWithNo(PROMOTION_NO + 1);
             return true;
         }},
        {"upgrade a doll",
         [this] {
             // Not every owned doll can be upgraded, so the first one that the rules accept is
             // enough.
             return std::ranges::any_of(records.dollMap.Keys(),
                                        [&](int64_t dollId) { return state.Dolls().UpgradeDoll(dollId); });
         }},
        {"compose a doll",
         [this] {
             return std::ranges::any_of(records.dollMap.Keys(),
                                        [&](int64_t dollId) { return state.Dolls().ComposeDoll(dollId); });
         }},
        {"take off the doll",
         [this] {
             // Leaves no doll worn, so the next action shows the stats of a doll being added from
             // nothing.
             state.Dolls().UnEquipDoll();
             return true;
         }},
        {"put on a doll", [this] { return state.Dolls().EquipDoll(records.dollMap.Keys().back()); }},
        {"level a relic twice",
         [this] {
             LevelUpRelicErrorType error{};
             const int type = FirstRowOf(TableManager::RelicInfoTable()).RelicType;
             // The second level is tried only if the first was accepted, and a refusal of either
             // one makes the action fail.
             return state.Relics().LevelUpRelic(type, error) && state.Relics().LevelUpRelic(type, error);
         }},
        {"reset the relics",
         [this] {
             RelicRules::Refunds refunds;
             ResetRelicErrorType error{};
             // Follows the action that levelled a relic, so there is an upgrade to take back and
             // its stats have to disappear again.
             return state.Relics().ResetRelicUpgradeValue(refunds, error);
         }},
        {"upgrade a special relic",
         [this] {
             CanUpgradeSpecialRelicErrorType error{};
             const int page = FirstRowOf(TableManager::SpecialRelicInfoTable()).PageNo;
             return state.SpecialRelics().UpgradeSpecialRelic(page, error);
         }},
        {"level a trait",
         [this] {
             LevelUpTraitErrorType error{};
             return state.Traits().LevelUpTrait(FirstRowOf(TableManager::TraitInfoTable()).Id, error);
         }},
        {"reset the traits",
         [this] {
             Decimal apples;
             CommonErrorType error{};
             // Undoes the trait that the action before has levelled.
             return state.Traits().ResetTraitLevel(apples, error);
         }},
        {"read a stat book",
         [this] {
             UseStatBookErrorType error{};
             return std::ranges::any_of(TableManager::ItemInfoTable().Values(),
                                        [&](const ItemInfoData& item) {
                                            // The link type is tested first, so no other item
                                            // reaches UseStatBook, and the search ends with the
                                            // first book that is read.
                                            return item.LinkType == ItemLinkType::STAT_BOOK &&
                                                   state.StatBooks().UseStatBook(item.Id, error);
                                        });
         }},
        {"gather food",
         [this] {
             for (const int64_t id : TableManager::FoodInfoTable().Keys()) {
                 // Adds every food in the table, which also supplies the next action with what it
                 // cooks from.
                 state.Foods().AddFood(id, COPIES);
             }
             return true;
         }},
        {"cook a food",
         [this] {
             CanMakeFoodErrorType error{};
             return std::ranges::any_of(TableManager::FoodInfoTable().Keys(),
                                        [&](int64_t id) { return state.Foods().MakeFood(id, error); });
         }},
        {"upgrade a potion",
         [this] {
             int result = 0;
             CanUpgradePotionErrorType error{};
             return state.Potions().UpgradePotion(1, result, error);
         }},
        {"add a boss doll", [this] { return state.BossDolls().AddBossDoll(BOSS_DOLL).has_value(); }},
        {"level a boss doll", [this] { return state.BossDolls().LevelUpBossDoll(BOSS_DOLL); }},
        {"train a boss doll",
         [this] { return state.BossDolls().AddBossDollStat(BOSS_DOLL, StatType::MOD_POWER); }},
        {"reset a boss doll's training", [this] { return state.BossDolls().ResetBossDollStat(BOSS_DOLL); }},
        {"add a special piece",
         [this] {
             CanAddSpecialEquipmentErrorType error{};
             return state.SpecialEquipment().AddNewSpecialEquipment(EnumValues<SpecialEquipmentType>().back(),
                                                                    error);
         }},
        {"buy an ordeal buff",
         [this] {
             int64_t nextId = 0;
             CanAddOrdealDungeonBuffErrorType error{};
             // The clear count of 1000 set by the fixture is what pays for the buff.
             return state.OrdealDungeon().AddNextOrdealDungeonBuff(nextId, error);
         }},
        {"level an aide",
         [this] {
             LevelUpAideErrorType error{};
             return state.Aides().LevelUpAide(FirstRowOf(TableManager::AideInfoTable()).Id, error);
         }},
        {"upgrade an artifact",
         [this] {
             UpgradeArtifactErrorType error{};
             // Works on the same first row that the fixture added as an artifact.
             return state.Artifacts().UpgradeArtifact(FirstRowOf(TableManager::ArtifactInfoTable()).Id,
                                                      error);
         }},
        {"summon a phantom",
         [this] {
             SummonData result;
             CanGachaPhantomErrorType error{};
             return state.Phantoms().GachaPhantom(result, error);
         }},
        {"summon a bond",
         [this] {
             SummonData result;
             CanGachaMonsterRelationshipErrorType error{};
             return state.MonsterRelationships().GachaMonsterRelationship(result, error);
         }},
        {"add soul stones",
         [this] {
             for (const SoulStoneInfoData& stone : TableManager::SoulStoneInfoTable().Values()) {
                 // Only stones of the soldier that the fixture added are given, one of each kind.
                 // The training in the next action is for the same soldier.
                 if (stone.SoldierId == Soldier()) {
                     state.SoulStones().AddSoulStone(stone.Id, 1);
                 }
             }
             return true;
         }},
        {"train a soldier",
         [this] {
             CanAddSoldierTraitErrorType error{};
             return state.SoulStones().AddSoldierTrait(Soldier(), error);
         }},
        {"acquire a mysteric power",
         [this] {
             std::vector<int64_t> acquired;
             // Uses the same group as the reset that follows, so the reset has something to take
             // back.
             return state.MystericPowers().AcquireMystericPower(MYSTERIC_GROUP, acquired);
         }},
        {"reset a mysteric power",
         [this] { return state.MystericPowers().ResetMystericPower(MYSTERIC_GROUP); }},
        {"take a dark power",
         [this] {
             return state.DarkPowers().AddDarkPower(FirstRowOf(TableManager::DarkPowerInfoTable()).Id, 0);
         }},
        {"equip a skill stone",
         [this] {
             EquipSkillStoneErrorType error{};
             // Both maps must have an entry, since the first stone is put on the first skill.
             return state.SkillStones().EquipSkillStone(records.skillStoneMap.Keys().front(),
                                                        records.skillMap.Keys().front(), error);
         }},
    };
    for (const ServerHeldFeature feature : EnumValues<ServerHeldFeature>()) {
        // The feature is captured by value, because the loop variable is gone by the time the
        // action runs. This is a second growth for each feature, after the one in the fixture, so
        // it tests a change to records that already count.
        actions.emplace_back("grow the server's " + EnumName(feature), [this, feature] {
            serverHeld.GrowOne(state, feature);
            return true;
        });
    }
    return actions;
}

TEST_F(StatsInStepTest, EveryGrowthActionKeepsTheStatsAsARebuildGivesThem) {
    // If the setup itself were out of step, every action would be blamed for it, so the test stops
    // here.
    ASSERT_THAT(Differences(), IsEmpty()) << "before any action";

    for (const auto& [name, action] : Actions()) {
        SCOPED_TRACE(name);
        // A refusal is recorded but does not end the test: the stats are still compared, and the
        // remaining actions still run.
        EXPECT_TRUE(action()) << "the rules refused it";
        if (const auto differences = Differences(); !differences.empty()) {
            ADD_FAILURE() << testing::PrintToString(differences);
            // So that the next action is judged alone.
            RebuildStatSources(state);
            // The same order as in Differences: first the sources from the player's own records,
            // then the server's records on top.
            serverHeld.HandAllTo(state);
        }
    }
}

}  // namespace
}  // namespace ember
