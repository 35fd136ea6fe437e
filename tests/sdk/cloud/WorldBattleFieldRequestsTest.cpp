/*
 * Pins the HTTP requests that the world-battlefield calls send, then checks how two of the replies
 * are read. A request test starts a call and hands it to ExpectSent, which is given the method,
 * path and query as one literal, plus the JSON body for a POST. Parameter order and number
 * formatting are therefore part of what is pinned. The last test works the other way round: it
 * plants a JSON answer on the fake network first, then awaits the typed reply.
 */
#include <gtest/gtest.h>

#include "sdk/cloud/world_battle_field/WorldBattleFieldRequests.h"
#include "tests/support/CloudTest.h"

namespace ember::vantel {
namespace {

// The 7 in the paths does not come from this argument: calls that take no group, and calls given
// NO_GROUP, still go to /7/. The argument shows up in the query or the body as groupId.
constexpr int GROUP = 7;
// A negative group is sent as it stands, as groupId=-1 in a query or {"groupId":-1} in a body, and
// is not dropped.
constexpr int NO_GROUP = -1;

class WorldBattleFieldRequestsTest : public CloudTest {
protected:
    WorldBattleFieldRequests field = cloud.Of<WorldBattleFieldRequests>();
    WorldBattleFieldFlagRequests flags = cloud.Of<WorldBattleFieldFlagRequests>();
};

TEST_F(WorldBattleFieldRequestsTest, TheFightSendsItsMonsterAndTheFinishItsScoreAsText) {
    ExpectSent(field.RequestGetWorldBattleFieldStatus({}), "GET /world-battlefield/7/season");
    ExpectSent(field.RequestGetWorldBattleFieldDetail(GROUP, 2, {}),
               "GET /world-battlefield/7/detail?groupId=7&region=2");
    ExpectSent(field.RequestGetWorldBattleFieldAllDetail(NO_GROUP, {}),
               "GET /world-battlefield/7/detail/all?groupId=-1");
    ExpectSent(field.RequestWorldBattleFieldBattleStart(31, {}), "POST /world-battlefield/7/battle/start",
               R"({"worldBattlefieldId":31})");
    ExpectSent(field.RequestWorldBattleFieldBattleCheck(31, {}), "POST /world-battlefield/7/battle/check",
               R"({"worldBattlefieldId":31})");
    // The score goes out as a JSON string while the id and the seconds stay numbers. A score of 0
    // becomes "0", with no decimal point, and 1234.5 further down becomes "1234.5".
    ExpectSent(field.RequestWorldBattleFieldBattleFinish(31, 0, 12, {}),
               "POST /world-battlefield/7/battle/finish",
               R"({"worldBattlefieldId":31,"score":"0","consumedSeconds":12})");
    ExpectSent(field.RequestWorldBattleFieldBattleFinish(31, 1234.5, 40, {}),
               "POST /world-battlefield/7/battle/finish",
               R"({"worldBattlefieldId":31,"score":"1234.5","consumedSeconds":40})");
    ExpectSent(field.RequestGetWorldBattleFieldRecord({}), "GET /world-battlefield/7/record");
    // A POST without parameters still carries an empty JSON object as its body.
    ExpectSent(field.RequestWorldBattleFieldRewardReceive({}), "POST /world-battlefield/7/reward/receive",
               "{}");
}

TEST_F(WorldBattleFieldRequestsTest, TheRankingsPutTheirIdsAsEscapedListsAndTheGroupLast) {
    // The ids travel as one bracketed list in a single parameter, escaped with lowercase hex
    // digits: [101,102] turns into %5b101%2c102%5d.
    ExpectSent(field.RequestGetWorldBattleFieldRank({101, 102}, {}),
               "GET /world-battlefield/7/rank?worldBattlefieldIds=%5b101%2c102%5d");
    // An empty list keeps its parameter and sends the two escaped brackets.
    ExpectSent(field.RequestGetWorldBattleFieldShockTroopRank({}, {}),
               "GET /world-battlefield/7/rank/big-boss/shock-troop?worldBattlefieldIds=%5b%5d");
    // This 7 is a battlefield id and not the group; the query has no groupId at all.
    ExpectSent(field.RequestGetWorldBattleFieldShockTroopMemberRank(7, 3, {}),
               "GET /world-battlefield/7/rank/big-boss/member?worldBattlefieldId=7&shockTroopId=3");
    ExpectSent(field.RequestGetGroupCharacterWorldBattleFieldRank(0, -1, GROUP, {}),
               "GET /world-battlefield/7/season-rank/group/character?start=0&stop=-1&groupId=7");
    ExpectSent(field.RequestGetGroupShockTroopWorldBattleFieldRank(0, -1, GROUP, {}),
               "GET /world-battlefield/7/season-rank/group/shock-troop?start=0&stop=-1&groupId=7");
    // Unlike its neighbours, this path has no "group" segment, although the group is still sent as
    // the last parameter.
    ExpectSent(
        field.RequestGetGroupShockTroopMemberWorldBattleFieldRank(0, -1, 3, GROUP, {}),
        "GET /world-battlefield/7/season-rank/shock-troop/member?start=0&stop=-1&shockTroopId=3&groupId=7");
    ExpectSent(field.RequestGetGroupServerWorldBattleFieldRank(0, -1, GROUP, {}),
               "GET /world-battlefield/7/season-rank/group/server?start=0&stop=-1&groupId=7");
    ExpectSent(field.RequestGetServerCharacterWorldBattleFieldRank(0, -1, 1002, GROUP, {}),
               "GET /world-battlefield/7/season-rank/server/character?start=0&stop=-1"
               "&languageDivisionServerId=1002&groupId=7");
}

TEST_F(WorldBattleFieldRequestsTest, TheFlagsNameTheGroupWhereTheyReadItAndTheFinishNamesOnlyItsRecord) {
    ExpectSent(flags.RequestGetWorldBattleFieldFlagDetailAll(GROUP, {}),
               "GET /world-battlefield-flag/7/detail/all?groupId=7");
    // The group comes first in the call and last in the query.
    ExpectSent(flags.RequestGetWorldBattleFieldFlagDetail(GROUP, 2, {}),
               "GET /world-battlefield-flag/7/detail?region=2&groupId=7");
    ExpectSent(flags.RequestWorldBattleFieldFlagBattleStart(GROUP, 2, {}),
               "POST /world-battlefield-flag/7/battle/start", R"({"groupId":7,"region":2})");
    // The ratios are handed over as text and must arrive unchanged, trailing zeros included,
    // whereas the score above is formatted from a number.
    ExpectSent(flags.RequestWorldBattleFieldFlagBattleFinish("u-1", "12.5000", "0.0000", {}),
               "POST /world-battlefield-flag/7/battle/finish",
               R"({"recordUuid":"u-1","currentHpRatio":"12.5000","attackerHpRatio":"0.0000"})");
    ExpectSent(flags.RequestWorldBattleFieldFlagCancel({}), "POST /world-battlefield-flag/7/defense/cancel",
               "{}");
    // The region is the first argument but the last parameter: (-1, 30, 1) becomes count=30,
    // page=1, region=-1.
    ExpectSent(flags.RequestGetWorldBattleFieldFlagBattleRecord(-1, 30, 1, {}),
               "GET /world-battlefield-flag/7/record?count=30&page=1&region=-1");
    ExpectSent(flags.RequestWorldBattleFieldFlagDefenseOrder(NO_GROUP, {}),
               "POST /world-battlefield-flag/7/defense-order/increase", R"({"groupId":-1})");
    // The two season rankings are called on the flag requests, yet their paths start with
    // /world-battlefield/ and not /world-battlefield-flag/.
    ExpectSent(flags.RequestGetWorldBattleFieldFlagAttackerRank(0, -1, GROUP, {}),
               "GET /world-battlefield/7/season-rank/group/attacker?start=0&stop=-1&groupId=7");
    ExpectSent(flags.RequestGetWorldBattleFieldFlagDefenderRank(0, -1, GROUP, {}),
               "GET /world-battlefield/7/season-rank/group/defender?start=0&stop=-1&groupId=7");
}

TEST_F(WorldBattleFieldRequestsTest, ASeasonAndARankingReadAsTheServerWroteThem) {
    network->Answer("/season",
                    R"({"seasonStatus": {"groupId": 3, "groupServers": [1001, 1002], "startTime": ""},
        "userStatus": {"dailyPlayableCount": 2}, "canReceiveReward": true})");
    const ResponseGetWorldBattleFieldStatus status = Await(field.RequestGetWorldBattleFieldStatus({}));
    EXPECT_EQ(status.seasonStatus->groupServers, (std::vector<int>{1001, 1002}));
    EXPECT_EQ(status.userStatus->dailyPlayableCount, 2);
    EXPECT_TRUE(status.canReceiveReward);

    // The question mark ties this answer to the plain ranking, whose query starts right after
    // "rank"; a path such as /rank/big-boss/member does not contain this text.
    network->Answer("/rank?", R"({"details": [{"worldBattlefieldId": 4, "rankings": [],
        "myRanking": {"score": 0, "languageDivisionServerId": 1002}}]})");
    const ResponseGetWorldBattleFieldRank rank = Await(field.RequestGetWorldBattleFieldRank({4}, {}));
    // ASSERT ends the test here on a wrong size, because front() on an empty list would be
    // undefined behaviour.
    ASSERT_EQ(rank.details.size(), 1U);
    EXPECT_TRUE(rank.details.front().rankings.empty());
    EXPECT_EQ(rank.details.front().myRanking->languageDivisionServerId, 1002);
}

}  // namespace
}  // namespace ember::vantel
