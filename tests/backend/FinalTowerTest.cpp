/*
 * Checks the final tower's shared ranking, the limit that elapsed time sets on reported floors,
 * and the gems paid for first clears and sweeps. The fixture publishes a six-floor tower with
 * matching mail bundles, and the tests then save floors, read the board and compare balances.
 * Nearly all of them turn on the wall clock, because a floor is accepted only when enough time has
 * passed for the fights up to it. A second fixture repeats the setup without a generated world.
 */
#include <gmock/gmock.h>

#include "backend/LocalBackend.h"
#include "backend/routes/FinalTower.h"
#include "engine/base/Clock.h"
#include "sdk/cloud/currency/CurrencyRequests.h"
#include "sdk/cloud/final_tower/FinalTowerRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;

constexpr int WORLD_SIZE = 60;
constexpr int FLOORS = 6;
constexpr TimeSpan ONE_FIGHT = TimeSpan::FromSeconds(10);
constexpr int RED_GEM = 102;
// A floor's first clear pays ten times its number in red gems, a sweep its number.
constexpr int FIRST_CLEAR_GEMS = 10;
// The shipped day brings 3 tickets and 2 more for advertisements.
constexpr int TICKETS_A_DAY = 5;

/// The final tower's global ranking as two players and the generated world fill it.
class BackendFinalTowerTest : public BackendTest {
protected:
    // The world size is a parameter so that a derived fixture can reuse the same tables with
    // another world.
    explicit BackendFinalTowerTest(int worldSize = WORLD_SIZE) : BackendTest(worldSize) {
        // A floor's fast sweep opens every 20 boss stages. Bundles are found by their place in the table.
        std::string floors;
        // The bundle at place 0 pays nothing and only shifts the rest, so that a first-clear
        // bundle's place equals its floor. Places 1 to 6 are first clears and 7 to 12 sweeps:
        // floor 2 points to place 2 for 20 gems and to place 8 for 2.
        std::string bundles = GemBundle(0);
        for (int floor = 1; floor <= FLOORS; ++floor) {
            floors += std::string(floor > 1 ? "," : "") + R"({"floor": )" + std::to_string(floor) +
                      R"(, "fastSweepMinStage": )" + std::to_string(20 * floor) + R"(, "mailBundleId": )" +
                      std::to_string(floor) + R"(, "repeatMailBundleId": )" + std::to_string(FLOORS + floor) +
                      "}";
            bundles += "," + GemBundle(floor * FIRST_CLEAR_GEMS);
        }
        // These must follow all first-clear bundles, because repeatMailBundleId was written above
        // as FLOORS + floor.
        for (int floor = 1; floor <= FLOORS; ++floor) {
            bundles += "," + GemBundle(floor);
        }
        Publish("finalTowerDungeonData", "[" + floors + "]");
        Publish("mailBundleData", "[" + bundles + "]");
    }

    static std::string GemBundle(int gems) {
        // The bundle is JSON text inside a JSON string, so its inner quotes carry backslashes,
        // which the raw literals keep.
        return R"({"bundle": "{\"itemId\": 102, \"itemCount\": )" + std::to_string(gems) + R"(}"})";
    }

    static FinalTowerRequests Tower(const TestPlayer& player) {
        return CloudOf(player).Of<FinalTowerRequests>();
    }

    ResponseFinalTowerRank RankOf(const TestPlayer& player, int start = 0, int stop = 49) {
        return Await(Tower(player).RequestFinalTowerRank(start, stop, {}));
    }

    bool Save(const TestPlayer& player, int floor) {
        return Await(Tower(player).RequestSaveFinalTowerRank(floor, {})).successCode == 0;
    }

    // Members are initialized before the constructor's body runs, so both characters sign up
    // before the tower's tables are published.
    const TestPlayer ann = SignUp("ann");
    const TestPlayer bob = SignUp("bob");
};

TEST_F(BackendFinalTowerTest, TheWorldFillsTheBoardInOrderOfFloorsAsItGrows) {
    WallClock().Advance(TimeSpan::FromDays(20));
    const ResponseFinalTowerRank rank = RankOf(ann);
    ASSERT_EQ(rank.successCode, 0);
    ASSERT_FALSE(rank.ranking.empty());
    for (size_t place = 0; place < rank.ranking.size(); ++place) {
        const FinalTowerRankingDto& entry = rank.ranking[place];
        // Ranks count from zero, so on a page that starts at 0 the rank equals the index.
        EXPECT_EQ(entry.rank, static_cast<int>(place));
        EXPECT_TRUE(entry.isBot);
        EXPECT_FALSE(entry.nickName.empty());
        EXPECT_GE(entry.floor, 1);
        if (place > 0) {
            // Equal floors may stand next to each other; only a rise from one place to the next is
            // wrong.
            EXPECT_LE(entry.floor, rank.ranking[place - 1].floor);
        }
    }
    // Ann has saved no floor, yet her own entry is filled in, with floor 0.
    EXPECT_EQ(rank.myRanking.floor, 0);
    EXPECT_EQ(rank.myRanking.characterId, ann.characterId);
}

