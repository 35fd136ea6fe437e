/*
 * Hands each request to one shared transport, and creates a CurlTransport on the first request if
 * none was set. Download builds on Send and turns a failed response into an exception.
 */
#include "engine/platform/Http.h"

#include "engine/base/Resettable.h"
#include "engine/platform/CurlTransport.h"

namespace ember {
namespace {

Resettable<std::unique_ptr<HttpTransport>> currentTransport;

HttpTransport& Transport() {
    if (!*currentTransport) {
        currentTransport = std::make_unique<CurlTransport>();
    }
    return **currentTransport;
}

}  // namespace

Task<HttpResponse> Http::Send(HttpRequest request, CancellationToken token) {
    // Comes first, so that a request cancelled beforehand never reaches the transport.
    token.ThrowIfCancellationRequested();
    co_return co_await Transport().Send(std::move(request), token);
}

Task<std::string> Http::Download(std::string url, CancellationToken token) {
    // The coroutine owns the address, so it stays valid while the task is suspended.
    HttpResponse response = co_await Send({.url = std::move(url)}, token);
    response.RequireSuccess();
    co_return std::move(response.body);
}

void Http::SetTransport(std::unique_ptr<HttpTransport> transport) {
    currentTransport = std::move(transport);
}

}  // namespace ember
