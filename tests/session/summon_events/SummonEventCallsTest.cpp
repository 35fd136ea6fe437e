/*
 * Checks what the summon event calls put on the wire, by matching the requests that the scripted
 * network recorded. One test makes twelve calls in turn and counts them; the other follows a
 * single dungeon clear from its arguments to the method and body sent, and back to the rewards
 * read from the answer.
 */
#include <gmock/gmock.h>

#include "session/summon_events/SummonEventCalls.h"
#include "tests/support/SessionTest.h"

namespace ember {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

class SummonEventCallsTest : public SessionTest {
protected:
    SummonEventCalls& events = session.Of<SummonEventCalls>();
};

TEST_F(SummonEventCallsTest, EachCallSendsItsOwnRequestWithTheCharacter) {
    // The part occurs in the address of each call below, so one route answers all twelve.
    network->Answer("/summon-event/", R"({"successCode":0})");
    Await(events.AsyncGetSummonEvent());
    Await(events.AsyncGetSummonEventAttendance(3));
    Await(events.AsyncPostSummonEventAttendance(3));
    Await(events.AsyncGetSummonEventMission(3));
    Await(events.AsyncPostSummonEventMission({}));
    Await(events.AsyncPostSummonEventDraw(3, 10));
    Await(events.AsyncGetSummonEventPurchase(3));
    Await(events.AsyncPostSummonEventPurchase(12, 1));
    Await(events.AsyncGetSummonEventRank(3, 0, 99));
    Await(events.AsyncGetSummonEventDungeon(3));
    Await(events.AsyncGetSummonEventDungeonRank(3, 0, 0));
    Await(events.AsyncGetSummonEventDungeonClear(3, 1234.5, 0));
    const auto sent = network->Sent("/summon-event/");
    ASSERT_THAT(sent, SizeIs(12)) << "nothing is kept or merged";
    for (const auto& request : sent) {
        // The character's id has to follow the prefix directly in the path.
        EXPECT_THAT(request.url, HasSubstr("/summon-event/" + std::to_string(CHARACTER_ID)));
    }
}

TEST_F(SummonEventCallsTest, TheDungeonClearIsASignedWriteWithTheScoreUnrounded) {
    network->Answer("/dungeon-clear", R"({"successCode":0,"rewardBundles":[{"itemId":101,"itemCount":5}]})");
    const vantel::RequestPostSummonEventDungeonClear answer =
        Await(events.AsyncGetSummonEventDungeonClear(3, 1234.5, 1));
    EXPECT_THAT(answer.rewardBundles, SizeIs(1));
    const auto sent = network->Sent("/dungeon-clear");
    ASSERT_THAT(sent, SizeIs(1));
    // The call is named a get but goes out as a POST, with the score in its body.
    EXPECT_EQ(sent[0].method, HttpMethod::POST);
    // The score travels as quoted text, so 1234.5 keeps its fraction.
    EXPECT_THAT(sent[0].body, HasSubstr(R"("score":"1234.5")"));
}

}  // namespace
}  // namespace ember
