/*
 * Tests two dungeons that limit their rewards by day, the soul tower and the ego dungeon. Each
 * fixture publishes small tables, signs up a player and wraps the requests in helpers, and the
 * tests compare the state read back after accepted and refused requests. Progress stays when the
 * day changes while the daily counts start over, which the tests reach by moving the shared clock.
 */
#include <gmock/gmock.h>

#include <limits>

#include "backend/common/Currencies.h"
#include "engine/base/Clock.h"
#include "sdk/cloud/ego/EgoRequests.h"
#include "sdk/cloud/soul/SoulRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;
using testing::FieldsAre;

constexpr int KEY = 20130;
constexpr int SHARD = 20160;

/// Three soul tower floors, each paying shards by its bundle; two tries of each kind a day.
class BackendSoulTowerTest : public BackendTest {
protected:
    BackendSoulTowerTest() {
        Publish("currencyData", R"([{"key": 20130, "isSync": true}, {"key": 20160, "isSync": true}])");
        Publish("mailBundleData", R"([{"id": 0, "bundle": "{\"itemId\":20160,\"itemCount\":5}"},
                                     {"id": 1, "bundle": "{\"itemId\":20160,\"itemCount\":7}"}])");
        Publish("soulTowerDungeonData", R"([{"id": 0, "mailBundleId": 0}, {"id": 1, "mailBundleId": 1},
                                           {"id": 2, "mailBundleId": 1}])");
        Publish("soulConstData", R"({"freeTryCount": 2, "adTryCount": 2, "dungeonCostId": 20130})");
    }

    // The three counts are free tries, advertised tries and keys, in that order.
    ResponseSoulDungeonClear Clear(std::vector<int> playCount, int floor) {
        return Await(souls.SoulDungeonClear(playCount, floor, {}));
    }

    // The matched fields are the free tries left, the advertised tries left and the last floor
    // cleared, with -1 before any floor.
    SoulDungeonDto Status() { return *Await(souls.GetSoulList({})).dungeonStatus; }

    int64_t Held(int key) {
        int64_t held = 0;
        backend->Operate([&](Context& context) {
            for (const CurrencyKeyValue& balance : Currencies::Of(context, ann.characterId).list) {
                held = balance.key == key ? static_cast<int64_t>(balance.value) : held;
            }
        });
        return held;
    }

    const TestPlayer ann = SignUp("ann");
    // Built from ann, so it has to be declared after her: members are initialised in the order of
    // their declaration.
    const SoulRequests souls = CloudOf(ann).Of<SoulRequests>();
};

TEST_F(BackendSoulTowerTest, AClimbPaysEachFloorAndASweepRepeatsTheLastOneCleared) {
    EXPECT_THAT(Status(), FieldsAre(2, 2, -1));
    const ResponseSoulDungeonClear first = Clear({1, 0, 0}, 0);
    ASSERT_TRUE(first.IsSuccess());
    EXPECT_THAT(*first.dungeonStatus, FieldsAre(1, 2, 0));
    ASSERT_EQ(first.receivedBundles.size(), 1u);
    EXPECT_EQ(first.receivedBundles[0].itemCount, 5);

    // This form takes a single kind of try instead of a list. Kind 0 is the free one, and it uses
    // the second free try of the day.
    EXPECT_TRUE(Await(souls.SoulDungeonClear(0, 1, {})).IsSuccess());
    const ResponseSoulDungeonClear sweep = Clear({0, 2, 0}, 1);
    ASSERT_TRUE(sweep.IsSuccess());
    // Two sweeps of floor 1 arrive as one entry of 2 * 7 shards, not as two entries of 7.
    EXPECT_EQ(sweep.receivedBundles[0].itemCount, 14);
    EXPECT_THAT(Status(), FieldsAre(0, 0, 1));
    EXPECT_EQ(Held(SHARD), 5 + 7 + 14);
}

