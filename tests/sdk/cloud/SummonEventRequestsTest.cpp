/*
 * Checks the summon event requests, the text form of a dungeon score and the small rules that the
 * answer records bring along. The network tests compare exact paths and bodies or read canned
 * answers picked by a piece of the URL. The record tests at the end fill the replies by hand,
 * because progress, attendance and being ranked are worked out on the client from the fields
 * received.
 */
#include <gtest/gtest.h>

#include "sdk/cloud/summon_events/SummonEventRequests.h"
#include "tests/support/CloudTest.h"

namespace ember::vantel {
namespace {

class SummonEventRequestsTest : public CloudTest {
protected:
    SummonEventRequests events = cloud.Of<SummonEventRequests>();
};

TEST_F(SummonEventRequestsTest, TheReadsPutTheirValuesIntoThePath) {
    ExpectSent(events.RequestGetSummonEvent({}), "GET /summon-event/7");
    ExpectSent(events.RequestGetSummonEventAttendance(3, {}), "GET /summon-event/7/attendance?eventId=3");
    // Event ids are signed: -2 keeps its sign in the query.
    ExpectSent(events.RequestGetSummonEventMission(-2, {}), "GET /summon-event/7/mission?eventId=-2");
    ExpectSent(events.RequestGetSummonEventPurchase(3, {}), "GET /summon-event/7/purchase?eventId=3");
    ExpectSent(events.RequestGetSummonEventRank(3, 0, 99, {}),
               "GET /summon-event/7/rank?eventId=3&start=0&stop=99");
    ExpectSent(events.RequestGetSummonEventDungeon(3, {}), "GET /summon-event/7/dungeon?eventId=3");
    ExpectSent(events.RequestGetSummonEventDungeonRank(3, 0, 0, {}),
               "GET /summon-event/7/dungeon-rank?eventId=3&start=0&stop=0");
}

TEST_F(SummonEventRequestsTest, TheWritesSendTheirKeysInOrder) {
    ExpectSent(events.RequestPostSummonEventAttendance(3, {}), "POST /summon-event/7/attendance",
               R"({"eventId":3})");
    // An empty list is still sent as [], so the body keeps its key.
    ExpectSent(events.RequestPostSummonEventMission({}, {}), "POST /summon-event/7/mission/reward",
               R"({"missionIds":[]})");
    // The ids go out as given, neither sorted nor freed of duplicates.
    ExpectSent(events.RequestPostSummonEventMission({4, 2, 4}, {}), "POST /summon-event/7/mission/reward",
               R"({"missionIds":[4,2,4]})");
    ExpectSent(events.RequestPostSummonEventDraw(3, 10, {}), "POST /summon-event/7/summon",
               R"({"eventId":3,"count":10})");
    ExpectSent(events.RequestPostSummonEventPurchase(12, 2, {}), "POST /summon-event/7/purchase",
               R"({"productId":12,"count":2})");
}

TEST_F(SummonEventRequestsTest, ADungeonScoreIsSentAsText) {
    ExpectSent(events.RequestPostSummonEventDungeonClear(3, 250, 1, {}), "POST /summon-event/7/dungeon-clear",
               R"({"eventId":3,"score":"250","type":1})");
    // The largest whole number of fifteen digits must appear without an exponent, 12.5 keeps its
    // fraction without padding zeros, and NaN becomes "0", as it has no number to show.
    const std::pair<double, const char*> cases[] = {
        {999999999999999.0, "999999999999999"}, {12.5, "12.5"}, {0, "0"}, {std::nan(""), "0"}};
    for (const auto& [score, text] : cases) {
        EXPECT_EQ(SummonEventScoreText(score), text) << score;
    }
}

TEST_F(SummonEventRequestsTest, BothRankingsReadTheSameRecordAndARefusalKeepsItsCode) {
    // Places count from 0, so rank 0 alone cannot tell the first place from no place; the score
    // has to decide.
    network->Answer("/dungeon-rank", R"({"successCode":0,"rankList":[],
        "myRank":{"characterId":7,"rank":0,"score":0}})");
    const ResponseGetSummonEventRank dungeon = Await(events.RequestGetSummonEventDungeonRank(3, 0, 0, {}));
    EXPECT_EQ(dungeon.myRank.characterId, 7);
    EXPECT_FALSE(dungeon.myRank.IsRanked()) << "a score of 0 is no rank, not the first place";
    // The dungeon answer has no serverList, which reads as an empty optional and not as an empty
    // list.
    EXPECT_FALSE(dungeon.serverList);

    // The slash and the question mark keep this answer to the plain ranking: "/dungeon-rank?" does
    // not contain "/rank?".
    network->Answer("/rank?", R"({"successCode":0,"serverList":[1,2],
        "rankList":[{"rank":0,"nickname":"Ann","score":5000000000}],"myRank":{"score":3}})");
    const ResponseGetSummonEventRank ranking = Await(events.RequestGetSummonEventRank(3, 0, 99, {}));
    ASSERT_EQ(ranking.rankList.size(), 1u);
    EXPECT_EQ(ranking.rankList[0].score, 5000000000);
    EXPECT_EQ(ranking.serverList, (std::vector<int>{1, 2}));

    network->Answer("/summon", R"({"successCode":4})");
    EXPECT_EQ(Await(events.RequestPostSummonEventDraw(3, 1, {})).successCode, 4);
}

// MissionOf takes a mission id and its goal. A listed mission is returned as the server sent it,
// here 9 and rewarded. For a missing one the progress is the number of draws, held between 0 and
// the goal: 35 draws give 30 for a goal of 30, 35 for a goal of 50, and -4 gives 0.
TEST(SummonEventRecordsTest, AMissionThatTheListLacksCountsTheDrawsUpToItsGoal) {
    ResponseGetSummonEventMission reply;
    reply.totalSummonCostUseCount = 35;
    reply.missions = {{.missionId = 1, .processAmount = 9, .hasRewarded = true}};
    EXPECT_EQ(reply.MissionOf(1, 10).processAmount, 9);
    EXPECT_TRUE(reply.MissionOf(1, 10).hasRewarded);
    EXPECT_EQ(reply.MissionOf(2, 30).processAmount, 30);
    EXPECT_EQ(reply.MissionOf(3, 50).processAmount, 35);
    reply.totalSummonCostUseCount = -4;
    EXPECT_EQ(reply.MissionOf(3, 50).processAmount, 0);
}

// The record is updated locally, with no new request: day 2 becomes the last attended one, and
// CanAttend() turns false at once, so the same day is not offered twice.
TEST(SummonEventRecordsTest, AnAttendanceMovesTheDayIntoTheLastAttended) {
    ResponseGetSummonEventAttendance attendance;
    attendance.lastAttendedIndex = 1;
    attendance.attendableIndex = 2;
    EXPECT_TRUE(attendance.CanAttend());
    attendance.MarkAttended();
    EXPECT_EQ(attendance.lastAttendedIndex, 2);
    EXPECT_FALSE(attendance.CanAttend());
}

}  // namespace
}  // namespace ember::vantel
