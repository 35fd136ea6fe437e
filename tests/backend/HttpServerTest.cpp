#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "backend/framework/HeadGuard.h"
#include "backend/framework/HttpServer.h"
#include "backend/framework/Messages.h"
#include "tests/support/RawClient.h"

namespace ember::backend {
namespace {

constexpr const char* SLOW_PATH = "/slow";
constexpr const char* ANSWERED = "HTTP/1.1 200";
constexpr const char* OPENING_LINE = "GET /ranking HTTP/1.1\r\nHost: here\r\n";
constexpr size_t TRICKLER_COUNT = 6;
constexpr int MAX_TRICKLES = 100;
constexpr int TRICKLE_PAUSE_MILLISECONDS = RawClient::TRICKLE_PAUSE_MILLISECONDS;

std::string Ask(int port, const std::string& path) {
    RawClient client(port);
    client.Write("GET " + path + " HTTP/1.1\r\nHost: here\r\n\r\n");
    return client.ReadAll();
}

/// Reads the whole body, as a call that may be made does.
Response Answer(Request& request, const BodyReader& readBody) {
    if (!readBody(HttpServer::MAX_BODY_SIZE)) {
        return {.status = Status::PayloadTooLarge};
    }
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
    Response Answer() {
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
    HttpServer server([&stream](Request&, const BodyReader&) { return stream.Answer(); });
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

/// Clients that connect and send nothing, and connect again as soon as they are dropped, hold the places of
/// the arriving connections by turns: they never drop an honest call, whose request comes as it connects.
TEST(HttpServerTest, SilentClientsThatKeepConnectingNeverDropAnHonestCall) {
    constexpr size_t SILENT_CLIENTS = 200;
    constexpr int HONEST_CALLS = 40;
    HttpServer server(Answer);
    const int port = server.Bind(HttpServer::ANY_PORT).value();
    server.Start();

    std::atomic<bool> isAttacking = true;
    std::thread storm([&] {
        std::vector<std::unique_ptr<RawClient>> silent;
        for (size_t i = 0; i < SILENT_CLIENTS; ++i) {
            silent.push_back(std::make_unique<RawClient>(port));
        }
        while (isAttacking) {
            for (std::unique_ptr<RawClient>& client : silent) {
                if (client->HasClosed(0)) {
                    client = std::make_unique<RawClient>(port);
                }
            }
        }
    });

    int answered = 0;
    for (int call = 0; call < HONEST_CALLS; ++call) {
        answered += Ask(port, "/prompt").starts_with(ANSWERED) ? 1 : 0;
    }
    isAttacking = false;
    storm.join();
    EXPECT_EQ(answered, HONEST_CALLS);
}

/// A game on a busy machine may write its request some milliseconds after it has connected. Beside a flood
/// of silent connections, which connect again as soon as they are dropped, such calls are all answered: the
/// silent ones wait for their first bytes without a thread, and only they make way.
TEST(HttpServerTest, CallsThatWriteAMomentAfterConnectingAreAnsweredBesideAFloodOfSilentClients) {
    constexpr size_t SILENT_CLIENTS = 300;
    constexpr int HONEST_CLIENTS = 8;
    constexpr int CALLS_EACH = 10;
    constexpr auto LATE_WRITE = std::chrono::milliseconds(30);
    HttpServer server(Answer);
    const int port = server.Bind(HttpServer::ANY_PORT).value();
    server.Start();

    std::atomic<bool> isAttacking = true;
    std::thread storm([&] {
        std::vector<std::unique_ptr<RawClient>> silent;
        for (size_t i = 0; i < SILENT_CLIENTS; ++i) {
            silent.push_back(std::make_unique<RawClient>(port));
        }
        while (isAttacking) {
            for (std::unique_ptr<RawClient>& client : silent) {
                if (client->HasClosed(0)) {
                    client = std::make_unique<RawClient>(port);
                }
            }
        }
    });

    std::atomic<int> answered = 0;
    std::vector<std::thread> honest;
    for (int client = 0; client < HONEST_CLIENTS; ++client) {
        honest.emplace_back([&] {
            for (int call = 0; call < CALLS_EACH; ++call) {
                RawClient late(port);
                std::this_thread::sleep_for(LATE_WRITE);
                late.Write("GET /prompt HTTP/1.1\r\nHost: here\r\n\r\n");
                answered += late.ReadAll().starts_with(ANSWERED) ? 1 : 0;
            }
        });
    }
    for (std::thread& client : honest) {
        client.join();
    }
    isAttacking = false;
    storm.join();
    EXPECT_EQ(answered, HONEST_CLIENTS * CALLS_EACH);
}

/// A call whose head comes in two pieces is served though more silent newcomers connect between the pieces
/// than the cap of arriving connections holds: they wait for their first bytes apart, and close none.
TEST(HttpServerTest, SilentNewcomersNeverDropACallThatHasBegun) {
    constexpr size_t NEWCOMERS = 2 * HeadGuard::MAX_ARRIVING_CONNECTIONS;
    HttpServer server(Answer);
    const int port = server.Bind(HttpServer::ANY_PORT).value();
    server.Start();

    RawClient honest(port);
    honest.Write("GET /prompt HTTP/1.1\r\n");
    std::vector<std::unique_ptr<RawClient>> silent;
    for (size_t i = 0; i < NEWCOMERS; ++i) {
        silent.push_back(std::make_unique<RawClient>(port));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(TRICKLE_PAUSE_MILLISECONDS));
    honest.Write("Host: here\r\n\r\n");
    EXPECT_TRUE(honest.ReadAll().starts_with(ANSWERED));
    for (const std::unique_ptr<RawClient>& client : silent) {
        EXPECT_FALSE(client->HasClosed(0)) << "a silent newcomer waits its time";
    }
}

/// Silent connections wait their time for their first bytes, and then are closed.
TEST(HttpServerTest, AConnectionThatSendsNothingIsClosedAtItsFirstBytesDeadline) {
    HttpServer server(Answer);
    const int port = server.Bind(HttpServer::ANY_PORT).value();
    server.Start();

    RawClient silent(port);
    const auto connected = std::chrono::steady_clock::now();
    EXPECT_FALSE(silent.HasClosed(TRICKLE_PAUSE_MILLISECONDS));
    EXPECT_TRUE(silent.HasClosed(static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(2 * HeadGuard::FIRST_BYTES_DEADLINE).count())));
    EXPECT_GE(std::chrono::steady_clock::now() - connected, HeadGuard::FIRST_BYTES_DEADLINE);
}

/// Any local process may connect from any loopback address, so all of them count as one client.
TEST(HttpServerTest, EveryLoopbackAddressIsOneSource) {
    const std::string loopback = SourceOf("127.0.0.1");
    for (const char* address : {"127.0.0.2", "127.255.3.9", "::1", "::ffff:127.4.5.6"}) {
        EXPECT_EQ(SourceOf(address), loopback) << address;
    }
    for (const char* address : {"10.0.0.1", "128.0.0.1", "::2", "1270.0.0.1"}) {
        EXPECT_EQ(SourceOf(address), address);
    }
}

}  // namespace
}  // namespace ember::backend
