/*
 * Drives a late-game player through a random but seeded sequence of rule calls and checks the
 * saved records after each one. The constructor builds the player, then the test draws one named
 * action at a time and runs it between two snapshots of the whole save. An action may change saved
 * text only if it reports that it was taken and the changed save type was marked. At regular
 * intervals the state is also rebuilt from its save and the server's records, and the running
 * stats are compared with that rebuild and with an opponent's view. The true or false that an
 * action returns is therefore part of the check, not just a statistic.
 */
#include <random>

#include "engine/base/Random.h"
#include "player/EnemyInfoManager.h"
#include "player/records/NegativeCounts.h"
#include "player/rules/abilities/AbilityRules.h"
#include "player/rules/aides/AideRules.h"
#include "player/rules/aides/ArtifactRules.h"
#include "player/rules/awakening/AwakeningRules.h"
#include "player/rules/black_market/BlackMarketRules.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/character/StatUpgradeRules.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/dark_powers/DarkPowerRules.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/equipment/EquipmentUpgradeRules.h"
#include "player/rules/events/UserEventRules.h"
#include "player/rules/exchange/ExchangeRules.h"
#include "player/rules/foods/FoodRules.h"
#include "player/rules/life_cycle/LifeCycleRules.h"
#include "player/rules/mail/MailRules.h"
#include "player/rules/manufacture/ManufactureRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/DayMissionRules.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/monster_relationships/MonsterRelationshipRules.h"
#include "player/rules/mysteric_powers/MystericPowerRules.h"
#include "player/rules/offline_rewards/OfflineRewardRules.h"
#include "player/rules/ordeal_dungeon/OrdealDungeonRules.h"
#include "player/rules/phantoms/PhantomRules.h"
#include "player/rules/potions/PotionRules.h"
#include "player/rules/relics/RelicRules.h"
#include "player/rules/relics/SpecialRelicRules.h"
#include "player/rules/runes/RuneCollectionRules.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "player/rules/runes/RuneRules.h"
#include "player/rules/showcase/ShowcaseRules.h"
#include "player/rules/sieges/SiegeRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/soldiers/SoulStoneRules.h"
#include "player/rules/special_equipment/SpecialEquipmentRules.h"
#include "player/rules/stat_books/StatBookRules.h"
#include "player/rules/summons/SummonRules.h"
#include "player/rules/traits/TraitRules.h"
#include "tables/rows/AideRows.h"
#include "tables/rows/FoodRows.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/MonsterRelationshipRows.h"
#include "tables/rows/PhantomRows.h"
#include "tables/rows/RelicRows.h"
#include "tables/rows/SoldierRows.h"
#include "tables/values/DropItemData.h"
#include "tests/player/walk/ServerHeldGrowth.h"
#include "tests/support/LateGamePlayer.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

// Each seed becomes a test instance of its own, and sets both the walk's dice and the engine's
// Random.
constexpr uint32_t SEEDS[] = {1, 2, 3};
constexpr int STEP_COUNT = 400;
// With 400 steps the full rebuild runs after steps 100, 200, 300 and 400, so the last step is
// covered too. If STEP_COUNT stops being a multiple of this, the final steps get only the per-step
// checks.
constexpr int STEPS_BETWEEN_RELOADS = 100;
constexpr int PROMOTION_NO = 12;
/// A late player holds many companions, orbs and buildings on the server before the walk grows them further.
constexpr int SERVER_HELD_GROWTHS = 300;
// Passed as the last argument of AddMail, so that the mail an action adds cannot lapse during the
// walk.
constexpr int64_t NEVER_EXPIRES = std::numeric_limits<int64_t>::max();

/// A late-game player who takes random actions, each through the rules' public calls, and is checked after
/// each one.
class PlayerWalkTest : public PlayerTest, public testing::WithParamInterface<uint32_t> {
protected:
    using Action = std::function<bool()>;

    // Random is seeded before anything is played, so that whatever draws from it during the set-up
    // repeats for a seed as well. The items are handed out after the player has been built, since
    // only entries already in the item map get a new count.
    PlayerWalkTest() : dice(GetParam()) {
        Random::Seed(static_cast<int>(GetParam()));
        LateGamePlayer{.level = 300, .pieceCount = 150, .copiesOfEach = 3}.PlayToTheEnd(state);
        state.Character().SetPromotionWithNo(PROMOTION_NO);
        GiveMuchOfEveryItem();
        for (int grown = 0; grown < SERVER_HELD_GROWTHS; ++grown) {
            serverHeld.GrowOne(state);
        }
        services.Forget();
    }

