/*
 * Checks the three sets of rules for boss dolls, which work on the same saved record of a doll:
 * its levels, evolutions and stat points, its worn pieces and their slots, and its ability pages,
 * passives and looks. A test owns a doll, often writes a value into its record that the rules
 * would not produce, and asks the rules again. Points, pages, passives and pieces meet in one
 * stored total, so a record edited by hand shows there after UpdateBossDollTotalStat has run.
 * Where a test needs small known tables, it replaces the slot, ability or passive rows first.
 */
#include <map>

#include "player/rules/boss_dolls/BossDollAbilityRules.h"
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/contents/OpeningCheck.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/stages/StageRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using enum BossDollType;

// The material that acquires UNCOMMON. Own asks the rules for the id instead, since it takes other
// types too.
constexpr int64_t HEART = GameVariables::BossHeartId2;
constexpr int64_t BLUE_GEM = GameVariables::BlueGemItemId;
constexpr int64_t DARK_STONE = GameVariables::ResetBossDollAbilityCostId;
// The ids that follow, such as WEAPON + 1 and LEGGINGS + 1, serve below as better pieces of the
// same kind.
constexpr int64_t WEAPON = 10101;
constexpr int64_t LEGGINGS = 10403;
constexpr int STAGE = 10010020;

class BossDollRulesTest : public PlayerTest {
protected:
    // Acquires the doll by the real rule, then writes the evolution past the rules. An owned doll
    // cannot be acquired again, so a test that wants a fresh one has to remove the record first,
    // and must not use the reference returned earlier after that.
    UserBossDollData& Own(BossDollType type, int evolve = 1) {
        Give(BossDollRules::GetBossDollLevelUpMaterialId(type), 1);
        EXPECT_TRUE(dolls.AddBossDoll(type));

        UserBossDollData& doll = *dolls.GetBossDollData(type);
        doll.Evolve = evolve;
        return doll;
    }

    // Pieces are told apart by key, not by item id: two weapons of the same id get different keys.
    int64_t AddPiece(int64_t itemId) {
        return state.Equipment().AddEquipment(itemId, 0, LogSourceType::store)->DBKey;
    }

    /// The leggings open with a stage, and the gloves once the leggings are at level 2.
    void UseSlotRows() {
        constexpr auto FIRST = vantel::BossDollType::UNCOMMON;
        constexpr auto SECOND = vantel::BossDollType::RARE;

        // A clearStage of -1 asks for no stage. Item type 104 is the leggings and 105 the gloves,
        // whose row waits for slot 104 of the same doll to reach level 2.
        shared.bossDollEquipmentSlotOpenData.Replace({
            {.id = 1, .clearStage = STAGE, .itemType = 104, .monsterType = FIRST},
            {.id = 2,
             .clearStage = -1,
             .itemType = 105,
             .monsterType = FIRST,
             .targetItemType = 104,
             .targetLevel = 2,
             .targetMonsterType = FIRST},
            {.id = 3, .clearStage = -1, .itemType = 104, .monsterType = SECOND},
        });
        // star is the slot level that a row upgrades from. The leggings' row at star 2 has a
        // success rate of 0 and ends their upgrades at level 2; the gloves end at level 1, where
        // their rows run out.
        shared.bossDollEquipmentSlotUpgradeData.Replace({
            {.id = 1, .bossDollType = FIRST, .itemType = 104, .star = 0, .successRates = 50},
            {.id = 2, .bossDollType = FIRST, .itemType = 104, .star = 2, .successRates = 0},
            {.id = 3, .bossDollType = FIRST, .itemType = 105, .star = 0, .successRates = 50},
        });
    }

    // Looks up the table row of each slot's StatId, so it is meant for a page that has been
    // rolled: an unrolled slot holds the id 0, which stands for no stat.
    static std::vector<StatType> TypesOnPage(PlayerState& player) {
        std::vector<StatType> types;
        for (const UserAbilityStatInfo* slot :
             player.BossDollAbilities().GetBossDollAbilityList(UNCOMMON, 0)) {
            types.push_back(TableManager::AbilityStatInfoTable()[slot->StatId].StatType);
        }
        return types;
    }

    /// Every type that comes up in many rerolls of a full page with that many slots locked.
    std::set<StatType> TypesRolledWithLocks(int locks) {
        // The page is emptied and rolled once before the locks are set. The locked slots then hold
        // stats, and no lock is left over from an earlier call, which the toggle would open
        // instead of close.
        abilities.MakeEmptyBossDollAbilityStat(UNCOMMON, 0);
        abilities.ResetBossDollAbility(UNCOMMON, 0);
        for (UserAbilityStatInfo* slot :
             abilities.GetBossDollAbilityList(UNCOMMON, 0) | std::views::take(locks)) {
            abilities.ToggleLockBossABilityAbilityStat(slot);
        }

        std::set<StatType> seen;
        for (int roll = 0; roll < 100; ++roll) {
            abilities.ResetBossDollAbility(UNCOMMON, 0);
            const std::vector<StatType> types = TypesOnPage(state);
            // A page does not hold the same type twice, so twelve slots must show twelve types,
            // the locked ones included.
            EXPECT_EQ(std::set(types.begin(), types.end()).size(), 12u);
            seen.insert(types.begin(), types.end());
        }
        return seen;
    }

    BossDollRules& dolls = state.BossDolls();
    BossDollEquipmentRules& equipment = state.BossDollEquipment();
    BossDollAbilityRules& abilities = state.BossDollAbilities();
};

TEST_F(BossDollRulesTest, AHeartAcquiresADollOnce) {
    // Without a heart nothing is acquired. With one, the call returns the id 101, and a further
    // call for the owned doll is refused.
    ExpectNoChange([&] { EXPECT_FALSE(dolls.AddBossDoll(UNCOMMON)); });

    Give(HEART, 1);
    ExpectChangesMarked([&] { EXPECT_EQ(dolls.AddBossDoll(UNCOMMON), 101); });
    EXPECT_THAT(services.events, Contains(UIEventType::EVENT_SUMMON_DOLL));
    ExpectNoChange([&] { EXPECT_FALSE(dolls.AddBossDoll(UNCOMMON)); });
}

