#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "backend/framework/Messages.h"

namespace ember::backend {

/// Takes requests on the loopback address, on threads of its own.
class HttpServer {
public:
    static constexpr const char* HOST = "127.0.0.1";
    static constexpr int ANY_PORT = 0;

    /// Is called on several threads at once, and must not throw.
    using Handler = std::function<Response(const Request&)>;

    explicit HttpServer(Handler handler);

    /// Lets the requests that are being served finish.
    ~HttpServer();

    /// The port that it now holds; absent when the one asked for is taken.
    std::optional<int> Bind(int port);

    /// Starts to serve the bound port.
    void Start();

private:
    struct Parts;

    std::unique_ptr<Parts> parts;
};

}  // namespace ember::backend
