#include <gtest/gtest.h>

#include <string>

#include "core/options/OptionManager.h"
#include "core/options/OptionType.h"
#include "core/time/TimeManager.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon_event/BeastDemonEvent.h"
#include "player/models/consume_event/ConsumeEvent.h"
#include "player/models/fishing_event/FishingEvent.h"
#include "player/models/lucky_pig/LuckyPig.h"
#include "sdk/web/Req.h"
#include "tests/support/ServerTimes.h"
#include "tests/support/SessionTest.h"

namespace ember::Player {
namespace {

using testing::Combine;
using testing::TestParamInfo;
using testing::Values;
using testing::WithParamInterface;

/// What is said of a read that a screen started and left to run.
struct Heard {
    bool refused = false;
};

/// A read of an event's page, started as its screen starts it, with the handler that says a refusal.
struct EventRead {
    const char* name;
    const char* url;
    /// What the screen had read before, if anything: the lucky pig's page is open on a running event.
    Task<> (*readBefore)();
    Task<> (*start)(Heard* heard);
};

constexpr const char* LUCKY_PIG_URL = "/lucky-pig/7";

enum class Failure {
    TIMED_OUT,
    SERVER_ERROR,
    NO_NETWORK
};

Task<> NothingBefore() {
    co_return;
}

Task<> ReadBeastDemonStatus(Heard* heard) {
    heard->refused = !co_await BeastDemonEvent::AsyncDataAll({});
}

Task<> ReadLuckyPigOnce() {
    co_await LuckyPig::AsyncData(0, {});
}

Task<> ReadLuckyPig(Heard* heard) {
    co_await LuckyPig::AsyncData(0, {}, [heard] { heard->refused = true; });
}

Task<> ReadFishingEvent(Heard* heard) {
    heard->refused = !co_await FishingEvent::UpdateFishingData();
}

Task<> ReadConsumeEvent(Heard* heard) {
    ConsumeEventInfo* info = ConsumeEvent::GetEventInfo(ConsumeEvent::EventType::SevenDayConsumeEvent);
    co_await info->AsyncData({}, [heard] { heard->refused = true; });
}

const EventRead READS[] = {
    {"BeastDemonStatus", "/beast-demon-event/7/event-status", NothingBefore, ReadBeastDemonStatus},
    {"LuckyPig", LUCKY_PIG_URL, ReadLuckyPigOnce, ReadLuckyPig},
    {"FishingEvent", "/fishing-event/7/event-status/", NothingBefore, ReadFishingEvent},
    {"ConsumeEvent", "/accumulate-consume-event/7/", NothingBefore, ReadConsumeEvent},
};

/// The event models over a server that answers a read once, then fails it.
class UnansweredReadsTest : public SessionTest, public WithParamInterface<std::tuple<EventRead, Failure>> {
protected:
    UnansweredReadsTest() {
        LoadShippedTables();
        Make<UserInfoManager>();
        Make<OptionManager>();
        OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
        const DateTime now = TimeManager::ServerTimeKstNow();
        vantel::ResponseConsumeDto running;
        running.eventStartTime = ServerText(now - TimeSpan::FromDays(1));
        running.eventEndTime = ServerText(now + TimeSpan::FromDays(1));
        ConsumeEvent::Init(ConsumeEvent::EventType::SevenDayConsumeEvent, running);
        network->Answer(LUCKY_PIG_URL, R"({"eventStartTime": ")" + running.eventStartTime +
                                           R"(", "eventEndTime": ")" + running.eventEndTime + "\"}");
    }

    void Fail(const std::string& url, Failure failure) {
        switch (failure) {
            case Failure::TIMED_OUT:
                network->Stall(url);
                break;
            case Failure::SERVER_ERROR:
                network->Answer(url, R"({"error":{"code":500}})", SERVER_ERROR_STATUS);
                break;
            case Failure::NO_NETWORK:
                network->Drop(url);
                break;
        }
    }

    static constexpr int SERVER_ERROR_STATUS = 500;
};

// A screen starts its read and goes on: a read that fails at the transfer must reach the handler that says a
// refusal, as a refused answer does, and not end in an error that nobody takes.
TEST_P(UnansweredReadsTest, AReadThatGoesUnansweredIsHeardAsARefusal) {
    const auto& [read, failure] = GetParam();
    Await(read.readBefore());
    Fail(read.url, failure);
    Heard heard;
    {
        const Task<> unobserved = read.start(&heard);
    }
    StepSeconds(vantel::Req::TIMEOUT_SECONDS + 1);
    EXPECT_TRUE(heard.refused);
}

std::string CaseName(const TestParamInfo<std::tuple<EventRead, Failure>>& info) {
    static constexpr const char* FAILURES[] = {"TimedOut", "ServerError", "NoNetwork"};
    return std::string(std::get<0>(info.param).name) + FAILURES[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EventPages, UnansweredReadsTest,
                         Combine(testing::ValuesIn(READS),
                                 Values(Failure::TIMED_OUT, Failure::SERVER_ERROR, Failure::NO_NETWORK)),
                         CaseName);

}  // namespace
}  // namespace ember::Player
