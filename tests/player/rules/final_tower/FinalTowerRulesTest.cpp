/*
 * Covers the tower's floors: paying for a clear, sweeping a floor many times, the fast sweep over
 * a range of floors and the daily ticket top-up. A fake item service stands in for the backend: it
 * records spends without answering them, so a test settles each one by hand, and it accepts a set
 * number of sweep reports. Sweeps are reported first, then paid for, then rewarded, and much of
 * the code here checks that order through ticket and reward counts. Floors are passed as indexes
 * from zero, while the rows and the reports use numbers from one.
 */
#include "engine/base/Clock.h"
#include "player/rules/final_tower/FinalTowerRules.h"
#include "player/rules/items/ItemServices.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/DungeonRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

constexpr int64_t TICKET = FinalTowerRules::TICKET_ITEM_ID;
constexpr int64_t RED_GEM = 102;
constexpr int64_t GOLD = 100;
// An index, so this is the eighth floor.
constexpr int DEAR_FLOOR = 7;

struct FakeItemServices : ItemServices {
    // Keeps the spend and returns without running either callback, so the spend stays undecided
    // until a test calls RunCallback or RunOnRefused.
    Task<> ItemConsumeAsync(int64_t, Decimal, SpendOptions options) override {
        spends.push_back(std::move(options));
        co_return;
    }

    Task<bool> ReportGrantFirst(vantel::CurrencyGrantSource source, int64_t id) override {
        // A refused report is not recorded, so `grants` holds just the accepted ones and its size
        // is the running count.
        if (grants.size() >= countsAtMost) {
            co_return false;
        }
        grants.emplace_back(source, id);
        co_return true;
    }

    /// The grants that the backend counted, of which it counts no more than so many.
    std::vector<std::pair<vantel::CurrencyGrantSource, int64_t>> grants;
    size_t countsAtMost = SIZE_MAX;
    std::vector<SpendOptions> spends;
};

/// The shipped floors: a ticket each; the first six pay 50 red gems and 2,000,000 gold, their sweeps a fifth.
/// The eighth costs three tickets.
class FinalTowerRulesTest : public PlayerTest {
protected:
    FinalTowerRulesTest() {
        Edit(shared.finalTowerDungeonData, [](auto& rows) { rows[DEAR_FLOOR].enterCostValue = 3; });
        // The seventh floor's first clear gives a ticket too.
        Edit(shared.mailBundleData, [](auto& rows) {
            rows[38].bundleGroup =
                R"([{"itemId": 102, "itemCount": 100}, {"itemId": 20250, "itemCount": 1}])";
        });
        // Has to follow the edit above, or the cache would still hold the bundle as it was before.
        MailbundleManager::InitMailBundleCache(&shared.mailBundleData.Rows());
    }

    std::optional<FinalTowerRules::SweepOutcome> Sweep(int floorIndex, int64_t count) {
        return Await(tower.Sweep(floorIndex, count));
    }

    FinalTowerRules& tower = state.Rule<FinalTowerRules>();
    FakeItemServices& outside = services.Install<ItemServices, FakeItemServices>();
};

TEST_F(FinalTowerRulesTest, AClearIsPaidWithTheCostOfTheFloorEnteredBeforeItsRewardIsGiven) {
    Give(TICKET, 2);
    // Two tickets against a cost of three: the clear is refused whole, with no partial payment and
    // no reward.
    ExpectNoChange([&] { EXPECT_FALSE(tower.PayAndRewardClear(DEAR_FLOOR)); });
    EXPECT_EQ(CountOf(RED_GEM), 0);

    std::optional<std::vector<DropItemData>> rewards;
    ExpectChangesMarked([&] { rewards = tower.PayAndRewardClear(0); });
    ASSERT_TRUE(rewards);
    EXPECT_EQ(CountOf(TICKET), 1);
    EXPECT_EQ(CountOf(RED_GEM), 50);
    EXPECT_EQ(CountOf(GOLD), 2'000'000);
    ASSERT_EQ(rewards->size(), 2u);
    EXPECT_EQ((*rewards)[0].ItemId, RED_GEM);
}

