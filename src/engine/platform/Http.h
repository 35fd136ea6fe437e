#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/platform/HttpMessages.h"

namespace ember {

/// Carries requests to their servers. Http::Send says what it must do.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    virtual Task<HttpResponse> Send(HttpRequest request, CancellationToken token) = 0;
};

namespace Http {

/// A transfer that fails still gives a response, which says so. Cancelling aborts the transfer and the task.
Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {});

/// The body of a plain GET. Ends with HttpError when the transfer fails.
Task<std::string> Download(std::string url, CancellationToken token = {});

/// Without one, requests go over the real network.
void SetTransport(std::unique_ptr<HttpTransport> transport);

}  // namespace Http

}  // namespace ember
