/*
 * Drives the consume event model with hand-made records and scripted network answers, and checks
 * when an event runs, when its red dot shows and when it is read again. The tests put a record
 * into the model's static state through Init, let time pass with StepSeconds so that the model can
 * look at the gem balance, and read the result back through GetEventInfo. An answer has to be set
 * on the network before the step or call that sends its request. Record dates are text made from
 * one server time taken when the fixture is built, and running events have a day's margin on both
 * sides.
 */
#include <gtest/gtest.h>

#include "core/options/OptionManager.h"
#include "core/options/OptionType.h"
#include "core/time/TimeManager.h"
#include "player/UserInfoManager.h"
#include "player/models/consume_event/ConsumeEvent.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/items/ItemRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/ServerTimes.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember::Player {
namespace {

using EventType = ConsumeEvent::EventType;

constexpr const char* SEVEN_DAY_URL = "/accumulate-consume-event/7/";
constexpr const char* AMOUNT_URL = "/accumulate-amount-event/7/";
constexpr int64_t LAST_TRAINING = 36000;

/// The consume events' model for a player past the training, with both contents open.
class ConsumeEventTest : public SessionTest {
protected:
    ConsumeEventTest() {
        LoadShippedTables();
        Make<OptionManager>();
        OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
        // False means not locked. Both locks are lifted in the fixture's tables before these are
        // handed to the static data.
        Edit(tables->contentsLock, [](auto& lock) {
            lock.sevenDayConsume = false;
            lock.amountEvent = false;
        });
        vantel::VantelStaticData::Get().SetShared(tables);
        PlayerRecords& records = user->Records();
        records.hasTrainingMission = true;
        records.curTrainingMission.MissionId = LAST_TRAINING;
    }

    vantel::ResponseConsumeDto Event(const std::string& start, const std::string& end, bool waiting = false) {
        vantel::ResponseConsumeDto record;
        record.eventStartTime = start;
        record.eventEndTime = end;
        // A mission that is cleared but not yet rewarded is what makes a reward wait; with waiting
        // false the mission is not cleared and there is nothing to collect.
        record.missions.push_back({.missionId = 1, .day = 1, .isCleared = waiting, .isRewarded = false});
        return record;
    }

    vantel::ResponseConsumeDto Running(bool waiting = false) {
        return Event(ServerText(now - day), ServerText(now + day), waiting);
    }

    // Dereferences without a check, so an Init for the seven day type has to come first:
    // GetEventInfo gives null for a type that holds nothing.
    static const ConsumeEventInfo& Seven() {
        return *ConsumeEvent::GetEventInfo(EventType::SevenDayConsumeEvent);
    }

