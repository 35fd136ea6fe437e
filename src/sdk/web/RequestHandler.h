#pragma once

#include <string>

#include "engine/async/Signal.h"
#include "engine/async/Task.h"
#include "sdk/web/Req.h"

namespace ember::vantel {

/// A request's place in the queue. However the request ends, and even if it never got to run, the place is
/// given up with this object, so that nothing can block the queue for good.
class [[nodiscard]] RequestTurn {
public:
    /// Joins the end of the queue.
    explicit RequestTurn(std::string url);
    RequestTurn(RequestTurn&& other) noexcept : uuid(std::exchange(other.uuid, {})) {}
    ~RequestTurn();

    /// Gives the place up before the end of the scope. Throws when that has been done already.
    void Dequeue();

    /// Waits, a frame at a time, until every earlier request has left.
    Task<> ReachHead(CancellationToken token) const;

private:
    std::string uuid;
};

/// Makes backend calls run one at a time in the order in which they were made, and holds them back while
/// the device has no network.
namespace RequestHandler {

/// Too many requests wait, or the network has been away for too long.
Signal<>& OnExceedQueueLimit();
/// A request left while the queue was below its limit.
Signal<>& OnResolveQueueLimit();

int LoadingQueueCount();

int LoadingLimit();
/// A limit below 1 keeps the one before.
void SetQueueLimitCount(int count);

int NotReachableLimitSeconds();
/// A limit below 1 keeps the one before.
void SetNotReachableLimitSeconds(int seconds);

/// Ends when the request may be sent. Keep the turn until its answer has been dealt with:
///
///     const RequestTurn turn = co_await RequestHandler::Enqueue(token, url);
Task<RequestTurn> Enqueue(CancellationToken token, std::string url);

/// A whole `Get` in its turn. Unlike the others, it does not wait for the network.
Task<Answer> EnqueueGet(CancellationToken token, std::string url, Req client);

template <class T>
Task<T> Enqueue(CancellationToken token, std::string url, Req client) {
    return ReadAnswer<T>(EnqueueGet(std::move(token), std::move(url), std::move(client)));
}

/// A whole signed request in its turn.
Task<Answer> EnqueueSigned(CancellationToken token, HttpMethod method, std::string url, RequestBody body,
                           Req client);

template <class T>
Task<T> EnqueueHmac(CancellationToken token, HttpMethod method, std::string url, RequestBody body,
                    Req client) {
    return ReadAnswer<T>(
        EnqueueSigned(std::move(token), method, std::move(url), std::move(body), std::move(client)));
}

/// Ends when the queue is empty.
Task<> Wait(CancellationToken token = {});

}  // namespace RequestHandler

}  // namespace ember::vantel
