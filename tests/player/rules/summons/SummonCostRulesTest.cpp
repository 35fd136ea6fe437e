/*
 * Checks three ways in which summons and boxes touch the inventory: the price quoted for a draw,
 * the rewards claimed as a summon level rises, and the contents of opened boxes. Quotes spend
 * nothing, so one test can ask for several against the same balance. Rewards and boxes do change
 * the player, so those tests pair each refusal with a check that nothing moved. Some tests swap
 * table rows for small known ones, others read the shipped tables.
 */
#include "player/rules/items/BoxRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/summons/SummonCostRules.h"
#include "player/rules/summons/SummonRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/SummonRows.h"
#include "tables/values/SummonCosts.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum SummonType;

constexpr int GEMS = GameVariables::BlueGemItemId;
constexpr int DOLL_TICKETS = GameVariables::SummonDollCostTicket;
// The amount reported when a type or size has no price. It comes with a refusal, so it must not be
// taken for a real cost.
constexpr int NOT_SOLD = std::numeric_limits<int>::max();

class SummonCostRulesTest : public PlayerTest {
protected:
    /// Whether it can be paid, how much, and with what.
    std::tuple<bool, int, int> Quote(SummonType type, int count) {
        int amount = 0;
        int itemId = 0;
        // The call has to come before the tuple is built, because it fills amount and itemId.
        const bool canPay = state.SummonCosts().CanGacha(type, count, amount, itemId);
        return {canPay, amount, itemId};
    }
};

TEST_F(SummonCostRulesTest, TicketsComeFirstAndThenTheirReplacement) {
    Give(DOLL_TICKETS, 11);
    Give(GEMS, 3150);

    EXPECT_EQ(Quote(DOLL, 11), std::tuple(true, 11, DOLL_TICKETS));
    // Eleven tickets cannot pay for 35 draws, so the whole price moves to gems at 90 each: 35 * 90
    // = 3150, exactly the balance. At 110 draws the quote is 9900 and is refused, but still names
    // the price and the item.
    EXPECT_EQ(Quote(DOLL, 35), std::tuple(true, 3150, GEMS));
    EXPECT_EQ(Quote(DOLL, 110), std::tuple(false, 9900, GEMS));
    EXPECT_EQ(Quote(PHANTOM, 1), std::tuple(false, 1, 134));
    EXPECT_EQ(Quote(BEAST_DEMON, 11), std::tuple(false, NOT_SOLD, GEMS));
    EXPECT_EQ(Quote(MANUFACTURE, 1), std::tuple(false, NOT_SOLD, GEMS));

    EXPECT_TRUE(CommonGame::IsCorrectSummonCost(SKILL_STONE, GameVariables::TopazId));
    EXPECT_FALSE(CommonGame::IsCorrectSummonCost(SKILL_STONE, GEMS));
    // The marker for having no replacement must not pass as an item that can pay.
    EXPECT_FALSE(CommonGame::IsCorrectSummonCost(SKILL_STONE, SummonCost::NO_REPLACEMENT));
}

TEST_F(SummonCostRulesTest, TheFixedPricesKnowOnlyTheSmallSizes) {
    Give(GEMS, 1'000'000);
    int cost = 0;

    EXPECT_TRUE(state.SummonCosts().CanGachaPhantom(35, cost));
    EXPECT_EQ(cost, 15750);
    // A refusal can still carry a real price: the cost reads 5000 although the player holds a
    // million gems.
    EXPECT_FALSE(state.SummonCosts().CanGachaMonsterRelationship(11, cost));
    EXPECT_EQ(cost, 5000);

    EXPECT_FALSE(state.SummonCosts().CanGachaPhantom(1, cost));
    // CanGacha quotes 9900 for the same 110 dolls. The fixed prices do not cover that size and
    // give NOT_SOLD instead.
    EXPECT_FALSE(state.SummonCosts().CanGachaDoll(110, cost));
    EXPECT_EQ(cost, NOT_SOLD);
}

using SummonRewardTest = PlayerTest;

