#include <gtest/gtest.h>

#include <string>

#include "sdk/web/Req.h"
#include "session/QXVantelManager.h"
#include "session/guild/GuildCalls.h"
#include "session/invitation/InvitationCalls.h"
#include "tests/support/SessionTest.h"

namespace ember {
namespace {

using testing::Combine;
using testing::TestParamInfo;
using testing::Values;
using testing::WithParamInterface;

/// What is said of a read that a screen started and left to run.
struct Heard {
    bool refused = false;
};

/// A read of the guild or the friend invitation, as the screens that open on it start it.
struct SocialRead {
    const char* name;
    const char* url;
    Task<> (*start)(Heard* heard);
};

enum class Failure {
    TIMED_OUT,
    SERVER_ERROR,
    NO_NETWORK
};

/// A call of the session's that hands its answer back, as the screens that open on it take it.
template <class Calls, auto Read>
Task<> ReadRecord(Heard* heard) {
    Calls& calls = QXVantelManager::Instance().Of<Calls>();
    heard->refused = (co_await (calls.*Read)()).successCode != 0;
}

const SocialRead READS[] = {
    {"MyGuild", "/guild/7/", ReadRecord<GuildCalls, &GuildCalls::AsyncGetMyGuildInfo>},
    {"FriendInvite", "/invitation/7", ReadRecord<InvitationCalls, &InvitationCalls::AsyncGetFriendInvite>},
};

/// The session's calls over a server that fails a read.
class UnansweredSocialReadsTest : public SessionTest,
                                  public WithParamInterface<std::tuple<SocialRead, Failure>> {
protected:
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
TEST_P(UnansweredSocialReadsTest, AReadThatGoesUnansweredIsHeardAsARefusal) {
    const auto& [read, failure] = GetParam();
    Fail(read.url, failure);
    Heard heard;
    {
        const Task<> unobserved = read.start(&heard);
    }
    StepSeconds(vantel::Req::TIMEOUT_SECONDS + 1);
    EXPECT_TRUE(heard.refused);
}

std::string CaseName(const TestParamInfo<std::tuple<SocialRead, Failure>>& info) {
    static constexpr const char* FAILURES[] = {"TimedOut", "ServerError", "NoNetwork"};
    return std::string(std::get<0>(info.param).name) + FAILURES[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(SocialCalls, UnansweredSocialReadsTest,
                         Combine(testing::ValuesIn(READS),
                                 Values(Failure::TIMED_OUT, Failure::SERVER_ERROR, Failure::NO_NETWORK)),
                         CaseName);

}  // namespace
}  // namespace ember