TEST_F(BossDollRulesTest, LevelsAndEvolutionsTakeTurnsUpToTheTop) {
    const UserBossDollData& doll = Own(UNCOMMON);
    abilities.MakeEmptyBossDollAbilityStat(UNCOMMON, 0);
    Give(HEART, 7);
    Give(BLUE_GEM, 5500);

    for (const int maxLevel : {20, 50, 90, 140, 200, 270, 350, 440, 540, 650, 770, 900}) {
        // An evolution is refused until the level has reached the top of the present one.
        // Levelling stops at that top, which ends the inner loop. An evolution also adds a slot to
        // page 0, which is why the page is made before the loop.
        ExpectNoChange([&] { EXPECT_FALSE(dolls.EvolveBossDoll(UNCOMMON)); });
        ExpectChangesMarked([&] {
            while (dolls.LevelUpBossDoll(UNCOMMON)) {
            }
        });
        EXPECT_EQ(doll.Level, maxLevel);
        EXPECT_EQ(std::ssize(doll.AbilityMap.At(0)), doll.Evolve);
        // At 900, the top of the twelfth evolution, there is nothing left to evolve into.
        ExpectChangesMarked([&] { EXPECT_EQ(dolls.EvolveBossDoll(UNCOMMON), maxLevel < 900); });
    }
    EXPECT_EQ(doll.SummonedId, 109);
}

TEST_F(BossDollRulesTest, ASavedEvolutionOutsideTheTableReadsAsItsEnds) {
    // The saved evolution, the one read, the top level it allows and the ability slots of its first page.
    const std::tuple<int, int, int, int> cases[] = {
        {INT_MAX, 12, 900, 12}, {13, 12, 900, 12}, {0, 1, 20, 1}, {INT_MIN, 1, 20, 1}};
    for (const auto& [saved, held, maxLevel, slots] : cases) {
        records.bossDollMap.Remove(UNCOMMON);
        Own(UNCOMMON, saved);
        EXPECT_EQ(dolls.GetBossDollEvolveLevel(UNCOMMON), held) << saved;
        EXPECT_EQ(dolls.GetBossDollMaxLevel(UNCOMMON), maxLevel) << saved;
        EXPECT_EQ(std::ssize(*abilities.MakeEmptyBossDollAbilityStat(UNCOMMON, 0)), slots) << saved;
    }
}

TEST_F(BossDollRulesTest, OnlyEarnedPointsCanBeSpent) {
    UserBossDollData& doll = Own(UNCOMMON);
    // A new doll has ten points to spend, so this refusal is about the stat: ADD_HP takes no
    // points.
    ExpectNoChange([&] { EXPECT_FALSE(dolls.AddBossDollStat(UNCOMMON, StatType::ADD_HP)); });

    for (int point = 0; point < 10; ++point) {
        ExpectChangesMarked([&] { EXPECT_TRUE(dolls.AddBossDollStat(UNCOMMON, StatType::ADD_EVA)); });
    }
    // Ten points give 5, half for each. They also use up what the doll has earned, so the next
    // stat cannot be raised.
    EXPECT_EQ(dolls.GetBossDollTotalStat(StatType::ADD_EVA), 5);
    EXPECT_FALSE(dolls.CanUpgradeBossDollStat(UNCOMMON, StatType::ADD_ACC));

    // A save that has spent too many must not make them endless.
    doll.StatMap[StatType::ADD_ACC] = 2;
    ExpectNoChange([&] { EXPECT_FALSE(dolls.AddBossDollStat(UNCOMMON, StatType::ADD_ACC)); });

    // Twelve points count as spent, the ten on evasion and the two written in. The prices here and
    // in the next test fit 2 for every started five points: 12 points are three started fives and
    // cost 6.
    EXPECT_EQ(dolls.GetResetBossDollStatCost(UNCOMMON), 6);
    EXPECT_FALSE(dolls.CanResetBossDollStat(UNCOMMON));
    ExpectChangesMarked([&] { EXPECT_TRUE(dolls.ResetBossDollStat(UNCOMMON)); });
    EXPECT_EQ(dolls.GetBossDollTotalStat(StatType::ADD_EVA), 0);
    EXPECT_TRUE(dolls.CanResetBossDollStat(UNCOMMON));
}

// Neither a negative count nor a sum past an int may free points, nor make a reset cost nothing.
TEST_F(BossDollRulesTest, SavedPointsNeverFreeMoreThanTheLevelEarns) {
    using enum StatType;
    // The saved points, then the points read as spent, and the price of a reset.
    const std::tuple<NumberKeyedMap<StatType, int>, int, int> cases[] = {
        {{{ADD_EVA, -1000}}, 0, 0},
        {{{ADD_EVA, -1000}, {MOD_POWER, 4}}, 4, 2},
        {{{MOD_POWER, INT_MAX}, {ADD_ACC, INT_MAX}}, INT_MAX, 858'993'460},
    };
    for (const auto& [saved, used, resetCost] : cases) {
        records.bossDollMap.Remove(UNCOMMON);
        Own(UNCOMMON).StatMap = saved;
        dolls.UpdateBossDollTotalStat();

        // The negative count reads as 0 and does not offset the 4 beside it. Two counts of INT_MAX
        // stop at INT_MAX, where a plain int sum would overflow. That many points are 429,496,730
        // started fives, which at 2 each cost 858,993,460.
        EXPECT_EQ(dolls.GetUsedBossDollStatPoint(UNCOMMON), used);
        EXPECT_EQ(dolls.GetRemainBossDollStat(UNCOMMON), 10 - used);
        EXPECT_EQ(dolls.GetResetBossDollStatCost(UNCOMMON), resetCost);
        EXPECT_EQ(dolls.GetBossDollStatLevel(UNCOMMON, ADD_EVA), 0);
    }

    // A point put on a stat saved below none counts at once.
    records.bossDollMap.Remove(UNCOMMON);
    Own(UNCOMMON).StatMap = {{ADD_EVA, -1000}};
    // The count goes from -1000 straight to 1, not to -999, so the point that was paid for shows
    // at once.
    EXPECT_TRUE(dolls.AddBossDollStat(UNCOMMON, ADD_EVA));
    EXPECT_EQ(dolls.GetBossDollStatLevel(UNCOMMON, ADD_EVA), 1);
    EXPECT_EQ(dolls.GetRemainBossDollStat(UNCOMMON), 9);

    // A saved level past the top of its evolution reads as that top, 20 at the first, and earns its points
    // only, so that spending all points ends soon.
    for (const auto& [level, read] : {std::pair{INT_MAX, 20}, std::pair{21, 20}, std::pair{INT_MIN, 0}}) {
        records.bossDollMap.At(UNCOMMON).Level = level;
        EXPECT_EQ(dolls.GetBossDollLevel(UNCOMMON), read) << level;
        EXPECT_EQ(dolls.GetTotalBossDollStat(UNCOMMON), read * GameVariables::BossDollStatPointPerLevel)
            << level;
        EXPECT_TRUE(dolls.IsBossDollMaxLevel(UNCOMMON) || read == 0) << level;
    }
}

