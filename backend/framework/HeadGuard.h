#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>

namespace ember::backend {

/// The library's server, but a request's whole head must arrive within a deadline, and only so many
/// connections may be sending one at a time. Without it a client that trickles its head holds a thread for
/// as long as it likes, and a few such clients stop all service.
class HeadGuardedServer : public httplib::Server {
public:
    /// The game sends a head in one piece on loopback, so this is ample.
    static constexpr std::chrono::seconds HEAD_DEADLINE{2};
    /// Half of the threads, so that the calls that have their head and the open streams keep the rest.
    static constexpr size_t MAX_OPENING_CONNECTIONS = 16;
    /// An event stream holds its thread for as long as a game listens, so streams have a cap of their own
    /// that leaves the calls threads.
    static constexpr size_t MAX_OPEN_STREAMS = 8;

    /// A stream's place, held until the last copy of it goes; empty when every place is taken.
    std::shared_ptr<const void> TakeStreamPlace();

private:
    bool process_and_close_socket(socket_t socket) override;

    /// Serves the connection's requests, as many as keep-alive allows.
    void Serve(socket_t socket);

    std::atomic<size_t> openingCount{0};
    std::atomic<size_t> streamCount{0};
};

}  // namespace ember::backend
