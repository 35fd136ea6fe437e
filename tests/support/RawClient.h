#pragma once

#include <string>
#include <string_view>

namespace ember::backend {

/// A client that writes the bytes it is told, as slowly as it is told, to a server on the loopback address.
/// A server that never answers fails the test rather than hanging it: each read or write waits no longer than
/// the patience.
class RawClient {
public:
    static constexpr int PATIENCE_SECONDS = 5;

    explicit RawClient(int port, int patienceSeconds = PATIENCE_SECONDS);
    ~RawClient();

    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Write(std::string_view bytes);

    /// What the server sent until it closed.
    std::string ReadAll();

    /// What the server sent until the text arrived, or it closed.
    std::string ReadUntil(std::string_view text);

    /// Sends a header's bytes one at a time until the server hangs up.
    bool IsCutWhileTrickling();

    /// Whether the server has hung up, looking for so long.
    bool HasClosed(int milliseconds = TRICKLE_PAUSE_MILLISECONDS);

    static constexpr int TRICKLE_PAUSE_MILLISECONDS = 100;

private:
    int socketHandle;
};

/// The port of a base URL such as http://127.0.0.1:8080.
int PortOf(std::string_view baseUrl);

}  // namespace ember::backend