TEST_F(BossDollRulesTest, ASavedLevelPastTheTopIsNotCarriedIntoTheNextEvolution) {
    constexpr int SAVED_LEVEL = 650;
    constexpr int FIRST_TOP = 20;
    UserBossDollData& doll = Own(UNCOMMON);
    abilities.MakeEmptyBossDollAbilityStat(UNCOMMON, 0);
    doll.Level = SAVED_LEVEL;
    // The second evolution goes up to 50, so a level of 650 carried over would skip its levels
    // altogether. The level is brought down to 20 with the evolution, and levelling goes on at 21.
    Give(BLUE_GEM, dolls.GetBossDollEvolveCost(UNCOMMON));

    ASSERT_TRUE(dolls.EvolveBossDoll(UNCOMMON));
    EXPECT_EQ(dolls.GetBossDollLevel(UNCOMMON), FIRST_TOP);
    EXPECT_FALSE(dolls.IsBossDollMaxLevel(UNCOMMON));

    Give(HEART, dolls.GetBossDollLevelUpCost(UNCOMMON));
    ASSERT_TRUE(dolls.LevelUpBossDoll(UNCOMMON));
    EXPECT_EQ(doll.Level, FIRST_TOP + 1);

    // Nor is a level saved below none: the next level is the first.
    doll.Level = INT_MIN;
    Give(HEART, dolls.GetBossDollLevelUpCost(UNCOMMON));
    ASSERT_TRUE(dolls.LevelUpBossDoll(UNCOMMON));
    EXPECT_EQ(doll.Level, 1);
}

// A doll shows the look chosen for it, without a choice its evolution's own, and none while it is not owned.
TEST_F(BossDollRulesTest, ADollShowsItsChosenLookOrElseItsEvolutionsOwn) {
    constexpr int64_t CHOSEN_LOOK = 102;
    EXPECT_EQ(dolls.GetBossDollShownLookId(UNCOMMON), 0);
    UserBossDollData& doll = Own(UNCOMMON);
    doll.SummonedId = 0;
    EXPECT_EQ(dolls.GetBossDollShownLookId(UNCOMMON), doll.DollId);
    doll.SummonedId = CHOSEN_LOOK;
    EXPECT_EQ(dolls.GetBossDollShownLookId(UNCOMMON), CHOSEN_LOOK);
}

TEST_F(BossDollRulesTest, APieceIsWornByOneDollInTheSlotOfItsType) {
    Own(UNCOMMON);
    Own(RARE);
    const int64_t first = AddPiece(WEAPON);
    const int64_t second = AddPiece(WEAPON);
    const int64_t leggings = AddPiece(LEGGINGS);

    ExpectChangesMarked([&] { EXPECT_TRUE(equipment.EquipBossDollEquipment(UNCOMMON, first)); });
    EXPECT_TRUE(equipment.IsEquippedAnyContents(first));
    EXPECT_TRUE(equipment.IsEquippedAnyContents(first, {EquipmentContentsType::BOSS_DOLL}));
    EXPECT_FALSE(equipment.IsEquippedAnyContents(first, {EquipmentContentsType::PLAYER}));

    ExpectNoChange([&] {
        // Refused in turn are a piece that another doll wears, a doll that is not owned, leggings,
        // whose slot needs the opening shown in the next test, and taking off a piece that no doll
        // wears.
        EXPECT_FALSE(equipment.EquipBossDollEquipment(RARE, first));
        EXPECT_FALSE(equipment.EquipBossDollEquipment(HERO, second));
        EXPECT_FALSE(equipment.EquipBossDollEquipment(RARE, leggings));
        EXPECT_FALSE(equipment.UnEquipBossDollEquipment(second));
    });

    // The weapon slot is already filled, so the second weapon replaces the first, whose key leaves
    // the list.
    EXPECT_TRUE(equipment.EquipBossDollEquipment(UNCOMMON, second));
    EXPECT_THAT(equipment.GetTotalBossDollEquipmentDBKeyList(), ElementsAre(second));
    ExpectChangesMarked([&] { EXPECT_TRUE(equipment.UnEquipBossDollEquipment(second)); });
}

