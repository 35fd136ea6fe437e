#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Http.h"

namespace ember {

/// A network that a test scripts. A request goes to the newest route whose text its URL contains, and gets a
/// 404 when there is none. Answers arrive as real ones do: later, on the main thread.
///
///     FakeTransport& network = FakeTransport::Install();
///     network.Answer("/auth/login", R"({"accessToken":"t"})");
class FakeTransport : public HttpTransport {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// Makes a new one the transport of Http, until the statics are reset.
    static FakeTransport& Install();

    void Route(std::string urlPart, Handler handler);
    void Answer(std::string urlPart, std::string body, int status = 200);

    /// As if the host could not be reached.
    void Drop(std::string urlPart);

    /// No answer: the request ends only with its token, or with its time-out on the test's clock.
    void Stall(std::string urlPart);

    /// Everything sent so far whose URL contains the text, oldest first.
    std::vector<HttpRequest> Sent(std::string_view urlPart = {}) const;

    Task<HttpResponse> Send(HttpRequest request, CancellationToken token) override;

private:
    struct Entry {
        std::string urlPart;
        /// Empty for a route that stalls.
        Handler handler;
    };

    Handler HandlerFor(const std::string& url) const;

    std::vector<Entry> routes;
    std::vector<HttpRequest> sent;
};

}  // namespace ember
