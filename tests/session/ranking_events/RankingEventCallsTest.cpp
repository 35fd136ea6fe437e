/*
 * Drives the ranking event calls against a fake network and a virtual clock, and checks when the
 * list of events is fetched anew and when the stored one is reused. A stored list feeds the lookup
 * by mission type, the check whether an event runs, and the decision whether a clear is sent. The
 * tests serve an answer, await a call, then move the clock and count the requests. Times are
 * written in UTC, while the day that limits reuse is the Korean one, nine hours ahead.
 */
#include <gmock/gmock.h>

#include "core/time/TimeManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Errors.h"
#include "player/UserInfoManager.h"
#include "player/ports/StartUpFeatures.h"
#include "player/rules/events/EventLogRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/ranking_events/RankingEventCalls.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using vantel::RankingEventMissionType;

constexpr std::string_view LIST = "/playable/list";
constexpr std::string_view CLEAR = "/clear/mission";

/// Events 0 and 2 count stage clears, event 1 skill summons.
constexpr std::string_view EVENT_ROWS = R"([{"id":0,"missionType":1},{"id":1,"missionType":3},
                                           {"id":2,"missionType":1}])";

class RankingEventCallsTest : public SessionTest {
protected:
    // The members below are initialised before this body runs, so the virtual clock is in place
    // when the calls object is fetched. The tables have to be set before the first list comes in,
    // since an event takes its mission type from its row.
    RankingEventCallsTest() {
        vantel::VantelStaticData::Get().SetShared(
            SharedTables({{"rankingEventData", std::string(EVENT_ROWS)}}));
        TimeManager::SetServerTickByDateTime(DateTime(2026, 3, 2, 12, 0, 0, DateTimeKind::Utc));
    }

    /// An event entry in universal times, as the server writes them.
    static std::string Event(int id, int eventId, const std::string& start, const std::string& finish) {
        // Doubled braces come out as single ones. The uuid is built from the id, so event 7
        // carries "run-7", the key under which the log is later asked for its total.
        return Format(R"({{"id":{0},"eventId":{1},"rotationId":1,"startedTime":"{2}","finishedTime":"{3}",)"
                      R"("eventUuid":"run-{0}"}})",
                      id, eventId, start, finish);
    }

    void ServeList(const std::vector<std::string>& events) {
        std::string list;
        for (const std::string& event : events) {
            // The comma goes before each entry but the first, so an empty vector gives a valid
            // empty array.
            list += (list.empty() ? "" : ",") + event;
        }
        network->Answer(std::string(LIST), R"({"successCode":0,"eventList":[)" + list + "]}");
    }

    size_t ListRequests() const { return network->Sent(LIST).size(); }

    /// Noon in Korea.
    VirtualClock clock{DateTime(2026, 3, 2, 3, 0, 0, DateTimeKind::Utc)};
    RankingEventCalls& events = session.Of<RankingEventCalls>();
};

// The first run ends at 15:00 in Korea, the second at 18:00.
const std::string RUNNING_TILL_15 = "2026-03-02T06:00:00Z";
const std::string RUNNING_TILL_18 = "2026-03-02T09:00:00Z";
// 02:00 UTC is 11:00 in Korea, an hour before the clock starts, so an event with this start is
// already running.
const std::string STARTED_AT_11 = "2026-03-02T02:00:00Z";

TEST_F(RankingEventCallsTest, TheListIsReusedUntilItsEarliestFinishOrTheNextKoreanDay) {
    // The earlier finish stands second, so a check of the first entry's finish alone would reuse
    // the list for too long.
    ServeList({Event(7, 0, STARTED_AT_11, RUNNING_TILL_18), Event(8, 1, STARTED_AT_11, RUNNING_TILL_15)});
    EXPECT_THAT(Await(events.AsyncGetPlayAbleRankingEvent(0, 3)).eventList, SizeIs(2));
    EXPECT_THAT(network->Sent(LIST)[0].url, HasSubstr("start=0&length=3"));

    // Another length on the same day, before the earliest finish, takes the stored list.
    Await(events.AsyncGetPlayAbleRankingEvent(0, 4));
    EXPECT_EQ(ListRequests(), 1U);

    // At exactly the earliest finish the list is stale.
    clock.Advance(TimeSpan::FromHours(3));
    Await(events.AsyncGetPlayAbleRankingEvent(0, 4));
    EXPECT_EQ(ListRequests(), 2U);

    // An empty list stores no finish and stands for the rest of the day, but not past Korean midnight.
    ServeList({});
    // The clock goes from 15:00 to 23:00 in Korea, still the same day. The list fetched at 15:00
    // is already past its earliest finish, so the first of the two calls fetches the empty list
    // and the second reuses it.
    clock.Advance(TimeSpan::FromHours(8));
    Await(events.AsyncGetPlayAbleRankingEvent(0, 4));
    Await(events.AsyncGetPlayAbleRankingEvent(0, 4));
    EXPECT_EQ(ListRequests(), 3U);
    EXPECT_EQ(events.GetRankingEventDtoByMissionType(RankingEventMissionType::SummonSkill), nullptr);
    // Midnight in Korea is 15:00 UTC, still 2 March there, so a day boundary taken in UTC would
    // miss this fetch.
    clock.Advance(TimeSpan::FromHours(1));
    Await(events.AsyncGetPlayAbleRankingEvent(0, 4));
    EXPECT_EQ(ListRequests(), 4U);
}

