/*
 * Tests the two arenas, the seasonal one with its groups and tiers and the server arena with its
 * proposed opponents, along with the content shop and the mission pass where they meet them. Two
 * signed-up players act through the client's cloud requests against tables that the fixture
 * publishes, and few tests step inside the backend. Time drives nearly everything: the tests move
 * the wall clock to turn seasons, to let a fight last long enough to be believed and to renew
 * daily limits. A fight is a start followed by a report of the winner, and the order of these
 * calls and the time between them decide the outcome.
 */
#include <gmock/gmock.h>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "engine/base/Clock.h"
#include "engine/platform/DataFolder.h"
#include "sdk/cloud/arena/ArenaRequests.h"
#include "sdk/cloud/content_shop/ContentShopRequests.h"
#include "sdk/cloud/mail/MailRequests.h"
#include "sdk/cloud/mission_pass/MissionPassRequests.h"
#include "tables/shared/ArenaRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/BackendTest.h"
#include "tests/support/ServedMissions.h"

namespace ember::backend {
namespace {

using namespace vantel;
using testing::Contains;
using testing::Field;
using testing::SizeIs;

constexpr int WORLD_SIZE = 60;
// Equals maxGroupPeopleCount in the tiers that the fixture publishes; change both together.
constexpr int GROUP_SIZE = 6;
constexpr int RED_GEM = 102;
// Stands where a start names the currency that pays for the try, so -1 means that none does.
constexpr int FREE_TRY = -1;
// Mirrors dailyFreeTryCount in the published constants.
constexpr int FREE_TRIES = 2;
// The first entry of dailyRedGemTryCosts, so the price of the day's first paid try.
constexpr int PAID_PRICE = 50;
// The bundle of tier 0, in which both players begin.
constexpr int TIER_REWARD_BUNDLE = 2;
/// Past the end of the mail bundles' table.
constexpr int NO_SUCH_BUNDLE = 99;
constexpr int START_POINT = 1000;
// This and the loss below repeat the one row in each of the two published score rule tables.
constexpr int WIN_SCORE = 20;
constexpr int LOSE_SCORE = 15;
// Mirrors seasonDurationDay, so one such step lands in the following season from any moment of the
// current one.
constexpr TimeSpan SEASON = TimeSpan::FromDays(7);
/// As long as a fight between two players takes.
constexpr TimeSpan FIGHT = TimeSpan::FromSeconds(40);
/// Far beyond a new character.
constexpr int LATE_STAGE = 2500;
constexpr int STRONGEST_STAGE = 9000;
// Used together with the next constant: ann claims this stage, bob is put at that one, and the
// claim must not count in full.
constexpr int CLAIMED_STAGE = 9'999;
constexpr int OPPONENT_STAGE = 2'988;
/// Just past the lead-in of a fight.
constexpr TimeSpan QUICK_FIGHT = TimeSpan::FromSeconds(3.2);

/// The arena and the server arena as two players and the generated world play them.
class BackendArenaTest : public BackendTest {
protected:
    // Both players are members and sign up before this body runs; the tables reach them
    // afterwards. Publishing a key again in a test replaces the rows given here.
    BackendArenaTest() : BackendTest(WORLD_SIZE) {
        Publish("arenaConstData",
                R"({"dailyFreeTryCount": 2, "dailyRedGemTryCosts": [50, 80], "seasonDurationDay": 7})");
        // Two tiers are enough to show a move up and a stop at the top. They pay different
        // bundles, 2 and 3, so a reward tells which tier it was paid for.
        Publish("arenaTierData", R"([{"id": 0, "tier": 0, "mailBundleId": 2, "maxGroupPeopleCount": 6,
                                     "promotionRatio": 0.5},
                                    {"id": 1, "tier": 1, "mailBundleId": 3, "maxGroupPeopleCount": 6,
                                     "promotionRatio": 0.5, "demotionRatio": 0.2}])");
        // With a single row at -1000, fights between players near 1000 points move 20 for a win
        // and 15 for a loss, whatever the exact difference.
        Publish("arenaScoreRuleData", R"([{"diffScore": -1000, "winScore": 20, "loseScore": 15}])");
        Publish("serverArenaScoreRuleData", R"([{"diffScore": -1000, "winScore": 20, "loseScore": 15}])");
        // Limits of one make the second free use within a day a refusal. The key and amount lists
        // go together by position: a refresh costs 30 of currency 102 and a ticket 40.
        Publish("serverArenaConstData", R"({"adTicketCountLimit": 1, "dailyFreeTryCountLimit": 1,
                                           "freeRefreshCountLimit": 1, "refreshCurrencyKeys": [102],
                                           "refreshCurrencyAmounts": [30], "ticketPriceKeys": [102],
                                           "ticketPriceAmounts": [40]})");
        Publish("currencyData", R"([{"key": 102, "isSync": true}])");
    }

    static ArenaRequests Arena(const TestPlayer& player) { return CloudOf(player).Of<ArenaRequests>(); }

    // Asking is not without effect: a newcomer's first look also puts the player down for the next
    // season, as a test below shows.
    ResponseGetArenaStatus StatusOf(const TestPlayer& player) {
        return Await(Arena(player).GetArenaStatus({}));
    }

    /// Both apply, and the next season places them.
    void JoinNextSeason() {
        // A failed ASSERT leaves this helper but not the test that called it, so a test would go
        // on with players who never joined.
        ASSERT_TRUE(Await(Arena(ann).ArenaSeasonJoin({})).IsSuccess());
        ASSERT_TRUE(Await(Arena(bob).ArenaSeasonJoin({})).IsSuccess());
        WallClock().Advance(SEASON);
    }

    /// Ann fights her opponent for a while and reports the winner.
    ResponseArenaBattleEnd FightAndEnd(int opponent, int winner) {
        // The clock moves before the report, because a win reported too soon after the start is
        // turned into a loss. The winner is given as a character id.
        WallClock().Advance(FIGHT);
        return Await(Arena(ann).ArenaBattleEnd(opponent, winner, {}));
    }

    // The same for the server arena, where the fight is named by the uuid from its start and not
    // by the opponent.
    ResponseArenaBattleEnd FightAndFinish(const std::string& recordUuid, int winner) {
        WallClock().Advance(FIGHT);
        return Await(Arena(ann).RequestServerArenaBattleFinish(recordUuid, winner, {}));
    }

    // Adds the gems directly inside the backend, so a test can give exactly the price and no
    // purchase or reward is involved.
    void GiveGems(const TestPlayer& player, int amount) {
        backend->Operate(
            [&](Context& context) { Currencies::Add(context, player.characterId, RED_GEM, amount); });
    }

    // Tests compare two counts around an action, so mail already waiting makes no difference.
    size_t MailCountOf(const TestPlayer& player) {
        return Await(CloudOf(player).Of<MailRequests>().GetMailList(100, {}))->receivableMails.size();
    }

    // Members are initialized in this order, so ann's account is made before bob's, and both exist
    // before the fixture's constructor publishes its tables.
    const TestPlayer ann = SignUp("ann");
    const TestPlayer bob = SignUp("bob");
};