TEST_F(BackendFinalTowerTest, AFloorCountsOnlyAsFarAsTheTimeSinceTheLastReportAllows) {
    // No fight's time has passed since the sign-up, so even the first floor is refused.
    EXPECT_FALSE(Save(ann, 1));
    WallClock().Advance(ONE_FIGHT);
    EXPECT_TRUE(Save(ann, 1));
    // Twenty seconds after floor 1 there is time for two more fights, so floor 4 is refused and
    // floor 3 accepted. The refusal in between must not use up that time.
    WallClock().Advance(ONE_FIGHT * 2);
    EXPECT_FALSE(Save(ann, 4));
    EXPECT_TRUE(Save(ann, 3));
    EXPECT_EQ(RankOf(ann).myRanking.floor, 3);

    // A lower floor changes nothing; a floor that the tower lacks is refused.
    EXPECT_TRUE(Save(ann, 2));
    // An hour is time enough for any floor here, which leaves the tower's height as the reason for
    // the refusal.
    WallClock().Advance(TimeSpan::FromHours(1));
    EXPECT_FALSE(Save(ann, FLOORS + 1));
    EXPECT_EQ(RankOf(ann).myRanking.floor, 3);
}

TEST_F(BackendFinalTowerTest, ARepeatedFloorKeepsTheTimeSinceItWasReached) {
    WallClock().Advance(ONE_FIGHT);
    ASSERT_TRUE(Save(ann, 1));
    WallClock().Advance(ONE_FIGHT);
    // The game reports its best floor after every clear, also when it did not rise.
    EXPECT_TRUE(Save(ann, 1));
    // No time passes between the two saves. Floor 2 is accepted only because repeating floor 1 did
    // not restart the count.
    EXPECT_TRUE(Save(ann, 2));
}

