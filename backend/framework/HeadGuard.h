#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

namespace httplib {
class Server;
}

namespace ember::backend {

/// The library's server, but a request's whole head must arrive within a deadline, and only so many
/// connections may be sending one at a time. Without it a client that trickles its head holds a thread for
/// as long as it likes, and a few such clients stop all service.
namespace HeadGuard {

/// The game sends a head in one piece on loopback, so this is ample.
constexpr std::chrono::seconds HEAD_DEADLINE{2};
/// Half of the threads, so that the calls that have their head and the open streams keep the rest.
constexpr size_t MAX_OPENING_CONNECTIONS = 16;
/// An event stream holds its thread for as long as a game listens, so streams have a cap of their own
/// that leaves the calls threads.
constexpr size_t MAX_OPEN_STREAMS = 8;

/// A server that guards its connections' heads.
std::unique_ptr<httplib::Server> MakeServer();

/// A stream's place on a server of `MakeServer`, held until the last copy of it goes; empty when every
/// place is taken.
std::shared_ptr<const void> TakeStreamPlace(httplib::Server& server);

}  // namespace HeadGuard
}  // namespace ember::backend