TEST_F(BackendArenaTest, PlayersWhoApplyMeetInOneGroupOfTheNextSeasonFilledByTheWorld) {
    ASSERT_TRUE(Await(Arena(ann).ArenaSeasonJoin({})).IsSuccess());
    // An application alone changes the request flag; taking part begins when the season turns.
    EXPECT_FALSE(StatusOf(ann).isJoinSeason);
    EXPECT_TRUE(StatusOf(ann).isRequestJoin);
    // An application that is already waiting is not accepted a second time.
    EXPECT_FALSE(Await(Arena(ann).ArenaSeasonJoin({})).IsSuccess());
    ASSERT_TRUE(Await(Arena(bob).ArenaSeasonJoin({})).IsSuccess());
    WallClock().Advance(SEASON);

    const ResponseGetArenaStatus status = StatusOf(ann);
    EXPECT_TRUE(status.isJoinSeason);
    EXPECT_FALSE(status.isRequestJoin);
    EXPECT_EQ(status.myInfo->point, START_POINT);
    EXPECT_EQ(status.myInfo->leftFreeTryCount, FREE_TRIES);
    // Two prices are published for paid tries, and each stands for one try.
    EXPECT_EQ(status.myInfo->leftRedGemTryCount, 2);

    // From rank 0 to -1 asks for the whole group; the last check asks for ranks 1 to 2, both
    // included, and gets two entries.
    const ResponseGetArenaRank rank = Await(Arena(ann).GetArenaRank(0, -1, {}));
    ASSERT_TRUE(rank.IsSuccess());
    // Ann and bob fill two of the six places, and characters of the generated world take the other
    // four.
    EXPECT_THAT(rank.ranking, SizeIs(GROUP_SIZE));
    EXPECT_THAT(rank.ranking, Contains(Field(&ArenaRankingData::characterId, bob.characterId)));
    EXPECT_EQ(rank.myRanking.characterId, ann.characterId);
    // Equal group ids show that the two really share a group, not just a tier.
    EXPECT_EQ(StatusOf(bob).myInfo->groupId, status.myInfo->groupId);
    EXPECT_THAT(Await(Arena(ann).GetArenaRank(1, 2, {})).ranking, SizeIs(2));
}

// The join button is offered to the expelled alone, so a newcomer who opens the arena is placed unasked.
TEST_F(BackendArenaTest, ANewcomerWhoLooksAtTheArenaTakesPartFromTheNextSeason) {
    // The first look has already recorded the application when its answer is built, so the flag is
    // set at once and the explicit join after it is refused as a repeat.
    const ResponseGetArenaStatus first = StatusOf(ann);
    EXPECT_FALSE(first.isJoinSeason);
    EXPECT_TRUE(first.isRequestJoin);
    EXPECT_FALSE(Await(Arena(ann).ArenaSeasonJoin({})).IsSuccess());
    WallClock().Advance(SEASON);

    const ResponseGetArenaStatus placed = StatusOf(ann);
    EXPECT_TRUE(placed.isJoinSeason);
    EXPECT_FALSE(placed.isRequestJoin);
    EXPECT_EQ(placed.myInfo->point, START_POINT);
}

// Games on their own clocks share a backend whose clock alone turns the seasons: started a season ahead, it
// places both newcomers in the season that follows, for both at once.
TEST_F(BackendArenaTest, ABackendStartedAheadOfTheClockTurnsTheSeasonForEveryPlayer) {
    // These two calls matter for more than their result: they put both newcomers down for the next
    // season before the backend stops.
    EXPECT_FALSE(StatusOf(ann).isJoinSeason);
    EXPECT_FALSE(StatusOf(bob).isJoinSeason);
    // The old backend is destroyed before the new one opens the same data folder, so the two never
    // hold it together.
    backend.reset();
    backend.emplace(
        BackendOptions{.dataFolder = DataFolder::Path(), .worldSize = WORLD_SIZE, .clockAhead = SEASON});

    const ResponseGetArenaStatus status = StatusOf(ann);
    EXPECT_TRUE(status.isJoinSeason);
    // The test's own clock has not moved, so a season that has begun for the backend still starts
    // in the future here. This proves that the backend's clock turned it.
    EXPECT_GT(DateTime::Parse(status.seasonInfo->startTime), Clock::UtcNow());
    EXPECT_EQ(StatusOf(bob).myInfo->groupId, status.myInfo->groupId);
}