TEST_F(BossDollRulesTest, APieceCountsUpToOneGradeAboveItsSlot) {
    // The leggings' slot opens when this lock is lifted and the stage is cleared. Both are needed
    // before a piece can be put on.
    Edit(shared.contentsLock, [](auto& lock) { lock.bossDollExpandSlot = false; });
    state.Stages().AddClearStage(OpeningStage::BOSS_DOLL_SLOTS_CLEARED);
    Own(UNCOMMON);
    const int64_t leggings = AddPiece(LEGGINGS);
    // The snapshot refuses the same piece that the player's own rules accept on the next line.
    EXPECT_FALSE(Snapshot()->BossDollEquipment().EquipBossDollEquipment(UNCOMMON, leggings));
    ASSERT_TRUE(equipment.EquipBossDollEquipment(UNCOMMON, leggings));

    const int grade = TableManager::ItemInfoTable()[LEGGINGS].Grade;
    // At grade - 2 the piece is worn but gives nothing, and from grade - 1 it counts in full. The
    // doll has no other stats, so an empty map means that the piece was left out. INT64_MAX is
    // tried as well because adding one to such a level would overflow.
    equipment.SetBossDollSlotLevel(UNCOMMON, ItemType::LEGGINGS, grade - 2);
    EXPECT_TRUE(dolls.GetBossDollStatMap(UNCOMMON).empty());

    equipment.SetBossDollSlotLevel(UNCOMMON, ItemType::LEGGINGS, grade - 1);
    EXPECT_EQ(dolls.GetBossDollStatMap(UNCOMMON), equipment.GetEquipmentTotalStatMap(leggings, 0));

    // However high a save has raised the slot.
    equipment.SetBossDollSlotLevel(UNCOMMON, ItemType::LEGGINGS, INT64_MAX);
    EXPECT_EQ(dolls.GetBossDollStatMap(UNCOMMON), equipment.GetEquipmentTotalStatMap(leggings, 0));
}

TEST_F(BossDollRulesTest, ADollChoosesFromFreePiecesAndItsOwnWhichComeFirst) {
    Own(UNCOMMON);
    Own(RARE);
    const int64_t free = AddPiece(WEAPON);
    const int64_t onRare = AddPiece(WEAPON);
    const int64_t onPlayer = AddPiece(WEAPON);
    const int64_t own = AddPiece(WEAPON);
    const int64_t leggings = AddPiece(LEGGINGS);
    ASSERT_TRUE(equipment.EquipBossDollEquipment(RARE, onRare));
    state.Equipment().EquipEquipment(onPlayer);
    ASSERT_TRUE(equipment.EquipBossDollEquipment(UNCOMMON, own));

    const auto keysOf = [&](ItemType filter) {
        std::vector<int64_t> keys;
        const auto list = equipment.GetBossDollEquipmentList(UNCOMMON, filter);
        for (const UserEquipmentInfo* piece : *list) {
            keys.push_back(piece->DBKey);
        }
        return keys;
    };
    // SPECIAL does not stand for one kind: it gives the weapons but not the leggings, which are
    // listed when asked for by their kind. The weapons on RARE and on the player are left out.
    // MATERIAL, which is not worn, gives no list at all, not an empty one.
    EXPECT_THAT(keysOf(ItemType::SPECIAL), ElementsAre(own, free));
    EXPECT_THAT(keysOf(ItemType::WEAPON), ElementsAre(own, free));
    EXPECT_THAT(keysOf(ItemType::LEGGINGS), ElementsAre(leggings));
    EXPECT_FALSE(equipment.GetBossDollEquipmentList(UNCOMMON, ItemType::MATERIAL));
    EXPECT_EQ(equipment.GetBossDollSlotTypes().size(), 3u);
}

TEST_F(BossDollRulesTest, AutoEquipTakesTheBestPieceThatCountsInEachSlot) {
    Edit(shared.contentsLock, [](auto& lock) { lock.bossDollExpandSlot = false; });
    state.Stages().AddClearStage(OpeningStage::BOSS_DOLL_SLOTS_CLEARED);
    const UserBossDollData& doll = Own(UNCOMMON);
    Own(RARE);
    const int64_t weak = AddPiece(WEAPON);
    const int64_t strong = AddPiece(WEAPON + 1);
    const int64_t onRare = AddPiece(WEAPON + 2);
    const int64_t tooGood = AddPiece(LEGGINGS + 1);
    const int64_t fitting = AddPiece(LEGGINGS);
    ASSERT_TRUE(equipment.EquipBossDollEquipment(RARE, onRare));
    ASSERT_TRUE(equipment.EquipBossDollEquipment(UNCOMMON, tooGood));
    // At slot level 2 the plain leggings count, while the better ones are too high for the slot,
    // although they can be worn.
    equipment.SetBossDollSlotLevel(UNCOMMON, ItemType::LEGGINGS, 2);
    ASSERT_EQ(equipment.GetBossDollSlotTypes().size(), 8u);

    equipment.AutoEquipBossDoll(UNCOMMON, {}, /*onlyEmptySlots=*/true);
    EXPECT_EQ(doll.EquippedItemMap.At(ItemType::WEAPON), strong);
    // With onlyEmptySlots the better leggings stay although they do not count, because their slot
    // is filled. The glove slot stays empty for want of a piece.
    EXPECT_EQ(doll.EquippedItemMap.At(ItemType::LEGGINGS), tooGood);
    EXPECT_FALSE(doll.EquippedItemMap.Find(ItemType::GLOVE));

    equipment.AutoEquipBossDoll(UNCOMMON, {}, /*onlyEmptySlots=*/false);
    // Now filled slots are judged too, and the leggings that count replace the better pair. The
    // weapon on RARE is not taken away from it.
    EXPECT_EQ(doll.EquippedItemMap.At(ItemType::LEGGINGS), fitting);
    EXPECT_TRUE(equipment.IsEquippedBossDollEquipment(RARE, onRare));
    EXPECT_FALSE(equipment.IsEquippedBossDollEquipment(weak));

    equipment.UnEquipBossDollEquipment(UNCOMMON, ItemType::LEGGINGS);
    // At slot level 0 neither pair of leggings counts, so auto equip takes off the worn pair and
    // leaves the slot empty instead of keeping a piece without effect.
    equipment.SetBossDollSlotLevel(UNCOMMON, ItemType::LEGGINGS, 0);
    ASSERT_TRUE(equipment.EquipBossDollEquipment(UNCOMMON, tooGood));
    equipment.AutoEquipBossDoll(UNCOMMON, {}, /*onlyEmptySlots=*/false);
    EXPECT_FALSE(doll.EquippedItemMap.Find(ItemType::LEGGINGS));
}

