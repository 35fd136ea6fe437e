#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "backend/framework/Messages.h"
#include "engine/base/TimeSpan.h"

namespace ember::backend {

/// Takes requests on the loopback address, on threads of its own.
class HttpServer {
public:
    static constexpr const char* HOST = "127.0.0.1";
    static constexpr int ANY_PORT = 0;

    /// The event streams that may stay open at once. Each holds a thread beside those that serve the calls,
    /// so that what streams are open delays no call.
    static constexpr size_t MAX_STREAMS = 64;

    /// The largest body that it takes on any call, counted as the bytes arrive.
    static constexpr size_t MAX_BODY_SIZE = 32 * 1024 * 1024;

    /// Is called on several threads at once, and must not throw. The request comes without its body, which
    /// the handler reads when it is ready for it.
    using Handler = std::function<Response(Request&, const BodyReader&)>;

    /// The clock ahead of the real one is the one that it tells the games.
    explicit HttpServer(Handler handler, TimeSpan clockAhead = {});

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