TEST_F(BackendArenaTest, AFinishedChallengeMovesBothPlayersAndLeavesTheDefenderARecord) {
    JoinNextSeason();
    ASSERT_TRUE(Await(Arena(ann).ArenaBattleStart(bob.characterId, FREE_TRY, {})).IsSuccess());
    const ResponseArenaBattleEnd end = FightAndEnd(bob.characterId, ann.characterId);
    ASSERT_TRUE(end.IsSuccess());
    EXPECT_TRUE(end.result.isWin);
    // The winner gains 20 and the defender loses the same 20: from 1000 each they come to 1020 and
    // 980.
    EXPECT_EQ(end.result.myProfile.point, START_POINT + WIN_SCORE);
    EXPECT_EQ(end.result.opponentProfile.pointChange, -WIN_SCORE);
    EXPECT_EQ(StatusOf(bob).myInfo->point, START_POINT - WIN_SCORE);

    // Bob's own view of the same fight: he is the defender, he lost, and the opponent named is
    // ann.
    const ResponseGetArenaBattleRecord defence = Await(Arena(bob).GetArenaBattleRecord(30, 1, {}));
    ASSERT_THAT(defence.records, SizeIs(1));
    EXPECT_FALSE(defence.records[0].isAttacker);
    EXPECT_FALSE(defence.records[0].isWin);
    EXPECT_EQ(defence.records[0].opponentProfile.characterId, ann.characterId);

    // One finish for one start, and the same opponent only once a day.
    EXPECT_FALSE(Await(Arena(ann).ArenaBattleEnd(bob.characterId, ann.characterId, {})).IsSuccess());
    EXPECT_FALSE(Await(Arena(ann).ArenaBattleStart(bob.characterId, FREE_TRY, {})).IsSuccess());
    const ResponseGetArenaRank rank = Await(Arena(ann).GetArenaRank(0, -1, {}));
    // The ranking also marks bob as fought today, which tells the game the same as the refused
    // start above.
    EXPECT_THAT(rank.ranking, Contains(testing::AllOf(Field(&ArenaRankingData::characterId, bob.characterId),
                                                      Field(&ArenaRankingData::isTodayMatched, true))));
}

TEST_F(BackendArenaTest, AFightLeftUnfinishedIsLostWhenTheNextOneStarts) {
    JoinNextSeason();
    ASSERT_TRUE(Await(Arena(ann).ArenaBattleStart(bob.characterId, FREE_TRY, {})).IsSuccess());
    const std::vector<ArenaRankingData> group = Await(Arena(ann).GetArenaRank(0, -1, {})).ranking;
    // Looks for a third member of the group, since a second start against bob on the same day
    // would be refused for another reason.
    const auto other = std::ranges::find_if(group, [&](const ArenaRankingData& entry) {
        return entry.characterId != ann.characterId && entry.characterId != bob.characterId;
    });
    ASSERT_NE(other, group.end());
    ASSERT_TRUE(Await(Arena(ann).ArenaBattleStart(other->characterId, FREE_TRY, {})).IsSuccess());

    // Starting the second fight settles the first as if ann had lost it: she falls to 985 and bob
    // rises to 1015. The second fight is still open and moves nothing yet.
    EXPECT_EQ(StatusOf(ann).myInfo->point, START_POINT - LOSE_SCORE);
    EXPECT_EQ(StatusOf(bob).myInfo->point, START_POINT + LOSE_SCORE);
    const ResponseGetArenaBattleRecord defence = Await(Arena(bob).GetArenaBattleRecord(30, 1, {}));
    ASSERT_THAT(defence.records, SizeIs(1));
    EXPECT_TRUE(defence.records[0].isWin);
    // Plenty of time has passed and the opponent is right, but the fight with bob is already
    // closed, so a late win cannot reopen it.
    EXPECT_FALSE(FightAndEnd(bob.characterId, ann.characterId).IsSuccess());
}

TEST_F(BackendArenaTest, AServerArenaFightLeftUnfinishedIsLostWhenTheNextOneStarts) {
    RestoreStage(ann, STRONGEST_STAGE);
    const ResponseGetServerArenaRecommend recommend = Await(Arena(ann).RequestGetServerArenaRecommend({}));
    ASSERT_FALSE(recommend.opponent.empty());
    const int opponent = recommend.opponent[0].characterId;
    // The second argument is the kind of try, 0 for a free one and 1 for a ticket.
    const ResponseServerArenaBattleStart dropped =
        Await(Arena(ann).RequestServerArenaBattleStart(opponent, 0, {}));
    ASSERT_TRUE(dropped.IsSuccess());
    // The day's one free try went to the dropped fight, so this start uses a ticket. The same
    // opponent may be fought again here, unlike in the seasonal arena.
    ASSERT_TRUE(Await(Arena(ann).RequestServerArenaBattleStart(opponent, 1, {})).IsSuccess());

    const ResponseGetServerArenaBattleRecord records =
        Await(Arena(ann).RequestGetServerArenaBattleRecord(30, 1, {}));
    // One record for two starts: the dropped fight is settled, and the one still open has no entry
    // yet.
    ASSERT_THAT(records.record, SizeIs(1));
    EXPECT_FALSE(records.record[0].isWin);
    EXPECT_EQ(records.record[0].myProfile.pointChange, -LOSE_SCORE);
    EXPECT_FALSE(FightAndFinish(dropped.recordUuid, ann.characterId).IsSuccess());
}