TEST_F(RankingEventCallsTest, EachMissionTypeHasItsFirstEventAndRunsWithinBothBounds) {
    EXPECT_EQ(events.GetRankingEventDtoByMissionType(RankingEventMissionType::NormalStageClear), nullptr);
    EXPECT_FALSE(events.IsRankingEventOnDuration(RankingEventMissionType::NormalStageClear));

    const std::string startsNow = "2026-03-02T03:00:00Z";
    // Event ids 2 and 0 both belong to mission type 1, so the first entry of the list, id 7, is
    // the one kept for stage clears.
    ServeList({Event(7, 2, startsNow, RUNNING_TILL_15), Event(8, 0, STARTED_AT_11, RUNNING_TILL_18)});
    Await(events.AsyncRefreshRankingEventDto());
    EXPECT_THAT(network->Sent(LIST)[0].url, HasSubstr("length=3")) << "one for each row of the table";

    const vantel::RankingEventDto* stageEvent =
        events.GetRankingEventDtoByMissionType(RankingEventMissionType::NormalStageClear);
    ASSERT_NE(stageEvent, nullptr);
    EXPECT_EQ(stageEvent->id, 7);
    EXPECT_TRUE(events.IsRankingEventOnDuration(RankingEventMissionType::NormalStageClear)) << "at its start";
    EXPECT_FALSE(events.IsRankingEventOnDuration(RankingEventMissionType::SummonSkill));

    clock.Advance(TimeSpan::FromHours(3));
    EXPECT_TRUE(events.IsRankingEventOnDuration(RankingEventMissionType::NormalStageClear))
        << "at its finish";
    clock.Advance(TimeSpan::FromSeconds(1));
    // Event 8 has the same mission type and runs until 18:00, yet the answer is no, because the
    // kind is judged by its first event alone.
    EXPECT_FALSE(events.IsRankingEventOnDuration(RankingEventMissionType::NormalStageClear));
    EXPECT_NE(events.GetRankingEventDtoByMissionType(RankingEventMissionType::NormalStageClear), nullptr)
        << "a finished event stays until the next list";
}

TEST_F(RankingEventCallsTest, AnEventThatTheTablesLackIsLeftOutAndTheOthersStillRun) {
    // The table has rows 0 to 2, so event id 5 finds none. It stands first, so a loop that stopped
    // there would lose the good entry after it as well.
    ServeList({Event(10, 5, STARTED_AT_11, RUNNING_TILL_18), Event(7, 1, STARTED_AT_11, RUNNING_TILL_15)});

    vantel::ResponseGetPlayAbleRankingEvent list;
    ASSERT_NO_THROW(list = Await(events.AsyncGetPlayAbleRankingEvent(0, 4)));
    EXPECT_THAT(list.eventList, SizeIs(1));
    EXPECT_TRUE(events.IsRankingEventOnDuration(RankingEventMissionType::SummonSkill));
    EXPECT_NO_THROW(Await(events.AsyncGetPlayAbleRankingEvent(0, 4))) << "nor does the reused list fail";
}

TEST_F(RankingEventCallsTest, AFetchThatFailsAtTheEarliestFinishKeepsTheListAndIsTriedAgainAtTheNextCall) {
    ServeList({Event(7, 1, STARTED_AT_11, RUNNING_TILL_15)});
    Await(events.AsyncGetPlayAbleRankingEvent(0, 4));

    clock.Advance(TimeSpan::FromHours(3));
    network->Drop(std::string(LIST));
    // It is exactly 15:00, so the stored list is stale and the call has to go to the network. Its
    // failure reaches the caller as an exception.
    EXPECT_ANY_THROW(Await(events.AsyncGetPlayAbleRankingEvent(0, 4)));
    TakeErrors();
    ASSERT_NE(events.GetRankingEventDtoByMissionType(RankingEventMissionType::SummonSkill), nullptr)
        << "the list before stays";

    // The next run of the kind began as the first finished: the next call must find it.
    ServeList({Event(8, 1, RUNNING_TILL_15, RUNNING_TILL_18)});
    clock.Advance(TimeSpan::FromMinutes(1));
    Await(events.AsyncGetPlayAbleRankingEvent(0, 4));
    // The first fetch, the dropped one and the retry make three. A failure that marked the stale
    // list as fresh would leave the count at two.
    EXPECT_EQ(ListRequests(), 3U);
    EXPECT_TRUE(events.IsRankingEventOnDuration(RankingEventMissionType::SummonSkill));
}

