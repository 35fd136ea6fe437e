#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

namespace httplib {
class Server;
}

namespace ember::backend {

/// The library's server, but a request must arrive at a pace: its whole head within a deadline, and its body
/// at a minimum rate. Only so many connections may be arriving at once. A newcomer beyond them drops the one
/// that has been arriving longest of those that have waited long, or a moment with all their bytes read, if
/// that one has waited long or the newcomer's bytes are there already, and is refused otherwise; a connection
/// whose bytes are there and wait only for its thread is never dropped, nor one whose head is in. Without it
/// a client that trickles its request holds a thread for as long as it likes, and a few such clients stop all
/// service; with it, slow or silent clients cost only themselves, since an honest game's request arrives in a
/// moment, as soon as it connects.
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
/// An honest game's request arrives within milliseconds on loopback, also on a busy machine, so a connection
/// that has been arriving this long may make way for a newcomer.
constexpr std::chrono::milliseconds LONG_ARRIVAL{100};
/// How long a newcomer beyond the cap may take to show its first bytes: a game writes its request as soon as
/// it has connected, but a busy machine may keep its thread from doing so for some milliseconds.
constexpr std::chrono::milliseconds FIRST_BYTES_WAIT{20};

/// A server that guards how its connections' requests arrive.
std::unique_ptr<httplib::Server> MakeServer();

/// Called by a handler of that server once its request has wholly arrived: the connection no longer counts
/// as arriving, nor owes a pace.
void NoteArrived();

/// Called by a handler that begins to read its body after it has arrived: the connection counts as arriving
/// again, and the body owes its pace from now, however long the handler took before it asked.
void BeginBody();

}  // namespace HeadGuard
}  // namespace ember::backend
