#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

namespace httplib {
class Server;
}

namespace ember::backend {

/// The library's server, but a request must arrive at a pace: its whole head within a deadline, and its body
/// at a minimum rate. Only so many connections may be arriving at once, and a newcomer beyond them drops the
/// one that has been arriving longest. Without it a client that trickles its request holds a thread for as
/// long as it likes, and a few such clients stop all service; with it, slow clients cost only themselves,
/// since an honest game's request arrives in a moment and is never the oldest.
namespace HeadGuard {

/// The game sends a head in one piece on loopback, so this is ample.
constexpr std::chrono::seconds HEAD_DEADLINE{2};
/// A body may take this long beyond what the minimum rate allows, for the first bytes to come.
constexpr std::chrono::seconds BODY_GRACE{1};
/// The game's bodies cross loopback at hundreds of megabytes a second; the largest one allowed still arrives
/// within half a minute at this rate.
constexpr size_t MIN_BODY_BYTES_PER_SECOND = 1024 * 1024;
/// Half of the threads, so that the calls that have arrived and the open streams keep the rest.
constexpr size_t MAX_ARRIVING_CONNECTIONS = 16;

/// A server that guards how its connections' requests arrive.
std::unique_ptr<httplib::Server> MakeServer();

/// Called by a handler of that server once its request has wholly arrived: the connection no longer counts
/// as arriving, nor owes a pace.
void NoteArrived();

}  // namespace HeadGuard
}  // namespace ember::backend
