#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

namespace httplib {
class Server;
}

namespace ember::backend {

/// The library's server, but a request must arrive at a pace: its first bytes within a deadline of its
/// connecting, its whole head within a deadline of its thread's turn, and its body at a minimum rate. A
/// connection that has sent nothing yet waits for its first bytes without a thread, among at most so many
/// others, the one that has waited longest making way for a newcomer: a game on a busy machine may write its
/// request some milliseconds after connecting, and a client that connects and stays silent costs only its
/// socket. Only so many connections may be arriving at once on their threads. A newcomer beyond them drops
/// the one that has been arriving longest of those that have waited long, or a moment with all their bytes
/// read, if that one has waited long or the newcomer's bytes are there already, and is refused otherwise; a
/// connection whose bytes are there and wait only for its thread is never dropped, nor one whose head is in.
/// Without it a client that trickles its request holds a thread for as long as it likes, and a few such
/// clients stop all service; with it, slow or silent clients cost only themselves, since an honest game's
/// request arrives in a moment once it begins.
namespace HeadGuard {

/// The game sends a head in one piece on loopback, so this is ample.
constexpr std::chrono::seconds HEAD_DEADLINE{2};
/// A game writes its request as soon as it has connected, but a busy machine may keep it from doing so for a
/// while; a connection that has sent nothing within this is closed.
constexpr std::chrono::seconds FIRST_BYTES_DEADLINE{2};
/// Connections that wait for their first bytes cost a socket each and no thread. A game's connection waits
/// a few milliseconds among them, so only a flood that makes this many newer ones in that time closes it.
constexpr size_t MAX_WAITING_CONNECTIONS = 512;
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
/// How long a body beyond the cap may take to show its first bytes: a game writes its body with its head,
/// but a busy machine may keep its thread from doing so for some milliseconds.
constexpr std::chrono::milliseconds FIRST_BYTES_WAIT{20};

/// A server that guards how its connections' requests arrive, on so many threads.
std::unique_ptr<httplib::Server> MakeServer(size_t threadCount);

/// Called by a handler of that server once its request has wholly arrived: the connection no longer counts
/// as arriving, nor owes a pace.
void NoteArrived();

/// Called by a handler that begins to read its body after it has arrived: the connection counts as arriving
/// again, and the body owes its pace from now, however long the handler took before it asked.
void BeginBody();

}  // namespace HeadGuard
}  // namespace ember::backend