TEST_F(BackendArenaTest, AWinBeforeAFightCanEndOrOverAFarStrongerOpponentIsTheAttackersLoss) {
    JoinNextSeason();
    ASSERT_TRUE(Await(Arena(ann).ArenaBattleStart(bob.characterId, FREE_TRY, {})).IsSuccess());
    // Reported with no time passed since the start. The call succeeds, but the claimed win is
    // counted as a loss; a refusal is kept for reports that match no open fight.
    const ResponseArenaBattleEnd instant =
        Await(Arena(ann).ArenaBattleEnd(bob.characterId, ann.characterId, {}));
    ASSERT_TRUE(instant.IsSuccess());
    EXPECT_FALSE(instant.result.isWin);
    EXPECT_EQ(StatusOf(bob).myInfo->point, START_POINT + LOSE_SCORE);

    // The next day makes bob a possible opponent again and renews the free tries.
    WallClock().Advance(TimeSpan::FromDays(1));
    // This time the fight lasts long enough, so the gap between bob's stage and that of a new
    // character is what makes the win unbelievable.
    RestoreStage(bob, LATE_STAGE);
    ASSERT_TRUE(Await(Arena(ann).ArenaBattleStart(bob.characterId, FREE_TRY, {})).IsSuccess());
    EXPECT_FALSE(FightAndEnd(bob.characterId, ann.characterId).result.isWin);
    // Two losses of 15 bring ann from 1000 to 970.
    EXPECT_EQ(StatusOf(ann).myInfo->point, START_POINT - 2 * LOSE_SCORE);
}

TEST_F(BackendArenaTest, AWinReportedSoonerThanTheAttackersPowerFellsTheOpponentIsTheAttackersLoss) {
    JoinNextSeason();
    // Runs one whole fight and returns whether ann's claimed win was believed. The day added at
    // the end lets the next call start against bob again. The start is checked with EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    const auto fightFor = [&](TimeSpan fought) {
        EXPECT_TRUE(Await(Arena(ann).ArenaBattleStart(bob.characterId, FREE_TRY, {})).IsSuccess());
        WallClock().Advance(fought);
        const bool won = Await(Arena(ann).ArenaBattleEnd(bob.characterId, ann.characterId, {})).result.isWin;
        WallClock().Advance(TimeSpan::FromDays(1));
        return won;
    };
    // Days away credit an hour's climb, far short of the end of the adventure that ann claims.
    ClaimStage(ann, CLAIMED_STAGE);
    RestoreStage(bob, OPPONENT_STAGE);
    EXPECT_FALSE(fightFor(QUICK_FIGHT));
    // Even an equal takes its blows after the lead-in.
    RestoreStage(ann, OPPONENT_STAGE);
    EXPECT_FALSE(fightFor(QUICK_FIGHT));
    // The powers are the same as in the call before and only the duration differs, so the win now
    // hangs on time alone.
    EXPECT_TRUE(fightFor(FIGHT));
}

TEST_F(BackendArenaTest, AWinAgainstAnOpponentNeverFoughtIsRefused) {
    JoinNextSeason();
    // No fight has been started, so there is nothing that this report could end.
    EXPECT_FALSE(Await(Arena(ann).ArenaBattleEnd(bob.characterId, ann.characterId, {})).IsSuccess());
    ASSERT_TRUE(Await(Arena(ann).ArenaBattleStart(bob.characterId, FREE_TRY, {})).IsSuccess());
    const ResponseGetArenaRank rank = Await(Arena(ann).GetArenaRank(0, -1, {}));
    const auto other = std::ranges::find_if(rank.ranking, [&](const ArenaRankingData& entry) {
        return entry.characterId != ann.characterId && entry.characterId != bob.characterId;
    });
    ASSERT_NE(other, rank.ranking.end());
    // The open fight with bob does not cover a report about someone else.
    EXPECT_FALSE(Await(Arena(ann).ArenaBattleEnd(other->characterId, ann.characterId, {})).IsSuccess());
    // A winner who is neither side.
    EXPECT_FALSE(Await(Arena(ann).ArenaBattleEnd(bob.characterId, other->characterId, {})).IsSuccess());
    // Refused reports move no points. A win that is merely disbelieved would have cost ann 15 and
    // given them to bob, so an unchanged 1000 also shows that the fight is still open.
    EXPECT_EQ(StatusOf(bob).myInfo->point, START_POINT);
}