TEST_F(BossDollRulesTest, AutoEquipPrefersTheShownPiecesAndTheLaterOfTwoEqualOnes) {
    const UserBossDollData& doll = Own(UNCOMMON);
    UserEquipmentInfo* first = state.Equipment().GetEquipment(AddPiece(WEAPON));
    UserEquipmentInfo* second = state.Equipment().GetEquipment(AddPiece(WEAPON));
    // The tie below needs two equal pieces, and a different number of crafting stats could decide
    // it.
    ASSERT_EQ(first->CraftingStatIdList.size(), second->CraftingStatIdList.size());

    equipment.AutoEquipBossDoll(UNCOMMON, {first, second}, false);
    EXPECT_EQ(doll.EquippedItemMap.At(ItemType::WEAPON), second->DBKey);
    equipment.UnEquipBossDollEquipment(UNCOMMON, ItemType::WEAPON);
    // The reversed list gives the other piece, so the place in the list settles a tie, not the key
    // or the age. An upgrade outweighs the place: at 3 the first piece wins although it comes
    // first.
    equipment.AutoEquipBossDoll(UNCOMMON, {second, first}, false);
    EXPECT_EQ(doll.EquippedItemMap.At(ItemType::WEAPON), first->DBKey);

    equipment.UnEquipBossDollEquipment(UNCOMMON, ItemType::WEAPON);
    first->Upgrade = 3;
    equipment.AutoEquipBossDoll(UNCOMMON, {first, second}, false);
    EXPECT_EQ(doll.EquippedItemMap.At(ItemType::WEAPON), first->DBKey);
}

TEST_F(BossDollRulesTest, APieceThatIsGoneIsTakenOffAndNoDollCountsTwice) {
    Own(UNCOMMON).StatMap[StatType::ADD_EVA] = 10;
    UserBossDollData& doll = Own(RARE);
    // No piece has the key 777. The update takes it off and so changes the record, which is why
    // the change has to be marked. The total stays at ten points of evasion at half each, 5.
    doll.EquippedItemMap.Add(ItemType::WEAPON, 777);

    ExpectChangesMarked([&] { dolls.UpdateBossDollTotalStat(); });
    EXPECT_TRUE(doll.EquippedItemMap.empty());
    EXPECT_EQ(dolls.GetBossDollTotalStat(StatType::ADD_EVA), 5);
}

TEST_F(BossDollRulesTest, ADollThatTheSaveKeepsUnderASecondTypeGivesOnce) {
    Own(UNCOMMON).StatMap[StatType::ADD_EVA] = 10;
    dolls.UpdateBossDollTotalStat();
    const double once = dolls.GetBossDollTotalStat(StatType::ADD_EVA);
    ASSERT_GT(once, 0);
    // The same doll now stands under three keys, one of them a bare number, and the total has to
    // be that of one doll. The assertion above keeps this from passing on 0 == 0.
    records.bossDollMap.Set(RARE, records.bossDollMap.At(UNCOMMON));
    records.bossDollMap.Set(static_cast<BossDollType>(20), records.bossDollMap.At(UNCOMMON));

    dolls.UpdateBossDollTotalStat();
    EXPECT_EQ(dolls.GetBossDollTotalStat(StatType::ADD_EVA), once);
}

// The equipping rules never put one piece in two slots, but a damaged save can.
TEST_F(BossDollRulesTest, APieceInSeveralSavedSlotsCountsOnce) {
    const int64_t weapon = AddPiece(WEAPON);
    Own(UNCOMMON).EquippedItemMap.Add(ItemType::WEAPON, weapon);
    UserBossDollData& rare = Own(RARE);
    // One weapon now stands in three slots over two dolls, once in a slot of the wrong kind.
    // Summed slot by slot it could count up to three times.
    rare.EquippedItemMap.Add(ItemType::WEAPON, weapon);
    rare.EquippedItemMap.Add(ItemType::HELMET, weapon);

    dolls.UpdateBossDollTotalStat();
    for (const auto& [type, value] : equipment.GetEquipmentTotalStatMap(weapon, 0)) {
        EXPECT_EQ(dolls.GetBossDollTotalStat(type), value) << EnumName(type);
    }
}

// A save can give a doll the player's own piece, or put a piece in a slot of another kind: neither counts for
// the doll, and auto equip takes both off and fills their slots.
TEST_F(BossDollRulesTest, ADollCountsAPieceOnlyInTheSlotOfItsKindAndOnlyWhenThePlayerDoesNotWearIt) {
    const int64_t worn = AddPiece(WEAPON);
    const int64_t misplaced = AddPiece(WEAPON);
    state.Equipment().EquipEquipment(worn);
    ASSERT_TRUE(state.Equipment().IsEquippedEquipment(worn));
    UserBossDollData& doll = Own(UNCOMMON);
    dolls.UpdateBossDollTotalStat();
    const OrderedMap<StatType, double> pieceStats = equipment.GetEquipmentTotalStatMap(worn, 0);
    ASSERT_FALSE(pieceStats.empty());
    std::map<StatType, double> before;
    // The totals are taken before the pieces are put in, so the check compares the change and does
    // not rely on the doll giving none of these stats itself.
    for (const StatType type : pieceStats.Keys()) {
        before[type] = dolls.GetBossDollTotalStat(type);
    }

    doll.EquippedItemMap.Set(ItemType::WEAPON, worn);
    doll.EquippedItemMap.Set(ItemType::ARMOR, misplaced);
    dolls.UpdateBossDollTotalStat();
    for (const StatType type : pieceStats.Keys()) {
        EXPECT_EQ(dolls.GetBossDollTotalStat(type), before[type]) << EnumName(type);
    }

    // Both slots are filled, yet onlyEmptySlots does not keep pieces that do not belong there.
    // They come off first, and the free weapon then goes into the weapon slot it fits.
    equipment.AutoEquipBossDoll(UNCOMMON, {}, /*onlyEmptySlots=*/true);
    EXPECT_EQ(doll.EquippedItemMap.ValueOr(ItemType::WEAPON), misplaced);
    EXPECT_FALSE(doll.EquippedItemMap.Contains(ItemType::ARMOR));
}

