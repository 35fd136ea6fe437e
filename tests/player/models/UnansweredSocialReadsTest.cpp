#include <gtest/gtest.h>

#include <string>

#include "session/QXVantelManager.h"
#include "session/guild/GuildCalls.h"
#include "session/invitation/InvitationCalls.h"
#include "tests/player/models/UnansweredReads.h"

namespace ember {
namespace {

using testing::Combine;

/// A read of the guild or the friend invitation, as the screens that open on it start it.
struct SocialRead {
    const char* name;
    const char* url;
    Task<> (*start)(Heard* heard);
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
class UnansweredSocialReadsTest : public UnansweredReadTest<SocialRead> {};

// A screen starts its read and goes on: a read that fails at the transfer must reach the handler that says a
// refusal, as a refused answer does, and not end in an error that nobody takes.
TEST_P(UnansweredSocialReadsTest, AReadThatGoesUnansweredIsHeardAsARefusal) {
    const auto& [read, failure] = GetParam();
    ExpectHeardAsRefusal(read, failure);
}

INSTANTIATE_TEST_SUITE_P(SocialCalls, UnansweredSocialReadsTest,
                         Combine(testing::ValuesIn(READS), EveryFailure()), UnansweredCaseName<SocialRead>);

}  // namespace
}  // namespace ember