    // Sets a fresh count for items the player already has a record of, and leaves the rest of the
    // table alone. About one item in five is set to zero, so that the walk also meets costs the
    // player cannot pay. For example, a first draw of 0 stores 0, while a first draw of 3 leads to
    // a second draw between 1 and 10000000.
    void GiveMuchOfEveryItem() {
        for (const ItemInfoData& item : TableManager::ItemInfoTable().Values()) {
            if (records.itemMap.Contains(item.Id)) {
                state.Items().SetItem(item.Id, Pick(0, 4) == 0 ? 0 : Pick(1, 10000000));
            }
        }
    }

    // Both ends are included, and low must not exceed high, so callers that index a container have
    // to rule out an empty one first. The walk's own choices all go through here, which means that
    // adding, removing or reordering a call shifts every later choice for the same seed. A seed
    // repeats the same walk only with the same build, because the standard leaves the
    // distribution's algorithm and the evaluation order of function arguments to the
    // implementation.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(dice); }

    // An empty map gives a value-initialised key, which is 0 for the integer keys, and uses no
    // draw. The action then still calls its rule with that key, so the walk also tries the rules
    // on something the player does not own.
    template <class Key, class Value>
    Key AnyKeyOf(const OrderedMap<Key, Value>& map) {
        const std::vector<Key> keys = map.Keys();
        return keys.empty() ? Key{} : keys[Pick(0, static_cast<int>(keys.size()) - 1)];
    }

    // Unlike AnyKeyOf this has no fallback: the table must hold at least one row, or Pick would be
    // asked for the range 0 to -1. The reference points to the table's row, not to a copy. Rows
    // come from the whole table, whether or not the player has reached them.
    template <class Row>
    const Row& AnyRowOf(const Table<Row>& table) {
        auto keys = table.Keys();
        return *table.GetValue(*std::next(keys.begin(), Pick(0, table.Count() - 1)));
    }

    // Draws from all that EnumValues lists, with equal odds, so a value added to that list joins
    // the walk without a change here.
    template <class Enum>
    Enum AnyOf() {
        const auto values = EnumValues<Enum>();
        return values[Pick(0, static_cast<int>(values.size()) - 1)];
    }

    // These return the map's key, the one the rules take to name a single owned thing, and give 0
    // when the player owns none.
    int64_t AnyPiece() { return AnyKeyOf(records.equipmentMap); }
    int64_t AnyRune() { return AnyKeyOf(records.runeMap); }
    int64_t AnyDoll() { return AnyKeyOf(records.dollMap); }
    int64_t AnySkill() { return AnyKeyOf(records.skillMap); }

    // Pairs each name with a call that returns whether the rules took it. The names are used in
    // failure messages and as keys when counting the kinds taken, so they must stay distinct.
    std::vector<std::pair<std::string, Action>> Actions();

    /// Takes one action, and checks what it did. Answers whether the rules took it.
    bool Step(const std::string& name, const Action& action) {
        SCOPED_TRACE(name);
        // The snapshot has to come before the action, and the marks are emptied so that one left
        // by an earlier step cannot vouch for a change made in this one.
        const SaveTexts before = SaveAll();
        services.marks.clear();

        const bool isTaken = action();

        const SaveTexts after = SaveAll();
        // The comparison goes by text, so a value that is changed and put back within one action
        // does not count as a change. It also runs one way only: a type that was marked but whose
        // text stayed the same passes.
        for (const auto& [type, text] : after) {
            if (text == before.at(type)) {
                continue;
            }
            // A refusal must leave every saved text as it was. If a rule took its cost first and
            // then returned false, the changed item text would be reported here.
            EXPECT_TRUE(isTaken) << "a refused action changed " << EnumName(type);
            EXPECT_TRUE(services.marks.contains(type)) << EnumName(type) << " was changed but not marked";
        }
        // Runs after refused actions too, and looks at the live records instead of the saved text.
        ExpectNoNegativeCounts();
        return isTaken;
    }

    // Adds one non-fatal failure for each negative count found, so that a single step reports all
    // of them together.
    void ExpectNoNegativeCounts() {
        for (const std::string& negative : FindNegativeCounts(records)) {
            ADD_FAILURE() << negative;
        }
    }