TEST_F(BackendSoulTowerTest, RefusedClearsChangeNothing) {
    EXPECT_TRUE(Clear({1, 0, 0}, 0).IsSuccess());
    // Each attempt starts from one cleared floor, 1 free and 2 advertised tries and 5 shards. A
    // refused request must leave all of this alone, so the attempts do not affect each other. The
    // negative count adds up to 1 play, so checking the sum alone would let it through.
    const struct {
        const char* what;
        std::vector<int> playCount;
        int floor;
    } refused[] = {
        {"a floor beyond the next", {1, 0, 0}, 2},
        {"a new floor fought twice", {2, 0, 0}, 1},
        {"more free tries than are left", {2, 0, 0}, 0},
        {"keys that are not held", {0, 0, 1}, 0},
        {"a floor that does not exist", {1, 0, 0}, 3},
        {"nothing played", {0, 0, 0}, 0},
        {"a negative count", {2, -1, 0}, 0},
        {"two counts", {1, 0}, 0},
    };
    for (const auto& attempt : refused) {
        SCOPED_TRACE(attempt.what);
        EXPECT_FALSE(Clear(attempt.playCount, attempt.floor).IsSuccess());
        EXPECT_THAT(Status(), FieldsAre(1, 2, 0));
        EXPECT_EQ(Held(SHARD), 5);
    }
}

TEST_F(BackendSoulTowerTest, KeysPayForSweepsAndTheTriesComeBackAtKoreanMidnight) {
    backend->Operate([&](Context& context) { Currencies::Add(context, ann.characterId, KEY, 3); });
    EXPECT_TRUE(Clear({1, 0, 0}, 0).IsSuccess());
    // Mixes all three kinds in one request of six sweeps. Each key pays for one, so the 3 held are
    // used up.
    EXPECT_TRUE(Clear({1, 2, 3}, 0).IsSuccess());
    EXPECT_EQ(Held(KEY), 0);
    EXPECT_THAT(Status(), FieldsAre(0, 0, 0));

    // A whole day crosses midnight whatever the hour at the start. The tries return to 2 and 2,
    // but the cleared floor stays 0.
    WallClock().Advance(TimeSpan::FromDays(1));
    EXPECT_THAT(Status(), FieldsAre(2, 2, 0));
}

/// Three ego dungeon levels, the third opening on the server's fifth day.
class BackendEgoDungeonTest : public BackendTest {
protected:
    BackendEgoDungeonTest() {
        Publish("currencyData", R"([{"key": 20160, "isSync": true}])");
        Publish("egoConstData", R"({"rewardCostKey": 20160, "freeRewardCount": 1, "adRewardCount": 2})");
        Publish("egoDungeonData", R"([{"id": 0, "level": 1, "clearRewardAmount": 10, "dailyRewardAmount": 3},
                                     {"id": 1, "level": 2, "clearRewardAmount": 20, "dailyRewardAmount": 4},
                                     {"id": 2, "level": 3, "clearRewardAmount": 30, "serverCreatedTimeLock": 5}])");
    }

    EgoDungeonDto State() { return Await(egos.GetEgoDungeon({})); }

    // The two counts are free rewards and advertised ones, and the list must hold both.
    ResponseEgoDungeonClear Receive(std::vector<int> counts) {
        return Await(egos.EgoDungeonDailyRewardReceive(counts, {}));
    }

    const TestPlayer ann = SignUp("ann");
    const EgoRequests egos = CloudOf(ann).Of<EgoRequests>();
};