// With the summon level at 2, reward 2 is refused until reward 1 is taken, a second claim of the
// same level is refused, and reward 3 lies above the level reached.
TEST_F(SummonRewardTest, RewardsAreReceivedInOrderAndOnce) {
    constexpr GachaType TYPE = GachaType::ATTAK_SKILL;
    SummonRules& summons = state.Summons();
    summons.SetGachaLevel(TYPE, 2);
    int64_t rewardId = 0;

    ExpectNoChange([&] { EXPECT_FALSE(summons.ReceiveGachaLevelUpReward(TYPE, 2, rewardId)); });
    for (const int level : {1, 2}) {
        ExpectChangesMarked([&] { EXPECT_TRUE(summons.ReceiveGachaLevelUpReward(TYPE, level, rewardId)); });
        EXPECT_TRUE(state.Skills().HasSkill(rewardId));
        ExpectNoChange([&] { EXPECT_FALSE(summons.ReceiveGachaLevelUpReward(TYPE, level, rewardId)); });
    }
    ExpectNoChange([&] { EXPECT_FALSE(summons.ReceiveGachaLevelUpReward(TYPE, 3, rewardId)); });
}

TEST_F(SummonRewardTest, ASkillRewardCountsOnlyTheAttackSkillsOfItsGrade) {
    // The shipped skills have to go first, or they would count beside the four rows below.
    ReplaceRows(TableManager::SkillInfoTable(), {});
    PutRows(TableManager::SkillInfoTable(), {{.Id = 1, .Grade = 4, .SkillType = SkillType::BUFF},
                                             {.Id = 2, .Grade = 4, .SkillType = SkillType::ATTACK},
                                             {.Id = 3, .Grade = 5, .SkillType = SkillType::ATTACK},
                                             {.Id = 4, .Grade = 4, .SkillType = SkillType::DASH}});

    // Level 1 gives 38, an id that none of the four rows has. Level 2 gives skill 2, passing over
    // the buff of the same grade, and level 5 gives skill 3, the only attack skill of grade 5.
    // Levels without a reward give 0.
    for (const auto& [level, id] : {std::pair{0, 0}, {1, 38}, {2, 2}, {3, 4}, {4, 0}, {5, 3}, {11, 0}}) {
        EXPECT_EQ(SummonRules::GetGachaRewardId(GachaType::ATTAK_SKILL, level), id) << "level " << level;
    }
}

TEST_F(SummonRewardTest, TheShippedTablesHaveARewardForEveryLevel) {
    for (int level = 1; level <= GameVariables::MaxGachaLevel; ++level) {
        EXPECT_NE(SummonRules::GetGachaRewardId(GachaType::DOLL, level), 0) << "level " << level;
        EXPECT_NE(SummonRules::GetGachaRewardId(GachaType::ATTAK_SKILL, level), 0) << "level " << level;
        // A rune reward must be a key of the rune table, which is stricter than the nonzero id
        // asked of the other two.
        EXPECT_TRUE(
            TableManager::RuneInfoTable().ContainsKey(SummonRules::GetGachaRewardId(GachaType::RUNE, level)));
    }
}

using BoxRulesTest = PlayerTest;

// The box item links to a group that has no contents at first. Asking for 4 of 3 boxes gives no
// result, while opening an empty group gives a result with an empty list; neither spends a box.
// Once the group has a row, 2 boxes leave one, and opening that one sets useItemAll. Three boxes
// of 5 gems make 15.
TEST_F(BoxRulesTest, OnlyBoxesThatOpenAreSpent) {
    constexpr int64_t BOX = 900001;
    constexpr int GROUP = 9001;
    PutRows(TableManager::ItemInfoTable(),
            {{.Id = BOX, .Type = ItemType::MATERIAL, .LinkType = ItemLinkType::GACHA_ITEM, .LinkId = GROUP}});
    Give(BOX, 3);

    ExpectNoChange([&] {
        EXPECT_FALSE(state.Boxes().UnboxingGachaItem(BOX, 4));
        EXPECT_THAT(state.Boxes().UnboxingGachaItem(BOX, 3)->resultList, testing::IsEmpty());
        EXPECT_THAT(state.Boxes().UnboxingGachaDoll(BOX, 3)->resultList, testing::IsEmpty());
    });

    PutRows(TableManager::GachaItemBoxInfoTable(),
            {{.Id = BOX, .GroupNo = GROUP, .ItemId = GEMS, .ItemCount = 5, .Chance = 1}});
    ExpectChangesMarked([&] { EXPECT_FALSE(state.Boxes().UnboxingGachaItem(BOX, 2)->useItemAll); });
    EXPECT_TRUE(state.Boxes().UnboxingGachaItem(BOX, 1)->useItemAll);
    EXPECT_EQ(CountOf(GEMS), 15);
}

}  // namespace
}  // namespace ember