TEST_F(RankingEventCallsTest, AnEventWhoseTimesCannotBeReadIsLeftOutOfTheList) {
    // One entry has an unreadable finish and one an unreadable start. Ids 7 and 9 share a mission
    // type, so once 7 is left out, 9 becomes the first event for stage clears.
    ServeList({Event(7, 0, STARTED_AT_11, "soon"), Event(8, 1, "today", RUNNING_TILL_18),
               Event(9, 2, STARTED_AT_11, RUNNING_TILL_15)});

    const auto list = Await(events.AsyncGetPlayAbleRankingEvent(0, 3)).eventList;

    ASSERT_THAT(list, SizeIs(1));
    EXPECT_EQ(list[0].id, 9);
    EXPECT_TRUE(events.IsRankingEventOnDuration(RankingEventMissionType::NormalStageClear));
    EXPECT_EQ(events.GetRankingEventDtoByMissionType(RankingEventMissionType::SummonSkill), nullptr);
}

TEST_F(RankingEventCallsTest, AClearIsSentOnlyWhileItsEventRunsWithTheTotalThatTheLogKeeps) {
    UserInfoManager& user = *Make<UserInfoManager>();
    ServeList({Event(7, 1, STARTED_AT_11, RUNNING_TILL_15)});
    network->Answer(std::string(CLEAR), R"({"successCode":0})");

    // Nothing was fetched before, so the call gets the list by itself. It finds no stage clear
    // event there and returns code 1 without a request; the server's answer would have been 0.
    EXPECT_EQ(Await(events.AsyncPostClearMission(RankingEventMissionType::NormalStageClear, 5, 0, 0, 40))
                  .successCode,
              1);
    EXPECT_THAT(network->Sent(CLEAR), IsEmpty());
    EXPECT_EQ(user.EventLogs().GetTotalProcessAmount("run-7"), 0) << "nothing logged";

    // A run that the log has not met starts from this report; one that it knows takes the caller's total.
    Await(events.AsyncPostClearMission(RankingEventMissionType::SummonSkill, 5, 0, 0, 40));
    Await(events.AsyncPostClearMission(RankingEventMissionType::SummonSkill, 5, 0, 0, 40));
    const auto sent = network->Sent(CLEAR);
    ASSERT_THAT(sent, SizeIs(2));
    // The amount is 5 and the caller's total is 40. The first report of run-7 sends 5 as its
    // total, and the second sends 40, not the sum of 10.
    EXPECT_THAT(sent[0].body, HasSubstr(R"("totalProcessAmount":5)"));
    EXPECT_THAT(sent[1].body, HasSubstr(R"("totalProcessAmount":40)"));
    EXPECT_THAT(sent[0].body, HasSubstr(R"("missionType":3)"));
    EXPECT_EQ(ListRequests(), 1U);
}

TEST_F(RankingEventCallsTest, TheStartGoesOnWhenTheListFailsIsRefusedOrIsEmpty) {
    network->Drop(std::string(LIST));
    // The start-up step swallows the failure that AsyncGetPlayAbleRankingEvent passes on, so a
    // lost list does not stop the start.
    EXPECT_NO_THROW(Await(StartUpFeatures::AsyncRefreshRankingEventDto()));
    TakeErrors();
    EXPECT_FALSE(events.IsRankingEventOnDuration(RankingEventMissionType::SummonSkill));

    network->Answer(std::string(LIST), R"({"successCode":3})");
    EXPECT_NO_THROW(Await(StartUpFeatures::AsyncRefreshRankingEventDto()));
    EXPECT_THAT(events.LastPlayAbleRankingEvent()->eventList, IsEmpty()) << "a refusal is stored as it came";
}

TEST_F(RankingEventCallsTest, ARefusedListIsAskedForAgainAtTheNextCall) {
    network->Answer(std::string(LIST), R"({"successCode":3})");
    // The refusal reaches the caller as a normal result, not as an exception. Unlike an empty list
    // with code 0, which stands for the rest of the day, it is not reused.
    EXPECT_EQ(Await(events.AsyncGetPlayAbleRankingEvent(0, 4)).successCode, 3);

    ServeList({Event(7, 1, STARTED_AT_11, RUNNING_TILL_15)});
    EXPECT_THAT(Await(events.AsyncGetPlayAbleRankingEvent(0, 4)).eventList, SizeIs(1));
    EXPECT_EQ(ListRequests(), 2U);
    EXPECT_TRUE(events.IsRankingEventOnDuration(RankingEventMissionType::SummonSkill));
}

TEST_F(RankingEventCallsTest, ThePlainCallsEachSendTheirOwnRequest) {
    // One answer under the shared prefix serves all seven calls, so the count at the end shows
    // that none was skipped.
    network->Answer("/ranking-event/", R"({"successCode":0})");
    Await(events.AsyncGetMissionRank(7, 0, 99));
    Await(events.AsyncGetMissionProcess(7));
    Await(events.AsyncPostReceiveMissionReward(7, -1));
    Await(events.AsyncGetRankingEventShopProduct());
    Await(events.AsyncGetRankingEventRedGemShopProduct());
    Await(events.AsyncPostPurchaseRankingEventItemShop(3, 1));
    Await(events.AsyncPostPurchaseRankingEventRedGemShop(4, 2));
    EXPECT_THAT(network->Sent("/ranking-event/"), SizeIs(7));
}

}  // namespace
}  // namespace ember
