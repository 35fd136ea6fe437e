/*
 * Replaces the HTTP transport with routes that a test sets. Each request is recorded, then matched
 * against the routes by a part of its address. The answer arrives later through the main thread,
 * or, on a stalled route, a timeout takes its place.
 */
#include "tests/support/FakeTransport.h"

#include "engine/async/MainThread.h"
#include "engine/async/Wait.h"
#include "engine/base/Strings.h"

namespace ember {
namespace {

constexpr int NOT_FOUND = 404;
constexpr float FOREVER_SECONDS = 1e9f;

Task<HttpResponse> ArriveLater(HttpResponse response, CancellationToken token) {
    const CompletionSource<> arrival;
    // Posting the arrival makes the caller really wait, as for a network.
    MainThread::Post([arrival, outside = OutsideWork()] { arrival.SetResult(); });
    co_await arrival.GetTask();
    // A request cancelled before the arrival throws and gives no response.
    token.ThrowIfCancellationRequested();
    co_return response;
}

Task<HttpResponse> TimeOut(float seconds, CancellationToken token) {
    co_await DelayRealtime(seconds, token);
    co_return HttpResponse::Failed(HttpResult::ConnectionError, "Timeout was reached");
}

}  // namespace

FakeTransport& FakeTransport::Install() {
    auto transport = std::make_unique<FakeTransport>();
    // Taken before the move, which hands over ownership but leaves the object where it is.
    FakeTransport& installed = *transport;
    Http::SetTransport(std::move(transport));
    return installed;
}

void FakeTransport::Route(std::string urlPart, Handler handler) {
    routes.push_back({std::move(urlPart), std::move(handler)});
}

void FakeTransport::Answer(std::string urlPart, std::string body, int status) {
    Route(std::move(urlPart),
          [body, status](const HttpRequest&) { return HttpResponse::Answered(status, body); });
}

void FakeTransport::Drop(std::string urlPart) {
    Route(std::move(urlPart), [](const HttpRequest&) {
        return HttpResponse::Failed(HttpResult::ConnectionError, "Couldn't connect to server");
    });
}

void FakeTransport::Stall(std::string urlPart) {
    // The empty handler marks the route as stalled; `Send` tests for it.
    Route(std::move(urlPart), nullptr);
}

std::vector<HttpRequest> FakeTransport::Sent(std::string_view urlPart) const {
    std::vector<HttpRequest> matching = sent;
    std::erase_if(matching, [&](const HttpRequest& request) { return !Contains(request.url, urlPart); });
    return matching;
}

Task<HttpResponse> FakeTransport::Send(HttpRequest request, CancellationToken token) {
    // Recorded before the route is looked up, so dropped and stalled requests count as sent.
    sent.push_back(request);
    if (const Handler handler = HandlerFor(request.url)) {
        // The handler runs now, so a route set later doesn't change an answer on its way.
        return ArriveLater(handler(request), token);
    }
    return TimeOut(request.timeoutSeconds.value_or(FOREVER_SECONDS), token);
}

FakeTransport::Handler FakeTransport::HandlerFor(const std::string& url) const {
    // Searched from the newest, so a later route overrides an earlier one.
    for (auto route = routes.rbegin(); route != routes.rend(); ++route) {
        if (Contains(url, route->urlPart)) {
            return route->handler;
        }
    }
    return [](const HttpRequest&) { return HttpResponse::Answered(NOT_FOUND, ""); };
}

}  // namespace ember