    /// The save must load back byte for byte, and what the rules kept up as they went must be what a new
    /// start builds from it and the server's records, and what another player's sheet of both shows.
    void ExpectStatsAsAfterAReload() {
        // The texts are compared before InitUserData runs, so this part judges loading and saving
        // alone, apart from anything the start-up does to the records.
        const auto reloaded = Reloaded();
        for (const auto& [type, text] : SaveAll()) {
            EXPECT_EQ(reloaded->GetUserSaveData(type), text) << EnumName(type);
        }
        reloaded->LifeCycle().InitUserData();
        // Comes after InitUserData and before the stats are compared. The save does not supply the
        // server's growth, so without this call the rebuilt player would lack the stats that come
        // from it.
        serverHeld.HandAllTo(*reloaded);
        EnemyInfoManager sheet;
        // A failed ASSERT_TRUE leaves only this method. The walk itself ends at the HasFailure
        // check that follows the call.
        ASSERT_TRUE(sheet.LoadOpponentView(serverHeld.View(state), EnemyInfoManager::Side::OTHER));
        for (const StatSource source : EnumValues<StatSource>()) {
            // The effects last a fight.
            if (source == StatSource::EFFECT) {
                continue;
            }
            // Going source by source lets the message name the part that drifted, where a
            // comparison of totals could hide two errors that cancel out.
            ExpectSameStats(state.StatsOf(source), reloaded->StatsOf(source), EnumName(source));
            ExpectSameStats(state.StatsOf(source), sheet.StatsOf(source),
                            "another player's view of " + EnumName(source));
        }
    }

    // Compares every stat type, including those at zero, so a bonus that should have been removed
    // shows up as well as one that is missing.
    static void ExpectSameStats(const StatMap& kept, const StatMap& rebuilt, std::string_view source) {
        for (const StatType type : EnumValues<StatType>()) {
            // Stats adjusted step by step may round differently from stats summed afresh, so exact
            // equality would be too strict. The allowance grows with the rebuilt value but never
            // falls below 1e-9: a stat of 5000000 may differ by 0.005, and one of 0.2 by
            // 0.000000001.
            const double tolerance = 1e-9 * std::max(1.0, std::abs(rebuilt[type]));
            EXPECT_NEAR(kept[type], rebuilt[type], tolerance) << source << " " << EnumName(type);
        }
    }

    // Must stay declared before serverHeld, because members are initialised in the order of
    // declaration and serverHeld is constructed from it.
    std::mt19937 dice;
    ServerHeldGrowth serverHeld{dice};
};

