/*
 * Checks the rules of a seasonal event with a bingo, a prize draw and a ladder of rewards for
 * spending items. The fixture fills the tables with small, regular rows and opens the event. Each
 * test then writes the saved state straight into the player's records, calls a rule, and checks
 * the result, the error code and the item counts. Bingo and draw share the saved level and the
 * prize table but keep separate sets of what was won. A draw hands out a prize rolled beforehand,
 * so tests plant that number to make the outcome predictable.
 */
#include "core/time/TimeManager.h"
#include "player/rules/Refusals.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/events/BingoEventRules.h"
#include "player/rules/events/DrawEventRules.h"
#include "player/rules/events/UseItemEventRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/items/ItemServices.h"
#include "tables/GameVariables.h"
#include "tables/rows/EventRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/EventRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using testing::ElementsAre;

// The item a bingo play costs. The tests show two taken for each play: 32 become 24 after four.
constexpr int64_t TOKEN = GameVariables::ThanksGivingBingoEventCostId;
constexpr int64_t PRIZE = 8601;
constexpr int64_t RESET_COST = GameVariables::BlueGemItemId;
constexpr auto USE_COST = UseItemEventType::USE_DRAW_EVENT_COST;

/// The seasonal event runs, with its bingo, its draw and its use-item ladder switched on.
class SeasonalEventRulesTest : public PlayerTest {
protected:
    SeasonalEventRulesTest() {
        // With 10 tokens a draw and three prizes at most, cost and limit can be hit separately:
        // 100 tokens with three prizes won is refused for the limit, while 20 tokens for a batch
        // of three is refused for the cost.
        Edit(shared.routineEventData, [](auto& event) {
            event.bingGoEventActivate = event.drawEventActivate = event.useItemActivate = true;
            event.drawEventCostValue = 10;
            event.drawEventMaxCount = 3;
        });
        state.Contents().SetContentsLockData(vantel::ContentsLock{});
        TimeManager::SetServerTickByDateTime(DateTime(2020, 1, 5));

        // Emptying the table first makes the rows below its whole content, so a level such as 3 or
        // 7 has no rows at all.
        ReplaceRows(TableManager::DrawEventInfoTable(), {});
        for (int level = 1; level <= 2; ++level) {
            for (int order = 1; order <= 25; ++order) {
                // ItemCount equals Order, so the total of PRIZE tells which rows paid. Chance is a
                // running threshold and not a share of its own: the steps of 40'000 end at
                // 1'000'000 for order 25, which gives each row 4 percent.
                PutRows(TableManager::DrawEventInfoTable(), {{.Id = level * 100 + order,
                                                              .Level = level,
                                                              .Order = order,
                                                              .ItemId = PRIZE,
                                                              .ItemCount = static_cast<double>(order),
                                                              .Chance = order * 40'000}});
            }
        }
        ReplaceRows(TableManager::UseItemEventInfoTable(), {});
        // TargetValue is a running total and not a step between levels: the three rewards are due
        // at 10, 30 and 60 spent. Their counts of 1, 2 and 3 let a sum show which were paid.
        PutRows(TableManager::UseItemEventInfoTable(), {{.Id = 1,
                                                         .Level = 1,
                                                         .EventType = USE_COST,
                                                         .TargetValue = 10,
                                                         .RewardId = PRIZE,
                                                         .RewardCount = 1},
                                                        {.Id = 2,
                                                         .Level = 2,
                                                         .EventType = USE_COST,
                                                         .TargetValue = 30,
                                                         .RewardId = PRIZE,
                                                         .RewardCount = 2},
                                                        {.Id = 3,
                                                         .Level = 3,
                                                         .EventType = USE_COST,
                                                         .TargetValue = 60,
                                                         .RewardId = PRIZE,
                                                         .RewardCount = 3}});
        records.userSubDataInfo.DrawEventLevel = 1;
        // Give sets the count and does not add to it, as the tests that call it twice for one item
        // rely on. Starting PRIZE at zero lets them compare CountOf(PRIZE) with the sum of the
        // rewards.
        Give(PRIZE, 0);
    }

    // Plays once and returns the numbers won, the cell first and then the lines it completes. A
    // refused play is reported as a failure here but does not stop the test, so a caller's loop
    // runs on.
    std::vector<int> PlayBingo() {
        std::vector<int> numbers;
        EXPECT_TRUE(bingo.AddBingoEventCount(numbers, bingoError));
        return numbers;
    }

    // These refer to the rules inside the fixture's state, so a change a test makes to the records
    // is seen by the next call without any reload.
    BingoEventRules& bingo = state.BingoEvent();
    DrawEventRules& draw = state.DrawEvent();
    UseItemEventRules& useItem = state.UseItemEvent();
    CanAddBingoEventErrorType bingoError{};
    CanGachaDrawEventErrorType drawError{};
};

// Sixteen plays at two tokens use up exactly the 32 given, which matters for the refusal at the
// end.
TEST_F(SeasonalEventRulesTest, ABingoPlayTakesTheNextCellAndTheLinesItCompletes) {
    Give(TOKEN, 32);
    for (int cell = 1; cell < 4; ++cell) {
        EXPECT_THAT(PlayBingo(), ElementsAre(cell));
    }
    EXPECT_THAT(PlayBingo(), ElementsAre(4, 17));
    // Cells 1, 2, 3 and 4, then line 17: rows 0 to 3 and 16.
    EXPECT_EQ(CountOf(PRIZE), 1 + 2 + 3 + 4 + 17);
    EXPECT_EQ(CountOf(TOKEN), 24);

    // Plays 5 to 15 also complete lines, but their numbers are not checked. The loop is there to
    // bring the board to its last cell.
    for (int cell = 5; cell < 16; ++cell) {
        PlayBingo();
    }
    EXPECT_THAT(PlayBingo(), ElementsAre(16, 19, 21, 23));
    EXPECT_TRUE(bingo.NeedToResetBingoEvent());

    // No tokens are left by now, yet the error is NEED_TO_RESET and not NOT_ENOUGH_COST: a full
    // board is reported ahead of a missing cost. Swapping the two checks would send the player for
    // tokens that cannot be used.
    ExpectNoChange([&] { EXPECT_FALSE(bingo.CanAddBingoEventCount(bingoError)); });
    EXPECT_EQ(bingoError, CanAddBingoEventErrorType::NEED_TO_RESET);
}

TEST_F(SeasonalEventRulesTest, AFullBoardMovesOnAndWrapsAfterTheLastLevel) {
    // The board is still empty here, and a reset is refused until it is full.
    EXPECT_FALSE(bingo.ResetBingoEventCount());
    // The levels expected after each reset. From level 1 the board moves to 2, and as the table
    // has no level 3, the next reset returns to 1.
    for (const int level : {2, 1}) {
        for (int number = 1; number <= 25; ++number) {
            // Fills all 25 numbers, cells and lines alike, without playing. The reset has to clear
            // them, or the next number would not be 1.
            records.userSubDataInfo.DrawEventResultSet.Add(number);
        }
        ExpectChangesMarked([&] { EXPECT_TRUE(bingo.ResetBingoEventCount()); });
        EXPECT_EQ(bingo.GetBingoEventLevel(), level);
        EXPECT_EQ(bingo.GetNextBingoEventNumber(), 1);
    }
}

// The bingo records its numbers in DrawEventResultSet and the draw in DrawEventPrizeSet. If either
// wrote to the other's set, a drawn 15 would show as a bingo number, or bingo plays would use up
// draws.
TEST_F(SeasonalEventRulesTest, TheBingoAndTheDrawKeepTheirOwnBoards) {
    Give(TOKEN, 100);
    records.userSubDataInfo.DrawEventNextNumberList = {15};
    int index = 0;
    SummonData prize;
    ASSERT_TRUE(draw.GachaDrawEvent(index, prize, drawError, 1));

    EXPECT_THAT(PlayBingo(), ElementsAre(1));
    EXPECT_THAT(PlayBingo(), ElementsAre(2));
    EXPECT_FALSE(bingo.HasBingEventNumber(15));
    EXPECT_TRUE(draw.HasDrawEventResult(15));
    EXPECT_FALSE(draw.HasDrawEventResult(1));
    // One of the three prizes is gone. The two bingo plays in between must not lower this count.
    EXPECT_EQ(draw.GetDrawEventRemainCount(), 2);

    draw.ResetDrawEvent();
    EXPECT_TRUE(bingo.HasBingEventNumber(2));
}

// Two refusals that must leave the records untouched: one token where two are needed, then enough
// tokens at a level without rows. Giving the full cost the second time makes the missing rows the
// reason.
TEST_F(SeasonalEventRulesTest, ABingoPlayIsRefusedWithoutItsCostOrRows) {
    Give(TOKEN, 1);
    std::vector<int> numbers;
    ExpectNoChange([&] { EXPECT_FALSE(bingo.AddBingoEventCount(numbers, bingoError)); });
    EXPECT_EQ(bingoError, CanAddBingoEventErrorType::NOT_ENOUGH_COST);
    bingo.ShowAddBingoEventErrorNotice(bingoError);
    EXPECT_THAT(services.lackingItems, ElementsAre(TOKEN));

    Give(TOKEN, 2);
    records.userSubDataInfo.DrawEventLevel = 7;
    ExpectNoChange([&] { EXPECT_FALSE(bingo.AddBingoEventCount(numbers, bingoError)); });
    EXPECT_EQ(bingoError, CanAddBingoEventErrorType::TABLE_ERROR);
}

// The saved start time tells one season from the next. While it equals the current start,
// InitBingoEvent keeps the board; once it differs, the level returns to 1 and the numbers are
// cleared.
TEST_F(SeasonalEventRulesTest, ANewSeasonClearsTheBoard) {
    UserSubInfo& sub = records.userSubDataInfo;
    sub.DrawEventResultSet.Add(1);
    sub.DrawEventLevel = 2;
    sub.ThanksGivingEventStartTime = GameVariables::ThanksgivingEventStartTimeTick().value();
    bingo.InitBingoEvent();
    EXPECT_EQ(sub.DrawEventLevel, 2);

    sub.ThanksGivingEventStartTime = 0;
    bingo.InitBingoEvent();
    EXPECT_EQ(sub.DrawEventLevel, 1);
    EXPECT_FALSE(bingo.HasBingEventNumber(1));
}

TEST_F(SeasonalEventRulesTest, ABoardSavedAtALevelTheTableNoLongerHasStartsOver) {
    Give(TOKEN, 2);
    UserSubInfo& sub = records.userSubDataInfo;
    // The saved start matches the current season, so what clears the board below is the level and
    // not a change of season.
    sub.ThanksGivingEventStartTime = GameVariables::ThanksgivingEventStartTimeTick().value();
    // One level above the table's last and one below its first. Both must start over at level 1,
    // since without rows a play ends in TABLE_ERROR and the board could not be filled to move on.
    for (const int level : {7, -1}) {
        sub.DrawEventLevel = level;
        sub.DrawEventResultSet.Add(1);
        bingo.InitBingoEvent();
        EXPECT_EQ(sub.DrawEventLevel, 1) << level;
        EXPECT_FALSE(bingo.HasBingEventNumber(1)) << level;
    }
    EXPECT_THAT(PlayBingo(), ElementsAre(1));
}

// The last argument is the size of the batch. It sets how many tokens must be held, here 3 * 10,
// but a call takes 10 and grants a single prize.
TEST_F(SeasonalEventRulesTest, ADrawChecksTheWholeBatchButPaysAndGrantsOne) {
    Give(GameVariables::ThanksgivingDrawEventCostId(), 30);
    records.userSubDataInfo.DrawEventNextNumberList = {4};
    int index = 0;
    SummonData prize;
    ExpectChangesMarked([&] { EXPECT_TRUE(draw.GachaDrawEvent(index, prize, drawError, 3)); });
    // The index counts from 0 while Order counts from 1, so the planted 4 finds the row of order
    // 5, which pays five items.
    EXPECT_EQ(index, 4);
    EXPECT_EQ(prize, SummonData(SummonItemType::ITEM, PRIZE, 5, 0));
    EXPECT_EQ(CountOf(GameVariables::ThanksgivingDrawEventCostId()), 20);
    EXPECT_EQ(CountOf(PRIZE), 5);
    EXPECT_TRUE(draw.HasDrawEventResult(4));
    EXPECT_EQ(draw.GetDrawEventRemainCount(), 2);

    // The 20 tokens left would pay for two draws, but the batch of three asks for 30, so nothing
    // is drawn.
    ExpectNoChange([&] { EXPECT_FALSE(draw.GachaDrawEvent(index, prize, drawError, 3)); });
    EXPECT_EQ(drawError, CanGachaDrawEventErrorType::NOT_ENOUGH_COST);
}

// The published chances are those of the roll: a row wins what lies between its threshold and the highest
// before it, and a threshold past the whole roll wins only up to its end.
TEST_F(SeasonalEventRulesTest, EachPrizesChanceIsTheShareOfTheRollThatFindsIt) {
    // Row 102 now ends where row 101 does, at 40'000, so no roll is left for it. Row 103 takes
    // over its share: 120'000 - 40'000 = 80'000, or 8 percent.
    EditRow(TableManager::DrawEventInfoTable(), 102, [](auto& row) { row.Chance = 40'000; });
    // The roll ends at 1'000'000, so the last row wins from 960'000 up to there, 4 percent,
    // however high its threshold is.
    EditRow(TableManager::DrawEventInfoTable(), 125, [](auto& row) { row.Chance = 2'000'000; });
    const std::vector<DrawEventRules::PrizeChance> chances = DrawEventRules::GetPrizeChances();
    ASSERT_EQ(chances.size(), 24u) << "the row that no roll finds is left out";
    EXPECT_EQ(chances[0].first->Id, 101);
    EXPECT_DOUBLE_EQ(chances[0].second, 4);
    EXPECT_EQ(chances[1].first->Id, 103);
    EXPECT_DOUBLE_EQ(chances[1].second, 8);
    EXPECT_DOUBLE_EQ(chances.back().second, 4);
    double total = 0;
    for (const auto& [row, percent] : chances) {
        total += percent;
    }
    // 4 for row 101, 8 for row 103 and 22 rows at 4 make 100. Counting row 125 up to its written
    // threshold would push the sum past it.
    EXPECT_DOUBLE_EQ(total, 100);
}

// With no prize rolled beforehand the draw has to roll for itself, and thresholds of 0 leave
// nothing to find. The prize must be settled before the cost is taken, or the player would pay for
// nothing.
TEST_F(SeasonalEventRulesTest, ADrawThatFindsNoPrizeTakesNothing) {
    Give(GameVariables::ThanksgivingDrawEventCostId(), 10);
    for (int order = 1; order <= 25; ++order) {
        EditRow(TableManager::DrawEventInfoTable(), 100 + order, [](auto& row) { row.Chance = 0; });
    }
    records.userSubDataInfo.DrawEventNextNumberList.clear();

    int index = 0;
    SummonData prize;
    ExpectNoChange([&] { EXPECT_FALSE(draw.GachaDrawEvent(index, prize, drawError, 1)); });
    EXPECT_EQ(drawError, CanGachaDrawEventErrorType::TABLE_ERROR);
    EXPECT_EQ(CountOf(GameVariables::ThanksgivingDrawEventCostId()), 10);
}

TEST_F(SeasonalEventRulesTest, APrizeRolledForARowThatIsGoneIsRolledAgain) {
    Give(GameVariables::ThanksgivingDrawEventCostId(), 10);
    // Valid indexes run from 0 to 24, so 25 is just past the end and -1 just before the start.
    for (const int gone : {25, -1}) {
        records.userSubDataInfo.DrawEventNextNumberList = {gone};
        records.userSubDataInfo.DrawEventPrizeSet.Clear();
        Give(GameVariables::ThanksgivingDrawEventCostId(), 10);

        // Starts outside the valid range, so the checks below fail if the draw succeeds without
        // setting it.
        int index = -1;
        SummonData prize;
        EXPECT_TRUE(draw.GachaDrawEvent(index, prize, drawError, 1)) << gone;
        EXPECT_GE(index, 0);
        EXPECT_LT(index, 25);
        // The second roll is random, so the test checks that prize and index agree instead of
        // naming a row: index 6 must come with seven items.
        EXPECT_EQ(prize, SummonData(SummonItemType::ITEM, PRIZE, index + 1, 0));
        EXPECT_EQ(CountOf(GameVariables::ThanksgivingDrawEventCostId()), 0);
    }
}

// At one and the same moment the live state refuses the draw as closed while a snapshot accepts
// it. The snapshot has its own Contents, so its lock data is set again before asking.
TEST_F(SeasonalEventRulesTest, ASnapshotDrawsUntilTheEventsShopCloses) {
    Give(GameVariables::ThanksgivingDrawEventCostId(), 10);
    TimeManager::SetServerTickByDateTime(DateTime(2020, 1, 18));
    EXPECT_FALSE(draw.CanGachaDrawEvent(drawError, 1));
    EXPECT_EQ(drawError, CanGachaDrawEventErrorType::IS_NOT_OPEN);

    auto snapshot = Snapshot();
    snapshot->Contents().SetContentsLockData(vantel::ContentsLock{});
    EXPECT_TRUE(snapshot->DrawEvent().CanGachaDrawEvent(drawError, 1));
}

// Two of three prizes are won, which still leaves room for one draw. Turning the switch off then
// closes the draw although tokens and a prize remain.
TEST_F(SeasonalEventRulesTest, TheDrawNeedsItsSwitchAndOnePrizeLeftIsEnough) {
    Give(GameVariables::ThanksgivingDrawEventCostId(), 10);
    records.userSubDataInfo.DrawEventPrizeSet = {1, 2};
    EXPECT_TRUE(draw.CanGachaDrawEvent(drawError, 1));

    Edit(shared.routineEventData, [](auto& event) { event.drawEventActivate = false; });
    EXPECT_FALSE(draw.CanGachaDrawEvent(drawError, 1));
    EXPECT_EQ(drawError, CanGachaDrawEventErrorType::IS_NOT_OPEN);
}

TEST_F(SeasonalEventRulesTest, AFirstDrawEventStartsAtLevelOneWithAPrizeRolled) {
    records.userSubDataInfo.DrawEventLevel = 0;
    records.userSubDataInfo.DrawEventNextNumberList.clear();
    draw.InitDrawEvent();
    EXPECT_EQ(records.userSubDataInfo.DrawEventLevel, 1);
    EXPECT_EQ(records.userSubDataInfo.DrawEventNextNumberList.size(), 1u);

    // A prize already waiting survives a second InitDrawEvent. Rolling again would let a player
    // change the coming prize by loading the event anew.
    records.userSubDataInfo.DrawEventNextNumberList = {7};
    draw.InitDrawEvent();
    EXPECT_THAT(records.userSubDataInfo.DrawEventNextNumberList, ElementsAre(7));
}

TEST_F(SeasonalEventRulesTest, TheDrawStopsAtItsMostPrizesUntilReset) {
    Give(GameVariables::ThanksgivingDrawEventCostId(), 100);
    for (const int won : {1, 2, 3}) {
        records.userSubDataInfo.DrawEventPrizeSet.Add(won);
    }
    // Tokens are plentiful, so the refusal comes from the three prizes won.
    EXPECT_FALSE(draw.CanGachaDrawEvent(drawError, 1));
    EXPECT_EQ(drawError, CanGachaDrawEventErrorType::NEED_TO_RESET);

    ExpectChangesMarked([&] { draw.ResetDrawEvent(); });
    EXPECT_EQ(draw.GetDrawEventRemainCount(), 3);
    // The reset rolls the next prize as well as clearing the won ones, so a draw can follow
    // without another InitDrawEvent.
    EXPECT_EQ(records.userSubDataInfo.DrawEventNextNumberList.size(), 1u);
}

// Each successful call pays the next level and leaves the count alone: 35 covers the targets 10
// and 30 in turn, where a count reduced by 10 would fall short of 30. The gold spent is not this
// event's item and adds nothing.
TEST_F(SeasonalEventRulesTest, TheUseItemLadderPaysOneLevelACall) {
    useItem.TriggerUseItemEvent(GameVariables::ThanksgivingDrawEventCostId(), 35);
    useItem.TriggerUseItemEvent(GameVariables::GoldItemId, 100);
    EXPECT_EQ(useItem.GetUseItemEventValue(USE_COST), 35);

    CanReceiveUseItemEventRewardErrorType error{};
    ExpectChangesMarked([&] { EXPECT_TRUE(useItem.ReceiveUseItemEventReward(USE_COST, error)); });
    EXPECT_TRUE(useItem.ReceiveUseItemEventReward(USE_COST, error));
    ExpectNoChange([&] { EXPECT_FALSE(useItem.ReceiveUseItemEventReward(USE_COST, error)); });
    EXPECT_EQ(error, CanReceiveUseItemEventRewardErrorType::NOT_ENOUGH_VALUE);
    EXPECT_EQ(CountOf(PRIZE), 3);
    EXPECT_TRUE(useItem.IsReceivedUseItemEventReward(2));
    EXPECT_FALSE(useItem.CanReceiveUseItemEventReward(int64_t{3}));

    // Brings the count to 60, exactly the last target, which is enough. After that the ladder has
    // no level left, and the error changes to say so.
    useItem.TriggerUseItemEvent(GameVariables::ThanksgivingDrawEventCostId(), 25);
    EXPECT_TRUE(useItem.ReceiveUseItemEventReward(USE_COST, error));
    EXPECT_FALSE(useItem.ReceiveUseItemEventReward(USE_COST, error));
    EXPECT_EQ(error, CanReceiveUseItemEventRewardErrorType::RECEIVE_ALL_REWARD);
}

// Stands in for the backend and keeps the options of each spend in call order, without running
// their callbacks. The test can then answer each spend when it likes, as taken or as refused.
struct HeldSpends : ItemServices {
    Task<> ItemConsumeAsync(int64_t, Decimal, SpendOptions options) override {
        spends.push_back(std::move(options));
        co_return;
    }

    std::vector<SpendOptions> spends;
};

// A spend that the backend counts is counted for the event once the backend has taken it, and never when
// it refuses it.
TEST_F(SeasonalEventRulesTest, AUseCountsOnlyOnceTheBackendHasTakenTheSpend) {
    const int64_t cost = GameVariables::ThanksgivingDrawEventCostId();
    // Marks the item as one whose spends go to the backend. This is what makes the two spends
    // below wait for an answer.
    shared.currencyData.Replace({{.isSync = true, .key = static_cast<int>(cost)}});
    HeldSpends& backend = services.Install<ItemServices, HeldSpends>();
    Give(cost, 100);

    ASSERT_TRUE(state.Items().UseItem(cost, 30, LogSourceType::store, {.tag = "draw"}));
    ASSERT_TRUE(state.Items().UseItem(cost, 20, LogSourceType::store, {.tag = "draw"}));
    EXPECT_EQ(useItem.GetUseItemEventValue(USE_COST), 0);
    ASSERT_EQ(backend.spends.size(), 2u);

    backend.spends[0].RunOnRefused();
    EXPECT_EQ(useItem.GetUseItemEventValue(USE_COST), 0);
    // 100 less the pending 20: the refused 30 is back in the player's hands, and the 20 is already
    // gone although its callback has not run.
    EXPECT_EQ(CountOf(cost), 80);
    backend.spends[1].RunCallback();
    EXPECT_EQ(useItem.GetUseItemEventValue(USE_COST), 20);

    // One the backend does not hear of counts at once.
    ASSERT_TRUE(state.Items().UseItem(cost, 5, LogSourceType::store));
    EXPECT_EQ(useItem.GetUseItemEventValue(USE_COST), 25);
}

// The three cases reach the limit in different ways: a spend too big for an int by itself, a sum
// that passes the top by 90, and a count already at the top. A wrapped sum would turn negative and
// take rewards out of reach.
TEST_F(SeasonalEventRulesTest, TheUseItemCountStopsAtTheTopInsteadOfFailingOrWrapping) {
    constexpr int TOP = std::numeric_limits<int>::max();
    struct Case {
        int saved;
        Decimal spent;
    };
    for (const Case& c :
         {Case{0, Decimal::Parse("5000000000")}, Case{TOP - 10, Decimal(100)}, Case{TOP, Decimal(1)}}) {
        records.userSubDataInfo.UseItemEventCountMap.Set(USE_COST, c.saved);
        useItem.TriggerUseItemEvent(GameVariables::ThanksgivingDrawEventCostId(), c.spent);
        EXPECT_EQ(useItem.GetUseItemEventValue(USE_COST), TOP) << c.saved << " + " << c.spent.ToString();
    }
}

// With a target of 0, comparing 0 spent with 0 needed would pay out. The rule still asks for
// something to have been counted.
TEST_F(SeasonalEventRulesTest, AnEmptyCountCollectsNothingEvenForAFreeLevel) {
    EditRow(TableManager::UseItemEventInfoTable(), 1, [](auto& row) { row.TargetValue = 0; });
    CanReceiveUseItemEventRewardErrorType error{};
    EXPECT_FALSE(useItem.CanReceiveUseItemEventReward(USE_COST, error));
    EXPECT_EQ(error, CanReceiveUseItemEventRewardErrorType::NOT_ENOUGH_VALUE);
}

// A reset is sold once all three levels are collected. With two collected it is refused even
// though the count has reached 60 and the price is at hand.
TEST_F(SeasonalEventRulesTest, AClimbedLadderIsBoughtAgainDearerEachTime) {
    UserSubInfo& sub = records.userSubDataInfo;
    sub.UseItemEventCountMap.Set(USE_COST, 60);
    sub.ReceivedUseItemEventMap.Set(USE_COST, 2);
    CanResetUseItemEventRewardEventErrorType error{};
    Give(RESET_COST, 10'000);
    ExpectNoChange([&] { EXPECT_FALSE(useItem.ResetUseItemEvent(USE_COST, error)); });
    EXPECT_EQ(error, CanResetUseItemEventRewardEventErrorType::IS_NOT_MAX_LEVEL);

    sub.ReceivedUseItemEventMap.Set(USE_COST, 3);
    EXPECT_EQ(useItem.GetThanksGivingResetUseItemEventCostValue(), 2500);
    // Takes the quoted 2500 and clears both the count and the level received. Keeping either would
    // let the new climb start partway or block its rewards.
    ExpectChangesMarked([&] { EXPECT_TRUE(useItem.ResetUseItemEvent(USE_COST, error)); });
    EXPECT_EQ(CountOf(RESET_COST), 7500);
    EXPECT_EQ(useItem.GetUseItemEventValue(USE_COST), 0);
    EXPECT_EQ(useItem.GetReceivedUseItemEventLevel(USE_COST), 0);

    // The price follows the number of resets already bought: 2500 for the first, 5500 after three.
    sub.ResetUseItemEventCount = 3;
    EXPECT_EQ(useItem.GetThanksGivingResetUseItemEventCostValue(), 5500);
}

TEST_F(SeasonalEventRulesTest, AClosedEventCollectsNothing) {
    Edit(shared.routineEventData, [](auto& event) { event.useItemActivate = false; });
    // Enough for every level, so the closed event is the sole reason to refuse.
    records.userSubDataInfo.UseItemEventCountMap.Set(USE_COST, 60);
    CanReceiveUseItemEventRewardErrorType error{};
    EXPECT_FALSE(useItem.CanReceiveUseItemEventReward(USE_COST, error));
    EXPECT_EQ(error, CanReceiveUseItemEventRewardErrorType::NOT_OPEN);

    useItem.ShowReceiveUseItemEventRewardErrorNotice(error);
    EXPECT_THAT(services.notices, ElementsAre(Localization::Dev(UNEXPECTED_ERROR_TEXT)));
}

// The two questions must agree when the start time cannot be read: the event is not running, and
// it counts as expired.
TEST_F(SeasonalEventRulesTest, ASeasonWhoseTimesCannotBeReadIsClosed) {
    records.userStatInfo.Level = 99;
    for (const char* written : {"", "soon"}) {
        Edit(shared.routineEventData, [written](auto& event) { event.eventStartTime = written; });
        EXPECT_FALSE(state.Contents().IsThanksGivingEventTime()) << written;
        EXPECT_TRUE(state.Contents().IsThanksGivingEventExpired(/*showNotice=*/false)) << written;
    }
}

// Without a readable start there is nothing to compare the saved season with, so it must not pass
// for a new one. Otherwise a bad setting would wipe the player's level and numbers.
TEST_F(SeasonalEventRulesTest, ASeasonWhoseStartCannotBeReadKeepsTheBoard) {
    UserSubInfo& sub = records.userSubDataInfo;
    sub.DrawEventResultSet.Add(1);
    sub.DrawEventLevel = 2;
    Edit(shared.routineEventData, [](auto& event) { event.eventStartTime = ""; });

    bingo.InitBingoEvent();
    EXPECT_EQ(sub.DrawEventLevel, 2);
    EXPECT_TRUE(bingo.HasBingEventNumber(1));
}

}  // namespace
}  // namespace ember
