/*
 * Draws summons through the player state and checks what comes back against what is left in the
 * inventory. A test hands the player gems or tickets, draws a batch, then compares the batch's
 * results and cost with the remaining balance. The fixture also keeps the item and amount that
 * Gacha reports through its last two arguments, so a refused draw can still be checked for its
 * price.
 */
#include "player/rules/dolls/DollRules.h"
#include "player/rules/summons/GachaDrawRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/SummonRows.h"
#include "tests/support/PlayerTest.h"
#include "tests/support/Tables.h"

namespace ember {
namespace {

constexpr int GEMS = GameVariables::BlueGemItemId;
constexpr int DOLL_TICKETS = GameVariables::SummonDollCostTicket;

class GachaDrawRulesTest : public PlayerTest {
protected:
    std::optional<GachaBatch> Draw(SummonType type, int count) {
        // Both cost fields are filled by the call, on a refusal too: with 999 gems no batch comes
        // back, yet they read GEMS and 1000.
        return state.GachaDraws().Gacha(type, count, LogSourceType::doll_summon, costId, costAmount);
    }

    int costId = 0;
    int costAmount = 0;
};

TEST_F(GachaDrawRulesTest, ABatchIsDrawnWholeAndPaidOnce) {
    Give(GEMS, 1500);

    const std::optional<GachaBatch> batch = Draw(SummonType::DOLL, 11);

    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->results.size(), 11u);
    EXPECT_EQ(batch->drawnCount, 11);
    EXPECT_EQ(batch->costId, GEMS);
    EXPECT_EQ(batch->costAmount, 1000);
    EXPECT_EQ(CountOf(GEMS), 500);
}

TEST_F(GachaDrawRulesTest, TicketsPayBeforeTheirReplacement) {
    Give(DOLL_TICKETS, 11);
    Give(GEMS, 1000);

    const std::optional<GachaBatch> batch = Draw(SummonType::DOLL, 11);

    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->costId, DOLL_TICKETS);
    EXPECT_EQ(CountOf(DOLL_TICKETS), 0);
    EXPECT_EQ(CountOf(GEMS), 1000);
}

TEST_F(GachaDrawRulesTest, APlayerWhoCannotPayDrawsNothing) {
    Give(GEMS, 999);

    ExpectNoChange([&] { EXPECT_FALSE(Draw(SummonType::DOLL, 11)); });
    EXPECT_EQ(costId, GEMS);
    EXPECT_EQ(costAmount, 1000);
    EXPECT_FALSE(Draw(SummonType::DOLL, 7));
}

TEST_F(GachaDrawRulesTest, DrawsThatGiveNothingAreNotCharged) {
    // Without chances for its level, no doll can come up.
    ReplaceRows(TableManager::GachaLevelInfoTable(), {});
    Give(GEMS, 1500);

    const std::optional<GachaBatch> batch = Draw(SummonType::DOLL, 11);

    ASSERT_TRUE(batch);
    EXPECT_TRUE(batch->results.empty());
    // The call still returns a batch when nothing came up. Callers tell this case from a refusal
    // by the empty results and zero cost.
    EXPECT_EQ(batch->drawnCount, 0);
    EXPECT_EQ(batch->costAmount, 0);
    EXPECT_EQ(CountOf(GEMS), 1500);
}

TEST_F(GachaDrawRulesTest, AtAGivenPriceOnlyThatItemPays) {
    Give(DOLL_TICKETS, 11);
    Give(GEMS, 1500);
    const auto drawAtPrice = [&](int price) {
        return state.GachaDraws().GachaAtPrice(SummonType::DOLL, 11, LogSourceType::doll_summon, GEMS, price);
    };

    const std::optional<GachaBatch> batch = drawAtPrice(1000);

    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->results.size(), 11u);
    EXPECT_EQ(CountOf(GEMS), 500);
    EXPECT_EQ(CountOf(DOLL_TICKETS), 11);
    // The first draw left 500 gems, so 501 is one too many. The 11 tickets would cover a normal
    // draw, but here they are not used.
    ExpectNoChange([&] { EXPECT_FALSE(drawAtPrice(501)); });
}

TEST_F(GachaDrawRulesTest, TheChargeIsTheShareOfTheDrawsThatCameUp) {
    struct Case {
        int costAmount;
        int count;
        int drawn;
        int charged;
    };
    // A partial batch costs the price times the drawn share, rounded down: 1000 * 10 / 11 is
    // 909.09 and charges 909, and 89000 * 989 / 990 charges 88910.
    const Case cases[] = {
        {1000, 11, 11, 1000}, {1000, 11, 0, 0},         {1000, 11, 10, 909},
        {11, 11, 5, 5},       {89000, 990, 989, 88910}, {445500, 990, 1, 450},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GachaDrawRules::ChargeFor(c.costAmount, c.count, c.drawn), c.charged)
            << c.costAmount << " for " << c.drawn << " of " << c.count;
    }
}

}  // namespace
}  // namespace ember
