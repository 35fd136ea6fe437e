/*
 * Checks the line in which requests wait so that one runs at a time. A request starts as soon as
 * it is enqueued and its turn has come, even if its Task is dropped, so the tests can look at the
 * sent paths without awaiting. A turn ends by an answer, a failure, a timeout, a cancellation or
 * the death of its owner, and each of these must let the next one go. The two signals tell when
 * the line is too long or the network away too long, and when that is over.
 */
#include <gmock/gmock.h>

#include <memory>

#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "sdk/web/RequestHandler.h"
#include "tests/support/SdkTest.h"

namespace ember::vantel {
namespace {

using namespace testing;

class RequestHandlerTest : public SdkTest {
protected:
    RequestHandlerTest() {
        // Answers every path below this address; single paths are then overridden, and /stall gets
        // no answer at all.
        network->Answer(GAME_URL, "{}");
        network->Stall("/stall");
        // The signals outlive the test, so they count into what outlives it too.
        RequestHandler::OnExceedQueueLimit().Subscribe([counts = counts] { counts->exceeded++; });
        RequestHandler::OnResolveQueueLimit().Subscribe([counts = counts] { counts->resolved++; });
    }

    static Task<ResponseBase> Post(const std::string& path, CancellationToken token = {}) {
        return RequestHandler::EnqueueHmac<ResponseBase>(token, HttpMethod::POST, GAME_URL + path, {}, Req());
    }

    std::vector<std::string> SentPaths() const {
        std::vector<std::string> paths;
        for (const HttpRequest& request : network->Sent()) {
            paths.push_back(request.url.substr(GAME_URL.size()));
        }
        return paths;
    }

    struct Counts {
        int exceeded = 0;
        int resolved = 0;
    };
    // Has to come before the two references below, because members are initialised in the order of
    // their declaration.
    std::shared_ptr<Counts> counts = std::make_shared<Counts>();
    int& exceeded = counts->exceeded;
    int& resolved = counts->resolved;
};

// Takes a turn and waits for something that doesn't happen, so the turn can only be given back by
// destroying the object, which ends its coroutine.
struct Screen : Object {
    Task<> HoldATurn() {
        const RequestTurn turn = co_await RequestHandler::Enqueue({}, "held");
        co_await WaitUntil([] { return false; });
    }
};

TEST_F(RequestHandlerTest, RunsOneAtATimeInOrderAndReportsCongestion) {
    // The running request counts towards the limit: the third one reaches 3 and raises the signal,
    // although just two are waiting.
    RequestHandler::SetQueueLimitCount(3);
    network->Answer("/2", "", 500);
    Post("/1");
    const auto failing = RequestHandler::Enqueue<ResponseBase>({}, GAME_URL + "/2", Req());
    EXPECT_EQ(exceeded, 0);
    Post("/3");
    EXPECT_EQ(exceeded, 1);
    EXPECT_THAT(SentPaths(), ElementsAre("/1"));

    Await(RequestHandler::Wait());
    EXPECT_THAT(SentPaths(), ElementsAre("/1", "/2", "/3"));
    // The failure stays with its own task, and /3 was sent after it all the same.
    EXPECT_THROW(failing.Result(), HttpError);
    EXPECT_EQ(resolved, 2);
}

TEST_F(RequestHandlerTest, ACancelledWaiterLeavesTheLineAndAStalledRequestTimesOut) {
    CancellationSource source;
    const auto stalled = Post("/stall");
    const auto cancelled = Post("/cancelled", source.Token());
    const auto last = Post("/last");

    source.Cancel();
    // One second short of the timeout. The cancelled request has left the line at once, so the
    // count of 2 is the stalled one and the last.
    StepSeconds(Req::TIMEOUT_SECONDS - 1);
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_EQ(RequestHandler::LoadingQueueCount(), 2);
    EXPECT_THAT(SentPaths(), ElementsAre("/stall"));

    // Two seconds carry the clock over the timeout, which frees the turn. The stalled call is a
    // signed one without a body, so it ends in JsonError.
    EXPECT_TRUE(Await(last, 2).IsSuccess());
    EXPECT_THROW(stalled.Result(), JsonError);
    EXPECT_THAT(SentPaths(), ElementsAre("/stall", "/last"));
}

TEST_F(RequestHandlerTest, ADestroyedOwnerGivesUpItsTurnWhetherItHadItOrWaited) {
    auto running = std::make_unique<Screen>();
    auto waiting = std::make_unique<Screen>();
    running->HoldATurn();
    waiting->HoldATurn();
    const auto last = Post("/last");

    // The waiting owner goes first, while the other still has the turn. In the opposite order it
    // would receive the turn before it dies, and leaving the line as a waiter would go untested.
    waiting.reset();
    running.reset();
    EXPECT_TRUE(Await(last, 1).IsSuccess());
    EXPECT_EQ(RequestHandler::LoadingQueueCount(), 0);
}

TEST_F(RequestHandlerTest, WaitsOutAnOutageAndReportsALongOneEvenWhilePaused) {
    // Game time stands still, so the outage has to be measured in unscaled time.
    Time::SetTimeScale(0);
    device->isNetworkReachable = false;
    const auto request = Post("/1");

    // The limit is 15 seconds. At 14.5 nothing is reported; by 16.5 the signal has come twice, so
    // it repeats while the outage lasts.
    StepSeconds(14.5);
    EXPECT_EQ(exceeded, 0);
    StepSeconds(2);
    EXPECT_EQ(exceeded, 2);
    EXPECT_THAT(SentPaths(), IsEmpty());

    device->isNetworkReachable = true;
    EXPECT_TRUE(Await(request, 1).IsSuccess());
}

TEST_F(RequestHandlerTest, ALimitMissingFromTheTableKeepsTheOneBefore) {
    // Zero and negative limits are ignored. Taken literally, they would have raised the signal
    // with two requests in line and 10.5 seconds offline; instead the limits remain 50 and 15.
    for (const int missing : {0, -1}) {
        RequestHandler::SetQueueLimitCount(missing);
        RequestHandler::SetNotReachableLimitSeconds(missing);
    }
    device->isNetworkReachable = false;
    Post("/1");
    Post("/2");

    StepSeconds(10.5);
    EXPECT_EQ(exceeded, 0);
    EXPECT_EQ(RequestHandler::LoadingLimit(), 50);
    EXPECT_EQ(RequestHandler::NotReachableLimitSeconds(), 15);
}

}  // namespace
}  // namespace ember::vantel