// No piece opens more sockets than the most there are, so a saved list past them brings no more stats.
TEST_F(BossDollRulesTest, APieceCountsNoMoreSocketsThanThereAre) {
    constexpr int64_t OPTION = 9001;
    PutRows(TableManager::CraftingStatInfoTable(),
            {{.Id = OPTION, .StatType = StatType::ADD_HP, .StatValue = 7}});
    const int64_t full = AddPiece(WEAPON);
    const int64_t overfull = AddPiece(WEAPON);
    state.Equipment().GetEquipment(full)->CraftingStatIdList.assign(GameVariables::MaxEquipmentSocketCount,
                                                                    OPTION);
    state.Equipment().GetEquipment(overfull)->CraftingStatIdList.assign(100, OPTION);

    EXPECT_EQ(equipment.GetEquipmentTotalStatMap(overfull, 0), equipment.GetEquipmentTotalStatMap(full, 0));
    // Six sockets of 7 add 42 to the base value of the piece. Counting the hundred saved ones
    // would add 700.
    EXPECT_EQ(equipment.GetEquipmentTotalStatMap(full, 0).ValueOr(StatType::ADD_HP),
              TableManager::ItemInfoTable()[WEAPON].BaseAddTime + 6 * 7);
}

TEST_F(BossDollRulesTest, SlotsOpenAndAreRaisedInTurn) {
    UseSlotRows();
    // Starts as true so that the check shows the call writing it. With no slot open there is no
    // row to return, but that is not the highest level.
    bool isMaxLevel = true;
    ExpectNoChange(
        [&] { EXPECT_FALSE(equipment.GetBossDollEquipmentSlotNowUpgradeData(UNCOMMON, isMaxLevel)); });
    EXPECT_FALSE(isMaxLevel);

    state.Stages().AddClearStage(STAGE);
    // Drops what was recorded so far, so that the notice of the opened slot stands alone in the
    // list.
    services.Forget();
    ExpectChangesMarked([&] { equipment.OpenBossDollSlot(true); });
    EXPECT_THAT(services.notices, ElementsAre(HasSubstr("Leggings")));
    EXPECT_EQ(equipment.GetBossDollEquipmentSlotNowUpgradeData(UNCOMMON, isMaxLevel)->id, 1);

    // Level 2 finishes the leggings and meets the gloves' condition, so the next row is theirs
    // without another call to OpenBossDollSlot. Once the gloves are at 1 no row is left, and this
    // time the missing row does mean the highest level.
    ExpectChangesMarked([&] { equipment.SetBossDollSlotLevel(UNCOMMON, ItemType::LEGGINGS, 2); });
    EXPECT_EQ(equipment.GetBossDollEquipmentSlotNowUpgradeData(UNCOMMON, isMaxLevel)->id, 3);

    equipment.SetBossDollSlotLevel(UNCOMMON, ItemType::GLOVE, 1);
    EXPECT_FALSE(equipment.GetBossDollEquipmentSlotNowUpgradeData(UNCOMMON, isMaxLevel));
    EXPECT_TRUE(isMaxLevel);
}

TEST_F(BossDollRulesTest, SlotUpgradesWaitForTheStageAndThePreviousDoll) {
    UseSlotRows();
    Own(UNCOMMON);

    // UNCOMMON waits for the stage, and the notice names that stage. RARE waits for the doll
    // before it, and the notice names that doll.
    EXPECT_FALSE(equipment.CanUseBossDollSlotUpgrade(UNCOMMON, true));
    EXPECT_THAT(services.notices.back(),
                HasSubstr(Localization::Dev(TableManager::StageInfoTable()[STAGE].Name)));
    EXPECT_FALSE(equipment.CanUseBossDollSlotUpgrade(RARE, true));
    EXPECT_THAT(services.notices.back(),
                HasSubstr(Localization::Dev(TableManager::BossDollInfoTable()[101].Name)));

    using enum ItemType;
    for (const ItemType slot : {LEGGINGS, GLOVE, SHIELD, BOOTS, CHAKRAM}) {
        // Asked before a slot is raised, so RARE is refused with none to four of the five slots at
        // level 5 and allowed after the fifth.
        EXPECT_FALSE(equipment.CanUseBossDollSlotUpgrade(RARE, false));
        equipment.SetBossDollSlotLevel(UNCOMMON, slot, 5);
        equipment.OpenBossDollSlot(false);
    }
    EXPECT_TRUE(equipment.CanUseBossDollSlotUpgrade(RARE, false));
}