TEST_F(FinalTowerRulesTest, AFloorIsClampedIntoTheTable) {
    EXPECT_EQ(tower.FloorCount(), 30);
    // -4 becomes the first index and 99 the last, 29, whose row carries the number 30.
    EXPECT_EQ(tower.FloorRow(-4).floor, 1);
    EXPECT_EQ(tower.FloorRow(99).floor, 30);
    EXPECT_EQ(tower.FloorStageId(99), tower.FloorStageId(29));
    EXPECT_NE(tower.FloorStageId(0), tower.FloorStageId(1));
    Give(TICKET, 2);
    EXPECT_TRUE(tower.CanPayFloor(0));
    EXPECT_FALSE(tower.CanPayFloor(DEAR_FLOOR));
}

TEST_F(FinalTowerRulesTest, TicketsBeyondThirtyTwoBitsAllCountForSweeps) {
    // Above INT_MAX (2,147,483,647); squeezed into a signed 32-bit count, it would turn negative
    // and no sweep could be paid.
    const int64_t many = 3'000'000'000;
    Give(TICKET, many);

    const std::optional<FinalTowerRules::SweepOutcome> outcome = Sweep(0, 3);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->swept, 3);
    EXPECT_EQ(CountOf(TICKET), many - 3);
    // Three sweeps at 10 red gems and 500,000 gold each.
    EXPECT_EQ(CountOf(RED_GEM), 30);
    EXPECT_EQ(CountOf(GOLD), 1'500'000);
}

TEST_F(FinalTowerRulesTest, ASweepGoesNoFurtherThanTheMostAtOnceHoweverManyTicketsAreHeld) {
    Give(TICKET, 3'000'000'000);
    EXPECT_EQ(tower.MaxSweepCount(), FinalTowerRules::MOST_SWEEPS_AT_ONCE);
    // One more than the limit is refused outright instead of being cut down to it, and no report
    // goes out.
    ExpectNoChange([&] { EXPECT_FALSE(Sweep(0, FinalTowerRules::MOST_SWEEPS_AT_ONCE + 1)); });
    EXPECT_TRUE(outside.grants.empty());
    ASSERT_TRUE(Sweep(0, FinalTowerRules::MOST_SWEEPS_AT_ONCE));
    // Each sweep has a report of its own, so the limit also bounds the calls made in one go.
    EXPECT_EQ(outside.grants.size(), static_cast<size_t>(FinalTowerRules::MOST_SWEEPS_AT_ONCE));
}

TEST_F(FinalTowerRulesTest, EachSweepIsReportedToTheBackendByItsFloorsNumberAndAClearIsNot) {
    Give(TICKET, 5);
    ASSERT_TRUE(Sweep(1, 3));
    ASSERT_TRUE(tower.PayAndRewardClear(0));
    // The sweep was on index 1, and it is reported as floor number 2. The clear that followed adds
    // no report.
    const std::pair sweep{vantel::CurrencyGrantSource::FinalTowerSweep, int64_t{2}};
    EXPECT_THAT(outside.grants, testing::ElementsAre(sweep, sweep, sweep));
}

TEST_F(FinalTowerRulesTest, AnEntryInACurrencyThatTheBackendCountsGrantsOnlyOnceItAgrees) {
    constexpr int64_t DEMON_GEM = 20007;
    // The floor's price moves to a currency that is spent through the item service, unlike the
    // ticket.
    Edit(shared.finalTowerDungeonData, [](auto& rows) { rows[0].enterCostId = DEMON_GEM; });
    Give(DEMON_GEM, 5);
    ASSERT_TRUE(tower.PayAndRewardClear(0));
    ASSERT_TRUE(Sweep(0, 2));
    ASSERT_EQ(outside.spends.size(), 2u);
    EXPECT_EQ(CountOf(RED_GEM), 0);
    // The price leaves at once, 1 for the clear and 2 for the sweeps, while the rewards wait for
    // the answer.
    EXPECT_EQ(CountOf(DEMON_GEM), 2);

    outside.spends[0].RunCallback();
    EXPECT_EQ(CountOf(RED_GEM), 50);
    // A refusal gives back the 2 paid for the sweeps, so 2 becomes 4, and their reward never
    // arrives.
    outside.spends[1].RunOnRefused();
    EXPECT_EQ(CountOf(RED_GEM), 50);
    EXPECT_EQ(CountOf(DEMON_GEM), 4);
    EXPECT_EQ(outside.grants.size(), 2u) << "the sweeps are counted before they are paid for";
}

TEST_F(FinalTowerRulesTest, OnlyTheSweepsThatTheBackendCountedArePaidForAndGiven) {
    Give(TICKET, 5);
    outside.countsAtMost = 0;
    ExpectNoChange([&] {
        const std::optional<FinalTowerRules::SweepOutcome> refused = Sweep(0, 3);
        // An outcome with nothing swept, not an empty optional: the sweep was allowed and
        // affordable, but the backend counted none of it.
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->swept, 0);
        EXPECT_TRUE(refused->isRefused);
        EXPECT_TRUE(refused->rewards.empty());
    });

    // Reports one and two pass and the third is refused, so two tickets go (5 to 3) and two sweeps
    // pay 2 * 10 red gems.
    outside.countsAtMost = 2;
    const std::optional<FinalTowerRules::SweepOutcome> some = Sweep(0, 3);
    ASSERT_TRUE(some);
    EXPECT_EQ(some->swept, 2);
    EXPECT_TRUE(some->isRefused);
    EXPECT_EQ(CountOf(TICKET), 3);
    EXPECT_EQ(CountOf(RED_GEM), 20);
    ASSERT_FALSE(some->rewards.empty());
    EXPECT_EQ(some->rewards[0].ItemCount, 20);
}