TEST_F(BackendArenaTest, FreeTriesRunOutAndAPaidTrySpendsItsPriceOnlyWhenPaid) {
    JoinNextSeason();
    const std::vector<ArenaRankingData> group = Await(Arena(ann).GetArenaRank(0, -1, {})).ranking;
    std::vector<int> opponents;
    // The group holds six, so this leaves five opponents. Each try needs a new one, because the
    // same opponent is refused on the same day.
    for (const ArenaRankingData& entry : group) {
        if (entry.characterId != ann.characterId) {
            opponents.push_back(entry.characterId);
        }
    }
    // Each start after the first also settles the fight before it as lost; this test looks at the
    // tries and not at the points.
    for (int index = 0; index < FREE_TRIES; ++index) {
        ASSERT_TRUE(Await(Arena(ann).ArenaBattleStart(opponents[index], FREE_TRY, {})).IsSuccess());
    }
    // The opponent is fresh, so the spent free tries are the reason for the refusal.
    EXPECT_FALSE(Await(Arena(ann).ArenaBattleStart(opponents[2], FREE_TRY, {})).IsSuccess());
    EXPECT_FALSE(Await(Arena(ann).ArenaBattleStart(opponents[2], RED_GEM, {})).IsSuccess());
    // The paid start failed for want of gems and must not use up one of the two paid tries.
    EXPECT_EQ(StatusOf(ann).myInfo->leftRedGemTryCount, 2);

    GiveGems(ann, PAID_PRICE);
    ASSERT_TRUE(Await(Arena(ann).ArenaBattleStart(opponents[2], RED_GEM, {})).IsSuccess());
    EXPECT_EQ(StatusOf(ann).myInfo->leftRedGemTryCount, 1);
    // A paid try leaves the spent free tries at zero.
    EXPECT_EQ(StatusOf(ann).myInfo->leftFreeTryCount, 0);

    // The tries come back at midnight in Korea.
    WallClock().Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(StatusOf(ann).myInfo->leftFreeTryCount, FREE_TRIES);
}

TEST_F(BackendArenaTest, ASeasonSettlesUnderAwayAndPaysItsRewardOnceAcrossRestarts) {
    JoinNextSeason();
    EXPECT_FALSE(StatusOf(ann).canReceiveReward);
    // The first season is still running, so no tier has been settled and nothing can be collected.
    EXPECT_FALSE(Await(Arena(ann).ArenaRewardReceive({})).IsSuccess());
    // Three seasons pass without a call from either player, so the settling has to be caught up at
    // the next one.
    WallClock().Advance(SEASON * 3);

    ASSERT_TRUE(StatusOf(ann).canReceiveReward);
    const size_t mailsBefore = MailCountOf(ann);
    const ResponseArenaRewardReceive reward = Await(Arena(ann).ArenaRewardReceive({}));
    ASSERT_TRUE(reward.IsSuccess());
    // Exactly one bundle comes back, that of tier 0, although three seasons have gone by.
    EXPECT_THAT(reward.rewardedMailBundleIds, testing::ElementsAre(TIER_REWARD_BUNDLE));
    EXPECT_GT(MailCountOf(ann), mailsBefore);

    // After the restart the reward must still count as collected, which proves that this is stored
    // and not just remembered. The login is made anew and its player used from here on.
    RestartBoth();
    const TestPlayer again = LogIn("ann");
    EXPECT_FALSE(StatusOf(again).canReceiveReward);
    EXPECT_FALSE(Await(Arena(again).ArenaRewardReceive({})).IsSuccess());
    // Members carry on into the next season.
    EXPECT_TRUE(StatusOf(again).isJoinSeason);
}

TEST_F(BackendArenaTest, TheLeadersOfAGroupMoveUpATierAndNoneMovesPastTheTop) {
    JoinNextSeason();
    // One win is enough to part the two: ann has 1020 points and bob 980 when the season ends.
    ASSERT_TRUE(Await(Arena(ann).ArenaBattleStart(bob.characterId, FREE_TRY, {})).IsSuccess());
    ASSERT_TRUE(FightAndEnd(bob.characterId, ann.characterId).IsSuccess());
    WallClock().Advance(SEASON);

    EXPECT_EQ(StatusOf(ann).myInfo->tier, 1);
    EXPECT_EQ(StatusOf(bob).myInfo->tier, 0);
    EXPECT_EQ(Await(Arena(ann).GetArenaRank(0, -1, {})).myRanking.tierChange, 1);
    // Ann already stands in tier 1, yet the bundle is that of tier 0: the reward belongs to the
    // tier the season was played in.
    EXPECT_THAT(Await(Arena(ann).ArenaRewardReceive({})).rewardedMailBundleIds, testing::ElementsAre(2));

    // Alone at the top of the highest tier, ann stays there.
    WallClock().Advance(SEASON);
    EXPECT_EQ(StatusOf(ann).myInfo->tier, 1);
    // The season just ended was played in tier 1, so its bundle 3 is paid even though no higher
    // tier exists to move to.
    EXPECT_THAT(Await(Arena(ann).ArenaRewardReceive({})).rewardedMailBundleIds, testing::ElementsAre(3));
}