TEST_F(BossDollRulesTest, TriesAreCountedForEachLevelAndLoggedForAWeek) {
    ExpectChangesMarked([&] { equipment.SetBossDollSlotUpgradeTryCnt(HERO, ItemType::GLOVE, 2, 3); });
    // The key joins the slot's kind and the level: 105 * 100,000 + 2. The doll's type is not part
    // of it but picks the map, so the same slot and level of RARE still read 0.
    EXPECT_EQ(records.userEtcInfo.BossDollSlotHeroUpgradeTryCntMap.At(10'500'002), 3);
    EXPECT_EQ(equipment.GetBossDollSlotUpgradeTryCnt(HERO, ItemType::GLOVE, 2), 3);
    EXPECT_EQ(equipment.GetBossDollSlotUpgradeTryCnt(RARE, ItemType::GLOVE, 2), 0);

    const DateTime now = services.ServerTimeKstNow();
    const std::string recent = now.AddDays(-6.9).ToString();
    auto& log = records.bossDollSlotUpgradeLogMap;
    // The key that is not a time and the one 7.1 days old have to go, while the one 6.9 days old
    // stays. The two new entries fall on the same moment and share a key, so two keys are left in
    // the end.
    log = {{"yesterday", {}}, {now.AddDays(-7.1).ToString(), {}}, {recent, {}}};

    ExpectChangesMarked([&] { equipment.AddBossDollSlotUpgradeLog(HERO, ItemType::GLOVE, 3, 2, 1); });
    equipment.AddBossDollSlotUpgradeLog(HERO, ItemType::GLOVE, 4, 2, 2);
    EXPECT_THAT(log.Keys(), ElementsAre(recent, now.ToString()));
    EXPECT_EQ(log.At(now.ToString()).TryCnt, 3);
}

TEST_F(BossDollRulesTest, LocksMakeARerollDearerUntilNothingIsLeftToRoll) {
    Own(UNCOMMON, 12);
    // One short of the 120 that a reroll without locks costs.
    Give(DARK_STONE, 119);
    ExpectNoChange([&] { EXPECT_FALSE(abilities.ResetBossDollAbility(UNCOMMON, 0)); });

    Give(DARK_STONE, 1000);
    ExpectChangesMarked([&] { EXPECT_TRUE(abilities.ResetBossDollAbility(UNCOMMON, 0)); });

    std::vector<int> costs;
    for (UserAbilityStatInfo* slot : abilities.GetBossDollAbilityList(UNCOMMON, 0)) {
        // The price is taken before the slot is locked, so the list runs from 0 to 11 locks. A
        // lock adds 5, and from ten locks on the added part counts five times: 120 + 10 * 5 * 5 =
        // 370, then 395. With twelve locks no slot is left to roll, whatever could be paid.
        costs.push_back(abilities.GetResetBossDollAbilityCost(UNCOMMON, 0));
        ExpectChangesMarked([&] { abilities.ToggleLockBossABilityAbilityStat(slot); });
    }
    EXPECT_THAT(costs, ElementsAre(120, 125, 130, 135, 140, 145, 150, 155, 160, 165, 370, 395));
    ExpectNoChange([&] { EXPECT_FALSE(abilities.ResetBossDollAbility(UNCOMMON, 0)); });
}

