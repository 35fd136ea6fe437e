#pragma once

#include <memory>

#include "engine/platform/Http.h"

namespace ember {

/// The real network. A thread of its own drives all transfers side by side and keeps their connections, so
/// none of them advances at the pace of the frames.
class CurlTransport : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;

    Task<HttpResponse> Send(HttpRequest request, CancellationToken token) override;

private:
    class Driver;

    std::unique_ptr<Driver> driver;
};

}  // namespace ember