TEST_F(BackendArenaTest, TheServerArenaFightsOnlyProposedOpponentsAndFinishesEachFightOnce) {
    // Strong enough that a win over any proposed opponent is believed.
    RestoreStage(ann, STRONGEST_STAGE);
    const ResponseGetServerArenaRecommend recommend = Await(Arena(ann).RequestGetServerArenaRecommend({}));
    ASSERT_TRUE(recommend.IsSuccess());
    ASSERT_FALSE(recommend.opponent.empty());
    EXPECT_EQ(recommend.dailyFreeTryCountLimit, 1);

    // Bob is a real player but was not proposed to ann, so the start is refused before the free
    // try is used; the start below still gets it.
    EXPECT_FALSE(Await(Arena(ann).RequestServerArenaBattleStart(bob.characterId, 0, {})).IsSuccess());
    const int opponent = recommend.opponent[0].characterId;
    const ResponseServerArenaBattleStart start =
        Await(Arena(ann).RequestServerArenaBattleStart(opponent, 0, {}));
    ASSERT_TRUE(start.IsSuccess());
    ASSERT_FALSE(start.recordUuid.empty());
    // A uuid that no start gave out ends nothing and leaves the real fight open for the report
    // that follows.
    EXPECT_FALSE(Await(Arena(ann).RequestServerArenaBattleFinish("forged", ann.characterId, {})).IsSuccess());
    const ResponseArenaBattleEnd finish = FightAndFinish(start.recordUuid, ann.characterId);
    ASSERT_TRUE(finish.IsSuccess());
    EXPECT_EQ(finish.result.myProfile.pointChange, WIN_SCORE);
    EXPECT_EQ(finish.result.opponentProfile.pointChange, -WIN_SCORE);
    // Each uuid can be finished once; the record list below still holds a single entry.
    EXPECT_FALSE(
        Await(Arena(ann).RequestServerArenaBattleFinish(start.recordUuid, ann.characterId, {})).IsSuccess());
    EXPECT_THAT(Await(Arena(ann).RequestGetServerArenaBattleRecord(30, 1, {})).record, SizeIs(1));

    // The one free try is spent; a ticket try needs a ticket, which the game counts.
    EXPECT_FALSE(Await(Arena(ann).RequestServerArenaBattleStart(opponent, 0, {})).IsSuccess());
    const ResponseServerArenaBattleStart ticket =
        Await(Arena(ann).RequestServerArenaBattleStart(opponent, 1, {}));
    ASSERT_TRUE(ticket.IsSuccess());
    // Here ann reports her opponent as the winner, and she loses 15 points.
    const ResponseArenaBattleEnd lost = FightAndFinish(ticket.recordUuid, opponent);
    EXPECT_FALSE(lost.result.isWin);
    EXPECT_EQ(lost.result.myProfile.pointChange, -LOSE_SCORE);
}

TEST_F(BackendArenaTest, ServerArenaRefreshesAndTicketsSpendOnlyWhatTheDayAllows) {
    // The argument chooses the kind of refresh, 0 for the free one and 1 for the paid one. One
    // free refresh a day is published, so the second is refused.
    ASSERT_TRUE(Await(Arena(ann).RequestGetServerArenaRecommendRefresh(0, {})).IsSuccess());
    EXPECT_FALSE(Await(Arena(ann).RequestGetServerArenaRecommendRefresh(0, {})).IsSuccess());
    // A paid refresh without the gems is refused, and counts nothing.
    EXPECT_FALSE(Await(Arena(ann).RequestGetServerArenaRecommendRefresh(1, {})).IsSuccess());
    EXPECT_EQ(Await(Arena(ann).RequestGetServerArenaRecommend({})).currencyRefreshCount, 0);
    // Exactly the price of a refresh, so nothing is left over that could pay for the ticket
    // further down.
    GiveGems(ann, 30);
    const ResponseGetServerArenaRecommend paid =
        Await(Arena(ann).RequestGetServerArenaRecommendRefresh(1, {}));
    ASSERT_TRUE(paid.IsSuccess());
    EXPECT_EQ(paid.currencyRefreshCount, 1);

    // The first argument is how the ticket is obtained, 0 through an advertisement and 1 for
    // currency; the second is the number of tickets.
    ASSERT_TRUE(Await(Arena(ann).RequestServerArenaObtainTicket(0, 1, {})).IsSuccess());
    EXPECT_FALSE(Await(Arena(ann).RequestServerArenaObtainTicket(0, 1, {})).IsSuccess());
    // The gems went into the refresh, so buying fails until the price of 40 is given.
    EXPECT_FALSE(Await(Arena(ann).RequestServerArenaObtainTicket(1, 1, {})).IsSuccess());
    GiveGems(ann, 40);
    const ResponseGetServerArenaStatus bought = Await(Arena(ann).RequestServerArenaObtainTicket(1, 1, {}));
    ASSERT_TRUE(bought.IsSuccess());
    EXPECT_EQ(bought.currencyTicketCount, 1);

    // Nothing waiting is no refusal, since the screen asks at every refresh.
    const ResponseServerArenaRewardReceive none = Await(Arena(ann).RequestServerArenaRewardReceive({}));
    EXPECT_TRUE(none.IsSuccess());
    EXPECT_TRUE(none.receivedDailyRewardBundleIds.empty());
}

TEST_F(BackendArenaTest, ATicketCountPastTheDaysLimitIsRefusedHoweverLarge) {
    GiveGems(ann, 40);
    // Both ways are brought to their daily limit of one, so that the loop starts with a count of
    // one for each.
    ASSERT_TRUE(Await(Arena(ann).RequestServerArenaObtainTicket(0, 1, {})).IsSuccess());
    ASSERT_TRUE(Await(Arena(ann).RequestServerArenaObtainTicket(1, 1, {})).IsSuccess());
    for (const int obtainType : {0, 1}) {
        SCOPED_TRACE(obtainType);
        // One ticket already obtained plus the largest int does not fit an int. A limit check that
        // adds the two would wrap to a negative number and let the request through, which this
        // case guards against.
        const int count = std::numeric_limits<int>::max();
        EXPECT_FALSE(Await(Arena(ann).RequestServerArenaObtainTicket(obtainType, count, {})).IsSuccess());
    }
    const ResponseGetServerArenaRecommend day = Await(Arena(ann).RequestGetServerArenaRecommend({}));
    // The counts are read back as well, so a refusal that still changed them would be noticed.
    EXPECT_EQ(day.adTicketCount, 1);
    EXPECT_EQ(day.currencyTicketCount, 1);
}