std::vector<std::pair<std::string, PlayerWalkTest::Action>> PlayerWalkTest::Actions() {
    // The lambdas capture the fixture and choose their targets when they run, not when the list is
    // built, so each call sees the records as the earlier steps left them. Most of the error and
    // reward variables are there only because the calls need somewhere to write, and the returned
    // bool decides the outcome. A new action must return true whenever it may have changed saved
    // records, or Step reports a refused action that changed something.
    return {
        {"spend an item",
         [this] {
             const int64_t id = AnyKeyOf(records.itemMap);
             // Amounts of up to 1000 are tried against stocks that started at zero or at up to ten
             // million, so both refusals and real spending can come up.
             return state.Items().UseItem(id, Pick(1, 1000), LogSourceType::none);
         }},
        {"gain experience",
         [this] {
             state.Character().AddExp(Decimal(Pick(1, 1000000)), false, LogSourceType::none);
             // AddExp is always counted as taken, so for this action the marks and the negative
             // counts are what is checked.
             return true;
         }},
        {"spend a stat point",
         [this] {
             // Asks first because the result of LevelUpUserStat is not used here. Without this
             // gate the action could not report a refusal.
             if (!state.Character().ShouldLevelUpUserStat()) {
                 return false;
             }
             constexpr StatType ATTRIBUTES[] = {StatType::ADD_STR, StatType::ADD_DEX, StatType::ADD_LUK,
                                                StatType::ADD_AGI};
             // The range 0 to 3 matches the four entries of ATTRIBUTES, and has to change along
             // with them.
             state.Character().LevelUpUserStat(ATTRIBUTES[Pick(0, 3)]);
             return true;
         }},
        {"upgrade a stat",
         [this] {
             StatUpgradeErrorType error{};
             return state.StatUpgrades().AddStatUpgradeValue(AnyOf<StatUpgradeType>(), error);
         }},
        {"upgrade a skill", [this] { return state.Skills().UpgradeSkill(AnySkill()); }},
        {"upgrade a skill fully",
         [this] {
             int64_t costId = 0;
             Decimal cost;
             return state.Skills().UpgradeSkillAll(AnySkill(), costId, cost);
         }},
        {"compose a doll", [this] { return state.Dolls().ComposeDoll(AnyDoll()); }},
        {"upgrade a doll", [this] { return state.Dolls().UpgradeDoll(AnyDoll()); }},
        {"equip a doll", [this] { return state.Dolls().EquipDoll(AnyDoll()); }},
        {"equip a piece",
         [this] {
             const int64_t dbKey = AnyPiece();
             state.Equipment().EquipEquipment(dbKey);
             // The step counts as taken whatever EquipEquipment did, so any change it makes is
             // held to the marking check and not to the refusal check.
             return true;
         }},
        {"upgrade a piece",
         [this] {
             // False also when the try destroys the piece, which is no refusal.
             UpgradeEquipmentErrorType error{};
             state.EquipmentUpgrades().UpgradeEquipment(AnyPiece(), true, error);
             return error == UpgradeEquipmentErrorType::NONE;
         }},
        {"craft an option", [this] { return state.Crafting().CraftEquipmentOption(AnyPiece()); }},
        {"add a socket",
         [this] {
             CanAddSocketToEquipmentErrorType error{};
             return state.Crafting().AddSocketToEquipment(AnyPiece(), error);
         }},
        {"disassemble a piece",
         [this] {
             Decimal gold;
             DisassembleEquipmentErrorType error{};
             return state.Crafting().DisassembleEquipment(AnyPiece(), gold, error);
         }},
        {"show a piece",
         [this] {
             CanAddEquipmentToShowcaseErrorType error{};
             return state.Showcase().AddEquipmentToShowcase(AnyPiece(), error);
         }},
        {"manufacture an item",
         [this] {
             std::vector<SummonData> summons;
             const int64_t id = AnyRowOf(TableManager::ItemInfoTable()).Id;
             return state.Manufacture().ManufactureItem(id, Pick(1, 3), summons);
         }},
        {"upgrade a rune",
         [this] {
             RuneStatChange change;
             return state.Runes().UpgradeRune(AnyRune(), change);
         }},
        {"equip a rune", [this] { return state.RuneEquipment().EquipRune(AnyRune()); }},
        {"level a rune collection",
         [this] {
             int64_t rewardId = 0;
             Decimal reward;
             // The collection is levelled by the rune's RuneId and not by the key of the owned
             // rune, hence the lookup. The test for an empty map is needed because AnyRune would
             // then return 0, a key that At could not find.
             const int64_t runeId = records.runeMap.empty() ? 0 : records.runeMap.At(AnyRune()).RuneId;
             return state.RuneCollection().LevelUpRuneCollectionLevel(runeId, rewardId, reward);
         }},
        {"level a relic",
         [this] {
             LevelUpRelicErrorType error{};
             return state.Relics().LevelUpRelic(AnyRowOf(TableManager::RelicInfoTable()).RelicType, error);
         }},
        {"upgrade a special relic",
         [this] {
             CanUpgradeSpecialRelicErrorType error{};
             // The page is drawn by way of a row, so a page number that several rows share would
             // come up more often than one that a single row has.
             const int page = AnyRowOf(TableManager::SpecialRelicInfoTable()).PageNo;
             return state.SpecialRelics().UpgradeSpecialRelic(page, error);
         }},
        {"level a trait",
         [this] {
             LevelUpTraitErrorType error{};
             return state.Traits().LevelUpTrait(AnyRowOf(TableManager::TraitInfoTable()).Id, error);
         }},
        {"read a stat book",
         [this] {
             UseStatBookErrorType error{};
             return state.StatBooks().UseStatBook(AnyRowOf(TableManager::StatBookInfoTable()).Id, error);
         }},
        {"cook a food",
         [this] {
             CanMakeFoodErrorType error{};
             return state.Foods().MakeFood(AnyRowOf(TableManager::FoodInfoTable()).Id, error);
         }},
        {"reset an ability", [this] { return state.Abilities().ResetAbility(AnyOf<PromotionType>()); }},
        {"awaken",
         [this] {
             CanAwakeCharacterErrorType error{};
             return state.Awakening().AwakeCharacter(AnyOf<PromotionType>(), error);
         }},
        {"level a boss doll", [this] { return state.BossDolls().LevelUpBossDoll(AnyOf<BossDollType>()); }},
        {"train a boss doll",
         [this] { return state.BossDolls().AddBossDollStat(AnyOf<BossDollType>(), AnyOf<StatType>()); }},
        {"evolve a boss doll", [this] { return state.BossDolls().EvolveBossDoll(AnyOf<BossDollType>()); }},
        {"add a special piece",
         [this] {
             CanAddSpecialEquipmentErrorType error{};
             return state.SpecialEquipment().AddNewSpecialEquipment(AnyOf<SpecialEquipmentType>(), error);
         }},
        {"take a summon level reward",
         [this] {
             int64_t rewardId = 0;
             return state.Summons().ReceiveGachaLevelUpReward(AnyOf<GachaType>(), Pick(1, 20), rewardId);
         }},
        {"make progress",
         [this] {
             // Progress is always reported as taken. It also feeds other steps, since the records
             // it changes stay in place for the rest of the walk.
             state.Achievements().AddAchievementValue(AnyOf<AchievementType>(), Pick(1, 100));
             return true;
         }},
        {"take a day mission reward",
         [this] {
             int64_t rewardId = 0;
             Decimal reward;
             return state.DayMissions().ReceiveDayMissionReward(AnyOf<MissionType>(), rewardId, reward);
         }},
        {"take a quest reward",
         [this] {
             bool isOverachievement = false;
             int64_t rewardId = 0;
             Decimal reward;
             return state.Quests().ReceiveQuestReward(isOverachievement, rewardId, reward);
         }},
        {"take a training reward",
         [this] {
             TrainingMissionRules::Rewards rewards{};
             int missionId = 0;
             return state.TrainingMissions().ReceiveTrainingMissionReward(rewards, missionId);
         }},
        {"receive mail",
         [this] {
             const auto& item = AnyRowOf(TableManager::ItemInfoTable());
             // The mail is added first so that there is something to receive. Both calls belong to
             // one step, so if adding the mail changes the save, the action relies on
             // ReceiveMailAll returning true.
             state.Mail().AddMail(item.Id, Pick(1, 3), 0, "", NEVER_EXPIRES);
             std::vector<DropItemData> results;
             return state.Mail().ReceiveMailAll(results);
         }},
        {"buy an ordeal buff",
         [this] {
             int64_t nextId = 0;
             CanAddOrdealDungeonBuffErrorType error{};
             return state.OrdealDungeon().AddNextOrdealDungeonBuff(nextId, error);
         }},
        {"take the offline reward",
         [this] {
             int minutes = 0;
             int64_t exp = 0;
             OfflineRewardRules::DropItemMap drops;
             return state.OfflineRewards().ReceiveOfflineReward(minutes, exp, drops);
         }},
        {"take a siege reward",
         [this] {
             std::vector<DropItemData> results;
             return state.Sieges().ReceiveSiegeReward(AnyOf<SiegeRewardType>(), results);
         }},
        {"level an aide",
         [this] {
             LevelUpAideErrorType error{};
             return state.Aides().LevelUpAide(AnyRowOf(TableManager::AideInfoTable()).Id, error);
         }},
        {"upgrade an artifact",
         [this] {
             UpgradeArtifactErrorType error{};
             return state.Artifacts().UpgradeArtifact(AnyRowOf(TableManager::ArtifactInfoTable()).Id, error);
         }},
        {"summon a phantom",
         [this] {
             SummonData result;
             CanGachaPhantomErrorType error{};
             return state.Phantoms().GachaPhantom(result, error);
         }},
        {"level a phantom",
         [this] {
             CanLevelUpPhantomErrorType error{};
             return state.Phantoms().LevelUpPhantom(AnyRowOf(TableManager::PhantomInfoTable()).Id, error);
         }},
        {"summon a bond",
         [this] {
             SummonData result;
             CanGachaMonsterRelationshipErrorType error{};
             return state.MonsterRelationships().GachaMonsterRelationship(result, error);
         }},
        {"upgrade a potion",
         [this] {
             int result = 0;
             CanUpgradePotionErrorType error{};
             return state.Potions().UpgradePotion(Pick(1, 4), result, error);
         }},
        {"train a soldier",
         [this] {
             CanAddSoldierTraitErrorType error{};
             return state.SoulStones().AddSoldierTrait(AnyRowOf(TableManager::SoldierInfoTable()).Id, error);
         }},
        {"reset the stat upgrades",
         [this] {
             int64_t refundId = 0;
             Decimal refund;
             return state.StatUpgrades().ResetStatUpgrade(refundId, refund);
         }},
        {"reset the traits",
         [this] {
             Decimal apples;
             CommonErrorType error{};
             return state.Traits().ResetTraitLevel(apples, error);
         }},
        {"reset the relics",
         [this] {
             RelicRules::Refunds refunds;
             ResetRelicErrorType error{};
             return state.Relics().ResetRelicUpgradeValue(refunds, error);
         }},
        {"reset a mysteric power", [this] { return state.MystericPowers().ResetMystericPower(Pick(1, 5)); }},
        {"take a dark power",
         [this] {
             return state.DarkPowers().AddDarkPower(AnyRowOf(TableManager::DarkPowerInfoTable()).Id,
                                                    Pick(0, 2));
         }},
        {"equip a skill stone",
         [this] {
             EquipSkillStoneErrorType error{};
             // The stone and the skill are drawn independently, so the pair need not fit together,
             // and either key is 0 if its map is empty.
             return state.SkillStones().EquipSkillStone(AnyKeyOf(records.skillStoneMap), AnySkill(), error);
         }},
        {"upgrade a special piece",
         [this] {
             bool isSuccess = false;
             CanUpgradeSpecialEquipmentErrorType error{};
             // The call takes the type as a number, hence the cast. How the attempt went is
             // written to isSuccess, which is left unread: the step goes by the returned value
             // alone.
             const auto type = static_cast<int64_t>(AnyOf<SpecialEquipmentType>());
             return state.SpecialEquipment().UpgradeSpecialEquipment(type, isSuccess, error);
         }},
        {"reset the black market",
         [this] {
             ResetBlackMarketErrorType error{};
             return state.BlackMarket().ResetBlackMarket(error);
         }},
        {"sell a piece",
         [this] {
             AddExchangeErrorType error{};
             // The last argument is true in about half of the tries, so both settings of that flag
             // are walked.
             return state.Exchange().AddExchangeItem(AnyPiece(), Pick(1, 100000), Pick(0, 1) == 1, error);
         }},
        {"take the proceeds of a sale",
         [this] {
             // An empty list must be turned away here, because the index below would otherwise be
             // drawn from 0 to -1.
             if (records.exchangeItemList.empty()) {
                 return false;
             }
             const auto& listing =
                 records.exchangeItemList[Pick(0, static_cast<int>(records.exchangeItemList.size()) - 1)];
             Decimal proceeds;
             return state.Exchange().ReceiveExchangeReward(listing.ExchangeDBKey, proceeds);
         }},
        {"grow what the server holds",
         [this] {
             // The same growth the constructor applies 300 times, now mixed in with the other
             // actions, so that the stats it brings are also kept up in the middle of a walk. The
             // rebuild check then hands the grown records to the reloaded player.
             serverHeld.GrowOne(state);
             return true;
         }},
        {"take an event reward",
         [this] {
             int64_t rewardId = 0;
             Decimal reward;
             return state.UserEvents().ReceiveEventReward(Pick(1, 200), rewardId, reward);
         }},
    };
}

