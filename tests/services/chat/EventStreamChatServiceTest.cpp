#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "services/chat/ChatService.h"
#include "tests/support/SdkTest.h"

namespace ember {
namespace {

constexpr const char* STREAM_PATH = "/chat/7/stream";
constexpr const char* OPENING = ": connected\n\n";
constexpr int UNAVAILABLE = 503;
/// Less than any wait between tries, so that a step of it shows whether a try came at its time.
constexpr double MOMENT = 0.1;

/// The chat service over a transport whose stream the server ends at once, after opening it or not.
class EventStreamChatServiceTest : public vantel::SdkTest {
protected:
    EventStreamChatServiceTest() { ServeStream(true); }

    ~EventStreamChatServiceTest() override { service.Disconnect(); }

    void ServeStream(bool opens) {
        network->Route(STREAM_PATH, [opens](const HttpRequest& request) {
            if (!opens) {
                return HttpResponse::Answered(UNAVAILABLE, "");
            }
            request.onReceive(OPENING);
            return HttpResponse::Answered(200, "");
        });
    }

    void Connect() {
        service.Connect({.url = GAME_URL + STREAM_PATH, .accessToken = [this] { return token; }},
                        {.onConnected = [this] { ++opened; },
                         .onDisconnected = [this] { ++dropped; },
                         .onMessage = [](const std::string&) {}});
        Step();
    }

    size_t Tries() const { return network->Sent(STREAM_PATH).size(); }

    /// Expects no try before the wait since the last is over, and one at its end.
    void ExpectNextTryAfter(double seconds) {
        const size_t before = Tries();
        StepSeconds(seconds - sinceLastTry - MOMENT);
        EXPECT_EQ(Tries(), before) << "a try before " << seconds << " s";
        StepSeconds(2 * MOMENT);
        EXPECT_EQ(Tries(), before + 1) << "no try at " << seconds << " s";
        sinceLastTry = MOMENT;
    }

    EventStreamChatService service;
    std::optional<std::string> token = "access-token";
    int opened = 0;
    int dropped = 0;
    double sinceLastTry = 0;
};

// Issue 67: a stream that the backend dropped stayed closed until the player opened the chat window again.
TEST_F(EventStreamChatServiceTest, AStreamThatEndsOpensAgainAfterAWaitThatGrowsAndStartsAfreshOnceItOpens) {
    ServeStream(false);
    Connect();
    ASSERT_EQ(Tries(), 1u);
    EXPECT_EQ(dropped, 1);
    ExpectNextTryAfter(EventStreamChatService::FIRST_RECONNECT_SECONDS);
    ExpectNextTryAfter(2 * EventStreamChatService::FIRST_RECONNECT_SECONDS);
    ExpectNextTryAfter(4 * EventStreamChatService::FIRST_RECONNECT_SECONDS);
    EXPECT_EQ(opened, 0);

    ServeStream(true);
    ExpectNextTryAfter(8 * EventStreamChatService::FIRST_RECONNECT_SECONDS);
    EXPECT_EQ(opened, 1);
    ExpectNextTryAfter(EventStreamChatService::FIRST_RECONNECT_SECONDS);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(dropped, 6);
}

TEST_F(EventStreamChatServiceTest, TheWaitBetweenTriesGrowsNoLongerThanAMinute) {
    ServeStream(false);
    Connect();
    for (double wait = EventStreamChatService::FIRST_RECONNECT_SECONDS;
         wait < EventStreamChatService::LONGEST_RECONNECT_SECONDS; wait *= 2) {
        ExpectNextTryAfter(wait);
    }
    ExpectNextTryAfter(EventStreamChatService::LONGEST_RECONNECT_SECONDS);
    ExpectNextTryAfter(EventStreamChatService::LONGEST_RECONNECT_SECONDS);
}

// A chat window closed while its stream waits to open again, or a session that logged out meanwhile, leaves
// the backend alone.
TEST_F(EventStreamChatServiceTest, AStoppedOrLoggedOutStreamOpensNoMore) {
    for (const bool logsOut : {false, true}) {
        SCOPED_TRACE(logsOut ? "logged out" : "stopped");
        token = "access-token";
        const int opens = opened;
        Connect();
        EXPECT_EQ(opened, opens + 1);
        const size_t tries = Tries();
        const int drops = dropped;
        if (logsOut) {
            token.reset();
        } else {
            service.Disconnect();
        }
        StepSeconds(2 * EventStreamChatService::LONGEST_RECONNECT_SECONDS);
        EXPECT_EQ(Tries(), tries);
        EXPECT_EQ(dropped, drops + (logsOut ? 0 : 1));
    }
}

}  // namespace
}  // namespace ember