TEST_F(BackendArenaTest, TheServerArenaBoardHoldsTheWorldAndEachDayPaysOnce) {
    // A maxRank of -1 leaves the range open at its end, so ann is paid whatever her rank in the
    // world is.
    Publish("serverArenaDailyRankingRewardData",
            R"([{"id": 0, "mailBundleId": 4, "minRank": 0, "maxRank": -1}])");
    const ResponseGetServerArenaRanking page = Await(Arena(ann).RequestGetServerArenaRanking(0, 9, {}));
    ASSERT_TRUE(page.IsSuccess());
    // Ranks 0 to 9 with both ends included make ten entries, filled from the generated world.
    EXPECT_THAT(page.ranking, SizeIs(10));
    ASSERT_TRUE(page.seasonInfo);
    EXPECT_THAT(page.seasonInfo->dailySeasons, SizeIs(7));
    // Ranks count from 0, and ann has one without having fought.
    EXPECT_GE(page.myRanking.rank, 0);

    // Passing midnight closes one daily season, whose reward waits until it is asked for.
    WallClock().Advance(TimeSpan::FromDays(1));
    const ResponseServerArenaRewardReceive daily = Await(Arena(ann).RequestServerArenaRewardReceive({}));
    EXPECT_THAT(daily.receivedDailyRewardBundleIds, testing::ElementsAre(4));
    // A second request on the same day succeeds but brings an empty list.
    EXPECT_TRUE(Await(Arena(ann).RequestServerArenaRewardReceive({})).receivedDailyRewardBundleIds.empty());
}

TEST_F(BackendArenaTest, AContentShopPurchaseKeepsItsLimitAndStepOrder) {
    // Product 1 may be bought twice, product 2 requires product 1 through its conditionId, and
    // product 3 is not in service. All three belong to shop 0.
    Publish("contentShopProductData", R"([
        {"id": 1, "costKey": 102, "costValue": 10, "isService": true, "mailBundleId": 1, "maxPurchaseCount": 2,
         "purchaseResetType": 1, "shopType": 0, "conditionId": -1},
        {"id": 2, "costKey": 102, "costValue": 10, "isService": true, "mailBundleId": 1, "maxPurchaseCount": 1,
         "purchaseResetType": 1, "shopType": 0, "shopProductType": 1, "conditionId": 1},
        {"id": 3, "costKey": 102, "costValue": 10, "isService": false, "mailBundleId": 1, "shopType": 0}])");
    const ContentShopRequests shop = CloudOf(ann).Of<ContentShopRequests>();
    const ResponseGetContentShopProduct list = Await(shop.GetContentShopProduct(0, {}));
    // Product 3 is listed too, though its purchase is refused below; the list alone does not tell
    // what can be bought.
    ASSERT_THAT(list.purchasableProducts, SizeIs(3));

    // The arguments are the shop, the product and the count. This first attempt fails because ann
    // has no gems.
    EXPECT_FALSE(Await(shop.ContentShopPurchase(0, 1, 1, {})).IsSuccess());
    GiveGems(ann, 100);
    // With 100 gems the price is no longer the obstacle. The four refusals are, in order: the step
    // before is not bought, three exceed the limit of two, the product is not in shop 1, and the
    // product is out of service.
    EXPECT_FALSE(Await(shop.ContentShopPurchase(0, 2, 1, {})).IsSuccess());
    EXPECT_FALSE(Await(shop.ContentShopPurchase(0, 1, 3, {})).IsSuccess());
    EXPECT_FALSE(Await(shop.ContentShopPurchase(1, 1, 1, {})).IsSuccess());
    EXPECT_FALSE(Await(shop.ContentShopPurchase(0, 3, 1, {})).IsSuccess());
    ASSERT_TRUE(Await(shop.ContentShopPurchase(0, 1, 2, {})).IsSuccess());
    EXPECT_EQ(Await(shop.GetContentShopProduct(0, {})).purchasableProducts[0].currentPurChaseCount, 2);
    // The same purchase that was refused above now passes, because product 1 has been bought in
    // between.
    EXPECT_TRUE(Await(shop.ContentShopPurchase(0, 2, 1, {})).IsSuccess());

    WallClock().Advance(TimeSpan::FromDays(1));
    // The count is back at zero on the next day, so the published reset type works as a daily
    // limit.
    EXPECT_EQ(Await(shop.GetContentShopProduct(0, {})).purchasableProducts[0].currentPurChaseCount, 0);
}

TEST_F(BackendArenaTest, PointsMoveByTheRuleOfTheLargestDifferenceAtOrBelowTheDefendersLead) {
    // Out of order, as nothing asks the table to be sorted.
    Publish("arenaScoreRuleData", R"([{"diffScore": 0, "winScore": 30, "loseScore": 10},
                                      {"diffScore": -1000, "winScore": 20, "loseScore": 15},
                                      {"diffScore": 200, "winScore": 40, "loseScore": 5}])");
    // lead is how many points the defender is ahead of the attacker; won and lost are the
    // attacker's change, so a loss is negative.
    struct Case {
        int lead;
        int won;
        int lost;
    };
    // For a lead of 500 the rows 0, -1000 and 200 all lie at or below it, and the largest, 200,
    // gives 40. A lead of -500 leaves only -1000, which gives 20. A lead of -1500 lies below every
    // row, and the expected 30 and -10 are those of the row that stands first in the table.
    const std::vector<Case> cases{{.lead = 0, .won = 30, .lost = -10},
                                  {.lead = 200, .won = 40, .lost = -5},
                                  {.lead = 500, .won = 40, .lost = -5},
                                  {.lead = -500, .won = 20, .lost = -15},
                                  {.lead = -1500, .won = 30, .lost = -10}};
    // Calls the rule directly inside the backend, since reaching leads of 500 or -1500 by fights
    // would take many seasons' worth of tries.
    backend->Operate([&](Context& context) {
        const Table<ArenaScoreRuleData>& rules = context.Shared().arenaScoreRuleData;
        for (const Case& c : cases) {
            const int defender = START_POINT + c.lead;
            EXPECT_EQ(Contenders::AttackerChange(rules, START_POINT, defender, true), c.won) << c.lead;
            EXPECT_EQ(Contenders::AttackerChange(rules, START_POINT, defender, false), c.lost) << c.lead;
        }
    });
}

