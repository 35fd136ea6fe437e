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

/// A client that writes the bytes it is told, as slowly as it is told.
class RawClient {
public:
    explicit RawClient(int port) : socketHandle(socket(AF_INET, SOCK_STREAM, 0)) {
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

/// Streams a line at a time until the test lets them end.
class Streams {
public:
    Response Answer(const Request& request) {
        if (request.path != STREAM_PATH) {
            return {.body = "{}"};
        }
        return {.type = BodyType::EventStream, .stream = [this](const StreamWriter& write) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(TRICKLE_PAUSE_MILLISECONDS));
                    return write(EVENT_LINE) && !isEnded;
                }};
    }

    void End() { isEnded = true; }

    static constexpr const char* STREAM_PATH = "/stream";
    static constexpr const char* EVENT_LINE = "data: line\n\n";

private:
    std::atomic<bool> isEnded = false;
};

/// Whether the stream answered and sent its first line.
bool IsStreaming(RawClient& client) {
    client.Write(std::string("GET ") + Streams::STREAM_PATH + " HTTP/1.1\r\nHost: here\r\n\r\n");
    return client.ReadUntil(Streams::EVENT_LINE).starts_with(ANSWERED);
}

TEST(HttpServerTest, OpenStreamsHaveACapOfTheirOwnAndGiveTheirPlacesBack) {
    Streams streams;
    HttpServer server([&streams](const Request& request) { return streams.Answer(request); });
    const int port = server.Bind(HttpServer::ANY_PORT).value();
    server.Start();

    std::vector<std::unique_ptr<RawClient>> listeners;
    for (size_t i = 0; i < HeadGuard::MAX_OPEN_STREAMS; ++i) {
        listeners.push_back(std::make_unique<RawClient>(port));
        EXPECT_TRUE(IsStreaming(*listeners.back()));
    }
    EXPECT_TRUE(Ask(port, Streams::STREAM_PATH).starts_with("HTTP/1.1 503"));
    EXPECT_TRUE(Ask(port, "/call").starts_with(ANSWERED));

    streams.End();
    for (const std::unique_ptr<RawClient>& listener : listeners) {
        listener->ReadAll();
    }
    RawClient late(port);
    EXPECT_TRUE(IsStreaming(late));
}

}  // namespace
}  // namespace ember::backend