TEST_F(BossDollRulesTest, ASavedPageLongerThanItsSlotsCountsTheLocksOfItsSlotsOnly) {
    UserBossDollData& doll = Own(UNCOMMON, 12);
    // Evolution 12 gives the page twelve slots, so the other 99,988 saved locks must not reach the
    // price.
    doll.AbilityMap.Set(0, AbilitySlotList(100'000, {.StatId = 0, .IsLock = true}));
    // Twelve slots, all locked: the price of twelve locks.
    EXPECT_EQ(abilities.GetResetBossDollAbilityCost(UNCOMMON, 0), 120 + 5 * 12 * 6);
}

TEST_F(BossDollRulesTest, MultipliersComeUpOnlyWithManyLocks) {
    using enum StatType;
    Own(UNCOMMON, 12);
    Give(DARK_STONE, 1000);

    // Nine locks leave three slots to roll, ten leave two and eleven leave one. The rolls are
    // random, so the types are gathered over a hundred of them, which makes it very likely that a
    // type that can come up does.
    EXPECT_THAT(TypesRolledWithLocks(9),
                Not(Contains(testing::AnyOf(BOSS_DOLL_MULTIPLE_STAT1, BOSS_DOLL_MULTIPLE_STAT2))));
    EXPECT_THAT(TypesRolledWithLocks(10),
                testing::AllOf(Contains(BOSS_DOLL_MULTIPLE_STAT1), Not(Contains(BOSS_DOLL_MULTIPLE_STAT2))));
    EXPECT_THAT(TypesRolledWithLocks(11), Contains(BOSS_DOLL_MULTIPLE_STAT2));
}

TEST_F(BossDollRulesTest, OnlyASnapshotRollsMultipliersOnANewPage) {
    // With this single row in the table, a roll can give the first multiplier or nothing. The page
    // has one slot and no locks. On the player the reroll still reports success but leaves the
    // slot at 0, while the snapshot fills it.
    ReplaceRows(TableManager::AbilityStatInfoTable(), {});
    PutRows(TableManager::AbilityStatInfoTable(),
            {{.Id = 1, .StatType = StatType::BOSS_DOLL_MULTIPLE_STAT1, .Chance = 1}});
    const UserBossDollData& doll = Own(UNCOMMON);
    Give(DARK_STONE, 1000);

    const auto snapshot = Snapshot();
    EXPECT_TRUE(snapshot->BossDollAbilities().ResetBossDollAbility(UNCOMMON, 0));
    EXPECT_THAT(TypesOnPage(*snapshot), ElementsAre(StatType::BOSS_DOLL_MULTIPLE_STAT1));

    EXPECT_TRUE(abilities.ResetBossDollAbility(UNCOMMON, 0));
    EXPECT_EQ(doll.AbilityMap.At(0).at(0).StatId, 0);
}

TEST_F(BossDollRulesTest, MultipliersRaiseTheRestOfTheirOwnPage) {
    PutRows(TableManager::AbilityStatInfoTable(),
            {{.Id = 8801, .StatType = StatType::BOSS_DOLL_MULTIPLE_STAT1, .StatValue = 20},
             {.Id = 8802, .StatType = StatType::BOSS_DOLL_MULTIPLE_STAT2, .StatValue = 5},
             {.Id = 8803, .StatType = StatType::ADD_HP, .StatValue = 1000}});
    UserBossDollData& doll = Own(UNCOMMON);
    // The multipliers are added before they are applied, 20 + 5 = 25 percent, and reach slots on
    // either side of them, so 1000 becomes 1250. One after the other they would give 1260. Page 1
    // has no multiplier and adds its plain 1000, which makes 2250.
    doll.AbilityMap.Add(0, {{8801}, {8803}, {0}, {8802}});
    doll.AbilityMap.Add(1, {{8803}});

    const OrderedMap<StatType, double> expected = {{StatType::ADD_HP, 2250}};
    EXPECT_EQ(dolls.GetBossDollStatMap(UNCOMMON), expected);
}

TEST_F(BossDollRulesTest, PassivesAreRaisedInOrderForHearts) {
    using enum CanLevelUpBossDollPassiveErrorType;
    ReplaceRows(TableManager::BossDollPassiveInfoTable(), {});
    PutRows(TableManager::BossDollPassiveInfoTable(),
            {{.Id = 1,
              .BossDollType = UNCOMMON,
              .Order = 1,
              .StatType = StatType::ADD_HP,
              .PassiveValue = 10,
              .AddPassiveValue = 3,
              .MaxPassiveLevel = 2,
              .LevelUpCostId = BLUE_GEM,
              .LevelUpCostValue = 100},
             {.Id = 2, .BossDollType = UNCOMMON, .Order = 2, .MaxPassiveLevel = 1, .Show = true}});

    CanLevelUpBossDollPassiveErrorType error{};
    // Shows the notice as well, because the lacking heart checked below is reported through it.
    const auto refusalOf = [&](int64_t passiveId) {
        ExpectNoChange([&] { EXPECT_FALSE(abilities.LevelUpBossDollPassive(UNCOMMON, passiveId, error)); });
        abilities.ShowLevelUpBossDollPassiveErrorNotice(UNCOMMON, error);
        return error;
    };
    const auto raiseCurrent = [&] {
        const int64_t passiveId = abilities.GetCurrentBossDollPassiveId(UNCOMMON);
        ExpectChangesMarked(
            [&] { EXPECT_TRUE(abilities.LevelUpBossDollPassive(UNCOMMON, passiveId, error)); });
    };

    // The refusals follow the order of the checks: an unknown passive, a doll that is not owned, a
    // passive whose predecessor is not finished, too few hearts, too little blue gem. In between,
    // the test takes away the cause just reported, so that the next one can show.
    EXPECT_EQ(refusalOf(3), TABLE_ERROR);
    EXPECT_EQ(refusalOf(1), DONT_HAVE_BOSS_DOLL);
    Own(UNCOMMON);
    EXPECT_EQ(refusalOf(2), NOT_OPEN_PASSIVE);
    EXPECT_EQ(refusalOf(1), NOT_ENOUGH_MATERIAL);
    EXPECT_THAT(services.lackingItems, ElementsAre(HEART));
    Give(HEART, 20);
    EXPECT_EQ(refusalOf(1), NOT_ENOUGH_COST);

    Give(BLUE_GEM, 100);
    raiseCurrent();
    raiseCurrent();
    EXPECT_EQ(refusalOf(1), MAX_LEVEL);
    // The first level gives 10 and the second adds 3. The total is read without an update call, so
    // raising a passive has to rebuild it.
    EXPECT_EQ(dolls.GetBossDollTotalStat(StatType::ADD_HP), 13);

    // Passive 1 is at its top level, 2, so the current one is now passive 2. Its level costs 6
    // hearts, where passive 1 took 5 each time. As the last in order it stays the current one
    // after it is finished.
    raiseCurrent();
    EXPECT_EQ(CountOf(HEART), 20 - 5 - 5 - 6);
    EXPECT_EQ(abilities.GetCurrentBossDollPassiveId(UNCOMMON), 2);
}

TEST_F(BossDollRulesTest, ASavedPassiveLevelOutsideItsRangeGivesTheStatOfItsEnds) {
    ReplaceRows(TableManager::BossDollPassiveInfoTable(), {});
    PutRows(TableManager::BossDollPassiveInfoTable(), {{.Id = 1,
                                                        .BossDollType = UNCOMMON,
                                                        .Order = 1,
                                                        .StatType = StatType::ADD_HP,
                                                        .PassiveValue = 10,
                                                        .AddPassiveValue = 3,
                                                        .MaxPassiveLevel = 2}});
    UserBossDollData& doll = Own(UNCOMMON);
    // A million reads as the top level, 2, and gives 10 + 3. A level below 0 gives nothing, not a
    // negative stat.
    for (const auto& [saved, hp] : {std::pair{1'000'000, 13.0}, std::pair{-4, 0.0}}) {
        doll.PassiveLevelMap.Set(1, saved);
        dolls.UpdateBossDollTotalStat();
        EXPECT_EQ(dolls.GetBossDollTotalStat(StatType::ADD_HP), hp) << saved;
    }
}

TEST_F(BossDollRulesTest, AnyLookThatIsReachedCanBeChosen) {
    using enum SetBossDollSummonIdErrorType;
    const UserBossDollData& doll = Own(UNCOMMON, 5);
    SetBossDollSummonIdErrorType error{};

    const std::tuple<BossDollType, int64_t, SetBossDollSummonIdErrorType> refusals[] = {
        {UNCOMMON, 777, TABLE_ERROR}, {RARE, 201, UNKOWN_ERROR}, {UNCOMMON, 109, DONT_HAVE_BOSS_DOLL}};
    // In turn an id without a look, a look of a doll that is not owned, and one that evolution 5
    // has not reached. The look 105 is within reach at that evolution and is accepted below.
    for (const auto& [type, lookId, reason] : refusals) {
        ExpectNoChange([&] { EXPECT_FALSE(abilities.SetBossDollSummonId(type, lookId, error)); });
        EXPECT_EQ(error, reason);
    }

    ExpectChangesMarked([&] { EXPECT_TRUE(abilities.SetBossDollSummonId(UNCOMMON, 105, error)); });
    EXPECT_EQ(doll.SummonedId, 105);
}

}  // namespace
}  // namespace ember