TEST_F(BackendArenaTest, ATiersRewardOfTheFirstBundleIsMailedAndOnePastTheTableMailsNothing) {
    // The rows that the arenas' other tables name, the first of them paying a mail of its own.
    Publish("mailBundleData", R"([{"id": 0, "bundle": "{\"itemId\":101,\"itemCount\":7}"},
                                 {"id": 1, "bundle": "{\"itemId\":102,\"itemCount\":1}"},
                                 {"id": 2, "bundle": "{\"itemId\":102,\"itemCount\":2}"},
                                 {"id": 3, "bundle": "{\"itemId\":102,\"itemCount\":3}"}])");
    // Gives both tiers the same bundle, so the outcome does not depend on whether ann moved up.
    // The shared tail closes each row, and the two rows differ in id and tier alone.
    const auto tiersPaying = [&](int bundle) {
        const std::string tier = R"(, "maxGroupPeopleCount": 6, "promotionRatio": 0.5, "mailBundleId": )" +
                                 std::to_string(bundle) + "}";
        Publish("arenaTierData", R"([{"id": 0, "tier": 0)" + tier + R"(, {"id": 1, "tier": 1)" + tier + "]");
    };
    tiersPaying(0);
    JoinNextSeason();
    // The season starts at the first call after the join.
    ASSERT_TRUE(StatusOf(ann).isJoinSeason);
    WallClock().Advance(SEASON * 3);
    const size_t before = MailCountOf(ann);
    ASSERT_TRUE(Await(Arena(ann).ArenaRewardReceive({})).IsSuccess());
    // Bundle 0 is the first row of the table and must pay a mail like the others; treating 0 as no
    // reward would fail here.
    EXPECT_EQ(MailCountOf(ann), before + 1);

    // The tiers change while ann is a member, and the season that ends next is settled with the
    // new rows.
    tiersPaying(NO_SUCH_BUNDLE);
    WallClock().Advance(SEASON);
    ASSERT_TRUE(StatusOf(ann).canReceiveReward);
    const size_t held = MailCountOf(ann);
    // A bundle that the table lacks does not make the claim fail; the reward counts as received
    // and the mailbox stays as it was.
    EXPECT_TRUE(Await(Arena(ann).ArenaRewardReceive({})).IsSuccess());
    EXPECT_EQ(MailCountOf(ann), held);
}

TEST_F(BackendArenaTest, ALimitsPeriodBeginsAtTheKoreanMidnightOfItsDayWeekOrMonth) {
    // Thursday the 18th of March, 05:00 in Korea.
    const DateTime now = DateTime::Parse("2027-03-17T20:00:00Z");
    // Korea is nine hours ahead of UTC, so a Korean midnight is 15:00 UTC on the day before. The
    // 18th therefore begins at 15:00 on the 17th.
    EXPECT_EQ(Contenders::PeriodStart(ResetType::Daily, now), DateTime::Parse("2027-03-17T15:00:00Z"));
    // The week begins on Sunday the 14th in Korea, which is 15:00 UTC on Saturday the 13th.
    EXPECT_EQ(Contenders::PeriodStart(ResetType::Weekly, now), DateTime::Parse("2027-03-13T15:00:00Z"))
        << "the Sunday, as the game's week";
    // The 1st of March in Korea begins at 15:00 UTC on the 28th of February, so the period starts
    // in another UTC month.
    EXPECT_EQ(Contenders::PeriodStart(ResetType::Montly, now), DateTime::Parse("2027-02-28T15:00:00Z"));
    // Without a reset the period reaches back to the smallest time there is, so every earlier use
    // keeps counting.
    EXPECT_EQ(Contenders::PeriodStart(ResetType::None, now), DateTime::MinValue());
}

TEST_F(BackendArenaTest, AStartOfEitherArenaCountsOnceForTheMissionPass) {
    constexpr MissionPassMissionType ARENA = MissionPassMissionType::ChallengeArena;
    Publish(ServedMissions::PASS_KEY, ServedMissions::PASS_ROWS);
    Publish(ServedMissions::MISSIONS_KEY, ServedMissions::MissionRows({ARENA}));
    // Asks the server for the pass anew at each call, so every check sees the progress as it is
    // stored then.
    const auto progress = [&] {
        return ServedMissions::ProgressIn(
            Await(CloudOf(ann).Of<MissionPassRequests>().RequestGetMyMissionPass({})), ARENA);
    };
    JoinNextSeason();
    ASSERT_TRUE(Await(Arena(ann).ArenaBattleStart(bob.characterId, FREE_TRY, {})).IsSuccess());
    // No winner has been reported, so it is the start of a fight that counts and not its end.
    EXPECT_EQ(progress(), 1);
    const ResponseGetServerArenaRecommend recommend = Await(Arena(ann).RequestGetServerArenaRecommend({}));
    ASSERT_FALSE(recommend.opponent.empty());
    ASSERT_TRUE(Await(Arena(ann).RequestServerArenaBattleStart(recommend.opponent[0].characterId, 0, {}))
                    .IsSuccess());
    // The server arena adds to the same mission, one step for its start, which brings the progress
    // from 1 to 2.
    EXPECT_EQ(progress(), 2);
}

}  // namespace
}  // namespace ember::backend
