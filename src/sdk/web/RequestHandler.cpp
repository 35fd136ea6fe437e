#include "sdk/web/RequestHandler.h"

#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Resettable.h"
#include "engine/platform/Device.h"
#include "engine/platform/Encoding.h"

namespace ember::vantel {
namespace {

constexpr int DEFAULT_LOADING_LIMIT = 50;
constexpr int DEFAULT_NOT_REACHABLE_LIMIT_SECONDS = 15;
constexpr double NETWORK_POLL_SECONDS = 1;

/// The address and the time of entry are for whoever looks into a queue that is stuck.
struct RequestRecord {
    std::string uuid;
    std::string url;
    float time = 0;
};

struct State {
    std::deque<RequestRecord> queue;
    int loadingLimit = DEFAULT_LOADING_LIMIT;
    int notReachableLimitSeconds = DEFAULT_NOT_REACHABLE_LIMIT_SECONDS;
    Signal<> onExceedQueueLimit;
    Signal<> onResolveQueueLimit;
};

Resettable<State> state;

/// A table that lacks a limit reads it as 0, which would stop the game at every second request or offline
/// second.
bool IsSetLimit(int limit) {
    return limit > 0;
}

bool IsCongested() {
    return RequestHandler::LoadingQueueCount() >= state->loadingLimit;
}

bool MayRun(const std::string& uuid) {
    return state->queue.empty() || state->queue.front().uuid == uuid;
}

/// In real time: a paused game would never look again, and a sped-up one would give up early.
Task<> WaitForNetwork() {
    for (int polls = 1; !Device::Current().IsNetworkReachable(); polls++) {
        co_await DelayRealtime(NETWORK_POLL_SECONDS);
        if (polls >= state->notReachableLimitSeconds) {
            state->onExceedQueueLimit.Emit();
        }
    }
}

}  // namespace

RequestTurn::RequestTurn(std::string url) : uuid(Encoding::NewUuid()) {
    state->queue.push_back({uuid, std::move(url), static_cast<float>(Time::UnscaledTime())});
}

RequestTurn::~RequestTurn() {
    if (!uuid.empty()) {
        Dequeue();
    }
}

void RequestTurn::Dequeue() {
    if (uuid.empty()) {
        throw InvalidOperationError("The request has left the queue already");
    }
    const std::string leaving = std::exchange(uuid, {});
    if (!IsCongested()) {
        state->onResolveQueueLimit.Emit();
    }
    std::erase_if(state->queue, [&](const RequestRecord& record) { return record.uuid == leaving; });
}

Task<> RequestTurn::ReachHead(CancellationToken token) const {
    if (RequestHandler::LoadingQueueCount() > 1 && IsCongested()) {
        state->onExceedQueueLimit.Emit();
    }
    return WaitUntil([uuid = uuid] { return MayRun(uuid); }, std::move(token));
}

Signal<>& RequestHandler::OnExceedQueueLimit() {
    return state->onExceedQueueLimit;
}

Signal<>& RequestHandler::OnResolveQueueLimit() {
    return state->onResolveQueueLimit;
}

int RequestHandler::LoadingQueueCount() {
    return static_cast<int>(state->queue.size());
}

int RequestHandler::LoadingLimit() {
    return state->loadingLimit;
}

void RequestHandler::SetQueueLimitCount(int count) {
    if (IsSetLimit(count)) {
        state->loadingLimit = count;
    }
}

int RequestHandler::NotReachableLimitSeconds() {
    return state->notReachableLimitSeconds;
}

void RequestHandler::SetNotReachableLimitSeconds(int seconds) {
    if (IsSetLimit(seconds)) {
        state->notReachableLimitSeconds = seconds;
    }
}

Task<RequestTurn> RequestHandler::Enqueue(CancellationToken token, std::string url) {
    RequestTurn turn(std::move(url));
    co_await WaitForNetwork();
    co_await turn.ReachHead(token);
    co_return turn;
}

Task<Answer> RequestHandler::EnqueueGet(CancellationToken token, std::string url, Req client) {
    const RequestTurn turn(url);
    co_await turn.ReachHead(token);
    co_return co_await client.SendGet(token, url);
}

Task<Answer> RequestHandler::EnqueueSigned(CancellationToken token, HttpMethod method, std::string url,
                                           RequestBody body, Req client) {
    const RequestTurn turn = co_await Enqueue(token, url);
    co_return co_await client.SendSigned(token, method, url, std::move(body));
}

Task<> RequestHandler::Wait(CancellationToken token) {
    return WaitUntil([] { return state->queue.empty(); }, std::move(token));
}

}  // namespace ember::vantel