    std::shared_ptr<vantel::SharedStaticDataWrapper> tables = SharedTables();
    Ref<UserInfoManager> user = Make<UserInfoManager>();
    DateTime now = TimeManager::ServerTimeKstNow();
    const TimeSpan day = TimeSpan::FromDays(1);
};

TEST_F(ConsumeEventTest, AnEventRunsOnlyBetweenAReadableStartAndALaterEnd) {
    struct Case {
        std::string start;
        std::string end;
        bool runs;
    };
    // In order: a running event, an unreadable start, an end equal to its start, an event that
    // begins tomorrow and one that ended yesterday.
    const Case cases[] = {{ServerText(now - day), ServerText(now + day), true},
                          {"not a date", ServerText(now + day), false},
                          {ServerText(now), ServerText(now), false},
                          {ServerText(now + day), ServerText(now + day * 2), false},
                          {ServerText(now - day * 2), ServerText(now - day), false}};
    for (const Case& c : cases) {
        // Each Init replaces the record of the case before, so the unreadable start has to stop an
        // event that was running a moment ago.
        ConsumeEvent::Init(EventType::SevenDayConsumeEvent, Event(c.start, c.end));
        EXPECT_EQ(Seven().IsActiveEvent(), c.runs) << c.start << " to " << c.end;
    }
    EXPECT_EQ(ConsumeEvent::GetEventInfo(EventType::AmountEvent), nullptr);
}

TEST_F(ConsumeEventTest, TheRedDotShowsUntilThePopupIsOpenedThenOnlyForAWaitingRewardAndNeverAfterTheEnd) {
    ConsumeEvent::Init(EventType::SevenDayConsumeEvent, Running());
    EXPECT_TRUE(Seven().GetReddotState()) << "not opened in this run";
    ConsumeEvent::CheckEventRedDot(EventType::SevenDayConsumeEvent);
    EXPECT_FALSE(Seven().GetReddotState());
    ConsumeEvent::Init(EventType::SevenDayConsumeEvent, Running(true));
    EXPECT_TRUE(Seven().GetReddotState());
    // The reward still waits in this record, but the event ended a day ago, and the end outweighs
    // the reward.
    ConsumeEvent::Init(EventType::SevenDayConsumeEvent,
                       Event(ServerText(now - day * 2), ServerText(now - day), true));
    EXPECT_FALSE(Seven().GetReddotState());
    // The end lies a day back, yet the remaining time stops at zero instead of turning negative.
    EXPECT_EQ(Seven().GetRemainTime(), TimeSpan::Zero());
}

TEST_F(ConsumeEventTest, SpendingAHundredRedGemsBetweenTwoLooksReadsBothEventsAgain) {
    user->Items().SetItem(GameVariables::GemItemId, Decimal(1000));
    ConsumeEvent::Init(EventType::SevenDayConsumeEvent, Running());
    ConsumeEvent::Init();
    // Gives the model time to see the balance of 1000, from which the spending is counted. 1000 to
    // 901 is 99 and sends nothing; 901 to 801 is another 100 and sends one request for each event.
    StepSeconds(1.5);
    user->Items().SetItem(GameVariables::GemItemId, Decimal(901));
    StepSeconds(1);
    EXPECT_TRUE(network->Sent(SEVEN_DAY_URL).empty()) << "99 spent";

    network->Answer(SEVEN_DAY_URL, R"({"eventId": 3})");
    network->Answer(AMOUNT_URL, R"({"eventId": 5})");
    user->Items().SetItem(GameVariables::GemItemId, Decimal(801));
    StepSeconds(1);
    EXPECT_EQ(network->Sent(SEVEN_DAY_URL).size(), 1U);
    EXPECT_EQ(network->Sent(AMOUNT_URL).size(), 1U);
    // The record given to Init set no event id, so the 3 can have come only from the answer.
    EXPECT_EQ(Seven().EventId(), 3);
    ASSERT_NE(ConsumeEvent::GetEventInfo(EventType::AmountEvent), nullptr);
    EXPECT_EQ(ConsumeEvent::GetEventInfo(EventType::AmountEvent)->EventId(), 5);
}

TEST_F(ConsumeEventTest, SmallSpendsAddUpToTheHundredThatReadsTheEventsAgain) {
    user->Items().SetItem(GameVariables::GemItemId, Decimal(1000));
    ConsumeEvent::Init(EventType::SevenDayConsumeEvent, Running());
    ConsumeEvent::Init();
    StepSeconds(1.5);
    network->Answer(SEVEN_DAY_URL, R"({"eventId": 3})");
    network->Answer(AMOUNT_URL, R"({"eventId": 5})");
    // Sixty spent, ten gained, sixty more spent: the hundred is reached across the looks.
    for (const int held : {940, 950, 890}) {
        // The spends are 60 and 60, neither of them enough alone. After 950 just 60 has been
        // spent; at 890 it is 120, or 110 with the gain taken off, past the hundred either way.
        user->Items().SetItem(GameVariables::GemItemId, Decimal(held));
        StepSeconds(1);
        EXPECT_EQ(network->Sent(SEVEN_DAY_URL).size(), held == 890 ? 1U : 0U) << held;
    }
}

// A refusal carries no event: the one held runs on, its days counted from its start, its icon kept.
TEST_F(ConsumeEventTest, ARefusedReadOrRefreshKeepsTheRunningEventAndSaysSoToItsCaller) {
    ConsumeEvent::Init(EventType::SevenDayConsumeEvent, Running(true));
    // Kept as a copy, to be compared after the refresh has had its chance to replace the record.
    const std::string start = Seven().EventStartTime();
    int rewarded = 0;
    int refused = 0;
    network->Answer(SEVEN_DAY_URL, R"({"successCode": 4})");
    ConsumeEventInfo* info = ConsumeEvent::GetEventInfo(EventType::SevenDayConsumeEvent);
    ASSERT_NE(info, nullptr);
    // The first callback is for a successful read and the second for a refused one. Await finishes
    // the call before the counters, captured by reference, are checked.
    Await(info->AsyncData([&rewarded] { ++rewarded; }, [&refused] { ++refused; }));
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(refused, 1);

    network->Answer(SEVEN_DAY_URL, R"({"successCode": 4})");
    network->Answer(AMOUNT_URL, R"({"successCode": 4})");
    ConsumeEvent::UpdateEvent();
    StepSeconds(1);
    // One request comes from AsyncData above and one from UpdateEvent.
    ASSERT_EQ(network->Sent(SEVEN_DAY_URL).size(), 2U);
    EXPECT_TRUE(Seven().IsActiveEvent()) << "the event runs on: its icon stays and its close says no end";
    EXPECT_EQ(Seven().EventStartTime(), start) << "the days are counted from the event's start";
    EXPECT_EQ(Seven().Missions().size(), 1U);
    // Still the held record's own code: the refusal's 4 must not be written into it.
    EXPECT_EQ(Seven().SuccessCode(), 0);
}

TEST_F(ConsumeEventTest, ARefusedReadWithNoEventHeldIsKept) {
    // Init without a record still leaves an info object to ask, but one with no event in it.
    ConsumeEvent::Init(EventType::SevenDayConsumeEvent, std::nullopt);
    network->Answer(SEVEN_DAY_URL, R"({"successCode": 4})");
    ConsumeEventInfo* info = ConsumeEvent::GetEventInfo(EventType::SevenDayConsumeEvent);
    ASSERT_NE(info, nullptr);
    Await(info->AsyncData({}));
    // With no running event to protect, the refused answer itself is stored, and its code can be
    // read afterwards.
    EXPECT_EQ(Seven().SuccessCode(), 4);
    EXPECT_FALSE(Seven().IsActiveEvent());
}

}  // namespace
}  // namespace ember::Player
