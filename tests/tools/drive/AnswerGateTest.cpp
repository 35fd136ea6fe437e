#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/async/MainThread.h"
#include "engine/platform/Http.h"
#include "tests/support/EngineTest.h"
#include "tools/drive/AnswerGate.h"

namespace ember {
namespace {

/// Longer than any settle takes, even on a busy machine.
constexpr int SETTLE_PATIENCE_SECONDS = 20;
/// A backend that is slow to begin its stream, as a busy machine's is.
constexpr std::chrono::milliseconds SLOW_OPENING{300};
constexpr std::string_view OPEN_FRAME = ": open\n\n";
constexpr std::chrono::milliseconds POLL{10};

class AnswerGateTest : public EngineTest {
protected:
    AnswerGateTest() {
        server.Get("/stream", [this](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("text/event-stream",
                                                  [this](size_t, httplib::DataSink& sink) {
                                                      std::this_thread::sleep_for(SLOW_OPENING);
                                                      sink.write(OPEN_FRAME.data(), OPEN_FRAME.size());
                                                      while (!isEnding) {
                                                          std::this_thread::sleep_for(POLL);
                                                      }
                                                      sink.done();
                                                      return true;
                                                  });
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) {
            std::this_thread::yield();
        }
        gate.Install();
    }

    ~AnswerGateTest() override {
        isEnding = true;
        Http::SetTransport(nullptr);
        server.stop();
    }

    /// A stream whose pieces count as opened once the first has come.
    Task<HttpResponse> OpenStream() {
        HttpRequest request{.url = "http://127.0.0.1:" + std::to_string(port) + "/stream"};
        request.onReceive = [this](std::string_view) { isOpened = true; };
        return Http::Send(std::move(request));
    }

    httplib::Server server;
    int port = 0;
    std::jthread thread;
    AnswerGate gate;

    /// A stream's end is no outside work, so it is waited for by the real clock.
    static HttpResponse AwaitEnd(Task<HttpResponse> stream) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::seconds(SETTLE_PATIENCE_SECONDS);
        while (!stream.IsDone() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(POLL);
            MainThread::Settle(SETTLE_PATIENCE_SECONDS);
        }
        return stream.TakeResult();
    }

    std::atomic<bool> isOpened = false;
    std::atomic<bool> isEnding = false;
};

TEST_F(AnswerGateTest, TheFramesWaitForAStreamToOpenButNotForAsLongAsItLasts) {
    for (const bool isHeld : {false, true}) {
        SCOPED_TRACE(isHeld ? "held" : "let through");
        isOpened = false;
        isEnding = false;
        gate.SetHolding(isHeld);
        const Task<HttpResponse> stream = OpenStream();
        gate.SetHolding(false);
        // A held stream is not on its way, so the frames do not wait for it.
        EXPECT_TRUE(MainThread::Settle(SETTLE_PATIENCE_SECONDS));
        EXPECT_EQ(isOpened, !isHeld);

        gate.AnswerLate();
        Step();
        EXPECT_TRUE(MainThread::Settle(SETTLE_PATIENCE_SECONDS));
        EXPECT_TRUE(isOpened);
        EXPECT_FALSE(stream.IsDone());
        isEnding = true;
        EXPECT_TRUE(AwaitEnd(stream).IsSuccess());
    }
}

}  // namespace
}  // namespace ember
