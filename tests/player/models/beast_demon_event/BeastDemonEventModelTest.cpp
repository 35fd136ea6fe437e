/*
 * Tests the beast demon event model: the time window of a run, the red dot, the requests that
 * start or reload a run, and the quest reports. The model keeps the server's record beside a local
 * summon count and local quest counters, which can run ahead of it between answers. Tests put a
 * record in place with Init or a queued answer, change the counters or the clock, and then read
 * the state back. The goals come from the shared tables, so these must be installed before
 * progress is judged.
 */
#include <gtest/gtest.h>

#include "core/input/InputManager.h"
#include "core/options/OptionManager.h"
#include "core/time/TimeManager.h"
#include "engine/base/Clock.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon_event/BeastDemonEvent.h"
#include "player/rules/contents/ContentRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/ServerTimes.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

namespace ember::Player {
namespace {

using MissionType = BeastDemonEvent::MissionType;
using vantel::ResponseBeastDemonEventDto;

/// The model over its requests, for a player for whom the event is open, with a quest of three boss raids
/// and a pass step of two summons.
class BeastDemonEventModelTest : public SessionTest {
protected:
    // The user and the time in `now` are set before this body runs. The red dot switch is turned
    // on explicitly, after the option manager exists, so that tests start from a known setting.
    BeastDemonEventModelTest() {
        LoadShippedTables();
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"beastDemonEventDailyQuestData", R"([{"id": 0, "questType": 8, "questValue": 3}])"},
            {"beastDemonEventSummonPassData", R"([{"id": 0, "missionValue": 2}])"},
        }));
        user.Contents().SetContentsLockData(vantel::ContentsLock{});
        Make<OptionManager>();
        OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    }

    /// A run from `start` to `end` in Korean time, with the quest and the pass step neither cleared nor
    /// taken.
    ResponseBeastDemonEventDto Run(DateTime start, DateTime end) const {
        ResponseBeastDemonEventDto record;
        record.startTime = ServerText(start);
        record.endTime = ServerText(end);
        // Ids and quest type match the fixture's table rows: quest 0 needs 3 of type 8, and pass
        // step 0 needs 2 summons.
        record.quest = {{.id = 0, .questType = 8}};
        record.summonPass = {{.id = 0}};
        return record;
    }

    ResponseBeastDemonEventDto Running() const {
        return Run(now - TimeSpan::FromHours(1), now + TimeSpan::FromHours(1));
    }

    // Advances the clock by the distance from the present server time, so the argument is an
    // absolute moment. The `now` member does not follow and stays at the time the fixture was
    // made.
    void MoveTo(DateTime kst) { WallClock().Advance(kst - TimeManager::ServerTimeKstNow()); }

    UserInfoManager& user = *Make<UserInfoManager>();
    DateTime now = TimeManager::ServerTimeKstNow();
};

TEST_F(BeastDemonEventModelTest, TheRunHoldsFromItsStartToItsEndBothIncluded) {
    EXPECT_FALSE(BeastDemonEvent::IsActiveEvent()) << "no record";
    EXPECT_TRUE(BeastDemonEvent::IsEventEnd());
    const DateTime start = now + TimeSpan::FromHours(1);
    const DateTime end = start + TimeSpan::FromDays(1);
    BeastDemonEvent::Init(Run(start, end));
    EXPECT_FALSE(BeastDemonEvent::IsActiveEvent());
    MoveTo(start);
    EXPECT_TRUE(BeastDemonEvent::IsActiveEvent());
    MoveTo(end);
    EXPECT_TRUE(BeastDemonEvent::IsActiveEvent());
    // At the very end nothing remains, yet the run is still active, so a zero remaining time must
    // not be taken as ended.
    EXPECT_EQ(BeastDemonEvent::GetRemainTime(), TimeSpan::Zero());
    // One tick later, the smallest step a TimeSpan can hold, the run is over.
    MoveTo(end + TimeSpan(1));
    EXPECT_FALSE(BeastDemonEvent::IsActiveEvent());
    EXPECT_TRUE(BeastDemonEvent::IsEventEnd());

    // Only the end time is spoilt in an otherwise running record, so the inactive result comes
    // from that field alone.
    ResponseBeastDemonEventDto unreadable = Running();
    unreadable.endTime = "soon";
    BeastDemonEvent::Init(unreadable);
    EXPECT_FALSE(BeastDemonEvent::IsActiveEvent()) << "an unreadable time reads as missing";
    EXPECT_TRUE(BeastDemonEvent::IsEventEnd());
}