TEST_F(BackendFinalTowerTest, TheFastSweepCountsTheBossStagesPassed) {
    // A stage counts the boss stages passed, plus one.
    backend->Operate([](Context& context) {
        // Floor n opens at 20 * n stages passed. Stage 20 means 19 passed and opens none, stage 21
        // means 20 and opens one, and stage 41 means 40 and opens two. The last case would reach
        // far beyond the tower and is held at its height.
        EXPECT_EQ(FinalTower::SweepableFloors(context, 20), 0);
        EXPECT_EQ(FinalTower::SweepableFloors(context, 21), 1);
        EXPECT_EQ(FinalTower::SweepableFloors(context, 41), 2);
        EXPECT_EQ(FinalTower::SweepableFloors(context, 10'000), FLOORS);
    });
}

TEST_F(BackendFinalTowerTest, EachPlayerSeesTheOtherOnTheBoard) {
    // An hour has room for 360 fights of ten seconds, so neither save is held back by time.
    WallClock().Advance(TimeSpan::FromHours(1));
    ASSERT_TRUE(Save(ann, FLOORS));
    ASSERT_TRUE(Save(bob, 2));
    // A world of 60 and two players make 62 places, 0 to 61, so the page reaches far enough to
    // hold both players.
    const ResponseFinalTowerRank rank = RankOf(bob, 0, WORLD_SIZE + 1);
    const auto entryOf = [&](int characterId) {
        return std::ranges::find(rank.ranking, characterId, &FinalTowerRankingDto::characterId);
    };
    ASSERT_NE(entryOf(ann.characterId), rank.ranking.end());
    EXPECT_EQ(entryOf(ann.characterId)->floor, FLOORS);
    EXPECT_FALSE(entryOf(ann.characterId)->isBot);
    EXPECT_EQ(entryOf(ann.characterId)->rank, entryOf(ann.characterId) - rank.ranking.begin());
    EXPECT_EQ(rank.myRanking.rank, entryOf(bob.characterId)->rank);
    EXPECT_LT(entryOf(ann.characterId)->rank, rank.myRanking.rank);
    EXPECT_EQ(rank.myRanking.floor, 2);
}

TEST_F(BackendFinalTowerTest, APageOutOfRangeOrAFloorBelowOneIsMalformed) {
    // A bad page makes the request throw, while a floor below one is answered with a failure code.
    // The three pages have a negative start, an end before the start, and too great a length.
    EXPECT_ANY_THROW(RankOf(ann, -1, 10));
    EXPECT_ANY_THROW(RankOf(ann, 10, 9));
    EXPECT_ANY_THROW(RankOf(ann, 0, 5000));
    EXPECT_FALSE(Save(ann, 0));
}

TEST_F(BackendFinalTowerTest, EachFloorThatTheBoardRisesPastPaysItsFirstClearOnce) {
    WallClock().Advance(ONE_FIGHT * 2);
    ASSERT_TRUE(Save(ann, 2));
    // Jumping straight to floor 2 pays for both floors passed: 10 + 20 = 30.
    EXPECT_EQ(Balance(ann, RED_GEM), 30) << "floors 1 and 2";
    WallClock().Advance(ONE_FIGHT);
    ASSERT_TRUE(Save(ann, 2));
    ASSERT_TRUE(Save(ann, 1));
    EXPECT_FALSE(Save(ann, 5)) << "beyond what the time allows";
    EXPECT_EQ(Balance(ann, RED_GEM), 30) << "no floor pays twice, and a refused one not at all";
    // The repeats above did not restart the time, so the ten seconds still allow one more floor.
    // It adds 30 gems to the 30 already held.
    ASSERT_TRUE(Save(ann, 3));
    EXPECT_EQ(Balance(ann, RED_GEM), 60);
}

TEST_F(BackendFinalTowerTest, ASweepPaysOnlyOnAClearedFloorAndWithinTheTicketsOfTheDays) {
    const auto sweep = [this](const TestPlayer& player, int floor) {
        return Await(CloudOf(player).Of<CurrencyRequests>().RequestGrant(CurrencyGrantSource::FinalTowerSweep,
                                                                         floor, {}))
            .IsSuccess();
    };
    EXPECT_FALSE(sweep(ann, 1)) << "no floor cleared";
    WallClock().Advance(ONE_FIGHT * 2);
    ASSERT_TRUE(Save(ann, 2));
    // The first clears have paid by now, so this is the baseline for the sweeps' gems.
    const double cleared = Balance(ann, RED_GEM);
    EXPECT_FALSE(sweep(ann, 3)) << "above the best floor";
    EXPECT_FALSE(sweep(ann, FLOORS + 1)) << "no such floor";
    for (int i = 0; i < TICKETS_A_DAY; ++i) {
        // The floors alternate 1, 2, 1, 2, 1, which gives the three ones and two twos of the sum
        // below. All five succeed only if the refused sweeps above cost no ticket.
        EXPECT_TRUE(sweep(ann, i % 2 + 1)) << i;
    }
    EXPECT_FALSE(sweep(ann, 1)) << "the day's tickets are spent";
    EXPECT_EQ(Balance(ann, RED_GEM), cleared + 3 * 1 + 2 * 2);

    // Tickets left unused may be spent on a later day.
    WallClock().Advance(TimeSpan::FromDays(2));
    // Two days bring two lots of five tickets, so ten sweeps pass and the eleventh is refused.
    for (int i = 0; i < 2 * TICKETS_A_DAY; ++i) {
        EXPECT_TRUE(sweep(ann, 1)) << i;
    }
    EXPECT_FALSE(sweep(ann, 1));
    // Bob has spent no tickets, so it is the floor he has not cleared that refuses him.
    EXPECT_FALSE(sweep(bob, 1)) << "another's floors are not the caller's";
}

/// A backend without a world, where the players alone make the board.
class BackendFinalTowerAloneTest : public BackendFinalTowerTest {
protected:
    BackendFinalTowerAloneTest() : BackendFinalTowerTest(0) {}
};

TEST_F(BackendFinalTowerAloneTest, TheFirstPlayerIsFirstOnTheBoardAndInTheOwnEntry) {
    WallClock().Advance(ONE_FIGHT);
    ASSERT_TRUE(Save(ann, 1));
    const ResponseFinalTowerRank rank = RankOf(ann);
    // Bob has signed up too, but without a saved floor he takes no place on the board.
    ASSERT_EQ(rank.ranking.size(), 1u);
    EXPECT_EQ(rank.myRanking.rank, 0);
    EXPECT_EQ(rank.myRanking.floor, 1);
    EXPECT_EQ(RankOf(bob).myRanking.floor, 0);
}

}  // namespace
}  // namespace ember::backend