TEST_F(FinalTowerRulesTest, ASweepThatTheTicketsCannotPayChangesNothing) {
    Give(TICKET, 2);
    ExpectNoChange([&] { EXPECT_FALSE(Sweep(0, 3)); });
    // A single sweep of this floor costs three tickets, so two don't cover it.
    ExpectNoChange([&] { EXPECT_FALSE(Sweep(DEAR_FLOOR, 1)); });
    // A count below one sweeps once, as the count shown does, and an empty reward is left out.
    const std::vector<DropItemData> once = tower.SweepRewards(0, 0);
    ASSERT_EQ(once.size(), 2u);
    EXPECT_EQ(once[0].ItemCount, 10);
}

TEST_F(FinalTowerRulesTest, AFastSweepSumsEachRewardOnceAndNeverGivesATicket) {
    const std::vector<DropItemData> rewards = tower.FastSweepRewards(0, 6);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].ItemId, RED_GEM);
    // The range includes index 6: six floors pay 50 red gems each and the seventh adds 100, giving
    // 400 in one entry. The seventh floor's ticket is left out, so a sweep can't pay for further
    // entries.
    EXPECT_EQ(rewards[0].ItemCount, 6 * 50 + 100);
    EXPECT_EQ(rewards[1].ItemId, GOLD);
    EXPECT_EQ(rewards[1].ItemCount, 6 * 2'000'000);
    // -1 means that no floor can be fast swept yet.
    EXPECT_EQ(tower.FastSweepFloor(0), -1);
}

TEST_F(FinalTowerRulesTest, TheLastFloorThatTheAdventureAllowsIsTheFastSweepsFloor) {
    Edit(shared.finalTowerDungeonData, [](auto& rows) {
        rows[0].fastSweepMinStage = 0;
        rows[1].fastSweepMinStage = 0;
    });
    EXPECT_EQ(tower.FastSweepFloor(0), 1);
    // The search doesn't go below the floor it is given: floors 0 and 1 are allowed, but starting
    // from 2 there is nothing to find.
    EXPECT_EQ(tower.FastSweepFloor(2), -1);
}

TEST_F(FinalTowerRulesTest, TheTicketsAreToppedUpOnceADayAndNeverLowered) {
    EXPECT_TRUE(tower.ChargeDailyTickets());
    EXPECT_EQ(CountOf(TICKET), 3);
    // Emptied on the same day, the tickets stay at 0: the day's charge is used up, however few are
    // held.
    Give(TICKET, 0);
    EXPECT_FALSE(tower.ChargeDailyTickets());
    EXPECT_EQ(CountOf(TICKET), 0);

    Give(TICKET, 5);
    WallClock().Advance(TimeSpan::FromDays(1));
    // The charge succeeds, yet 5 stays 5, because it fills up to 3 and adds nothing beyond that.
    EXPECT_TRUE(tower.ChargeDailyTickets());
    EXPECT_EQ(CountOf(TICKET), 5);
}

}  // namespace
}  // namespace ember