// Each step runs in a fixed order: draw, act, check, rebuild when due, then stop on any failure.
// Nothing is reset between steps, so every action starts from the state the previous ones
// produced.
TEST_P(PlayerWalkTest, EveryActionKeepsTheRecordsSound) {
    const auto actions = Actions();
    // Holds one entry for each kind of action taken at least once, however often it was taken. The
    // closing check uses its size: with 58 actions, whole-number division gives 58 / 3 = 19 kinds
    // that must have been taken.
    std::map<std::string, int> taken;

    for (int step = 1; step <= STEP_COUNT; ++step) {
        // All kinds are equally likely, so 400 steps over 58 kinds give each about seven tries on
        // average.
        const auto& [name, action] = actions[Pick(0, static_cast<int>(actions.size()) - 1)];
        if (Step(name, action)) {
            ++taken[name];
        }
        if (step % STEPS_BETWEEN_RELOADS == 0) {
            ExpectStatsAsAfterAReload();
        }
        // The expectations in Step do not end the test, so it is ended here at the first bad step.
        // Going on would build on records already known to be wrong and bury the action that
        // caused it.
        if (HasFailure()) {
            FAIL() << "at step " << step << ": " << name;
        }
    }
    // Many actions wait on content that opens later, so a third is enough to show that the walk goes
    // somewhere.
    EXPECT_GE(taken.size(), actions.size() / 3) << "too few kinds of action were taken";
}

// Every seed gets a newly constructed fixture and thus a new player, so the walks do not build on
// one another. A seed added to SEEDS is picked up here.
INSTANTIATE_TEST_SUITE_P(Seeds, PlayerWalkTest, testing::ValuesIn(SEEDS));

}  // namespace
}  // namespace ember