TEST_F(BeastDemonEventModelTest, TheRedDotFollowsTheIconTapAndWhatWaitsToBeClaimed) {
    BeastDemonEvent::Init(Running());
    EXPECT_TRUE(BeastDemonEvent::GetReddotState()) << "the icon was not tapped yet";
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 0);
    EXPECT_TRUE(BeastDemonEvent::GetReddotState()) << "the icon's dot applies the switch as it shows";
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    // With the tap out of the way, the dot depends on claims alone: neither the quest nor the pass
    // step has reached its goal.
    BeastDemonEvent::iconClickFlag = false;
    EXPECT_FALSE(BeastDemonEvent::GetReddotState()) << "nothing to claim";

    // Three raids meet the goal of 3 in the local counter, while the held record still says the
    // quest is not cleared.
    BeastDemonEvent::AddQuestCnt(MissionType::ClearBossRaid, 3);
    EXPECT_TRUE(BeastDemonEvent::GetReddotState()) << "the local count reached the goal before the server";
    BeastDemonEvent::beastDemonEventCache->value().quest[0].isRewarded = true;
    EXPECT_FALSE(BeastDemonEvent::GetReddotState()) << "rewarded";

    // The summon count meets the step's missionValue of 2; the quest, already rewarded, no longer
    // contributes.
    BeastDemonEvent::spawnCnt = 2;
    EXPECT_TRUE(BeastDemonEvent::GetReddotState()) << "the summons reached the pass step";
    BeastDemonEvent::beastDemonEventCache->value().summonPass[0].isRewarded = true;
    EXPECT_FALSE(BeastDemonEvent::GetReddotState());
}

TEST_F(BeastDemonEventModelTest, AStartIsSentOnlyUntilTheServerHasAcceptedOne) {
    // The refused answer is stored but holds no times, so it does not count as a started run, and
    // the next call may ask again.
    network->Answer("/beast-demon-event/7/start", R"({"successCode": 3})");
    Await(BeastDemonEvent::AsyncDataStart());
    EXPECT_EQ(SentTo("/beast-demon-event/7/start"), 1U);
    EXPECT_FALSE(BeastDemonEvent::IsActiveEvent()) << "a refusal is kept, without times";

    network->Answer("/beast-demon-event/7/start", R"({"successCode": 0, "summonCount": 4, "startTime": ")" +
                                                      ServerText(now) + R"(", "endTime": ")" +
                                                      ServerText(now + TimeSpan::FromDays(1)) + R"("})");
    bool called = false;
    Await(BeastDemonEvent::AsyncDataStart([&called] { called = true; }));
    EXPECT_TRUE(called);
    EXPECT_EQ(*BeastDemonEvent::spawnCnt, 4);
    EXPECT_TRUE(BeastDemonEvent::IsActiveEvent());

    // The flag is reset to show that the callback is skipped too when a running event makes the
    // call return early. The input lock must be free after that path as well.
    called = false;
    Await(BeastDemonEvent::AsyncDataStart([&called] { called = true; }));
    EXPECT_EQ(SentTo("/beast-demon-event/7/start"), 2U) << "started already: nothing is sent";
    EXPECT_FALSE(called);
    EXPECT_FALSE(InputManager::IsLocked());
}

// The login brings the last run, ended, as a success: the server starts the next run only when asked.
TEST_F(BeastDemonEventModelTest, ARunThatHasEndedAsksTheServerForTheNext) {
    // The stored run ended a day ago. Having a record is therefore not enough to hold back the
    // request; its end time has to be looked at.
    BeastDemonEvent::Init(Run(now - TimeSpan::FromDays(8), now - TimeSpan::FromDays(1)));
    network->Answer("/beast-demon-event/7/start", R"({"successCode": 0, "startTime": ")" + ServerText(now) +
                                                      R"(", "endTime": ")" +
                                                      ServerText(now + TimeSpan::FromDays(7)) + R"("})");
    Await(BeastDemonEvent::AsyncDataStart());
    EXPECT_EQ(SentTo("/beast-demon-event/7/start"), 1U);
    EXPECT_TRUE(BeastDemonEvent::IsActiveEvent());
}

