#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <thread>

#include "backend/LocalBackend.h"
#include "engine/async/MainThread.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/json/Json.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Settings.h"
#include "sdk/auth/VantelLogin.h"
#include "sdk/cloud/VantelCloud.h"
#include "sdk/cloud/chat/ChatRecords.h"
#include "sdk/cloud/chat/ChatRequests.h"
#include "sdk/web/VantelManager.h"
#include "services/chat/ChatService.h"
#include "tests/support/InvitedGame.h"
#include "tests/support/TestEngine.h"

// A chat line from one game reaches another within 50 ms, and an open stream costs an idle game nothing.

namespace ember::backend {
namespace {

using namespace vantel;
using Clock = std::chrono::steady_clock;

constexpr auto IDLE_SPAN = std::chrono::seconds(1);
constexpr auto PATIENCE = std::chrono::seconds(5);
constexpr int NO_ONE = -1;
/// Nobody invited the player.
constexpr const char* NO_INVITATION = "";
/// As often as the backend's send limits let one player chat, on the game's clock.
constexpr TimeSpan BETWEEN_LINES = TimeSpan::FromSeconds(2);

struct Player {
    std::string token;
    int characterId = 0;
};

Player SignUp(TestEngine& engine, LocalBackend& backend, const std::string& key) {
    VantelLogin& login = VantelLogin::Get();
    InviteThisGame(backend);
    engine.Await(login.QXCreateUserAsync(LoginProviderKey::Guest, key, NO_INVITATION));
    const std::string token = engine.Await(login.QXLoginAsync(LoginProviderKey::Guest, key)).value();
    engine.Await(login.CreateCharacterNoNickNameAsync(ServerKey::ko0));
    return {token, engine.Await(login.GetCharacterListAsync(ServerKey::ko0)).at(0).id};
}

/// Runs what the stream posts until it has brought a line, as the frames would.
bool AwaitLine(const int& heard, int wanted) {
    const auto deadline = Clock::now() + PATIENCE;
    while (heard < wanted && Clock::now() < deadline) {
        MainThread::RunPosted();
        std::this_thread::yield();
    }
    return heard >= wanted;
}

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void ChatLineReachesAnotherGame(benchmark::State& state) {
    TestEngine engine;
    LocalBackend backend({.dataFolder = DataFolder::Path(), .worldSize = 0});
    Settings::Current().UseBackendAt(backend.ConfigUrl());
    engine.Await(VantelManager::Get().LoadConfigAsync({}));
    const Player reader = SignUp(engine, backend, "reader");
    const Player writer = SignUp(engine, backend, "writer");

    int heard = 0;
    EventStreamChatService stream;
    bool isConnected = false;
    stream.Connect({.url = Format("{0}/chat/{1}/stream", backend.BaseUrl(), reader.characterId),
                    .accessToken = [token = reader.token] { return std::optional(token); }},
                   {.onConnected = [&] { isConnected = true; },
                    .onDisconnected = [] {},
                    .onMessage = [&](const std::string&) { ++heard; }});
    while (!isConnected) {
        MainThread::RunPosted();
        std::this_thread::yield();
    }

    // Idle: the stream open, nothing sent, and the game's thread asleep as between frames.
    const double idleStart = ProcessorSeconds();
    std::this_thread::sleep_for(IDLE_SPAN);
    state.counters["idle_cpu_ms_per_s"] = (ProcessorSeconds() - idleStart) * 1000;

    ChatRequests chat = VantelCloud::Set(writer.token, ServerKey::ko0, writer.characterId).Of<ChatRequests>();
    const std::string line = Json::Write(ChatDto{.msg = "hello", .chatType = ChatType::Server});
    for (auto iteration : state) {
        const int wanted = heard + 1;
        // The sender's own game waits for the answer, which the reader's stream outruns.
        Task<ResponseChatSaveDtoWrap> sent = chat.PostSendChatMessage(static_cast<int>(ChatType::Server),
                                                                      line, NO_ONE, "", NO_ONE, NO_ONE, {});
        if (!AwaitLine(heard, wanted)) {
            state.SkipWithError("The line never arrived");
            break;
        }
        state.PauseTiming();
        engine.Await(std::move(sent));
        engine.WallClock().Advance(BETWEEN_LINES);
        state.ResumeTiming();
    }
    stream.Disconnect();
}
BENCHMARK(ChatLineReachesAnotherGame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
}  // namespace ember::backend