TEST_F(BackendEgoDungeonTest, LevelsAreClearedInTurnFromTheDayTheyOpen) {
    // There is no daily reward before a first level is cleared. Requests name the level, which
    // starts at 1, and not the row's id.
    EXPECT_FALSE(Receive({1, 0}).IsSuccess());
    EXPECT_FALSE(Await(egos.EgoDungeonClear(2, {})).IsSuccess());
    EXPECT_EQ(Await(egos.EgoDungeonClear(1, {})).rewardAmount, 10);
    EXPECT_EQ(Await(egos.EgoDungeonClear(2, {})).maxClearLevel, 2);
    EXPECT_FALSE(Await(egos.EgoDungeonClear(2, {})).IsSuccess());
    // Level 2 is cleared, so the order is right and the refusal comes from the day on which level
    // 3 opens.
    EXPECT_FALSE(Await(egos.EgoDungeonClear(3, {})).IsSuccess());

    WallClock().Advance(TimeSpan::FromDays(5));
    EXPECT_TRUE(Await(egos.EgoDungeonClear(3, {})).IsSuccess());
    EXPECT_FALSE(Await(egos.EgoDungeonClear(4, {})).IsSuccess());
    EXPECT_EQ(State().maxClearLevel, 3);
}

TEST_F(BackendEgoDungeonTest, TheDailyRewardIsTakenWithinTheDaysCountsAndComesBackAtMidnight) {
    ASSERT_TRUE(Await(egos.EgoDungeonClear(1, {})).IsSuccess());
    EXPECT_FALSE(Receive({2, 0}).IsSuccess());
    EXPECT_FALSE(Receive({0, 0}).IsSuccess());
    EXPECT_FALSE(Receive({1}).IsSuccess());
    const ResponseEgoDungeonClear taken = Receive({1, 2});
    // Three rewards in one request, 1 free and 2 advertised, at the 3 that level 1 pays each day.
    EXPECT_EQ(taken.rewardAmount, 9);
    EXPECT_THAT(std::tuple(taken.freeRewardedCount, taken.adRewardedCount), FieldsAre(1, 2));
    EXPECT_FALSE(Await(egos.EgoDungeonDailyRewardReceive(1, {})).IsSuccess());

    WallClock().Advance(TimeSpan::FromDays(1));
    EXPECT_THAT(std::tuple(State().freeRewardedCount, State().adRewardedCount), FieldsAre(0, 0));
    EXPECT_TRUE(Await(egos.EgoDungeonDailyRewardReceive(1, {})).IsSuccess());
    EXPECT_EQ(State().lastClearLevel, 1);
}

TEST_F(BackendEgoDungeonTest, ARewardCountPastWhatIsLeftTodayIsRefusedHoweverLarge) {
    ASSERT_TRUE(Await(egos.EgoDungeonClear(1, {})).IsSuccess());
    ASSERT_TRUE(Receive({1, 1}).IsSuccess());
    // One reward of each kind is already taken, so adding this number to the count would overflow
    // an int. A sum wrapped to a negative value would pass a limit check, which is why the refusal
    // matters.
    const int huge = std::numeric_limits<int>::max();
    EXPECT_FALSE(Receive({huge, 0}).IsSuccess());
    EXPECT_FALSE(Receive({0, huge}).IsSuccess());
    EXPECT_THAT(std::tuple(State().freeRewardedCount, State().adRewardedCount), FieldsAre(1, 1));
}

TEST_F(BackendEgoDungeonTest, TheBoardRanksByTheHighestLevel) {
    const TestPlayer bob = SignUp("bob");
    ASSERT_TRUE(Await(egos.EgoDungeonClear(1, {})).IsSuccess());
    const EgoRequests bobs = CloudOf(bob).Of<EgoRequests>();
    ASSERT_TRUE(Await(bobs.EgoDungeonClear(1, {})).IsSuccess());
    ASSERT_TRUE(Await(bobs.EgoDungeonClear(2, {})).IsSuccess());

    const EgoDungeonRankingDto board = Await(bobs.GetEgoDungeonRanking({}));
    ASSERT_EQ(board.ranking.size(), 2u);
    // Bob signs up and plays after ann, so only his higher level can put him first. Ranks count
    // from 0.
    EXPECT_EQ(board.ranking[0].characterId, bob.characterId);
    EXPECT_EQ(board.ranking[0].score, 2);
    EXPECT_EQ(board.myRanking->rank, 0);
}

}  // namespace
}  // namespace ember::backend