TEST_F(BeastDemonEventModelTest, APartialLoadReplacesItsListAndTakesTheServersSummonCount) {
    BeastDemonEvent::Init(Running());
    // A local count of 9 differs from the answer's 50, which shows which of the two is kept.
    BeastDemonEvent::spawnCnt = 9;
    network->Answer("/beast-demon-event/7/summon-pass",
                    R"({"summonCount": 50, "summonPass": [{"id": 0, "isCleared": true}, {"id": 1}]})");
    Await(BeastDemonEvent::AsyncDataSummonPass());
    const ResponseBeastDemonEventDto& record = BeastDemonEvent::beastDemonEventCache->value();
    EXPECT_EQ(record.summonPass.size(), 2U);
    EXPECT_EQ(*BeastDemonEvent::spawnCnt, 50) << "the answer's count, not the held record's";
    EXPECT_EQ(record.summonCount, 50);
    EXPECT_EQ(record.quest.size(), 1U) << "the other lists stay";

    network->Answer("/beast-demon-event/7/daily-quest",
                    R"({"quest": [{"id": 0, "questType": 8, "progressAmount": 2}]})");
    Await(BeastDemonEvent::AsyncDataDailyQuest());
    // The reload also sets the local quest counter from progressAmount.
    EXPECT_EQ(BeastDemonEvent::GetQuestCnt(MissionType::ClearBossRaid), 2);
    EXPECT_FALSE(InputManager::IsLocked());

    network->Answer("/beast-demon-event/7/event-status",
                    R"({"summonCount": 12, "quest": [{"id": 0, "questType": 8, "progressAmount": 3}]})");
    Await(BeastDemonEvent::AsyncDataAll());
    // The count drops from 50 to 12, so the server's number is taken even when it is lower than
    // the local one.
    EXPECT_EQ(*BeastDemonEvent::spawnCnt, 12) << "the full load brings the server's count";
    EXPECT_EQ(BeastDemonEvent::GetQuestCnt(MissionType::ClearBossRaid), 3) << "and the quests' counters";
}

// Two summons reach the pass step; a boss raid cleared afterwards reloads the quests, and the step still
// waits for its claim, as the server, which counted the summons, says.
TEST_F(BeastDemonEventModelTest, AQuestReportAfterSummonsKeepsThePassStepTheyReached) {
    BeastDemonEvent::Init(Running());
    BeastDemonEvent::iconClickFlag = false;
    // Sets the local count alone; the held record's summonCount is left as it was. If the quest
    // reload copied the count from that record instead of from its answer, the reached step would
    // be lost.
    BeastDemonEvent::spawnCnt = 2;
    ASSERT_TRUE(BeastDemonEvent::GetReddotState());

    network->Answer("/beast-demon-event/7/clear/quest", R"({"successCode": 0})");
    network->Answer("/beast-demon-event/7/daily-quest",
                    R"({"summonCount": 2, "quest": [{"id": 0, "questType": 8, "progressAmount": 1}]})");
    Await(BeastDemonEvent::AsyncQuestClear(MissionType::ClearBossRaid, 1));
    EXPECT_EQ(*BeastDemonEvent::spawnCnt, 2);
    EXPECT_TRUE(BeastDemonEvent::GetReddotState());
}

TEST_F(BeastDemonEventModelTest, AReportCountsHereAndOnlyTheTypesThatTheServerCannotSeeAreSent) {
    BeastDemonEvent::Init(Running());
    // A chat report moves the local counter without a request, so no answer is queued for it.
    Await(BeastDemonEvent::AsyncQuestClear(MissionType::InputChat, 1));
    EXPECT_EQ(BeastDemonEvent::GetQuestCnt(MissionType::InputChat), 1);
    EXPECT_EQ(SentTo("/beast-demon-event/7/clear/quest"), 0U);

    network->Answer("/beast-demon-event/7/clear/quest", R"({"successCode": 0})");
    network->Answer("/beast-demon-event/7/daily-quest",
                    R"({"quest": [{"id": 0, "questType": 8, "progressAmount": 1, "isCleared": false}]})");
    // The report counts locally, is sent, and on success reloads the quests. The answer's progress
    // of 1 then stands as the counter's value.
    Await(BeastDemonEvent::AsyncQuestClear(MissionType::ClearBossRaid, 1));
    const std::vector<HttpRequest> sent = network->Sent("/beast-demon-event/7/clear/quest");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_NE(sent.front().body.find(R"("questType":8)"), std::string::npos);
    EXPECT_NE(sent.front().body.find(R"("processAmount":1)"), std::string::npos);
    EXPECT_EQ(SentTo("/beast-demon-event/7/daily-quest"), 1U) << "the quests follow the server";

    // The counter goes from 1 to 2 although the server refuses, because counting here does not
    // wait for the answer. Without a reload, nothing sets it back.
    network->Answer("/beast-demon-event/7/clear/quest", R"({"successCode": 2})");
    Await(BeastDemonEvent::AsyncQuestClear(MissionType::ClearBossRaid, 1));
    EXPECT_EQ(SentTo("/beast-demon-event/7/daily-quest"), 1U) << "a refused report reloads nothing";
    EXPECT_EQ(BeastDemonEvent::GetQuestCnt(MissionType::ClearBossRaid), 2) << "the local count still moved";
}

}  // namespace
}  // namespace ember::Player
