#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "backend/framework/HeadGuard.h"
#include "backend/framework/HttpServer.h"

namespace ember::backend {
namespace {

constexpr const char* SLOW_PATH = "/slow";
constexpr const char* ANSWERED = "HTTP/1.1 200";
constexpr const char* OPENING_LINE = "GET /ranking HTTP/1.1\r\nHost: here\r\n";
constexpr size_t TRICKLER_COUNT = 6;
/// Far past the head's deadline, so a trickler that is never cut fails rather than hangs.
constexpr int MAX_TRICKLES = 100;
constexpr int TRICKLE_PAUSE_MILLISECONDS = 100;
constexpr time_t RECEIVE_PATIENCE_SECONDS = 5;

/// A client that writes the bytes it is told, as slowly as it is told.
class RawClient {
public:
    explicit RawClient(int port) : socketHandle(socket(AF_INET, SOCK_STREAM, 0)) {
        // A server that never answers fails the test rather than hanging it.
        const timeval patience{.tv_sec = RECEIVE_PATIENCE_SECONDS, .tv_usec = 0};
        setsockopt(socketHandle, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        inet_pton(AF_INET, HttpServer::HOST, &address.sin_addr);
        EXPECT_EQ(connect(socketHandle, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }

    ~RawClient() { close(socketHandle); }

    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Write(std::string_view bytes) {
        return send(socketHandle, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(bytes.size());
    }

    /// What the server sent until it closed.
    std::string ReadAll() {
        std::string arrived;
        char buffer[1024];
        ssize_t count = 0;
        while ((count = recv(socketHandle, buffer, sizeof buffer, 0)) > 0) {
            arrived.append(buffer, static_cast<size_t>(count));
        }
        return arrived;
    }

    /// What the server sent until the text arrived, or it closed.
    std::string ReadUntil(std::string_view text) {
        std::string arrived;
        char byte = 0;
        while (!arrived.ends_with(text) && recv(socketHandle, &byte, 1, 0) > 0) {
            arrived.push_back(byte);
        }
        return arrived;
    }

    /// Sends a header's bytes one at a time until the server hangs up.
    bool IsCutWhileTrickling() {
        for (int trickle = 0; trickle < MAX_TRICKLES; ++trickle) {
            if (!Write("X") || HasClosed()) {
                return true;
            }
        }
        return false;
    }

private:
    bool HasClosed() {
        pollfd watched{.fd = socketHandle, .events = POLLIN, .revents = 0};
        if (poll(&watched, 1, TRICKLE_PAUSE_MILLISECONDS) <= 0) {
            return false;
        }
        char byte = 0;
        return recv(socketHandle, &byte, 1, MSG_DONTWAIT) <= 0;
    }

    int socketHandle;
};

std::string Ask(int port, const std::string& path) {
    RawClient client(port);
    client.Write("GET " + path + " HTTP/1.1\r\nHost: here\r\n\r\n");
    return client.ReadAll();
}

Response Answer(const Request& request) {
    if (request.path == SLOW_PATH) {
        std::this_thread::sleep_for(HeadGuard::HEAD_DEADLINE + std::chrono::milliseconds(500));
    }
    return {.body = "{}"};
}

TEST(HttpServerTest, ClientsThatTrickleTheirHeadsAreCutWhileOthersAreServed) {
    HttpServer server(Answer);
    const int port = server.Bind(HttpServer::ANY_PORT).value();
    server.Start();

    // Its head is in at once, so its long answer is no matter of the head's deadline.
    std::future<std::string> slow = std::async(std::launch::async, [port] { return Ask(port, SLOW_PATH); });
    std::vector<std::unique_ptr<RawClient>> tricklers;
    for (size_t i = 0; i < TRICKLER_COUNT; ++i) {
        tricklers.push_back(std::make_unique<RawClient>(port));
        tricklers.back()->Write(OPENING_LINE);
    }

    EXPECT_TRUE(Ask(port, "/prompt").starts_with(ANSWERED));
    for (const std::unique_ptr<RawClient>& trickler : tricklers) {
        EXPECT_TRUE(trickler->IsCutWhileTrickling());
    }
    EXPECT_TRUE(slow.get().starts_with(ANSWERED));
}

TEST(HttpServerTest, AHeadSplitAcrossPiecesIsServed) {
    HttpServer server(Answer);
    const int port = server.Bind(HttpServer::ANY_PORT).value();
    server.Start();

    RawClient client(port);
    for (const char* piece : {"GET /split HTTP/1.1\r\nHost: here\r", "\n", "\r", "\n"}) {
        client.Write(piece);
        std::this_thread::sleep_for(std::chrono::milliseconds(TRICKLE_PAUSE_MILLISECONDS));
    }
    EXPECT_TRUE(client.ReadAll().starts_with(ANSWERED));
}

/// Waits without writing until its client has gone, and notes that it learned so.
class SilentStream {
public:
    Response Answer(const Request&) {
        return {.type = BodyType::EventStream, .stream = [this](const StreamWriter& write) {
                    if (!std::exchange(isOpened, true)) {
                        return write(OPENED);
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(TRICKLE_PAUSE_MILLISECONDS));
                    isGoneSeen = !write.isConnected();
                    return !isGoneSeen;
                }};
    }

    static constexpr const char* OPENED = ": open\n\n";

    std::atomic<bool> isGoneSeen = false;

private:
    bool isOpened = false;
};

TEST(HttpServerTest, AWaitingStreamLearnsThatItsClientHasGoneWithoutWriting) {
    SilentStream stream;
    HttpServer server([&stream](const Request& request) { return stream.Answer(request); });
    const int port = server.Bind(HttpServer::ANY_PORT).value();
    server.Start();

    {
        RawClient listener(port);
        listener.Write("GET /stream HTTP/1.1\r\nHost: here\r\n\r\n");
        ASSERT_TRUE(listener.ReadUntil(SilentStream::OPENED).starts_with(ANSWERED));
        EXPECT_FALSE(stream.isGoneSeen);
    }
    for (int wait = 0; wait < MAX_TRICKLES && !stream.isGoneSeen; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(TRICKLE_PAUSE_MILLISECONDS));
    }
    EXPECT_TRUE(stream.isGoneSeen);
}

constexpr const char* BODY_HEAD = "POST /upload HTTP/1.1\r\nHost: here\r\nContent-Length: 1000\r\n\r\n";

TEST(HttpServerTest, ABodyThatFallsBehindItsPaceIsCut) {
    HttpServer server(Answer);
    const int port = server.Bind(HttpServer::ANY_PORT).value();
    server.Start();

    RawClient slow(port);
    slow.Write(BODY_HEAD);
    EXPECT_TRUE(slow.IsCutWhileTrickling());
}

/// More slow clients than there are threads, trickling heads and bodies alike: each newcomer drops the one
/// that has been arriving longest, so an honest game's calls, which arrive at once, all go through.
TEST(HttpServerTest, SlowClientsBeyondTheCapDropTheOldestAndEveryHonestCallIsServed) {
    constexpr size_t SLOW_HEADS = 16;
    constexpr size_t SLOW_BODIES = 32;
    constexpr int HONEST_CALLS = 20;
    HttpServer server(Answer);
    const int port = server.Bind(HttpServer::ANY_PORT).value();
    server.Start();

    std::vector<std::unique_ptr<RawClient>> slow;
    for (size_t i = 0; i < SLOW_HEADS + SLOW_BODIES; ++i) {
        slow.push_back(std::make_unique<RawClient>(port));
        slow.back()->Write(i < SLOW_HEADS ? OPENING_LINE : BODY_HEAD);
    }
    std::atomic<bool> isAttacking = true;
    std::thread trickling([&] {
        while (isAttacking) {
            for (const std::unique_ptr<RawClient>& client : slow) {
                client->Write("X");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(TRICKLE_PAUSE_MILLISECONDS));
        }
    });

    int answered = 0;
    for (int call = 0; call < HONEST_CALLS; ++call) {
        answered += Ask(port, "/prompt").starts_with(ANSWERED) ? 1 : 0;
    }
    isAttacking = false;
    trickling.join();
    EXPECT_EQ(answered, HONEST_CALLS);
}

}  // namespace
}  // namespace ember::backend
